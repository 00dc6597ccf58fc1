/*
 * Builds the settings pop-up in code and wires its controls into a GameSettingsView. Build creates
 * the pop-up, puts its root to sleep, and has one helper fill each card: reading on the left,
 * sound and display on the right. The helpers store the sliders, value texts, switch and preview
 * in the view's fields as they make them. Only when all is connected does the root wake, so the
 * order inside Build matters more than the order within a card.
 */
#include "app/settings/GameSettingsPanel.h"

#include <string>

#include "app/audio/AudioController.h"
#include "app/audio/AudioMixerController.h"
#include "app/localisation/LanguagePanel.h"
#include "app/localisation/LocalizeUIBehaviour.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/settings/GameSettingsView.h"
#include "app/views/AppViews.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/dialogue/ReadingSettings.h"
#include "ui/dialogue/UITypewriterEffect.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Vector2 PANEL_SIZE {1600.0f, 940.0f};
constexpr Vector2 CARD_SIZE {720.0f, 560.0f};
// Cards 720 wide centred at -380 and 380 leave 40 between them and 60 to each side of the 1600
// wide panel.
constexpr float CARD_X = 380.0f;
constexpr float CARD_Y = 20.0f;
// The width left between the card's paddings; rows, sliders and the preview share it, so their
// edges line up.
constexpr float CARD_INNER = CARD_SIZE.x - 2.0f * UITheme::CARD_PADDING;
constexpr float ROW_HEIGHT = 56.0f;
constexpr float PREVIEW_HEIGHT = 136.0f;
// The preview is a small copy of the story's dialogue box: dark glass, light type.
constexpr Color PREVIEW_BOX = {0.165f, 0.110f, 0.220f, 0.94f};
constexpr Color PREVIEW_INK = {0.965f, 0.933f, 0.953f, 1.0f};
constexpr Vector2 BUTTON_SIZE {600.0f, UITheme::BUTTON_SIZE.y};

// Spans the full inner width with its text at the left, so a value from AddRowValue at the same
// height can share the row as long as the two texts do not meet. It takes no pointer input.
RichText* AddRowLabel(RectTransform* card, const std::string& name, const std::string& key, float y) {
    RectTransform* rect = UIStyle::AddRect(card, name + "Label", {0.0f, y}, {CARD_INNER, ROW_HEIGHT});
    RichText* label = LocalizedLabel::Add(rect, key, UITheme::TEXT_SIZE, UIStyle::INK);
    label->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    label->SetRaycastTarget(false);
    return label;
}

// The value shown at the right end of a row ("30 characters/s"); the view writes it.
RichText* AddRowValue(RectTransform* card, const std::string& name, const std::string& key, float y,
                      GameSettingsView& view) {
    RectTransform* rect = UIStyle::AddRect(card, name + "Value", {0.0f, y}, {CARD_INNER, ROW_HEIGHT});
    RichText* value = LocalizedLabel::Add(rect, key, UITheme::CAPTION_SIZE, UIStyle::ACCENT);
    value->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);
    value->SetRaycastTarget(false);
    // Relies on LocalizedLabel::Add having put a LocalizeUIBehaviour on this object, so it must
    // come after that call. The view receives one watch for each value text.
    view.languageWatches.push_back(rect->gameObject()->GetComponent<LocalizeUIBehaviour>());
    return value;
}

RectTransform* AddCardWithTitle(RectTransform* panel, const std::string& name, float x, const std::string& titleKey) {
    RectTransform* card = UITheme::AddCard(panel, name, {x, CARD_Y}, CARD_SIZE);
    // The cards sit on the panel's own pale colour: a soft accent rim tells them apart.
    UIStyle::AddRoundedImage(UIStyle::AddRect(card, "Tint", {0.0f, 0.0f}, CARD_SIZE), UITheme::BACKDROP)->SetRaycastTarget(false);
    // The title's centre lies 56 below the card's top edge: 280 - 56 = 224. At 60 high it reaches
    // down to 194, which clears the first row, whose top is at 150 + 28 = 178.
    RectTransform* title = UIStyle::AddRect(card, "Title", {0.0f, CARD_SIZE.y * 0.5f - 56.0f}, {CARD_INNER, 60.0f});
    RichText* text = LocalizedLabel::Add(title, titleKey, UITheme::CAPTION_SIZE, UITheme::MUTED_INK, LocalizedLabel::Style::Heading);
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    text->SetRaycastTarget(false);
    return card;
}

