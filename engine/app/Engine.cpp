#include "engine/app/Engine.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <time.h>
#include <unistd.h>

#include "engine/app/AnimatorBindings.h"
#include "engine/app/FrameLoop.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/PictureDecoder.h"
#include "engine/services/HttpClient.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowBackend.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tweens/TweenManager.h"

namespace engine {

Engine* Engine::instance_ = nullptr;

namespace {

std::atomic<bool> interrupted{false};

void OnInterrupt(int) { interrupted = true; }

// Longest frame a window run accepts, so a stall (a dragged window, a debugger) does
// not teleport every animation.
constexpr float MAX_FRAME_SECONDS = 0.1f;

// Seconds since this process was started, from the kernel's record of its start (Linux;
// elsewhere, or when it cannot be read, nothing).
std::optional<double> SecondsSinceProcessStart() {
#ifdef __linux__
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are plain numbers.
    std::size_t close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i != 22) continue;
        timespec now {};
        if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
        const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
    }
#endif
    return std::nullopt;
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

} // namespace

Engine::Engine(EngineOptions options, std::unique_ptr<IClock> clock) : options_(std::move(options)) {
    if (instance_) Log::Error("A second engine was created; the newest one is used");
    instance_ = this;
    if (!HasDisplay() && !options_.headless) {
        Log::Info("No display found: running headless (offscreen rendering)");
        options_.headless = true;
    }
    if (clock) {
        clock_ = std::move(clock);
        manualClock_ = dynamic_cast<ManualClock*>(clock_.get());
    } else if (options_.headless) {
        auto manual = std::make_unique<ManualClock>();
        manualClock_ = manual.get();
        clock_ = std::move(manual);
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
    Time::Reset();
    Input::Reset();
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    Shutdown();
    scenes_.reset();
    audio_.reset();
    backend_.reset();
    if (instance_ == this) instance_ = nullptr;
}

bool Engine::OpenBackend() {
    if (!renderingEnabled_) return true;
    if (!options_.headless) {
        WindowSettings settings;
        settings.title = "Heartline";
        settings.width = options_.width;
        settings.height = options_.height;
        auto window = WindowBackend::Create(settings);
        // A window shows frames and forgets them; keep the last for the screenshot.
        if (window) window->SetKeepLastFrame(!options_.screenshot.empty());
        backend_ = std::move(window);
        if (!backend_) Log::Warning("The window could not be opened; rendering offscreen instead");
    }
    if (!backend_) backend_ = OffscreenBackend::Create();
    if (!backend_) {
        Log::Error("No renderer could be created, not even offscreen");
        return false;
    }
    // Scene builders read the screen's aspect, so it must be known before the first scene.
    Screen::SetSize(backend_->Width(), backend_->Height());
    return true;
}

bool Engine::Start() {
    if (!options_.dataDir.empty()) DataFolder::SetPath(options_.dataDir);
    if (options_.seed) Random::Seed(*options_.seed);
    if (!OpenBackend()) return false;
    RegisterAnimatorBindings();
    // Headless runs keep the real mixer path: SDL mixes into its dummy driver there.
    if (options_.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio_ = AudioSystem::Open();

    std::string first = options_.scene;
    if (first.empty()) {
        if (scenes_->SceneNames().empty()) {
            Log::Error("No scene is registered; nothing to start");
            return false;
        }
        first = scenes_->SceneNames().front();
    }
    if (!scenes_->HasScene(first)) {
        Log::Error("Scene '" + first + "' is not registered");
        return false;
    }
    startSeconds_ = lastSeconds_ = clock_->NowSeconds();
    if (!options_.presentLog.empty()) {
        presentLog_.open(options_.presentLog);
        if (!presentLog_) Log::Warning("The present log " + options_.presentLog + " could not be opened");
    }
    scenes_->LoadScene(first);
    return true;
}

float Engine::NextFrameTime() {
    if (manualClock_ && options_.headless) manualClock_->Advance(options_.fixedDt);
    double now = clock_->NowSeconds();
    double elapsed = now - lastSeconds_;
    lastSeconds_ = now;
    Time::SetRealtime(now - startSeconds_);
    if (manualClock_) return static_cast<float>(elapsed);
    // A deliberate wait is time the game lived through; only the rest is a stall.
    double waited = std::min(waitedSeconds_, elapsed);
    waitedSeconds_ = 0.0;
    return static_cast<float>(std::min(elapsed - waited, static_cast<double>(MAX_FRAME_SECONDS)) + waited);
}

void Engine::Step() {
    const auto computeStart = std::chrono::steady_clock::now();
    Time::BeginFrame(NextFrameTime());
    // A run without rendering still draws the frame its screenshot captures.
    bool render = !options_.noRender ||
                  (!options_.screenshot.empty() && options_.frames >= 0 && framesRun_ + 1 >= options_.frames);
    RunFrame(*scenes_, {backend_.get(), audio_.get(), render});
    lastFrameDrawn_ = render;
    lastFramePresented_ = render && backend_ && !RenderSystem::LastFrame().skipped;
    if (lastFramePresented_ && !firstFrameLogged_) {
        // How long a player waits for the first picture (the kernel counts in hundredths).
        firstFrameLogged_ = true;
        if (std::optional<double> seconds = SecondsSinceProcessStart()) {
            Log::Info(Format("First frame presented {0} s after the process started", std::round(*seconds * 100.0) / 100.0));
        }
    }
    if (lastFramePresented_ && presentLog_.is_open()) {
        // Frame, its time since the start, and the milliseconds it took to compute and present.
        double costMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - computeStart).count();
        presentLog_ << framesRun_ << ' ' << (clock_->NowSeconds() - startSeconds_) << ' ' << costMs << std::endl;
    }
    PreferenceStore::Flush();
    ReturnFreedMemoryWhenIdle(computeStart);
    ++framesRun_;
}

// At most every few seconds, in a frame that drew nothing (a still line, a rest).
void Engine::ReturnFreedMemoryWhenIdle(std::chrono::steady_clock::time_point now) {
    constexpr std::chrono::seconds INTERVAL {10};
    if (lastFramePresented_ || now - lastMemoryReturn_ < INTERVAL) return;
    lastMemoryReturn_ = now;
    FreedMemory::ReturnToSystem();
}

bool Engine::QuitRequested() const { return quitRequested_ || interrupted || Input::QuitRequested(); }

namespace {

// The image library does not report every failed write (a full disk takes the bytes and
// drops them), so the file is read back: it must begin as a PNG does.
bool StartsAsPng(const std::string& path) {
    static constexpr char SIGNATURE[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    std::ifstream file(path, std::ios::binary);
    char start[sizeof SIGNATURE] = {};
    return file.read(start, sizeof start) && std::equal(std::begin(start), std::end(start), std::begin(SIGNATURE));
}

} // namespace

int Engine::Run() {
    if (!Start()) return 1;
    auto previousInt = std::signal(SIGINT, OnInterrupt);
    auto previousTerm = std::signal(SIGTERM, OnInterrupt);
    // A headless run without a frame budget keeps real time, so it does not spin a core.
    bool pace = options_.headless && options_.frames < 0;
    auto nextFrame = std::chrono::steady_clock::now();
    bool paced = false;
    while (!QuitRequested() && (options_.frames < 0 || framesRun_ < options_.frames)) {
        double frameStart = clock_->NowSeconds();
        Step();
        if (!options_.headless && !manualClock_ && backend_) PaceWindow(frameStart);
        // While a web request is in flight a headless run keeps real time too, so a transfer
        // lasts as many frames as it takes seconds and a frame budget does not outrun it.
        const bool waitForWeb = options_.headless && HttpClient::SharedHasPending();
        if (pace || waitForWeb) {
            if (!paced) nextFrame = std::chrono::steady_clock::now();
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(options_.fixedDt));
            std::this_thread::sleep_until(nextFrame);
        }
        paced = pace || waitForWeb;
    }
    int status = 0;
    if (options_.noRender && !options_.screenshot.empty() && backend_ && !lastFrameDrawn_) {
        // The game quit before its budget ran out, so its last frame was not drawn: draw
        // the state it left.
        RenderSystem::Render(*backend_);
        backend_->Present();
    }
    if (!options_.screenshot.empty()) {
        if (!backend_ || !backend_->SaveLastFrame(options_.screenshot) || !StartsAsPng(options_.screenshot)) {
            Log::Error("The screenshot could not be written to " + options_.screenshot);
            status = 1;
        } else {
            Log::Info("Wrote " + options_.screenshot);
        }
    }
    Shutdown();
    if (scenes_->RunFailed()) status = 1;
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return status;
}

void Engine::PaceWindow(double frameStart) {
    RoutineRunner::Wake wake = RoutineRunner::NextWake();
    FramePacer::Frame frame;
    frame.presented = lastFramePresented_;
    // Running tweens are not counted: one that changes what is drawn shows as a presented
    // frame, and one that does not (a sound's fade, a decorative loop off screen) may
    // step at the idle rate.
    frame.busy = wake.nextFrame || Assets::System().PendingCount() > 0;
    frame.nextTimer = wake.seconds;
    frame.spent = clock_->NowSeconds() - frameStart;
    double wait = pacer_.WaitAfter(frame);
    if (wait <= 0.0005) return;
    double before = clock_->NowSeconds();
    backend_->WaitForEvents(wait);
    waitedSeconds_ += clock_->NowSeconds() - before;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    scenes_->SendApplicationQuit();
    PreferenceStore::Flush();
    TweenManager::KillAll(false);
    scenes_->UnloadAll();
    audio_.reset();
    // Loaded assets go before SDL shuts down, not in static destruction.
    Assets::Reset();
    PictureDecoder::Reset();
}

} // namespace engine
