/*
 * Plays the chapter banner, then hands over to the flow controller once. The controller's ready
 * event leads to StartIntro, which fills the texts, shows the canvas and sets up two ways to
 * finish: the tween sequence completing and a delayed call. Both lead to EndIntro, where isEnded
 * lets only the first through. Awake has to run before the banner plays, because it records the
 * authored position and backdrop alpha that the animation then changes.
 */
#include "story/controls/StoryIntroBehaviour.h"

#include "content/ChapterID.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StringUtil.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"
#include "story/controller/StorySceneFlowController.h"

using engine::Vector2;

void StoryIntroBehaviour::Awake() {
    if (introRectTransform) bannerStartPosition = introRectTransform->AnchoredPosition();
    if (bgImage) backdropAlpha = bgImage->GetColor().a;
}

void StoryIntroBehaviour::OnEnable() {
    if (!storySceneController) return;
    readyConnection = storySceneController->OnModelReady.Subscribe([this] { StartIntro(); });
}

void StoryIntroBehaviour::OnDisable() { readyConnection.Disconnect(); }

void StoryIntroBehaviour::OnDestroy() {
    // The callbacks of both tweens capture this component, so neither may outlive it.
    if (introSequence) introSequence->Kill();
    if (forceEndCall) forceEndCall->Kill();
}

// False before StartIntro too, since there is no sequence yet.
bool StoryIntroBehaviour::IsRunning() const { return !isEnded && introSequence && introSequence->IsActive(); }

void StoryIntroBehaviour::ApplyChapterTitle(const std::string& chapterIdentifier, const std::string& title) {
    if (title.empty()) {
        engine::Log::Warning(engine::Format(
            "Chapter {0} title is empty, check StoryChapterTitle textTable if title exists.", chapterIdentifier));
        return;
    }
    const std::vector<std::string_view> parts = engine::Split(title, ';');
    // "Chapter 1-1;The Key to Room 7" gives exactly two parts; a text without the separator is
    // refused, and both texts then keep what they showed.
    if (parts.size() != 2) {
        engine::Log::Warning(
            engine::Format("Chapter {0} title has incorrect seperator, check -> {1}", chapterIdentifier, title));
        return;
    }
    // The parts are views into the title, so each is copied into a string of its own.
    if (sectionText) sectionText->SetText(std::string(parts[0]));
    if (titleText) titleText->SetText(std::string(parts[1]));
}

// The table's text in the current language; empty for a section it lacks or leaves blank
// (the runtime's lookup answers those with the key itself).
std::string StoryIntroBehaviour::ChapterTitle(const std::string& chapterIdentifier) const {
    if (!chapterTitlesTable || !chapterTitlesTable->HasField(chapterIdentifier)) return {};
    std::string text = chapterTitlesTable->GetFieldText(chapterIdentifier);
    // A text equal to its own identifier counts as blank.
    return text == chapterIdentifier ? std::string() : text;
}

void StoryIntroBehaviour::StartIntro() {
    const std::optional<ChapterID>& id = StorySceneController::CurrentChapterID();
    // With no current chapter, "(none)" serves as the lookup key and as the name in the warning. A
    // missing title does not stop the banner.
    const std::string identifier = id ? id->Identifier() : std::string("(none)");
    ApplyChapterTitle(identifier, ChapterTitle(identifier));

    if (canvas) canvas->SetEnabled(true);
    PlayBanner();
    if (chapterStartSound && storySceneController) storySceneController->Context().audio.PlaySFX(chapterStartSound.get());
    // A pending call from an earlier start would cut the new run short. With the default durations
    // the sequence lasts 3.4 seconds, so the five-second limit normally never fires.
    if (forceEndCall) forceEndCall->Kill();
    forceEndCall = engine::Tweens::DelayedCall(FORCE_END_SECONDS, [this] { ForceEnd(); }, false, this);
}

// In from the left edge, a slow drift while it stays, out past the right edge; the
// backdrop fades once the banner has begun to leave.
void StoryIntroBehaviour::PlayBanner() {
    if (introSequence) introSequence->Kill();
    introSequence = engine::Tweens::NewSequence();
    introSequence->SetTarget(this);
    if (introRectTransform) {
        engine::RectTransform& banner = *introRectTransform;
        const float width = banner.GetRect().width;
        // With a width of 800 and the default settings, x runs from -800 to -36 in 0.6 s, drifts
        // to 36 in 2.2 s, then leaves in 0.3 s for the mirrored authored x.
        banner.SetAnchoredPosition({-width, 0.0f});
        engine::TweenPtr enter = engine::Tweens::AnchorPos(banner, {-slideRangeOffset, 0.0f}, slideDuration);
        enter->SetEase(engine::Ease::OutSine);
        engine::TweenPtr drift = engine::Tweens::AnchorPos(banner, {slideRangeOffset, 0.0f}, stayDuration);
        drift->SetEase(engine::Ease::Linear);
        engine::TweenPtr leave = engine::Tweens::AnchorPos(
            banner, {-bannerStartPosition.x, bannerStartPosition.y}, slideDuration * 0.5f);
        leave->SetEase(engine::Ease::InSine);
        introSequence->Append(enter).Append(drift).Append(leave);
    }
    if (bgImage) {
        // The fade leaves alpha at 0, so another run has to start from the recorded value.
        bgImage->SetColor(bgImage->GetColor().WithAlpha(backdropAlpha));
        // Inserted at an absolute time, 0.6 + 2.2 = 2.8 s, so it runs alongside the banner's exit.
        // It ends at 3.4 s, after the banner has gone at 3.1 s, and so decides when the sequence
        // completes.
        introSequence->Insert(slideDuration + stayDuration, engine::Tweens::Fade(*bgImage, 0.0f, slideDuration));
    }
    introSequence->OnComplete([this] { EndIntro(); });
}

void StoryIntroBehaviour::ForceEnd() { EndIntro(); }

void StoryIntroBehaviour::EndIntro() {
    if (isEnded) return;
    // Set before the calls below, so that if one of them leads back here it returns at once.
    isEnded = true;
    if (forceEndCall) forceEndCall->Kill();
    // Only an intro ended early still has a sequence to stop.
    if (introSequence && !introSequence->IsComplete()) introSequence->Kill();
    if (storySceneFlowController) storySceneFlowController->EndIntro();
    if (canvas) canvas->SetEnabled(false);
}
