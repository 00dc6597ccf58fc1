/*
 * Finishes story sections by raising the conversation event by hand and checks what the ending
 * does to the chapter record, the current chapter, the music and the dialogs. The fixture writes a
 * small catalog of chapter nodes to a temporary folder and replaces scene loading and music
 * stopping with hooks that append to lists. A test calls Play to build the section's scene, Finish
 * to end its conversation, Run to let the follow-up appear, then Answer to press a dialog button.
 * The current chapter, the loading chapter and the language are static state, so SetUp and
 * TearDown put them back between tests.
 */
#include "game/story/controller/StorySceneWorld.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "app/localisation/LocalizationAssets.h"
#include "chapters/ChapterSelectionController.h"
#include "chapters/routes/UICharacterRouteSelectBehaviour.h"
#include "chapters/selection/UICharacterRouteButton.h"
#include "content/story/StoryCharacterUIModel.h"
#include "dialogue/text/Localization.h"
#include "engine/assets/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RichText.h"
#include "records/ChapterRecord.h"
#include "story/controller/ChapterNodeAssetType.h"
#include "story/endings/StoryEndingController.h"
#include "story/endings/StoryEndingView.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialogPrefabs.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIDialog_Notice.h"

using testing_support::LogCapture;

namespace {

// The endings' own small content set: one node list with a node for every kind of ending
// the shipped story does not reach yet.
constexpr const char* STORY_ENDING_NODES = R"([
  {"chapterID": {"chapter": 3, "section": 1}, "childNodes": [], "nodeType": 0,
   "endingInfos": [{"endingConversation": "CP03_SE01", "nextChapter": {"chapter": 3, "section": 2}, "endingType": 0}]},
  {"chapterID": {"chapter": 3, "section": 4}, "childNodes": [], "nodeType": 0,
   "endingInfos": [{"endingConversation": "CP03_SE04_Bad", "nextChapter": {"chapter": -1, "section": -1}, "endingType": 1}]},
  {"chapterID": {"chapter": 4, "section": 17}, "childNodes": [], "nodeType": 0,
   "endingInfos": [{"endingConversation": "CP04_SE17", "nextChapter": {"chapter": 11, "section": 1}, "endingType": 2}]},
  {"chapterID": {"chapter": 12, "section": 19}, "childNodes": [], "nodeType": 2,
   "endingInfos": [{"endingConversation": "CP12_SE19", "nextChapter": {"chapter": -1, "section": -1}, "endingType": 3}]},
  {"chapterID": {"chapter": 2, "section": 15}, "childNodes": [], "nodeType": 0,
   "endingInfos": [{"endingConversation": "CP02_SE15", "nextChapter": {"chapter": 3, "section": 1}, "endingType": 4}]},
  {"chapterID": {"chapter": 21, "section": 6}, "childNodes": [], "nodeType": 0,
   "endingInfos": [{"endingConversation": "CP21_SE06", "nextChapter": {"chapter": -1, "section": -1}, "endingType": 5}]}
])";

// Writes the node list once and points six catalog entries at that same file. An entry's address
// carries the section, as in ChapterNodeModel_CP03_SE01, while the nodes inside are told apart by
// their chapterID, so a new section needs both a node in the list and a name in the array here.
void WriteStoryEndingContent(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "nodes.json") << STORY_ENDING_NODES;
    std::ofstream catalog(folder / "catalog.json");
    catalog << "{\"assets\": [";
    const char* sections[] = {"CP03_SE01", "CP03_SE04", "CP04_SE17", "CP12_SE19", "CP02_SE15", "CP21_SE06"};
    for (std::size_t i = 0; i < std::size(sections); ++i) {
        // The comma goes before an entry instead of after it, and i = 0 gets none, so the array
        // stays valid JSON without a trailing comma.
        catalog << (i ? "," : "") << "{\"address\": \"Assets/ScriptableObjects/Story/ChapterNodelModels/ChapterNodeModel_"
                << sections[i] << ".asset\", \"type\": \"ChapterNodeModel\", \"file\": \"nodes.json\"}";
    }
    catalog << "]}";
}

