#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace engine
class TextureScrollBehaviour;
class UIChapterCharacterRouteBehaviour;
class UIChapterRouteBehaviour;

// The chapter selection's frame: a drifting background that fades in, the back button,
// the consumable bar and the two route tabs sliding in from the edges, and the tabs
// switching between the common route and the character routes. Showing always opens
// the common route. Hiding sends everything back out and switches the canvas off when
// it is done. The panel hides itself two frames after it starts, unless it was shown by
// then (a screen asked to open at once).
//
// Every field is a non-owning reference into the screen's own tree. Rest positions are
// taken when the component is created: the back button rests at +x from the left edge
// and hides at −x, the bar hides at 100 − its rest x, the tabs rest at x = 0 against the
// left edge and hide a width further left.
class UIChapterRoutePanel : public engine::Component, public IHidableUI {
public:
    // Settings.
    engine::Canvas* chapterRouteCanvas = nullptr;
    UIChapterRouteBehaviour* uICommonRouteBehaviour = nullptr;
    UIChapterCharacterRouteBehaviour* uiCharacterRouteBehaviour = nullptr;
    engine::CanvasGroup* backgroundCanvasGroup = nullptr;
    TextureScrollBehaviour* bgTextureScrollBehaviour = nullptr;
    engine::RectTransform* backButtonRectTransform = nullptr;
    engine::RectTransform* consumableBarRectTransform = nullptr;
    engine::RectTransform* commonRouteButtonRectTransform = nullptr;
    engine::RectTransform* characterButtonRectTransform = nullptr;
    engine::Button* commonRouteButton = nullptr;
    engine::Button* characterButton = nullptr;
    float showDuration = 0.3f;
    float slideDuration = 0.4f;

    void Show() override;
    void Hide(bool isImmediate) override;

    // The tab on show (true: the common route).
    bool IsCommonRouteShown() const { return isCommonRouteShown; }
    bool IsShown() const { return isShown; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine HideAfterStart();
    void ShowCommonRoute();
    void ShowCharacterRoute();
    void MarkSelectedTab();
    void CompleteSequence();
    void StopBackground();

    engine::Vector2 backButtonRestPosition;
    engine::Vector2 consumableBarRestPosition;
    engine::Vector2 commonRouteButtonRestPosition;
    engine::Vector2 characterButtonRestPosition;
    engine::SequencePtr sequence;
    std::vector<engine::Connection> tabConnections;
    bool isShown = false;
    bool isCommonRouteShown = true;
};
