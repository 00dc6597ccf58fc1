#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/story/StorySprite.h"
#include "content/story/StoryFieldRule.h"

// A template object as content names it: the name of a template that the scene's code
// registers (the builder an editor's prefab would be, e.g. "StoryCharacter") and the
// pictures its named parts show that the model's own fields do not cover (a
// character's "nose" and "extra" layers). The scene that copies the template resolves
// the name; this is only the reference. In content files it is the name alone, or
//     {"template": "StoryCharacter", "sprites": {"nose": "art/.../nose.png", "extra": "art/.../extra.png"}}
class StoryTemplateObject {
public:
    using NamedSprites = std::vector<std::pair<std::string, StorySprite>>;

    StoryTemplateObject() = default;
    explicit StoryTemplateObject(std::string templateName, NamedSprites sprites = {})
        : templateName(std::move(templateName)), sprites(std::move(sprites)) {}

    bool IsEmpty() const { return templateName.empty(); }
    const std::string& TemplateName() const { return templateName; }
    // The picture of a named part; empty when the content gives none.
    StorySprite Sprite(std::string_view part) const;
    const NamedSprites& Sprites() const { return sprites; }

    template <class V>
    void VisitContent(V& v) {
        v("template", templateName, StoryFieldRule::Required);
        v("sprites", sprites);
    }

private:
    std::string templateName;
    NamedSprites sprites;
};
