/*
 * Tests the side story screen as the player uses it: the groups, a group's list of sections, the
 * lock texts, the question before a start, and the way back. A test calls Build with its own
 * models, then Open, then OpenGroup, because a button can be pressed only once it is showing. What
 * a section button shows follows from the fixture's chapter and gifting records, which are mostly
 * filled before the screen opens. Starting a section ends in the loads list instead of a real
 * scene change.
 */
#include "game/economy/EconomyWorld.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sidestories/SideStoryPanelPrefab.h"
#include "chapters/ChapterSelectionController.h"
#include "chapters/sidestories/SideStoryController.h"
#include "chapters/sidestories/SideStoryModel.h"
#include "chapters/sidestories/UISideStoryChapterButton.h"
#include "chapters/sidestories/UISideStoryPanel.h"
#include "chapters/sidestories/UISideStorySubPanel.h"
#include "content/story/StoryCharacterUIModel.h"
#include "content/story/StoryContentTypes.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "records/ChapterRecord.h"
#include "records/CharacterGiftingRecord.h"
#include "records/CharacterGiftingRecordAsset.h"
#include "records/CharacterGiftingRecordModel.h"
#include "story/context/StorySceneContext.h"
#include "story/controller/StorySceneController.h"
#include "support/LogCapture.h"
#include "ui/ObjectPool.h"
#include "ui/UIController.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"
#include "ui/UIMenu.h"

namespace {

using engine::Format;

// The side story screen over the test's records, with the shipped cast and the test's
// side stories, in a menu scene whose chapter selection writes scene loads down.
struct SideStoryScreenWorld : EconomyWorld {
    CharacterGiftingRecordAsset giftingAsset;
    StorySceneContext context;
    // Names of the scenes asked for, in order. An empty list shows that no section was started.
    std::vector<std::string> loads;
    UISideStoryPanel* panel = nullptr;

    void SetUp() override {
        EconomyWorld::SetUp();
        RegisterStoryContentTypes(engine::Assets::System());
        giftingAsset.CharacterGiftingRecord().Reset();
        ChapterSelectionController::ResetLoadingState();
        // Replaces the scene load with a note of its name, so the menu scene stays alive and can
        // still be examined after a start. It is set before Activate makes this context the
        // current one.
        context.loadScene = [this](const std::string& name, bool) { loads.push_back(name); };
        context.Activate();
        engine::GameObject* selection = scene->CreateGameObject("Chapter Selection Controller");
        // Kept inactive until the record is assigned, so that the controller does not start
        // without it.
        selection->SetActive(false);
        selection->AddComponent<ChapterSelectionController>()->chapterRecordAsset = &chapterAsset;
        selection->SetActive(true);
    }
    void TearDown() override {
        // The loading state is static and a test may end just after starting a section; left as it
        // is, it would reach into the next test.
        ChapterSelectionController::ResetLoadingState();
        EconomyWorld::TearDown();
    }

    // Builds the panel with the shipped characters but the test's models. It stays closed, and the
    // two steps let its components start.
    void Build(std::vector<std::shared_ptr<const SideStoryModel>> models) {
        panel = SideStoryPanelPrefab::Build(canvas->transform(), nullptr, {&chapterAsset, &giftingAsset},
                                            SideStoryPanelPrefab::LoadCharacterUIModels(), std::move(models));
        Step(2);
    }
    void Open() {
        panel->Open();
        Step(8);
    }
    void OpenGroup(int chapter) {
        Press(SideStoryPanelPrefab::GROUP_BUTTON_PREFIX + std::to_string(chapter));
        Step(8);
    }
    // Looks among the buttons that are active in the scene, so a section whose list is closed is
    // not found even if its object still exists.
    engine::GameObject* Find(const std::string& name) {
        for (engine::Button* button : scenes.FindObjectsOfType<engine::Button>()) {
            if (button->gameObject()->Name() == name && button->gameObject()->ActiveInHierarchy()) return button->gameObject();
        }
        return nullptr;
    }
    void Press(const std::string& name) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<engine::Button>()->Press();
    }
    // The section's component sits on the same object as its button, so finding the button is
    // enough. Null means that the section is not on show.
    UISideStoryChapterButton* Section(ChapterID id) {
        engine::GameObject* object = Find(UISideStoryChapterButton::NAME_PREFIX + id.Identifier());
        return object ? object->GetComponent<UISideStoryChapterButton>() : nullptr;
    }
    // Copies resting in the pool are not counted here, so the size is the number of sections the
    // player sees.
    std::vector<UISideStoryChapterButton*> ShownSections() {
        std::vector<UISideStoryChapterButton*> shown;
        for (auto* button : scenes.FindObjectsOfType<UISideStoryChapterButton>()) shown.push_back(button);
        return shown;
    }
    // Dialogs may exist without being open, which is why the open state is checked and not just
    // the type.
    UIDialog_AskConfirm* OpenQuestion() {
        for (UIDialog_AskConfirm* ask : scenes.FindObjectsOfType<UIDialog_AskConfirm>()) {
            if (ask->IsOpen()) return ask;
        }
        return nullptr;
    }
    void SetGiftingLv(int characterID, int level) {
        CharacterGiftingRecordModel model(characterID);
        model.SetGiftingLv(level);
        giftingAsset.CharacterGiftingRecord().AddRecord(model);
    }
    static std::string Text(const char* key) { return UIManager::GetLocalizedText(key); }
};

