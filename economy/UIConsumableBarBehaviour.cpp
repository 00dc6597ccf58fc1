/*
 * Shows the player's tickets, diamonds and coins and animates changes in the two counters. Awake
 * pairs each counter text with a hidden notice, OnEnable subscribes to the account record, and
 * Start writes the first amounts without animation. After that, each balance event goes to
 * ShowChange, which measures the delta from the counter's shown amount and builds a sequence whose
 * completion stores the new amount. Tickets skip all this and only recolour their icons.
 */
#include "economy/UIConsumableBarBehaviour.h"

#include <cstdlib>

#include "economy/EconomyNotice.h"
#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "records/PlayerAccountRecordAsset.h"

using namespace engine;

namespace {

// The unchecked cast relies on every text passed in having a RectTransform as its transform.
RectTransform* RectOf(RichText* text) { return static_cast<RectTransform*>(text->transform()); }

// A text like `source` (same rect, type and alignment) beside it, under the same parent.
RichText* CopyBeside(RichText& source, Color color) {
    GameObject* object =
        source.transform()->Parent()->gameObject()->CreateChild(source.gameObject()->Name() + "Notice");
    // Inactive while it is being set up, and left so: ShowChange activates the notice when there
    // is a delta to show.
    object->SetActive(false);
    auto* rect = object->AddComponent<RectTransform>();
    const RectTransform* from = RectOf(&source);
    rect->SetAnchorMin(from->AnchorMin());
    rect->SetAnchorMax(from->AnchorMax());
    rect->SetPivot(from->Pivot());
    rect->SetSizeDelta(from->SizeDelta());
    rect->SetAnchoredPosition(from->AnchoredPosition());
    auto* text = object->AddComponent<RichText>();
    text->SetFontPath(source.FontPath());
    text->SetFontSize(source.FontSize());
    text->SetAlignment(source.GetHorizontalAlignment(), source.GetVerticalAlignment());
    text->SetWrap(source.Wrap());
    text->SetOutlineColor(source.OutlineColor());
    text->SetOutlineWidth(source.OutlineWidth());
    text->SetRaycastTarget(false);
    text->SetColor(color);
    return text;
}

} // namespace

