/*
 * Shows what follows the end of a story. OnStoryEnded picks a path by ending type: a banner and
 * the next-section offer, the game-over panel and the retry offer, a notice, or a direct scene
 * change. The dialogs chain through their callbacks: declining an offer opens the way back to the
 * menu, and declining that returns to the offer kept in lastOffer. Those callbacks hold weak
 * references, as a dialog may outlive the view. FollowUp announces the first dialog or checked
 * scene change, once per view.
 */
#include "story/endings/StoryEndingView.h"

#include "content/ChapterNodeModel.h"
#include "content/GameSettingHelper.h"
#include "content/story/StoryCharacterUIModel.h"
#include "chapters/ChapterSelectionController.h"
#include "chapters/routes/UICharacterRouteSelectBehaviour.h"
#include "engine/animator/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"
#include "story/controller/StorySceneFlowController.h"
#include "ui/SimpleShowHideAnimatorState.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"
#include "ui/UIShowHideBehaviour.h"

using engine::Log;

void StoryEndingView::Start() {
    if (!endingNoticeUI) return;
    // The banner waits beyond the right edge; it slides in to the mirrored position.
    bannerRest = {endingNoticeUI->SizeDelta().x / 2.0f + BANNER_EDGE_MARGIN, endingNoticeUI->AnchoredPosition().y};
    endingNoticeUI->SetAnchoredPosition(bannerRest);
}

void StoryEndingView::OnEnable() {
    storyEndedConnection = StorySceneFlowController::OnStoryEnded().Subscribe(
        [this](StorySceneFlowController*, const StoryEndedEventArgs& args) { OnStoryEnded(args); });
}

void StoryEndingView::OnDisable() { storyEndedConnection.Disconnect(); }

void StoryEndingView::OnDestroy() {
    // The tween's completion handler captures this view, so it must not run on after the view is
    // gone.
    if (bannerTween) bannerTween->Kill();
}

void StoryEndingView::OnStoryEnded(const StoryEndedEventArgs& args) {
    // Comes first, because the banner and the game-over panel are children of this canvas and
    // would stay invisible under an inactive parent.
    if (gameEndCanvas) gameEndCanvas->SetActive(true);
    switch (args.storyEndingType) {
    case StoryEndingType::STAGE_CLEAR:
        ShowStageClear();
        PlaySound(stageClearSound);
        break;
    case StoryEndingType::GAME_OVER:
        // A routine, because the retry offer has to wait for the panel's animation over several
        // frames.
        StartRoutine(GameOverRoutine());
        PlaySound(gameOverSound);
        break;
    case StoryEndingType::COMMON_ROUTE_END: ShowCommonRouteNotice(); break;
    case StoryEndingType::CHARACTER_ROUTE_END: ShowCharacterEndingNotice(args.chapterNodelModel); break;
    case StoryEndingType::TRIAL_END: LoadScene(TRIAL_END_SCENE_NAME, false); break;
    case StoryEndingType::SIDE_STORY_END: LoadScene(BREEDING_SCENE_NAME, false); break;
    default: Log::Warning("StoryEndingView cannot find matching storyEndingType. "); break;
    }
    // Placed after the switch so the music fades for every ending type, including one the switch
    // does not know.
    StorySceneContext::Active().audio.StopMusic(MUSIC_FADE_SECONDS);
}

void StoryEndingView::ShowStageClear() {
    // Without a banner there is no slide to wait for, so the offer opens at once.
    if (!endingNoticeUI) {
        ShowAskNextChapterDialog();
        return;
    }
    endingNoticeUI->gameObject()->SetActive(true);
    endingNoticeUI->SetAnchoredPosition(bannerRest);
    // Mirrors the resting x to the other side of the anchor: from 490 plus the margin to minus
    // that, which brings the whole banner on screen with the same gap to the edge.
    auto slide = engine::Tweens::AnchorPos(*endingNoticeUI, {-bannerRest.x, bannerRest.y}, endingNoticeSlideDuration);
    slide->SetDelay(endingNoticeShowDelay);
    slide->SetEase(engine::Ease::OutCubic);
    // The offer hangs on the end of the slide, so it does not cover the banner while that is still
    // moving.
    slide->OnComplete([this] { ShowAskNextChapterDialog(); });
    bannerTween = slide;
}

