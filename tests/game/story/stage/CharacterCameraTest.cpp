/*
 * Exercises the character stage: how a line-up of ids becomes seats, walks and fades, and how the
 * stage's camera zooms, follows a character and shakes. The fixture builds the stage, registers
 * characters 3, 5 and 6 and records the enter, exit and show events. A test calls ShowCharacters
 * or a camera method and then steps time with Run, in frames of 0.05 s, before it reads positions
 * and sizes; reads made without a step check what takes effect at once. The event lists and the
 * stage carry over between calls within a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/story/stage/StoryFrameWorld.h"
#include "story/cameras/CharacterVibrateType.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/stage/CharacterCamera.h"
#include "story/stage/CharacterStagePrefab.h"
#include "support/LogCapture.h"

using engine::Vector3;
using testing_support::LogCapture;

namespace {

// 2 x 5.4 x 16 / 9: the width the seats spread over on the reference screen.
constexpr float VIEW_WIDTH = 19.2f;
constexpr float STAGE_EPS = 1e-3f;

} // namespace

struct CharacterCameraTest : StoryFrameWorld {
    CharacterCamera* stage = nullptr;
    std::map<int, StoryCharacterRuntimeObject*> characters;
    std::vector<int> entered;
    std::vector<int> exited;
    int shows = 0;
    engine::Connection enterConnection, exitConnection, showConnection;

    void SetUp() override {
        StoryFrameWorld::SetUp();
        stage = CharacterStagePrefab::Build(*scene);
        // Registering does not show a character: each stays hidden off-screen until a line-up
        // names it.
        for (int id : {3, 5, 6}) {
            engine::GameObject* object = StoryCharacterPrefabs::StageCharacterPrefab()->Instantiate(*scene);
            object->SetName("Character_" + std::to_string(id));
            characters[id] = object->GetComponent<StoryCharacterRuntimeObject>();
            stage->AddCharacter(characters[id], id);
        }
        enterConnection = stage->OnCharacterEnter.Subscribe([this](int id) { entered.push_back(id); });
        exitConnection = stage->OnCharacterExit.Subscribe([this](int id) { exited.push_back(id); });
        showConnection = stage->OnShowCharacters.Subscribe([this] { ++shows; });
        Frame();
    }

    std::vector<float> SeatXs() const {
        std::vector<float> xs;
        for (engine::Transform* seat : stage->GetCharacterSeats()) xs.push_back(seat->Position().x);
        return xs;
    }
    // Call it with a registered id only: for another one the map's operator[] would insert a null
    // pointer, which is then dereferenced.
    float X(int id) { return characters[id]->transform()->Position().x; }
    engine::Camera& Camera() { return *stage->MainCamera(); }
    // Where the rig stands when its camera looks at the point (x, y).
    Vector3 CameraWorld() { return Camera().transform()->Position(); }
};

TEST_F(CharacterCameraTest, CreationMakesSpareSeatsAndTwoOffscreenSeats) {
    EXPECT_FLOAT_EQ(stage->DefaultCameraSize(), 5.4f);
    EXPECT_TRUE(stage->GetCharacterSeats().empty());
    ASSERT_EQ(stage->InactiveCharacterSeats().size(), 4u);
    for (engine::Transform* seat : stage->InactiveCharacterSeats()) {
        // The small i belongs to spares made in advance; a seat that was used and given up is
        // named "Seat [Inactive]".
        EXPECT_EQ(seat->gameObject()->Name(), "Seat [inactive]");
        EXPECT_FALSE(seat->gameObject()->ActiveSelf());
    }
    EXPECT_NEAR(stage->SeatOffscreenLeft()->Position().x, -(4.0f + VIEW_WIDTH / 2), STAGE_EPS);
    EXPECT_NEAR(stage->SeatOffscreenRight()->Position().x, 4.0f + VIEW_WIDTH / 2, STAGE_EPS);
    // Seats lie in the world plane z = 0, five units below the camera's centre.
    EXPECT_NEAR(stage->SeatOffscreenRight()->Position().y, -5.0f, STAGE_EPS);
    EXPECT_NEAR(stage->SeatOffscreenRight()->Position().z, 0.0f, STAGE_EPS);
    // Registered characters wait at the right off-screen seat.
    EXPECT_NEAR(X(3), 4.0f + VIEW_WIDTH / 2, STAGE_EPS);
}

TEST_F(CharacterCameraTest, SeatsSpreadEvenlyForOneTwoAndThreeCharacters) {
    // With n characters, seat i (from 1) stands at VIEW_WIDTH * i / (n + 1) - VIEW_WIDTH / 2. For
    // two that is 6.4 - 9.6 = -3.2 and 12.8 - 9.6 = 3.2. The cases share one stage, so they also
    // cover growing from one to three seats and falling back to one.
    const std::vector<std::pair<std::vector<int>, std::vector<float>>> cases {
        {{3}, {0.0f}},
        {{3, 5}, {-VIEW_WIDTH / 6, VIEW_WIDTH / 6}},
        {{3, 5, 6}, {-VIEW_WIDTH / 4, 0.0f, VIEW_WIDTH / 4}},
        {{5}, {0.0f}},
    };
    for (const auto& [lineUp, xs] : cases) {
        stage->ShowCharacters(lineUp);
        Run(1.5f);
        const std::vector<float> seats = SeatXs();
        ASSERT_EQ(seats.size(), xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_NEAR(seats[i], xs[i], STAGE_EPS) << lineUp.size() << " characters, seat " << i;
            EXPECT_NEAR(X(lineUp[i]), xs[i], STAGE_EPS) << "character " << lineUp[i];
            EXPECT_EQ(stage->GetCharacterSeats()[i]->gameObject()->Name(), "Seat " + std::to_string(i + 1));
        }
    }
}

TEST_F(CharacterCameraTest, SwappingTwoCharactersMovesBothWithoutFades) {
    stage->ShowCharacters({3, 5});
    Run(1.0f);
    // The first line-up reported 3 and 5 as entering; cleared so that only the swap's own events
    // count.
    entered.clear();
    stage->ShowCharacters({5, 3});
    EXPECT_TRUE(characters[3]->IsMoving());
    EXPECT_TRUE(characters[5]->IsMoving());
    Run(1.5f);
    EXPECT_NEAR(X(5), -VIEW_WIDTH / 6, STAGE_EPS);
    EXPECT_NEAR(X(3), VIEW_WIDTH / 6, STAGE_EPS);
    EXPECT_TRUE(entered.empty());
    EXPECT_TRUE(exited.empty());
    EXPECT_TRUE(characters[3]->IsShow());
    EXPECT_TRUE(characters[5]->IsShow());
}

TEST_F(CharacterCameraTest, ASecondCharacterArrivesOnTheRightSeat) {
    stage->ShowCharacters({3});
    Run(1.0f);
    entered.clear();
    stage->ShowCharacters({3, 5});
    // The newcomer is on its seat at once; the one who stays walks to the left seat.
    EXPECT_NEAR(X(5), VIEW_WIDTH / 6, STAGE_EPS);
    EXPECT_TRUE(characters[5]->IsShow());
    // Character 3 is bound for the left seat at -3.2, but stays at 0 until frames run.
    EXPECT_NEAR(X(3), 0.0f, STAGE_EPS);
    EXPECT_TRUE(characters[3]->IsMoving());
    // Both values are used as durations in seconds; the extra 0.1 adds two frames, because Run
    // rounds the total to whole frames.
    Run(characters[3]->moveSpeed + characters[3]->turnSpeed + 0.1f);
    EXPECT_NEAR(X(3), -VIEW_WIDTH / 6, STAGE_EPS);
    EXPECT_EQ(entered, std::vector<int>{5});
    EXPECT_TRUE(exited.empty());
}

TEST_F(CharacterCameraTest, ShrinkingTheLineUpParksSeatsAndFadesOutTheRest) {
    stage->ShowCharacters({3, 5, 6});
    Run(1.0f);
    // Those who leave fade where they stand, so their positions, -4.8 and 4.8, are noted now and
    // compared after the fade.
    const float xOf3 = X(3);
    const float xOf6 = X(6);
    stage->ShowCharacters({5});
    ASSERT_EQ(stage->GetCharacterSeats().size(), 1u);
    // Four spares, less three taken by the first line-up, plus the two given up: 3.
    ASSERT_EQ(stage->InactiveCharacterSeats().size(), 4u - 3u + 2u);
    // The two seats given up are the last two spares now.
    const auto& spares = stage->InactiveCharacterSeats();
    EXPECT_EQ(spares[spares.size() - 1]->gameObject()->Name(), "Seat [Inactive]");
    EXPECT_EQ(spares[spares.size() - 2]->gameObject()->Name(), "Seat [Inactive]");
    EXPECT_FALSE(spares.back()->gameObject()->ActiveSelf());
    Run(1.5f);
    EXPECT_NEAR(X(5), 0.0f, STAGE_EPS);
    EXPECT_FALSE(characters[3]->IsShow());
    EXPECT_FALSE(characters[6]->IsShow());
    EXPECT_NEAR(X(3), xOf3, STAGE_EPS);
    EXPECT_NEAR(X(6), xOf6, STAGE_EPS);
    EXPECT_EQ(exited, (std::vector<int>{3, 6}));
}

TEST_F(CharacterCameraTest, AnEmptyLineUpKeepsTheSeatsAndFadesEveryoneOut) {
    stage->ShowCharacters({3});
    Run(1.0f);
    const int showsBefore = shows;
    stage->ShowCharacters({});
    // Unlike a shorter line-up, an empty one gives no seat back.
    EXPECT_EQ(stage->GetCharacterSeats().size(), 1u);
    // Read without stepping a frame: the shown flag drops within the call, before any fade can
    // have run.
    EXPECT_FALSE(characters[3]->IsShow());
    EXPECT_EQ(exited, std::vector<int>{3});
    EXPECT_EQ(shows, showsBefore + 1);
    EXPECT_TRUE(stage->LastCharacterIDs().empty());
}

TEST_F(CharacterCameraTest, UnknownAndRepeatedIdsLeaveTheirSeatsEmpty) {
    LogCapture log;
    // The unknown id still counts for the spacing: it takes the middle seat, which leaves 3 and 5
    // on the outer two, at -4.8 and 4.8.
    stage->ShowCharacters({3, -1, 5});
    EXPECT_EQ(stage->GetCharacterSeats().size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Story character id: -1 not found, make sure the character is assigned to character camera."));
    EXPECT_NEAR(X(3), -VIEW_WIDTH / 4, STAGE_EPS);
    EXPECT_NEAR(X(5), VIEW_WIDTH / 4, STAGE_EPS);

    // The first 6 gets the left seat of two, at -3.2; the repeat leaves the right one empty.
    stage->ShowCharacters({6, 6});
    Run(1.5f);
    EXPECT_NEAR(X(6), -VIEW_WIDTH / 6, STAGE_EPS);
    // The capture spans both calls: one warning for -1, one for the repeated 6.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 2u);
}

TEST_F(CharacterCameraTest, RefusedZoomsLeaveTheCameraAlone) {
    stage->ShowCharacters({3});
    Run(1.0f);
    // Each row fails for a reason of its own: a scale under 0.1, an id not registered, and a
    // registered character not in the line-up. The -1 scale is no error, since a negative value
    // asks for the default.
    const struct {
        int id;
        float scale;
        const char* warning;
    } cases[] = {
        {3, 0.05f, "Zoom In Character fail, cannot set zoom scale less than 0.1f"},
        {42, -1.0f, "Zoom In Character fail, cannot find character with id:[42]"},
        {5, -1.0f, "Zoom In Character fail, character with id:[5] is hidden"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        stage->ZoomInCharacter(c.id, 0.2f, c.scale);
        Run(0.5f);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
        EXPECT_FLOAT_EQ(Camera().OrthographicSize(), 5.4f);
        EXPECT_EQ(stage->LastZoomInCharacterID(), -1);
    }
}

TEST_F(CharacterCameraTest, ZoomInCentresTheHeadWithTheDefaults) {
    stage->ShowCharacters({3, 5});
    Run(1.5f);
    // Negative time and scale select the defaults: a size of 0.6 * 5.4 = 3.24, not yet reached
    // after 0.3 s but reached by 0.6 s.
    stage->ZoomInCharacter(5, -1.0f, -1.0f);
    Run(0.3f);
    EXPECT_GT(Camera().OrthographicSize(), 0.6f * 5.4f);
    Run(0.3f);
    EXPECT_NEAR(Camera().OrthographicSize(), 0.6f * 5.4f, STAGE_EPS);
    const Vector3 head = characters[5]->transform()->Position() + characters[5]->HeadOffset();
    EXPECT_NEAR(CameraWorld().x, head.x, STAGE_EPS);
    EXPECT_NEAR(CameraWorld().y, head.y, STAGE_EPS);
    EXPECT_NEAR(CameraWorld().z, -10.0f, STAGE_EPS);
    EXPECT_EQ(stage->LastZoomInCharacterID(), 5);

    // Out: the size is back after 0.8 of the time, the position at the end.
    stage->ZoomOut(1.0f);
    Run(0.8f);
    EXPECT_NEAR(Camera().OrthographicSize(), 5.4f, STAGE_EPS);
    EXPECT_GT(std::abs(CameraWorld().x), 0.01f);
    Run(0.2f);
    EXPECT_NEAR(CameraWorld().x, 0.0f, STAGE_EPS);
    EXPECT_NEAR(CameraWorld().y, 0.0f, STAGE_EPS);
    EXPECT_EQ(stage->LastZoomInCharacterID(), -1);
}

TEST_F(CharacterCameraTest, TheZoomFollowsACharacterWhoChangesSeats) {
    stage->ShowCharacters({3});
    Run(1.0f);
    stage->ZoomInCharacter(3, 0.2f, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(CameraWorld().x, characters[3]->HeadOffset().x, STAGE_EPS);

    stage->ShowCharacters({5, 3});
    // The zoom retargets the walk's destination and takes the walk's time.
    const float walk = characters[3]->moveSpeed;
    Run(walk / 2);
    EXPECT_GT(CameraWorld().x, 0.1f);
    EXPECT_LT(CameraWorld().x, VIEW_WIDTH / 6);
    Run(walk / 2 + 0.1f);
    EXPECT_NEAR(CameraWorld().x, VIEW_WIDTH / 6 + characters[3]->HeadOffset().x, STAGE_EPS);
    // Retargeting keeps the scale of the first zoom, giving 2.7, and does not go back to the
    // default.
    EXPECT_NEAR(Camera().OrthographicSize(), 0.5f * 5.4f, STAGE_EPS);
    EXPECT_EQ(stage->LastZoomInCharacterID(), 3);
}

TEST_F(CharacterCameraTest, ALineUpWithoutTheZoomedCharacterZoomsOutAtOnce) {
    stage->ShowCharacters({3, 5});
    Run(1.5f);
    // A time of 0 is taken literally, unlike a negative one, so a single frame is enough to reach
    // 2.7.
    stage->ZoomInCharacter(3, 0.0f, 0.5f);
    Frame();
    ASSERT_NEAR(Camera().OrthographicSize(), 2.7f, STAGE_EPS);
    stage->ShowCharacters({5});
    Frame();
    EXPECT_NEAR(Camera().OrthographicSize(), 5.4f, STAGE_EPS);
    EXPECT_NEAR(CameraWorld().x, 0.0f, STAGE_EPS);
    EXPECT_EQ(stage->LastZoomInCharacterID(), -1);
}

TEST_F(CharacterCameraTest, ANewShakeCompletesTheRunningOne) {
    stage->Vibrate(CharacterVibrateType::Large);
    Run(0.1f);
    EXPECT_GT((CameraWorld() - Vector3 {0, 0, -10}).Magnitude(), 0.0f);
    stage->Vibrate(CharacterVibrateType::Small);
    // If the large shake were cut off rather than completed, the offset it had reached could
    // remain after the small one ends.
    Run(0.35f);
    EXPECT_NEAR(CameraWorld().x, 0.0f, STAGE_EPS);
    EXPECT_NEAR(CameraWorld().y, 0.0f, STAGE_EPS);
}

TEST_F(CharacterCameraTest, MoreCharactersThanSpareSeatsMakesNewSeatsFromTheTemplate) {
    // Set after the stage has made its four spares, so only seats created from now on follow the
    // template.
    stage->characterSeatPrefab = std::make_shared<engine::Prefab>("Seat Marker", [](engine::GameObject& root) {
        root.CreateChild("Marker");
    });
    // The unknown ids -1 and -2 take seats as well, which asks for five seats with just three
    // characters and four spares.
    stage->ShowCharacters({3, 5, 6, -1, -2});
    const auto seats = stage->GetCharacterSeats();
    ASSERT_EQ(seats.size(), 5u);
    EXPECT_TRUE(stage->InactiveCharacterSeats().empty());
    for (std::size_t k = 0; k < seats.size(); ++k) {
        EXPECT_EQ(seats[k]->gameObject()->Name(), "Seat " + std::to_string(k + 1));
        EXPECT_NEAR(seats[k]->Position().x, VIEW_WIDTH * static_cast<float>(k + 1) / 6.0f - VIEW_WIDTH / 2, STAGE_EPS);
        EXPECT_NEAR(seats[k]->Position().y, -5.0f, STAGE_EPS);
    }
    // The four made in advance were plain; the fifth is a copy of the template.
    EXPECT_EQ(seats[4]->Find("Marker") != nullptr, true);
    EXPECT_EQ(seats[0]->Find("Marker"), nullptr);
}