std::string UIConsumableBarBehaviour::GroupedNumber(int value) {
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in int.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: in 1234567
        // that is before the 2 (six left) and before the 5 (three left). The check on i prevents a
        // leading comma in numbers such as 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

void UIConsumableBarBehaviour::Awake() {
    diamond_.text = diamondText;
    coin_.text = coinText;
    MakeNotice(diamond_);
    MakeNotice(coin_);
}

void UIConsumableBarBehaviour::MakeNotice(Counter& counter) {
    // The copy is created under the text's parent, so a text without one gets no notice, and
    // ShowChange then only records the amounts.
    if (!counter.text || !counter.text->transform()->Parent()) return;
    counter.notice = CopyBeside(*counter.text, consumableNoticeTextColor);
    // The resting place is stored because the animation moves the notice and needs a fixed point
    // to return to.
    counter.noticePlace = RectOf(counter.notice)->AnchoredPosition() + noticeOffset;
    RectOf(counter.notice)->SetAnchoredPosition(counter.noticePlace);
}

void UIConsumableBarBehaviour::OnEnable() {
    if (!playerAccountRecordAsset) return;
    PlayerAccountRecord& record = playerAccountRecordAsset->PlayerAccountRecord();
    diamondChanged_ = record.OnDiamondAmountUpdate.Subscribe(
        [this](PlayerAccountRecord&, int amount) { ShowChange(diamond_, amount); });
    coinChanged_ =
        record.OnCoinAmountUpdate.Subscribe([this](PlayerAccountRecord&, int amount) { ShowChange(coin_, amount); });
    ticketChanged_ = record.OnStoryTicketAmountUpdate.Subscribe(
        [this](PlayerAccountRecord&, int amount) { UpdateUIStoryTicket(amount); });
}

void UIConsumableBarBehaviour::Start() {
    if (!playerAccountRecordAsset) return;
    const PlayerAccountRecord& record = playerAccountRecordAsset->PlayerAccountRecord();
    // These amounts are the baseline for the first delta; without them the first change would be
    // announced as the whole balance.
    diamond_.shown = record.DiamondAmount();
    coin_.shown = record.CoinAmount();
    if (diamondText) diamondText->SetText(std::to_string(diamond_.shown));
    if (coinText) coinText->SetText(std::to_string(coin_.shown));
    UpdateUIStoryTicket(record.StoryTicketAmount());
}

void UIConsumableBarBehaviour::OnDisable() {
    // Assigning an empty connection drops the subscription. A running animation is not stopped
    // here and keeps its own course.
    diamondChanged_ = {};
    coinChanged_ = {};
    ticketChanged_ = {};
}

void UIConsumableBarBehaviour::OnDestroy() {
    EndAnimation(diamond_);
    EndAnimation(coin_);
}

// Completing, rather than dropping, the animation jumps to its end values and runs its completion
// callback, which hides the notice and stores the final amount.
void UIConsumableBarBehaviour::EndAnimation(Counter& counter) {
    if (counter.animation && counter.animation->IsActive()) counter.animation->Complete();
    counter.animation.reset();
}

void UIConsumableBarBehaviour::UpdateUIStoryTicket(int storyTicket) {
    for (std::size_t i = 0; i < storyTicketImages.size(); ++i) {
        // An empty entry is skipped but keeps its index. With three icons and two tickets, icons 0
        // and 1 take the full colour and icon 2 turns transparent.
        if (!storyTicketImages[i]) continue;
        const bool held = static_cast<int>(i) < storyTicket;
        storyTicketImages[i]->SetColor(held ? storyTicketColor : storyTicketColor.WithAlpha(0.0f));
    }
}

void UIConsumableBarBehaviour::ShowChange(Counter& counter, int amount) {
    // The previous change must be finished first, since its callback updates counter.shown, from
    // which the next delta is taken. If 100 to 110 is still running when 90 arrives, shown becomes
    // 110 and the notice reads -20.
    EndAnimation(counter);
    if (!counter.text || !counter.notice) {
        counter.shown = amount;
        return;
    }
    const int delta = amount - counter.shown;
    RichText& notice = *counter.notice;
    RectTransform& noticeRect = *RectOf(counter.notice);
    // Only a gain needs its sign added; to_string already writes the minus of a loss.
    notice.SetText(delta > 0 ? "+" + std::to_string(delta) : std::to_string(delta));
    notice.gameObject()->SetActive(true);

    const Vector2 place = counter.noticePlace;
    const Vector2 below = place - Vector2{0.0f, moveOffsetY};
    SequencePtr animation = Tweens::NewSequence();
    animation->SetUpdate(true);
    animation->Insert(0.0f, *Tweens::Fade(notice, 0.0f, moveDuration));
    RichText* text = counter.text;
    // With the default timings the count runs from 0.3 to 0.9 seconds, ending inside the one
    // second that the notice moves and fades.
    animation->Insert(COUNTER_DELAY, *Tweens::Counter(
                                         counter.shown, amount, counterDuration,
                                         [text](int value) { text->SetText(GroupedNumber(value)); }, text));
    if (delta > 0) {
        // A gain jumps below its place and rises back into it; a loss sinks away.
        noticeRect.SetAnchoredPosition(below);
        animation->Insert(0.0f, Tweens::AnchorPos(noticeRect, place, moveDuration)->SetFrom(below));
    } else {
        animation->Insert(0.0f, *Tweens::AnchorPos(noticeRect, below, moveDuration));
    }
    WeakRef<RichText> noticeRef(counter.notice);
    const Color color = consumableNoticeTextColor;
    // This points into the bar itself, so the callback may use it only after checking that self is
    // still alive. The notice has its own weak reference because it is a separate object.
    Counter* owner = &counter;
    WeakRef<UIConsumableBarBehaviour> self(this);
    animation->OnComplete([self, owner, noticeRef, place, color, amount] {
        if (RichText* shownNotice = noticeRef.Get()) {
            // Undoes the move and the fade so that the next change starts from a notice in place
            // and in full colour.
            RectOf(shownNotice)->SetAnchoredPosition(place);
            shownNotice->SetColor(color);
            shownNotice->gameObject()->SetActive(false);
        }
        // The shown amount changes only at the end, so while the animation runs ShownDiamond and
        // ShownCoin still return the old amount.
        if (self) owner->shown = amount;
    });
    counter.animation = animation;
}

// The three helpers only raise a notice and touch neither the record nor the counters, so they
// also work when no record is configured.
void UIConsumableBarBehaviour::ShowTicketHelperDialog() { EconomyNotice::Show("UI_TICKET_HELPER"); }

void UIConsumableBarBehaviour::ShowDiamondHelperDialog() { EconomyNotice::Show("UI_DIAMOND_HELPER"); }

void UIConsumableBarBehaviour::ShowCoinHelperDialog() { EconomyNotice::Show("UI_COIN_HELPER"); }
