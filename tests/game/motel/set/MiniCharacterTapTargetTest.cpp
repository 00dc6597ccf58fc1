/*
 * Tests that a tap reaches a figure through the camera and the event system, and that a panel
 * drawn over it takes the tap instead. TapAt works in screen pixels: a world point (x, y) lies at
 * (960 + 100x, 540 + 100y). A tap that gets through shows as the HURT state.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/motel/set/MotelSetWorld.h"

// A figure standing at (0, -2) under the set's camera: one world unit is 100 screen pixels
// and the world's origin is the screen's centre.
struct MiniCharacterTapTargetTest : MotelSetWorld {
    MiniCharacterController* figure = nullptr;

    void SetUp() override {
        MotelSetWorld::SetUp();
        engine::GameObject* cameraObject = scene->CreateGameObject("Camera");
        cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
        cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(MotelSetPrefab::CAMERA_SIZE);
        scene->CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        figure = MakeFigure(*MakeModel(5));
        figure->transform()->SetLocalPosition({0.0f, -2.0f, 0.0f});
        Step();
    }
    void TapAt(engine::Vector2 screen) {
        // Press and release each get a frame of their own, so the event system sees the one before
        // the other.
        engine::Input::InjectTouchDown(screen);
        Step();
        engine::Input::InjectTouchUp(screen);
        Step();
    }
};

TEST_F(MiniCharacterTapTargetTest, ATapOnTheFigureStopsItAndOneBesideItDoesNot) {
    // This is world point (1.5, -1), one unit above the feet but off to the side; the second tap
    // is at (0.2, -1).
    TapAt({960.0f + 150.0f, 540.0f - 100.0f});
    EXPECT_EQ(figure->CurrentState(), MiniCharacterController::State::PATROL) << "1.5 units to its side";
    TapAt({960.0f + 20.0f, 540.0f - 100.0f});
    EXPECT_EQ(figure->CurrentState(), MiniCharacterController::State::HURT) << "on its chest";
}

TEST_F(MiniCharacterTapTargetTest, ATapOnAPanelOverTheFigureIsThePanels) {
    engine::GameObject* canvas = scene->CreateGameObject("Canvas");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = canvas->CreateChild("Panel");
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 400.0f});
    panel->AddComponent<engine::Image>();
    Step();
    // The same point hit the figure in the test above. Centred, the panel covers x 660 to 1260 and
    // y 340 to 740, so it lies under this tap.
    TapAt({960.0f + 20.0f, 540.0f - 100.0f});
    EXPECT_EQ(figure->CurrentState(), MiniCharacterController::State::PATROL);
}
