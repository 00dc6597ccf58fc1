#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
} // namespace engine

// One gift item's icon in the gifting grid: a tap toggles it. Selected, its box and
// picture take `selectedColor` and the mark shows; unselected, both are white and the
// mark hides. Every icon raises the two shared events (the icon as sender), which the
// selection panel listens to while it is enabled. The references point into the icon's
// own tree (its template wires them).
class UIGiftingItemBehaviour : public engine::Component {
public:
    // Settings.
    engine::Image* boxImage = nullptr;
    engine::Image* itemImage = nullptr;
    engine::Button* itemButton = nullptr;
    engine::GameObject* selectedImage = nullptr;
    engine::Color selectedColor = {1.0f, 0.80f, 0.55f, 1.0f};

    static engine::Event<UIGiftingItemBehaviour&>& OnItemSelected();
    static engine::Event<UIGiftingItemBehaviour&>& OnItemUnselected();

    void SetItemUI(int itemID, std::shared_ptr<engine::Sprite> itemSprite);
    int ItemID() const { return itemID; }
    bool IsSelected() const { return isSelected; }
    // Icons order by item id, ascending: negative, zero or positive.
    int CompareTo(const UIGiftingItemBehaviour& other) const;
    // What a tap does.
    void ToggleSelection();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSelection(bool selected);

    bool isSelected = false;
    int itemID = -1;
    engine::Connection click_;
};
