#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
} // namespace engine
class UIOverlay;

// The motel's paged tutorial: it opens by itself on the first visit (the preference
// "Breeding_Tutorial_Done" then remembers it) and from its button at any time. One page
// shows at a time, with its indicator lit; the previous button hides on the first page,
// the next button on the last.
class TutorialBreeding : public engine::Component {
public:
    static constexpr const char* BREEDING_TUTORIAL_KEY = "Breeding_Tutorial_Done";

    // Configured fields.
    UIOverlay* tutorialPanel = nullptr;
    engine::Button* tutorialButton = nullptr;
    engine::Button* previousPageButton = nullptr;
    engine::Button* nextPageButton = nullptr;
    engine::Button* closeButton = nullptr;
    std::vector<engine::GameObject*> tutorialPages;
    std::vector<engine::Image*> pageImages;
    engine::Color pageEnableColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color pageDisableColor{1.0f, 1.0f, 1.0f, 0.35f};

    void ShowTutorial();
    void HideTutorial();
    void PreviousPage();
    void NextPage();

    int CurrentPage() const { return currentPage_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowPage(int page);
    void RefreshButtons();

    int currentPage_ = 0;
    std::vector<engine::Connection> connections_;
};
