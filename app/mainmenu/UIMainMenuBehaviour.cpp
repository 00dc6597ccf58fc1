/*
 * Drives the main menu through subscriptions made on enable and dropped on disable. Ticket
 * availability arrives as events from the MainMenuController, which show the ticket button and
 * start its looping nudge; a click checks availability again and asks before a ticket is given or
 * an advert is shown. The start button hands over to the chapter selection controller, and the
 * cover portrait steps through a list. Both running tweens are kept as members, so that each can
 * be finished or stopped before a new one starts on the same object.
 */
#include "app/mainmenu/UIMainMenuBehaviour.h"

#include "app/audio/AudioManager.h"
#include "chapters/ChapterSelectionController.h"
#include "chapters/sidestories/UISideStoryPanel.h"
#include "economy/AdsManager.h"
#include "economy/AdsRequester.h"
#include "economy/MainMenuController.h"
#include "content/ChapterID.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/UIMenu.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UITweens.h"
#include "app/localisation/LocalizeUIBehaviour.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"
#include "ui/UIMenu.h"
#include "ui/UIOverlayDefault.h"

using namespace engine;

// The controller's answer comes first; the record asset is read only when no controller is wired.
// With neither, the player counts as new and the start button gets the UI_START_GAME label.
bool UIMainMenuBehaviour::HasChapterRecord() const {
    if (mainMenuController) return mainMenuController->HasChapterRecord();
    return chapterRecordAsset && chapterRecordAsset->ChapterRecord().HasChapter(ChapterID(1, 2));
}

void UIMainMenuBehaviour::Start() {
    // The resting position is taken before any slide moves the portrait, because every later slide
    // ends at this x.
    if (portraitRectTransform) portraitStart = portraitRectTransform->AnchoredPosition();
    // ShowPortrait indexes the list without a check, so an empty list has to be skipped here.
    if (!characterPortraits.empty()) ShowPortrait(Random::Range(0, static_cast<int>(characterPortraits.size())));
    AudioManager::PlayMusic(mainMenuBGM, 0.0f);
    UpdateStartGameButton();
    if (!openPanelAtStart.empty()) OpenPanel(openPanelAtStart);
}

// The ticket button's nudge waits while a screen (chapters, gallery, side stories) covers
// the menu: nobody sees it there, and each nudge would have the frame drawn again.
void UIMainMenuBehaviour::Update() {
    if (!ticketButtonTween) return;
    UIController* ui = UIManager::Instance();
    // With no UI controller the menu counts as uncovered, so a paused nudge resumes.
    const bool covered = ui && ui->MenuCount() > 0;
    if (covered && ticketButtonTween->IsPlaying()) ticketButtonTween->Pause();
    if (!covered && ticketButtonTween->IsPaused()) ticketButtonTween->Play();
}

const std::vector<std::string>& UIMainMenuBehaviour::PanelNames() {
    static const std::vector<std::string> names {"Settings", "ChapterSelection", "SideStory", "Gallery", "Gifting",
                                                   "LuckyDraw"};
    return names;
}

// Every name but Settings also needs its menu to be wired; without it the call ends in the error
// below and returns false. A new panel needs both a case here and an entry in PanelNames, which
// feeds the error text.
bool UIMainMenuBehaviour::OpenPanel(const std::string& name) {
    if (name == "Settings") {
        ShowSetting();
        return true;
    }
    if (name == "ChapterSelection" && chapterSelectionMenu) {
        chapterSelectionMenu->Show(true);
        return true;
    }
    if (name == "SideStory" && sideStoryPanel) {
        sideStoryPanel->Open();
        return true;
    }
    if (name == "Gallery" && galleryMenu) {
        galleryMenu->Show(true);
        return true;
    }
    if (name == "Gifting" && giftingMenu) {
        giftingMenu->Show(true);
        return true;
    }
    if (name == "LuckyDraw" && luckyDrawMenu) {
        luckyDrawMenu->Show(true);
        return true;
    }
    std::string known;
    // The separator goes in front of each name but the first, giving "Settings, ChapterSelection,
    // SideStory" and so on.
    for (const std::string& panel : PanelNames()) known += (known.empty() ? "" : ", ") + panel;
    Log::Error("--panel " + name + " is no panel of the main menu; the known ones are: " + known + ".");
    return false;
}

