/*
 * Builds the objects that present and decide the end of a story, and wires them together. Build
 * makes the chapter selection first, then the canvas with its banner and game-over panel, then the
 * view that drives them, and last the ending controller that points at the view. Components that
 * need references are added to inactive objects and switched on once their fields are set. Content
 * that fails to load leaves a null or a shorter list, which the view copes with when the ending
 * shows.
 */
#include "story/endings/StoryEndingPrefab.h"

#include <memory>
#include <string>
#include <vector>

#include "chapters/ChapterSelectionController.h"
#include "chapters/routes/CharacterRouteSelectPrefab.h"
#include "content/story/StoryCharacterUIModel.h"
#include "economy/PlayerAccountManager.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "story/context/StorySceneContext.h"
#include "story/endings/StoryEndingController.h"
#include "story/endings/StoryEndingView.h"
#include "story/endings/StoryExitAtEnd.h"
#include "ui/Constant_UI.h"
#include "ui/UILocalizedText.h"
#include "ui/UIShowHideBehaviour.h"
#include "ui/UIStyle.h"

using namespace engine;

namespace {

// StoryEndingView::Start works out the waiting position from this width, so a change here moves
// the banner's resting and final places too.
constexpr Vector2 BANNER_SIZE {980.0f, 170.0f};
constexpr Color BANNER_FILL = {0.227f, 0.118f, 0.275f, 0.96f};
constexpr Color BANNER_GOLD = {0.965f, 0.796f, 0.443f, 1.0f};
constexpr Color BANNER_TEXT = {1.0f, 0.965f, 0.914f, 1.0f};
constexpr Color GAME_OVER_DIM = {0.05f, 0.01f, 0.03f, 0.86f};
constexpr Color GAME_OVER_BAND = {0.30f, 0.03f, 0.08f, 0.94f};
constexpr Color GAME_OVER_EDGE = {0.78f, 0.16f, 0.22f, 1.0f};
constexpr Color GAME_OVER_TEXT = {1.0f, 0.86f, 0.86f, 1.0f};
constexpr Color GAME_OVER_OUTLINE = {0.35f, 0.0f, 0.05f, 1.0f};

// The fallback is the label's first text and is also handed to the localised text along with the
// key. Raycasts are off so the label does not catch pointer input meant for what lies beneath.
RichText* AddLocalizedLabel(RectTransform* rect, const char* key, const char* fallback, float size, Color color) {
    RichText* label = UIStyle::AddLabel(rect, fallback, size, color, true);
    label->SetRaycastTarget(false);
    UILocalizedText::Attach(*label, key, fallback);
    return label;
}

Image* AddFill(RectTransform* rect, Color color) {
    Image* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// A plum ribbon with gold rules; anchored at the right edge, it waits beyond it.
RectTransform* BuildBanner(Transform* canvas) {
    RectTransform* banner = UIStyle::AddRect(canvas, "Stage Clear Banner", {0.0f, 430.0f}, BANNER_SIZE);
    banner->SetAnchorMin({1.0f, 0.5f});
    banner->SetAnchorMax({1.0f, 0.5f});
    // The parts are added from back to front: shadow, fill, rules, title. The shadow has the
    // banner's own size and shows only through its offset.
    RectTransform* shadow = UIStyle::AddRect(banner, "Shadow", {12.0f, -16.0f}, BANNER_SIZE);
    UIStyle::AddRoundedImage(shadow, UIStyle::PANEL_SHADOW, 40)->SetRaycastTarget(false);
    UIStyle::AddRoundedImage(UIStyle::AddStretched(banner, "Fill"), BANNER_FILL, 40)->SetRaycastTarget(false);
    // The banner is 170 high, so its edge lies 85 from the centre and a rule at 58 sits 27 inside
    // it. At 820 wide the rules stop 80 short of each end.
    AddFill(UIStyle::AddRect(banner, "Rule Top", {0.0f, 58.0f}, {820.0f, 4.0f}), BANNER_GOLD);
    AddFill(UIStyle::AddRect(banner, "Rule Bottom", {0.0f, -58.0f}, {820.0f, 4.0f}), BANNER_GOLD);
    RichText* title = AddLocalizedLabel(UIStyle::AddRect(banner, "Title", {0.0f, 0.0f}, {900.0f, 120.0f}),
                                        "GAME_END_STAGE_CLEAR", "STAGE CLEAR", 96.0f, BANNER_TEXT);
    title->SetOutlineColor(BANNER_FILL);
    title->SetOutlineWidth(3.0f);
    // StoryEndingView::ShowStageClear switches it on, so the other endings can show the canvas
    // without the banner.
    banner->gameObject()->SetActive(false);
    return banner;
}

// The dark panel: the screen dims, a blood-red band wipes open across its top (above
// where the retry offer opens) and the title drops into place, then the title breathes.
UIShowHideBehaviour* BuildGameOverPanel(Transform* canvas) {
    RectTransform* panel = UIStyle::AddStretched(canvas, "Game Over");
    GameObject* object = panel->gameObject();
    // The animator and the show-hide behaviour sit on the outer object, while this child is what
    // the behaviour gets as its uiRoot.
    RectTransform* root = UIStyle::AddStretched(panel, "Root");
    AddFill(UIStyle::AddStretched(root, "Dim"), GAME_OVER_DIM);
    RectTransform* band = UIStyle::AddRect(root, "Band", {0.0f, 400.0f}, {1920.0f, 230.0f});
    AddFill(band, GAME_OVER_BAND);
    // Half of the band's height of 230 is 115, so each 6-unit line straddles a border, the upper
    // one from 112 to 118. As children of the band they widen with it.
    AddFill(UIStyle::AddRect(band, "Edge Top", {0.0f, 115.0f}, {1920.0f, 6.0f}), GAME_OVER_EDGE);
    AddFill(UIStyle::AddRect(band, "Edge Bottom", {0.0f, -115.0f}, {1920.0f, 6.0f}), GAME_OVER_EDGE);
    // Starting state for the animation: zero width at full height. The title hangs from the root
    // and not from the band, so this scale does not squash it.
    band->SetLocalScale({0.0f, 1.0f, 1.0f});
    RichText* title = AddLocalizedLabel(UIStyle::AddRect(root, "Title", {0.0f, 400.0f}, {1600.0f, 190.0f}),
                                        "GAME_END_GAME_OVER", "GAME OVER", 140.0f, GAME_OVER_TEXT);
    title->SetOutlineColor(GAME_OVER_OUTLINE);
    title->SetOutlineWidth(5.0f);
    title->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});

