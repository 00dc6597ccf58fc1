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
};
