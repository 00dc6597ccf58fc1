#pragma once

#include <vector>

#include "dialogue/database/DialogueDatabase.h"
#include "tools/StoryChecker.h"
#include "tools/storycheck/StoryModelIds.h"

struct CSVSourceMap;

// Checks the ids a story's lines name against the scene models their sections are built
// from: expressions and outlooks (sequencer commands and the Lua SetCharacterOutlook /
// SetCharacterExpression calls of scripts; the named character or else the speaker),
// locations, CGs, comics, items, characters on stage, music and effect clips, and
// perspective characters. Each unknown id is one problem at the entry's line, with the
// nearest known id when one is close ("did you mean Smile_01?").
class StoryModelIdChecker {
public:
    static std::vector<StoryChecker::Problem> Check(const dialogue::DialogueDatabase& database, const CSVSourceMap& map,
                                                    const StoryModelIds& models);
};
