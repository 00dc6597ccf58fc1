/*
 * Plays the gifting screens by tapping objects by name, and checks the icons, confirmation panel,
 * level display and record after each action. Open seeds the shared gifting record, builds the
 * screens in a new scene and shows the main one; a slot then leads to the selection page, where
 * icons are picked, sent and confirmed. The record outlives a test, so the fixture resets it on
 * both sides. Icon names carry the item id and a copy number, which is how the tests tell
 * identical gifts apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/story/StoryContentTypes.h"
#include "economy/gifting/UICharacterGiftingPanel.h"
#include "economy/gifting/UICharacterGiftingPrefab.h"
#include "economy/gifting/UICharacterGiftingSelectionPanel.h"
#include "economy/gifting/UICharacterGiftingStatusBehaviour.h"
#include "economy/gifting/UIGiftingItemBehaviour.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/economy/EconomyWorld.h"
#include "records/CharacterGiftingController.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/GameRecordAssets.h"
#include "ui/UIManager.h"
#include "engine/input/Input.h"
#include "ui/UIConfirmCancelPanel.h"
#include "ui/UIMenu.h"

namespace {

struct GiftingCharacterSeed {
    int characterID;
    int giftingLv;
    int giftingLvCurrentExp;
};

// The main menu's gifting screens over the economy's menu scene, on the shared gifting
// record as a test seeds it (shipped catalogue: item 3 gives 10, item 11 gives 50).
struct UICharacterGiftingWorld : EconomyWorld {
    // Filled by the scene's build function inside Open, so its pointers mean nothing before Open
    // has run.
    UICharacterGiftingPrefab::Parts parts;
    // Info lines gathered since the fixture was made; neither SetUp nor TearDown empties it.
    std::vector<std::string> infos;
    engine::Connection logLines;

    void SetUp() override {
        EconomyWorld::SetUp();
        RegisterStoryContentTypes(engine::Assets::System());
        Record().Reset();
        logLines = engine::Log::OnLine().Subscribe([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Info) infos.push_back(line);
        });
    }
    void TearDown() override {
        logLines.Disconnect();
        EconomyWorld::TearDown();
        // The record is shared by the whole process, so what this test gave or seeded would
        // otherwise show up in the next one.
        Record().Reset();
    }
    static CharacterGiftingRecord& Record() {
        return GameRecordAssets::Shared().characterGiftingRecordAsset.CharacterGiftingRecord();
    }

    // Seeds the record, builds the screens and opens the gifting screen.
    void Open(const std::vector<GiftingCharacterSeed>& characters, const std::vector<std::pair<int, int>>& items) {
        // Characters and items go into the record before the scene is loaded, so the screens are
        // built from the finished state.
        for (const GiftingCharacterSeed& seed : characters) {
            CharacterGiftingRecordModel model(seed.characterID);
            model.SetGiftingLv(seed.giftingLv);
            model.SetGiftingLvCurrentExp(seed.giftingLvCurrentExp);
            Record().AddRecord(model);
        }
        for (const auto& [itemID, quantity] : items) Record().AddItem(itemID, quantity);
        // Only registers the function; it runs during LoadScene below, which is when parts gets
        // its values.
        scenes.RegisterScene("GiftingMenu", [this](engine::Scene& built) {
            Build(built);
            parts = UICharacterGiftingPrefab::Build(built, nullptr);
        });
        scene = scenes.LoadScene("GiftingMenu");
        Step(2);
        parts.menu->Show(true);
        Step(8);
    }
    // Searches depth first with a stack of its own, starting at the gifting root. Children are
    // pushed in order and popped from the back, so the last child is visited first and wins if two
    // active objects share a name. Inactive objects are never returned; if nothing matches, the
    // test is marked failed and the result is null.
    engine::GameObject* Named(const std::string& name) {
        engine::GameObject* found = nullptr;
        std::vector<engine::Transform*> open {scene->Find(UICharacterGiftingPrefab::OBJECT_NAME)->transform()};
        while (!open.empty() && !found) {
            engine::Transform* at = open.back();
            open.pop_back();
            if (at->gameObject()->Name() == name && at->gameObject()->ActiveInHierarchy()) found = at->gameObject();
            for (int i = 0; i < at->ChildCount(); ++i) open.push_back(at->GetChild(i));
        }
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The steps after the tap give menus and panels time to open or close before the next check. A
    // missing object has already been reported by Named, so the tap is just skipped.
    void TapNamed(const std::string& name) {
        if (engine::GameObject* object = Named(name)) Tap(object);
        Step(4);
    }
    UICharacterGiftingSelectionPanel& Selection() { return *parts.selectionPanel; }
    std::vector<std::string> IconNames() {
        std::vector<std::string> names;
        for (UIGiftingItemBehaviour* icon : Selection().Icons()) names.push_back(icon->gameObject()->Name());
        return names;
    }
    // The panel is judged by its opacity, so it counts as shown once it is more than half faded
    // in.
    bool ConfirmShown() { return Selection().confirmGiftPanel->canvasGroup->Alpha() > 0.5f; }
    int Quantity(int itemID) {
        // An item without an entry in the record reads as 0, the same as one that is used up.
        const GiftingItemRecordModel* entry = Record().GetItemRecord(itemID);
        return entry ? entry->Quantity() : 0;
    }
};

TEST_F(UICharacterGiftingWorld, SlotsShowLevelsForRecordsAndANoticeWithoutOne) {
    // Characters 5 and 10 get records, at level 0 and at the top level 6, while 6 and 7 get none;
    // this separates a level of zero from having no record.
    Open({{5, 0, 0}, {10, 6, 0}}, {});
    UICharacterGiftingStatusBehaviour* ye = parts.panel->SlotOf(5);
    UICharacterGiftingStatusBehaviour* kit = parts.panel->SlotOf(6);
    ASSERT_TRUE(ye && kit && parts.panel->SlotOf(10));
    EXPECT_TRUE(ye->IsStatusEnabled()); // a record at level 0 is still a record
    EXPECT_EQ(ye->giftingLvText->GetText(), "0");
    EXPECT_EQ(parts.panel->SlotOf(10)->giftingLvText->GetText(), "MAX");
    EXPECT_FALSE(kit->IsStatusEnabled());
    EXPECT_FALSE(parts.panel->SlotOf(7)->IsStatusEnabled());

    TapNamed("GiftingSlot_6");
    EXPECT_EQ(Notices(), std::vector<std::string> {UIManager::GetLocalizedText("CHARACTER_RELATIONSHIP_RECORD_NULL")});
    // The tap raised the notice and must not have opened the selection page as well.
    EXPECT_NE(UIManager::Instance()->PeekMenu(), parts.selectionMenu);
}

// Three of item 3 and one of item 11, given to Ye at level 1: identical items side by side.
TEST_F(UICharacterGiftingWorld, SendingGivesTheSelectedItemsAndTheirIconsLeave) {
    Open({{5, 1, 0}}, {{11, 1}, {3, 3}});
    TapNamed("GiftingSlot_5");
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), parts.selectionMenu);
    // Item 11 was seeded first, yet the icons come in order of item id, with one icon for each
    // copy.
    EXPECT_EQ(IconNames(), (std::vector<std::string> {"GiftingItem_3_0", "GiftingItem_3_1", "GiftingItem_3_2", "GiftingItem_11_0"}));

    TapNamed("GiftingSendButton"); // nothing selected: nothing happens
    EXPECT_FALSE(ConfirmShown());

    TapNamed("GiftingItem_3_0");
    TapNamed("GiftingItem_3_1");
    TapNamed("GiftingSendButton");
    ASSERT_TRUE(ConfirmShown());
    EXPECT_EQ(Selection().amountText->GetText(), "Gifts selected: 2");
    // Two copies of item 3 at 10 each make 20, the same amount the record holds after confirming.
    EXPECT_EQ(Selection().expText->GetText(), "Experience: +20");

    TapNamed("GiftingConfirmButton");
    EXPECT_FALSE(ConfirmShown());
    EXPECT_EQ(Quantity(3), 1);
    EXPECT_EQ(Quantity(11), 1);
    EXPECT_EQ(Record().GetCharacterGiftingRecord(5)->GiftingLvCurrentExp(), 20);
    EXPECT_TRUE(Selection().SelectedItemIDs().empty());
    // The copies tapped were 0 and 1, yet the one left is named GiftingItem_3_0: copy numbers are
    // counted over what remains, so a name used before a gift may mean another copy after it.
    EXPECT_EQ(IconNames(), (std::vector<std::string> {"GiftingItem_3_0", "GiftingItem_11_0"}));
}

TEST_F(UICharacterGiftingWorld, CancelKeepsTheSelectionAndTheTopLevelSpendsNothing) {
    Open({{5, 2, 0}, {10, 6, 0}}, {{3, 2}});
    TapNamed("GiftingSlot_5");
    TapNamed("GiftingItem_3_0");
    TapNamed("GiftingSendButton");
    TapNamed("GiftingCancelButton");
    EXPECT_FALSE(ConfirmShown());
    // The selection holds item ids, not icon names, so a selected copy of item 3 appears as 3.
    EXPECT_EQ(Selection().SelectedItemIDs(), std::vector<int> {3});
    EXPECT_EQ(Quantity(3), 2);

    // Back to the screen, then to White at the top level.
    TapNamed("GiftingSelectionBackButton");
    Step(8);
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), parts.menu);
    TapNamed("GiftingSlot_10");
    TapNamed("GiftingSendButton");
    EXPECT_FALSE(ConfirmShown());
    // The whole list is compared, so this also shows that cancelling earlier raised no notice.
    EXPECT_EQ(Notices(), std::vector<std::string> {UIManager::GetLocalizedText("CHARACTER_GIFTING_FAIL_LV_MAX")});
    EXPECT_EQ(Quantity(3), 2);
}

TEST_F(UICharacterGiftingWorld, TappingAnIconTwiceLeavesItUnselected) {
    Open({{5, 1, 0}}, {{3, 1}});
    TapNamed("GiftingSlot_5");
    // The pointer is fetched once and used after both taps, which relies on selecting an icon
    // changing it in place and not rebuilding the grid.
    UIGiftingItemBehaviour* icon = Selection().Icons().at(0);
    TapNamed("GiftingItem_3_0");
    EXPECT_TRUE(icon->IsSelected());
    EXPECT_TRUE(icon->selectedImage->ActiveSelf());
    EXPECT_EQ(icon->boxImage->GetColor(), icon->selectedColor);
    TapNamed("GiftingItem_3_0");
    EXPECT_FALSE(icon->IsSelected());
    EXPECT_FALSE(icon->selectedImage->ActiveSelf());
    EXPECT_EQ(icon->boxImage->GetColor(), engine::Color::White());
    EXPECT_TRUE(Selection().SelectedItemIDs().empty());
}

// The bar after a gift: level 5 with 300 receiving 100 crosses into MAX; level 1 receiving
// 50 stays, the bar at a third.
TEST_F(UICharacterGiftingWorld, TheBarAndLevelFollowAGift) {
    struct Case {
        int giftingLv, exp, items;
        const char* levelAfter;
        float barAfter;
        bool levelAnimates;
    };
    // Keep the levelling case first. infos is not cleared between rounds, so the line logged by
    // the second case would be found by a levelling case that came after it.
    const Case cases[] = {{5, 300, 2, "MAX", 0.0f, true}, {1, 0, 1, "1", 50.0f / 150.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.giftingLv);
        // The test framework runs these only around the whole test, so each round rebuilds the
        // world by hand to get a fresh record and scene.
        TearDown();
        SetUp();
        Open({{5, c.giftingLv, c.exp}}, {{11, c.items}});
        TapNamed("GiftingSlot_5");
        for (int i = 0; i < c.items; ++i) TapNamed("GiftingItem_11_" + std::to_string(i));
        TapNamed("GiftingSendButton");
        // Watch the bar and the level text from the confirmation to the end.
        Tap(Named("GiftingConfirmButton"));
        // The confirm button is tapped without TapNamed, whose steps would run past part of the
        // animation. largest starts at 1, the text's normal scale.
        float fullest = 0.0f, largest = 1.0f;
        // Samples 40 times, 0.05 s apart, so two seconds are watched and a short peak of the bar
        // or the text is still seen.
        for (int i = 0; i < 40; ++i) {
            fullest = std::max(fullest, Selection().giftingExperienceSlider->Value());
            largest = std::max(largest, Selection().giftingLevelText->transform()->LocalScale().x);
            Frame(0.05f);
        }
        EXPECT_EQ(Selection().giftingLevelText->GetText(), c.levelAfter);
        EXPECT_NEAR(Selection().giftingExperienceSlider->Value(), c.barAfter, 1e-4f);
        // In the second case the bar gets no higher than 50 / 150, about 0.33, so passing 0.93
        // happens only when a level is crossed.
        EXPECT_EQ(fullest > 0.93f, c.levelAnimates); // the bar fills up before it empties
        EXPECT_EQ(largest > 1.1f, c.levelAnimates);
        // The slot on the main screen must follow the gift too, although the selection page lies
        // over it.
        EXPECT_EQ(parts.panel->SlotOf(5)->giftingLvText->GetText(), c.levelAfter);
        // This line is expected only when the gift stays within the level; the case that reaches
        // MAX must not log it.
        const bool logged = std::find(infos.begin(), infos.end(), "added exp to: 50") != infos.end();
        EXPECT_EQ(logged, !c.levelAnimates);
    }
}

TEST_F(UICharacterGiftingWorld, ItemsAddedLaterJoinTheGridInOrder) {
    Open({{5, 1, 0}}, {{9, 1}});
    // Goes through the controller and not straight to the record, with the grid expected to follow
    // at once, without a step. Each id adds one copy: two of item 3, and one more of item 9 beside
    // the seeded one.
    parts.controller->AddItem({3, 9, 3});
    EXPECT_EQ(IconNames(), (std::vector<std::string> {"GiftingItem_3_0", "GiftingItem_3_1", "GiftingItem_9_0", "GiftingItem_9_1"}));
}

TEST_F(UICharacterGiftingWorld, TheBackKeyClosesThePageFirstThenTheScreen) {
    Open({{5, 1, 0}}, {});
    TapNamed("GiftingSlot_5");
    ASSERT_EQ(UIManager::Instance()->PeekMenu(), parts.selectionMenu);
    // Each press closes only the menu on top: first the selection page, then the gifting screen,
    // after which no menu is left and PeekMenu gives null.
    engine::Input::InjectBackKey();
    Step(6);
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), parts.menu);
    engine::Input::InjectBackKey();
    Step(6);
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), nullptr);
}

} // namespace
