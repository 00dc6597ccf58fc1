/*
 * Finds a named part's picture; the first matching name wins.
 */
#include "content/story/StoryTemplateObject.h"

StorySprite StoryTemplateObject::Sprite(std::string_view part) const {
    for (const auto& [name, sprite] : sprites) {
        if (name == part) return sprite;
    }
    return {};
}
