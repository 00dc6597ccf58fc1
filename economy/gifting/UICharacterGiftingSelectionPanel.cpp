/*
 * Runs one character's gifting page: it shows the level and experience bar, keeps the grid of gift
 * icons, and turns a selection into a confirmed gift. Icon taps build up the selection, SendGift
 * opens the confirmation box with the totals, and ConfirmGift hands the ids to the gifting
 * controller, whose record update comes back through SetCharacterGiftingStatus to animate the bar
 * and level. PopulateUI sets the character and the level which that animation starts from, so it
 * has to run before updates for that character. Showing or hiding the page and the level animation
 * use separate tween sequences, so either can be cut short without disturbing the other.
 */
#include "economy/gifting/UICharacterGiftingSelectionPanel.h"

#include <algorithm>
#include <map>

#include "economy/gifting/GiftingItemCatalog.h"
#include "economy/gifting/UICharacterGiftingStatusBehaviour.h"
#include "economy/gifting/UIGiftingItemBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITweens.h"
#include "records/CharacterGiftingController.h"
#include "records/CharacterGiftingRecordModel.h"
#include "ui/ConfirmCancelBehaviour.h"
#include "ui/UIConfirmCancelPanel.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"
#include "ui/UIMenu.h"

using namespace engine;

namespace {

// Used in both directions: on show the back button starts this long after the slides, on hide the
// slides start this long after the back button.
constexpr float BACK_BUTTON_DELAY = 0.3f;

// Gives null for a missing model or one without a picture name, before any path is built or
// warning logged.
std::shared_ptr<Sprite> ItemSprite(const GiftingItemModel* model) {
    if (!model || model->ItemSprite().empty()) return nullptr;
    const std::string path = GiftingItemCatalog::PicturePath(*model);
    std::filesystem::path root = Assets::System().ContentRoot();
    if (root.empty()) root = Assets::ContentDirFromEnvironment();
    // One decode per picture while any icon shows it.
    static std::map<std::string, std::weak_ptr<Sprite>> loaded;
    // The cache holds weak pointers, so a picture lives only as long as something uses it. An
    // expired or failed entry locks to null and is loaded again, which also means a picture that
    // can't be loaded warns on each request.
    if (auto shared = loaded[path].lock()) return shared;
    std::shared_ptr<Sprite> sprite = Sprite::Load((root / path).string());
    if (!sprite) Log::Warning(Format("The icon {0} of gift item {1} cannot be shown.", path, model->ItemID()));
    loaded[path] = sprite;
    return sprite;
}

void Notice(const char* key) {
    if (UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true)) {
        notice->SetDialogText(UIManager::GetLocalizedText(key));
    }
}

} // namespace

// Fraction of the level's experience, kept within the slider's 0 to 1: 30 out of a maximum of 120
// gives 0.25, and 150 out of 120 gives 1. The casts avoid integer division, and a level whose
// maximum is zero or less gives an empty bar.
float UICharacterGiftingSelectionPanel::BarValue(int level, int exp) {
    const int max = CharacterGiftingRecordModel::MaxExp(level);
    return max > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
}

// Keeps the authored positions before any slide moves them. Show and Hide aim at these rather than
// at the current positions, so interrupted slides can't add up to a drift.
void UICharacterGiftingSelectionPanel::Awake() {
    if (backButton) backButtonDefault = backButton->AnchoredPosition();
    if (characterRectTransform) characterDefault = characterRectTransform->AnchoredPosition();
    if (itemPanelRectTransform) itemPanelDefault = itemPanelRectTransform->AnchoredPosition();
}

// A show asked for before the first frame wins over the start's hide.
void UICharacterGiftingSelectionPanel::Start() {
    if (!isShowAsked) Hide(false);
    if (confirmGiftPanel) confirmGiftPanel->Hide(true);
    ShowEmptyState();
}

