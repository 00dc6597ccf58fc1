#pragma once

namespace engine {
class Scene;
}
class StorySceneContext;

// The story scene "StoryScene", built by code as its editor would have authored it:
//
//   Story Scene Camera (depth 0, locations) - Character Camera Rig (depth 1, the stage
//   with its seats) - Story Visual Camera (depth 2: CGs under "Story CG Root", the comics
//   panel, the perspective card, the fade and the flashback look);
//   Canvas (the dialogue panel with its dialogue-panel characters) and the item pop-up;
//   Story Character Relationship Controller (the scripts' relationship changes into the
//   records); Dialogue Manager (the runtime's object: sequencer stepping, the line relay
//   StorySceneDialogueEvent, the speaker talk, the conversation starter and its trigger,
//   the actor controller, the actor and the relationship Lua functions);
//   Story Flow (StorySceneFlowController, the intro stand-in);
//   Story Scene Controller (its settings wired to all of the above and to the records);
//   the endings (StoryEndingPrefab: the ending controller and view, the game-end canvas,
//   the chapter selection controller the next-section offer starts through).
//
// Everything the scene plays with comes from the story context passed in (the section,
// the runtime, the records, the audio, the designers' switches); Build makes it the
// active context. The app's own services of every scene (UI controller, dialogs,
// localisation, event system) are built by the app around this.
class StoryScene {
public:
    static constexpr const char* SCENE_NAME = "StoryScene";
    static constexpr const char* GENERAL_MODEL_ADDRESS =
        "Assets/ScriptableObjects/Story/StorySceneModels/StorySceneModels_General.asset";

    // `context` must outlive the scene.
    static void Build(engine::Scene& scene, StorySceneContext& context);
    // Registers the templates and commands the scene needs (once; also done by Build).
    static void RegisterContent();
};
