#pragma once

#include "story/commands/SequencerCommandSetCharacterLook.h"

// Changes a character's outlook (outfit): SetCharacterOutlook(name, id); the speaker's character without an id.
class SequencerCommandSetCharacterOutlook : public SequencerCommandSetCharacterLook {
public:
    static constexpr const char* WORD = "SetCharacterOutlook";

    void Start() override;
};