void UICharacterGiftingSelectionPanel::OnEnable() {
    // The icon events belong to the class, not to one icon, so icons of other grids may arrive
    // here too; OnItemSelected sorts them out with OwnsIcon.
    connections.push_back(UIGiftingItemBehaviour::OnItemSelected().Subscribe(
        [this](UIGiftingItemBehaviour& icon) { OnItemSelected(icon); }));
    connections.push_back(UIGiftingItemBehaviour::OnItemUnselected().Subscribe(
        [this](UIGiftingItemBehaviour& icon) { OnItemUnselected(icon); }));
    if (sendButton) connections.push_back(sendButton->OnClick().Subscribe([this] { SendGift(); }));
    if (confirmGiftButtons) {
        connections.push_back(confirmGiftButtons->OnConfirmed.Subscribe(
            [this](ConfirmCancelBehaviour&, const ConfirmCancelBehaviour::EventArgs&) { ConfirmGift(); }));
        connections.push_back(confirmGiftButtons->OnCancelled.Subscribe(
            [this](ConfirmCancelBehaviour&, const ConfirmCancelBehaviour::EventArgs&) { CancelGift(); }));
    }
    if (characterGiftingController) {
        connections.push_back(characterGiftingController->OnCharacterRecordUpdate.Subscribe(
            [this](CharacterGiftingController&, const CharacterGiftingRecordUpdateEventArgs& args) {
                // Updates for other characters are ignored, since their level and experience would
                // otherwise be drawn on this character's bar.
                if (args.characterID == characterID) SetCharacterGiftingStatus(args.giftingLv, args.giftingLvCurrentExp);
            }));
        connections.push_back(characterGiftingController->OnItemAdded.Subscribe(
            [this](CharacterGiftingController&, const ItemAddedEventArgs& args) { PopulateItem(args.itemIDs); }));
    }
}

void UICharacterGiftingSelectionPanel::OnDisable() { connections.clear(); }

void UICharacterGiftingSelectionPanel::OnDestroy() {
    // Kill rather than Complete: completing would run the callbacks, which touch the texts and
    // raise OnPanelHideComplete while the object is going away.
    KillSequence();
    if (statusSequence) statusSequence->Kill();
    statusSequence.reset();
}

// Called first by Show and Hide, so that two sequences never pull the same positions and fades in
// opposite directions.
void UICharacterGiftingSelectionPanel::KillSequence() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void UICharacterGiftingSelectionPanel::SetLevelText(int level) {
    if (giftingLevelText) giftingLevelText->SetText(UICharacterGiftingStatusBehaviour::LevelText(level));
}

void UICharacterGiftingSelectionPanel::PopulateUI(int id, const std::string& characterName,
                                                  std::shared_ptr<Sprite> characterSprite, int level, int exp) {
    // Finishes the previous character's animation first; its remaining callbacks would otherwise
    // write the old levels over the text set below.
    CompleteStatusSequence();
    characterID = id;
    giftingLv = level;
    if (backButtonText) backButtonText->SetText(characterName);
    if (characterImage) {
        if (characterFitter && characterSprite) {
            const auto size = characterSprite->PixelRect();
            // The height check avoids a division by zero. A 600 by 1200 picture gives a ratio of
            // 0.5.
            if (size.height > 0.0f) characterFitter->SetAspectRatio(size.width / size.height);
            characterFitter->Apply();
        }
        // The sprite is moved away here, so its size has to be read before this point.
        characterImage->SetSprite(std::move(characterSprite));
    }
    SetLevelText(level);
    if (giftingExperienceSlider) giftingExperienceSlider->SetValueWithoutNotify(BarValue(level, exp));
}

// Appends one icon without sorting or naming it; PopulateItem does that once for the whole batch.
// An item without a model still gets its icon, with a null sprite.
void UICharacterGiftingSelectionPanel::AddIcon(int itemID) {
    if (!giftingItemTemplate || !itemGridLayoutGroup) return;
    UIGiftingItemBehaviour* icon = giftingItemTemplate(itemGridLayoutGroup);
    if (!icon) return;
    const GiftingItemModel* model = characterGiftingController ? characterGiftingController->GetGiftingItem(itemID) : nullptr;
    icon->SetItemUI(itemID, ItemSprite(model));
    icons.push_back(icon);
}