engine::Routine StoryEndingView::GameOverRoutine() {
    engine::Animator* animator = uiGameOverBehaviour ? uiGameOverBehaviour->animator : nullptr;
    // Without a controller the "Loop" state could not be reached and the wait below would run to
    // its timeout. The prefab has already given the panel its full size in that case.
    if (!animator || !animator->Controller()) {
        Log::Warning("The game-over panel has no animation; the retry offer opens at once.");
        if (uiGameOverBehaviour) uiGameOverBehaviour->Prepare();
        ShowAskRetryDialog();
        co_return;
    }
    uiGameOverBehaviour->Prepare();
    uiGameOverBehaviour->Show();
    // A fixed deadline, worked out once before the wait. With a timeout of 5, a panel shown at 100
    // seconds gives up at 105.
    const double giveUpAt = engine::Time::TimeSinceStart() + gameOverLoopTimeout;
    auto looping = [animator, giveUpAt] {
        return animator->IsInState(StateName(SimpleShowHideAnimatorState::Loop)) || engine::Time::TimeSinceStart() >= giveUpAt;
    };
    co_await engine::WaitUntil(looping);
    // The wait ends for either of two reasons, so the state is tested again to tell them apart.
    // Only the log differs; the offer opens both ways.
    if (!animator->IsInState(StateName(SimpleShowHideAnimatorState::Loop))) {
        Log::Warning("The game-over panel never reached its \"Loop\" state; the retry offer opens anyway.");
    }
    ShowAskRetryDialog();
}

void StoryEndingView::ShowCommonRouteNotice() {
    // The route choice takes its locks now, while the notice covers it.
    if (uiCharacterRouteSelectBehaviour) uiCharacterRouteSelectBehaviour->Initialise();
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    if (!notice) {
        // With no notice to close, this goes straight to the step that closing it would have led
        // to.
        if (uiCharacterRouteSelectBehaviour) uiCharacterRouteSelectBehaviour->Show();
        else LoadMainMenu();
        return;
    }
    notice->SetDialogText(UIManager::GetLocalizedText("GAME_END_COMMON_ROUTE"));
    engine::WeakRef<StoryEndingView> self(this);
    notice->OnClose.Subscribe([self] {
        StoryEndingView* view = self.Get();
        if (!view) return;
        if (view->uiCharacterRouteSelectBehaviour) {
            view->uiCharacterRouteSelectBehaviour->Show();
            return;
        }
        Log::Info("This scene has no character route choice; going back to the main menu.");
        view->LoadMainMenu();
    }).Release();
    FollowUp(notice);
}

// Node types other than these three give an empty text, which then fills the ending's place in the
// notice.
std::string StoryEndingView::KindOfEndingText(ChapterNodeType type) {
    switch (type) {
    case ChapterNodeType::Ending_Good: return "GOOD END";
    case ChapterNodeType::Ending_Best: return "BEST END";
    case ChapterNodeType::Ending_Bad: return "BAD END";
    default: return "";
    }
}

// The first model with the ID wins. The pointer belongs to the view's list, so it is good only as
// long as that list keeps the model.
const StoryCharacterUIModel* StoryEndingView::FindCharacterUIModel(int characterID) const {
    for (const auto& model : storyCharacterUIModels) {
        if (model && model->characterID == characterID) return model.get();
    }
    return nullptr;
}

std::string StoryEndingView::CharacterEndingText(const ChapterNodeModel* node) const {
    const std::string kind = node ? KindOfEndingText(node->NodeType()) : std::string();
    // A negative ID means that no character is known, whether the node is missing or its chapter
    // belongs to no character route. It is then not looked up at all.
    const int characterID = node ? GameSettingHelper::GetCharacterID(node->ChapterID()) : -1;
    const StoryCharacterUIModel* model = characterID >= 0 ? FindCharacterUIModel(characterID) : nullptr;
    if (!model) {
        const std::string section = node ? node->ChapterID().Identifier() : std::string("(no chapter node)");
        Log::Warning(characterID < 0
                         ? "The character route ending of " + section + " is outside chapters 11 to 14; no character is named."
                         : "No character UI model for character " + std::to_string(characterID) + " (" + section +
                               "); the route ending names no character.");
        // This text receives the kind of ending as {0}, whereas the named text below receives the
        // name as {0} and the kind as {1}. Translations must keep to these positions.
        return engine::Format(UIManager::GetLocalizedText("GAME_END_CHARACTER_ROUTE_UNNAMED"), kind);
    }
    // Wraps the localised name in a colour tag for rich text. A hex value of FF8800 gives
    // <color=#FF8800>, the name and </color>.
    const std::string name = engine::Format("<color=#{0}>{1}</color>", model->logTextColor.ToHex(),
                                            UIManager::GetLocalizedText(model->characterName));
    return engine::Format(UIManager::GetLocalizedText("GAME_END_CHARACTER_ROUTE"), name, kind);
}

UIDialog* StoryEndingView::ShowCharacterEndingNotice(const ChapterNodeModel* node) {
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    if (!notice) {
        // The notice's closing would have led to the menu, so without a notice the menu loads at
        // once.
        LoadMainMenu();
        return nullptr;
    }
    notice->SetDialogText(CharacterEndingText(node));
    engine::WeakRef<StoryEndingView> self(this);
    notice->OnClose.Subscribe([self] {
        if (StoryEndingView* view = self.Get()) view->LoadMainMenu();
    }).Release();
    return FollowUp(notice);
}