// Every subscription goes into connections, which OnDisable clears. A handler kept outside that
// list would be added again on the next enable, and one click would then run its action twice.
void UIMainMenuBehaviour::OnEnable() {
    for (Button* button : startButtons) {
        if (button) connections.push_back(button->OnClick().Subscribe([this] { StartGame(); }));
    }
    if (characterSwitchButton) {
        connections.push_back(characterSwitchButton->OnClick().Subscribe([this] { RandomCharacterPortrait(); }));
    }
    if (settingButton) connections.push_back(settingButton->OnClick().Subscribe([this] { ShowSetting(); }));
    if (quitButton) connections.push_back(quitButton->OnClick().Subscribe([this] { QuitGame(); }));
    connections.push_back(UIController::OnEmptyBack().Subscribe([this] { QuitGame(); }));
    if (dailyFreeTicketButton) {
        connections.push_back(dailyFreeTicketButton->OnClick().Subscribe([this] { OnTicketButtonClicked(); }));
    }
    if (mainMenuController) {
        connections.push_back(mainMenuController->OnFreeTicketAvailable.Subscribe([this] {
            // Both kinds of ticket share one button, so each event sets the advert mark
            // explicitly; a free ticket announced after an advert one has to clear it.
            if (adsText) adsText->SetActive(false);
            ShowFreeTicketButton(true);
        }));
        connections.push_back(mainMenuController->OnAdsTicketAvailable.Subscribe([this] {
            if (adsText) adsText->SetActive(true);
            ShowFreeTicketButton(true);
        }));
    }
}

void UIMainMenuBehaviour::OnDisable() {
    connections.clear();
    if (ticketButtonTween) ticketButtonTween->Kill();
}

// The slide is stopped here and not in OnDisable; it works on the portrait's rect and image, which
// belong to the menu scene and must not be animated after it is gone.
void UIMainMenuBehaviour::OnDestroy() {
    if (portraitTween) portraitTween->Kill();
}

// A free ticket takes precedence over an advert one. Availability is asked again at the click,
// since it may have changed after the button appeared; with neither available the click does
// nothing.
void UIMainMenuBehaviour::OnTicketButtonClicked() {
    if (!mainMenuController) return;
    if (mainMenuController->IsDailyFreeTicketAvailable()) {
        UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
        if (!ask) return;
        ask->SetDialogText(mainMenuController->FreeTicketConfirmText());
        // The dialog may still be open when the menu has gone, so the handler holds a weak
        // reference and does nothing if the view no longer exists.
        WeakRef<UIMainMenuBehaviour> view(this);
        ask->OnConfirmed.Subscribe([view] {
            UIMainMenuBehaviour* shown = view.Get();
            if (!shown) return;
            if (shown->mainMenuController) shown->mainMenuController->GiftFreeTicket();
            shown->ShowFreeTicketButton(false);
        }).Release();
        return;
    }
    if (!mainMenuController->IsAdsTicketAvailable()) return;
    // Readiness is checked before the question, so that the player is not asked to confirm an
    // advert that cannot be shown yet.
    if (!adsRequester || !adsRequester->IsAdsReady()) {
        if (UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true)) {
            notice->SetDialogText(UIManager::GetLocalizedText("ADS_LOADING"));
        }
        return;
    }
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    ask->SetDialogText(mainMenuController->AdsTicketConfirmText());
    WeakRef<UIMainMenuBehaviour> view(this);
    ask->OnConfirmed.Subscribe([view] {
        UIMainMenuBehaviour* shown = view.Get();
        if (!shown) return;
        // This only starts the advert; no ticket is given here, and the button is hidden without
        // looking at how the advert ended.
        AdsManager::ShowAds(shown->adsRequester);
        shown->ShowFreeTicketButton(false);
    }).Release();
}