// Adds to the icons already in the grid, one per entry, so an id listed twice gets two icons. It
// serves as the handler for newly added items as well.
void UICharacterGiftingSelectionPanel::PopulateItem(const std::vector<int>& giftingItemIDs) {
    for (int id : giftingItemIDs) AddIcon(id);
    SortGiftingItem();
}

void UICharacterGiftingSelectionPanel::SortGiftingItem() {
    // A stable sort keeps icons that compare equal in their present order, so they don't swap
    // places when new items arrive.
    std::stable_sort(icons.begin(), icons.end(),
                     [](const UIGiftingItemBehaviour* a, const UIGiftingItemBehaviour* b) { return a->CompareTo(*b) < 0; });
    // The grid's child order follows the vector, and the numbering in NameIcons relies on that
    // same order.
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    NameIcons();
    ShowEmptyState();
}

// Numbers the copies of each item separately, from zero: items 7, 7, 9 end in 7_0, 7_1 and 9_0. It
// has to run again whenever icons are added, moved or removed.
void UICharacterGiftingSelectionPanel::NameIcons() {
    std::map<int, int> counts;
    for (UIGiftingItemBehaviour* icon : icons) {
        icon->gameObject()->SetName(Format("{0}{1}_{2}", ITEM_NAME_PREFIX, icon->ItemID(), counts[icon->ItemID()]++));
    }
}

void UICharacterGiftingSelectionPanel::ShowEmptyState() {
    if (emptyItemsUI) emptyItemsUI->SetActive(icons.empty());
}

bool UICharacterGiftingSelectionPanel::OwnsIcon(const UIGiftingItemBehaviour& icon) const {
    return std::find(icons.begin(), icons.end(), &icon) != icons.end();
}

// Keeps selectedItems and selectedItemIDs parallel: the same index means the same icon in both. An
// icon already selected is ignored, so it can't be counted twice.
void UICharacterGiftingSelectionPanel::OnItemSelected(UIGiftingItemBehaviour& icon) {
    if (!OwnsIcon(icon) || std::find(selectedItems.begin(), selectedItems.end(), &icon) != selectedItems.end()) return;
    selectedItems.push_back(&icon);
    selectedItemIDs.push_back(icon.ItemID());
}

void UICharacterGiftingSelectionPanel::OnItemUnselected(UIGiftingItemBehaviour& icon) {
    auto it = std::find(selectedItems.begin(), selectedItems.end(), &icon);
    if (it == selectedItems.end()) return;
    // The ids go first because the index comes from the iterator, which the erase on the next line
    // invalidates. Erasing by index rather than by id removes the right entry when several copies
    // of an item are selected.
    selectedItemIDs.erase(selectedItemIDs.begin() + (it - selectedItems.begin()));
    selectedItems.erase(it);
}

// Spends nothing: it only checks the selection and the record, fills in the amount and total
// experience, and opens the confirmation box. A character at the top level gets a notice instead.
void UICharacterGiftingSelectionPanel::SendGift() {
    if (selectedItemIDs.empty() || !characterGiftingController) return;
    const CharacterGiftingRecordModel* record = characterGiftingController->GetRecordByID(characterID);
    if (!record) return;
    if (record->IsLvMax()) {
        Notice(CHARACTER_GIFTING_FAIL_LV_MAX);
        return;
    }
    if (amountText) {
        amountText->SetText(Format(UIManager::GetLocalizedText(GIFTING_AMOUNT_LABEL), selectedItemIDs.size()));
    }
    if (expText) {
        expText->SetText(Format(UIManager::GetLocalizedText(GIFTING_EXP_LABEL),
                                characterGiftingController->GetItemsTotalExp(selectedItemIDs)));
    }
    if (confirmGiftPanel) confirmGiftPanel->Show();
}

