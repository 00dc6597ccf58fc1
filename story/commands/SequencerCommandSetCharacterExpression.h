#pragma once

#include "story/commands/SequencerCommandSetCharacterLook.h"

// Changes a character's expression: SetCharacterExpression(name, id); the speaker's character without an id.
class SequencerCommandSetCharacterExpression : public SequencerCommandSetCharacterLook {
public:
    static constexpr const char* WORD = "SetCharacterExpression";

    void Start() override;
};
