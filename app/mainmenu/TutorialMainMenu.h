#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class Image;
class Transform;
} // namespace engine
class ChapterRecordAsset;

// The two guided tours of the main menu. The first (a new game, before chapter 1
// section 1 is finished) explains the tickets, the consumables bar, the main buttons and
// the character switch, and ends pointing at the start button; the second (after that
// section) explains chapter selection, starting a game and the motel. Each tour dims the
// menu, brings one area above the dimmer at a time, explains it in notices and waits for
// the next button while a finger points at it. A finished tour is remembered in the
// preference store; one left half-way starts again on the next visit.
//
// The areas, the dimmer and the tour's canvas are parts of the menu scene; the chapter
// record lives for the run.
class TutorialMainMenu : public engine::Component {
public:
    static constexpr const char* FIRST_TUTORIAL_KEY = "First_Tutorial_Done";
    static constexpr const char* SECOND_TUTORIAL_KEY = "Second_Tutorial_Done";

    // Settings.
    engine::Canvas* tutorialCanvas = nullptr;
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    engine::Transform* tutorialUITransform = nullptr;
    engine::Transform* consumableBarTransform = nullptr;
    engine::Transform* mainUITransform = nullptr;
    engine::Transform* coreButtonsTransform = nullptr;
    engine::Transform* characterUITransform = nullptr;
    engine::Animator* animator = nullptr;
    engine::Button* nextButton = nullptr;
    engine::Image* backgroundImage = nullptr;
    engine::Image* arrowLeftImage = nullptr;
    engine::Image* arrowRightImage = nullptr;
    engine::Image* fingerImage = nullptr;
    float backgroundFadeDuration = 0.3f;

    // Starts whichever tour is due (nothing when none is).
    void StartTutorial();
    bool IsTutorialCompleted() const;
    void ShowFirstTutorial();
    void ShowBreedingTutorial();
    bool IsContinueTutorial() const { return isContinueTutorial; }
    // True while a tour's routine runs.
    bool IsRunning() const { return tour.Running(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FirstTutorial();
    engine::Routine BreedingTutorial();
    // Shows the notices of `keys` one after the other; resumes when the last has closed.
    engine::Routine Notices(std::vector<std::string> keys);
    engine::Routine WaitForNext();
    void Focus(engine::Transform* area);
    void RestoreOrder();
    void Finger(bool on);
    bool ChapterOneFinished() const;

    bool isContinueTutorial = false;
    engine::Color backgroundDefaultColor;
    engine::TweenPtr fingerFade;
    engine::RoutineHandle tour;
    engine::Connection nextConnection;
};
