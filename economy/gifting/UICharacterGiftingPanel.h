#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Sequence.h"
#include "ui/IHidableUI.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace engine
class CharacterGiftingController;
class StoryCharacterUIModel;
class TextureScrollBehaviour;
class UICharacterGiftingSelectionPanel;
class UICharacterGiftingStatusBehaviour;
struct CharacterGiftingRecordReadyEventArgs;
struct CharacterGiftingRecordUpdateEventArgs;

// The gifting screen: one slot per character (slot i shows storyCharacterUIModels[i]),
// silent silhouettes until a character has a gifting record, then its name and level.
// Tapping a slot with a record slides the back button away and opens that character's
// selection panel through its menu; without a record a notice says so. The screen shows
// and hides as the menu framework asks (IHidableUI), its slots fading and sliding in one
// after another over the drifting background.
//
// The slots, the selection panel, the canvas and the background are the screen's own
// tree; the controller and the character models are the scene's and outlive it.
class UICharacterGiftingPanel : public engine::Component, public IHidableUI {
public:
    static constexpr const char* CHARACTER_RELATIONSHIP_RECORD_NULL = "CHARACTER_RELATIONSHIP_RECORD_NULL";

    // Settings.
    CharacterGiftingController* characterGiftingController = nullptr;
    UICharacterGiftingSelectionPanel* uICharacterGiftingSelectionPanel = nullptr;
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> storyCharacterUIModels;
    std::vector<UICharacterGiftingStatusBehaviour*> uICharacterGiftingStatusBehaviours;
    engine::Canvas* giftingCanvas = nullptr;
    engine::RectTransform* backButton = nullptr;
    engine::CanvasGroup* backgroundCanvasGroup = nullptr;
    TextureScrollBehaviour* bgTextureScrollBehaviour = nullptr;
    float showDuration = 0.3f;
    float slideDuration = 0.4f;
    float moveDelay = 0.08f;

    void Show() override;
    void Hide(bool isImmediate) override;
    void PopulateUI(const CharacterGiftingRecordReadyEventArgs& args);
    void UpdateCharacterGiftingStatus(const CharacterGiftingRecordUpdateEventArgs& args);
    void OnCharacterGiftingStatusClicked(int characterID);

    UICharacterGiftingStatusBehaviour* SlotOf(int characterID) const;
    bool IsShown() const { return isShown; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine HideAfterSlotsArePlaced();
    void SlideBackButton(bool in);
    engine::Vector2 SlotRest(const UICharacterGiftingStatusBehaviour& slot) const;
    void KillSequence();

    std::unordered_map<int, UICharacterGiftingStatusBehaviour*> slotIndex;
    std::vector<engine::Connection> connections;
    std::vector<engine::Connection> slotClicks;
    engine::SequencePtr sequence;
    engine::Vector2 backButtonDefault;
    bool isShowAsked = false;
    bool isShown = false;
};
