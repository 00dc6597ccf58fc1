/*
 * Tests the rules that decide whether a side story section is locked, open or finished, and checks
 * the shipped side stories against them. MakeController builds a controller on the fixture's own
 * chapter and gifting records, so a test steers the answers by what it writes there. A section's
 * model names a required section, a relationship level and a character, and both conditions have
 * to hold. The last test loads the shipped models instead of making its own, and looks for gaps,
 * wrong names and conditions that could not be met in order.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chapters/sidestories/SideStoryController.h"
#include "chapters/sidestories/SideStoryModel.h"
#include "content/story/StoryContentTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/support/GameWorld.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordAsset.h"
#include "records/CharacterGiftingRecord.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/CharacterGiftingRecordModel.h"
#include "support/LogCapture.h"

namespace {

using Unlock = SideStoryController::UnlockConditionType;

// One controller over the test's own chapter and gifting records.
struct SideStoryControllerWorld : GameWorld {
    // Controllers keep the addresses of these two assets, so the assets have to live as long as
    // the scene objects that use them.
    ChapterRecordAsset chapterAsset;
    CharacterGiftingRecordAsset giftingAsset;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        GameWorld::SetUp();
        chapterAsset.ChapterRecord().Reset();
        giftingAsset.CharacterGiftingRecord().Reset();
        // Loading the scene runs this callback, which is where the scene pointer used by
        // MakeController comes from.
        scenes.RegisterScene("SideStories", [this](engine::Scene& built) { scene = &built; });
        scenes.LoadScene("SideStories");
    }
    SideStoryController* MakeController(std::vector<std::shared_ptr<const SideStoryModel>> models) {
        engine::GameObject* object = scene->CreateGameObject("Side Story Controller");
        // The object is inactive while the component is added and filled, so that the controller
        // starts with its records and models in place. Activated earlier, it would start with an
        // empty list. The frame at the end lets the start-up run.
        object->SetActive(false);
        auto* controller = object->AddComponent<SideStoryController>();
        controller->chapterRecordAsset = &chapterAsset;
        controller->characterGiftingRecordAsset = &giftingAsset;
        controller->sideStoryModels = std::move(models);
        object->SetActive(true);
        Frame();
        return controller;
    }
    // Gives a character a gifting record with this level. Having no record is a case of its own,
    // which a test gets by not calling this.
    void SetGiftingLv(int characterID, int level) {
        CharacterGiftingRecordModel model(characterID);
        model.SetGiftingLv(level);
        giftingAsset.CharacterGiftingRecord().AddRecord(model);
    }
};

// Makes a model with a fixed title, as these tests do not look at titles. A required section of
// {0, 0} means none, and a characterID of -1 means that no character's level is asked.
std::shared_ptr<const SideStoryModel> SideStoryControllerModel(ChapterID id, int level, ChapterID required, int characterID) {
    return std::make_shared<SideStoryModel>(id, "SIDE_STORY_TITLE_TEST", level, required, characterID);
}

TEST_F(SideStoryControllerWorld, ASectionOpensOnlyWhenBothItsConditionsHold) {
    struct Case {
        const char* name;
        int level;
        ChapterID required;
        int characterID;
        // -1: the character has no gifting record.
        int giftingLv;
        bool requiredFinished;
        // The order matters, since whole vectors are compared: the chapter condition comes before
        // the relationship one.
        std::vector<Unlock> unmet;
    };
    // In the second row level 3 is asked but there is no character, so nothing is checked and the
    // section is open. With Kit, level 2 fails for a missing record and for level 1, and holds
    // from 2 upwards, so the level is a minimum.
    const Case cases[] = {
        {"no conditions at all", 0, {0, 0}, -1, -1, false, {}},
        {"no conditions, even with a level asked", 3, {0, 0}, -1, -1, false, {}},
        {"level 2 with Kit, who has no gifting record", 2, {0, 0}, 6, -1, false, {Unlock::RELATIONSHIP_LV}},
        {"level 2 with Kit at level 1", 2, {0, 0}, 6, 1, false, {Unlock::RELATIONSHIP_LV}},
        {"level 2 with Kit at level 2", 2, {0, 0}, 6, 2, false, {}},
        {"level 2 with Kit at level 4", 2, {0, 0}, 6, 4, false, {}},
        {"2-5 not finished, level 3 not reached", 3, {2, 5}, 5, 1, false, {Unlock::MINIMAL_CHAPTER, Unlock::RELATIONSHIP_LV}},
        {"2-5 finished, level 3 not reached", 3, {2, 5}, 5, 1, true, {Unlock::RELATIONSHIP_LV}},
        {"2-5 not finished, level 3 reached", 3, {2, 5}, 5, 3, false, {Unlock::MINIMAL_CHAPTER}},
        {"2-5 finished and level 3 reached", 3, {2, 5}, 5, 3, true, {}},
    };
    for (const Case& c : cases) {
        // Both records start empty for each case; a section finished in one row would otherwise
        // still count in the next.
        chapterAsset.ChapterRecord().Reset();
        giftingAsset.CharacterGiftingRecord().Reset();
        if (c.giftingLv >= 0) SetGiftingLv(c.characterID, c.giftingLv);
        if (c.requiredFinished) chapterAsset.ChapterRecord().FinishChapter(c.required);
        // Started but not finished counts for nothing.
        else if (!(c.required == ChapterID(0, 0))) chapterAsset.ChapterRecord().UnlockChapter(c.required);
        const ChapterID id(22, 1);
        auto model = SideStoryControllerModel(id, c.level, c.required, c.characterID);
        SideStoryController* controller = MakeController({model});
        EXPECT_EQ(controller->GetUnlockCondition(*model), c.unmet) << c.name;
        // The lock is expected to say the same as the list: locked exactly when at least one
        // condition is unmet.
        EXPECT_EQ(controller->isSideStoryLock(id), !c.unmet.empty()) << c.name;
    }
}

TEST_F(SideStoryControllerWorld, ASectionIsClearOnceFinishedAndWithoutAModelIsLocked) {
    SideStoryController* controller = MakeController({SideStoryControllerModel({21, 1}, 0, {0, 0}, -1)});
    EXPECT_FALSE(controller->isSideStoryClear(ChapterID(21, 1)));
    // UnlockChapter puts the section in the record without finishing it, which is not enough to
    // count as clear.
    chapterAsset.ChapterRecord().UnlockChapter(ChapterID(21, 1));
    EXPECT_FALSE(controller->isSideStoryClear(ChapterID(21, 1))) << "started is not read";
    chapterAsset.ChapterRecord().FinishChapter(ChapterID(21, 1));
    EXPECT_TRUE(controller->isSideStoryClear(ChapterID(21, 1)));

    EXPECT_EQ(controller->GetSideStory(ChapterID(21, 2)), nullptr);
    // 21-2 has no model and therefore no unmet condition to report, yet it counts as locked, so a
    // section that does not exist cannot be opened.
    EXPECT_TRUE(controller->isSideStoryLock(ChapterID(21, 2)));
}

TEST_F(SideStoryControllerWorld, GroupsBelongToTheirRouteCharacters) {
    // Only groups 21 to 24 have a character. Group 20 holds side stories too but gives -1, the
    // same answer as chapters outside the side stories.
    const std::map<int, int> expected {{19, -1}, {20, -1}, {21, 5}, {22, 6}, {23, 7}, {24, 10}, {25, -1}, {11, -1}, {1, -1}};
    for (const auto& [chapter, character] : expected) {
        EXPECT_EQ(SideStoryController::GetCharacterID(chapter), character) << chapter;
    }
}

TEST_F(SideStoryControllerWorld, ARepeatedSectionIsLoggedAndOnlyItsFirstModelCounts) {
    // The capture starts before MakeController, because the list is checked and the warnings are
    // logged while the controller starts.
    testing_support::LogCapture log;
    auto first = SideStoryControllerModel({23, 1}, 0, {0, 0}, -1);
    auto again = SideStoryControllerModel({23, 1}, 5, {4, 10}, 7);
    auto second = SideStoryControllerModel({23, 2}, 0, {0, 0}, -1);
    auto stray = SideStoryControllerModel({3, 1}, 0, {0, 0}, -1);
    // The warnings give the position in this list, counted from 0. The repeat is model 1, and the
    // null entry still takes position 2, so the stray section is model 3.
    SideStoryController* controller = MakeController({first, again, nullptr, stray, second});

    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Side story CP23_SE01 is listed twice (model 1); the first model is kept."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Side story model 3 names CP03_SE01, which is no side story section (chapters 20 to 24); it is left out."));
    EXPECT_EQ(controller->GetSideStory(ChapterID(23, 1)), first.get());
    EXPECT_EQ(controller->GetSideStory(23), (std::vector<const SideStoryModel*> {first.get(), second.get()}));
    // Had the repeat replaced the first model, the section would be locked, as it asks for 4-10
    // and level 5 with character 7.
    EXPECT_FALSE(controller->isSideStoryLock(ChapterID(23, 1))) << "the first model's open conditions count";
    EXPECT_TRUE(controller->GetSideStory(3).empty());
}

// The shipped side stories: 6 sections per group, each waiting for a common section or an
// earlier one of its own group, with its group's character (none for the motel group).
TEST_F(SideStoryControllerWorld, TheShippedSideStoriesAreCompleteAndTheirConditionsMakeSense) {
    // The shipped models are loaded as assets, so their types have to be registered first. The
    // other tests make their models in code and do without this.
    RegisterStoryContentTypes(engine::Assets::System());
    testing_support::LogCapture log;
    const auto models = SideStoryController::LoadShippedModels();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    SideStoryController* controller = MakeController(models);
    for (int chapter = 20; chapter <= 24; ++chapter) {
        const std::vector<const SideStoryModel*> group = controller->GetSideStory(chapter);
        // A wrong size ends the test here, which keeps group.front() below from being called on an
        // empty group.
        ASSERT_EQ(group.size(), 6u) << chapter;
        int previousLevel = 0;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const SideStoryModel& model = *group[i];
            const std::string name = model.ChapterID().Identifier();
            // Together with the size, this fixes the sections as 1 to 6 in order, without gaps or
            // repeats.
            EXPECT_EQ(model.ChapterID(), ChapterID(chapter, static_cast<int>(i) + 1)) << name;
            EXPECT_EQ(model.ChapterName(), "SIDE_STORY_TITLE_" + std::to_string(chapter) + "_0" + std::to_string(i + 1)) << name;
            EXPECT_EQ(model.CharacterID(), SideStoryController::GetCharacterID(chapter)) << name;
            const ChapterID required = model.MinChapterID();
            // A section may wait for one before it, as 21-5 may for 21-3, but not for itself or a
            // later one. That rules out a circle in which no section could be opened first.
            const bool earlierOfItsGroup = required.Chapter() == chapter && required.Section() < model.ChapterID().Section();
            EXPECT_TRUE(ChapterID::IsCommonChapter(required) || earlierOfItsGroup) << name;
            // Levels may stay equal or rise within a group but not fall, and they end at 4 at
            // most.
            EXPECT_GE(model.MinCharacterRelationshipLv(), previousLevel) << name;
            EXPECT_LE(model.MinCharacterRelationshipLv(), 4) << name;
            previousLevel = model.MinCharacterRelationshipLv();
        }
        // Group 20 has no character whose level could be asked, so it starts at 0; the other
        // groups ask for at least level 1 from their first section.
        if (chapter == 20) EXPECT_EQ(group.front()->MinCharacterRelationshipLv(), 0);
        else EXPECT_GE(group.front()->MinCharacterRelationshipLv(), 1);
    }
}

} // namespace