// The story scene with its endings, the app's dialogs over it and the test's scenes to go
// to; scene loads are written down instead of done.
struct StoryEndingWorld : StorySceneWorld {
    // Names of the scenes asked for, in order. Tests compare the whole list, so an extra or
    // repeated request fails them too.
    std::vector<std::string> loads;
    // The fade passed with each request to stop the music; its length is the number of stops.
    std::vector<float> musicStops;
    // Set by Play, as is the view below, and null before the first call. Both belong to the built
    // scene, so after scenes.UnloadAll they must not be used until Play has run again.
    StoryEndingController* ending = nullptr;
    StoryEndingView* view = nullptr;
    std::filesystem::path content;

    // The base fixture comes first because the scene, the context and the record used below are
    // its members. The node type is registered and the catalog added before a test can call Play,
    // which is when the node is loaded.
    void SetUp() override {
        StorySceneWorld::SetUp();
        ChapterSelectionController::ResetLoadingState();
        dialogue::Localization::SetLanguage("en");
        content = std::filesystem::temp_directory_path() / ("story-ending-content-" + std::to_string(::getpid()));
        WriteStoryEndingContent(content);
        ChapterNodeAssetType::Register(engine::Assets::System());
        engine::Assets::System().AddCatalog(content / "catalog.json", content);
        for (const char* name : {"MainMenuScene", "StoryScene", "TrialEndScene", "BreedingScene"}) {
            scenes.RegisterScene(name, [](engine::Scene&) {});
        }
        // The hook replaces the actual load, so the scene under test stays alive after a request
        // and its dialogs can still be examined.
        context.loadScene = [this](const std::string& name, bool) { loads.push_back(name); };
        context.audio.stopMusic = [this](float fade) { musicStops.push_back(fade); };
        chapterRecord.ChapterRecord().Reset();
        BuildServices();
    }
    // Clears the static chapter and language state, which would otherwise leak into the next test
    // in the same process. The content folder is removed last, once the base fixture has torn the
    // scene down.
    void TearDown() override {
        ChapterSelectionController::ResetLoadingState();
        StorySceneController::SetCurrentChapterID(std::nullopt);
        StorySceneWorld::TearDown();
        dialogue::Localization::SetLanguage("");
        std::filesystem::remove_all(content);
    }
    // Puts the event system, the system canvas, the UI controller and the dialog controller into
    // the current scene. It is separate from SetUp because these objects go with their scene: a
    // test that loads a fresh one has to call it again before Play.
    void BuildServices() {
        scene->CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* system = scene->CreateGameObject("SystemCanvas");
        system->AddComponent<engine::RectTransform>();
        auto* systemCanvas = system->AddComponent<engine::Canvas>();
        systemCanvas->SetSortOrder(100);
        auto* ui = scene->CreateGameObject("UIController")->AddComponent<UIController>();
        ui->systemUICanvas = systemCanvas;
        ui->textTable = LocalizationAssets::UITextTable();
        UIDialogPrefabs::BuildDialogController(*scene);
    }
    // The section's scene, its endings known once its node has loaded.
    void Play(ChapterID id) {
        // The section is chosen before Build, which takes no chapter of its own.
        StorySceneController::SetCurrentChapterID(id);
        Build();
        ending = Find<StoryEndingController>();
        view = Find<StoryEndingView>();
        // Asset loading is pumped by hand here, a few updates with a frame after each, so that the
        // node has arrived and the controller has seen it before a test finishes the conversation.
        for (int i = 0; i < 3; ++i) {
            engine::Assets::Update();
            Frame();
        }
        // These sections have no scene model, so their scene asks for the menu; what
        // counts here is what the ending asks for.
        loads.clear();
    }
    // Raises the finish event directly, without playing any dialogue. The title is therefore free:
    // it can be an ending of the node, such as CP03_SE01, or one the node does not list, such as
    // CP03_SE01_Intro.
    void Finish(const std::string& title) {
        StorySceneDialogueEvent::OnConversationFinish().Invoke(dialogueEvent, ConversationFinishEventArgs {title});
    }
    // The dialog on screen and its text ("" with none).
    UIDialog* OpenDialog() {
        // A dialog can head the queue without being open; that counts as no dialog on screen.
        UIDialog* head = UIDialogController::Instance()->QueueHead();
        return head && head->IsOpen() ? head : nullptr;
    }
    // A dialog of another kind also gives "", so a test that wants no dialog at all checks
    // OpenDialog for null instead.
    std::string OpenText() {
        UIDialog* head = OpenDialog();
        if (auto* ask = dynamic_cast<UIDialog_AskConfirm*>(head)) return ask->mainText->GetText();
        if (auto* notice = dynamic_cast<UIDialog_Notice*>(head)) return notice->noticeText->GetText();
        return "";
    }
    // A notice has a single button, so confirm makes no difference there. The Run afterwards gives
    // the dialog time to close and the next one time to open. With no dialog open the ASSERT
    // leaves this helper, not the calling test.
    void Answer(bool confirm) {
        UIDialog* head = OpenDialog();
        ASSERT_NE(head, nullptr);
        if (auto* ask = dynamic_cast<UIDialog_AskConfirm*>(head)) (confirm ? ask->confirmButton : ask->cancelButton)->Press();
        else if (auto* notice = dynamic_cast<UIDialog_Notice*>(head)) notice->confirmButton->Press();
        Run(1.0f);
    }
    // Null when the record holds no entry for the section, so callers test the pointer before
    // reading it.
    const ChapterRecordModel* Entry(ChapterID id) { return chapterRecord.ChapterRecord().GetSavedChapter(id); }
};

