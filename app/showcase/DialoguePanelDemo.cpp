/*
 * Builds a scene in which one imported conversation plays on the dialogue panel. Build creates the
 * camera, canvas, runtime and panel, loads the story into the DialogueManager and adds the demo
 * component last. That component then listens for response menus, where it turns a text tag into
 * the disabled state, and starts the conversation by its title.
 */
#include "app/showcase/DialoguePanelDemo.h"

#include "app/GameSceneServices.h"

#include <cstdlib>

#include "dialogue/DialogueManager.h"
#include "dialogue/DialogueSystemController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/CSVDialogueDatabaseImporter.h"
#include "ui/Constant_UI.h"
#include "ui/dialogue/UIDialoguePanelPrefab.h"

using namespace engine;

namespace {

// Half the reference height in world units: a 1920x1080 picture at 100 pixels per unit
// fills the view.
constexpr float CAMERA_SIZE = 5.4f;

// Content paths hang below GAME_CONTENT_DIR; when it is unset they start at "content" in the
// working directory, as in "content/story/demo/panel_demo.csv".
std::string ContentFile(const std::string& relative) {
    const char* root = std::getenv("GAME_CONTENT_DIR");
    return std::string(root ? root : "content") + "/" + relative;
}

} // namespace

void DialoguePanelDemo::Build(Scene& scene) {
    GameSceneServices::Build(scene);
    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(CAMERA_SIZE);
    camera->SetBackgroundColor(Color::FromBytes(40, 30, 62));

    // The picture is optional: if it does not load, the camera's background colour stays visible
    // instead.
    if (auto backdrop = Sprite::Load(ContentFile("story/demo/backdrop.png"))) {
        scene.CreateGameObject("Backdrop")->AddComponent<SpriteRenderer>(backdrop);
    }

    GameObject* canvasObject = scene.CreateGameObject("Canvas");
    canvasObject->AddComponent<RectTransform>()->SetSizeDelta(Constant_UI::referenceResolution);
    canvasObject->AddComponent<Canvas>();

    // The runtime's object steps the sequencer; the panel registers itself with the runtime.
    GameObject* runtime = scene.CreateGameObject("Dialogue Manager");
    runtime->AddComponent<dialogue::DialogueSystemController>();
    UIDialoguePanelPrefab::Build(canvasObject->transform());

    dialogue::DialogueDatabase database;
    CSVDialogueDatabaseImporter importer;
    // A failed import is logged but does not stop the build; the scene still comes up, and Start
    // warns if the conversation cannot be started.
    if (!importer.ImportCSV(database, ContentFile(STORY_FILE))) {
        Log::Error(std::string("The dialogue panel demo could not read ") + STORY_FILE + "; nothing will play.");
    }
    dialogue::DialogueManager::Instance().LoadDatabase(std::move(database));
    // Added after LoadDatabase, so the conversation is in place by the time Start asks for it.
    runtime->AddComponent<DialoguePanelDemo>();
}

// The handler edits the menu's responses in place through the reference it is given. Responses
// without the tag keep their text and their enabled state.
void DialoguePanelDemo::OnEnable() {
    menuHandler_ = dialogue::DialogueManager::Instance().OnConversationResponseMenu().Subscribe(
        [](std::vector<dialogue::Response>& responses) {
            const std::string tag = LOCKED_TAG;
            for (dialogue::Response& response : responses) {
                std::size_t at = response.formattedText.find(tag);
                if (at == std::string::npos) continue;
                // "[LOCKED] Open the gate" loses its first 8 characters, then the leading space,
                // and becomes "Open the gate". The tag may stand anywhere in the text, but spaces
                // are trimmed at the front only.
                response.formattedText.erase(at, tag.size());
                while (!response.formattedText.empty() && response.formattedText.front() == ' ') {
                    response.formattedText.erase(0, 1);
                }
                response.enabled = false;
            }
        });
}

void DialoguePanelDemo::OnDisable() { menuHandler_ = {}; }

void DialoguePanelDemo::Start() {
    if (!dialogue::DialogueManager::Instance().StartConversation(conversation)) {
        Log::Warning("The dialogue panel demo has no conversation \"" + conversation + "\".");
    }
}

void RegisterDialoguePanelDemo(SceneManager& scenes) {
    scenes.RegisterScene(DialoguePanelDemo::SCENE_NAME, &DialoguePanelDemo::Build);
}
