#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

// One character of the loading screen: a picture and the text-table keys of hints about
// that character, one of which is shown while a scene loads. Read-only content.
struct LoadingCharacterInfoModel {
    std::shared_ptr<engine::Sprite> iconSprite;
    std::vector<std::string> characterInfos;

    // A model picked uniformly, then one of its hints uniformly (the engine's seeded
    // random numbers); null when there is no model. `info` stays empty for a model
    // without hints.
    static const LoadingCharacterInfoModel* PickRandom(const std::vector<LoadingCharacterInfoModel>& models,
                                                       std::string& info);
};
