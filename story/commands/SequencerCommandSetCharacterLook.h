#pragma once

#include "story/commands/StorySequencerCommand.h"

// What the expression and outlook commands share: Word(name, id) changes that look on the
// stage character and the dialogue-panel character of the id; without an id (or -1) the
// speaker's character is meant, by its model id, so both copies change together.
class SequencerCommandSetCharacterLook : public StorySequencerCommand {
protected:
    enum class LookKind { Expression, Outlook };

    void SetLook(LookKind kind);
};
