#pragma once

#include <vector>

#include "content/ChapterID.h"

// The characters that own the four character routes: chapters 11, 12, 13 and 14
// belong to the characters (dialogue actors) 5, 6, 7 and 10.
class GameSettingHelper {
public:
    // The route's character for a character route chapter, otherwise -1; the section plays no part.
    static int GetCharacterID(const ChapterID& chapterID);
    // The four ids in route order: 5, 6, 7, 10.
    static std::vector<int> GetCharacterIDs();
};
