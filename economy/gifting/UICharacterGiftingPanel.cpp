/*
 * Drives the gifting screen's slots, back button and background, and leads from a tapped slot to
 * the selection panel. Start indexes the slots by character id, and controller events then fill
 * them with levels through that index. Show, Hide, a slot tap and the return of the back button
 * share one tween sequence, and each kills the running one before building its own, so two
 * animations never pull at the same objects. Positions are computed from stored resting places
 * rather than current ones, so an interrupted slide doesn't shift where things come to rest.
 */
#include "economy/gifting/UICharacterGiftingPanel.h"

#include "content/story/StoryCharacterUIModel.h"
#include "economy/gifting/UICharacterGiftingSelectionPanel.h"
#include "economy/gifting/UICharacterGiftingStatusBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "records/CharacterGiftingController.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"
#include "ui/UIMenu.h"

using namespace engine;

namespace {

constexpr float BACK_BUTTON_DELAY = 0.3f;

} // namespace

void UICharacterGiftingPanel::Awake() {
    // Taken before any slide moves the button; later targets, both in and out, derive from this
    // value.
    if (backButton) backButtonDefault = backButton->AnchoredPosition();
}

void UICharacterGiftingPanel::OnEnable() {
    if (uICharacterGiftingSelectionPanel) {
        connections.push_back(uICharacterGiftingSelectionPanel->OnPanelHideComplete.Subscribe(
            [this](UICharacterGiftingSelectionPanel&) {
                // The selection panel can finish hiding after this screen has been hidden too; the
                // check keeps the back button from sliding in then.
                if (isShown) SlideBackButton(true);
            }));
    }
    if (characterGiftingController) {
        connections.push_back(characterGiftingController->OnRecordReady.Subscribe(
            [this](CharacterGiftingController&, const CharacterGiftingRecordReadyEventArgs& args) { PopulateUI(args); }));
        connections.push_back(characterGiftingController->OnCharacterRecordUpdate.Subscribe(
            [this](CharacterGiftingController&, const CharacterGiftingRecordUpdateEventArgs& args) {
                UpdateCharacterGiftingStatus(args);
            }));
    }
}

// Pairs with OnEnable, which subscribes afresh each time; without the clearing, a second enable
// would handle every event twice.
void UICharacterGiftingPanel::OnDisable() { connections.clear(); }

// The slot clicks are dropped here and not in OnDisable because Start, which makes them, doesn't
// run again when the component is re-enabled.
void UICharacterGiftingPanel::OnDestroy() {
    slotClicks.clear();
    KillSequence();
}

void UICharacterGiftingPanel::Start() {
    // Pairs models and slots up to the shorter list: with 4 models and 5 slots the fifth slot is
    // neither initialised nor indexed.
    const std::size_t count = std::min(storyCharacterUIModels.size(), uICharacterGiftingStatusBehaviours.size());
    for (std::size_t i = 0; i < count; ++i) {
        UICharacterGiftingStatusBehaviour* slot = uICharacterGiftingStatusBehaviours[i];
        const StoryCharacterUIModel* model = storyCharacterUIModels[i].get();
        if (!slot || !model) continue;
        slot->Initialise(*model);
        // Slots begin without status; PopulateUI enables those whose character has a record.
        slot->DisableStatus();
        slotIndex[model->characterID] = slot;
        if (slot->giftingStatusButton) {
            // The handler captures the id by value and looks up record and model at the time of
            // the tap, so it sees records added after Start.
            const int id = model->characterID;
            slotClicks.push_back(slot->giftingStatusButton->OnClick().Subscribe([this, id] { OnCharacterGiftingStatusClicked(id); }));
        }
    }
    StartRoutine(HideAfterSlotsArePlaced());
}

// Each slot takes its resting place one frame after it starts; the hide waits for that.
// A show asked for meanwhile (a screen opened as the scene starts) wins.
Routine UICharacterGiftingPanel::HideAfterSlotsArePlaced() {
    co_await NextFrame();
    co_await NextFrame();
    if (!isShowAsked) Hide(false);
}

UICharacterGiftingStatusBehaviour* UICharacterGiftingPanel::SlotOf(int characterID) const {
    auto it = slotIndex.find(characterID);
    return it == slotIndex.end() ? nullptr : it->second;
}

