#pragma once

#include <vector>

#include "content/story/JsonCharacterModel.h"

// The JSON form of several characters' looks (see JsonCharacterModel). Public fields in
// declaration order, for engine::Json:
//     {"jsonCharacterModels":[{"id":3,"outlookModels":[{"outlookName":"main","head":"outlook_main_head",...}],...}]}
struct JsonCharacterModelList {
    std::vector<JsonCharacterModel> jsonCharacterModels;

    template <class V>
    void VisitFields(V& v) {
        v("jsonCharacterModels", jsonCharacterModels);
    }
};
