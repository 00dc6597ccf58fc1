/*
 * Builds the language pop-up from code, sizing it to the number of offered languages. The list
 * from LocalizationController fixes the order of the rows, and LocalizationView later pairs
 * buttons with languages by that same order. The root stays inactive while its components are
 * added and wired, and is activated as the last step. Each button carries its own highlight, which
 * keeps its colours up to date without help from the panel.
 */
#include "app/localisation/LanguagePanel.h"

#include <algorithm>
#include <string>

#include "app/localisation/LanguageButtonHighlight.h"
#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizationController.h"
#include "app/localisation/LocalizationView.h"
#include "app/localisation/LocalizedLabel.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/Constant_UI.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/buttons/UIButtonClickEffect.h"

using namespace engine;

namespace {

constexpr float BUTTON_GAP = 28.0f;
constexpr Vector2 LANGUAGE_BUTTON_SIZE{560.0f, 112.0f};
constexpr float CLOSE_SIZE = 84.0f;
constexpr float TITLE_HEIGHT = 180.0f;
constexpr float PANEL_MARGIN = 64.0f;

Button* AddLanguageButton(RectTransform* panel, const std::string& code, float y) {
    RectTransform* rect = UIStyle::AddRect(panel, "Language_" + code, {0.0f, y}, LANGUAGE_BUTTON_SIZE);
    Image* fill = UIStyle::AddRoundedImage(rect, UIStyle::SECONDARY, 40);
    auto* button = rect->gameObject()->AddComponent<AdvancedButton>();
    rect->gameObject()->AddComponent<UIButtonClickEffect>();
    // Each language is named in its own script, so a player can find it in any language.
    std::string name = code;
    // The key and the column both come from the code: for "zh-TW" it reads LANGUAGE_NAME_zh-TW in
    // the "zh-TW" column. Without a table the label shows the bare code.
    if (auto table = LocalizationAssets::UITextTable()) {
        name = table->GetFieldTextForLanguage("LANGUAGE_NAME_" + code, code);
    }
    // Bold through markup on the regular face, so the Chinese names are bold as well.
    RichText* label = UIStyle::AddLabel(UIStyle::AddStretched(rect, "Label"), "<b>" + name + "</b>",
                                        UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK);
    auto* highlight = rect->gameObject()->AddComponent<LanguageButtonHighlight>();
    highlight->languageCode = code;
    highlight->image = fill;
    highlight->label = label;
    highlight->currentFill = UIStyle::ACCENT;
    highlight->currentText = UIStyle::ON_ACCENT;
    highlight->otherFill = UIStyle::SECONDARY;
    highlight->otherText = UIStyle::INK;
    // Colours the button from the fields just assigned instead of waiting for OnEnable.
    highlight->Refresh();
    return button;
}

} // namespace

LanguagePanel::Parts LanguagePanel::Build(Transform* parent, LocalizationController* controller, Button* openButton) {
    Parts parts;
    // A null controller, or one whose supportedLanguages is not set yet, gives an empty list and
    // so a panel without language buttons; the table has to be assigned before this call.
    std::vector<std::string> languages =
        LocalizationController::OfferedLanguages(controller ? controller->supportedLanguages.get() : nullptr);

    RectTransform* root = UIStyle::AddRect(parent, "LanguagePanel", {0.0f, 0.0f}, Constant_UI::referenceResolution);
    GameObject* object = root->gameObject();
    object->SetActive(false); // wakes with every field set
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortOrder(50);
    auto* group = object->AddComponent<CanvasGroup>();
    UIStyle::AddStretched(root, "Dim")->gameObject()->AddComponent<Image>()->SetColor(UIStyle::DIM);

    // Counting at least one row keeps the panel at a sensible height when no language is offered.
    const float count = static_cast<float>(std::max<std::size_t>(languages.size(), 1));
    // Each row takes 112 + 28 = 140, less the gap after the last one. Three languages give a
    // height of 180 + 420 - 28 + 64 = 636 and a width of 560 + 128 + 160 = 848.
    const Vector2 panelSize{LANGUAGE_BUTTON_SIZE.x + 2.0f * PANEL_MARGIN + 160.0f,
                            TITLE_HEIGHT + count * (LANGUAGE_BUTTON_SIZE.y + BUTTON_GAP) - BUTTON_GAP + PANEL_MARGIN};
    RectTransform* panel = UIStyle::AddRect(root, "Panel", {0.0f, 0.0f}, panelSize);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Shadow", {0.0f, -14.0f}, panelSize), UIStyle::PANEL_SHADOW);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Background", {0.0f, 0.0f}, panelSize), UIStyle::PANEL);

    const float top = panelSize.y * 0.5f;
    RectTransform* titleRect = UIStyle::AddRect(panel, "Title", {0.0f, top - 84.0f}, {panelSize.x - 240.0f, 90.0f});
    LocalizedLabel::Add(titleRect, "UI_LANGUAGE_PANEL_TITLE", UIStyle::TITLE_SIZE, UIStyle::ACCENT,
                        LocalizedLabel::Style::Heading)
        ->SetAutoSize(true, 32.0f, UIStyle::TITLE_SIZE);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Divider", {0.0f, top - 142.0f}, {180.0f, 8.0f}),
                             UIStyle::ACCENT_SOFT, 4);

    // Positions are centres measured from the middle of the panel, with y growing upwards. With
    // three languages top is 318, so the rows sit at 82, -58 and -198; the last one ends at -254,
    // which leaves the 64 margin above the bottom edge at -318.
    float y = top - TITLE_HEIGHT - LANGUAGE_BUTTON_SIZE.y * 0.5f;
    for (const std::string& code : languages) {
        parts.languageButtons.push_back(AddLanguageButton(panel, code, y));
        y -= LANGUAGE_BUTTON_SIZE.y + BUTTON_GAP;
    }

    // Half the button plus 18 puts the centre 60 in from the top and right edges, leaving 18 clear
    // on both sides.
    const float inset = CLOSE_SIZE * 0.5f + 18.0f;
    Button* close = UIStyle::AddButton(panel, "CloseButton", {panelSize.x * 0.5f - inset, top - inset},
                                       {CLOSE_SIZE, CLOSE_SIZE}, UIStyle::SECONDARY, "\xC3\x97", UIStyle::INK);

    parts.overlay = object->AddComponent<UIOverlayDefault>();
    parts.overlay->panelImageTransform = panel;
    parts.overlay->canvas = canvas;
    parts.overlay->canvasGroup = group;
    parts.overlay->closeButton = close;

    parts.view = object->AddComponent<LocalizationView>();
    // The view asks this controller for the languages again in Start, so it must be the one the
    // buttons were built from or the indices would no longer match.
    parts.view->localizationController = controller;
    parts.view->languagePanelButton = openButton;
    parts.view->languagePanelUIOverlay = parts.overlay;
    parts.view->languageButtons = parts.languageButtons;
    // Must come after the assignments above: the view subscribes to openButton in OnEnable and
    // skips it when the field is null, so a button assigned later would not open the panel.
    object->SetActive(true);
    return parts;
}
