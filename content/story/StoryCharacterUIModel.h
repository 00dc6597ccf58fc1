#pragma once

#include <string>
#include <vector>

#include "content/story/Color32.h"
#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"

// How one character appears in the user interface (dialogue log, relationship notices,
// gifting, gallery, side stories, review prompt), an authored data asset (catalog type
// "StoryCharacterUIModel"). Public fields; owned by the asset system and only read.
class StoryCharacterUIModel {
public:
    // The catalog label every shipped model carries: screens that list the cast load it.
    static constexpr const char* LABEL = "StoryCharacterUIModel";

    // The character's actor id.
    int characterID = 0;
    // Further actor ids that stand for the same character (the dialogue log maps them too).
    std::vector<int> otherIDs;
    // Localisation key of the display name.
    std::string characterName;
    StorySprite miniCharacterHappy;
    StorySprite miniCharacterSad;
    StorySprite fullBodyPortrait;
    // The name's colour in the dialogue log.
    Color32 logTextColor {};
    StorySprite uiMiniCharacterHead;

    template <class V>
    void VisitContent(V& v) {
        v("characterID", characterID, StoryFieldRule::Required);
        v("otherIDs", otherIDs);
        v("characterName", characterName, StoryFieldRule::Required);
        v("miniCharacterHappy", miniCharacterHappy);
        v("miniCharacterSad", miniCharacterSad);
        v("fullBodyPortrait", fullBodyPortrait);
        v("logTextColor", logTextColor);
        v("uiMiniCharacterHead", uiMiniCharacterHead);
    }
};
