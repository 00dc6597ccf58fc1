/*
 * Holds one icon's item id, picture and selected state, and tells listeners when a tap changes
 * that state. The click is subscribed only while the component is enabled and leads to the toggle,
 * which raises one of two events shared by all icons.
 */
#include "economy/gifting/UIGiftingItemBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// A function-local static is built on the first call, so no initialisation order between files
// matters.
engine::Event<UIGiftingItemBehaviour&>& UIGiftingItemBehaviour::OnItemSelected() {
    static engine::Event<UIGiftingItemBehaviour&> event;
    return event;
}

engine::Event<UIGiftingItemBehaviour&>& UIGiftingItemBehaviour::OnItemUnselected() {
    static engine::Event<UIGiftingItemBehaviour&> event;
    return event;
}

void UIGiftingItemBehaviour::SetItemUI(int id, std::shared_ptr<engine::Sprite> itemSprite) {
    itemID = id;
    if (itemImage) {
        itemImage->SetSprite(std::move(itemSprite));
        // Without a sprite the image is switched off rather than left enabled with nothing to
        // show.
        itemImage->SetEnabled(itemImage->GetSprite() != nullptr);
    }
}

int UIGiftingItemBehaviour::CompareTo(const UIGiftingItemBehaviour& other) const {
    return itemID < other.itemID ? -1 : (itemID > other.itemID ? 1 : 0);
}

void UIGiftingItemBehaviour::ToggleSelection() {
    isSelected = !isSelected;
    // Repainted before the event, so listeners already find the icon in its new state.
    ShowSelection(isSelected);
    if (isSelected) OnItemSelected().Invoke(*this);
    else OnItemUnselected().Invoke(*this);
}

void UIGiftingItemBehaviour::ShowSelection(bool selected) {
    const engine::Color tint = selected ? selectedColor : engine::Color::White();
    if (boxImage) boxImage->SetColor(tint);
    if (itemImage) itemImage->SetColor(tint);
    if (selectedImage) selectedImage->SetActive(selected);
}

void UIGiftingItemBehaviour::OnEnable() {
    if (itemButton) click_ = itemButton->OnClick().Subscribe([this] { ToggleSelection(); });
}

void UIGiftingItemBehaviour::OnDisable() { click_.Disconnect(); }
