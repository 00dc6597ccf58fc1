#pragma once

#include "story/commands/StorySequencerCommand.h"

// Plays the perspective card: PerspectiveChange(id); id 3 (the protagonist) is the player's variant.
class SequencerCommandPerspectiveChange : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "PerspectiveChange";
    // The protagonist: the card says the player's point of view follows.
    static constexpr int PLAYER_CHARACTER_ID = 3;

    void Start() override;
};
