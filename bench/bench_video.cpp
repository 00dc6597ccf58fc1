// bench-deps: engine
// The shipped intro (960x540, 24 fps, MPEG-4): what one frame of video costs on the
// main thread. Decoding alone; decoding and converting into the texture; and the whole
// player frame, decoding, converting, uploading to the offscreen backend and drawing
// through a full-screen UI image (at the clip's size and at 1920x1080).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;

namespace {

std::filesystem::path Intro() {
    setenv("GAME_CONTENT_DIR", GAME_CONTENT_DIR, 0);
    return std::filesystem::path(std::getenv("GAME_CONTENT_DIR")) / "video/intro.mp4";
}

// A decoder that starts again when the clip runs out (outside the timing).
class LoopingDecoder {
public:
    bool Open(std::string& problem) {
        decoder_ = VideoDecoder::Open(Intro(), problem);
        frame_ = 0;
        return decoder_ != nullptr;
    }
    VideoDecoder* Next(benchmark::State& state) {
        if (decoder_->Finished()) {
            state.PauseTiming();
            std::string problem;
            Open(problem);
            state.ResumeTiming();
        }
        decoder_->AdvanceTo(static_cast<double>(frame_++) / decoder_->FrameRate());
        return decoder_.get();
    }

private:
    std::unique_ptr<VideoDecoder> decoder_;
    long frame_ = 0;
};

void BM_DecodeFrame(benchmark::State& state) {
    LoopingDecoder decoder;
    std::string problem;
    if (!decoder.Open(problem)) return state.SkipWithError(problem.c_str());
    for (auto _ : state) benchmark::DoNotOptimize(decoder.Next(state)->CurrentIndex());
}
BENCHMARK(BM_DecodeFrame)->Unit(benchmark::kMicrosecond);

void BM_DecodeAndConvertFrame(benchmark::State& state) {
    LoopingDecoder decoder;
    std::string problem;
    if (!decoder.Open(problem)) return state.SkipWithError(problem.c_str());
    auto texture = Texture::CreateSolid(960, 540, Color::Black());
    SDL_Surface* surface = texture->Surface();
    for (auto _ : state) {
        decoder.Next(state)->ConvertCurrent(static_cast<std::uint8_t*>(surface->pixels), surface->pitch);
        texture->MarkPixelsChanged();
    }
}
BENCHMARK(BM_DecodeAndConvertFrame)->Unit(benchmark::kMicrosecond);

// A frame of the player as the game runs it: one clip frame per engine frame.
void BM_PlayerFrameDrawn(benchmark::State& state) {
    Log::SetStderrEnabled(false);
    Intro();
    SceneManager scenes;
    scenes.RegisterScene("Bench", [](Scene&) {});
    Scene* scene = scenes.LoadScene("Bench");
    auto backend = OffscreenBackend::Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    GameObject* canvas = scene->CreateGameObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* screen = scene->CreateGameObject("Screen", canvas->transform());
    auto* rect = screen->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    auto* player = scene->CreateGameObject("Video")->AddComponent<VideoPlayer>();
    player->SetClipPath("video/intro.mp4");
    player->SetTargetImage(screen->AddComponent<Image>());
    if (!player->Prepare()) return state.SkipWithError("the intro clip cannot be opened");
    player->Play();
    for (auto _ : state) {
        if (!player->IsPlaying()) player->Play();
        Time::BeginFrame(1.0f / 24.0f);
        RunFrame(scenes, {backend.get(), nullptr});
    }
    scenes.UnloadAll();
}
BENCHMARK(BM_PlayerFrameDrawn)->Args({960, 540})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