UIDialog* StoryEndingView::ShowAskNextChapterDialog() {
    // Noted before the dialog is made, so ReopenOffer knows which offer to bring back if the
    // player declines the way back.
    lastOffer = Offer::NextChapter;
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return nullptr;
    ask->SetDialogText(UIManager::GetLocalizedText("GAME_END_NEXT_CHAPTER"));
    engine::WeakRef<StoryEndingView> self(this);
    ask->OnConfirmed.Subscribe([self] {
        // Read on confirmation and not when the dialog opens. Without a banner the dialog opens
        // while OnStoryEnded is still being handled, and StoryEndingController sets the next
        // section only after EndStory returns.
        const std::optional<ChapterID>& next = StorySceneController::CurrentChapterID();
        if (!next) return;
        // A refused request (another one is open) does nothing further.
        std::shared_ptr<Operation> operation = ChapterSelectionController::LoadChapter(*next);
        if (!operation) return;
        operation->OnOperationComplete.Subscribe([self](const OperationResult& result) {
            StoryEndingView* view = self.Get();
            // Success needs nothing more from this view. Any other result would leave the player
            // on a finished story with no dialog, so the way back is offered.
            if (!view || std::holds_alternative<OperationResultSuccess>(result)) return;
            view->ShowBackMenuDialog();
        }).Release();
    }).Release();
    ask->OnCancelled.Subscribe([self] {
        if (StoryEndingView* view = self.Get()) view->ShowBackMenuDialog();
    }).Release();
    return FollowUp(ask);
}

UIDialog* StoryEndingView::ShowAskRetryDialog() {
    lastOffer = Offer::Retry;
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return nullptr;
    ask->SetDialogText(UIManager::GetLocalizedText("GAME_END_RETRY"));
    engine::WeakRef<StoryEndingView> self(this);
    // The same section plays again, without a ticket.
    ask->OnConfirmed.Subscribe([self] {
        // Goes through LoadScene and not ChapterSelectionController::LoadChapter, which the
        // next-section offer uses.
        if (StoryEndingView* view = self.Get()) view->LoadScene(STORY_SCENE_NAME, true);
    }).Release();
    ask->OnCancelled.Subscribe([self] {
        if (StoryEndingView* view = self.Get()) view->ShowBackMenuDialog();
    }).Release();
    return FollowUp(ask);
}

// Leaves lastOffer alone on purpose: after a declined retry it still says Retry, so declining this
// dialog too opens the retry offer again. StoryEndingController also calls this for a dead end,
// where lastOffer is still None.
UIDialog* StoryEndingView::ShowBackMenuDialog() {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return nullptr;
    ask->SetDialogText(UIManager::GetLocalizedText("GAME_END_BACK_MENU"));
    engine::WeakRef<StoryEndingView> self(this);
    ask->OnConfirmed.Subscribe([self] {
        if (StoryEndingView* view = self.Get()) view->LoadMainMenu();
    }).Release();
    ask->OnCancelled.Subscribe([self] {
        if (StoryEndingView* view = self.Get()) view->ReopenOffer();
    }).Release();
    return FollowUp(ask);
}

// Declining the way back returns to the offer it came from; with none (a dead end of
// bad content) the way back is offered again, as it is the only way on.
void StoryEndingView::ReopenOffer() {
    switch (lastOffer) {
    case Offer::NextChapter: ShowAskNextChapterDialog(); break;
    case Offer::Retry: ShowAskRetryDialog(); break;
    case Offer::None: ShowBackMenuDialog(); break;
    }
}

UIDialog* StoryEndingView::FollowUp(UIDialog* dialog) {
    if (!followUpShown) {
        // Set before the event is raised, so a handler that opens another dialog does not raise it
        // a second time.
        followUpShown = true;
        OnFollowUpShown.Invoke(dialog);
    }
    return dialog;
}

void StoryEndingView::LoadScene(const std::string& sceneName, bool useLoadingScene) {
    engine::SceneManager* scenes = engine::SceneManager::Instance();
    // With no scene manager the check is skipped and the context's loader is still tried.
    if (scenes && !scenes->HasScene(sceneName)) {
        Log::Error("There is no " + sceneName + " in this build; going back to the main menu instead.");
        LoadMainMenu();
        return;
    }
    // Announced only once the scene is known to be usable. The null tells listeners that a scene
    // change follows and not a dialog.
    FollowUp(nullptr);
    StorySceneContext& context = StorySceneContext::Active();
    // The context's loader comes first and is the only one told about the loading scene; the
    // fallback loads the scene directly.
    if (context.loadScene) context.loadScene(sceneName, useLoadingScene);
    else if (scenes) scenes->LoadSceneAsync(sceneName);
}

void StoryEndingView::LoadMainMenu() {
    if (StorySceneController* controller = StorySceneController::Instance()) {
        controller->LoadMainMenu();
        return;
    }
    Log::Warning("No story scene controller to go back to the menu with; the scene stays.");
}

// A null clip is passed over silently, so a sound that did not load does not hold up the ending.
// The player gets a bare pointer, while the view's own member keeps the clip alive.
void StoryEndingView::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) const {
    if (clip) StorySceneContext::Active().audio.PlaySFX(clip.get());
}
