#pragma once

#include <vector>

#include "content/story/JsonCharacterExpressionModel.h"
#include "content/story/JsonCharacterOutlookModel.h"

class StoryCharacterModel;

// The JSON form of one character's looks (id, outlooks, expressions) with pictures by
// sprite name, for editor-side tools that exchange looks as text; no runtime path
// reads it. Public fields in declaration order, for engine::Json.
struct JsonCharacterModel {
    int id = 0;
    std::vector<JsonCharacterOutlookModel> outlookModels;
    std::vector<JsonCharacterExpressionModel> expressionModels;

    // The looks of a character model, pictures by sprite name.
    static JsonCharacterModel FromModel(const StoryCharacterModel& model);

    template <class V>
    void VisitFields(V& v) {
        v("id", id);
        v("outlookModels", outlookModels);
        v("expressionModels", expressionModels);
    }
};
