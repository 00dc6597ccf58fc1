/*
 * Assembles the showcase's menus and pop-up from the shared style, theme and view helpers and
 * hands back the parts a caller needs to wire. Positions are measured from the centre of the
 * parent rect, with y pointing up, so the top edge of a panel lies at half its height. Both
 * builders place the buttons from the bottom edge. BuildMenu then fits the message into what is
 * left, while BuildPopUp gives it a fixed place.
 */
#include "app/showcase/ShowcaseViews.h"

#include "app/localisation/LocalizedLabel.h"
#include "app/views/AppViews.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/Constant_UI.h"
#include "ui/UIMenuDefault.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Vector2 POPUP_PANEL_SIZE{1040.0f, 600.0f};

// Title, accent divider and message at the top of a panel of `size`.
void AddPanelTexts(RectTransform* panel, Vector2 size, const std::string& titleKey, const std::string& bodyKey,
                   float bodyY, float bodyHeight) {
    // For a panel 680 high, top is 340, so the title is centred at 256 and the divider at 198.
    const float top = size.y * 0.5f;
    // The title is 300 narrower than the panel, which keeps 150 free on each side; longer
    // translations shrink towards size 32.
    RectTransform* title = UIStyle::AddRect(panel, "Title", {0.0f, top - 84.0f}, {size.x - 300.0f, 90.0f});
    LocalizedLabel::Add(title, titleKey, UIStyle::TITLE_SIZE, UIStyle::ACCENT, LocalizedLabel::Style::Heading)
        ->SetAutoSize(true, 32.0f, UIStyle::TITLE_SIZE);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Divider", {0.0f, top - 142.0f}, {180.0f, 8.0f}),
                             UIStyle::ACCENT_SOFT, 4);
    RectTransform* body = UIStyle::AddRect(panel, "Message", {0.0f, bodyY}, {size.x - 2.0f * 96.0f, bodyHeight});
    RichText* text = LocalizedLabel::Add(body, bodyKey, UIStyle::BODY_SIZE, UIStyle::INK);
    text->SetAutoSize(true, UIStyle::BODY_MIN_SIZE, UIStyle::BODY_SIZE);
    text->SetLineSpacing(1.1f);
}

} // namespace

ShowcaseViews::Menu ShowcaseViews::BuildMenu(Transform* parent, const std::string& name, Vector2 panelSize,
                                             Vector2 panelPosition, UIOverlayAnimation::SlideDirection from, const std::string& titleKey,
                                             const std::string& bodyKey, const std::string& actionKey) {
    Menu parts;
    Canvas* canvas = nullptr;
    RectTransform* root = AppViews::AddViewRoot(parent, name, &canvas);
    GameObject* object = root->gameObject();

    // Created before the panel so that it lies behind it. The same image later serves as the slide
    // animation's raycast blocker.
    RectTransform* dim = UIStyle::AddStretched(root, "Dim");
    Image* dimImage = dim->gameObject()->AddComponent<Image>();
    dimImage->SetColor(UIStyle::DIM);

    RectTransform* panel = UIStyle::AddRect(root, "Panel", panelPosition, panelSize);
    // As large as the background but 14 lower, and added first, so just a strip shows below the
    // panel.
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Shadow", {0.0f, -14.0f}, panelSize), UIStyle::PANEL_SHADOW);
    UIStyle::AddRoundedImage(UIStyle::AddRect(panel, "Background", {0.0f, 0.0f}, panelSize), UIStyle::PANEL);
    const float buttonY = -panelSize.y * 0.5f + UITheme::SCREEN_MARGIN + UITheme::BUTTON_SIZE.y * 0.5f;
    // The message fills the room between the divider and the buttons.
    const float messageTop = panelSize.y * 0.5f - 170.0f;
    // The top limit, 170 below the panel's edge, leaves 24 under the divider, whose lower edge is
    // at 146. The bottom limit stays one GAP above the buttons. If the title or divider moves, the
    // 170 must follow.
    const float messageBottom = buttonY + UITheme::BUTTON_SIZE.y * 0.5f + UITheme::GAP;
    AddPanelTexts(panel, panelSize, titleKey, bodyKey, (messageTop + messageBottom) * 0.5f, messageTop - messageBottom);

    // Half the distance between the two button centres; placed at -offset and +offset, the buttons
    // have two GAPs between them.
    const float offset = (UITheme::BUTTON_SIZE.x + UITheme::GAP * 2.0f) * 0.5f;
    const bool hasAction = !actionKey.empty();
    // Without an action key the back button takes the middle of the row, and parts.actionButton
    // stays null.
    parts.backButton = AppViews::AddLabelledButton(panel, "BackButton", {hasAction ? -offset : 0.0f, buttonY},
                                         UITheme::BUTTON_SIZE, UITheme::ButtonKind::Secondary,
                                         UIButtonCategory::Default_UI_Back, "UI_BACK");
    if (hasAction) {
        parts.actionButton = AppViews::AddLabelledButton(panel, "ActionButton", {offset, buttonY}, UITheme::BUTTON_SIZE,
                                               UITheme::ButtonKind::Primary, UIButtonCategory::Default, actionKey);
    }

    // The panel animation first: the menu finds it on its object when created.
    auto* slide = object->AddComponent<UIOverlayAnimation>();
    slide->canvas = canvas;
    slide->blockRaycastImage = dimImage;
    slide->overlayPanelRectTransform = panel;
    slide->slideDirection = from;
    parts.menu = object->AddComponent<UIMenuDefault>();
    parts.menu->backButton = parts.backButton;
    // Activated last, once the animation and the menu have their references.
    object->SetActive(true);
    return parts;
}

// The frame comes from AppViews::BuildPopUp, and the message and OK button are added to its panel.
// No handler is attached to the OK button here; UIShowcase subscribes the one that closes the
// pop-up.
ShowcaseViews::PopUp ShowcaseViews::BuildPopUp(Transform* parent, const std::string& name,
                                               const std::string& titleKey, const std::string& bodyKey) {
    PopUp parts;
    AppViews::PopUp popUp = AppViews::BuildPopUp(parent, name, POPUP_PANEL_SIZE, titleKey);
    // Covers 130 down to -90 in a panel that reaches from 300 to -300, and is 1040 - 192 = 848
    // wide.
    RectTransform* body = UIStyle::AddRect(popUp.panel, "Message", {0.0f, 20.0f}, {POPUP_PANEL_SIZE.x - 2.0f * 96.0f, 220.0f});
    RichText* text = LocalizedLabel::Add(body, bodyKey, UIStyle::BODY_SIZE, UIStyle::INK);
    text->SetAutoSize(true, UIStyle::BODY_MIN_SIZE, UIStyle::BODY_SIZE);
    text->SetLineSpacing(1.1f);
    const float buttonY = -POPUP_PANEL_SIZE.y * 0.5f + UITheme::CARD_PADDING + UIStyle::BUTTON_SIZE.y * 0.5f + 16.0f;
    parts.okButton = AppViews::AddLabelledButton(popUp.panel, "OkButton", {0.0f, buttonY}, UIStyle::BUTTON_SIZE,
                                                 UITheme::ButtonKind::Primary, UIButtonCategory::Default, "UI_DIALOG_CONFIRM");
    parts.overlay = popUp.overlay;
    return parts;
}