TEST_F(StoryEndingWorld, EveryEndingTypeUpdatesTheRecordAndLeadsToItsFollowUp) {
    struct Case {
        ChapterID section;
        const char* title;
        // False also covers a section that has no entry in the record.
        bool finished;
        bool gameOver;
        std::optional<ChapterID> madeAvailable;
        // The current chapter can move on without the next section becoming available: after 2-15
        // it is 3-1, though madeAvailable is empty.
        ChapterID currentAfter;
        const char* followUpText; // the dialog that opens, or null
        const char* followUpScene; // the scene loaded at once, or null
    };
    // One row for each endingType from 0 to 5, in the order of the node list. A nextChapter of -1,
    // -1 leaves the current chapter where it was, as for 3-4, 12-19 and 21-6.
    const Case cases[] = {
        {{3, 1}, "CP03_SE01", true, false, ChapterID(3, 2), {3, 2}, "Go on to the next section?", nullptr},
        {{3, 4}, "CP03_SE04_Bad", false, true, std::nullopt, {3, 4}, "Try this section again?", nullptr},
        {{4, 17}, "CP04_SE17", true, false, ChapterID(11, 1), {11, 1}, "You have finished the common route!", nullptr},
        {{12, 19}, "CP12_SE19", true, false, std::nullopt, {12, 19}, "BEST END", nullptr},
        {{2, 15}, "CP02_SE15", true, false, std::nullopt, {3, 1}, nullptr, "TrialEndScene"},
        {{21, 6}, "CP21_SE06", true, false, std::nullopt, {21, 6}, nullptr, "BreedingScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Every case starts from a fresh scene, so a dialog left open by the previous row cannot
        // be mistaken for this one's. The services went with the old scene and are built again,
        // and the record and both lists are emptied.
        scenes.UnloadAll();
        scene = scenes.LoadScene("Test");
        BuildServices();
        chapterRecord.ChapterRecord().Reset();
        loads.clear();
        musicStops.clear();
        Play(c.section);
        ASSERT_NE(ending->CurrentChapterNodeModel(), nullptr);
        Finish(c.title);
        EXPECT_TRUE(flow->IsStoryEnded());
        const ChapterRecordModel* entry = Entry(c.section);
        EXPECT_EQ(entry && entry->IsFinish(), c.finished);
        EXPECT_EQ(chapterRecord.ChapterRecord().HasGameOverEnding(c.section), c.gameOver);
        if (c.madeAvailable) {
            ASSERT_NE(Entry(*c.madeAvailable), nullptr);
            EXPECT_TRUE(Entry(*c.madeAvailable)->IsAvailable());
        }
        // Nothing else changes: (1, 1), the finished section, the one made available.
        EXPECT_EQ(chapterRecord.ChapterRecord().SavedChapter().size(), 1u + (c.finished ? 1u : 0u) + (c.madeAvailable ? 1u : 0u));
        EXPECT_EQ(StorySceneController::CurrentChapterID(), std::optional<ChapterID>(c.currentAfter));
        // Checked before any time passes: the ending asks for exactly one stop, with a fade of 1,
        // while the finish event is being handled.
        EXPECT_EQ(musicStops, std::vector<float> {1.0f});
        Run(3.0f);
        if (c.followUpText) EXPECT_NE(OpenText().find(c.followUpText), std::string::npos) << OpenText();
        else EXPECT_EQ(OpenDialog(), nullptr);
        // An ending that opens a dialog must not load anything until the player answers.
        if (c.followUpScene) EXPECT_EQ(loads, std::vector<std::string> {c.followUpScene});
        else EXPECT_TRUE(loads.empty());
    }
}

// Walks the loop between the two questions: no to the retry leads to the menu question, and no to
// that leads back. The single StoryScene load at the end shows that going round the loop requested
// nothing.
TEST_F(StoryEndingWorld, AfterAGameOverRetryReplaysTheSameSectionAndDecliningOffersTheMenu) {
    Play(ChapterID(3, 4));
    Finish("CP03_SE04_Bad");
    Run(3.0f);
    EXPECT_FALSE(Entry(ChapterID(3, 4)) && Entry(ChapterID(3, 4))->IsFinish());
    ASSERT_NE(OpenText().find("Try this section again?"), std::string::npos);
    Answer(false);
    EXPECT_EQ(OpenText(), "Return to the main menu?");
    Answer(false);
    ASSERT_NE(OpenText().find("Try this section again?"), std::string::npos) << "declining the menu reopens the retry";
    Answer(true);
    EXPECT_EQ(loads, std::vector<std::string> {"StoryScene"});
    EXPECT_EQ(StorySceneController::CurrentChapterID(), std::optional<ChapterID>(ChapterID(3, 4)));
}

TEST_F(StoryEndingWorld, AStageClearOffersTheNextSectionThroughTheChapterSelection) {
    Play(ChapterID(3, 1));
    Finish("CP03_SE01");
    Run(3.0f);
    ASSERT_NE(OpenText().find("Go on to the next section?"), std::string::npos);
    Answer(true);
    // 3-2 costs a ticket and the test's account has none to spend: the ticket question,
    // declined, brings the way back to the menu, whose cancel reopens the offer.
    EXPECT_EQ(ChapterSelectionController::loadingChapterID, std::optional<ChapterID>(ChapterID(3, 2)));
    ASSERT_NE(OpenText().find("story ticket"), std::string::npos) << OpenText();
    Answer(false);
    EXPECT_EQ(OpenText(), "Return to the main menu?");
    Answer(false);
    ASSERT_NE(OpenText().find("Go on to the next section?"), std::string::npos);
    // With 3-2 unlocked the ticket question no longer comes up, so the same answer now leads
    // straight to the load.
    chapterRecord.ChapterRecord().UnlockChapter(ChapterID(3, 2));
    Answer(true);
    EXPECT_EQ(loads, std::vector<std::string> {"StoryScene"});
    EXPECT_EQ(StorySceneController::CurrentChapterID(), std::optional<ChapterID>(ChapterID(3, 2)));
}

TEST_F(StoryEndingWorld, TheCharacterRouteNoticeNamesTheCharacterInItsColourAndItsEnding) {
    Play(ChapterID(12, 19));
    // The model is handed to the view after Play, because Play is what creates the view. Its name
    // is a localisation key, which the English table turns into Kit in the expected text, and its
    // colour returns as the tag around that name.
    auto kit = std::make_shared<StoryCharacterUIModel>();
    kit->characterID = 6;
    kit->characterName = "CHARACTER_NAME_KIT";
    kit->logTextColor = *Color32::FromHex("#E0507EFF");
    view->storyCharacterUIModels = {kit};
    Finish("CP12_SE19");
    Run(1.0f);
    EXPECT_EQ(OpenText(), "<color=#E0507EFF>Kit</color>'s route: BEST END\nThank you for playing!");
    Answer(true);
    EXPECT_EQ(loads, std::vector<std::string> {"MainMenuScene"});
}

TEST_F(StoryEndingWorld, AConversationThatIsNoEndingChangesNothingAndADeadEndOffersTheMenu) {
    Play(ChapterID(3, 1));
    LogCapture log;
    // Node 3-1 lists only CP03_SE01 as an ending, so this title matches none. The one saved
    // chapter expected below is the 1-1 entry that a reset record starts with.
    Finish("CP03_SE01_Intro");
    Run(1.0f);
    EXPECT_FALSE(flow->IsStoryEnded());
    EXPECT_EQ(chapterRecord.ChapterRecord().SavedChapter().size(), 1u);
    EXPECT_EQ(StorySceneController::CurrentChapterID(), std::optional<ChapterID>(ChapterID(3, 1)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The conversation CP03_SE01_Intro finished but is no ending of "
                                                        "CP03_SE01, and nothing follows it; the way back to the menu is offered."));
    EXPECT_EQ(OpenText(), "Return to the main menu?");
}

TEST_F(StoryEndingWorld, ASectionWithoutANodeIsLoggedAndItsEndOffersTheMenu) {
    // Capture starts before Play because the failed load is logged while the scene is being built
    // and updated. The catalog has no entry for 9-9.
    LogCapture log;
    Play(ChapterID(9, 9));
    EXPECT_TRUE(ending->IsNodeMissing());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "The chapter node Assets/ScriptableObjects/Story/ChapterNodelModels/ChapterNodeModel_CP09_SE09.asset "
                             "could not be loaded, so this section's endings are unknown; when its story finishes, the way "
                             "back to the menu is offered."));
    Finish("CP09_SE09");
    Run(1.0f);
    EXPECT_EQ(OpenText(), "Return to the main menu?");
    Answer(true);
    EXPECT_EQ(loads, std::vector<std::string> {"MainMenuScene"});
}

