/*
 * Builds a stage with two characters, a CG, a comics panel, an item pop-up and a perspective card
 * in one scene, then saves a picture at chosen moments. The presenters are shown in turn on a
 * shared clock: a call starts an effect, Run advances it, and shoot renders whatever is visible
 * then. The test checks that the pictures were saved, not what they show, so judging them is left
 * to the viewer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/story/StoryCGModel.h"
#include "content/story/StoryCharacterModel.h"
#include "dialogue/DialogueSystem.h"
#include "dialogue/database/DialogueDatabase.h"
#include "engine/app/AnimatorBindings.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/story/stage/StoryFrameWorld.h"
#include "story/cameras/StoryCameraPrefabs.h"
#include "story/cameras/StoryRenderLayers.h"
#include "story/cameras/StoryVisualCamera.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/characters/StoryCharacterVisualBehaviour.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "story/presenters/StoryComicsBehaviour.h"
#include "story/presenters/StoryItemBehaviour.h"
#include "story/presenters/StoryPerspectiveChangeBehaviour.h"
#include "story/presenters/StoryPresenterPrefabs.h"
#include "story/stage/CharacterCamera.h"
#include "story/stage/CharacterStagePrefab.h"

// Frames of the stage and its presenters with the shipped art, for looking at: set
// STORY_SCREENSHOT_DIR to a folder to write them (skipped otherwise).
namespace {

std::filesystem::path ContentFile(const std::string& relative) {
    return engine::Assets::ContentDirFromEnvironment() / relative;
}

// The relative path serves both as the sprite's name and, resolved against the content folder, as
// its file. The pivot defaults to the centre.
StorySprite Art(const std::string& relative, engine::Vector2 pivot = {0.5f, 0.5f}) {
    return StorySprite(relative, ContentFile(relative), pivot);
}

// Head, body, eyes and mouth are separate pictures that share one pivot, a tenth of the way along
// the second axis, so that they line up when stacked. The last two expression sprites are left
// empty.
std::shared_ptr<StoryCharacterModel> Figure(int id, const std::string& folder) {
    const std::string base = "art/story/characters/" + folder + "/";
    const engine::Vector2 pivot {0.5f, 0.1f};
    auto model = std::make_shared<StoryCharacterModel>(id, folder);
    model->AddOutlookModel({"main", Art(base + "outlook_main_head.png", pivot), Art(base + "outlook_main_body.png", pivot)});
    model->AddExpressionModel(
        {"Normal_01", Art(base + "expression_Normal_01_eyes.png", pivot), Art(base + "expression_Normal_01_mouth.png", pivot), {}, {}});
    return model;
}

} // namespace

// An empty fixture that gives the test its own suite name on top of the shared frame world.
struct PresenterScreenshotTest : StoryFrameWorld {};

TEST_F(PresenterScreenshotTest, WritesFramesOfTheStageAndItsPresenters) {
    const char* folder = std::getenv("STORY_SCREENSHOT_DIR");
    if (!folder) GTEST_SKIP() << "STORY_SCREENSHOT_DIR not set";
    engine::RegisterAnimatorBindings();
    auto backend = engine::OffscreenBackend::Create(1920, 1080);
    ASSERT_TRUE(backend);

    StoryCameraPrefabs::BuildSceneCamera(*scene);
    engine::GameObject* location = scene->CreateGameObject("Lobby");
    auto* background = location->AddComponent<engine::SpriteRenderer>(Art("art/story/locations/1_lobby_evening.png").Get());
    background->SetRenderLayer(StoryRenderLayers::LOCATION);

    CharacterCamera* stage = CharacterStagePrefab::Build(*scene);
    std::vector<StoryCharacterRuntimeObject*> cast;
    for (auto [id, name] : {std::pair {5, std::string("5_ye")}, std::pair {6, std::string("6_kit")}}) {
        engine::GameObject* object = StoryCharacterPrefabs::StageCharacterPrefab()->Instantiate(*scene);
        auto* character = object->GetComponent<StoryCharacterRuntimeObject>();
        character->SetCharacterModel(Figure(id, name));
        const std::string base = "art/story/characters/" + name + "/";
        // Nose and extra are not part of the model Figure builds, so they are set on their
        // renderers directly, with the same pivot as the other layers.
        character->VisualBehaviour()->Renderer(StoryCharacterVisualBehaviour::NOSE)->SetSprite(Art(base + "nose.png", {0.5f, 0.1f}).Get());
        character->VisualBehaviour()->Renderer(StoryCharacterVisualBehaviour::EXTRA)->SetSprite(Art(base + "extra.png", {0.5f, 0.1f}).Get());
        // cast.size() is read before the push, so the first character gets depth 0.0 and the
        // second 0.1, which keeps the two apart.
        character->SetDepth(0.1f * static_cast<float>(cast.size()));
        stage->AddCharacter(character, id);
        cast.push_back(character);
    }

    StoryVisualCamera* visual = StoryCameraPrefabs::BuildVisualCamera(*scene);
    engine::Transform* presenters = visual->transform();
    engine::GameObject* cgObject = StoryPresenterPrefabs::CGPrefab()->Instantiate(*presenters);
    auto* cg = cgObject->GetComponent<StoryCGBehaviour>();
    StoryCGModel cgModel;
    cgModel.id = "CG_CP01_01";
    cgModel.fullCG = Art("art/story/cg/CG_CP01_01_key.png");
    cgModel.animationType = StoryCGBehaviour::AnimationType::LEFT_TO_RIGHT;
    // The CG is built early but parked 30 units down, well beyond its 10.8 height, so it stays out
    // of the earlier pictures; it is moved back to the origin just before it is shown.
    cgObject->transform()->SetLocalPosition({0.0f, -30.0f, 0.0f});
    StoryComicsBehaviour* comics = StoryPresenterPrefabs::BuildComicsPanel(*scene, presenters);
    StoryItemBehaviour* item = StoryPresenterPrefabs::BuildItemPopUp(*scene);
    dialogue::DialogueSystem system;
    dialogue::DialogueDatabase database;
    dialogue::Actor kit(6);
    kit.SetName("Kit");
    // The actor is added before the database is loaded into the system. Its ID, 6, is the one
    // later given to the card.
    database.actors.push_back(kit);
    system.LoadDatabase(database);
    StoryPerspectiveChangeBehaviour* card = StoryPresenterPrefabs::BuildPerspectiveCard(*scene, presenters, &system);
    Frame();
    // 19.2 by 10.8 units matches the 1920 by 1080 picture at 100 pixels per unit.
    cg->Initialise(cgModel, 19.2f, 10.8f);

    // Renders the present state without advancing time, so a Run has to come first. A failed save
    // is reported but does not stop the remaining pictures.
    auto shoot = [&](const std::string& name) {
        engine::RenderSystem::Render(*backend);
        EXPECT_TRUE(backend->SaveLastFrame((std::filesystem::path(folder) / (name + ".png")).string()));
    };
    stage->ShowCharacters({5, 6});
    Run(1.0f);
    shoot("stage_two_characters");
    stage->ZoomInCharacter(6);
    Run(1.0f);
    shoot("stage_zoom");
    stage->ZoomOut();
    Run(1.0f);
    comics->Show(Art("art/story/comics/COMICS_CP01_01_sign.png").Get(), StoryComicsBehaviour::EntryEffect::SLIDE_IN_LEFT);
    Run(1.0f);
    shoot("comics");
    // Comics and item are hidden and given a second to leave before the next presenter starts, so
    // they do not overlap in the pictures.
    comics->Hide(StoryComicsBehaviour::ExitEffect::SLIDE_OUT_RIGHT);
    Run(1.0f);
    item->ShowItem(Art("art/story/items/ITEM_motel_key.png").Get());
    Run(1.0f);
    shoot("item");
    item->HideItem();
    Run(1.0f);
    card->PerspectiveChange(6, cast[1], StoryPerspectiveChangeBehaviour::AnimationType::NPC);
    // No hide call follows for the card: it is caught after 1.2 seconds, and the 2 seconds after
    // the picture let it finish before the CG.
    Run(1.2f);
    shoot("perspective_card");
    Run(2.0f);
    cgObject->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    cg->Show();
    // The two CG pictures are taken 2 and 5 seconds after Show, the first meant to catch the
    // left-to-right movement and the second the picture at rest.
    Run(2.0f);
    shoot("cg_pan");
    Run(3.0f);
    shoot("cg_still");
}
