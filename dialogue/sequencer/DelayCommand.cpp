/*
 * Counts the first parameter down by the frame time; the small slack in Update absorbs rounding.
 */
#include "dialogue/sequencer/DelayCommand.h"

namespace dialogue {

void DelayCommand::Start() {
    remaining_ = GetParameterAsFloat(0, 0.0f);
    if (remaining_ <= 0.0) Finish();
}

void DelayCommand::Update(float deltaSeconds) {
    remaining_ -= deltaSeconds;
    if (remaining_ <= 1e-6) Finish();
}

} // namespace dialogue