void UIMainMenuBehaviour::ShowFreeTicketButton(bool isShow) {
    if (!dailyFreeTicketButton) return;
    if (!isShow) {
        if (!ticketButtonTween) return;
        dailyFreeTicketButton->gameObject()->SetActive(false);
        ticketButtonTween->Kill();
        return;
    }
    dailyFreeTicketButton->gameObject()->SetActive(true);
    // The button may be announced again while its nudge is running; the old loop has to stop
    // first, or two would drive the same scale.
    if (ticketButtonTween) ticketButtonTween->Kill();
    Transform& button = dailyFreeTicketRectTransform ? *dailyFreeTicketRectTransform : *dailyFreeTicketButton->transform();
    // A punch stopped half-way can leave the button enlarged, so the scale returns to 1 before the
    // new punches start from it.
    button.SetLocalScale({1.0f, 1.0f, 1.0f});
    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::PunchScale(button, punchScale, punchDuration, 10, 1.0f));
    sequence->Append(Tweens::PunchScale(button, punchScale * 0.5f, punchDuration, 10, 1.0f));
    sequence->AppendInterval(2.0f);
    // One round is a full punch, a half-strength one and a rest, repeated without end. With the
    // default settings that is 0.5 + 0.5 + 2 = 3 seconds, with punches of 0.18 and then 0.09.
    sequence->SetLoops(-1, LoopType::Restart);
    ticketButtonTween = sequence;
}

void UIMainMenuBehaviour::UpdateStartGameButton() {
    if (!startButtonText) return;
    const char* key = HasChapterRecord() ? UI_CONTINUE_GAME : UI_START_GAME;
    // The label is localised: switch its key, so a language change keeps the right text.
    if (auto* label = startButtonText->gameObject()->GetComponent<LocalizeUIBehaviour>()) {
        label->fieldName = key;
        label->UpdateText();
    } else {
        startButtonText->SetText(UIManager::GetLocalizedText(key));
    }
}

void UIMainMenuBehaviour::ShowSetting() {
    if (settingPanel) settingPanel->Show(true);
}

void UIMainMenuBehaviour::QuitGame() {
    UIDialog_AskConfirm* ask = UIDialogController::SpawnDialogAskConfirm(true);
    if (!ask) return;
    ask->SetDialogText(UIManager::GetLocalizedText("UI_QUIT_GAME_CONFIRM"));
    // The handler captures nothing of the menu, so unlike the ticket questions it needs no weak
    // reference.
    ask->OnConfirmed.Subscribe([] {
        if (Engine* engine = Engine::Instance()) engine->RequestQuit();
    }).Release();
}

void UIMainMenuBehaviour::StartGame() {
    if (!chapterSelectionController) {
        Log::Error("The main menu has no chapter selection controller, so the start button cannot start a section.");
        return;
    }
    chapterSelectionController->LoadLatestChapter();
}

// The index must lie within characterPortraits. It is remembered even without an image, so that
// the next switch carries on from it.
void UIMainMenuBehaviour::ShowPortrait(int index) {
    portraitIndex = index;
    if (portraitImage) portraitImage->SetSprite(characterPortraits[static_cast<std::size_t>(index)]);
}

// Despite the name, the next face is simply the following one in the list, wrapping at the end:
// with three portraits, index 2 leads to 0. Only the first face, chosen in Start, is random.
void UIMainMenuBehaviour::RandomCharacterPortrait() {
    if (characterPortraits.empty() || !portraitImage || !portraitRectTransform) return;
    // Finishing a running slide puts the portrait at its resting place before the position is
    // read. Otherwise a click at x -60, with a resting x of 0, would start the next slide from
    // -180 instead of -120.
    if (portraitTween && portraitTween->IsActive()) portraitTween->Complete();
    portraitImage->SetAlpha(0.0f);
    const Vector2 at = portraitRectTransform->AnchoredPosition();
    portraitRectTransform->SetAnchoredPosition({at.x - slideDistance, at.y});
    ShowPortrait((portraitIndex + 1) % static_cast<int>(characterPortraits.size()));
    auto sequence = Tweens::NewSequence();
    // The slide ends at the stored resting x rather than at an offset from the current one, so
    // repeated clicks cannot add up to a drift. Both tweens are inserted at time 0, so the fade
    // runs alongside the movement.
    sequence->Insert(0.0f, Tweens::AnchorPos(*portraitRectTransform, {portraitStart.x, at.y}, slideDuration)->shared_from_this());
    sequence->Insert(0.0f, Tweens::Fade(*portraitImage, 1.0f, slideDuration)->shared_from_this());
    portraitTween = sequence;
}
