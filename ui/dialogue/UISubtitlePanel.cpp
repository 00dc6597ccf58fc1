/*
 * Presents one dialogue line at a time: the name first, then the text, either handed to the
 * typewriter or set at once when there is none. Each new line starts with the continue mark
 * hidden; the typewriter's end event, heard between OnEnable and OnDisable, brings it back. That
 * event is raised inside Stop and can be raised inside StartTyping, so the order of the flag, the
 * mark and the typewriter calls decides whether the mark ends up visible.
 */
#include "ui/dialogue/UISubtitlePanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "ui/dialogue/UITypewriterEffect.h"

using namespace engine;

namespace {

constexpr float MARK_BOB = 8.0f;
constexpr float MARK_BOB_SECONDS = 0.3f;
// Between nudges the mark rests: a line left on screen is redrawn only while it moves.
constexpr float MARK_REST_SECONDS = 1.1f;

} // namespace

void UISubtitlePanel::Awake() {
    if (!panel) panel = gameObject();
    // The continue mark nudges twice and rests while it shows (on real time, so a paused
    // game still hints).
    if (auto* mark = continueIndicator ? dynamic_cast<RectTransform*>(continueIndicator->transform()) : nullptr) {
        const Vector2 rest = mark->AnchoredPosition();
        auto nudge = Tweens::NewSequence();
        // Dips 8 units, then 4.8, returning to rest each time; with the pause one loop lasts 4 ×
        // 0.3 + 1.1 = 2.3 seconds.
        for (float depth : {MARK_BOB, MARK_BOB * 0.6f}) {
            nudge->Append(Tweens::AnchorPos(*mark, {rest.x, rest.y - depth}, MARK_BOB_SECONDS)
                              ->SetEase(Ease::OutSine)
                              .shared_from_this());
            nudge->Append(Tweens::AnchorPos(*mark, rest, MARK_BOB_SECONDS)->SetEase(Ease::InOutSine).shared_from_this());
        }
        nudge->AppendInterval(MARK_REST_SECONDS);
        nudge->SetLoops(-1, LoopType::Restart).SetUpdate(true).SetTarget(mark);
    }
}

void UISubtitlePanel::OnEnable() {
    if (typewriter) typedOut_ = typewriter->OnEnd().Subscribe([this] { SetIndicator(showing_); });
}

void UISubtitlePanel::OnDisable() { typedOut_ = {}; }

std::string UISubtitlePanel::SpeakerName(const dialogue::Subtitle& subtitle) { return subtitle.speakerInfo.name; }

void UISubtitlePanel::SetName(const dialogue::Subtitle& subtitle) {
    std::string name = SpeakerName(subtitle);
    if (speakerNameText) speakerNameText->SetText(name);
    if (namePlate) namePlate->SetActive(!name.empty());
}

void UISubtitlePanel::SetIndicator(bool on) {
    if (continueIndicator) continueIndicator->SetActive(on);
}

void UISubtitlePanel::ShowSubtitle(const dialogue::Subtitle& subtitle) {
    subtitle_ = subtitle;
    showing_ = true;
    if (panel) panel->SetActive(true);
    SetName(subtitle);
    // Must come before StartTyping: an empty text or a speed of 0 ends the line inside that call,
    // and the mark it turns on would be hidden again.
    SetIndicator(false);
    if (typewriter) {
        typewriter->StartTyping(subtitle.formattedText);
    } else if (subtitleText) {
        subtitleText->SetText(subtitle.formattedText);
        SetIndicator(true);
    }
}

void UISubtitlePanel::ShowSubtitleComplete(const dialogue::Subtitle& subtitle) {
    ShowSubtitle(subtitle);
    // Ending the typing raises the end event, which turns the mark on, so the mark has to be
    // cleared afterwards.
    FinishTyping();
    // The line waits for a choice, not for a tap.
    SetIndicator(false);
}

void UISubtitlePanel::HideSubtitle() {
    // Cleared before Stop, whose end event passes this flag on to the mark.
    showing_ = false;
    if (typewriter) typewriter->Stop();
    SetIndicator(false);
    if (panel) panel->SetActive(false);
}

bool UISubtitlePanel::IsTyping() const { return typewriter && typewriter->IsPlaying(); }

void UISubtitlePanel::FinishTyping() {
    if (typewriter) typewriter->Stop();
}
