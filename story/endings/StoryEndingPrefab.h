#pragma once

namespace engine {
class Scene;
}
class StorySceneContext;
class StorySceneFlowController;

// The story scene's endings, built as its editor would have authored them: "Story Ending"
// (StoryEndingController), the "Game End Canvas" with StoryEndingView, the "STAGE CLEAR"
// banner beyond the right edge and the game-over panel (a show-hide panel whose animator
// plays "Show" and then loops), and the "Chapter Selection Controller" that the
// next-section offer starts the next section through (with the account manager that pays
// for it). With the designers' exit-at-end switch the run quits once the follow-up shows.
class StoryEndingPrefab {
public:
    static constexpr const char* GAME_OVER_CONTROLLER_ADDRESS = "Story/Animators/GameOver.controller";
    static constexpr const char* STAGE_CLEAR_SOUND_ADDRESS = "Assets/Audio/SFX/StageClear.wav";
    static constexpr const char* GAME_OVER_SOUND_ADDRESS = "Assets/Audio/SFX/GameOver.wav";
    // Under the dialogs' canvas, over the dialogue panel.
    static constexpr int GAME_END_CANVAS_ORDER = 60;

    // Builds the endings into `scene`; call after the flow controller and the story
    // controller are enabled, so the stage clears before the ending view shows.
    static void Build(engine::Scene& scene, StorySceneContext& context, StorySceneFlowController* flow);
};
