#pragma once

#include <string>

#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"

// One facial expression of a character: its name and the eyes, mouth, blush and sweat
// pictures (blush and sweat may be empty). A plain record inside a character model;
// names are unique within one character.
class StoryCharacterExpressionModel {
public:
    // For reading content; authored expressions are made with all five values.
    StoryCharacterExpressionModel() = default;
    StoryCharacterExpressionModel(std::string expressionName, StorySprite eyes, StorySprite mouth, StorySprite blush,
                                  StorySprite sweat)
        : expressionName(std::move(expressionName)), eyes(std::move(eyes)), mouth(std::move(mouth)),
          blush(std::move(blush)), sweat(std::move(sweat)) {}

    const std::string& ExpressionName() const { return expressionName; }
    const StorySprite& Eyes() const { return eyes; }
    const StorySprite& Mouth() const { return mouth; }
    const StorySprite& Blush() const { return blush; }
    const StorySprite& Sweat() const { return sweat; }

    template <class V>
    void VisitContent(V& v) {
        v("expressionName", expressionName, StoryFieldRule::Required);
        v("eyes", eyes, StoryFieldRule::Required);
        v("mouth", mouth, StoryFieldRule::Required);
        v("blush", blush);
        v("sweat", sweat);
    }

private:
    std::string expressionName;
    StorySprite eyes;
    StorySprite mouth;
    StorySprite blush;
    StorySprite sweat;
};