    auto* animator = object->AddComponent<Animator>();
    auto controller = Assets::LoadNow<AnimatorController>(StoryEndingPrefab::GAME_OVER_CONTROLLER_ADDRESS).Shared();
    if (!controller) {
        Log::Error(std::string("The game-over animation ") + StoryEndingPrefab::GAME_OVER_CONTROLLER_ADDRESS +
                   " did not load; the game-over panel shows without it.");
        // With no animation nothing would bring the band and title up from zero scale, so they get
        // their final size here.
        band->SetLocalScale({1.0f, 1.0f, 1.0f});
        title->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // May be null. StoryEndingView::GameOverRoutine tests for a controller and then opens the
    // retry offer without waiting for the animation.
    animator->SetController(controller);
    auto* behaviour = object->AddComponent<UIShowHideBehaviour>();
    behaviour->uiRoot = root->gameObject();
    behaviour->animator = animator;
    return behaviour;
}

std::vector<std::shared_ptr<const StoryCharacterUIModel>> CharacterUIModels() {
    std::vector<std::shared_ptr<const StoryCharacterUIModel>> models;
    AssetListHandle<StoryCharacterUIModel> list = Assets::LoadLabelNow<StoryCharacterUIModel>(StoryCharacterUIModel::LABEL);
    for (const std::string& address : list.Addresses()) {
        // A model that fails to load is left out, so the list holds no null entries but may be
        // shorter than the address list, or empty.
        if (auto model = Assets::LoadNow<StoryCharacterUIModel>(address).Shared()) models.push_back(std::move(model));
    }
    return models;
}

// Gives null when the clip does not load; StoryEndingView::PlaySound then plays nothing.
std::shared_ptr<const AudioClip> Sound(const char* address) {
    return Assets::LoadNow<AudioClip>(address).Shared();
}

void BuildChapterSelection(Scene& scene, StorySceneContext& context) {
    GameObject* object = scene.CreateGameObject("Chapter Selection Controller");
    // Kept inactive until the record assets are assigned, so the components are not enabled with
    // empty fields.
    object->SetActive(false);
    auto* selection = object->AddComponent<ChapterSelectionController>();
    selection->chapterRecordAsset = context.chapterRecordAsset;
    selection->playerAccountRecordAsset = context.playerAccountRecordAsset;
    selection->characterRelationshipRecordAsset = context.characterRelationshipRecordAsset;
    // The diamond substitute for a ticket is paid through the scene's account manager.
    if (context.playerAccountRecordAsset && scene.FindObjectsOfType<PlayerAccountManager>(true).empty()) {
        // Added only if the search finds no manager, so the scene does not get a second one, and
        // only with an account record for it to work on.
        object->AddComponent<PlayerAccountManager>()->playerAccountRecordAsset = context.playerAccountRecordAsset;
    }
    object->SetActive(true);
}

} // namespace

