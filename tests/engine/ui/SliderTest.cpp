/*
 * Drives a slider with injected touches and checks its value, its change events and the anchors of
 * its fill. The fixture puts a 400-unit-wide slider at x 100 on a canvas, so a press at x gives (x
 * - 100) / 400. Its subscription appends raised values to `changes`, which tests compare as a
 * whole list.
 */
#include "UITestWorld.h"

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace engine;

struct SliderTest : UITestWorld {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;
    Connection connection;

    void SetUp() override {
        UITestWorld::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* rect = MakeRect(canvas->gameObject(), "Slider", {100, 100, 400, 40});
        rect->gameObject()->AddComponent<Image>();
        slider = rect->gameObject()->AddComponent<Slider>();
        fill = MakeRect(rect->gameObject(), "Fill", {0, 0, 0, 0});
        slider->SetFillRect(fill);
        connection = slider->OnValueChanged().Subscribe([this](float v) { changes.push_back(v); });
    }
};

TEST_F(SliderTest, ValueFollowsPressAndDrag) {
    Down({300, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    MoveTo({400, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    MoveTo({900, 300}); // past the end, and off the slider: the press is captured
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    Up({900, 300});
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(fill->AnchorMax(), Vector2(1.0f, 1.0f));
}

TEST_F(SliderTest, RangeWholeNumbersAndDirection) {
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetDirection(Slider::Direction::RightToLeft);
    Down({190, 120}); // 22.5% from the left: 77.5% of the reversed range
    // 0.775 of the range 0 to 10 is 7.75, rounded to the whole number 8. Running right to left,
    // the fill starts at 1 - 8/10 = 0.2.
    EXPECT_FLOAT_EQ(slider->Value(), 8.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.2f);
    Up({190, 120});
}

TEST_F(SliderTest, SettingTheSameValueRaisesNothing) {
    slider->SetValue(0.3f);
    slider->SetValue(0.3f);
    slider->SetValueWithoutNotify(0.9f);
    EXPECT_EQ(changes, (std::vector<float>{0.3f}));
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
    slider->SetInteractable(false);
    // Inside the slider: were it interactable, this press would set (120 - 100) / 400 = 0.05.
    Down({120, 120});
    Up({120, 120});
    EXPECT_FLOAT_EQ(slider->Value(), 0.9f);
}
