#include "engine/ui/SdlTextInput.h"

#include <SDL.h>

#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

int Watch(void*, SDL_Event* event) {
    SdlTextInput::Translate(*event);
    return 0;
}

} // namespace

void SdlTextInput::Install() {
    // SDL forgets its watches when its event loop stops, so this installs again every
    // time it is asked, removing the old one first so it never runs twice.
    SDL_DelEventWatch(Watch, nullptr);
    SDL_AddEventWatch(Watch, nullptr);
}

void SdlTextInput::Uninstall() { SDL_DelEventWatch(Watch, nullptr); }

void SdlTextInput::Translate(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        EventSystem::QueueText(event.text.text);
        return;
    }
    if (event.type != SDL_KEYDOWN) return;
    switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE: EventSystem::QueueEditKey(EditKey::Backspace); break;
    case SDLK_DELETE: EventSystem::QueueEditKey(EditKey::Delete); break;
    case SDLK_LEFT: EventSystem::QueueEditKey(EditKey::Left); break;
    case SDLK_RIGHT: EventSystem::QueueEditKey(EditKey::Right); break;
    case SDLK_HOME: EventSystem::QueueEditKey(EditKey::Home); break;
    case SDLK_END: EventSystem::QueueEditKey(EditKey::End); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: EventSystem::QueueEditKey(EditKey::Submit); break;
    default: break;
    }
}

void SdlTextInput::SetActive(bool active) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (active) SDL_StartTextInput();
    else SDL_StopTextInput();
}

} // namespace engine
