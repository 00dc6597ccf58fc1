/*
 * Follows a resume point through its whole life: recorded as lines are shown, written to disk,
 * offered when the section is entered again, then used, refused or rejected. The fixture plays a
 * four-line conversation whose second line changes the stage, and keeps the resume record outside
 * the scene so that it survives a reload. A test plays to the fourth line, reopens the scene, puts
 * the point back, loads the section and ends the intro, which is the moment the player is asked.
 * The model must be ready before the intro ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/GameSceneServices.h"
#include "content/story/StoryContentTypes.h"
#include "dialogue/StoryBuilder.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "game/story/controller/StorySceneWorld.h"
#include "records/PlayerPersistentData.h"
#include "records/StoryResumeRecordAsset.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "story/controller/StoryResumeController.h"
#include "story/presenters/StoryCGBehaviour.h"
#include "support/LogCapture.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_AskConfirm.h"

using testing_support::LogCapture;

namespace {

// Section 1-1 of the shipped content over the test cast, with a story of its own: five
// lines, the third of which changes the stage. The app's dialogs are there to ask.
struct StoryResumeTest : StorySceneWorld {
    StoryResumeRecordAsset resumeRecord;
    // Clip name and fade time of every play request, in order.
    std::vector<std::pair<std::string, float>> musicPlayed;

    void SetUp() override {
        StorySceneWorld::SetUp();
        StoryContentTypes::Register(engine::Assets::System());
        context.storyResumeRecordAsset = &resumeRecord;
        context.chapterID = ChapterID(1, 1);
        // The play callback records its request; the other two callbacks do nothing, so no sound
        // device is involved.
        context.audio = {[this](const engine::AudioClip* clip, float fade) { musicPlayed.emplace_back(clip->Name(), fade); },
                         [](const engine::AudioClip*) {}, [](float) {}};
        // PlayMusic in the second line looks the clip up by this name.
        general->AddAudioClip(StoryAudioClip(engine::AudioClip::Create("Story_Daily", 10.0f)));
        StoryBuilder story;
        story.AddActor(3, "June", false);
        story.AddConversation(1, "CP01_SE01");
        story.Entry(1, 1, 3, "One.");
        // These commands belong to entry 2. At entry 4 they lie in the past, so a scene that
        // starts there can get this stage back only from the saved point.
        story.Entry(1, 2, 3, "Two.").SetSequence(
            "GoToLocation(2); ShowCharacters(3, 5); SetCharacterOutlook(casual, 5); "
            "SetCharacterExpression(Happy_01, 3); ShowCG(CG_A); PlayMusic(Story_Daily)");
        story.Entry(1, 3, 3, "Three.");
        story.Entry(1, 4, 3, "Four.");
        // Links 0 to 1, 1 to 2, 2 to 3 and 3 to 4. Entry 4 has no link onward, so continuing from
        // it ends the conversation.
        for (int entry = 0; entry < 4; ++entry) story.Link(1, entry, entry + 1);
        system.LoadDatabase(story.database);
    }
    void TearDown() override {
        StorySceneController::SetCurrentChapterID(std::nullopt);
        StorySceneWorld::TearDown();
    }

    // A fresh scene, as when the story scene is entered again.
    void Reopen() {
        scenes.UnloadAll();
        scene = scenes.LoadScene("Test");
    }
    // The scene with its services, the section's model loaded; the intro has not ended.
    void BuildSection() {
        GameSceneServices::Build(*scene);
        Build();
        for (int i = 0; i < 3; ++i) {
            engine::Assets::Update();
            Frame();
        }
        ASSERT_TRUE(controller->IsModelReady());
    }
    // Gives -1 when no conversation runs, which matches no entry of the story.
    int ShownEntry() const {
        const auto* state = system.CurrentConversationState();
        return state ? state->subtitle.EntryID() : -1;
    }
    const StoryResumePoint* Point() const { return resumeRecord.StoryResumeRecord().GetResumePoint(ChapterID(1, 1)); }
    // Null when there is no dialog controller, when nothing is queued, or when the dialog at the
    // head is of another kind.
    UIDialog_AskConfirm* Question() const {
        auto* head = UIDialogController::Instance() ? UIDialogController::Instance()->QueueHead() : nullptr;
        return dynamic_cast<UIDialog_AskConfirm*>(head);
    }
    // Plays the section up to its fourth line, as a player who then quits.
    void PlayToTheFourthLine() {
        BuildSection();
        flow->EndIntro();
        // Ending the intro shows entry 1; three continues then lead through 2 and 3 to 4.
        for (int i = 0; i < 3; ++i) system.Continue();
        ASSERT_EQ(ShownEntry(), 4);
    }
    // Half a second of frames before the press lets the dialog come up, and half a second after
    // lets the answer take effect.
    void Answer(bool confirm) {
        Run(0.5f);
        UIDialog_AskConfirm* ask = Question();
        ASSERT_NE(ask, nullptr) << "the question is asked";
        (confirm ? ask->confirmButton : ask->cancelButton)->Press();
        Run(0.5f);
    }
};

TEST_F(StoryResumeTest, TheLastLineShownIsKeptAndForgottenWhenTheStoryEnds) {
    PlayToTheFourthLine();
    const StoryResumePoint* point = Point();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->conversationID, 1);
    EXPECT_EQ(point->entryID, 4);

    // Quitting writes it with the other records; the section's end forgets it, also on disk.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("story-resume-" + std::to_string(::getpid()));
    // The process id in the name keeps parallel runs apart; a leftover folder of the same name is
    // removed so that old files cannot satisfy the checks.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::DataFolder::SetPath(folder);
    auto* store = scene->CreateGameObject("MainApp")->AddComponent<PlayerPersistentData>(
        std::vector<GameRecordAsset*> {&resumeRecord});
    store->SaveGameRecord();
    const std::filesystem::path file = folder / StoryResumeRecordAsset::savedFileName;
    EXPECT_NE(engine::Files::ReadText(file).value_or("").find("\"entryID\":4"), std::string::npos);

    // The point has to leave the record before the end's save runs, otherwise the file would still
    // offer a section that is finished.
    flow->EndStory(nullptr, StoryEndingType::STAGE_CLEAR);
    EXPECT_EQ(Point(), nullptr);
    EXPECT_EQ(engine::Files::ReadText(file).value_or("<missing>"), R"({"resumePoints":[]})")
        << "the end's save already leaves the point out";
    engine::DataFolder::SetPath({});
    std::filesystem::remove_all(folder);
}

TEST_F(StoryResumeTest, ContinuingRebuildsTheStageAndStartsAtTheSavedLine) {
    PlayToTheFourthLine();
    // Taken by value, since Point() leads into the live record, which changes as soon as another
    // line is shown.
    const StoryResumePoint saved = *Point();
    // The player comes back another day: a new scene with the record as it was saved.
    Reopen();
    // The first playthrough already asked for Story_Daily. After clearing, the single entry
    // expected below can come only from rebuilding the stage.
    musicPlayed.clear();
    resumeRecord.StoryResumeRecord().SetResumePoint(saved);
    BuildSection();
    flow->EndIntro();
    EXPECT_FALSE(system.IsConversationActive()) << "the question comes before the first line";
    Answer(true);

    EXPECT_EQ(ShownEntry(), 4);
    EXPECT_EQ(stage->LastCharacterIDs(), (std::vector<int> {3, 5}));
    EXPECT_EQ(controller->GetStoryCharacter(5)->CurrentOutlook(), "casual");
    EXPECT_EQ(controller->GetStoryCharacter(3)->CurrentExpression(), "Happy_01");
    EXPECT_EQ(controller->GetUICharacter(3)->CurrentExpression(), "Happy_01") << "the panel copy too";
    EXPECT_EQ(controller->LastLocationID(), 2);
    // The local origin is where a shown CG stands; a hidden one waits at its spawn position.
    EXPECT_EQ(controller->GetCG("CG_A")->transform()->LocalPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_EQ(musicPlayed.size(), 1u);
    EXPECT_EQ(musicPlayed[0].first, "Story_Daily");
    system.Continue();
    EXPECT_FALSE(system.IsConversationActive()) << "the section goes on from there to its end";
}

TEST_F(StoryResumeTest, StartingOverPlaysTheFirstLineAndForgetsThePoint) {
    PlayToTheFourthLine();
    const StoryResumePoint saved = *Point();
    Reopen();
    resumeRecord.StoryResumeRecord().SetResumePoint(saved);
    BuildSection();
    flow->EndIntro();
    Answer(false);
    EXPECT_EQ(ShownEntry(), 1);
    EXPECT_TRUE(stage->LastCharacterIDs().empty());
    ASSERT_NE(Point(), nullptr);
    // The first line shown after starting over is recorded like any other, so the point exists
    // again, now with entry 1 instead of 4.
    EXPECT_EQ(Point()->entryID, 1) << "the old point is gone; the new run keeps its own";
}

// A point the section cannot use is reported and the section plays from the top, unasked.
TEST_F(StoryResumeTest, ADamagedPointStartsFromTheFirstLineWithALogLine) {
    // `what` labels the failing case in the test output; `reason` is a fragment the warning has to
    // contain.
    struct Case {
        const char* what;
        int entryID;
        const char* stage;
        const char* reason;
    };
    // The first five cases use the valid entry 4 with a stage that cannot be applied; the last has
    // a readable stage but entry 99, which the story does not hold.
    const std::vector<Case> cases {
        {"a stage that does not read", 4, R"({"characterIDs":[3,)", "its stage does not read"},
        {"a stage of the wrong shape", 4, R"({"characterIDs":"three"})", "its stage does not read"},
        {"a character the section lacks", 4, R"({"characterIDs":[42]})", "no character 42"},
        {"an unknown outfit", 4, R"({"looks":[{"characterID":5,"outlook":"gown","expression":"Normal_01"}]})", "no outlook gown"},
        {"a CG the section lacks", 4, R"({"cgID":"CG_NONE"})", "no CG CG_NONE"},
        {"a line the story lacks", 99, R"({})", "no line 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reopen();
        resumeRecord.StoryResumeRecord().SetResumePoint({ChapterID(1, 1), 1, c.entryID, c.stage});
        // Capturing starts before the section is built, so the warning is caught whether it comes
        // with the model or at the intro's end.
        LogCapture log;
        BuildSection();
        flow->EndIntro();
        EXPECT_EQ(Question(), nullptr) << "nothing to ask";
        EXPECT_EQ(ShownEntry(), 1);
        // Both fragments must stand in the same warning; two warnings holding one each would not
        // count.
        bool named = false;
        for (const std::string& warning : log.Texts(engine::LogLevel::Warning)) {
            named = named || (warning.find("resume point of section CP01_SE01") != std::string::npos &&
                              warning.find(c.reason) != std::string::npos);
        }
        EXPECT_TRUE(named) << "a warning gives the reason";
        // Ends the conversation that started at entry 1 before the next case unloads this scene.
        system.StopConversation();
    }
}

} // namespace
