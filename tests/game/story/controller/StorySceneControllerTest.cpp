/*
 * Exercises the story scene through its controller: building objects from models, moving the
 * camera, showing CGs, comics and items, switching auto-advance, and ending the story. Build
 * creates the scene from the world's context and general model, so models, stories and scenes that
 * a test needs at build time are prepared before it. Later calls go to the controller, the
 * dialogue system or the flow, and the checks read the resulting objects, the fade's alpha, the
 * log and the records. Timed effects need frames, which Run supplies. Tests that touch preferences
 * or the data folder put them back afterwards.
 */
#include <gtest/gtest.h>

#include "dialogue/StoryBuilder.h"
#include "dialogue/flow/Subtitle.h"
#include "engine/storage/PreferenceStore.h"
#include "game/story/controller/StorySceneWorld.h"
#include "story/controller/StoryLocationRuntimeObject.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "support/LogCapture.h"
#include <unistd.h>

#include <filesystem>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "records/PlayerPersistentData.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "story/presenters/StoryItemBehaviour.h"
#include "ui/dialogue/UIDialoguePanel.h"
#include "ui/dialogue/UIDialoguePanelPrefab.h"
#include "story/characters/StoryCharacterUIVisualBehaviour.h"

using testing_support::LogCapture;

namespace {

struct StorySceneControllerTest : StorySceneWorld {};

TEST_F(StorySceneControllerTest, BuildsTheGeneralModelOnTheFirstFrame) {
    Build();
    ASSERT_NE(controller->GetStoryCharacter(3), nullptr);
    ASSERT_NE(controller->GetStoryCharacter(5), nullptr);
    EXPECT_EQ(controller->GetStoryCharacter(3)->gameObject()->Name(), "Character_June");
    // New characters wait off screen to the right until they are told to come on stage.
    EXPECT_EQ(controller->GetStoryCharacter(5)->transform()->Position(), stage->SeatOffscreenRight()->Position());
    // Depth: list index x depth spacing.
    EXPECT_FLOAT_EQ(controller->GetStoryCharacter(5)->visualRoot->LocalPosition().z, controller->characterDepthSpacing);
    ASSERT_NE(controller->GetLocation(2), nullptr);
    EXPECT_EQ(controller->GetLocation(2)->gameObject()->Name(), "Parking");
    // Locations stand side by side along x. Location 2 is one spacing from the origin, so the
    // offset follows its place in the list, 1, and not its id.
    EXPECT_FLOAT_EQ(controller->GetLocation(2)->transform()->Position().x, static_cast<float>(controller->locationSpacing));
    ASSERT_NE(controller->GetCG("CG_A"), nullptr);
    EXPECT_EQ(controller->GetCG("CG_A")->gameObject()->Name(), "Story CG_CG_A");
    EXPECT_EQ(controller->GetCG("CG_A")->transform()->Position(), controller->CGSpawnPosition());
    EXPECT_EQ(starter->StartConversation(), "Start");
    // The character is the speaker object of its actor's lines.
    EXPECT_EQ(system.ActorObject(3), controller->GetStoryCharacter(3)->gameObject());
}

TEST_F(StorySceneControllerTest, ADuplicateCharacterIsSkippedWithAWarning) {
    general->ClearAllModelsData();
    auto first = MakeCharacter(3, "June");
    auto second = MakeCharacter(3, "Copy");
    // The model's own Add refuses a duplicate id; content read from files can hold one.
    general = std::make_shared<StorySceneModel>(ChapterID(0, 0), "Start");
    // The fresh general model holds June alone, so id 3 is taken once the scene is built.
    general->AddCharacter(first);
    Build();
    auto model = std::make_shared<StorySceneModel>(ChapterID(1, 1), "Section");
    model->AddCharacter(MakeCharacter(5, "Ye"));
    // This model has no id 3 yet and accepts the copy. The clash appears when the controller,
    // which already has a June, generates from it.
    model->AddCharacter(second);
    LogCapture log;
    // A duplicate does not make generation fail: the first object stays, the copy is passed over,
    // and the model's starting conversation still takes effect.
    EXPECT_TRUE(controller->GenerateSceneFromModel(*model));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "A character object with id 3 is added. Check StoryCharacterModel "
                                                        "to see any duplicate character id."));
    EXPECT_EQ(controller->GetStoryCharacter(3)->gameObject()->Name(), "Character_June");
    EXPECT_EQ(starter->StartConversation(), "Section");
}

