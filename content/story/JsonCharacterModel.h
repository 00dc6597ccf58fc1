#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/story/JsonCharacterExpressionModel.h"
#include "content/story/JsonCharacterOutlookModel.h"

class StoryCharacterModel;
class StorySprite;

// The JSON form of one character's looks (id, outlooks, expressions) with pictures by
// sprite name, for editor-side tools that exchange looks as text; no runtime path
// reads it. Public fields in declaration order, for engine::Json.
struct JsonCharacterModel {
    int id = 0;
    std::vector<JsonCharacterOutlookModel> outlookModels;
    std::vector<JsonCharacterExpressionModel> expressionModels;

    // Where the characters' pictures live; sprite names are content paths below it.
    static constexpr const char* CHARACTER_ART_FOLDER = "art/story/characters";

    // The looks of a character model, each picture by its sprite name: its content path
    // below `spriteFolder` without the extension ("3_june/outlook_main_head"); a picture
    // elsewhere keeps its whole content path, without the extension; none is "".
    static JsonCharacterModel FromModel(const StoryCharacterModel& model,
                                        std::string_view spriteFolder = CHARACTER_ART_FOLDER);
    static std::string SpriteName(const StorySprite& sprite, std::string_view spriteFolder = CHARACTER_ART_FOLDER);

    template <class V>
    void VisitFields(V& v) {
        v("id", id);
        v("outlookModels", outlookModels);
        v("expressionModels", expressionModels);
    }
};
