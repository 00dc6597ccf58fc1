/*
 * Finds the character of a route chapter in a small table.
 */
#include "content/GameSettingHelper.h"

namespace {
constexpr int ROUTE_CHARACTERS[] = {5, 6, 7, 10};
constexpr int FIRST_ROUTE_CHAPTER = 11;
} // namespace

int GameSettingHelper::GetCharacterID(const ChapterID& chapterID) {
    if (!ChapterID::IsCharacterChapter(chapterID)) return -1;
    // The check above keeps the index within 0 to 3: chapter 14 gives 3, character 10.
    return ROUTE_CHARACTERS[chapterID.Chapter() - FIRST_ROUTE_CHAPTER];
}

std::vector<int> GameSettingHelper::GetCharacterIDs() {
    return {std::begin(ROUTE_CHARACTERS), std::end(ROUTE_CHARACTERS)};
}
