/*
 * Builds the app root's lasting parts in code: a curtain canvas for scene changes, a loading
 * screen with character hints, and the components that run them. Each helper creates its canvas
 * under the root, fills it with UI objects and then hands pointers to those objects to the
 * behaviour in charge. Both screens start out invisible, the curtain through its alpha and the
 * loading screen through its disabled canvas. Build adds the scene loader, the platform services
 * and the main app after both canvases exist.
 */
#include "app/scenes/AppRootPrefab.h"

#include <memory>
#include <string>
#include <vector>

#include "app/localisation/LocalizedLabel.h"
#include "app/platform/PlatformServices.h"
#include "app/scenes/LoadingSceneBehaviour.h"
#include "app/scenes/MainApp.h"
#include "app/scenes/SceneLoader.h"
#include "app/scenes/SceneTransitionBehaviour.h"
#include "app/views/AppViews.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/app/AnimatorBindings.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/backdrop/TextureScrollBehaviour.h"
#include "ui/UIStyle.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

constexpr engine::Color NIGHT = {0.106f, 0.075f, 0.157f, 1.0f};
constexpr engine::Color CURTAIN = {0.051f, 0.031f, 0.078f, 1.0f};
constexpr engine::Color HINT_INK = {0.965f, 0.925f, 0.949f, 1.0f};

// The cast of the hints, with the file names of their portraits.
const std::vector<std::pair<const char*, const char*>>& HintCast() {
    static const std::vector<std::pair<const char*, const char*>> cast {
        {"June", "JUNE"}, {"Ye", "YE"}, {"Kit", "KIT"}, {"Lam", "LAM"}, {"White", "WHITE"}, {"Marge", "MARGE"}};
    return cast;
}

// Each character gets one portrait and two hint keys. June, for example, gives
// art/ui/portraits/June_Normal.png with LOADING_HINT_JUNE_01 and LOADING_HINT_JUNE_02; both texts
// must exist for everyone in the cast.
std::vector<LoadingCharacterInfoModel> LoadingInfoModels() {
    std::vector<LoadingCharacterInfoModel> models;
    for (const auto& [name, key] : HintCast()) {
        LoadingCharacterInfoModel model;
        model.iconSprite = AppViews::ContentSprite(std::string("art/ui/portraits/") + name + "_Normal.png");
        for (const char* number : {"_01", "_02"}) model.characterInfos.push_back(std::string("LOADING_HINT_") + key + number);
        models.push_back(std::move(model));
    }
    return models;
}

void BuildTransitions(GameObject& root) {
    GameObject* canvasObject = AppViews::AddCanvas(*root.scene(), "Transition Canvas", AppRootPrefab::TRANSITION_CANVAS_ORDER, root.transform());
    RectTransform* curtain = UIStyle::AddStretched(canvasObject->transform(), "Curtain");
    curtain->gameObject()->AddComponent<engine::Image>()->SetColor(CURTAIN);
    auto* group = curtain->gameObject()->AddComponent<engine::CanvasGroup>();
    // The curtain starts fully transparent, so the first scene is not covered before any
    // transition has played.
    group->SetAlpha(0.0f);
    // The curtain only hides; touches during a change go nowhere else anyway.
    group->SetBlocksRaycasts(false);

    // The engine registers the animator's loaders and bindings at start; a bare world may not have.
    if (!engine::Assets::System().HasLoader("AnimatorController")) engine::RegisterAnimatorBindings();
    auto* animator = canvasObject->AddComponent<engine::Animator>();
    // Game time can stand still, as when the social kit hides the game and sets the time scale to
    // 0; on scaled time a curtain would then stop half-way.
    animator->SetUpdateMode(engine::Animator::UpdateMode::UnscaledTime);
    animator->SetController(engine::Assets::LoadNow<engine::AnimatorController>(AppRootPrefab::TRANSITION_CONTROLLER).Shared());

    auto* transitions = root.AddComponent<SceneTransitionBehaviour>();
    // Both transitions share the one animator and differ in the name and timings they are given,
    // so the names have to match what the controller asset defines.
    transitions->leaveSceneTransition = {animator, "Leave", 0.35f, 0.35f};
    transitions->enterSceneTransition = {animator, "Enter", 0.45f, 0.0f};
}

