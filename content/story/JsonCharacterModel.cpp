#include "content/story/JsonCharacterModel.h"

#include "content/story/StoryCharacterModel.h"

JsonCharacterModel JsonCharacterModel::FromModel(const StoryCharacterModel& model) {
    JsonCharacterModel json;
    json.id = model.Id();
    for (const StoryCharacterOutlookModel& outlook : model.OutlookModels()) {
        json.outlookModels.push_back({outlook.OutlookName(), outlook.Head().Name(), outlook.Body().Name()});
    }
    for (const StoryCharacterExpressionModel& expression : model.ExpressionModels()) {
        json.expressionModels.push_back({expression.ExpressionName(), expression.Eyes().Name(),
                                         expression.Mouth().Name(), expression.Blush().Name(),
                                         expression.Sweat().Name()});
    }
    return json;
}
