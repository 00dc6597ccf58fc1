#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine
class LuckyDrawController;
class UILuckyDrawListItem;
class UIOverlay;

// The lucky draw screen as a whole: shown and hidden by its menu (the back button slides
// in from the left after the screen has faded in, and slides back out before the canvas
// goes off), and the table of prizes and chances that the list button opens, one row per
// prize of the controller's table in its order, every second row darkened.
//
// The screen hides itself at once when it starts (unless a show was asked for before)
// and builds the table then. Every reference is configured and lives on the screen's own
// tree; the row template is a shared prefab.
class UILuckyDraw : public engine::Component, public IHidableUI {
public:
    // Configured fields.
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* backButtonRectTransform = nullptr;
    // Optional: the rest of the screen, faded with it.
    engine::CanvasGroup* contentCanvasGroup = nullptr;
    LuckyDrawController* luckyDrawController = nullptr;
    engine::Button* luckyDrawListButton = nullptr;
    engine::Transform* luckyDrawListItemParent = nullptr;
    UIOverlay* luckyDrawOverlay = nullptr;
    engine::PrefabPtr luckyDrawListItemPrefab;
    float showDuration = 0.3f;
    float slideDuration = 0.35f;

    void Show() override;
    void Hide(bool isImmediate) override;
    void ShowLuckyDrawList();

    // The rows built when the screen started, in table order.
    const std::vector<UILuckyDrawListItem*>& ListItems() const { return listItems; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildList();
    void CompleteSequence();

    engine::Vector2 backButtonDefaultPosition;
    engine::SequencePtr sequence;
    bool isShowAsked = false;
    std::vector<UILuckyDrawListItem*> listItems;
    engine::Connection listClick_;
};
