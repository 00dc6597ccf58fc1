#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class AspectRatioFitter;
class Button;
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
class UIGalleryItem;
class UIMenu;
class UIOverlay;

// The CGs of one gallery category: the route's character (portrait over its shadow,
// sliding in), the back button carrying the character's name, the tiles in a scrolling
// grid, and the full-screen view of one CG over everything (its own fading overlay, so
// the back key closes it first). A menu of the menu stack animates it (Show, Hide).
//
// Tiles are taken from `cgItemPool` and placed under `cgItemParent`; hiding the panel
// (once its animation ends) deactivates them all, which hands them back to the pool.
// The panel hides itself at once when it starts. Everything it refers to lives on its
// own tree.
class UIGalleryCGPanel : public engine::Component, public IHidableUI {
public:
    // Settings.
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::RectTransform* backButtonRectTransform = nullptr;
    UIMenu* cgPanelMenu = nullptr;
    engine::Image* characterPortrait = nullptr;
    engine::Image* characterShadow = nullptr;
    engine::RichText* backButtonText = nullptr;
    engine::Transform* cgItemParent = nullptr;
    ObjectPool* cgItemPool = nullptr;
    engine::Image* focusCGImage = nullptr;
    UIOverlay* focusCGOverlay = nullptr;
    engine::Button* exitFocusButton = nullptr;
    engine::AspectRatioFitter* focusPanelAspectRatioFitter = nullptr;
    // Shown in place of the grid when the category has no CG yet.
    engine::GameObject* emptyState = nullptr;
    float fadeDuration = 0.3f;
    float showDuration = 0.3f;
    float slideDuration = 0.35f;
    engine::Vector2 characterSlideOffset {-260.0f, 0.0f};

    void Show() override;
    void Hide(bool isImmediate) override;

    // A tile from the pool, the last child of cgItemParent (null, logged, without a pool).
    UIGalleryItem* SpawnCGItem();
    void SetPortrait(std::shared_ptr<engine::Sprite> sprite);
    void SetName(const std::string& text);
    // The full-screen view of `sprite` (a CG without a picture is not shown).
    void FocusCG(std::shared_ptr<engine::Sprite> sprite);
    void UnFocusCG();
    // Hands every tile back to the pool.
    void DisableCGItem();
    void ShowEmptyState(bool isEmpty);

    bool IsFocused() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillSequence();
    void SetCanvasShown(bool isShown);

    engine::Vector2 backButtonRest;
    engine::Vector2 portraitRest;
    engine::Vector2 shadowRest;
    engine::SequencePtr sequence;
    bool isShowAsked = false;
    engine::Connection exitClick;
};
