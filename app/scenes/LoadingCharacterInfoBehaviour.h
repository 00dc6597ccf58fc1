#pragma once

#include <array>
#include <vector>

#include "app/scenes/LoadingCharacterInfoModel.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class Image;
class RichText;
} // namespace engine

// A simpler stand-alone loading panel: a random character's picture with one of its
// hints as plain text, and "Now loading" with dots that count every half second. Its
// texts and picture are parts of its own tree.
class LoadingCharacterInfoBehaviour : public engine::Component {
public:
    static constexpr const char* defaultLoadingText = "Now loading ";
    static constexpr std::array<const char*, 4> dots {"", ".", ". .", ". . ."};

    // Settings.
    engine::Image* iconImage = nullptr;
    engine::RichText* infoText = nullptr;
    engine::RichText* loadingText = nullptr;
    std::vector<LoadingCharacterInfoModel> loadingInfoModels;

    void Awake() override;
    void Start() override;

private:
    engine::Routine DotsRoutine();

    int dotIndex = 0;
};