// Builds the title key from the ID, so that 22-1 gets SIDE_STORY_TITLE_22_01 and shows its shipped
// title. The 0 is fixed in the format, which suits section numbers up to 9.
std::shared_ptr<const SideStoryModel> SideStoryScreenModel(ChapterID id, int level, ChapterID required, int characterID) {
    return std::make_shared<SideStoryModel>(id, Format("SIDE_STORY_TITLE_{0}_0{1}", id.Chapter(), id.Section()), level,
                                            required, characterID);
}

TEST_F(SideStoryScreenWorld, TheLockTextSpellsOutEachUnmetConditionInOrder) {
    // Three kinds of required section: a common one (2-5), a side story (21-3) and a character
    // route (11-2). Only the first model also asks for a level, 3 with character 5, who has 2.
    auto common = SideStoryScreenModel({21, 4}, 3, {2, 5}, 5);
    auto sideStory = SideStoryScreenModel({21, 5}, 0, {21, 3}, -1);
    auto characterRoute = SideStoryScreenModel({21, 6}, 0, {11, 2}, -1);
    Build({common, sideStory, characterRoute});
    SetGiftingLv(5, 2);
    const SideStoryController& controller = *panel->sideStoryController;

    EXPECT_EQ(UISideStoryPanel::BuildLockText(controller, *common),
              Format(Text("SIDE_STORY_UNLOCK_CONDITION_MINIMAL_CHAPTER_COMMON"), 2, 5) + "<br>" +
                  Format(Text("SIDE_STORY_UNLOCK_CONDITION_RELATIONSHIP_LV"), 3) + "<br>");
    // The same text as above, now written out. The first check ties it to the table's entries,
    // this one to what the player reads, with a line break after each condition.
    EXPECT_EQ(UISideStoryPanel::BuildLockText(controller, *common), "Unlocks after Chapter 2, Section 5<br>Unlocks at affection level 3<br>");
    // A required side story is named by its title, which is found although 21-3 is not among the
    // models built here.
    EXPECT_EQ(UISideStoryPanel::BuildLockText(controller, *sideStory), "Unlocks after \"A Spare Part for the Sign\"<br>");
    // The condition is unmet but has no text, so just its line break remains.
    EXPECT_EQ(UISideStoryPanel::BuildLockText(controller, *characterRoute), "<br>") << "no wording for other sections";

    // The text is worked out from the records at each call, so finishing 2-5 removes its line
    // without a rebuild.
    chapterAsset.ChapterRecord().FinishChapter(ChapterID(2, 5));
    EXPECT_EQ(UISideStoryPanel::BuildLockText(controller, *common), "Unlocks at affection level 3<br>");

    // On the button, in another language, as the player reads it.
    dialogue::Localization::SetLanguage("zh-TW");
    // The screen is opened after the language changes, so its buttons are filled with the new
    // texts.
    Open();
    OpenGroup(21);
    ASSERT_NE(Section({21, 5}), nullptr);
    EXPECT_EQ(Section({21, 5})->lockText->GetText(), "完成「招牌的備用零件」後解鎖<br>");
    // A locked button shows the reason in place of the title.
    EXPECT_TRUE(Section({21, 5})->lockLayer->ActiveSelf());
    EXPECT_FALSE(Section({21, 5})->titleText->gameObject()->ActiveSelf());
}

