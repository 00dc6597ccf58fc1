/*
 * Ends the run once what follows a story's end is on screen. The view's follow-up event starts a
 * routine that waits on the dialog or, for a null dialog, hooks the next scene load; the flow
 * controller's story-ended event only records whether the common route ended. Both the routines
 * and the scene hook finish in Quit, which logs what shows and asks the engine to stop.
 */
#include "story/endings/StoryExitAtEnd.h"

#include <string>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "story/controller/StoryEndedEventArgs.h"
#include "story/controller/StorySceneFlowController.h"
#include "story/endings/StoryEndingView.h"
#include "ui/UIDialog.h"

namespace {

void Quit(const std::string& what) {
    engine::Log::Info("--exit-at-end: the story has ended and " + what + " shows; quitting.");
    if (engine::Engine* engine = engine::Engine::Instance()) engine->RequestQuit();
}

} // namespace

void StoryExitAtEnd::OnEnable() {
    if (!storyEndingView) return;
    followUpConnection = storyEndingView->OnFollowUpShown.Subscribe([this](UIDialog* dialog) { OnFollowUpShown(dialog); });
    endedConnection = StorySceneFlowController::OnStoryEnded().Subscribe([this](StorySceneFlowController*, const StoryEndedEventArgs& args) {
        commonRouteEnded = args.storyEndingType == StoryEndingType::COMMON_ROUTE_END;
    });
}

void StoryExitAtEnd::OnDisable() {
    followUpConnection.Disconnect();
    endedConnection.Disconnect();
}

void StoryExitAtEnd::OnFollowUpShown(UIDialog* dialog) {
    // In this mode a null dialog, meaning a follow-up scene, is ignored and the run plays on into
    // it.
    if (atRouteChoice) {
        // The story-ended event may reach this component after the view's follow-up.
        if (dialog) StartRoutine(QuitWhenRouteChoiceShows(engine::WeakRef<UIDialog>(dialog)));
        return;
    }
    if (dialog) {
        StartRoutine(QuitWhenShown(engine::WeakRef<UIDialog>(dialog)));
        return;
    }
    // The follow-up is a scene: this one goes away with the load, so the quit waits on
    // the scene manager for the next scene, for the rest of the run.
    engine::SceneManager::OnSceneLoaded().Subscribe([](engine::Scene* scene) {
        Quit(scene ? scene->Name() : std::string("the next scene"));
    }).Release();
}

engine::Routine StoryExitAtEnd::QuitWhenShown(engine::WeakRef<UIDialog> dialog) {
    // The weak reference lives in the coroutine's frame, so the capture by reference holds across
    // the waits. A dialog destroyed early also ends the wait, and the run still quits.
    auto open = [&dialog] { return !dialog || dialog->IsOpen(); };
    co_await engine::WaitUntil(open);
    co_await engine::WaitForSecondsRealtime(DIALOG_SETTLE_SECONDS);
    Quit("its follow-up dialog");
}

engine::Routine StoryExitAtEnd::QuitWhenRouteChoiceShows(engine::WeakRef<UIDialog> notice) {
    auto open = [&notice] { return !notice || notice->IsOpen(); };
    co_await engine::WaitUntil(open);
    // Read only once the notice is open, which gives a late story-ended event time to set the
    // flag.
    if (!commonRouteEnded) co_return;
    auto closed = [&notice] { return !notice || !notice->IsOpen(); };
    co_await engine::WaitUntil(closed);
    co_await engine::WaitForSecondsRealtime(DIALOG_SETTLE_SECONDS);
    Quit("the route choice");
}
