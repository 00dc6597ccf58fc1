/*
 * Checks widgets through whole frames, rendered pixels and raycasts: tweens, group alpha, hits on
 * turned and scaled rects, scrolling and sliced borders. The fixture's Frame moves time, input,
 * scene updates and tweens on together, which Step does not. Drawing tests render to a 1920x1080
 * offscreen backend whose rows count from the top, so canvas height y is read at row 1079 - y.
 * Tweens live in a shared manager, which is emptied before and after a test.
 */
#include "UITestWorld.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UITweens.h"

using namespace engine;

struct WidgetBehaviourTest : UITestWorld {
    Canvas* canvas = nullptr;
    void SetUp() override {
        UITestWorld::SetUp();
        TweenManager::KillAll();
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        TweenManager::KillAll();
        UITestWorld::TearDown();
    }
    // Runs the parts of a frame widgets depend on: input, updates, tweens, late updates.
    void Frame(float dt) {
        // Unlike Step, this does not call events->Process: touches are routed by the scene's own
        // update passes. ProcessDestroys comes last, after the tween update.
        Time::BeginFrame(dt);
        Input::BeginFrame();
        scenes.RunStarts();
        scenes.RunUpdates();
        TweenManager::Update(dt, dt);
        scenes.RunLateUpdates();
        scenes.ProcessDestroys();
    }
};

TEST_F(WidgetBehaviourTest, TweenShortcutsReachTheirEndAndStopWithTheirTarget) {
    RectTransform* rect = MakeRect(canvas->gameObject(), "Panel", {0, 0, 100, 100});
    auto* group = rect->gameObject()->AddComponent<CanvasGroup>();
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetFillAmount(0.0f);
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    Tweens::SliderValue(*slider, 0.8f, 0.5f);
    Tweens::Fade(*group, 0.0f, 0.5f);
    Tweens::FillAmount(*image, 1.0f, 0.5f)->SetEase(Ease::Linear);
    Tweens::ColorTo(*image, {1, 0, 0, 1}, 0.5f);
    Frame(0.25f); // tweens start with the first manager update after they are made
    // Half of the 0.5 s linear tween has run, so the fill is 0.25 / 0.5 = 0.5. The other tweens
    // set no ease here and are checked only at their end.
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-4f);
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.8f);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 1));

    // The fade lasts 1 s and the frames below cover only 0.2 s, so it cannot be gone merely by
    // finishing.
    Tweens::Fade(*group, 1.0f, 1.0f);
    GameObject::Destroy(rect->gameObject());
    Frame(0.1f);
    Frame(0.1f); // the tween must notice its target is gone and never touch it
    EXPECT_EQ(TweenManager::IsTweening(group), false);
}

TEST_F(WidgetBehaviourTest, CanvasGroupAlphaFadesWhatIsDrawn) {
    auto backend = OffscreenBackend::Create(1920, 1080);
    ASSERT_NE(backend, nullptr);
    RectTransform* outer = MakeRect(canvas->gameObject(), "Outer", {0, 0, 400, 400});
    auto* outerGroup = outer->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* plain = MakeRect(outer->gameObject(), "Plain", {0, 0, 100, 100});
    plain->gameObject()->AddComponent<Image>();
    RectTransform* own = MakeRect(outer->gameObject(), "Own", {200, 0, 100, 100});
    own->gameObject()->AddComponent<Image>();
    auto* ownGroup = own->gameObject()->AddComponent<CanvasGroup>();
    ownGroup->SetIgnoreParentGroups(true);
    outerGroup->SetAlpha(0.5f);
    RenderSystem::Render(*backend);
    // White at half alpha over a black background reads 0.5. Plain is sampled at (50, 50) and Own
    // at (250, 50).
    EXPECT_NEAR(backend->PixelAt(50, 1079 - 50).r, 0.5f, 0.02f);
    EXPECT_NEAR(backend->PixelAt(250, 1079 - 50).r, 1.0f, 0.02f) << "a group that ignores its parents keeps its own alpha";
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(plain->gameObject()), 0.5f);
    outerGroup->SetAlpha(0.0f);
    RenderSystem::Render(*backend);
    EXPECT_NEAR(backend->PixelAt(50, 1079 - 50).r, 0.0f, 0.02f);
    EXPECT_NEAR(backend->PixelAt(250, 1079 - 50).r, 1.0f, 0.02f) << "even under a group faded out";
}

