/*
 * Answers from the engine's per-frame key state, and a scripted press enters there too, as Space.
 */
#include "ui/dialogue/DialogueContinueKeys.h"

#include "engine/input/Input.h"

using engine::Input;
using engine::Key;

bool DialogueContinueKeys::GetKeyDown() {
    return Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter);
}

void DialogueContinueKeys::InjectPress() { Input::InjectKeyDown(Key::Space); }