void UICharacterGiftingSelectionPanel::ConfirmGift() {
    if (!characterGiftingController || selectedItemIDs.empty()) {
        if (confirmGiftPanel) confirmGiftPanel->Hide(false);
        return;
    }
    // Copies are taken and the selection cleared before the controller is called, so handlers that
    // run during the call find nothing selected, and a second confirm stops at the empty check
    // above.
    const std::vector<int> given = selectedItemIDs;
    const std::vector<UIGiftingItemBehaviour*> spent = selectedItems;
    selectedItems.clear();
    selectedItemIDs.clear();
    characterGiftingController->GiftItemToCharacter(characterID, given);
    if (confirmGiftPanel) confirmGiftPanel->Hide(false);
    for (UIGiftingItemBehaviour* icon : spent) {
        // The icon leaves the list before it is destroyed, so that later sorting, naming and
        // ownership checks never reach a dead object.
        icons.erase(std::remove(icons.begin(), icons.end(), icon), icons.end());
        // Out of the grid's layout at once; the object goes at the end of the frame.
        icon->gameObject()->SetActive(false);
        GameObject::Destroy(icon->gameObject());
    }
    // Removing icons keeps the rest in order, so no sort is needed, but the numbers shift: once
    // 7_0 is spent, 7_1 becomes 7_0.
    NameIcons();
    ShowEmptyState();
}

// Only closes the box; the selection stays, so the player can change it and send again.
void UICharacterGiftingSelectionPanel::CancelGift() {
    if (confirmGiftPanel) confirmGiftPanel->Hide(false);
}

// Jumps to the end instead of stopping midway, so the bar and level text land on their final
// values before anything new starts from them.
void UICharacterGiftingSelectionPanel::CompleteStatusSequence() {
    if (statusSequence) statusSequence->Complete();
    statusSequence.reset();
}

// Animates from the last level given to this panel up to the new one. Going from 2 to 4 fills and
// empties the bar twice, showing 3 and then 4, and ends by sliding to the new experience. With a
// slider duration of 0.4 and a scale duration of 0.2, each level takes 0.4 and the last slide
// another 0.4, 1.2 in all.
void UICharacterGiftingSelectionPanel::SetCharacterGiftingStatus(int newLv, int newExp) {
    if (giftingLv >= CharacterGiftingRecordModel::LV_MAX) return;
    CompleteStatusSequence();
    statusSequence = Tweens::NewSequence();
    statusSequence->SetTarget(this);
    if (newLv == giftingLv) {
        Log::Info(Format("added exp to: {0}", newExp));
        if (giftingExperienceSlider) {
            statusSequence->Append(Tweens::SliderValue(*giftingExperienceSlider, BarValue(newLv, newExp),
                                                       giftingExpSliderDuration));
        }
        return;
    }
    const float halfBar = giftingExpSliderDuration * 0.5f;
    const float halfScale = giftingLvScaleDuration * 0.5f;
    // The setting is a percentage on top of normal size: 20 gives a scale of 1.2.
    const float grown = 1.0f + giftingLvScalePercentage / 100.0f;
    for (int level = giftingLv + 1; level <= newLv; ++level) {
        if (giftingExperienceSlider) {
            statusSequence->Append(Tweens::SliderValue(*giftingExperienceSlider, 1.0f, halfBar)->SetEase(Ease::InQuad));
            Slider* bar = giftingExperienceSlider;
            statusSequence->AppendCallback([bar] { bar->SetValueWithoutNotify(0.0f); });
        }
        if (giftingLevelText) {
            Transform& text = *giftingLevelText->transform();
            statusSequence->Append(Tweens::Scale(text, grown, halfScale)->SetEase(Ease::InQuad));
            // The number changes while the text is at its largest, between growing and shrinking.
            // The level is captured by value, so each callback keeps its own.
            statusSequence->AppendCallback([this, level] { SetLevelText(level); });
            statusSequence->Append(Tweens::Scale(text, 1.0f, halfScale)->SetEase(Ease::OutQuad));
        } else {
            statusSequence->AppendCallback([this, level] { SetLevelText(level); });
        }
    }
    if (giftingExperienceSlider) {
        statusSequence->Append(Tweens::SliderValue(*giftingExperienceSlider, BarValue(newLv, newExp), giftingExpSliderDuration));
    }
    // Set at once, not when the animation ends, so an update arriving midway counts from the level
    // already reached.
    giftingLv = newLv;
}

