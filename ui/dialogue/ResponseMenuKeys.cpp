#include "ui/dialogue/ResponseMenuKeys.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Time.h"

namespace {

struct Pending {
    ResponseMenuKeys::Press press;
    long frame = 0;
};

// Presses not yet asked about, with the frame count at their arrival (a press arrives
// between frames in tests, or while a frame's events are pumped after its count went up).
std::vector<Pending> pending;
// The presses taken in `takenFrame`.
std::vector<ResponseMenuKeys::Press> taken;
long takenFrame = -10;

int Watch(void*, SDL_Event* event) {
    ResponseMenuKeys::Translate(*event);
    return 0;
}

std::optional<ResponseMenuKeys::Press> PressOf(SDL_Keycode key, bool repeat) {
    using Key = ResponseMenuKeys::Key;
    if (key == SDLK_UP) return ResponseMenuKeys::Press{Key::Up};
    if (key == SDLK_DOWN) return ResponseMenuKeys::Press{Key::Down};
    if (repeat) return std::nullopt;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return ResponseMenuKeys::Press{Key::Submit};
    if (key >= SDLK_1 && key <= SDLK_9) return ResponseMenuKeys::Press{Key::Number, static_cast<int>(key - SDLK_1) + 1};
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return ResponseMenuKeys::Press{Key::Number, static_cast<int>(key - SDLK_KP_1) + 1};
    }
    return std::nullopt;
}

} // namespace

void ResponseMenuKeys::Install() {
    SDL_DelEventWatch(Watch, nullptr);
    SDL_AddEventWatch(Watch, nullptr);
}

void ResponseMenuKeys::Uninstall() { SDL_DelEventWatch(Watch, nullptr); }

void ResponseMenuKeys::Translate(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN) return;
    if (std::optional<Press> press = PressOf(event.key.keysym.sym, event.key.repeat != 0)) Inject(*press);
}

const std::vector<ResponseMenuKeys::Press>& ResponseMenuKeys::Presses() {
    long frame = engine::Time::FrameCount();
    // Presses arriving after the first question of a frame wait for the next.
    if (frame == takenFrame) return taken;
    taken.clear();
    takenFrame = frame;
    for (const Pending& entry : pending) {
        if (entry.frame >= frame - 1) taken.push_back(entry.press);
    }
    pending.clear();
    return taken;
}

void ResponseMenuKeys::Inject(Press press) { pending.push_back({press, engine::Time::FrameCount()}); }

void ResponseMenuKeys::Reset() {
    pending.clear();
    taken.clear();
    takenFrame = -10;
}
