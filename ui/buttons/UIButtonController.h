#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "ui/buttons/UIButtonClickEffectModel.h"

class UIButtonClickEffect;

// Plays the click sound of every button with a UIButtonClickEffect, chosen by the
// button's category. The models are shared content (not owned beyond the shared
// pointers); the lookup table is built when the controller starts.
//
// The sound goes to the game's audio through the effect player (the app's audio
// installs AudioManager::PlaySFX there when it starts; the UI layer does not know the
// app's audio). Without a player a click is silent.
class UIButtonController : public engine::Component {
public:
    using SFXPlayer = std::function<void(const engine::AudioClip*)>;

    // Configured field.
    std::vector<std::shared_ptr<const UIButtonClickEffectModel>> uIButtonClickEffectModels;
    // Category number -> model, built when the controller starts.
    std::map<int, const UIButtonClickEffectModel*> clickEffectDict;

    static void SetSFXPlayer(SFXPlayer player);
    static const SFXPlayer& GetSFXPlayer();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void BuildDictionary();
    void OnButtonClick(const UIButtonClickEffect& effect);

    engine::Connection click_;
};