TEST_F(SideStoryScreenWorld, AGroupListsItsSectionsLockedReadOrReady) {
    // With 1-2 and 22-1 finished and Kit at level 2, 22-1 has been read, 22-2 meets both its
    // conditions, and 22-3 fails both, since it needs 2-5 and level 3. The section of group 21 is
    // there to show that other groups are left out.
    Build({SideStoryScreenModel({22, 1}, 1, {1, 2}, 6), SideStoryScreenModel({22, 2}, 2, {22, 1}, 6),
           SideStoryScreenModel({22, 3}, 3, {2, 5}, 6), SideStoryScreenModel({21, 1}, 1, {0, 0}, 5)});
    chapterAsset.ChapterRecord().FinishChapter(ChapterID(1, 2));
    chapterAsset.ChapterRecord().FinishChapter(ChapterID(22, 1));
    SetGiftingLv(6, 2);
    Open();
    OpenGroup(22);

    EXPECT_EQ(ShownSections().size(), 3u) << "only group 22's sections";
    UISideStoryChapterButton* read = Section({22, 1});
    UISideStoryChapterButton* ready = Section({22, 2});
    UISideStoryChapterButton* locked = Section({22, 3});
    // The checks below use these pointers directly, so a section that is not on show has to end
    // the test here.
    ASSERT_TRUE(read && ready && locked);
    const StoryCharacterUIModel* kit = panel->FindCharacterUIModel(6);
    ASSERT_NE(kit, nullptr);

    EXPECT_TRUE(read->clearIcon->ActiveSelf());
    // The mark on a read section is the small head of the group's own character.
    EXPECT_EQ(read->clearImage->GetSprite(), kit->uiMiniCharacterHead.Get());
    EXPECT_TRUE(read->button->IsInteractable()) << "a read section can be played again";
    EXPECT_EQ(read->titleText->GetText(), "Paid in Songs");
    EXPECT_FALSE(ready->clearIcon->ActiveSelf());
    EXPECT_TRUE(ready->button->IsInteractable());
    EXPECT_TRUE(ready->titleText->gameObject()->ActiveSelf());
    EXPECT_FALSE(ready->lockLayer->ActiveSelf());
    EXPECT_FALSE(locked->button->IsInteractable());
    EXPECT_EQ(locked->lockText->GetText(), "Unlocks after Chapter 2, Section 5<br>Unlocks at affection level 3<br>");
    // In a group's list the back button carries the character's name, so it doubles as the
    // heading.
    EXPECT_EQ(panel->uISideStorySubPanel->backButtonText->GetText(), "Kit");
    EXPECT_EQ(panel->uISideStorySubPanel->characterPortrait->GetSprite(), kit->fullBodyPortrait.Get());
}

TEST_F(SideStoryScreenWorld, AReadSectionStartsAgainAfterTheQuestionWithoutBecomingTheLastPlayed) {
    Build({SideStoryScreenModel({24, 1}, 1, {1, 2}, 10)});
    chapterAsset.ChapterRecord().FinishChapter(ChapterID(1, 2));
    // The last played section is set to 1-2 so that the final check can tell whether starting 24-1
    // moved it.
    chapterAsset.ChapterRecord().SetLastPlayedChapter(ChapterID(1, 2));
    chapterAsset.ChapterRecord().FinishChapter(ChapterID(24, 1));
    SetGiftingLv(10, 1);
    Open();
    OpenGroup(24);
    ASSERT_NE(Section({24, 1}), nullptr);
    EXPECT_TRUE(Section({24, 1})->clearIcon->ActiveSelf());

    Press("SideStory_CP24_SE01");
    Step(2);
    UIDialog_AskConfirm* ask = OpenQuestion();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->mainText->GetText(), "Start this side story?");
    ask->cancelButton->Press();
    Step(4);
    // Cancel must leave no trace, neither a load nor a state that would keep the question from
    // opening again below.
    EXPECT_TRUE(loads.empty()) << "cancelled";

    Press("SideStory_CP24_SE01");
    Step(2);
    ASSERT_NE(OpenQuestion(), nullptr);
    OpenQuestion()->confirmButton->Press();
    Step(4);
    // The whole list is compared, so the scene must have been asked for exactly once, also
    // counting the cancelled try.
    EXPECT_EQ(loads, std::vector<std::string> {"StoryScene"});
    EXPECT_EQ(StorySceneController::CurrentChapterID(), std::optional<ChapterID>(ChapterID(24, 1)));
    // The section to play is handed over through StorySceneController, while the record's last
    // played entry stays at 1-2.
    EXPECT_EQ(chapterAsset.ChapterRecord().LastPlayedChapter(), ChapterID(1, 2));
}

