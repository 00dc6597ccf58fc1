#include "app/scenes/LoadingCharacterInfoBehaviour.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

void LoadingCharacterInfoBehaviour::Awake() {
    if (loadingInfoModels.empty()) return;
    const auto& model =
        loadingInfoModels[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(loadingInfoModels.size())))];
    if (iconImage) iconImage->SetSprite(model.iconSprite);
    if (infoText && !model.characterInfos.empty()) {
        infoText->SetText(model.characterInfos[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(model.characterInfos.size())))]);
    }
}

void LoadingCharacterInfoBehaviour::Start() { StartRoutine(DotsRoutine()); }

engine::Routine LoadingCharacterInfoBehaviour::DotsRoutine() {
    while (true) {
        dotIndex = (dotIndex + 1) % static_cast<int>(dots.size());
        if (loadingText) loadingText->SetText(std::string(defaultLoadingText) + dots[static_cast<std::size_t>(dotIndex)]);
        co_await engine::WaitForSecondsRealtime(0.5f);
    }
}
