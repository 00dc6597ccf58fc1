#pragma once

union SDL_Event;

// Space and Enter as the dialogue's continue keys on a keyboard. The engine's input
// layer knows touches and the back key only, so these are read from SDL's event
// stream through an event watch (as the text input of input fields is): a key press
// seen while the platform events are pumped at the start of a frame counts for that
// frame (one between frames counts for the next). A press nobody asked about by then is
// dropped, so a key pressed while no line shows never continues a later one. Held keys
// repeat nothing.
class DialogueContinueKeys {
public:
    // Adds the SDL event watch (again after SDL restarted its event loop; never twice).
    static void Install();
    static void Uninstall();
    // True in the frame after Space or Enter went down (keypad Enter too).
    static bool GetKeyDown();
    // What one SDL event means here (a continue key going down, or nothing).
    static void Translate(const SDL_Event& event);
    // Scripted press for tests, seen by the next frame.
    static void InjectPress();
    static void Reset();
};
