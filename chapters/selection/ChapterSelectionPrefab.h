#pragma once

#include <memory>
#include <vector>

#include "content/ChapterID.h"

namespace engine {
class Scene;
} // namespace engine
class ChapterNodeModel;
class ChapterSelectionController;
class ChapterSelectionView;
class PlayerAccountRecordAsset;
class UIChapterRoutePanel;
class UIMenuDefault;

// The chapter selection screen as an editor would author it, on a canvas of its own
// above the menu (dialogs still draw over it): a dusk backdrop, the back button
// ("ChapterSelectionBackButton"), the consumable bar, two tabs on the left edge
// ("CommonRouteTab", "CharacterRouteTab"), a row of four chapter cards per tab
// ("ChapterButton_1".."ChapterButton_4", "ChapterButton_11".."ChapterButton_14"), a node
// panel per shipped start node with its graph, its legend and (on the character routes)
// a reset button, and the last-played marker.
//
// The screen is a menu: opening it (menu->Show(true)) slides it in, the back button and
// the back key close it. It starts closed. Start nodes are loaded by address when the
// screen is built and kept by the view; one that is not shipped is logged once and its
// chapter stays locked. Everything belongs to `scene`; the results are non-owning.
class ChapterSelectionPrefab {
public:
    static constexpr int CANVAS_SORT_ORDER = 20;

    struct Parts {
        UIMenuDefault* menu = nullptr;
        UIChapterRoutePanel* panel = nullptr;
        ChapterSelectionView* view = nullptr;
    };

    // `controller` is the scene's chapter selection controller (it reaches the records and
    // starts sections); `account` feeds the consumable bar (none: no bar).
    static Parts Build(engine::Scene& scene, ChapterSelectionController* controller, PlayerAccountRecordAsset* account);

    // The first sections of the common chapters 1–4 and of the character chapters 11–14.
    static std::vector<ChapterID> CommonRouteStarts();
    static std::vector<ChapterID> CharacterRouteStarts();

    // The node of each section by its asset address (null where it is not shipped; the
    // missing ones are named in one log line). `keep` receives what holds them loaded.
    static std::vector<ChapterNodeModel*> LoadStartNodes(const std::vector<ChapterID>& starts,
                                                         std::vector<std::shared_ptr<ChapterNodeModel>>& keep);
};