TEST_F(StoryEndingWorld, ARouteEndingOutsideTheCharacterChaptersNamesNoCharacter) {
    LogCapture log;
    // The node is made by hand and passed straight to the view; playing 3-1 only supplies that
    // view. The warning must name the node's own section, CP03_SE09, not the one being played.
    ChapterNodeModel node;
    node.SetChapterID(ChapterID(3, 9));
    node.SetNodeType(ChapterNodeType::Ending_Good);
    Play(ChapterID(3, 1));
    EXPECT_EQ(view->CharacterEndingText(&node), "Route complete: GOOD END\nThank you for playing!");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "The character route ending of CP03_SE09 is outside chapters 11 to 14; no character is named."));
}

// The route choice exists from the start but stays hidden behind the notice; closing the notice is
// what shows it. The second Run gives its text time to reach full opacity.
TEST_F(StoryEndingWorld, TheEndOfTheCommonRouteShowsTheRouteChoiceOnceItsNoticeCloses) {
    Play(ChapterID(4, 17));
    UICharacterRouteSelectBehaviour* routes = view->uiCharacterRouteSelectBehaviour;
    ASSERT_NE(routes, nullptr);
    Finish("CP04_SE17");
    Run(1.0f);
    // Initialised (locked, hidden) while the notice is up.
    EXPECT_NE(OpenText().find("You have finished the common route!"), std::string::npos) << OpenText();
    EXPECT_FALSE(routes->canvas->Enabled());
    for (UICharacterRouteButton* button : routes->characterChapterButtons) EXPECT_TRUE(button->IsLock());
    Answer(true);
    Run(1.0f);
    EXPECT_TRUE(routes->canvas->Enabled());
    EXPECT_FLOAT_EQ(routes->selectCharacterText->Alpha(), 1.0f);
    EXPECT_TRUE(loads.empty()) << "the player stays for the choice";
}

} // namespace
