#pragma once

union SDL_Event;

namespace engine {

// Keyboard text for input fields, taken from SDL's event stream: typed text
// (SDL_TEXTINPUT) and the editing keys (Backspace, Delete, arrows, Home, End, Return)
// become EventSystem::QueueText / QueueEditKey, which the event system hands to the
// selected object. Install() adds an SDL event watch, so the events are seen as the
// platform layer pumps them without it knowing about text; the event system installs
// it whenever one is enabled, an input field when it takes the keyboard. While an input field is focused, text input is switched on
// (on phones this shows the on-screen keyboard).
class SdlTextInput {
public:
    static void Install();
    static void Uninstall();
    // Queues what one SDL event means for text entry (nothing for most events).
    static void Translate(const SDL_Event& event);
    // Text input on or off (no effect before SDL's video is initialised).
    static void SetActive(bool active);
};

} // namespace engine