void StoryEndingPrefab::Build(Scene& scene, StorySceneContext& context, StorySceneFlowController* flow) {
    BuildChapterSelection(scene, context);

    GameObject* canvasObject = scene.CreateGameObject("Game End Canvas");
    canvasObject->AddComponent<RectTransform>()->SetSizeDelta(Constant_UI::referenceResolution);
    canvasObject->AddComponent<Canvas>()->SetSortOrder(GAME_END_CANVAS_ORDER);
    // The view has an object of its own outside the canvas. The canvas starts inactive, and the
    // view must be enabled to hear that the story ended and switch the canvas on.
    GameObject* viewObject = scene.CreateGameObject("Story Ending View");
    viewObject->SetActive(false);
    auto* view = viewObject->AddComponent<StoryEndingView>();
    view->gameEndCanvas = canvasObject;
    view->endingNoticeUI = BuildBanner(canvasObject->transform());
    view->uiGameOverBehaviour = BuildGameOverPanel(canvasObject->transform());
    view->storyCharacterUIModels = CharacterUIModels();
    view->stageClearSound = Sound(STAGE_CLEAR_SOUND_ADDRESS);
    view->gameOverSound = Sound(GAME_OVER_SOUND_ADDRESS);
    // The character route choice that follows the end of the common route.
    view->uiCharacterRouteSelectBehaviour = CharacterRouteSelectPrefab::Build(scene, context);
    // The canvas shows only once a story has ended.
    canvasObject->SetActive(false);

    GameObject* endingObject = scene.CreateGameObject("Story Ending");
    endingObject->SetActive(false);
    auto* ending = endingObject->AddComponent<StoryEndingController>();
    ending->storySceneFlowController = flow;
    ending->chapterRecordAsset = context.chapterRecordAsset;
    ending->storyEndingView = view;
    // Set explicitly, so the controller uses this context's runtime and does not look up the
    // active context on each call.
    ending->dialogueSystem = &context.System();
    if (context.designerOptions.exitAtEnd || context.designerOptions.exitAtRouteChoice) {
        auto* exit = viewObject->AddComponent<StoryExitAtEnd>();
        exit->storyEndingView = view;
        // Exiting at the end takes precedence: with both options on this is false, and it is true
        // only when exitAtRouteChoice is set alone.
        exit->atRouteChoice = !context.designerOptions.exitAtEnd;
    }
    // The view goes first, so it is subscribed to OnStoryEnded before the ending controller starts
    // listening for finished conversations.
    viewObject->SetActive(true);
    endingObject->SetActive(true);
}
