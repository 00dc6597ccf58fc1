#pragma once

#include <memory>
#include <vector>

namespace engine {
class Button;
class Transform;
} // namespace engine
class ChapterRecordAsset;
class CharacterGiftingRecordAsset;
class SideStoryModel;
class StoryCharacterUIModel;
class UISideStoryPanel;

// Builds the side story screen as its editor would have authored it, under a screen
// canvas: the group screen (drifting dusk background, title, one card per group with
// the group's portrait, name and how much of it has been read, a back button), the
// group list over it (portrait, a back button carrying the name, two columns of pooled
// section buttons, a friendly line for a group without sections), the controller with
// the shipped side story models, and the two menus. `entryButton` (may be null) opens
// the screen. The objects belong to `parent`'s scene; the pointer returned is non-owning.
class SideStoryPanelPrefab {
public:
    static constexpr const char* PANEL_NAME = "SideStoryPanel";
    static constexpr const char* SUB_PANEL_NAME = "SideStorySubPanel";
    static constexpr const char* BACK_BUTTON_NAME = "SideStoryBackButton";
    static constexpr const char* SUB_PANEL_BACK_BUTTON_NAME = "SideStorySubPanelBackButton";
    // + the chapter number: "SideStoryGroup_21".
    static constexpr const char* GROUP_BUTTON_PREFIX = "SideStoryGroup_";
    static constexpr int GROUP_COUNT = 5;
    // The label of the UI models only this screen uses (the motel group's).
    static constexpr const char* SIDE_STORY_UI_MODEL_LABEL = "SideStoryCharacterUIModel";

    struct Records {
        ChapterRecordAsset* chapterRecordAsset = nullptr;
        CharacterGiftingRecordAsset* characterGiftingRecordAsset = nullptr;
    };

    // With the game's records and the shipped models and cast.
    static UISideStoryPanel* Build(engine::Transform* parent, engine::Button* entryButton);
    // With given records, UI models and side story models (tests, and content checks).
    static UISideStoryPanel* Build(engine::Transform* parent, engine::Button* entryButton, Records records,
                                   std::vector<std::shared_ptr<const StoryCharacterUIModel>> characterUIModels,
                                   std::vector<std::shared_ptr<const SideStoryModel>> sideStoryModels);

    // The cast (label "StoryCharacterUIModel") and the side stories' own models (the motel
    // group's, label "SideStoryCharacterUIModel").
    static std::vector<std::shared_ptr<const StoryCharacterUIModel>> LoadCharacterUIModels();
};