// `steps` is the highest position and not the number of positions: 4 gives the whole numbers 0 to
// 4, five stops in all. The view has to turn a position into a real setting.
Slider* AddStepSlider(RectTransform* card, const std::string& name, float y, int steps) {
    Slider* slider = UITheme::AddSlider(card, name, {0.0f, y}, CARD_INNER);
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(static_cast<float>(steps));
    slider->SetWholeNumbers(true);
    return slider;
}

UITypewriterEffect* AddPreview(RectTransform* card, float y) {
    RectTransform* box = UIStyle::AddRect(card, "TextSpeedPreview", {0.0f, y}, {CARD_INNER, PREVIEW_HEIGHT});
    UIStyle::AddRoundedImage(box, PREVIEW_BOX, 28)->SetRaycastTarget(false);
    // 56 narrower and 32 lower than the box, which leaves a margin of 28 at each side and 16 above
    // and below the line.
    RectTransform* lineRect = UIStyle::AddRect(box, "Line", {0.0f, 0.0f}, {CARD_INNER - 56.0f, PREVIEW_HEIGHT - 32.0f});
    RichText* line = LocalizedLabel::Add(lineRect, GameSettingsView::PREVIEW_KEY, UITheme::CAPTION_SIZE, PREVIEW_INK);
    line->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    line->SetRaycastTarget(false);
    auto* typewriter = lineRect->gameObject()->AddComponent<UITypewriterEffect>();
    // The typewriter drives the localized label made above, so both sit on the same object and
    // changing the language changes the text it types.
    typewriter->text = line;
    // The pop-up runs on unscaled time, and so does its preview.
    typewriter->useUnscaledTime = true;
    typewriter->followsTextSpeedSetting = true;
    return typewriter;
}

// Each slider sits 62 below its label row: 150 and 88, then -152 and -214. The preview fills the
// space between the pairs, from 32 down to -104, so a change in its height means moving the lower
// pair.
void BuildReadingCard(RectTransform* panel, GameSettingsView& view) {
    RectTransform* card = AddCardWithTitle(panel, "ReadingCard", -CARD_X, "UI_SETTINGS_READING");
    AddRowLabel(card, "TextSpeed", "UI_TEXT_SPEED", 150.0f);
    view.textSpeedValue = AddRowValue(card, "TextSpeed", "UI_TEXT_SPEED_VALUE", 150.0f, view);
    // The last index is one less than the number of speeds, because positions count from zero.
    view.textSpeedSlider = AddStepSlider(card, "TextSpeedSlider", 88.0f, GameSettingsView::TextSpeedSteps() - 1);
    view.previewTypewriter = AddPreview(card, -36.0f);
    AddRowLabel(card, "AutoDelay", "UI_AUTO_DELAY", -152.0f);
    view.autoDelayValue = AddRowValue(card, "AutoDelay", "UI_AUTO_DELAY_VALUE", -152.0f, view);
    // Here the division already gives the last position, as zero delay is a stop of its own: a
    // maximum of 4 s in steps of 0.5 s would give 8, that is nine stops.
    view.autoDelaySlider = AddStepSlider(card, "AutoDelaySlider", -214.0f,
                                         static_cast<int>(ReadingSettings::MAX_AUTO_ADVANCE_DELAY / GameSettingsView::AUTO_DELAY_STEP));
}

