/*
 * Checks the colour changes a camera's picture goes through after it is drawn, by reading back
 * pixels from the offscreen backend. A profile reaches the picture only when the volume is enabled
 * and the camera's PostProcessLayer is too. Each test sets a profile through Use, renders, and
 * samples a red scene whose unaltered colour is known. The last test needs no scene and checks the
 * profile's own arithmetic.
 */
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderTestWorld.h"

using namespace engine;

namespace {

// A red world behind a camera that takes the volumes' look, a canvas box over it.
struct PostProcess : RenderTestWorld {
    Camera* camera = nullptr;
    PostProcessVolume* volume = nullptr;

    void SetUp() override {
        // The base must run first, since it creates the scene and the backend used below. With
        // size 1 on 400x200 pixels the view is 4 by 2 units, so the five-unit sprite leaves no
        // background showing.
        RenderTestWorld::SetUp();
        camera = AddCamera("Camera", {}, 1.0f, GREY);
        camera->gameObject()->AddComponent<PostProcessLayer>();
        AddSprite("Red", RED, {0, 0, 0}, {50, 50}, 10.0f); // five units: the whole view
        volume = scene->CreateGameObject("Volume")->AddComponent<PostProcessVolume>();
    }

    void Use(PostProcessProfile profile, float weight = 1.0f) {
        volume->SetProfile(std::make_shared<PostProcessProfile>(profile));
        volume->SetWeight(weight);
    }
};

TEST_F(PostProcess, SaturationAndTintRecolourTheCamerasPicture) {
    struct Case {
        const char* name;
        float saturation;
        Color tint;
        float weight;
        Color expected;
    };
    const float grey = 77.0f / 256.0f; // the weight of red in grey
    // At half weight the result lies midway between the plain and the full look: grey is 77 / 256
    // = 0.30, so red becomes 0.5 + 0.15 = 0.65 and the other two 0.15.
    const Case cases[] = {
        {"greyscale", 0.0f, Color::White(), 1.0f, {grey, grey, grey, 1}},
        {"half weight", 0.0f, Color::White(), 0.5f, {0.5f + grey / 2, grey / 2, grey / 2, 1}},
        {"tint", 1.0f, {0.5f, 1, 1, 1}, 1.0f, {0.5f, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostProcessProfile look;
        look.saturation = c.saturation;
        look.tint = c.tint;
        Use(look, c.weight);
        Render();
        Color p = Pixel(200, 100);
        EXPECT_NEAR(p.r, c.expected.r, 0.02f);
        EXPECT_NEAR(p.g, c.expected.g, 0.02f);
        EXPECT_NEAR(p.b, c.expected.b, 0.02f);
    }
}

TEST_F(PostProcess, VignetteDarkensTheCornersOnly) {
    PostProcessProfile look;
    look.vignette = 1.0f;
    Use(look);
    Render();
    EXPECT_PIXEL(200, 100, RED);
    EXPECT_LT(Pixel(1, 1).r, 0.2f);
    EXPECT_LT(Pixel(398, 198).r, 0.2f);
}

TEST_F(PostProcess, OnlyCamerasWithALayerAndEnabledVolumesChange) {
    PostProcessProfile look;
    look.saturation = 0.0f;
    Use(look);
    Canvas* canvas = AddCanvas("Canvas");
    AddBox(canvas->transform(), "Box", {0, 0}, {300, 300}, GREEN); // canvases draw after the look
    Render();
    // The canvas is scaled by 200 / 1080 and centred, leaving bars of about 22 pixels. The box
    // covers x from 22 to 77 and y up to 55, so this point is inside it.
    EXPECT_PIXEL(40, 20, GREEN);

    volume->SetEnabled(false);
    Render();
    EXPECT_PIXEL(200, 100, RED);

    volume->SetEnabled(true);
    camera->gameObject()->GetComponent<PostProcessLayer>()->SetEnabled(false);
    Render();
    EXPECT_PIXEL(200, 100, RED);
}

TEST(PostProcessProfiles, NeutralAndBlending) {
    EXPECT_TRUE(PostProcessProfile{}.IsNeutral());
    PostProcessProfile dark;
    dark.vignette = 0.8f;
    dark.vignetteColor = Color(0.2f, 0, 0, 1);
    EXPECT_FALSE(dark.IsNeutral());
    PostProcessProfile half = PostProcessProfile::Lerp({}, dark, 0.5f);
    EXPECT_FLOAT_EQ(half.vignette, 0.4f);
    // The strength is blended, 0.8 * 0.5 = 0.4, but the colour is taken whole from the only side
    // that has a vignette. Mixing in the neutral side's colour would shift the hue as the effect
    // fades in.
    EXPECT_EQ(half.vignetteColor, dark.vignetteColor);
    EXPECT_TRUE(PostProcessProfile::Lerp({}, dark, 0.0f).IsNeutral());
}

} // namespace
