/*
 * Calls the methods behind the designer scene's debug buttons and reads back the records they
 * change. The fixture owns the records, resets them to a new game's state and gives the controller
 * their addresses, so the test and the controller work on the same objects. The dropdowns and
 * input fields are bare UI parts that a test fills in before it calls the method that reads them.
 * Results are read straight from the records, with no frame stepped between the call and the
 * check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/ChapterID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/support/GameWorld.h"
#include "records/ChapterRecord.h"
#include "records/ChapterRecordModel.h"
#include "records/CharacterGiftingRecord.h"
#include "records/CharacterRelationshipRecord.h"
#include "records/GameRecordAsset.h"
#include "records/GameRecordAssets.h"
#include "records/PlayerAccountRecord.h"
#include "tools/designer/DebugController.h"

namespace {

// The controller over a fresh set of records (a new game's), as the designer scene wires it.
struct DebugControllerTest : GameWorld {
    // The controller keeps plain pointers into this object. TearDown unloads the scenes before the
    // fixture's members are destroyed, so the pointers do not outlast what they point to.
    std::unique_ptr<GameRecordAssets> records;
    // Owned by the scene and set by its builder, so it is null until the scene has been built.
    DebugController* controller = nullptr;

    void SetUp() override {
        GameWorld::SetUp();
        records = std::make_unique<GameRecordAssets>(GameRecordAsset::ContentFolder());
        // The levels and sums expected below are absolute numbers, so they hold only if the
        // records start from the reset state.
        for (GameRecordAsset* asset : records->All()) asset->Reset();
        scenes.RegisterScene("Designer", [this](engine::Scene& scene) {
            engine::GameObject* object = scene.CreateGameObject("Debug Controller");
            controller = object->AddComponent<DebugController>();
            controller->playerAccountRecordAsset = &records->playerAccountRecordAsset;
            controller->chapterRecordAsset = &records->chapterRecordAsset;
            controller->characterRelationshipRecordAsset = &records->characterRelationshipRecordAsset;
            controller->characterGiftingRecordAsset = &records->characterGiftingRecordAsset;
            object->AddComponent<engine::RectTransform>();
            object->AddComponent<engine::Canvas>();
            // Six choices for the common relationships and four for the individual ones. The
            // relationship test picks index 5 and index 3, the last of each, so fewer options
            // would break its rows.
            controller->commonRelationshipDropdown = AddDropdown(object, 6);
            controller->individualRelationshipDropdown = AddDropdown(object, 4);
            controller->commonRelationshipValueInputField = AddField(object);
            controller->individualRelationshipValueInputField = AddField(object);
        });
        scenes.LoadScene("Designer");
        Frame();
    }
    static engine::Dropdown* AddDropdown(engine::GameObject* parent, int options) {
        engine::GameObject* object = parent->scene()->CreateGameObject("Dropdown", parent->transform());
        object->AddComponent<engine::RectTransform>();
        auto* dropdown = object->AddComponent<engine::Dropdown>();
        // The option texts are just the indexes and hold no character id, so the controller has to
        // map the chosen position to a character itself.
        for (int i = 0; i < options; ++i) dropdown->AddOptions({std::to_string(i)});
        return dropdown;
    }
    static engine::InputField* AddField(engine::GameObject* parent) {
        engine::GameObject* object = parent->scene()->CreateGameObject("Field", parent->transform());
        object->AddComponent<engine::RectTransform>();
        return object->AddComponent<engine::InputField>();
    }
    ChapterRecord& Chapters() { return records->chapterRecordAsset.ChapterRecord(); }
    // The result is null when the section has no saved record. The route test relies on that to
    // show that nothing was written past a chapter's end.
    const ChapterRecordModel* Section(int chapter, int section) { return Chapters().GetSavedChapter(ChapterID(chapter, section)); }
    // A section without a record counts as locked instead of stopping the test, and one with a
    // record must be both available and unlocked.
    bool Unlocked(int chapter, int section) {
        const ChapterRecordModel* model = Section(chapter, section);
        return model && model->IsAvailable() && model->IsUnlock();
    }
    bool Finished(int chapter, int section) {
        const ChapterRecordModel* model = Section(chapter, section);
        return model && model->IsFinish();
    }
};

// A route opens all its sections but finishes only its two ends. For the common route 1-1 and 4-17
// are finished, while 1-8 and 2-1 are unlocked and still unfinished. The second case runs on the
// records the first one left, which works because the two routes share no chapter.
TEST_F(DebugControllerTest, RouteUnlocksOpenEverySectionAndFinishTheRoutesEnds) {
    struct Case {
        const char* name;
        std::function<void(DebugController&)> press;
        std::vector<DebugController::ChapterRange> route;
        // The sections that must be finished; the others on the route are checked to be
        // unfinished, so a button that finished everything would fail.
        std::vector<ChapterID> finished;
    };
    const std::vector<Case> cases {
        {"common", [](DebugController& c) { c.UnlockAllCommonChapters(); }, {{1, 8}, {2, 15}, {3, 12}, {4, 17}},
         {ChapterID(1, 1), ChapterID(4, 17)}},
        {"character", [](DebugController& c) { c.UnlockAllCharacterChapters(); }, {{11, 21}, {12, 19}, {13, 17}, {14, 18}},
         {ChapterID(11, 1), ChapterID(14, 18)}},
    };
    for (const Case& c : cases) {
        c.press(*controller);
        for (const auto& [chapter, sections] : c.route) {
            for (int section = 1; section <= sections; ++section) {
                EXPECT_TRUE(Unlocked(chapter, section)) << c.name << " " << chapter << "-" << section;
                const bool finishedHere = std::find(c.finished.begin(), c.finished.end(), ChapterID(chapter, section)) !=
                                          c.finished.end();
                EXPECT_EQ(Finished(chapter, section), finishedHere) << c.name << " " << chapter << "-" << section;
            }
            // For chapter 1 this asks for 1-9 and for chapter 2 for 2-16, neither of which may
            // have a record.
            EXPECT_FALSE(Section(chapter, sections + 1)) << c.name << ": nothing past the route's last section";
        }
    }
}

TEST_F(DebugControllerTest, SideStoriesAreFinishedAndTheGiftingCharactersRaised) {
    // One character already has a record: it is raised, not replaced.
    CharacterGiftingRecordModel kept(6);
    // Level 1 is below the top, so the level check at the end can pass for character 6 only if the
    // existing record was raised.
    kept.SetGiftingLv(1);
    records->characterGiftingRecordAsset.CharacterGiftingRecord().AddRecord(kept);
    controller->UnlockAllSideChapters();
    // Five chapters of six sections, 30 in all. Unlike the two routes, each section here must be
    // finished as well as unlocked.
    for (int chapter = 20; chapter <= 24; ++chapter) {
        for (int section = 1; section <= 6; ++section) {
            EXPECT_TRUE(Unlocked(chapter, section) && Finished(chapter, section)) << chapter << "-" << section;
        }
    }
    const CharacterGiftingRecord& gifting = records->characterGiftingRecordAsset.CharacterGiftingRecord();
    // Character 6 had a record beforehand, so a second one added for the same id would make this
    // five.
    ASSERT_EQ(gifting.GetAllRecord().size(), 4u);
    for (int id : {5, 6, 7, 10}) {
        ASSERT_TRUE(gifting.HasRecord(id)) << id;
        EXPECT_TRUE(gifting.GetCharacterGiftingRecord(id)->IsLvMax()) << id << ": 99999 experience reaches the top level";
    }
}

TEST_F(DebugControllerTest, DevModeGiftingAndCGButtonsChangeTheirRecords) {
    const PlayerAccountRecord& account = records->playerAccountRecordAsset.PlayerAccountRecord();
    // `account` is a reference to the live record, so the amounts have to be copied out before the
    // button changes them.
    const int coins = account.CoinAmount(), diamonds = account.DiamondAmount(), tickets = account.StoryTicketAmount();
    const int points = account.MotelPoint();
    controller->ActivateDevMode();
    EXPECT_EQ(account.CoinAmount(), coins + 9999);
    EXPECT_EQ(account.DiamondAmount(), diamonds + 9999);
    // Tickets are the one amount with a cap: an account three below the maximum would gain three,
    // not five.
    EXPECT_EQ(account.StoryTicketAmount(), std::min(tickets + 5, PlayerAccountRecord::STORY_TICKET_MAX));
    EXPECT_EQ(account.MotelPoint(), points + 9999);

    controller->UnlockAllCharacterGiftingRecord();
    const CharacterGiftingRecord& gifting = records->characterGiftingRecordAsset.CharacterGiftingRecord();
    for (int id : {5, 6, 7, 10}) {
        const CharacterGiftingRecordModel* model = gifting.GetCharacterGiftingRecord(id);
        ASSERT_NE(model, nullptr) << id;
        // 300 experience: level 0 takes 100, level 1 takes 150, 50 left on level 2.
        EXPECT_EQ(model->GiftingLv(), 2) << id;
        EXPECT_EQ(model->GiftingLvCurrentExp(), 50) << id;
    }

    controller->UnlockAllCG();
    for (int number = 1; number <= 39; ++number) EXPECT_TRUE(Chapters().HasCG(DebugController::CGID(number))) << number;
    // The loop above takes its ids from CGID itself, so it would pass with whatever format CGID
    // gives. These literals pin the format to three digits with leading zeros, and 040 pins the
    // end of the range.
    EXPECT_TRUE(Chapters().HasCG("001"));
    EXPECT_TRUE(Chapters().HasCG("039"));
    EXPECT_FALSE(Chapters().HasCG("040"));
}

TEST_F(DebugControllerTest, RelationshipValuesAddOnlyPositiveWholeNumbersForTheChosenCharacter) {
    struct Case {
        bool common;
        int dropdown;
        const char* text;
        int characterID;
        int expectedSum;
    };
    // "0" and "-4" are whole numbers but not positive, while "abc", "12x" and the empty text are
    // not whole numbers at all; none of these may add anything. The common dropdown does not
    // follow id order: index 4 is character 29 and index 5 is character 28.
    const Case cases[] {
        {true, 0, "0", 5, 0},     {true, 0, "-4", 5, 0},      {true, 0, "abc", 5, 0},  {true, 0, "12x", 5, 0},
        {true, 5, "7", 28, 7},    {true, 4, "9", 29, 9},      {false, 3, "", 10, 0},   {false, 3, "15", 10, 15},
        {false, 1, "3", 6, 3},
    };
    CharacterRelationshipRecord& relationships = records->characterRelationshipRecordAsset.CharacterRelationshipRecord();
    for (const Case& c : cases) {
        // Without this the 15 added for character 10, for example, would still be there for later
        // rows, and the checks on the other kind could fail on old values.
        relationships.Reset();
        (c.common ? controller->commonRelationshipDropdown : controller->individualRelationshipDropdown)->SetValue(c.dropdown);
        (c.common ? controller->commonRelationshipValueInputField : controller->individualRelationshipValueInputField)
            ->SetText(c.text);
        if (c.common) controller->AddCommonRelationship();
        else controller->AddIndividualRelationship();
        // An expected sum of 0 means that no record may exist at all, so the sum is asked for only
        // when something should have been added.
        const bool added = c.expectedSum > 0;
        EXPECT_EQ(c.common ? relationships.HasCommonRelationship(c.characterID, 1)
                           : relationships.HasIndividualRelationship(c.characterID, 1),
                  added)
            << c.text;
        if (added) {
            EXPECT_EQ(c.common ? relationships.GetCommonRelationshipSum(c.characterID)
                               : relationships.GetIndividualRelationshipSum(c.characterID),
                      c.expectedSum)
                << c.text;
        }
        // The other kind is left alone.
        EXPECT_FALSE(c.common ? relationships.HasIndividualRelationship(c.characterID, 1)
                              : relationships.HasCommonRelationship(c.characterID, 1))
            << c.text;
    }
}

TEST_F(DebugControllerTest, ClearRecordWithoutARecordStoreChangesNothing) {
    // Gives the records something to lose: if ClearRecord emptied them, CG 001 would be gone.
    controller->UnlockAllCG();
    controller->ClearRecord();
    EXPECT_TRUE(Chapters().HasCG("001"));
}

} // namespace