TEST_F(SideStoryScreenWorld, ACharacterWithoutGiftingRecordAndAnEmptyGroupAreShownNotCrashed) {
    // Character 7 gets no gifting record. That counts as not having reached level 1, so the
    // section is locked for its level alone.
    Build({SideStoryScreenModel({23, 1}, 1, {0, 0}, 7)});
    Open();
    OpenGroup(23);
    ASSERT_NE(Section({23, 1}), nullptr);
    EXPECT_FALSE(Section({23, 1})->button->IsInteractable());
    EXPECT_EQ(Section({23, 1})->lockText->GetText(), "Unlocks at affection level 1<br>");
    EXPECT_FALSE(panel->uISideStorySubPanel->emptyState->ActiveSelf());

    Press(SideStoryPanelPrefab::SUB_PANEL_BACK_BUTTON_NAME);
    // Closing takes longer than opening; the list has to be gone before the next group's button
    // can be pressed.
    Step(12);
    // No model belongs to group 24. It still opens, with the empty state in place of sections and
    // the character's name on the back button.
    OpenGroup(24);
    EXPECT_TRUE(ShownSections().empty());
    EXPECT_TRUE(panel->uISideStorySubPanel->emptyState->ActiveSelf());
    EXPECT_EQ(panel->uISideStorySubPanel->backButtonText->GetText(), "White");
}

TEST_F(SideStoryScreenWorld, BackLeavesTheGroupThenTheScreenAndTheListComesBackEmpty) {
    // 20-2 waits for 20-1 and is locked, but locked sections are listed too, so two buttons are
    // expected.
    Build({SideStoryScreenModel({20, 1}, 0, {0, 0}, -1), SideStoryScreenModel({20, 2}, 0, {20, 1}, -1)});
    Open();
    ASSERT_NE(panel->canvas, nullptr);
    EXPECT_TRUE(panel->canvas->Enabled());
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), panel->uiMenu);
    OpenGroup(20);
    // The list lies on top of the screen in the menu stack, so going back removes the list first
    // and uncovers the screen.
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), panel->uISideStorySubPanel->uiMenu);
    EXPECT_EQ(ShownSections().size(), 2u);
    EXPECT_EQ(panel->uISideStorySubPanel->backButtonText->GetText(), "The Motel");
    ObjectPool* pool = panel->uISideStorySubPanel->chapterButtonPool;

    // The group list leaves with its buttons handed back, without their click handlers.
    UISideStoryChapterButton* first = Section({20, 1});
    ASSERT_NE(first, nullptr);
    engine::Button* firstButton = first->button;
    // Counted while the button is in use, with its click handler attached. The pointer is kept
    // past the closing, which works because the pool holds on to its copies.
    const std::size_t listening = firstButton->OnClick().ListenerCount();
    Press(SideStoryPanelPrefab::SUB_PANEL_BACK_BUTTON_NAME);
    Step(12);
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), panel->uiMenu);
    EXPECT_TRUE(ShownSections().empty());
    // The copies must be back in the pool once the list has closed; otherwise the next opening
    // would have to make new ones.
    EXPECT_EQ(pool->InUseCount(), 0u);
    EXPECT_FALSE(panel->uISideStorySubPanel->canvas->Enabled());

    // Reopened, the same copies come back, one per section.
    OpenGroup(20);
    EXPECT_EQ(ShownSections().size(), 2u);
    // In use and free together still make 2, so the second opening created no further copy.
    EXPECT_EQ(pool->InUseCount() + pool->FreeCount(), 2u);
    // If the handler stayed on when the button went back, the count would now be one higher, and
    // one press would be handled twice.
    EXPECT_EQ(firstButton->OnClick().ListenerCount(), listening) << "no handler of the last opening is left";

    // The back key closes the list, then the screen.
    engine::Input::InjectBackKey();
    Step(12);
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), panel->uiMenu);
    // The first key took away just the list. The second finds the screen on top and closes it,
    // which leaves the stack empty.
    engine::Input::InjectBackKey();
    Step(12);
    EXPECT_EQ(UIManager::Instance()->PeekMenu(), nullptr);
    EXPECT_FALSE(panel->canvas->Enabled());
}

} // namespace
