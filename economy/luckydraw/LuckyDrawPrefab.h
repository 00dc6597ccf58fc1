#pragma once

namespace engine {
class Button;
class Scene;
} // namespace engine
class LuckyDrawController;
class LuckyDrawView;
class UILuckyDraw;
class UIMenu;
class UIOverlayDefault;

// The lucky draw screen as an editor would author it, built by code on a canvas of its
// own over the screen it opens from: the prize machine at dusk on the left (its globe,
// crank and chute, played by the draw animation), a card on the right with the title,
// the quota line, the draw button (an advert pays for each draw) and the prize table's
// button, the consumable bar along the top, the back button in the corner, and two
// pop-ups: the result (the prize, its description, the doubling button) and the prize
// table (one row per prize with its chance).
//
// The screen is a menu of the menu stack; `openButton` (may be null) pushes it. The
// logic (controller, the two advert requesters and their handlers) sits on the screen's
// root; the scene's AdsManager routes the adverts' outcomes. The prize table is the
// content's LuckyDrawItemModel assets.
//
// Names for scripted taps: LuckyDrawDrawButton, LuckyDrawDoubleButton,
// LuckyDrawListButton, LuckyDrawListCloseButton, LuckyDrawResultCloseButton,
// LuckyDrawBackButton.
class LuckyDrawPrefab {
public:
    static constexpr const char* OBJECT_NAME = "LuckyDraw";
    // Over the main menu, under its tour and the dialogs.
    static constexpr int CANVAS_ORDER = 20;
    static constexpr const char* MENU_BUTTON_NAME = "LuckyDrawButton";
    static constexpr const char* DRAW_BUTTON_NAME = "LuckyDrawDrawButton";
    static constexpr const char* DOUBLE_BUTTON_NAME = "LuckyDrawDoubleButton";
    static constexpr const char* LIST_BUTTON_NAME = "LuckyDrawListButton";
    static constexpr const char* LIST_CLOSE_BUTTON_NAME = "LuckyDrawListCloseButton";
    static constexpr const char* RESULT_CLOSE_BUTTON_NAME = "LuckyDrawResultCloseButton";
    static constexpr const char* BACK_BUTTON_NAME = "LuckyDrawBackButton";
    static constexpr const char* QUOTA_TEXT_NAME = "LuckyDrawQuotaText";
    static constexpr const char* ANIMATOR_ADDRESS = "App/Animators/LuckyDraw.controller";

    struct Parts {
        LuckyDrawController* controller = nullptr;
        LuckyDrawView* view = nullptr;
        UILuckyDraw* luckyDraw = nullptr;
        UIMenu* menu = nullptr;
        UIOverlayDefault* resultOverlay = nullptr;
        UIOverlayDefault* listOverlay = nullptr;
    };

    static Parts Build(engine::Scene& scene, engine::Button* openButton);
};
