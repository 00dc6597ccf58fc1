#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/ChapterID.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class RichText;
} // namespace engine
namespace dialogue {
class TextTable;
}
class SideStoryController;
class SideStoryModel;
class StoryCharacterUIModel;
class TextureScrollBehaviour;
class UILayoutGroupTransitionBehaviour;
class UIMenu;
class UISideStoryChapterButton;
class UISideStorySubPanel;

// The side story screen: one button per group (button i opens chapter 20 + i) over a
// drifting background, and the back button. Opening a group fills the sub-panel with the
// group's sections as they stand now (locked ones say what is missing, read ones carry a
// badge) and pushes its menu over this one; while it is up, the group buttons and the
// back button step aside. A section that is open starts, after a question, through the
// chapter selection (side stories are free and never become the section "Continue"
// plays). It hides itself at once when it starts.
//
// The widgets are the screen's own children; the controller, the sub-panel and the UI
// models live in the same scene (the models shared with the asset system).
class UISideStoryPanel : public engine::Component, public IHidableUI {
public:
    static constexpr int FIRST_CHAPTER = 20;
    // The back button waits for the background to have faded in before it slides.
    static constexpr float BACK_BUTTON_DELAY = 0.3f;
    // After the sub-panel closes, the group screen waits for it to have left.
    static constexpr float POP_UP_DELAY = 1.0f;

    // Settings.
    SideStoryController* sideStoryController = nullptr;
    UISideStorySubPanel* uISideStorySubPanel = nullptr;
    std::shared_ptr<const dialogue::TextTable> textTable;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* backgroundCanvasGroup = nullptr;
    TextureScrollBehaviour* bgTextureScrollBehaviour = nullptr;
    engine::Button* backButton = nullptr;
    UILayoutGroupTransitionBehaviour* uILayoutGroupTransitionBehaviour = nullptr;
    UIMenu* uiMenu = nullptr;
    std::vector<engine::Button*> characterSideStoryButtons;
    // "3 / 6 read" under each group button, in button order (entries may be null).
    std::vector<engine::RichText*> groupProgressTexts;
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> storyCharacterUIModels;
    // The button of the screen that leads here (the main menu's), opening this menu.
    engine::Button* entryButton = nullptr;
    float showDuration = 0.3f;
    float slideDuration = 0.4f;

    void Show() override;
    void Hide(bool isImmediate) override;
    void SelectCharacterSideStory(int chapterIndex);
    void StartSideStory(ChapterID id);

    // The lock text of a section: each unmet condition's text followed by "<br>".
    static std::string BuildLockText(const SideStoryController& controller, const SideStoryModel& model);
    // The UI model of a character id, or null.
    const StoryCharacterUIModel* FindCharacterUIModel(int characterID) const;
    // The menu, pushed: the screen opens (also from the designers' --panel).
    void Open();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillSequence();
    void SlideBackButton(engine::Sequence& into, float at, bool in);
    void OnSubPanelPushDown();
    void OnSubPanelPopUp();
    void RefreshGroupProgress();
    void FillSectionButton(UISideStoryChapterButton& button, const SideStoryModel& model,
                           const StoryCharacterUIModel* ui);

    engine::RectTransform* backButtonRectTransform = nullptr;
    engine::Vector2 backButtonRestPosition;
    engine::SequencePtr sequence;
    bool isShown = false;
    std::vector<engine::Connection> connections;
};
