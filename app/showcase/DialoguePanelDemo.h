#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Scene;
class SceneManager;
} // namespace engine

// A small scene that shows the dialogue panel at work: it loads the demo story
// (story/demo/panel_demo.csv in the content folder) into the game's dialogue runtime
// and plays its conversation on the panel over an evening backdrop. Responses whose
// text carries "[LOCKED]" are shown disabled, so the greyed-out state can be seen.
class DialoguePanelDemo : public engine::Component {
public:
    static constexpr const char* SCENE_NAME = "DialoguePanelDemo";
    static constexpr const char* STORY_FILE = "story/demo/panel_demo.csv";
    static constexpr const char* CONVERSATION = "Panel Demo";
    static constexpr const char* LOCKED_TAG = "[LOCKED]";

    // Builds the scene as an editor would author it: camera, backdrop, canvas with the
    // event system and the dialogue panel, the dialogue runtime's object.
    static void Build(engine::Scene& scene);

    // Configured field: the conversation to play.
    std::string conversation = CONVERSATION;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Connection menuHandler_;
};

// Registers the demo scene under DialoguePanelDemo::SCENE_NAME.
void RegisterDialoguePanelDemo(engine::SceneManager& scenes);