TEST_F(WidgetBehaviourTest, TurnedAndScaledRectsAreHitInTheirOwnShape) {
    RectTransform* rect = MakeRect(canvas->gameObject(), "Turned", {500, 500, 200, 20});
    rect->SetPivot({0.5f, 0.5f});
    // Moving the pivot to the centre would shift the rect, so its position becomes the centre:
    // (500 + 100, 500 + 10).
    rect->SetAnchoredPosition({600, 510});
    rect->gameObject()->AddComponent<Image>();
    rect->SetLocalEulerAngles({0, 0, 90}); // now 20 wide and 200 tall about (600, 510)
    // Turned, the rect spans x 590..610 and y 410..610, so (600, 590) hits. (680, 510) lies inside
    // the unturned shape but outside this one.
    EXPECT_EQ(UIRaycaster::Raycast({600, 590}).object, rect->gameObject());
    EXPECT_EQ(UIRaycaster::Raycast({680, 510}).object, nullptr);
    rect->SetLocalEulerAngles({0, 0, 0});
    rect->SetLocalScale({2, 2, 1}); // 400 x 40
    // Scaled about its pivot, the rect spans x 400..800 and y 490..530: 525 is inside and 535 just
    // above.
    EXPECT_EQ(UIRaycaster::Raycast({790, 525}).object, rect->gameObject());
    EXPECT_EQ(UIRaycaster::Raycast({790, 535}).object, nullptr);
}

TEST_F(WidgetBehaviourTest, ScrollViewKeepsMovingAfterReleaseAndSpringsBack) {
    RectTransform* view = MakeRect(canvas->gameObject(), "View", {100, 100, 400, 400});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Content is 2000 tall in a view of 400. At y -1600 its top meets the view's top (-1600 + 2000
    // = 400); at y 0 its bottom meets the view's bottom.
    RectTransform* content = MakeRect(view->gameObject(), "Content", {0, -1600, 400, 2000});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);

    Input::InjectTouchDown({300, 200});
    Frame(1.0f / 60);
    for (int i = 1; i <= 5; ++i) {
        Input::InjectTouchMove({300, 200.0f + 30.0f * i});
        Frame(1.0f / 60);
    }
    Input::InjectTouchUp({300, 350});
    Frame(1.0f / 60);
    float released = content->AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    for (int i = 0; i < 10; ++i) Frame(1.0f / 60);
    EXPECT_GT(content->AnchoredPosition().y, released) << "inertia carries the content on";

    // Pulled up past its bottom edge, the elastic content springs back to it.
    scroll->SetVelocity({0, 0});
    // At y 200 the content leaves the lowest 200 units of the view bare. The velocity is zeroed
    // first, so the return comes from the spring and not from leftover inertia; 120 frames give it
    // 2 s.
    content->SetAnchoredPosition({0, 200});
    for (int i = 0; i < 120; ++i) Frame(1.0f / 60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.0f, 1e-3f) << "the bottom end is shown";
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->AnchoredPosition().y, -1600.0f, 1e-3f) << "the top end is shown";
}

TEST_F(WidgetBehaviourTest, SlicedImageKeepsItsBorders) {
    auto backend = OffscreenBackend::Create(1920, 1080);
    ASSERT_NE(backend, nullptr);
    // A 30x30 sprite: a red 10-pixel frame around a white middle.
    auto texture = Texture::CreateSolid(30, 30, {1, 0, 0, 1});
    SDL_Surface* surface = texture->Surface();
    for (int y = 10; y < 20; ++y) {
        // pitch is the length of a row in bytes, so the row is found in bytes before the cast to
        // 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 10; x < 20; ++x) row[x] = 0xFFFFFFFFu;
    }
    texture->MarkPixelsChanged();
    RectTransform* rect = MakeRect(canvas->gameObject(), "Panel", {100, 100, 300, 200});
    auto* image = rect->gameObject()->AddComponent<Image>(Sprite::Create(texture));
    image->SetType(Image::Type::Sliced);
    image->SetSliceBorder({10, 10, 10, 10});
    RenderSystem::Render(*backend);
    auto at = [&](int x, int y) { return backend->PixelAt(x, 1079 - y); };
    // Green tells the parts apart: 0 in the red frame, 1 in the white middle. The panel spans x
    // 100..400 and y 100..300; plain stretching would make the left border 100 units wide, and x
    // 115 would be red.
    EXPECT_NEAR(at(105, 200).g, 0.0f, 0.05f);  // left border, 10 units wide
    EXPECT_NEAR(at(115, 200).g, 1.0f, 0.05f);  // middle starts at 10
    EXPECT_NEAR(at(385, 200).g, 1.0f, 0.05f);
    EXPECT_NEAR(at(395, 200).g, 0.0f, 0.05f);  // right border
    EXPECT_NEAR(at(250, 295).g, 0.0f, 0.05f);  // top border
}
