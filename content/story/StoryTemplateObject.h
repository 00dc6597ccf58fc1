#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"
#include "engine/core/Prefab.h"

// A template object as content names it: the name of a prefab that the game's code
// registers with engine::PrefabRegistry (e.g. "StoryCharacter") and the pictures its
// named parts show that the model's own fields do not cover (a character's "nose" and
// "extra" layers). The name is looked up when the template is needed (Prefab()), so
// content may load before the prefabs are registered. In content files it is the name
// alone, or
//     {"template": "StoryCharacter", "sprites": {"nose": "art/.../nose.png", "extra": "art/.../extra.png"}}
class StoryTemplateObject {
public:
    using NamedSprites = std::vector<std::pair<std::string, StorySprite>>;

    StoryTemplateObject() = default;
    explicit StoryTemplateObject(std::string templateName, NamedSprites sprites = {})
        : templateName(std::move(templateName)), sprites(std::move(sprites)) {}

    bool IsEmpty() const { return templateName.empty(); }
    const std::string& TemplateName() const { return templateName; }
    // The registered prefab of that name; null when none is registered (or no name).
    engine::PrefabPtr Prefab() const { return engine::PrefabRegistry::Find(templateName); }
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
