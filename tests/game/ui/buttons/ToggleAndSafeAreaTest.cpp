/*
 * Tests a two-state button, a text outline and the anchoring of canvases to the screen's safe
 * area. The toggle tests compare the state with the sprite and colour on the image after each
 * action. The safe area tests set the static Screen values, then read the anchors of a canvas's
 * child, either right after the canvas is activated or one frame after a change. The helpers
 * behind those canvases share a static list and a last seen area.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "game/ui/buttons/ButtonTestWorld.h"
#include "ui/buttons/UITextOutline.h"
#include "ui/buttons/UIToggleButton.h"
#include "ui/layout/SafeAreaCanvas.h"
#include "engine/ui/RichText.h"

namespace {

constexpr engine::Vector2 TOGGLE_AT{200, 150};

// The two states differ in both sprite and colour, and the off colour also has its own alpha, so
// an image updated only in part matches neither ShowsOn nor ShowsOff.
struct ToggleTest : ButtonTestWorld {
    UIToggleButton* toggle = nullptr;
    engine::Image* image = nullptr;

    void SetUp() override {
        ButtonTestWorld::SetUp();
        engine::GameObject* object = Widget("Auto");
        object->AddComponent<engine::Button>();
        image = object->GetComponent<engine::Image>();
        toggle = object->AddComponent<UIToggleButton>();
        toggle->onSprite = engine::Sprite::Create(engine::Texture::CreateSolid(4, 4, engine::Color::White(), "On"));
        toggle->offSprite = engine::Sprite::Create(engine::Texture::CreateSolid(4, 4, engine::Color::Black(), "Off"));
        toggle->onColor = engine::Color::FromBytes(255, 255, 255);
        toggle->offColor = engine::Color::FromBytes(128, 128, 128, 200);
        Step();
    }
    bool ShowsOn() const { return image->GetSprite() == toggle->onSprite && image->GetColor() == toggle->onColor; }
    bool ShowsOff() const { return image->GetSprite() == toggle->offSprite && image->GetColor() == toggle->offColor; }
};

} // namespace

TEST_F(ToggleTest, ClicksFlipTheStateAndInitialiseSetsItWithoutAClick) {
    EXPECT_TRUE(toggle->IsOn()) << "on by default";
    // Inside this test the name hides the fixture's Step function. The enumerator Click is scoped
    // to the struct, so a plain Click call still reaches the fixture's helper.
    struct Step {
        enum { Click, InitialiseOn, InitialiseOff } action;
        bool on;
    };
    // The steps run on one toggle, each from the state the last one left, starting at on.
    // Repeating InitialiseOff keeps it off, and InitialiseOn after a click that turned it on keeps
    // it on, so Initialise sets the state where a click flips it.
    const Step steps[] = {
        {Step::Click, false}, {Step::Click, true},          {Step::InitialiseOff, false},
        {Step::InitialiseOff, false}, {Step::Click, true},  {Step::InitialiseOn, true},
    };
    for (const Step& step : steps) {
        if (step.action == Step::Click) {
            Click(TOGGLE_AT);
        } else {
            toggle->Initialise(step.action == Step::InitialiseOn);
        }
        EXPECT_EQ(toggle->IsOn(), step.on);
        // No frame is run after Initialise, so the image has to change within the call itself.
        EXPECT_TRUE(step.on ? ShowsOn() : ShowsOff());
    }
}

TEST_F(ToggleTest, ADisabledToggleIgnoresClicks) {
    toggle->SetEnabled(false);
    Click(TOGGLE_AT);
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(ToggleTest, TheTextOutlineComponentColoursTheOutlineWhenItStarts) {
    engine::GameObject* object = Widget("Title");
    auto* text = object->AddComponent<engine::RichText>("Title");
    auto* outline = object->AddComponent<UITextOutline>();
    // Set after the component was added but before its first frame; the start must pick up this
    // value.
    outline->outlineColor = engine::Color::FromBytes(58, 42, 76);
    EXPECT_EQ(text->OutlineColor(), engine::Color::Black()) << "not before it starts";
    Step();
    EXPECT_EQ(text->OutlineColor(), engine::Color::FromBytes(58, 42, 76));
}

namespace {

struct SafeAreaTest : ButtonTestWorld {
    // Builds the object inactive so that the helper first wakes when the canvas and the child
    // already exist. Activating it applies the anchors at once, which is why callers can check
    // them without a frame.
    engine::RectTransform* SafeCanvas(const std::string& name) {
        engine::GameObject* object = scene->CreateGameObject(name);
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
        object->AddComponent<engine::Canvas>();
        auto* safe = object->CreateChild("SafeArea")->AddComponent<engine::RectTransform>();
        object->AddComponent<SafeAreaCanvas>();
        object->SetActive(true);
        return safe;
    }
};

void ExpectAnchors(const engine::RectTransform& rect, engine::Vector2 min, engine::Vector2 max) {
    EXPECT_NEAR(rect.AnchorMin().x, min.x, 1e-5f);
    EXPECT_NEAR(rect.AnchorMin().y, min.y, 1e-5f);
    EXPECT_NEAR(rect.AnchorMax().x, max.x, 1e-5f);
    EXPECT_NEAR(rect.AnchorMax().y, max.y, 1e-5f);
}

} // namespace

TEST_F(SafeAreaTest, TheSafeAreaChildIsAnchoredToTheDevicesSafeArea) {
    // The rectangle is x, y, width, height. The anchors are 96 / 1920 = 0.05 and (96 + 1728) /
    // 1920 = 0.95 across, and 1040 / 1080 at the upper edge.
    engine::Screen::SetSafeArea({96, 0, 1728, 1040});
    engine::RectTransform* safe = SafeCanvas("Main");
    ExpectAnchors(*safe, {0.05f, 0.0f}, {0.95f, 1040.0f / 1080.0f});
}

TEST_F(SafeAreaTest, ASafeAreaChangeMovesEveryRegisteredCanvasInTheSameFrame) {
    engine::RectTransform* first = SafeCanvas("Main");
    engine::RectTransform* second = SafeCanvas("Dialogs");
    ExpectAnchors(*second, {0, 0}, {1, 1});

    engine::Screen::SetSafeArea({0, 0, 1824, 1080}); // the notch turned to the right
    Step();
    ExpectAnchors(*first, {0, 0}, {0.95f, 1});
    ExpectAnchors(*second, {0, 0}, {0.95f, 1});
}

TEST_F(SafeAreaTest, OnAScreenWiderThanTheCanvasTheSafeAreaIsMeasuredFromTheCanvas) {
    // A 2400x1080 phone: the canvas is 1920 wide and centred, 240 pixels from each side.
    engine::Screen::SetSize(2400, 1080);
    // The safe area spans 120 to 2280 and the canvas 240 to 2160, so it reaches past the canvas on
    // both sides and the anchors are clamped to 0 and 1.
    engine::Screen::SetSafeArea({120, 0, 2160, 1080});
    engine::RectTransform* safe = SafeCanvas("Main");
    ExpectAnchors(*safe, {0, 0}, {1, 1});
    // Now the left edge lies inside the canvas: (432 - 240) / 1920 = 0.1. The right edge, 432 +
    // 1728 = 2160, meets the canvas edge exactly.
    engine::Screen::SetSafeArea({432, 0, 1728, 1080});
    Step();
    ExpectAnchors(*safe, {0.1f, 0}, {1, 1});
}

TEST_F(SafeAreaTest, DestroyedHelpersLeaveTheListAndACanvasWithoutTheChildIsLeftAlone) {
    SafeCanvas("Main");
    engine::GameObject* bare = scene->CreateGameObject("Bare");
    bare->AddComponent<engine::RectTransform>();
    bare->AddComponent<engine::Canvas>();
    // Without a child to anchor the helper has a null transform, yet it still registers, so the
    // list holds two.
    auto* helper = bare->AddComponent<SafeAreaCanvas>();
    EXPECT_EQ(helper->safeAreaTransform, nullptr);
    EXPECT_EQ(SafeAreaCanvas::RegisteredHelpers().size(), 2u);
    // Main registered first. Once it is gone, the remaining helper has to notice the next change
    // of the safe area, even with no child of its own to move.
    engine::GameObject::Destroy(scene->Find("Main"));
    Step();
    ASSERT_EQ(SafeAreaCanvas::RegisteredHelpers().size(), 1u);
    EXPECT_EQ(SafeAreaCanvas::RegisteredHelpers().front().Get(), helper);

    engine::Screen::SetSafeArea({0, 0, 1000, 1000});
    Step();
    EXPECT_EQ(SafeAreaCanvas::LastSafeArea(), (engine::Rect{0, 0, 1000, 1000})) << "the survivor watches now";
}
