#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/ChapterNodeType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/tweens/Tween.h"
#include "story/controller/StoryEndedEventArgs.h"

class ChapterNodeModel;
class StoryCharacterUIModel;
class StorySceneFlowController;
class UICharacterRouteSelectBehaviour;
class UIDialog;
class UIShowHideBehaviour;
namespace engine {
class AudioClip;
class GameObject;
class RectTransform;
} // namespace engine

// What follows the end of a section, by its ending type: the "STAGE CLEAR" banner
// sliding in and then the offer to play the next section; the game-over panel and then
// the retry offer; the common-route notice and then the character route choice; the
// character-route notice naming the character and the kind of ending, then the menu; or
// straight to the trial-end or motel scene. The music fades out in every case.
//
// The offers are the game's confirm dialogs. Declining the next-section or retry offer
// asks whether to go back to the menu; declining that reopens the offer it came from.
//
// Everything shown is part of the scene (wired by StoryEndingPrefab); the character UI
// models and the sounds are shared content.
class StoryEndingView : public engine::Component {
public:
    static constexpr const char* STORY_SCENE_NAME = "StoryScene";
    static constexpr const char* TRIAL_END_SCENE_NAME = "TrialEndScene";
    static constexpr const char* BREEDING_SCENE_NAME = "BreedingScene";
    static constexpr float MUSIC_FADE_SECONDS = 1.0f;
    // The banner rests this far beyond the screen's right edge before it slides in.
    static constexpr float BANNER_EDGE_MARGIN = 75.0f;

    // Settings.
    engine::GameObject* gameEndCanvas = nullptr;
    // The stage-clear banner, anchored at the right edge of the screen.
    engine::RectTransform* endingNoticeUI = nullptr;
    float endingNoticeShowDelay = 0.4f;
    float endingNoticeSlideDuration = 0.6f;
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> storyCharacterUIModels;
    UIShowHideBehaviour* uiGameOverBehaviour = nullptr;
    // The route choice after the common route: initialised when the common route ends and
    // shown when its notice closes; null in a scene without one (the notice then leads
    // back to the menu).
    UICharacterRouteSelectBehaviour* uiCharacterRouteSelectBehaviour = nullptr;
    std::shared_ptr<const engine::AudioClip> stageClearSound;
    std::shared_ptr<const engine::AudioClip> gameOverSound;
    // The retry offer opens at the latest this long after the game-over panel shows, even
    // if its animator never reaches "Loop" (authored content that lacks the state).
    float gameOverLoopTimeout = 6.0f;

    // Raised when the follow-up of an ending is on its way: the dialog opened, or null
    // when a follow-up scene starts loading.
    engine::Event<UIDialog*> OnFollowUpShown;

    UIDialog* ShowAskNextChapterDialog();
    UIDialog* ShowAskRetryDialog();
    UIDialog* ShowBackMenuDialog();
    UIDialog* ShowCharacterEndingNotice(const ChapterNodeModel* node);

    // "GOOD END", "BEST END", "BAD END", or empty for any other node type.
    static std::string KindOfEndingText(ChapterNodeType type);
    // The character-route notice's text for `node`, from the character's UI model.
    std::string CharacterEndingText(const ChapterNodeModel* node) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class Offer { None, NextChapter, Retry };

    void OnStoryEnded(const StoryEndedEventArgs& args);
    void ShowStageClear();
    engine::Routine GameOverRoutine();
    void ShowCommonRouteNotice();
    void ReopenOffer();
    const StoryCharacterUIModel* FindCharacterUIModel(int characterID) const;
    void LoadScene(const std::string& sceneName, bool useLoadingScene);
    void LoadMainMenu();
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) const;
    UIDialog* FollowUp(UIDialog* dialog);

    Offer lastOffer = Offer::None;
    bool followUpShown = false;
    engine::Vector2 bannerRest;
    engine::TweenPtr bannerTween;
    engine::Connection storyEndedConnection;
};
