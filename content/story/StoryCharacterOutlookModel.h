#pragma once

#include <string>

#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"

// One outlook (outfit) of a character: its name and the head and body pictures. A
// plain record inside a character model; names are unique within one character.
class StoryCharacterOutlookModel {
public:
    // For reading content; authored outlooks are made with all three values.
    StoryCharacterOutlookModel() = default;
    StoryCharacterOutlookModel(std::string outlookName, StorySprite head, StorySprite body)
        : outlookName(std::move(outlookName)), head(std::move(head)), body(std::move(body)) {}

    const std::string& OutlookName() const { return outlookName; }
    const StorySprite& Head() const { return head; }
    const StorySprite& Body() const { return body; }
    void SetOutlookName(std::string name) { outlookName = std::move(name); }

    template <class V>
    void VisitContent(V& v) {
        v("outlookName", outlookName, StoryFieldRule::Required);
        v("head", head, StoryFieldRule::Required);
        v("body", body, StoryFieldRule::Required);
    }

private:
    std::string outlookName;
    StorySprite head;
    StorySprite body;
};
