/*
 * Starts SDL's video, image and font libraries on demand, each guarded by its own state variable.
 * The first call tries the start and records the outcome; later calls only report it, so a failed
 * library is neither retried nor logged again.
 */
#include "engine/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// 1 = started, -1 = failed (logged), 0 = not tried yet.
int videoState = 0;
int imageState = 0;
int ttfState = 0;

} // namespace

bool SdlLibraries::EnsureVideo() {
    if (videoState == 0) {
        // Touches come from finger events; SDL's synthetic mouse/touch copies would double them.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Android's Back button then arrives as a key event instead of leaving the app.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
            videoState = 1;
        } else {
            videoState = -1;
            Log::Error(std::string("SDL video could not start: ") + SDL_GetError());
        }
    }
    return videoState == 1;
}

bool SdlLibraries::EnsureImage() {
    if (imageState == 0) {
        // IMG_Init returns the formats that are ready, so the PNG bit is tested, whereas TTF_Init
        // signals success with 0.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0) {
            imageState = 1;
        } else {
            imageState = -1;
            Log::Error(std::string("SDL_image could not start PNG support: ") + IMG_GetError());
        }
    }
    return imageState == 1;
}

bool SdlLibraries::EnsureTtf() {
    if (ttfState == 0) {
        if (TTF_Init() == 0) {
            ttfState = 1;
        } else {
            ttfState = -1;
            Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
        }
    }
    return ttfState == 1;
}

} // namespace engine
