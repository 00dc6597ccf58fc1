#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AssetSystem;
}

// The catalog types of the story's content models, and their loaders. Each content
// file is one JSON object of the model's fields (format in docs/content-models.md),
// read by StoryContentReader: problems are logged with the file and the field and keep
// the field's default, so a model with bad fields still loads; only a file that is not
// a JSON object fails the load (the asset system logs it and delivers null). After
// reading, the model's ContentProblems() are logged too.
//
// Loading a model only reads its text and checks that the pictures it names exist:
// pictures are decoded on first use, audio clips and animation controllers loaded on
// first use (or ahead with StoryAudioClip::LoadAsync), so the frame that completes a
// load stays cheap. Pictures are found under the asset system's content folder (or
// GAME_CONTENT_DIR when it has none).
class StoryContentTypes {
public:
    static constexpr const char* STORY_SCENE_MODEL = "StorySceneModel";
    static constexpr const char* STORY_CHARACTER_MODEL = "StoryCharacterModel";
    static constexpr const char* STORY_LOCATION_MODEL = "StoryLocationModel";
    static constexpr const char* STORY_CG_MODEL = "StoryCGModel";
    static constexpr const char* STORY_COMICS_MODEL = "StoryComicsModel";
    static constexpr const char* STORY_ITEM_MODEL = "StoryItemModel";
    static constexpr const char* CAMERA_POST_PROCESS_EFFECT_MODEL = "CameraPostProcessEffectModel";
    static constexpr const char* STORY_CHARACTER_UI_MODEL = "StoryCharacterUIModel";
    static constexpr const char* ENDING_CONVERSATION_MODEL = "EndingConversationModel";

    // Registers every type above (and the animator's and the audio clip's loaders when
    // `assets` has none yet, since CG models and scene models refer to them). Call once
    // at start-up, before the first load; calling again replaces the loaders.
    static void Register(engine::AssetSystem& assets);

    // Reads a model from JSON text outside the asset system (tools, tests); `source`
    // names it in messages, pictures are found under `contentRoot`, entries named by
    // address load through `assets` (reported and left out without). Null (logged)
    // when the text is not a JSON object.
    template <class T>
    static std::shared_ptr<T> ReadText(std::string_view text, const std::string& source,
                                       const std::filesystem::path& contentRoot, engine::AssetSystem* assets = nullptr);
};

// The registration the app calls at start: StoryContentTypes::Register(assets).
inline void RegisterStoryContentTypes(engine::AssetSystem& assets) { StoryContentTypes::Register(assets); }
