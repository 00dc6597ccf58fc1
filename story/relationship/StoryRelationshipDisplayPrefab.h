#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Scene;
} // namespace engine
class StoryCharacterRelationshipController;
class StoryCharacterRelationshipNotice;
class StoryCharacterRelationshipView;
class StoryCharacterUIModel;
class StorySceneContext;

// The relationship display of the story scene, built as its editor would have authored
// it: the change pop-up (StoryCharacterRelationshipNotice) on a canvas of its own above
// the dialogue panel, and the two relationship panels (StoryCharacterRelationshipView)
// with the buttons that open them.
//
// The two buttons go into the story menu's button list.
class StoryRelationshipDisplayPrefab {
public:
    static constexpr const char* COMMON_BUTTON_NAME = "CommonRelationshipButton";
    static constexpr const char* INDIVIDUAL_BUTTON_NAME = "IndividualRelationshipButton";
    static constexpr const char* NOTICE_CLOSE_BUTTON_NAME = "RelationshipNoticeCloseButton";
    static constexpr const char* COMMON_CLOSE_BUTTON_NAME = "CommonRelationshipCloseButton";
    static constexpr const char* INDIVIDUAL_CLOSE_BUTTON_NAME = "IndividualRelationshipCloseButton";
    // Above the dialogue panel and the story's cards, below the system dialogs.
    static constexpr int NOTICE_SORT_ORDER = 60;
    static constexpr int PANEL_SORT_ORDER = 70;

    struct Parts {
        StoryCharacterRelationshipNotice* notice = nullptr;
        StoryCharacterRelationshipView* view = nullptr;
    };

    // The UI models of the cast, in the order the panels list them: every character whose
    // relationship the story changes.
    static const std::vector<std::string>& PanelModelAddresses();
    // Every UI model the pop-up knows (the panel's cast and the rest of the cast).
    static const std::vector<std::string>& NoticeModelAddresses();

    // `storyMenuButtons` is the story menu's button list (null: no buttons); `context`
    // gives the records and the audio and must outlive the scene.
    static Parts Build(engine::Scene& scene, engine::RectTransform* storyMenuButtons,
                       StoryCharacterRelationshipController* controller, StorySceneContext& context);

    // The models at `addresses` that load, in that order (one that does not is logged
    // and left out).
    static std::vector<std::shared_ptr<const StoryCharacterUIModel>> LoadModels(const std::vector<std::string>& addresses);
};
