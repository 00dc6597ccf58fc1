#include "engine/render/IRenderBackend.h"

#include <chrono>
#include <thread>

namespace engine {

// No events to wake on offscreen: simply sleep.
void IRenderBackend::WaitForEvents(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace engine
