#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
class Slider;
class Sprite;
class Transform;
} // namespace engine
class CharacterGiftingController;
class UIConfirmCancelPanel;
class ConfirmCancelBehaviour;
class UIGiftingItemBehaviour;
class UIMenu;

// One character's gifting page: the character's picture, the name on the back button,
// the gifting level and its experience bar, a grid with one icon per gift item held
// (identical items side by side, in item id order) and the send button with its
// confirmation box. Tapped icons make the selection; confirming gives the selected items
// to the character through the controller, and the bar then moves (filling and emptying
// once per level gained, the level text swelling as it changes).
//
// The icons live in the grid for the life of the scene: they leave only when their items
// are given, and items added by the motel add icons. Icons are named
// "GiftingItem_<item id>_<n>", n counting the icons of one item from 0. Every reference
// points into the panel's own tree or at the scene's controller.
class UICharacterGiftingSelectionPanel : public engine::Component, public IHidableUI {
public:
    static constexpr const char* ITEM_NAME_PREFIX = "GiftingItem_";
    static constexpr const char* CHARACTER_GIFTING_FAIL_LV_MAX = "CHARACTER_GIFTING_FAIL_LV_MAX";
    static constexpr const char* GIFTING_AMOUNT_LABEL = "GIFTING_AMOUNT_LABEL";
    static constexpr const char* GIFTING_EXP_LABEL = "GIFTING_EXP_LABEL";

    // Settings.
    CharacterGiftingController* characterGiftingController = nullptr;
    // Makes one icon under the grid (the icon template).
    std::function<UIGiftingItemBehaviour*(engine::Transform* grid)> giftingItemTemplate;
    engine::Canvas* giftingSelectionCanvas = nullptr;
    UIMenu* uiMenu = nullptr;
    engine::RectTransform* backButton = nullptr;
    engine::RichText* backButtonText = nullptr;
    engine::RectTransform* characterRectTransform = nullptr;
    engine::Image* characterImage = nullptr;
    // Optional: keeps the picture at its aspect.
    engine::AspectRatioFitter* characterFitter = nullptr;
    engine::RichText* giftingLevelText = nullptr;
    engine::Slider* giftingExperienceSlider = nullptr;
    engine::RectTransform* itemPanelRectTransform = nullptr;
    engine::Transform* itemGridLayoutGroup = nullptr;
    // Optional: shown while no item is held.
    engine::GameObject* emptyItemsUI = nullptr;
    engine::Button* sendButton = nullptr;
    engine::CanvasGroup* backgroundCanvasGroup = nullptr;
    engine::CanvasGroup* mainAreaCanvasGroup = nullptr;
    UIConfirmCancelPanel* confirmGiftPanel = nullptr;
    ConfirmCancelBehaviour* confirmGiftButtons = nullptr;
    engine::RichText* amountText = nullptr;
    engine::RichText* expText = nullptr;
    float showDuration = 0.3f;
    float slideDuration = 0.4f;
    float slideOffsetX = 240.0f;
    float giftingLvScalePercentage = 40.0f;
    float giftingLvScaleDuration = 0.4f;
    float giftingExpSliderDuration = 0.6f;

    // Raised when the hide animation has finished.
    engine::Event<UICharacterGiftingSelectionPanel&> OnPanelHideComplete;

    void Show() override;
    void Hide(bool isImmediate) override;
    void PopulateUI(int characterID, const std::string& characterName, std::shared_ptr<engine::Sprite> characterSprite,
                    int giftingLv, int giftingLvCurrentExp);
    // One icon per id, then the grid sorted.
    void PopulateItem(const std::vector<int>& giftingItemIDs);
    // Orders the grid's icons by item id (stable, so identical items keep their order).
    void SortGiftingItem();
    // What the send button does: nothing without a selection, the top-level notice, or
    // the confirmation box with the selection's amount and experience.
    void SendGift();
    void ConfirmGift();
    void CancelGift();
    // The record-update handler: the bar and the level text follow the new state.
    void SetCharacterGiftingStatus(int giftingLv, int giftingLvCurrentExp);

    int CharacterID() const { return characterID; }
    int ShownGiftingLv() const { return giftingLv; }
    const std::vector<int>& SelectedItemIDs() const { return selectedItemIDs; }
    // The grid's icons in grid order.
    const std::vector<UIGiftingItemBehaviour*>& Icons() const { return icons; }
    // The experience bar's value the current state ends at.
    static float BarValue(int giftingLv, int giftingLvCurrentExp);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AddIcon(int itemID);
    void NameIcons();
    void ShowEmptyState();
    void OnItemSelected(UIGiftingItemBehaviour& icon);
    void OnItemUnselected(UIGiftingItemBehaviour& icon);
    bool OwnsIcon(const UIGiftingItemBehaviour& icon) const;
    void SetLevelText(int level);
    void CompleteStatusSequence();
    void KillSequence();

    std::vector<UIGiftingItemBehaviour*> icons;
    std::vector<UIGiftingItemBehaviour*> selectedItems;
    std::vector<int> selectedItemIDs;
    int characterID = -1;
    int giftingLv = 0;
    bool isShowAsked = false;
    engine::Vector2 backButtonDefault;
    engine::Vector2 characterDefault;
    engine::Vector2 itemPanelDefault;
    engine::SequencePtr sequence;
    engine::SequencePtr statusSequence;
    std::vector<engine::Connection> connections;
};
