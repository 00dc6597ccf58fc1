#pragma once

#include "story/commands/StorySequencerCommand.h"

// Shows the comics panel: ShowComics(id, entry effect, middle effects...), effects in any case.
class SequencerCommandShowComics : public StorySequencerCommand {
public:
    static constexpr const char* WORD = "ShowComics";

    void Start() override;
};
