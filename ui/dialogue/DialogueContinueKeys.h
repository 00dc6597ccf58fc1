#pragma once

// Space and Enter as the dialogue's continue keys on a keyboard (the engine's input
// keys, so every question in a frame hears the same press, and a press nobody asked
// about in its frame is gone: a key pressed while no line shows never continues a later
// one). Held keys repeat nothing.
class DialogueContinueKeys {
public:
    // True in the frame Space or Enter went down (keypad Enter too).
    static bool GetKeyDown();
    // Scripted press for tests, seen by the next frame.
    static void InjectPress();
};
