/*
 * Checks how the motel's camera fits its view to the shape of the screen: the visible width never
 * goes above the 19.2 units of a 16:9 view, and the lower edge stays at -5.4. MakeCamera sets the
 * screen size first, then builds the camera and lets one frame pass for the adjustment. The tests
 * read back the size and height this leaves, which BottomEdge and VisibleWidth turn into world
 * units.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/motel/set/MotelSetWorld.h"
#include "motel/set/BreedingSceneCamera.h"

// The motel's camera as the set builds it, at 5.4 units of half-height (a 1920 x 1080
// view of the set at 100 pixels per unit), on screens of several shapes.
struct BreedingSceneCameraTest : MotelSetWorld {
    engine::Camera* camera = nullptr;

    void MakeCamera(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine::GameObject* object = scene->CreateGameObject("Camera");
        object->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera = object->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(MotelSetPrefab::CAMERA_SIZE);
        object->AddComponent<BreedingSceneCamera>()->mainCamera = camera;
        Step();
    }
    float BottomEdge() const { return camera->transform()->LocalPosition().y - camera->OrthographicSize(); }
    float VisibleWidth() const { return 2.0f * camera->OrthographicSize() * camera->Aspect(); }
};

TEST_F(BreedingSceneCameraTest, WideScreensKeepTheReferenceWidthAndTheBottomEdge) {
    struct Case {
        int width, height;
        float size;
        float visibleWidth;
    };
    // At 21:9 the half-height comes to 9.6 / 2.333 = 4.114, so the camera has to sink to y =
    // -1.286 for its lower edge to stay at -5.4.
    const Case cases[] = {
        {1920, 1080, 5.4f, 19.2f}, // the reference 16:9: as authored
        {2520, 1080, 5.4f * (16.0f / 9.0f) / (2520.0f / 1080.0f), 19.2f}, // 21:9: less height
        {1440, 1080, 5.4f, 14.4f}, // 4:3 is narrower: same size, the sides are cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        MakeCamera(c.width, c.height);
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f);
        EXPECT_NEAR(VisibleWidth(), c.visibleWidth, 1e-3f);
        EXPECT_NEAR(BottomEdge(), -5.4f, 1e-4f) << "the road stays at the bottom";
        engine::GameObject::Destroy(camera->gameObject());
        Step();
    }
}

TEST_F(BreedingSceneCameraTest, AResizedWindowIsAdjustedFromTheAuthoredCamera) {
    MakeCamera(2520, 1080);
    engine::Screen::SetSize(1920, 1080);
    Step();
    EXPECT_NEAR(camera->OrthographicSize(), 5.4f, 1e-4f);
    EXPECT_NEAR(camera->transform()->LocalPosition().y, 0.0f, 1e-4f);
    // This must be worked out from the authored size and height, not from the last adjusted ones:
    // 2560 x 1080 gives a half-height of 4.05 at y = -1.35.
    engine::Screen::SetSize(2560, 1080);
    Step();
    EXPECT_NEAR(BottomEdge(), -5.4f, 1e-4f);
    EXPECT_NEAR(VisibleWidth(), 19.2f, 1e-3f);
}
