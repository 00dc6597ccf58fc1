#pragma once

namespace engine {
class RectTransform;
class Scene;
} // namespace engine
class DebugController;
class DebugLog;

// The designer scene's debug panel, laid out in the area the scene gives it: a card of
// shortcut buttons (unlock the routes, side stories, CGs and gifting records, fill the
// account), the two relationship rows (character dropdown, value, add), the chapter and
// motel shortcuts, the on-screen log and the save wipe (after a confirmation). It also
// makes sure the on-screen log exists, kept across scenes, so lines are gathered from
// the panel's first visit on.
class DebugPanelPrefab {
public:
    static constexpr const char* UNLOCK_COMMON_BUTTON = "DebugUnlockCommonButton";
    static constexpr const char* UNLOCK_CHARACTER_BUTTON = "DebugUnlockCharacterButton";
    static constexpr const char* UNLOCK_SIDE_BUTTON = "DebugUnlockSideButton";
    static constexpr const char* DEV_MODE_BUTTON = "DebugDevModeButton";
    static constexpr const char* COMMON_RELATIONSHIP = "DebugCommonRelationship";
    static constexpr const char* INDIVIDUAL_RELATIONSHIP = "DebugIndividualRelationship";
    static constexpr const char* GIFTING_BUTTON = "DebugGiftingButton";
    static constexpr const char* UNLOCK_CG_BUTTON = "DebugUnlockCGButton";
    static constexpr const char* SHOW_LOG_BUTTON = "DebugShowLogButton";
    static constexpr const char* CLEAR_RECORD_BUTTON = "DebugClearRecordButton";
    static constexpr const char* CHAPTER_BUTTON = "DebugChapterButton";
    static constexpr const char* MOTEL_BUTTON = "DebugMotelButton";
    static constexpr const char* LOG_OBJECT_NAME = "Debug Log";
    static constexpr const char* LOG_CLOSE_BUTTON = "DebugLogCloseButton";
    static constexpr int LOG_CANVAS_ORDER = 700;

    static DebugController* Build(engine::Scene& scene, engine::RectTransform* area);

    // The kept on-screen log (made on the first call, hidden).
    static DebugLog* EnsureDebugLog(engine::Scene& scene);
};
