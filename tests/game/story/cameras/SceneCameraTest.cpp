/*
 * Checks the sweeps, zoom, jumps and shakes of the story scene camera on a hand-stepped stage. The
 * fixture tests build a rig, let its first frame record the rest size and position, start a motion
 * and then step time to compare the camera with values worked out from the 5.4 rest size and the
 * screen shape. Sweeps and shakes move the camera locally under the rig, while GoTo moves the rig
 * itself, so a finished motion must leave the local position at rest. The last test needs no stage
 * and pins the shake presets.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "game/story/cameras/StoryStageWorld.h"
#include "story/cameras/CharacterVibrateType.h"
#include "story/cameras/StoryCameraPrefabs.h"
#include "story/cameras/StorySceneCamera.h"

using engine::Vector3;
using Track = StorySceneCamera::AnimationTrack;

namespace {

constexpr float CAMERA_EPS = 1e-4f;

} // namespace

struct SceneCameraTest : StoryStageWorld {
    StorySceneCamera* rig = nullptr;
    engine::Camera* camera = nullptr;

    void Build() {
        // The scene owns no earlier rig at this point, so each test calls this once before
        // touching rig or camera; both pointers are null until then.
        rig = StoryCameraPrefabs::BuildSceneCamera(*scene);
        camera = rig->mainCamera;
        Frame(); // first frame: size matched, defaults remembered
    }
    Vector3 CameraLocal() const { return camera->transform()->LocalPosition(); }
};

TEST_F(SceneCameraTest, FirstFrameMatchesWiderScreensAndRemembersTheRestState) {
    struct Case {
        int width, height;
        // Expected orthographic size, half the visible height: 2400x1080 gives 5.4 * 1.778 / 2.222
        // = 4.32.
        float size;
    };
    // 16:9 keeps the authored size; a wider screen (WHEN_GREATER) shrinks it so the
    // design width stays the visible width; a narrower one keeps it.
    for (Case c : {Case{1920, 1080, 5.4f}, Case{2400, 1080, 5.4f * (16.0f / 9.0f) / (2400.0f / 1080.0f)},
                   Case{1440, 1080, 5.4f}}) {
        engine::Screen::SetSize(c.width, c.height);
        // Each size gets a new rig, because the rest size is remembered on a rig's first frame.
        auto* built = StoryCameraPrefabs::BuildSceneCamera(*scene);
        Frame();
        EXPECT_NEAR(built->mainCamera->OrthographicSize(), c.size, CAMERA_EPS) << c.width;
        EXPECT_NEAR(built->DefaultCamOrthSize(), c.size, CAMERA_EPS);
        EXPECT_EQ(built->DefaultCameraLocalPosition(), Vector3(0.0f, 0.0f, StoryCameraPrefabs::CAMERA_Z));
    }
}

TEST_F(SceneCameraTest, SweepsStartOffsetMoveAcrossAndSnapBackToRest) {
    struct Case {
        Track track;
        Vector3 start;
        Vector3 end;
    };
    // S is the rest size and s the zoomed one, 4.32. The zoomed view can shift by the difference
    // before its edge passes the rest view's edge: dy = 5.4 - 4.32 = 1.08 vertically, and dx =
    // 1.08 * 1920 / 1080 = 1.92 horizontally.
    const float S = 5.4f;
    const float s = 0.8f * S;
    const float dx = (S - s) * 1920.0f / 1080.0f;
    const float dy = S - s;
    const float z = StoryCameraPrefabs::CAMERA_Z;
    Build();
    for (Case c : {Case{Track::LEFT_TO_RIGHT, {-dx, 0, z}, {dx, 0, z}}, Case{Track::RIGHT_TO_LEFT, {dx, 0, z}, {-dx, 0, z}},
                   Case{Track::TOP_TO_BOTTOM, {0, dy, z}, {0, -dy, z}}, Case{Track::BOTTOM_TO_TOP, {0, -dy, z}, {0, dy, z}}}) {
        rig->CameraAnimation(c.track);
        EXPECT_NEAR(camera->OrthographicSize(), s, CAMERA_EPS);
        EXPECT_NEAR(CameraLocal().x, c.start.x, CAMERA_EPS);
        EXPECT_NEAR(CameraLocal().y, c.start.y, CAMERA_EPS);
        // Half-way through the 3 s sine in-out sweep the camera crosses the rest point.
        Run(1.5f);
        EXPECT_NEAR(CameraLocal().x, (c.start.x + c.end.x) / 2.0f, 1e-3f);
        EXPECT_NEAR(CameraLocal().y, (c.start.y + c.end.y) / 2.0f, 1e-3f);
        EXPECT_TRUE(rig->IsAnimating());
        // 1.5 s + 1.375 s = 2.875 s, one 0.125 s step short of the full 3 s, so the zoom must
        // still be in force; the next frame ends the sweep.
        Run(1.375f);
        EXPECT_NEAR(camera->OrthographicSize(), s, CAMERA_EPS) << "still sweeping";
        Frame(STEP);
        EXPECT_FALSE(rig->IsAnimating());
        EXPECT_NEAR(camera->OrthographicSize(), S, CAMERA_EPS);
        // Exact equality holds because the end restores the remembered position rather than an
        // interpolated one.
        EXPECT_EQ(CameraLocal(), Vector3(0.0f, 0.0f, z));
    }
}

TEST_F(SceneCameraTest, ZoomRatioOneSweepsNowhereAndOnlySnapsBackAtItsEnd) {
    Build();
    // With ratio 1 the zoomed size equals the rest size, so the travel is (5.4 - 5.4) * 16 / 9 =
    // 0.
    rig->camZoomRatio = 1.0f;
    rig->CameraAnimation(Track::LEFT_TO_RIGHT);
    // 24 steps of 0.125 s make up the 3 s sweep, so it is over right after the loop.
    for (int i = 0; i < 24; ++i) {
        Frame(STEP);
        EXPECT_NEAR(CameraLocal().x, 0.0f, CAMERA_EPS);
        EXPECT_NEAR(camera->OrthographicSize(), 5.4f, CAMERA_EPS);
    }
    EXPECT_FALSE(rig->IsAnimating());
}

TEST_F(SceneCameraTest, UnknownTrackDoesNotLeaveTheCameraZoomed) {
    Build();
    // The cast value matches no sweep direction. The zoom is still applied at the call, and with
    // no sweep to wait for, the next frame restores the rest state.
    rig->CameraAnimation(static_cast<Track>(9));
    EXPECT_NEAR(camera->OrthographicSize(), 0.8f * 5.4f, CAMERA_EPS);
    Frame();
    EXPECT_NEAR(camera->OrthographicSize(), 5.4f, CAMERA_EPS);
    EXPECT_EQ(CameraLocal(), Vector3(0.0f, 0.0f, StoryCameraPrefabs::CAMERA_Z));
}

TEST_F(SceneCameraTest, GoToCompletesARunningSweepAndPlacesTheRigAtOnce) {
    Build();
    rig->CameraAnimation(Track::RIGHT_TO_LEFT);
    Run(1.0f);
    // Called 1 s into the 3 s sweep. 38.4 is two visible widths of 19.2 (2 * 5.4 * 16 / 9). No
    // frame is stepped before the checks, so the sweep's end and the move must both happen inside
    // the call.
    rig->GoTo({38.4f, 0.0f, 0.0f});
    EXPECT_EQ(rig->transform()->Position(), Vector3(38.4f, 0.0f, 0.0f));
    EXPECT_FALSE(rig->IsAnimating());
    EXPECT_NEAR(camera->OrthographicSize(), 5.4f, CAMERA_EPS);
    EXPECT_EQ(CameraLocal(), Vector3(0.0f, 0.0f, StoryCameraPrefabs::CAMERA_Z));
    EXPECT_EQ(camera->transform()->Position(), Vector3(38.4f, 0.0f, StoryCameraPrefabs::CAMERA_Z));
}

TEST_F(SceneCameraTest, ShakeMovesTheCameraAndEndsExactlyAtRest) {
    Build();
    const Vector3 rest = CameraLocal();
    rig->Vibrate(CharacterVibrateType::Large);
    Frame(0.05f);
    EXPECT_NE(CameraLocal(), rest);
    EXPECT_NEAR(CameraLocal().z, rest.z, CAMERA_EPS) << "shakes stay in the picture plane";
    // Together with the first frame this makes 0.35 s, by which time the shake has to be over.
    Frames(6, 0.05f);
    EXPECT_EQ(CameraLocal(), rest);
    EXPECT_FALSE(rig->IsAnimating());
}

TEST_F(SceneCameraTest, ASweepDuringAShakeStartsFromRest) {
    Build();
    rig->Vibrate(CharacterVibrateType::Medium);
    // Leaves the camera displaced in mid-shake; if that offset were kept, the sweep would not
    // start at exactly -1.92, 0.
    Frame(0.05f);
    rig->CameraAnimation(Track::LEFT_TO_RIGHT);
    const float dx = (5.4f - 0.8f * 5.4f) * 1920.0f / 1080.0f;
    EXPECT_NEAR(CameraLocal().x, -dx, CAMERA_EPS);
    EXPECT_NEAR(CameraLocal().y, 0.0f, CAMERA_EPS);
}

TEST(CharacterVibrateTypeTest, PresetsAndLevels) {
    EXPECT_EQ(CharacterVibrateType::Small, VibrateArg(0.3f, 0.08f, 20, 0.0f));
    EXPECT_EQ(CharacterVibrateType::Medium, VibrateArg(0.3f, 0.15f, 25, 0.0f));
    EXPECT_EQ(CharacterVibrateType::Large, VibrateArg(0.3f, 0.25f, 30, 0.0f));
    // Compares addresses: Get returns the shared preset itself, not an equal copy.
    EXPECT_EQ(&CharacterVibrateType::Get(CharacterVibrateType::Level::LARGE), &CharacterVibrateType::Large);
    EXPECT_EQ(CharacterVibrateType::ParseLevel("SMALL"), CharacterVibrateType::Level::SMALL);
    // Level names are case-sensitive, and an unrecognised one gives nullopt instead of a fallback
    // level.
    EXPECT_EQ(CharacterVibrateType::ParseLevel("large"), std::nullopt);
    EXPECT_EQ(CharacterVibrateType::ParseLevel("DEFAULT"), std::nullopt);
}