// Records of characters without a slot are skipped, and slots without a record in `args` keep
// their present state.
void UICharacterGiftingPanel::PopulateUI(const CharacterGiftingRecordReadyEventArgs& args) {
    for (const auto& record : args.characterGiftingRecordModels) {
        if (UICharacterGiftingStatusBehaviour* slot = SlotOf(record->CharacterID())) {
            slot->SetGiftingLv(record->GiftingLv());
            slot->EnableStatus();
        }
    }
    if (uICharacterGiftingSelectionPanel) uICharacterGiftingSelectionPanel->PopulateItem(args.giftingItemIDs);
}

void UICharacterGiftingPanel::UpdateCharacterGiftingStatus(const CharacterGiftingRecordUpdateEventArgs& args) {
    if (UICharacterGiftingStatusBehaviour* slot = SlotOf(args.characterID)) slot->SetGiftingLv(args.giftingLv);
}

void UICharacterGiftingPanel::OnCharacterGiftingStatusClicked(int characterID) {
    const CharacterGiftingRecordModel* record =
        characterGiftingController ? characterGiftingController->GetRecordByID(characterID) : nullptr;
    const StoryCharacterUIModel* model = nullptr;
    // The loop runs to the end, so if two models share an id the last one is used.
    for (const auto& candidate : storyCharacterUIModels) {
        if (candidate && candidate->characterID == characterID) model = candidate.get();
    }
    if (!record || !model) {
        if (UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true)) {
            notice->SetDialogText(UIManager::GetLocalizedText(CHARACTER_RELATIONSHIP_RECORD_NULL));
        }
        return;
    }
    KillSequence();
    sequence = Tweens::NewSequence();
    if (backButton) {
        // The hidden place mirrors the resting x across the anchor: a button resting at x = 200
        // slides to x = -200 at the same height.
        const Vector2 away {-backButtonDefault.x, backButtonDefault.y};
        sequence->Insert(0.0f, Tweens::AnchorPos(*backButton, away, slideDuration)->SetEase(Ease::InBack));
    }
    // Level, experience, name and picture are copied now because the panel opens only after the
    // slide; the callback then doesn't depend on the record or model pointers.
    const int level = record->GiftingLv();
    const int exp = record->GiftingLvCurrentExp();
    const std::string nameKey = model->characterName;
    const StorySprite picture = model->miniCharacterHappy;
    sequence->SetTarget(this).OnComplete([this, characterID, level, exp, nameKey, picture] {
        UICharacterGiftingSelectionPanel* selection = uICharacterGiftingSelectionPanel;
        if (!selection) return;
        // The panel is filled before it is shown, so it doesn't appear with the previous
        // character's data. The name is localised here, at opening time, from the key.
        selection->PopulateUI(characterID, UIManager::GetLocalizedText(nameKey), picture.Get(), level, exp);
        // Opening goes through the menu when there is one; a direct Show is the fallback for a
        // panel without a menu.
        if (selection->uiMenu) selection->uiMenu->Show(true);
        else selection->Show();
    });
}

void UICharacterGiftingPanel::SlideBackButton(bool in) {
    if (!backButton) return;
    KillSequence();
    sequence = Tweens::NewSequence();
    const Vector2 to = in ? backButtonDefault : Vector2 {-backButtonDefault.x, backButtonDefault.y};
    sequence->Insert(0.0f, Tweens::AnchorPos(*backButton, to, slideDuration)->SetEase(in ? Ease::OutBack : Ease::InBack));
    sequence->SetTarget(this);
}

// Callers build a new sequence right after this; a null sequence is fine, so it can be called at
// any time.
void UICharacterGiftingPanel::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

// Prefers the resting place the slot has recorded. Before that exists, the current position stands
// in, and a slot without a rect yields zero.
Vector2 UICharacterGiftingPanel::SlotRest(const UICharacterGiftingStatusBehaviour& slot) const {
    if (slot.HasDefaultPosition()) return slot.UiDefaultAnchordedPosition();
    const RectTransform* rect = slot.RectTransform();
    return rect ? rect->AnchoredPosition() : Vector2 {};
}