// The background fades in first, then the figure, item panel and main area come in together, and
// the back button last. With a show duration of 0.5 these start at 0, 0.5 and 0.8. Tweens start
// from wherever a cut-off hide left things.
void UICharacterGiftingSelectionPanel::Show() {
    isShowAsked = true;
    KillSequence();
    sequence = Tweens::NewSequence();
    if (giftingSelectionCanvas) giftingSelectionCanvas->SetEnabled(true);
    for (CanvasGroup* group : {backgroundCanvasGroup, mainAreaCanvasGroup}) {
        if (group) group->SetBlocksRaycasts(true);
    }
    if (backgroundCanvasGroup) sequence->Insert(0.0f, Tweens::Fade(*backgroundCanvasGroup, 1.0f, showDuration));
    if (characterRectTransform) {
        sequence->Insert(showDuration, Tweens::AnchorPos(*characterRectTransform, characterDefault, slideDuration));
    }
    if (itemPanelRectTransform) {
        sequence->Insert(showDuration, Tweens::AnchorPos(*itemPanelRectTransform, itemPanelDefault, slideDuration));
    }
    if (mainAreaCanvasGroup) sequence->Insert(showDuration, Tweens::Fade(*mainAreaCanvasGroup, 1.0f, slideDuration));
    if (backButton) {
        sequence->Insert(showDuration + BACK_BUTTON_DELAY,
                         Tweens::AnchorPos(*backButton, backButtonDefault, slideDuration)->SetEase(Ease::OutBack));
    }
    sequence->SetTarget(this);
}

void UICharacterGiftingSelectionPanel::Hide(bool isImmediate) {
    KillSequence();
    sequence = Tweens::NewSequence();
    // Input is cut off before the animation starts, so a page on its way out can't take taps.
    for (CanvasGroup* group : {backgroundCanvasGroup, mainAreaCanvasGroup}) {
        if (group) group->SetBlocksRaycasts(false);
    }
    if (backButton) {
        // Mirrors the x position around the anchor: a button resting at 80 leaves towards -80.
        const Vector2 away {-backButtonDefault.x, backButtonDefault.y};
        sequence->Insert(0.0f, Tweens::AnchorPos(*backButton, away, slideDuration)->SetEase(Ease::InBack));
    }
    const Vector2 offset {slideOffsetX, 0.0f};
    if (characterRectTransform) {
        sequence->Insert(BACK_BUTTON_DELAY, Tweens::AnchorPos(*characterRectTransform, characterDefault + offset, slideDuration));
    }
    if (itemPanelRectTransform) {
        sequence->Insert(BACK_BUTTON_DELAY, Tweens::AnchorPos(*itemPanelRectTransform, itemPanelDefault + offset, slideDuration));
    }
    if (mainAreaCanvasGroup) sequence->Insert(BACK_BUTTON_DELAY, Tweens::Fade(*mainAreaCanvasGroup, 0.0f, slideDuration));
    if (backgroundCanvasGroup) {
        // Starts as the slides end: with a slide duration of 0.4 they run from 0.3 to 0.7, and the
        // background fades from 0.7.
        sequence->Insert(slideDuration + BACK_BUTTON_DELAY, Tweens::Fade(*backgroundCanvasGroup, 0.0f, showDuration));
    }
    sequence->SetTarget(this).OnComplete([this] {
        // The canvas is switched off only here, since doing it earlier would cut the animation
        // from view.
        if (giftingSelectionCanvas) giftingSelectionCanvas->SetEnabled(false);
        OnPanelHideComplete.Invoke(*this);
    });
    if (isImmediate) {
        // The local copy keeps the sequence alive while it completes, because a listener of
        // OnPanelHideComplete may call Show, which resets the member.
        SequencePtr running = sequence;
        running->Complete();
    }
}
