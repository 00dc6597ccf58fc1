#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "chapters/sidestories/SideStoryModel.h"
#include "content/ChapterID.h"
#include "engine/core/Component.h"

class ChapterRecordAsset;
class CharacterGiftingRecordAsset;

// The side stories and the rules that open them. A section opens when its section
// condition holds (nothing required, or the required section is finished) and its level
// condition holds (no character, or the character's gifting level has reached the
// minimum); a character without a gifting record has no level yet. Answers are read from
// the records anew on every call, so a screen asking again sees the latest progress.
//
// The models are indexed by section when the component starts; a section listed twice is
// logged and only its first model counts. The record assets live for the run; the models
// are shared with the asset system.
class SideStoryController : public engine::Component {
public:
    enum class UnlockConditionType : int { MINIMAL_CHAPTER = 0, RELATIONSHIP_LV = 1 };

    // Settings.
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    CharacterGiftingRecordAsset* characterGiftingRecordAsset = nullptr;
    std::vector<std::shared_ptr<const SideStoryModel>> sideStoryModels;

    // Every shipped model (label "SideStoryModel"), in catalog order; registers the loader
    // when the asset system has none yet.
    static std::vector<std::shared_ptr<const SideStoryModel>> LoadShippedModels();

    // The character a group's portrait, name and level conditions belong to: 21 → 5,
    // 22 → 6, 23 → 7, 24 → 10; any other chapter (20 included) → −1.
    static int GetCharacterID(int chapterIndex);

    // The models of one side story chapter, in list order (the first of a repeated section only).
    std::vector<const SideStoryModel*> GetSideStory(int chapterIndex) const;
    // The model of a section, or null.
    const SideStoryModel* GetSideStory(const ChapterID& id) const;

    // True unless both conditions hold (a section without model is locked).
    bool isSideStoryLock(const ChapterID& id) const;
    // The chapter record holds the section as finished.
    bool isSideStoryClear(const ChapterID& id) const;
    // The unmet conditions of `model`: the section condition first, then the level.
    std::vector<UnlockConditionType> GetUnlockCondition(const SideStoryModel& model) const;

    bool IsMinimalChapterMet(const SideStoryModel& model) const;
    bool IsRelationshipLvMet(const SideStoryModel& model) const;

    void Start() override;

private:
    // Made when the component starts, or at the first question asked before that.
    void IndexModels() const;

    mutable std::unordered_map<ChapterID, const SideStoryModel*> sideStoryModelDict;
    mutable bool isIndexed = false;
};