void UICharacterGiftingPanel::Show() {
    // Never set back to false: it only tells the initial hide in HideAfterSlotsArePlaced that a
    // show came first.
    isShowAsked = true;
    isShown = true;
    KillSequence();
    sequence = Tweens::NewSequence();
    // Enabled before the tweens start, since a disabled canvas would hide the whole fade.
    if (giftingCanvas) giftingCanvas->SetEnabled(true);
    if (bgTextureScrollBehaviour) bgTextureScrollBehaviour->ScrollStart();
    if (backgroundCanvasGroup) sequence->Insert(0.0f, Tweens::Fade(*backgroundCanvasGroup, 1.0f, showDuration));
    if (backButton) {
        // With the default durations the button starts at 0.3 + 0.3 = 0.6 seconds.
        sequence->Insert(showDuration + BACK_BUTTON_DELAY,
                         Tweens::AnchorPos(*backButton, backButtonDefault, slideDuration)->SetEase(Ease::OutBack));
    }
    for (std::size_t i = 0; i < uICharacterGiftingStatusBehaviours.size(); ++i) {
        UICharacterGiftingStatusBehaviour* slot = uICharacterGiftingStatusBehaviours[i];
        if (!slot) continue;
        // Slots follow one another: by default slot 0 starts at 0.3 seconds and slot 2 at 0.3 + 2
        // * 0.08 = 0.46. A null slot still uses up its turn.
        const float at = showDuration + moveDelay * static_cast<float>(i);
        if (slot->canvasGroup) {
            slot->canvasGroup->SetBlocksRaycasts(true);
            sequence->Insert(at, Tweens::Fade(*slot->canvasGroup, 1.0f, slot->showDuration));
        }
        if (RectTransform* rect = slot->RectTransform()) {
            sequence->Insert(at, Tweens::AnchorPos(*rect, SlotRest(*slot), slot->slideDuration));
        }
    }
    sequence->SetTarget(this);
}

void UICharacterGiftingPanel::Hide(bool isImmediate) {
    isShown = false;
    KillSequence();
    sequence = Tweens::NewSequence();
    if (backButton) {
        const Vector2 away {-backButtonDefault.x, backButtonDefault.y};
        sequence->Insert(0.0f, Tweens::AnchorPos(*backButton, away, slideDuration)->SetEase(Ease::InBack));
    }
    const std::size_t count = uICharacterGiftingStatusBehaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        UICharacterGiftingStatusBehaviour* slot = uICharacterGiftingStatusBehaviours[i];
        if (!slot) continue;
        const float at = moveDelay * static_cast<float>(i);
        if (slot->canvasGroup) {
            // Taps are refused from the first moment of the hide, not when the fade ends, so a
            // fading slot can't open the selection panel.
            slot->canvasGroup->SetBlocksRaycasts(false);
            sequence->Insert(at, Tweens::Fade(*slot->canvasGroup, 0.0f, slot->showDuration));
        }
        if (RectTransform* rect = slot->RectTransform()) {
            const Vector2 rest = SlotRest(*slot);
            // The slot leaves to the left of its resting place by its own offset; Show brings it
            // back to the same rest.
            sequence->Insert(at, Tweens::AnchorPos(*rect, {rest.x - slot->slideOffsetX, rest.y}, slot->slideDuration));
        }
    }
    if (backgroundCanvasGroup) {
        // The guard matters because count is unsigned and 0 - 1 would wrap to a huge delay. With 5
        // slots and the defaults the background starts fading at 0.08 * 4 + 0.3 = 0.62 seconds.
        const float last = count > 0 ? static_cast<float>(count - 1) : 0.0f;
        sequence->Insert(moveDelay * last + showDuration, Tweens::Fade(*backgroundCanvasGroup, 0.0f, showDuration));
    }
    // Canvas and scrolling stop only at the end, as the slides and fades need both to stay
    // visible.
    sequence->SetTarget(this).OnComplete([this] {
        if (giftingCanvas) giftingCanvas->SetEnabled(false);
        if (bgTextureScrollBehaviour) bgTextureScrollBehaviour->ScrollStop();
    });
    if (isImmediate) {
        // An immediate hide builds the same sequence and jumps to its end, so both ways finish in
        // the same state. The local copy holds the sequence while its callbacks run, even if the
        // member is reset meanwhile.
        SequencePtr running = sequence;
        running->Complete();
    }
}
