#pragma once

#include <string>
#include <utility>

#include "content/ChapterID.h"
#include "content/story/StoryFieldRule.h"

namespace engine {
class AssetSystem;
}

// One side story section, an authored data asset (catalog type "SideStoryModel"; every
// shipped model carries the label "SideStoryModel", by which the side story screen loads
// them all, in catalog order). It names the section, the key of its title and the two
// conditions that open it: a section finished first ((0, 0): none) and a minimal gifting
// level with a character (−1: no level condition). Owned by the asset system; only read.
class SideStoryModel {
public:
    static constexpr const char* TYPE = "SideStoryModel";
    static constexpr const char* LABEL = "SideStoryModel";

    SideStoryModel() = default;
    SideStoryModel(::ChapterID chapterID, std::string chapterName, int minCharacterRelationshipLv, ::ChapterID minChapterID,
                   int characterID)
        : chapterID(chapterID), chapterName(std::move(chapterName)),
          minCharacterRelationshipLv(minCharacterRelationshipLv), minChapterID(minChapterID), characterID(characterID) {}

    const ::ChapterID& ChapterID() const { return chapterID; }
    const std::string& ChapterName() const { return chapterName; }
    int MinCharacterRelationshipLv() const { return minCharacterRelationshipLv; }
    const ::ChapterID& MinChapterID() const { return minChapterID; }
    int CharacterID() const { return characterID; }

    // Registers the content loader under TYPE (once; a later call does nothing). Content
    // problems are logged with the file and the field, and the field keeps its default.
    static void RegisterLoader(engine::AssetSystem& assets);

    template <class V>
    void VisitContent(V& v) {
        v("chapterID", chapterID, StoryFieldRule::Required);
        v("chapterName", chapterName, StoryFieldRule::Required);
        v("minCharacterRelationshipLv", minCharacterRelationshipLv);
        v("minChapterID", minChapterID);
        v("characterID", characterID);
    }

private:
    ::ChapterID chapterID {0, 0};
    std::string chapterName;
    int minCharacterRelationshipLv = 0;
    ::ChapterID minChapterID {0, 0};
    int characterID = -1;
};
