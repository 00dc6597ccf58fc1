/*
 * Lays out a settings pop-up from two volume rows and a language button, and connects them to
 * their controllers. The sliders go to an AudioMixerController placed on the panel itself, and the
 * language button goes to LanguagePanel, which is built under the same parent.
 */
#include "app/mainmenu/MainMenuSettingsPanel.h"

#include <string>

#include "app/audio/AudioController.h"
#include "app/audio/AudioMixerController.h"
#include "app/localisation/LanguagePanel.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/views/AppViews.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Vector2 PANEL_SIZE {1040.0f, 700.0f};
// Leaves 96 free on both sides: 1040 - 192 = 848.
constexpr float INNER_WIDTH = PANEL_SIZE.x - 2.0f * 96.0f;

// `y` places the label, and the slider follows 70 below it. The music row at 110 has its slider at
// 40, and the effects row at -50 has its slider at -120.
Slider* AddVolumeRow(RectTransform* panel, const std::string& name, const std::string& key, float y) {
    RectTransform* label = UIStyle::AddRect(panel, name + "Label", {0.0f, y}, {INNER_WIDTH, 56.0f});
    LocalizedLabel::Add(label, key, UITheme::TEXT_SIZE, UIStyle::INK)
        ->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    return UITheme::AddSlider(panel, name + "Slider", {0.0f, y - 70.0f}, INNER_WIDTH);
}

} // namespace

UIOverlayDefault* MainMenuSettingsPanel::Build(Transform* parent, AudioController* audio,
                                               LocalizationController* localization) {
    AppViews::PopUp popUp = AppViews::BuildPopUp(parent, OBJECT_NAME, PANEL_SIZE, "UI_SETTINGS");
    RectTransform* panel = popUp.panel;
    Slider* music = AddVolumeRow(panel, "MusicVolume", "UI_MUSIC_VOLUME", 110.0f);
    Slider* effects = AddVolumeRow(panel, "EffectsVolume", "UI_SFX_VOLUME", -50.0f);
    auto* mixer = panel->gameObject()->AddComponent<AudioMixerController>();
    // Without an audio controller the mixer field keeps its default, and the sliders are still
    // built.
    if (audio) mixer->audioMixer = audio->audioMixer;
    // The order is music, then effects; the list carries no names, so position alone tells them
    // apart.
    mixer->audioSliders = {music, effects};

    AdvancedButton* language = AppViews::AddLabelledButton(panel, "LanguageButton", {0.0f, -PANEL_SIZE.y * 0.5f + 110.0f},
                                                           UITheme::BUTTON_SIZE, UITheme::ButtonKind::Secondary,
                                                           UIButtonCategory::Default, "UI_LANGUAGE");
    // The language panel lies over the settings.
    LanguagePanel::Build(parent, localization, language);
    return popUp.overlay;
}
