/*
 * Listens to the static click event of all button effects, looks up the sender's category in a
 * table and hands the model's clip to one player function shared by every controller. OnEnable
 * subscribes and Start fills the table, so a click arriving between the two finds no model and
 * only logs a warning.
 */
#include "ui/buttons/UIButtonController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "ui/buttons/UIButtonClickEffect.h"

namespace {
UIButtonController::SFXPlayer& Player() {
    // Created on first use, so a player can be installed before any controller exists.
    static UIButtonController::SFXPlayer player;
    return player;
}
} // namespace

void UIButtonController::SetSFXPlayer(SFXPlayer player) { Player() = std::move(player); }
const UIButtonController::SFXPlayer& UIButtonController::GetSFXPlayer() { return Player(); }

void UIButtonController::OnEnable() {
    click_ = UIButtonClickEffect::OnClick().Subscribe(
        [this](UIButtonClickEffect& sender, const UIButtonClickEffect::EventArgs&) { OnButtonClick(sender); });
}

void UIButtonController::OnDisable() { click_.Disconnect(); }

void UIButtonController::Start() { BuildDictionary(); }

void UIButtonController::BuildDictionary() {
    clickEffectDict.clear();
    for (const auto& model : uIButtonClickEffectModels) {
        if (!model) continue;
        // The table holds raw pointers, so uIButtonClickEffectModels must keep its models alive
        // while clicks can arrive.
        const int key = static_cast<int>(model->uIButtonCategory);
        // Two models of one category are an authoring mistake: the first one wins.
        if (!clickEffectDict.emplace(key, model.get()).second) {
            engine::Log::Error(engine::Format("UIButtonController: a second UIButtonClickEffectModel for [{0}] is ignored.",
                                              UIButtonCategoryName(model->uIButtonCategory)));
        }
    }
}

void UIButtonController::OnButtonClick(const UIButtonClickEffect& effect) {
    auto found = clickEffectDict.find(static_cast<int>(effect.uIButtonCategory));
    if (found == clickEffectDict.end()) {
        engine::Log::Warning(engine::Format("No UIButtonClickEffectModel with key[{0}] found. You probably need to add new "
                                            "UIButtonClickEffectModel. ",
                                            UIButtonCategoryName(effect.uIButtonCategory)));
        return;
    }
    // A model without a clip passes null to the player.
    if (Player()) Player()(found->second->clickSound.get());
}