TEST_F(StorySceneControllerTest, ATemplateWithoutTheCharacterComponentAbandonsTheRestOfTheModel) {
    // The template builds an object with no components, so the character component cannot be found
    // on it.
    engine::PrefabRegistry::Register("Bare", [](engine::GameObject&) {});
    general->ClearAllModelsData();
    general->AddCharacter(std::make_shared<StoryCharacterModel>(9, "Ghost", StoryTemplateObject("Bare")));
    general->AddLocation(std::make_shared<StoryLocationModel>(1, "Lobby", Sprite("lobby")));
    LogCapture log;
    Build();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Character Ghost does not contain StoryCharacterRuntimeObject componet"));
    // The character is handled before the location and the starting conversation, so giving up at
    // the character leaves both of them unset.
    EXPECT_EQ(controller->GetLocation(1), nullptr);
    EXPECT_EQ(starter->StartConversation(), "");
}

TEST_F(StorySceneControllerTest, GoToLocationFadesOnlyAfterTheFirstChangeAndIgnoresTheLastId) {
    Build();
    controller->GoToLocation(2);
    // The camera moves to the location within the call itself; no frame has to pass.
    EXPECT_EQ(sceneCamera->transform()->Position(), controller->GetLocation(2)->transform()->Position());
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f) << "the first change does not fade";
    controller->GoToLocation(1);
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f) << "a later change fades in from black";
    // Long enough for the fade to run out, so the alpha of zero after the repeated call shows that
    // no new fade began.
    Run(1.2f);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f);
    controller->GoToLocation(1);
    EXPECT_FLOAT_EQ(FadeAlpha(), 0.0f) << "the id asked for last does nothing";

    LogCapture log;
    // The id is remembered even though no such location exists. The second call therefore counts
    // as a repeat and returns before the lookup, which leaves one warning instead of two.
    controller->GoToLocation(7);
    controller->GoToLocation(7);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Location id: 7 not spawned, please sure this location is added to StorySceneModel"));
    EXPECT_EQ(controller->LastLocationID(), 7);
}

