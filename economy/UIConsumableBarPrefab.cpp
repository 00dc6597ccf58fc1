/*
 * Assembles the consumable bar object by object in code and wires it to its behaviour. Build
 * creates the root inactive, adds the decoration and the behaviour, then hands the behaviour the
 * account, the ticket images and the two counter texts before activating the root. Sibling order
 * matters: later children lie over earlier ones, so the see-through helper areas come last and
 * receive the taps. The images under them are set to ignore raycasts. Taps reach the behaviour
 * through a weak reference, so the buttons never own it.
 */
#include "economy/UIConsumableBarPrefab.h"

#include <string>

#include "economy/UIConsumableBarBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/UIStyle.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

constexpr Vector2 BAR_SIZE = {1240.0f, 112.0f};
constexpr float BAR_TOP_MARGIN = 24.0f;
constexpr Vector2 TICKET_SIZE = {60.0f, 42.0f};
constexpr float TICKET_STEP = 80.0f;
// Centre of the ticket strip. Five slots of 80 make it 400 wide, so it spans -580 to -180 inside a
// bar that spans -620 to 620.
constexpr float TICKETS_X = -380.0f;
constexpr float COUNTER_SIZE = 44.0f;

RichText* AddCounter(Transform* bar, const char* name, float x) {
    RectTransform* rect = UIStyle::AddRect(bar, name, {x, 0.0f}, {210.0f, 80.0f});
    RichText* text = UIStyle::AddLabel(rect, "0", COUNTER_SIZE, UIStyle::INK, true);
    // Left alignment keeps the first digit beside the icon as the number grows; wrapping is off so
    // a long number stays on one line.
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    text->SetWrap(false);
    return text;
}

void AddIcon(Transform* bar, const char* name, const char* sprite, float x) {
    RectTransform* rect = UIStyle::AddRect(bar, name, {x, 0.0f}, {80.0f, 80.0f});
    // The icon is a label holding a single sprite tag, so `sprite` must be a name the TextEmoji
    // atlas knows.
    UIStyle::AddLabel(rect, std::string("<sprite=\"TextEmoji\" name=\"") + sprite + "\">", 64.0f, Color::White());
}

// An invisible button over an area of the bar; a tap runs `show` on the bar.
void AddHelperArea(Transform* bar, const char* name, float x, float width, UIConsumableBarBehaviour* behaviour,
                   void (*show)(UIConsumableBarBehaviour&)) {
    RectTransform* rect = UIStyle::AddRect(bar, name, {x, 0.0f}, {width, BAR_SIZE.y});
    // Zero alpha hides the image, yet it still gives the button an area that can be hit.
    rect->gameObject()->AddComponent<Image>()->SetColor(Color::White().WithAlpha(0.0f));
    auto* button = rect->gameObject()->AddComponent<Button>();
    // The click handler keeps only a weak reference, so a tap after the behaviour is gone does
    // nothing.
    WeakRef<UIConsumableBarBehaviour> owner(behaviour);
    // The button lives and goes with the bar.
    button->OnClick()
        .Subscribe([owner, show] {
            if (UIConsumableBarBehaviour* bar = owner.Get()) show(*bar);
        })
        .Release();
}

} // namespace

UIConsumableBarBehaviour* UIConsumableBarPrefab::Build(Transform* parent, PlayerAccountRecordAsset* account) {
    GameObject* root = parent->gameObject()->CreateChild("ConsumableBar");
    root->SetActive(false); // wakes once every field is set
    auto* rect = root->AddComponent<RectTransform>();
    // Anchors and pivot share the top centre, so the position below puts the bar's top edge 24
    // units under the parent's top edge.
    rect->SetAnchorMin({0.5f, 1.0f});
    rect->SetAnchorMax({0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetSizeDelta(BAR_SIZE);
    rect->SetAnchoredPosition({0.0f, -BAR_TOP_MARGIN});
    Transform* bar = root->transform();
    // Half the height as corner radius, 112 / 2 = 56, gives fully round ends. The shadow comes
    // before the background so that the background covers all but its lower rim.
    UIStyle::AddRoundedImage(UIStyle::AddRect(bar, "Shadow", {0.0f, -8.0f}, BAR_SIZE), UIStyle::PANEL_SHADOW,
                             static_cast<int>(BAR_SIZE.y / 2))
        ->SetRaycastTarget(false);
    UIStyle::AddRoundedImage(UIStyle::AddStretched(bar, "Background"), UIStyle::PANEL, static_cast<int>(BAR_SIZE.y / 2))
        ->SetRaycastTarget(false);

    auto* behaviour = root->AddComponent<UIConsumableBarBehaviour>();
    behaviour->playerAccountRecordAsset = account;
    behaviour->storyTicketColor = UIStyle::ACCENT;
    behaviour->consumableNoticeTextColor = UIStyle::ACCENT;
    // Just under the bar: a gain rises up to it, a loss sinks away from it.
    behaviour->noticeOffset = {0.0f, -84.0f};

    RectTransform* tickets =
        UIStyle::AddRect(bar, "Tickets", {TICKETS_X, 0.0f}, {TICKET_STEP * TICKET_SLOTS, BAR_SIZE.y});
    for (int i = 0; i < TICKET_SLOTS; ++i) {
        // Centres the slots on the strip: with five slots the offsets run -160, -80, 0, 80, 160.
        const Vector2 at{(i - (TICKET_SLOTS - 1) / 2.0f) * TICKET_STEP, 0.0f};
        // The slot shows where a ticket is missing.
        UIStyle::AddRoundedImage(UIStyle::AddRect(tickets, "Slot" + std::to_string(i), at, TICKET_SIZE), UITheme::TRACK,
                                 10)
            ->SetRaycastTarget(false);
        Image* ticket = UIStyle::AddRoundedImage(
            UIStyle::AddRect(tickets, "Ticket" + std::to_string(i), at, TICKET_SIZE), UIStyle::ACCENT, 10);
        ticket->SetRaycastTarget(false);
        // Pushed in slot order, so index i of the list is the ticket lying over slot i.
        behaviour->storyTicketImages.push_back(ticket);
    }
    AddIcon(bar, "DiamondIcon", "Diamond", -60.0f);
    behaviour->diamondText = AddCounter(bar, "DiamondText", 100.0f);
    AddIcon(bar, "CoinIcon", "Coin", 290.0f);
    behaviour->coinText = AddCounter(bar, "CoinText", 450.0f);

    AddHelperArea(bar, "TicketHelperButton", TICKETS_X, TICKET_STEP * TICKET_SLOTS, behaviour,
                  [](UIConsumableBarBehaviour& b) { b.ShowTicketHelperDialog(); });
    // Reaches from -110 to 200, which takes in the diamond icon and nearly the whole counter; the
    // coin area repeats this 350 units further right.
    AddHelperArea(bar, "DiamondHelperButton", 45.0f, 310.0f, behaviour,
                  [](UIConsumableBarBehaviour& b) { b.ShowDiamondHelperDialog(); });
    AddHelperArea(bar, "CoinHelperButton", 395.0f, 310.0f, behaviour,
                  [](UIConsumableBarBehaviour& b) { b.ShowCoinHelperDialog(); });

    root->SetActive(true);
    return behaviour;
}
