/*
 * Plays the story's sequencer commands against a built story scene and checks what they log and
 * what they change. Most rules sit in a table of cases that one test plays in order on the same
 * scene, comparing the warnings and errors exactly and then running an optional check. Audio goes
 * to recording callbacks, so music and sounds are checked by clip name and fade time. Further
 * tests cover the debug level, the zoom-out duration and whether each known story word has a
 * command.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/sequencer/DialogueDebug.h"
#include "dialogue/sequencer/Sequencer.h"
#include "dialogue/sequencer/SequencerCommandRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "story/presenters/StoryItemBehaviour.h"
#include "game/story/controller/StorySceneWorld.h"
#include "story/context/StorySceneAudio.h"
#include "story/commands/StorySequencerCommands.h"
#include "support/LogCapture.h"
#include "tools/StoryCommandWords.h"

using engine::LogLevel;
using testing_support::LogCapture;

namespace {

// The story scene of StorySceneWorld with the game's commands in a sequencer of their own.
// The line's speaker is June (id 3) unless a case says otherwise; the clip "Theme" is known.
struct StoryCommandsTest : StorySceneWorld {
    // Declared before the sequencer that is built from it, so it is destroyed after it.
    dialogue::SequencerCommandRegistry registry;
    std::unique_ptr<dialogue::Sequencer> sequencer;
    // Clip name and fade time of each start. Sound effects have no fade and are stored with -1,
    // which tells them apart from music.
    std::vector<std::pair<std::string, float>> played;
    // Fade time of the last stop request, empty while nothing has asked the music to stop.
    std::optional<float> stopped;

    void SetUp() override {
        StorySceneWorld::SetUp();
        general->AddAudioClip(StoryAudioClip(engine::AudioClip::Create("Theme", 10.0f)));
        StorySequencerCommands::Register(registry);
        sequencer = std::make_unique<dialogue::Sequencer>(registry);
        // The callbacks are, in order: start music with a fade, play a sound effect, stop music
        // with a fade. They are set before Build(), along with the clip, so the scene is built
        // with them.
        context.audio = {[this](const engine::AudioClip* clip, float fade) { played.emplace_back(clip->Name(), fade); },
                         [this](const engine::AudioClip* clip) { played.emplace_back(clip->Name(), -1.0f); },
                         [this](float fade) { stopped = fade; }};
        Build();
        // The table expects warnings that a stricter level would swallow, so the level is set here
        // and not taken from whatever ran before.
        dialogue::DialogueDebug::SetLevel(dialogue::DebugLevel::Warnings);
    }
    void TearDown() override {
        // The level is global and one test changes it, so it is put back for the tests that
        // follow.
        dialogue::DialogueDebug::SetLevel(dialogue::DebugLevel::Warnings);
        StorySceneWorld::TearDown();
    }

    StoryCharacterRuntimeObject* June() const { return controller->GetStoryCharacter(3); }

    // Plays one sequence as if the given object were speaking. A null speaker leaves the life
    // token unset and the speaker untracked, which stands for a line without a speaker.
    void Play(const std::string& sequence, engine::GameObject* speaker) {
        dialogue::SequenceContext context;
        context.speaker = speaker;
        if (speaker) {
            context.speakerLife = speaker->LifeToken();
            context.speakerTracked = true;
        }
        sequencer->Play(sequence, context);
        // An update of zero seconds lets the commands run without moving time on, so checks see
        // the state right after the command.
        sequencer->Update(0.0f);
    }
};

// June is a full story character, Bare is an object without the character component, and None
// means a null speaker. The last two differ: CharacterTalk warns for Bare but stays silent for
// None.
enum class Speaker { June, Bare, None };

struct Case {
    std::string sequence;
    std::vector<std::pair<LogLevel, std::string>> logs; // exactly these warnings and errors, in order
    // Left empty when the log alone decides the case.
    std::function<void(StoryCommandsTest&)> check = {};
    Speaker speaker = Speaker::June;
};

// The cases share one scene and run from top to bottom, so what one changes is still there for the
// next. Keep this in mind when adding or moving a case: the fade-in that starts from black follows
// the fade-out, and the unknown filter comes before the one that sets an effect.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases {
        {"CameraAnimation()", {{LogLevel::Warning, "Parlance: Sequencer: CameraAnimation(animationTrack[NONE]) input is missing"}}},
        {"CameraAnimation(none)", {{LogLevel::Warning, "Parlance: Sequencer: CameraAnimation(animationTrack[none]) input is missing"}}},
        {"CameraAnimation(sideways)",
         {{LogLevel::Warning, "Parlance: Sequencer: CameraAnimation(animationTrack[sideways]) input is invalid"}}},
        {"CameraAnimation(left_to_right)", {}, [](StoryCommandsTest& t) { EXPECT_TRUE(t.sceneCamera->IsAnimating()); }},
        {"CameraAnimation(3)", {}, [](StoryCommandsTest& t) { EXPECT_TRUE(t.sceneCamera->IsAnimating()); }},
        {"CameraCharacterZoomIn()",
         {{LogLevel::Warning, "Parlance: Sequencer: CameraCharacterZoomIn(characterID[]) character id no valid"}}},
        {"CameraCharacterZoomIn(5, 0.5, 0.05)",
         {{LogLevel::Warning, "Zoom In Character fail, character with id:[5] is hidden"}}},
        {"CameraFadeOut(-3)", {}, [](StoryCommandsTest& t) {
             // Play() adds no time, so one frame is run here. A negative duration has to be
             // finished by then.
             t.Frame();
             EXPECT_FLOAT_EQ(t.FadeAlpha(), 1.0f) << "black within a frame";
         }},
        {"CameraFadeIn()", {}, [](StoryCommandsTest& t) { EXPECT_FLOAT_EQ(t.FadeAlpha(), 1.0f) << "from black"; }},
        {"CameraFilter()", {{LogLevel::Error, "Parlance: Sequencer: CameraFilter(filterName[])"}}},
        {"CameraFilter(sepia)", {}, [](StoryCommandsTest& t) {
             // An unknown filter name logs nothing and leaves no effect. This holds only while no
             // earlier case has set one.
             EXPECT_EQ(t.visualCamera->CurrentEffect(), PostProcessEffect::NONE);
         }},
        {"CameraFilter(flash_back)", {}, [](StoryCommandsTest& t) {
             EXPECT_EQ(t.visualCamera->CurrentEffect(), PostProcessEffect::FLASH_BACK);
         }},
        {"CameraVibrate(large)", {}},
        {"CameraVibrate(default)", {}},
        {"CameraVibrate(huge)", {{LogLevel::Warning, "Parlance: Sequencer: CameraVibrate(vibrateLevel[huge]) input not valid"}}},
        {"CharacterTalk(true)", {}, [](StoryCommandsTest& t) { EXPECT_TRUE(t.June()->IsTalking()); }},
        {"CharacterTalk(true)", {}, {}, Speaker::None},
        {"CharacterTalk(true)",
         {{LogLevel::Warning,
           "Parlance: Sequencer: CharacterTalk(talkStatus[true]) StoryCharacterRuntimeObject component wasn't found, the "
           "speaker actor gameobject is probably missing a StoryCharacterRuntimeObject component."}},
         {},
         Speaker::Bare},
        {"CharacterVibrate(large)",
         {{LogLevel::Warning,
           "Parlance: Sequencer: SequencerCommandCharacterVibrate(characterID[-1], vibrateLevel[large]) input not valid"}}},
        {"CharacterVibrate(LARGE)", {}},
        {"CharacterVibrate(DEFAULT)", {}},
        {"CharacterVibrate()", {}},
        {"CharacterVibrate(SMALL, 5)", {}},
        {"CharacterVibrate(SMALL, 42)",
         {{LogLevel::Warning,
           "Parlance: Sequencer: SequencerCommandCharacterVibrate(vibrateLevel[SMALL], characterID[42]) input not valid"}}},
        {"GoToLocation(-2)",
         {{LogLevel::Warning, "Parlance: Sequencer: GoToLocation(int locationID) id '-2' wasn't found."},
          {LogLevel::Warning, "Location id: -2 not spawned, please sure this location is added to StorySceneModel"}}},
        {"GoToLocation(2)", {}, [](StoryCommandsTest& t) { EXPECT_EQ(t.controller->LastLocationID(), 2); }},
        {"HideCG()", {{LogLevel::Error, "Parlance: Sequencer: HideCG(id[])"}}},
        {"ShowCG()", {{LogLevel::Error, "Parlance: Sequencer: ShowCG(id[])"}}},
        {"ShowCG(CG_A)", {}, [](StoryCommandsTest& t) { EXPECT_TRUE(t.chapterRecord.ChapterRecord().HasCG("CG_A")); }},
        {"ShowItem()", {{LogLevel::Error, "Parlance: Sequencer: ShowItem(id[])"}}},
        {"ShowItem(ITEM_A)", {}, [](StoryCommandsTest& t) { EXPECT_TRUE(t.item->canvas->Enabled()); }},
        {"HideComics(sideways)", {{LogLevel::Warning, "Parlance: Sequencer: HideComics() ExitEffect 'sideways' wasn't found."}}},
        {"ShowComics()", {{LogLevel::Warning, "Parlance: Sequencer: ShowComics() id '' wasn't found."}}},
        {"ShowComics(COMICS_A, spin)",
         {{LogLevel::Warning, "Parlance: Sequencer: ShowComics() EntryEffect 'spin' wasn't found."}},
         [](StoryCommandsTest& t) { EXPECT_TRUE(t.comics->IsShow()); }},
        {"ShowComics(COMICS_A, zoom_in, jelly, VIBRATE)", {}, [](StoryCommandsTest& t) {
             // The effect names are accepted in either case: zoom_in and VIBRATE here, ZOOM_IN in
             // the next case.
             EXPECT_TRUE(t.comics->IsShow());
             // No time has passed since the command, so this is the first scale of the entry
             // effect.
             EXPECT_FLOAT_EQ(t.comics->transform()->LocalScale().x, 0.0f) << "the zoom starts from nothing";
         }},
        {"ShowComics(COMICS_A, ZOOM_IN, jelly, shaky)",
         {{LogLevel::Warning, "Parlance: Sequencer: ShowComics() MiddleEffect 'shaky' wasn't found."}},
         [](StoryCommandsTest& t) { EXPECT_TRUE(t.comics->IsShow()); }},
        {"PerspectiveChange()", {{LogLevel::Error, "Parlance: Sequencer: PerspectiveChange(id[])"}}},
        {"PerspectiveChange(4)", {{LogLevel::Warning, "Perspective Change failed. Cannot find character id:[4]"}}},
        {"PlayMusic()", {{LogLevel::Warning, "Parlance: Sequencer: PlayMusic(string audioClip) name '' is invalid."}}},
        {"PlayMusic(Nowhere, 1)", {{LogLevel::Warning, "PlayMusic(Nowhere) failed, cannot find audio clip."}}},
        {"PlayMusic(Theme, 1.5)", {}, [](StoryCommandsTest& t) {
             ASSERT_EQ(t.played.size(), 1u);
             // The fade is rounded to whole seconds, with halves going to the even number: 1.5
             // becomes 2 and 2.5 also becomes 2, where ordinary rounding would give 3. In the
             // cases below, 0.4 becomes 0 and -4 is raised to 0.
             EXPECT_FLOAT_EQ(t.played[0].second, 2.0f);
         }},
        {"PlayMusic(Theme, 2.5)", {}, [](StoryCommandsTest& t) { EXPECT_FLOAT_EQ(t.played.at(0).second, 2.0f); }},
        {"PlayMusic(Theme, 0.4)", {}, [](StoryCommandsTest& t) { EXPECT_FLOAT_EQ(t.played.at(0).second, 0.0f); }},
        {"PlayMusic(Theme, -4)", {}, [](StoryCommandsTest& t) { EXPECT_FLOAT_EQ(t.played.at(0).second, 0.0f); }},
        {"PlaySFX(Theme, 3)", {}, [](StoryCommandsTest& t) { EXPECT_EQ(t.played.at(0).first, "Theme"); }},
        {"PlaySFX(Nowhere)", {{LogLevel::Warning, "PlaySFX(Nowhere) failed, cannot find audio clip."}}},
        {"PlaySFX()", {{LogLevel::Warning, "Parlance: Sequencer: PlaySFX(string audioClip) name '' is invalid."}}},
        {"StopMusic(1)", {}, [](StoryCommandsTest& t) { EXPECT_EQ(t.stopped, 1.0f); }},
        {"SetCharacterExpression(Happy_01)", {}, [](StoryCommandsTest& t) {
             // No id is given, so the command falls back to the speaker.
             EXPECT_EQ(t.June()->CurrentExpression(), "Happy_01");
         }},
        {"SetCharacterOutlook(casual, 5)", {}, [](StoryCommandsTest& t) {
             // An explicit id wins over the speaker: character 5 changes while June, who speaks,
             // keeps her outfit.
             EXPECT_EQ(t.controller->GetStoryCharacter(5)->CurrentOutlook(), "casual");
             EXPECT_EQ(t.June()->CurrentOutlook(), "main");
         }},
        {"SetCharacterExpression(Happy_01)", {}, {}, Speaker::None},
        {"SetCharacterOutlook(casual)",
         {{LogLevel::Warning,
           "Parlance: Sequencer: SetCharacterOutlook(casual, -1), StoryCharacterRuntimeObject component wasn't found, the "
           "speaker actor gameobject is probably missing a StoryCharacterRuntimeObject component."},
          {LogLevel::Warning, "SetCharacterOutlook failed, invalid character id: -1"}},
         {},
         Speaker::Bare},
        {"ShowCharacters(3, x, 5)",
         {{LogLevel::Warning, "Parlance: Sequencer: ShowCharacters(int[] characterID) id 'x' wasn't found."},
          {LogLevel::Warning, "Story character id: -1 not found, make sure the character is assigned to character camera."}},
         [](StoryCommandsTest& t) { EXPECT_EQ(t.stage->GetCharacterSeats().size(), 3u); }},
        {"ShowCharacters(3, 5)", {}, [](StoryCommandsTest& t) {
             // Both ids are readable here and are kept in the order given. In the case above, the
             // unreadable 'x' becomes -1 and still takes a seat, which makes three.
             EXPECT_EQ(t.stage->LastCharacterIDs(), (std::vector<int> {3, 5}));
         }},
    };
    return cases;
}

TEST_F(StoryCommandsTest, EveryParameterRule) {
    engine::GameObject* bare = scene->CreateGameObject("Bare Speaker");
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.sequence);
        // The checks read the first recorded entry, so leftovers from an earlier case would be
        // mistaken for this one's.
        played.clear();
        stopped.reset();
        engine::GameObject* speaker = c.speaker == Speaker::June   ? June()->gameObject()
                                      : c.speaker == Speaker::Bare ? bare
                                                                   : nullptr;
        // A fresh capture for each case, opened just before playing, so it holds this case's
        // messages alone.
        LogCapture log;
        Play(c.sequence, speaker);
        // Messages below warning level are dropped, so a command may log information without
        // breaking its case.
        std::vector<std::pair<LogLevel, std::string>> problems;
        for (const auto& line : log.lines) {
            if (line.first == LogLevel::Warning || line.first == LogLevel::Error) problems.push_back(line);
        }
        // The whole list is compared, so an extra message, a missing one or a changed order fails
        // as well.
        EXPECT_EQ(problems, c.logs);
        if (c.check) c.check(*this);
        // Commands that start a longer effect, such as a fade or a zoom, do not stay in the
        // sequencer until it ends.
        EXPECT_EQ(sequencer->PlayingCount(), 0u) << "every command finishes at once";
    }
}

TEST_F(StoryCommandsTest, DebugLevelGatesAllButTheAlwaysShownMessages) {
    // At this level the CameraAnimation warning disappears, while the HideComics and PlayMusic
    // warnings still come through because they do not depend on the level.
    dialogue::DialogueDebug::SetLevel(dialogue::DebugLevel::Errors);
    LogCapture log;
    // Four commands in one sequence, each with a bad input.
    Play("CameraAnimation(); ShowCG(); HideComics(sideways); PlayMusic(Nowhere)", June()->gameObject());
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string> {"Parlance: Sequencer: HideComics() ExitEffect 'sideways' wasn't found.",
                                         "PlayMusic(Nowhere) failed, cannot find audio clip."}));
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string> {"Parlance: Sequencer: ShowCG(id[])"}));

    dialogue::DialogueDebug::SetLevel(dialogue::DebugLevel::Info);
    LogCapture info;
    Play("SetCharacterExpression(Happy_01)", June()->gameObject());
    // The script named no character. The 3 in the message is June's id, taken from the speaker.
    EXPECT_TRUE(info.Contains(LogLevel::Info, "Parlance: Sequencer: SetCharacterExpression(Happy_01, 3)"));
}

TEST_F(StoryCommandsTest, CameraCharacterZoomOutReadsItsDurationFromTheSecondParameter) {
    // June has to be on stage first, since zooming in on a hidden character is refused with a
    // warning.
    controller->ShowCharacters({3});
    Run(1.0f);
    const float defaultSize = stage->DefaultCameraSize();
    // A duration of 0 lets a single frame bring the camera in.
    Play("CameraCharacterZoomIn(3, 0)", June()->gameObject());
    Frame();
    ASSERT_LT(stage->MainCamera()->OrthographicSize(), defaultSize);
    // The 0.1 stands in the first parameter, which is not read as the duration. At 0.3 s the
    // camera must still be closer than its default, though a 0.1 s zoom would be over; at 0.3 +
    // 0.5 = 0.8 s the default 0.6 s has passed and the size is back.
    Play("CameraCharacterZoomOut(0.1)", June()->gameObject()); // the stage's default 0.6 s
    Run(0.3f);
    EXPECT_LT(stage->MainCamera()->OrthographicSize(), defaultSize);
    Run(0.5f);
    EXPECT_FLOAT_EQ(stage->MainCamera()->OrthographicSize(), defaultSize);
}

TEST_F(StoryCommandsTest, EveryStoryWordHasACommand) {
    // The word list is kept apart from the registered commands, so a word added there without a
    // command shows up here by name.
    for (std::string_view word : StoryCommandWords::All()) {
        EXPECT_NE(registry.Create(word), nullptr) << word;
    }
}

} // namespace