TEST_F(StorySceneControllerTest, ShowingACGUnlocksItAndSkipHidesTheLastOneAgain) {
    Build();
    controller->ShowCG("CG_A");
    // Showing a CG also unlocks it in the chapter record, without a separate call.
    EXPECT_TRUE(chapterRecord.ChapterRecord().HasCG("CG_A"));
    EXPECT_EQ(controller->GetCG("CG_A")->transform()->LocalPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
    // Lets the fade from showing the CG finish before the next step starts its own.
    Run(1.5f);
    controller->HideCG("CG_A");
    EXPECT_EQ(controller->GetCG("CG_A")->transform()->LocalPosition(), controller->CGSpawnPosition());
    // Hiding leaves the last CG's id in place, which is why clearing the stage below hides the
    // same CG a second time.
    EXPECT_EQ(controller->LastCGId(), "CG_A");
    Run(1.5f);
    // The fade must be at rest here, or the alpha of one after clearing could be left over from
    // hiding.
    ASSERT_FLOAT_EQ(FadeAlpha(), 0.0f);
    controller->ClearAllVisualElement();
    EXPECT_FLOAT_EQ(FadeAlpha(), 1.0f) << "the CG is hidden again, with a fade";

    // Unknown ids are answered with a warning and the story goes on. The unlock must not happen
    // either, or the record would hold a CG that does not exist.
    LogCapture log;
    controller->ShowCG("CG_X");
    controller->ShowItem("ITEM_X");
    controller->ShowComics("COMICS_X", StoryComicsBehaviour::EntryEffect::ZOOM_IN, {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CG id: CG_X not found."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Item id: ITEM_X not found."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Comics id: COMICS_X not found."));
    EXPECT_FALSE(chapterRecord.ChapterRecord().HasCG("CG_X"));
}

TEST_F(StorySceneControllerTest, ComicsAndItemsReachTheirPresenters) {
    Build();
    controller->ShowComics("COMICS_A", StoryComicsBehaviour::EntryEffect::ZOOM_IN, {});
    EXPECT_TRUE(comics->IsShow());
    controller->HideComics(StoryComicsBehaviour::ExitEffect::SLIDE_OUT_LEFT);
    EXPECT_FALSE(comics->IsShow());
    controller->ShowItem("ITEM_A");
    EXPECT_TRUE(item->canvas->Enabled());
}

// Auto-advance works by editing a line's sequence before it plays. A spoken line gets a continue
// timed to its end, while a player's line or one without text gets an immediate continue.
TEST_F(StorySceneControllerTest, AutoAdvancePrefixesLinesOnlyWhileOn) {
    Build();
    dialogue::Subtitle line;
    line.formattedText = "Hello.";
    line.sequence = "ShowCharacters(3)";
    controller->OnSubtitlePrepare(line);
    // With auto off the sequence passes through untouched.
    EXPECT_EQ(line.sequence, "ShowCharacters(3)");

    controller->SetDialogueAuto(true);
    EXPECT_EQ(engine::PreferenceStore::GetInt(StorySceneController::AUTO_DIALOGUE_KEY), 1);
    controller->OnSubtitlePrepare(line);
    // The continue goes in front and the line's own commands follow, so ShowCharacters(3) still
    // runs.
    EXPECT_EQ(line.sequence, "Continue()@{{end}};ShowCharacters(3)");

    dialogue::Subtitle playerLine;
    playerLine.formattedText = "Me.";
    playerLine.speakerInfo.isPlayer = true;
    controller->OnSubtitlePrepare(playerLine);
    // This sequence was blank, so the prefix is all it holds. It has no end marker, because a
    // player's line is not waited for.
    EXPECT_EQ(playerLine.sequence, "Continue();");

    dialogue::Subtitle empty;
    controller->OnSubtitlePrepare(empty);
    EXPECT_EQ(empty.sequence, "Continue();");

    controller->SetDialogueAuto(false);
    EXPECT_EQ(engine::PreferenceStore::GetInt(StorySceneController::AUTO_DIALOGUE_KEY), 0);
    // Preferences outlive the scene; the key is removed so that later tests do not start with a
    // stored auto setting.
    engine::PreferenceStore::DeleteKey(StorySceneController::AUTO_DIALOGUE_KEY);
}

TEST_F(StorySceneControllerTest, TurningAutoOnAdvancesTheLineShown) {
    StoryBuilder story;
    story.AddConversation(1, "Talk");
    story.Entry(1, 1, 2, "First line.");
    story.Entry(1, 2, 2, "Second line.");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    system.LoadDatabase(story.database);
    Build();
    ASSERT_TRUE(system.StartConversation("Talk"));
    ASSERT_EQ(system.CurrentConversationState()->subtitle.EntryID(), 1);
    // Entry 1 was prepared while auto was off and carries no continue of its own. Switching auto
    // on has to move it along, or the story would sit on this line until the player acts.
    controller->SetDialogueAuto(true);
    Frame();
    EXPECT_EQ(system.CurrentConversationState()->subtitle.EntryID(), 2);
    engine::PreferenceStore::DeleteKey(StorySceneController::AUTO_DIALOGUE_KEY);
}

TEST_F(StorySceneControllerTest, StoryEndClearsTheStageOnce) {
    Build();
    controller->ShowCharacters({3, 5});
    Run(1.0f);
    int raised = 0;
    // The event is static and the handler captures locals by reference, so the subscription must
    // not outlive this test.
    auto connection = StorySceneFlowController::OnStoryEnded().Subscribe(
        [&](StorySceneFlowController*, const StoryEndedEventArgs& args) {
            ++raised;
            EXPECT_EQ(args.storyEndingType, StoryEndingType::GAME_OVER);
        });
    flow->EndStory(nullptr, StoryEndingType::GAME_OVER);
    // The first ending wins. If this second call got through, both the count and the ending type
    // checked in the handler would be wrong.
    flow->EndStory(nullptr, StoryEndingType::STAGE_CLEAR);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(flow->IsStoryEnded());
    // The list of characters on stage empties at once, but the figures need time to leave, so
    // visibility is checked after another second.
    EXPECT_TRUE(stage->LastCharacterIDs().empty());
    Run(1.0f);
    EXPECT_FALSE(controller->GetStoryCharacter(3)->IsShow());
}

// A crash after a section's end must not lose what the section unlocked: the end writes
// every record through the app's record store at once.
TEST_F(StorySceneControllerTest, TheStoryEndWritesTheRecordsToDisk) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("story-end-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    Build();
    // The store receives the record assets it is to save. It sits in the same scene, where the
    // story's end can reach it.
    scene->CreateGameObject("MainApp")->AddComponent<PlayerPersistentData>(std::vector<GameRecordAsset*> {&chapterRecord});
    chapterRecord.ChapterRecord().UnlockCG("CG_A");
    // Unlocking changes the record in memory only; with no file yet, whatever is read below was
    // written by the story's end.
    ASSERT_FALSE(engine::Files::Exists(folder / ChapterRecordAsset::savedFileName));

    flow->EndStory(nullptr, StoryEndingType::STAGE_CLEAR);
    // A missing file turns into a readable marker, which then shows in the failure message.
    std::string saved = engine::Files::ReadText(folder / ChapterRecordAsset::savedFileName).value_or("<missing>");
    EXPECT_NE(saved.find("CG_A"), std::string::npos) << saved;

    // The path is reset before the folder goes, so later saves are not aimed at a deleted place.
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(folder);
}

TEST_F(StorySceneControllerTest, TheIntroEndStartsTheStartingConversation) {
    StoryBuilder story;
    story.AddConversation(1, "Start");
    story.Entry(1, 1, 2, "Hello.");
    story.Link(1, 0, 1);
    system.LoadDatabase(story.database);
    Build();
    // Building the scene does not start the dialogue by itself, even though the starting
    // conversation is already known.
    EXPECT_FALSE(system.IsConversationActive());
    flow->EndIntro();
    EXPECT_TRUE(flow->IsIntroEnded());
    EXPECT_TRUE(system.IsConversationActive());
}

// A two-line conversation in a built scene, with the titles of finished conversations collected as
// they are reported.
struct DialogueEventTest : StorySceneWorld {
    std::vector<std::string> finished;
    // Declared after `finished`, so it is destroyed before the list its handler fills.
    engine::Connection connection;

    void SetUp() override {
        StorySceneWorld::SetUp();
        StoryBuilder story;
        story.AddConversation(1, "Talk");
        story.Entry(1, 1, 2, "One.");
        story.Entry(1, 2, 2, "Two.");
        story.Link(1, 0, 1);
        story.Link(1, 1, 2);
        system.LoadDatabase(story.database);
        Build();
        connection = StorySceneDialogueEvent::OnConversationFinish().Subscribe(
            [this](StorySceneDialogueEvent*, const ConversationFinishEventArgs& args) {
                finished.push_back(args.conversationTitle);
            });
    }
};

TEST_F(DialogueEventTest, AConversationEndingAtItsLastEntryIsFinished) {
    system.StartConversation("Talk");
    EXPECT_EQ(StorySceneDialogueEvent::LastConversationID(), 1);
    EXPECT_EQ(StorySceneDialogueEvent::LastConversationSubtitleID(), 1);
    // The context holds the same id that the static accessor gives.
    EXPECT_EQ(context.lastConversationID, 1) << "kept in the scene's context";
    system.Continue();
    // The first continue shows entry 2; the second finds no link onward and ends the conversation,
    // which is what counts as finishing.
    system.Continue();
    EXPECT_FALSE(system.IsConversationActive());
    EXPECT_EQ(finished, std::vector<std::string> {"Talk"});
}

TEST_F(DialogueEventTest, AConversationStoppedBeforeItsLastEntryIsNot) {
    system.StartConversation("Talk");
    // Stops at entry 1 while entry 2 is still to come, so no finish is reported and the title list
    // stays empty.
    system.StopConversation();
    EXPECT_TRUE(finished.empty());
}

TEST_F(StorySceneControllerTest, PanelCharactersFollowTheStage) {
    Build();
    ASSERT_TRUE(controller->HasUICharacter(3)) << "every member of the cast has a panel figure";
    ASSERT_TRUE(controller->HasUICharacter(5));
    engine::GameObject* figure = controller->GetUICharacter(3)->gameObject();
    EXPECT_EQ(figure->Name(), "Panel Character_June");
    // One call dresses both copies of the character, the stage figure and the panel figure, so
    // they cannot drift apart.
    controller->SetCharacterOutlook("casual", 3);
    EXPECT_EQ(controller->GetUICharacter(3)->CurrentOutlook(), "casual");
    EXPECT_EQ(controller->GetStoryCharacter(3)->CurrentOutlook(), "casual");
    controller->ShowCharacters({3});
    EXPECT_FALSE(figure->ActiveSelf()) << "on stage, the panel figure steps aside";
    // An empty list clears the stage and thereby gives the panel figure back.
    controller->ShowCharacters({});
    EXPECT_TRUE(figure->ActiveSelf());
}

// Whoever speaks off stage shows in the panel, dressed and looking as the story left them;
// the figure steps aside for the next speaker and when its character walks on stage.
TEST_F(StorySceneControllerTest, AnOffStageSpeakerShowsItsPanelFigureInItsCurrentLook) {
    StoryBuilder story;
    story.AddConversation(1, "Talk");
    story.Entry(1, 1, 5, "Ye, off stage.");
    story.Entry(1, 2, 3, "June, off stage.");
    story.Entry(1, 3, 5, "Ye walks on.");
    story.Link(1, 0, 1);
    story.Link(1, 1, 2);
    story.Link(1, 2, 3);
    system.LoadDatabase(story.database);
    Build();
    // Gives null if the panel character has another kind of visual; the assertions below stop the
    // test before such a pointer is used.
    auto figureOf = [this](int id) {
        return dynamic_cast<StoryCharacterUIVisualBehaviour*>(controller->GetUICharacter(id)->VisualBehaviour());
    };
    StoryCharacterUIVisualBehaviour* ye = figureOf(5);
    StoryCharacterUIVisualBehaviour* june = figureOf(3);
    ASSERT_NE(ye, nullptr);
    ASSERT_NE(june, nullptr);
    EXPECT_FALSE(ye->IsShown()) << "hidden until he speaks";
    // The look is changed while the figure is still hidden, so the sprites checked below prove
    // that it keeps up before its first line.
    controller->SetCharacterOutlook("casual", 5);
    controller->SetCharacterExpression("Happy_01", 5);

    ASSERT_TRUE(system.StartConversation("Talk"));
    EXPECT_TRUE(ye->IsShown());
    EXPECT_FALSE(june->IsShown());
    // A layer without an image or sprite gives a placeholder name, so the comparison fails with a
    // message instead of reading through null.
    const auto spriteName = [](StoryCharacterUIVisualBehaviour* figure, StoryCharacterVisualBehaviour::Layer layer) {
        const engine::Image* image = figure->LayerImage(layer);
        return image && image->GetSprite() ? image->GetSprite()->Name() : std::string("<none>");
    };
    EXPECT_EQ(spriteName(ye, StoryCharacterVisualBehaviour::BODY), "Ye_body2") << "the outfit he wears now";
    EXPECT_EQ(spriteName(ye, StoryCharacterVisualBehaviour::EYES), "Ye_eyes2") << "the face he makes now";

    system.Continue();
    EXPECT_FALSE(ye->IsShown()) << "another speaker's line";
    EXPECT_TRUE(june->IsShown());

    // Entry 3 is Ye's again, so his figure returns after having been hidden for June's line.
    system.Continue();
    EXPECT_TRUE(ye->IsShown());
    controller->ShowCharacters({5});
    // Here the whole object is switched off, unlike the hiding between speakers above, which is
    // read through IsShown.
    EXPECT_FALSE(controller->GetUICharacter(5)->gameObject()->ActiveSelf()) << "on stage he speaks from the stage";
}

// The scene built through the game's builder has every part a section needs, wired to
// the context it was built with.
TEST_F(StorySceneControllerTest, TheRealSceneIsBuiltFromItsContext) {
    Build();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(StorySceneController::Instance(), controller);
    EXPECT_EQ(context.controller, controller);
    EXPECT_EQ(&controller->System(), &system);
    EXPECT_EQ(controller->chapterRecordAsset, &chapterRecord);
    // These names are looked up as they stand, so renaming an object in the builder breaks this
    // check.
    for (const char* name : {"Story Scene Camera", "Canvas", "Dialogue Manager", "Story Flow"}) {
        EXPECT_NE(scene->Find(name), nullptr) << name;
    }
    // The context is changed after the build, so the new id can be seen only if the static getter
    // reads it live and keeps no copy.
    context.chapterID = ChapterID(2, 3);
    EXPECT_EQ(StorySceneController::CurrentChapterID(), ChapterID(2, 3)) << "the static name reads the context";
    scenes.UnloadAll();
    // Unloading must clear the static instance; otherwise it would point to a destroyed
    // controller.
    EXPECT_EQ(StorySceneController::Instance(), nullptr);
}

} // namespace

namespace {

// Back to the menu goes through the context's scene loading, with the loading screen; a
// build without the menu goes to the fallback scene, and without either the scene stays.
TEST_F(StorySceneControllerTest, BackToTheMenuGoesThroughTheScenesLoader) {
    std::vector<std::pair<std::string, bool>> loads;
    // Records the request in place of a real scene change, so the story scene stays alive for the
    // further calls below.
    context.loadScene = [&](const std::string& scene, bool useLoadingScene) { loads.emplace_back(scene, useLoadingScene); };
    // The scene has to be registered, because the controller checks that the menu exists before
    // asking for it.
    scenes.RegisterScene("MainMenuScene", [](engine::Scene&) {});
    Build();
    controller->LoadMainMenu();
    EXPECT_EQ(loads, (std::vector<std::pair<std::string, bool>>{{"MainMenuScene", true}}));

    // The preferred menu is now unknown while the fallback names a registered scene, so the
    // fallback is requested, again with the loading screen.
    context.menuScene = "NoSuchMenu";
    context.fallbackMenuScene = "MainMenuScene";
    controller->LoadMainMenu();
    EXPECT_EQ(loads.back(), (std::pair<std::string, bool>{"MainMenuScene", true}));
    context.fallbackMenuScene = "";
    testing_support::LogCapture log;
    controller->LoadMainMenu();
    // Two requests in all, one from the menu and one from the fallback; the third call adds none
    // and logs a warning naming the preferred menu.
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "There is no NoSuchMenu to go back to; the story scene stays."));
}

} // namespace
