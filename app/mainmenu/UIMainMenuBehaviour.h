#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tweens/Tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class RichText;
class Sprite;
} // namespace engine
class AdsRequester;
class ChapterRecordAsset;
class ChapterSelectionController;
class MainMenuController;
class UISideStoryPanel;
class UIMenu;
class UIOverlayDefault;

// The main menu's view: the ticket button (shown with a looping punch when the daily free
// ticket or the advert ticket is announced, asking first, the advert one through a
// rewarded advert), the cover portrait that slides in a new face on request, the
// start button (its label says "Continue" once the player has gone past the first
// section, and it continues with the latest section through the chapter selection, which
// asks for a ticket where one is due), the settings pop-up, and quitting
// (the quit button and the back key with nothing open both ask first).
//
// Everything it shows is part of the menu scene, wired by its builder; the chapter record
// lives for the run.
class UIMainMenuBehaviour : public engine::Component {
public:
    static constexpr const char* UI_START_GAME = "UI_START_GAME";
    static constexpr const char* UI_CONTINUE_GAME = "UI_CONTINUE_GAME";
    static constexpr const char* mainMenuBGM = "MainMenu";

    // Settings.
    MainMenuController* mainMenuController = nullptr;
    AdsRequester* adsRequester = nullptr;
    engine::Button* dailyFreeTicketButton = nullptr;
    engine::RectTransform* dailyFreeTicketRectTransform = nullptr;
    // The mark that shows the ticket button is the advert variant.
    engine::GameObject* adsText = nullptr;
    engine::Vector3 punchScale {0.18f, 0.18f, 0.0f};
    float punchDuration = 0.5f;
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    ChapterSelectionController* chapterSelectionController = nullptr;
    engine::Image* portraitImage = nullptr;
    engine::RectTransform* portraitRectTransform = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> characterPortraits;
    float slideDistance = 120.0f;
    float slideDuration = 0.45f;
    // Shows the next cover portrait.
    engine::Button* characterSwitchButton = nullptr;
    std::vector<engine::Button*> startButtons;
    engine::RichText* startButtonText = nullptr;
    engine::Button* settingButton = nullptr;
    UIOverlayDefault* settingPanel = nullptr;
    UISideStoryPanel* sideStoryPanel = nullptr;
    engine::Button* quitButton = nullptr;
    // The gallery's menu (--panel Gallery).
    UIMenu* galleryMenu = nullptr;
    // The chapter selection screen (--panel ChapterSelection).
    UIMenu* chapterSelectionMenu = nullptr;
    // The gifting screen (--panel Gifting).
    UIMenu* giftingMenu = nullptr;
    // The lucky draw's menu (--panel LuckyDraw).
    UIMenu* luckyDrawMenu = nullptr;
    // A panel to open when the menu starts (the designers' --panel); empty: none.
    std::string openPanelAtStart;

    // The panels --panel can open.
    static const std::vector<std::string>& PanelNames();
    // Opens a panel by name; false (with one error naming the known ones) for another.
    bool OpenPanel(const std::string& name);

    // Whether the player has gone past chapter 1 section 1 (the record holds section 2).
    bool HasChapterRecord() const;
    void UpdateStartGameButton();
    void OnTicketButtonClicked();
    void ShowFreeTicketButton(bool isShow);
    void ShowSetting();
    void QuitGame();
    void RandomCharacterPortrait();
    // Continues with the latest section (a new game: chapter 1 section 1, which is free).
    void StartGame();
    int PortraitIndex() const { return portraitIndex; }

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowPortrait(int index);

    engine::Vector2 portraitStart;
    int portraitIndex = 0;
    engine::TweenPtr portraitTween;
    engine::TweenPtr ticketButtonTween;
    std::vector<engine::Connection> connections;
};
