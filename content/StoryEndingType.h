#pragma once

// How a section ends; stored as its number.
enum class StoryEndingType : int {
    STAGE_CLEAR = 0,         // finished; the ending's next section becomes available
    GAME_OVER = 1,           // recorded as a game-over ending; not finished
    COMMON_ROUTE_END = 2,    // as STAGE_CLEAR, then the character route choice
    CHARACTER_ROUTE_END = 3, // as STAGE_CLEAR, then a notice naming the ending
    TRIAL_END = 4,           // finished; nothing opens next
    SIDE_STORY_END = 5,      // finished; nothing opens next
};
