#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class RichText;
class Sprite;
class Transform;
} // namespace engine
class ObjectPool;
class UIMenu;
class UISideStoryChapterButton;

// The list of one side story group: the character's portrait sliding in beside the
// section buttons (copies of one pool, placed under `chapterButtonParent` in order) and
// a back button that carries the character's name. Hidden, its canvas is off and every
// section button is back in the pool without click handlers, so the next group starts
// from an empty list. It hides itself at once when it starts.
//
// The widgets are its own children; the menu is the UIMenuDefault on its object.
class UISideStorySubPanel : public engine::Component, public IHidableUI {
public:
    // Settings.
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* backButtonRectTransform = nullptr;
    UIMenu* uiMenu = nullptr;
    engine::Transform* chapterButtonParent = nullptr;
    ObjectPool* chapterButtonPool = nullptr;
    engine::RichText* backButtonText = nullptr;
    engine::Image* characterPortrait = nullptr;
    // Shown instead of the list when a group has no sections.
    engine::GameObject* emptyState = nullptr;
    float showDuration = 0.3f;
    float slideDuration = 0.4f;
    engine::Vector2 characterSlideOffset {-160.0f, 0.0f};

    void Show() override;
    void Hide(bool isImmediate) override;

    // A section button from the pool, the last child of `chapterButtonParent`.
    UISideStoryChapterButton* SpawnSideStoryChapterButton();
    void SetPortrait(std::shared_ptr<engine::Sprite> sprite);
    void SetName(const std::string& text);
    // Sends every section button in use back to the pool, without its click handlers.
    void DisableAllChapterButton();
    void ShowEmptyState(bool isShow);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void KillSequence();

    engine::Vector2 backButtonRestPosition;
    engine::Vector2 portraitRestPosition;
    engine::SequencePtr sequence;
};
