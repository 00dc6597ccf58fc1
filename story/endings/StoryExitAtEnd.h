#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

class StoryEndingView;
class UIDialog;

// The designers' exit-at-end switch: once the section's story has ended and its follow-up
// shows (the offer or notice fully open on screen, or the follow-up scene loaded), the run
// quits with status 0, so a script can play a section to its end and look at what follows.
// With `atRouteChoice` (`--exit-at-route-choice`) only the common route's end counts: the
// run plays on through other endings and quits once its notice has closed and the route
// choice shows.
class StoryExitAtEnd : public engine::Component {
public:
    // The dialog's pop-in takes this long (unscaled) before the run quits.
    static constexpr float DIALOG_SETTLE_SECONDS = 0.6f;

    // Settings.
    StoryEndingView* storyEndingView = nullptr;
    bool atRouteChoice = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFollowUpShown(UIDialog* dialog);
    engine::Routine QuitWhenShown(engine::WeakRef<UIDialog> dialog);
    engine::Routine QuitWhenRouteChoiceShows(engine::WeakRef<UIDialog> notice);

    engine::Connection followUpConnection;
    engine::Connection endedConnection;
    bool commonRouteEnded = false;
};
