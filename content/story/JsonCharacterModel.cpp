/*
 * Turns a character model into its JSON form by copying the names and flattening each picture to a
 * text name. FromModel binds the folder once in a lambda, and every picture goes through
 * SpriteName.
 */
#include "content/story/JsonCharacterModel.h"

#include <filesystem>

#include "content/story/StoryCharacterModel.h"

std::string JsonCharacterModel::SpriteName(const StorySprite& sprite, std::string_view spriteFolder) {
    // A sprite with no content path gives its plain name, untouched by the folder and extension
    // steps.
    if (sprite.ContentPath().empty()) return sprite.Name();
    std::filesystem::path path(sprite.ContentPath());
    std::filesystem::path relative = path.lexically_relative(std::filesystem::path(spriteFolder));
    // A path outside the folder starts with "..": "art/ui/icon.png" against "art/story/characters"
    // gives "../../ui/icon.png", so the whole path is used, ending as "art/ui/icon".
    if (relative.empty() || *relative.begin() == "..") relative = path;
    return relative.replace_extension().generic_string();
}

JsonCharacterModel JsonCharacterModel::FromModel(const StoryCharacterModel& model, std::string_view spriteFolder) {
    auto name = [spriteFolder](const StorySprite& sprite) { return SpriteName(sprite, spriteFolder); };
    JsonCharacterModel json;
    json.id = model.Id();
    for (const StoryCharacterOutlookModel& outlook : model.OutlookModels()) {
        json.outlookModels.push_back({outlook.OutlookName(), name(outlook.Head()), name(outlook.Body())});
    }
    for (const StoryCharacterExpressionModel& expression : model.ExpressionModels()) {
        json.expressionModels.push_back({expression.ExpressionName(), name(expression.Eyes()), name(expression.Mouth()),
                                         name(expression.Blush()), name(expression.Sweat())});
    }
    return json;
}
