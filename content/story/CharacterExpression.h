#pragma once

#include <string>

// The standard expression vocabulary of the story's characters and its two lookups.
// Expression names of character models are free text; these are the common ones.
class CharacterExpression {
public:
    enum class ExpressionType : int {
        NORMAL = 0,
        HAPPY_01 = 1,
        HAPPY_02 = 2,
        SAD = 3,
        ANGRY_01 = 4,
        ANGRY_02 = 5,
        SHOCK = 6,
        THINK = 7,
        SMILE = 8,
        SHY_01 = 9,
        SHY_02 = 10,
        SHY_03 = 11,
        MUTE = 12,
        SCARY = 13,
    };

    // The name of the type ("Happy_01"); the empty string for a number outside 0 to 13.
    static std::string GetExpression(ExpressionType type);
    static std::string GetExpression(int type);
    // -1 when GetExpression gives the empty string; otherwise the animator hash of the
    // parameter "expression" (the same for every valid type).
    static int GetAnimatorHash(ExpressionType type);
    static int GetAnimatorHash(int type);
};
