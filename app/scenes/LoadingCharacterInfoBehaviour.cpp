/*
 * Picks a random character and hint once on waking, then animates the dots from Start for as long
 * as the routine runs.
 */
#include "app/scenes/LoadingCharacterInfoBehaviour.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

void LoadingCharacterInfoBehaviour::Awake() {
    std::string info;
    const LoadingCharacterInfoModel* model = LoadingCharacterInfoModel::PickRandom(loadingInfoModels, info);
    // With no models, the panel keeps the picture and text it already had.
    if (!model) return;
    if (iconImage) iconImage->SetSprite(model->iconSprite);
    // This simpler panel shows the hint as written, not looked up.
    if (infoText && !info.empty()) infoText->SetText(info);
}

void LoadingCharacterInfoBehaviour::Start() { StartRoutine(DotsRoutine()); }

engine::Routine LoadingCharacterInfoBehaviour::DotsRoutine() {
    while (true) {
        // The index steps before it is shown, so the texts run ".", ". .", ". . ." and then no
        // dots.
        dotIndex = (dotIndex + 1) % static_cast<int>(dots.size());
        if (loadingText) loadingText->SetText(std::string(defaultLoadingText) + dots[static_cast<std::size_t>(dotIndex)]);
        co_await engine::WaitForSecondsRealtime(0.5f);
    }
}
