#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/render/RenderTestWorld.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/WindowBackend.h"

using namespace engine;

namespace {

using WindowBackendFrames = RenderTestWorld;

// Runs on SDL's dummy video driver in the test environment (no display needed).
TEST_F(WindowBackendFrames, DrawsSavesAndPumpsEventsIntoInput) {
    auto window = WindowBackend::Create({"Test", 320, 180, false, true});
    if (!window) GTEST_SKIP() << "no video driver here";
    EXPECT_EQ(window->Width(), 320);
    EXPECT_EQ(window->Height(), 180);

    AddCamera("Camera", {}, 1.0f, GREEN);
    window->SetKeepLastFrame(true);
    RenderSystem::Render(*window);
    window->Present();
    EXPECT_FALSE(RenderSystem::LastFrame().skipped);
    // The window still shows that frame: the same frame is neither drawn nor presented...
    RenderSystem::Render(*window);
    EXPECT_TRUE(RenderSystem::LastFrame().skipped);
    // ...until the window loses its picture (exposed, resized), when it is drawn again.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(window->Window());
    SDL_PushEvent(&exposed);
    window->PumpEvents();
    RenderSystem::Render(*window);
    EXPECT_FALSE(RenderSystem::LastFrame().skipped);
    window->Present();

    std::filesystem::path file = std::filesystem::temp_directory_path() / "window_frame_test.png";
    ASSERT_TRUE(window->SaveLastFrame(file.string()));
    SDL_Surface* saved = IMG_Load(file.string().c_str());
    ASSERT_NE(saved, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(argb->pixels)[90 * argb->w + 160], argb->format, &r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 0);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(saved);

    // A window drawn in software blends into its own surface, so the whole look applies;
    // with a graphics card (no pixel access) a look still multiplies by its tint.
    Camera* camera = Camera::Main();
    camera->gameObject()->AddComponent<PostProcessLayer>();
    PostProcessProfile look;
    look.tint = Color(1, 0.5f, 1, 1);
    look.saturation = 0.0f; // needs pixel access
    scene->CreateGameObject("Volume")->AddComponent<PostProcessVolume>()->SetProfile(
        std::make_shared<PostProcessProfile>(look));
    RenderSystem::Render(*window);
    window->Present();
    ASSERT_TRUE(window->SaveLastFrame(file.string()));
    saved = IMG_Load(file.string().c_str());
    ASSERT_NE(saved, nullptr);
    argb = SDL_ConvertSurfaceFormat(saved, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_GetRGB(static_cast<Uint32*>(argb->pixels)[90 * argb->w + 160], argb->format, &r, &g, &b);
    if (window->SoftwareTarget()) {
        EXPECT_NEAR(r, 149, 2); // green's grey
        EXPECT_NEAR(g, 75, 2);
    } else {
        EXPECT_EQ(r, 0);
        EXPECT_NEAR(g, 128, 2);
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(saved);
    std::filesystem::remove(file);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Input::BeginFrame(*window);
    EXPECT_TRUE(Input::QuitRequested());
    EXPECT_EQ(Screen::Width(), 320);
}

} // namespace
