#pragma once

#include <string>

#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"

namespace engine {
class AssetSystem;
}

// How one character route is presented when the player chooses it after the common
// route: an authored data asset (catalog type and label "CharacterRouteSelectModel"),
// one per route. Public fields; owned by the asset system and only read.
class CharacterRouteSelectModel {
public:
    // The catalog type and the label every route model carries.
    static constexpr const char* TYPE_NAME = "CharacterRouteSelectModel";
    static constexpr const char* LABEL = "CharacterRouteSelectModel";

    // The route's character (a dialogue actor id).
    int characterID = 0;
    // Localisation key of the route's title; {0} is the character's name.
    std::string title;
    // Localisation key of the route's summary.
    std::string characterSummary;
    // The route's picture behind the title and summary.
    StorySprite background;

    template <class V>
    void VisitContent(V& v) {
        v("characterID", characterID, StoryFieldRule::Required);
        v("title", title, StoryFieldRule::Required);
        v("characterSummary", characterSummary, StoryFieldRule::Required);
        v("background", background);
    }

    // Registers the model's loader with `assets` unless it has one: the content file is
    // the JSON object of the fields above, read as forgivingly as the story's models.
    static void RegisterLoader(engine::AssetSystem& assets);
};