void BuildLoadingScreen(GameObject& root) {
    // The canvas takes its name from SceneLoader's own constant, so the two cannot drift apart
    // when it is renamed.
    GameObject* canvasObject = AppViews::AddCanvas(*root.scene(), SceneLoader::LOADING_CANVAS_NAME, AppRootPrefab::LOADING_CANVAS_ORDER,
                                                 root.transform());
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    engine::Transform* parent = canvasObject->transform();

    RectTransform* backdrop = UIStyle::AddStretched(parent, "Background");
    backdrop->gameObject()->AddComponent<engine::Image>()->SetColor(NIGHT);
    auto* scroll = backdrop->gameObject()->AddComponent<TextureScrollBehaviour>();

    RectTransform* frame = UIStyle::AddRect(parent, "PortraitFrame", {-470.0f, 40.0f}, {560.0f, 620.0f});
    UIStyle::AddRoundedImage(frame, UIStyle::ACCENT_SOFT);
    // The portrait is 60 units smaller than its frame in both directions, which leaves a border of
    // 30 on each side when centred. Preserving the aspect keeps differently shaped portraits
    // undistorted inside that area.
    RectTransform* portrait = UIStyle::AddRect(frame, "Portrait", {0.0f, 0.0f}, {500.0f, 560.0f});
    auto* icon = portrait->gameObject()->AddComponent<engine::Image>();
    icon->SetPreserveAspect(true);

    RectTransform* hintRect = UIStyle::AddRect(parent, "Hint", {380.0f, 80.0f}, {860.0f, 360.0f});
    // The hint and loading labels are created empty; their text is left to the screen behaviour,
    // which receives them below.
    engine::RichText* hint = UIStyle::AddLabel(hintRect, "", UIStyle::BODY_SIZE, HINT_INK);
    hint->SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);

    RectTransform* loadingRect = UIStyle::AddRect(parent, "LoadingText", {520.0f, -400.0f}, {760.0f, 90.0f});
    engine::RichText* loading = UIStyle::AddLabel(loadingRect, "", UIStyle::TITLE_SIZE, UIStyle::ON_ACCENT, true);
    loading->SetAlignment(engine::HorizontalAlignment::Right, engine::VerticalAlignment::Middle);

    // The whole screen is the continue button: the player taps anywhere once it is ready.
    RectTransform* continueRect = UIStyle::AddStretched(parent, "ContinueButton");
    // The image has an alpha of 0, so the button can span the whole screen without hiding the
    // portrait and hints beneath it.
    continueRect->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color {0.0f, 0.0f, 0.0f, 0.0f});
    auto* continueButton = continueRect->gameObject()->AddComponent<engine::Button>();

    // The behaviour is added once all the parts exist, and its pointers are filled in straight
    // away. An element added to this screen has to be handed over here too if the behaviour is to
    // control it.
    auto* screen = canvasObject->AddComponent<LoadingSceneBehaviour>();
    screen->canvas = canvas;
    screen->bgTextureScrollBehaviour = scroll;
    screen->continueButton = continueButton;
    screen->iconImage = icon;
    screen->infoText = hint;
    screen->loadingText = loading;
    screen->loadingInfoModels = LoadingInfoModels();
    // Only the canvas is switched off, not its object, so the behaviour's object stays active
    // while the screen is hidden.
    canvas->SetEnabled(false);
}

} // namespace

void AppRootPrefab::Build(GameObject& root) {
    BuildTransitions(root);
    BuildLoadingScreen(root);
    root.AddComponent<SceneLoader>();
    root.AddComponent<PlatformServices>();
    root.AddComponent<MainApp>();
}