// `audio` may be null: the sliders and the mixer controller are still built, but the controller is
// given no mixer. Unlike the reading sliders, these two get no range or whole-number steps here.
void BuildSoundCard(RectTransform* panel, GameSettingsView& view, AudioController* audio) {
    RectTransform* card = AddCardWithTitle(panel, "SoundCard", CARD_X, "UI_SETTINGS_SOUND_DISPLAY");
    AddRowLabel(card, "MusicVolume", "UI_MUSIC_VOLUME", 150.0f);
    Slider* music = UITheme::AddSlider(card, "MusicVolumeSlider", {0.0f, 88.0f}, CARD_INNER);
    AddRowLabel(card, "EffectsVolume", "UI_SFX_VOLUME", 0.0f);
    Slider* effects = UITheme::AddSlider(card, "EffectsVolumeSlider", {0.0f, -62.0f}, CARD_INNER);
    auto* mixer = panel->gameObject()->AddComponent<AudioMixerController>();
    if (audio) mixer->audioMixer = audio->audioMixer;
    // Music comes first and effects second.
    mixer->audioSliders = {music, effects};
    view.audioMixerController = mixer;

    // The label and the switch share one parent, kept as fullscreenRow, so the view can treat the
    // row as a single object. Their positions are relative to the row, hence the zero heights.
    RectTransform* row = UIStyle::AddRect(card, "FullscreenRow", {0.0f, -190.0f}, {CARD_INNER, UITheme::TOUCH_HEIGHT});
    AddRowLabel(row, "Fullscreen", "UI_FULLSCREEN", 0.0f);
    // Half the row's width less half the switch's puts the switch flush with the right edge.
    view.fullscreenToggle = UITheme::AddSwitch(row, "FullscreenSwitch", {CARD_INNER * 0.5f - UITheme::SWITCH_SIZE.x * 0.5f, 0.0f}, false);
    view.fullscreenRow = row->gameObject();
}

} // namespace

// Builds the settings and language panels under the same parent and returns pointers to the
// overlay and the view. `localization` is only passed on to the language panel, together with the
// button made for it here.
GameSettingsPanel::Parts GameSettingsPanel::Build(Transform* parent, AudioController* audio, LocalizationController* localization) {
    AppViews::PopUp popUp = AppViews::BuildPopUp(parent, OBJECT_NAME, PANEL_SIZE, "UI_SETTINGS");
    RectTransform* panel = popUp.panel;
    // Asleep while it is filled, so its behaviours wake with every field set (the parent
    // may be awake already, as the story's screen is).
    GameObject* root = popUp.overlay->gameObject();
    root->SetActive(false);
    // Added after the overlay, so it hears the overlay open.
    auto* view = root->AddComponent<GameSettingsView>();
    view->overlay = popUp.overlay;
    // The helpers write straight into the view, so it has to exist before either card is built.
    BuildReadingCard(panel, *view);
    BuildSoundCard(panel, *view, audio);

    // The button centres lie at -470 + 96 = -374, below the cards, whose lower edge is at 20 - 280
    // = -260.
    const float buttonsY = -PANEL_SIZE.y * 0.5f + 96.0f;
    // Half a button plus half a gap on each side of the centre leaves exactly one gap between the
    // two buttons.
    const float buttonsX = BUTTON_SIZE.x * 0.5f + UITheme::GAP * 0.5f;
    AdvancedButton* language = AppViews::AddLabelledButton(panel, "LanguageButton", {-buttonsX, buttonsY}, BUTTON_SIZE,
                                                           UITheme::ButtonKind::Secondary, UIButtonCategory::Default,
                                                           "UI_LANGUAGE");
    view->resetButton = AppViews::AddLabelledButton(panel, "ResetSettingsButton", {buttonsX, buttonsY}, BUTTON_SIZE,
                                                    UITheme::ButtonKind::Secondary, UIButtonCategory::Default,
                                                    "UI_RESET_SETTINGS");
    // The language panel lies over the settings.
    LanguagePanel::Build(parent, localization, language);
    // Must stay after the last field is set: waking the root wakes the view, the mixer controller
    // and the preview's typewriter.
    root->SetActive(true);
    return {popUp.overlay, view};
}
