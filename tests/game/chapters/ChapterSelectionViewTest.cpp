/*
 * Checks the chapter selection screen as a whole: which chapter buttons are locked, what their
 * texts say, which notice or node panel a tap brings up, and how tabs, back key and language
 * changes act on it. The order of work matters. A test first writes the chapter and relationship
 * records, then calls Open, which loads a new menu scene and sets the screen up from the records
 * as they stand. After that it presses buttons and steps frames so that panels and dialogs can
 * settle. Buttons are addressed by one index, 0 to 3 for the common route and 4 to 7 for the
 * character routes.
 */
#include "game/economy/EconomyWorld.h"

#include "engine/ui/ScrollRect.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "chapters/ChapterSelectionController.h"
#include "chapters/graph/ChapterSelectNodeBehaviour.h"
#include "chapters/graph/ChapterSelectionGraphBehaviour.h"
#include "chapters/selection/ChapterSelectionPrefab.h"
#include "chapters/selection/ChapterSelectionView.h"
#include "chapters/selection/UIChapterButton.h"
#include "chapters/selection/UIChapterCharacterRouteBehaviour.h"
#include "chapters/selection/UIChapterNodeBehaviour.h"
#include "chapters/selection/UIChapterRoutePanel.h"
#include "chapters/selection/UICharacterRouteButton.h"
#include "chapters/selection/UICommonRouteButton.h"
#include "economy/UICharacterRelationshipResetButton.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "game/support/SeedChapterGraph.h"
#include "records/CharacterRelationshipRecord.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "story/context/StorySceneContext.h"
#include "support/LogCapture.h"
#include "ui/UIDialog_AskConfirm.h"
#include "ui/UIManager.h"
#include "ui/UIMenuDefault.h"

namespace {

// The menu scene with its chapter selection controller and the chapter selection screen
// over the test's own records. Start nodes are the full-size test graph (every chapter
// drawn) unless a test keeps the shipped ones; scene loads are written down, not done.
struct ChapterSelectionScreenWorld : EconomyWorld {
    CharacterRelationshipRecordAsset relationshipAsset;
    // One graph serves all tests, so the start nodes given to the view outlive the scenes that
    // draw them.
    SeedChapterGraph& seed = SeedChapterGraph::Shared();
    StorySceneContext context;
    std::vector<std::string> loads;
    ChapterSelectionController* controller = nullptr;
    // Holds pointers into the menu scene loaded last. Open replaces them, so buttons, nodes or
    // markers fetched earlier must be fetched again afterwards.
    ChapterSelectionPrefab::Parts screen;

    void SetUp() override {
        EconomyWorld::SetUp();
        // The loading state is static. Clearing it here and in TearDown keeps an unfinished
        // request of one test from blocking the next.
        ChapterSelectionController::ResetLoadingState();
        context.loadScene = [this](const std::string& name, bool) { loads.push_back(name); };
        context.Activate();
        relationshipAsset.CharacterRelationshipRecord().Reset();
    }
    void TearDown() override {
        ChapterSelectionController::ResetLoadingState();
        EconomyWorld::TearDown();
    }

    ChapterRecord& Chapters() { return chapterAsset.ChapterRecord(); }
    CharacterRelationshipRecord& Relationships() { return relationshipAsset.CharacterRelationshipRecord(); }

    // A fresh menu scene with the screen, set up from the records as they are now.
    void Open(bool seedStartNodes = true) {
        scene = scenes.LoadScene("Menu");
        engine::GameObject* object = scene->CreateGameObject("Chapter Selection Controller");
        // Kept inactive until its three record assets are set, so that activation doesn't run with
        // missing records.
        object->SetActive(false);
        controller = object->AddComponent<ChapterSelectionController>();
        controller->chapterRecordAsset = &chapterAsset;
        controller->playerAccountRecordAsset = &accountAsset;
        controller->characterRelationshipRecordAsset = &relationshipAsset;
        object->SetActive(true);
        screen = ChapterSelectionPrefab::Build(*scene, controller, &accountAsset);
        // The start nodes are exchanged after the build but before the first Step, so the graphs
        // are drawn from the seed and not from the shipped nodes.
        if (seedStartNodes) {
            screen.view->commonRouteStartNodes.clear();
            screen.view->characterRouteStartNodes.clear();
            for (int chapter : {1, 2, 3, 4}) screen.view->commonRouteStartNodes.push_back(seed.Start(chapter));
            // The order of these lists fixes the button indices: chapter 11 becomes button 4 and
            // chapter 14 button 7.
            for (int chapter : {11, 12, 13, 14}) screen.view->characterRouteStartNodes.push_back(seed.Start(chapter));
        }
        Step(3);
    }

    // Chapter buttons in order: chapters 1-4, then 11-14.
    std::vector<UIChapterButton*> Buttons() {
        // Works on a copy of the common route's list, so adding the character buttons doesn't
        // change the screen.
        std::vector<UIChapterButton*> all = screen.panel->uICommonRouteBehaviour->uiChapterButtons;
        for (UIChapterButton* button : screen.panel->uiCharacterRouteBehaviour->uiChapterButtons) all.push_back(button);
        return all;
    }
    UICharacterRouteButton* RouteButton(int index) {
        // The index counts within the character tab, from 0 to 3, unlike the one used by Buttons
        // and ShowPanel.
        return dynamic_cast<UICharacterRouteButton*>(screen.panel->uiCharacterRouteBehaviour->uiChapterButtons[index]);
    }
    ChapterSelectionGraphBehaviour* Graph(UIChapterRouteBehaviour* tab, int index) {
        return tab->UIChapterNodeBehaviours()[index]->chapterSelectionGraphBehaviour;
    }
    std::vector<ChapterSelectNodeBehaviour*> GameOverNodes(const ChapterID& id) {
        std::vector<ChapterSelectNodeBehaviour*> found;
        // Looks only in the common route, where chapter n has panel n - 1. The filter is needed
        // because the list covers the whole chapter, and its nodes carry the ID of the section
        // they hang from.
        for (ChapterSelectNodeBehaviour* node : Graph(screen.panel->uICommonRouteBehaviour, id.Chapter() - 1)->DrawnGameOverEndingNodeList()) {
            if (node->ChapterID() == id) found.push_back(node);
        }
        return found;
    }
    // Taps chapter button `index` (0-7) and waits until its node panel takes touches.
    UIChapterNodeBehaviour* ShowPanel(int index) {
        UIChapterButton* button = Buttons()[index];
        button->chapterButton->Press();
        Step(4);
        // Null for a button whose chapter has no start node, so this is meant for chapters that
        // have a graph.
        return button->NodeBehaviour();
    }
    UIDialog_AskConfirm* OpenQuestion() {
        for (UIDialog_AskConfirm* ask : scenes.FindObjectsOfType<UIDialog_AskConfirm>()) {
            if (ask->IsOpen()) return ask;
        }
        return nullptr;
    }
};

TEST_F(ChapterSelectionScreenWorld, TheRecordSetUpLocksOpensAndMeasuresEveryChapterButton) {
    using Prepare = std::function<void(ChapterRecord&, CharacterRelationshipRecord&)>;
    struct Case {
        const char* name;
        Prepare prepare;
        // Chapters 1-4, 11-14.
        std::array<bool, 8> locked;
        std::array<const char*, 4> unlockTexts;
        // Both this and the button to tap are indices into Buttons, so 4 is the first character
        // route.
        int progressButton;
        const char* progressText;
        // A button to tap, and the notice it gives (none: it opens its panel).
        int tapButton;
        const char* noticeKey;
    };
    // Makes the section available first and then finished, the order in which a player would reach
    // both.
    const auto finish = [](ChapterRecord& record, ChapterID id) {
        record.SetChapterAvailable(id, true);
        record.FinishChapter(id);
    };
    // Progress is the share of finished sections, while the unlock text measures the relationship
    // against what the route asks for. The unlock share is cut and capped: 10 of 15 gives 66 and
    // 30 of 22 gives 100. A full 100% does not open a route by itself. Only the last row, where
    // sections of chapter 12 are available in the record, has button 5 unlocked.
    const Case cases[] = {
        {"a new player (no relationship at all reads 0 %)", [](ChapterRecord&, CharacterRelationshipRecord&) {},
         {false, true, true, true, true, true, true, true}, {"0%", "0%", "0%", "0%"}, 0, "Progress 0%", 1,
         "UI_COMMON_BUTTON_LOCK"},
        {"3 of chapter 1's 8 sections finished (37.5 rounds to the even 38)",
         [&](ChapterRecord& record, CharacterRelationshipRecord&) {
             for (int section : {1, 2, 3}) finish(record, ChapterID(1, section));
         },
         {false, true, true, true, true, true, true, true}, {"0%", "0%", "0%", "0%"}, 0, "Progress 38%", 0, nullptr},
        {"Ye at 10 of 15", [](ChapterRecord&, CharacterRelationshipRecord& relationships) {
             // The two amounts belong to different entries of the same character and are added up:
             // 6 + 4 gives the 10 of 15.
             relationships.AddCommonRelationship(5, 1, 6);
             relationships.AddCommonRelationship(5, 2, 4);
         },
         {false, true, true, true, true, true, true, true}, {"66%", "0%", "0%", "0%"}, 4, "Progress 0%", 4,
         "UI_CHARACTER_BUTTON_LOCK"},
        {"Kit at 30 of 22 before the common route ends",
         [](ChapterRecord&, CharacterRelationshipRecord& relationships) { relationships.AddCommonRelationship(6, 1, 30); },
         {false, true, true, true, true, true, true, true}, {"0%", "100%", "0%", "0%"}, 5, "Progress 0%", 5,
         "UI_COMMON_ROUTE_NOT_FINISH"},
        {"Kit at 30 of 22 after the common route ended",
         [&](ChapterRecord& record, CharacterRelationshipRecord& relationships) {
             // With the relationship full and the common route ended, the route still stays
             // locked, but the notice changes, so the three lock notices tell the player which
             // condition is missing.
             relationships.AddCommonRelationship(6, 1, 30);
             finish(record, ChapterID(4, 17));
         },
         {false, true, true, true, true, true, true, true}, {"0%", "100%", "0%", "0%"}, 3, "Progress 6%", 5,
         "UI_COMMON_ROUTE_FINISH_AGAIN"},
        {"Kit's route open and two of its sections finished",
         [&](ChapterRecord& record, CharacterRelationshipRecord& relationships) {
             relationships.AddCommonRelationship(6, 1, 22);
             finish(record, ChapterID(12, 1));
             finish(record, ChapterID(12, 2));
         },
         {false, true, true, true, true, false, true, true}, {"0%", "100%", "0%", "0%"}, 5, "Progress 11%", 5, nullptr},
    };
    for (const Case& c : cases) {
        // Both records are emptied before the row prepares them, and Open comes last because the
        // screen takes its state from the records when it is set up.
        Chapters().Reset();
        Relationships().Reset();
        c.prepare(Chapters(), Relationships());
        Open();
        const std::vector<UIChapterButton*> buttons = Buttons();
        ASSERT_EQ(buttons.size(), 8u) << c.name;
        for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->IsLock(), c.locked[i]) << c.name << ", button " << i;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(RouteButton(i)->unlockPercentageText->GetText(), c.unlockTexts[i]) << c.name << ", route " << i;
        }
        EXPECT_EQ(buttons[c.progressButton]->progressText->GetText(), c.progressText) << c.name;
        buttons[c.tapButton]->chapterButton->Press();
        Step(2);
        UIChapterNodeBehaviour* panel = buttons[c.tapButton]->NodeBehaviour();
        // A tap has exactly one effect: a locked button gives its notice and keeps the panel
        // closed, and an open one shows its panel without a notice.
        if (c.noticeKey) {
            EXPECT_EQ(Notices(), std::vector<std::string> {UIManager::GetLocalizedText(c.noticeKey)}) << c.name;
            EXPECT_FALSE(panel->IsShown()) << c.name;
        } else {
            EXPECT_TRUE(Notices().empty()) << c.name;
            EXPECT_TRUE(panel->IsShown()) << c.name;
        }
    }
}

TEST_F(ChapterSelectionScreenWorld, ANewPlayersMarkerSitsOnTheFirstSectionAndAnUndrawnSectionOnlyWarns) {
    Open();
    engine::RectTransform* marker = screen.view->currentChapterIndicator;
    ChapterSelectNodeBehaviour* first = Graph(screen.panel->uICommonRouteBehaviour, 0)->GetNode(ChapterID(1, 1));
    EXPECT_TRUE(marker->gameObject()->ActiveSelf());
    // The marker is made a child of the node at offset zero, so it follows the node when the graph
    // scrolls.
    EXPECT_EQ(marker->Parent(), first->transform());
    EXPECT_EQ(marker->AnchoredPosition(), engine::Vector2(0.0f, 0.0f));

    // Section 9 lies well inside its route. With the view left at the route's start it would be
    // out of sight, so this shows that opening the screen also scrolls.
    Chapters().SetLastPlayedChapter(ChapterID(13, 9));
    Open();
    ChapterSelectNodeBehaviour* middle = Graph(screen.panel->uiCharacterRouteBehaviour, 2)->GetNode(ChapterID(13, 9));
    EXPECT_EQ(screen.view->currentChapterIndicator->Parent(), middle->transform());
    // The long route opens with that section inside its view, not at the route's start.
    engine::ScrollRect* scroll = middle->gameObject()->GetComponentInParent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->NormalizedPosition().x, 0.1f);
    // A scroll area without a viewport of its own shows its content through its own rectangle.
    auto* viewport = scroll->Viewport() ? scroll->Viewport() : dynamic_cast<engine::RectTransform*>(scroll->transform());
    const engine::Rect view = viewport->CanvasRect();
    const engine::Rect node = middle->rectTransform->CanvasRect();
    // Both rectangles are in canvas coordinates and can be compared directly. The node must fit
    // with its full width, not just touch the view.
    EXPECT_GE(node.x, view.x);
    EXPECT_LE(node.x + node.width, view.x + view.width);

    // No graph has a chapter 9, so the marker has no node to sit on. It must then be hidden and
    // left under the panel, with a warning and no other harm.
    Chapters().SetLastPlayedChapter(ChapterID(9, 9));
    testing_support::LogCapture log;
    Open();
    // Open has built a new screen, so the marker fetched above belongs to the scene before and has
    // to be read again.
    marker = screen.view->currentChapterIndicator;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Last played chapter: CP09_SE09"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cannot find node for last played chapter indicator at CP09_SE09"));
    EXPECT_FALSE(marker->gameObject()->ActiveSelf());
    EXPECT_EQ(marker->Parent(), screen.panel->transform());
}

TEST_F(ChapterSelectionScreenWorld, AGameOverNodeIsTouchableOnlyOnceItsEndingWasSeenAndStartsNothing) {
    Chapters().SetChapterAvailable(ChapterID(1, 3), true);
    Chapters().SetChapterAvailable(ChapterID(1, 4), true);
    // Both sections are available, but only the ending of 1-3 was seen. This shows that a game
    // over node follows the seen ending and not the state of its section.
    Chapters().UnlockGameOverEnding(ChapterID(1, 3));
    Open();
    // The panel has to be on show first, because the buttons in it can't be touched while it is
    // closed.
    ASSERT_TRUE(ShowPanel(0)->IsShown());
    const std::vector<ChapterSelectNodeBehaviour*> seen = GameOverNodes(ChapterID(1, 3));
    const std::vector<ChapterSelectNodeBehaviour*> unseen = GameOverNodes(ChapterID(1, 4));
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(unseen.size(), 2u);
    EXPECT_TRUE(seen[0]->IsUnlocked() && seen[0]->IsAvailable() && seen[0]->button->IsInteractable());
    for (ChapterSelectNodeBehaviour* node : unseen) EXPECT_FALSE(node->IsUnlocked() || node->button->IsInteractable());

    seen[0]->button->Press();
    Step(2);
    // Pressing a seen game over node must not start the section, even though the node carries that
    // section's ID.
    EXPECT_TRUE(loads.empty());
    // A section's node starts it (the first section is free, so it loads at once).
    Graph(screen.panel->uICommonRouteBehaviour, 0)->GetNode(ChapterID(1, 1))->button->Press();
    Step(2);
    EXPECT_EQ(loads, std::vector<std::string> {"StoryScene"});
}

TEST_F(ChapterSelectionScreenWorld, AConfirmedResetRemovesOnlyThatCharactersIndividualRelationshipAndIsSaved) {
    // Characters 5 and 6 get the same amounts, 7 common and 9 individual, so a reset that hits the
    // wrong character or the wrong kind shows up in one of the sums below.
    for (int character : {5, 6}) {
        Relationships().AddCommonRelationship(character, 1, 7);
        Relationships().AddIndividualRelationship(character, 2, 9);
    }
    // Opens Kit's route in the record, as its button would otherwise be locked and the panel with
    // the reset button out of reach.
    Chapters().SetChapterAvailable(ChapterID(12, 1), true);
    Open();
    ASSERT_TRUE(ShowPanel(5)->IsShown());
    // Kit's route is the second panel of the character tab.
    UICharacterRelationshipResetButton* reset =
        screen.panel->uiCharacterRouteBehaviour->UIChapterNodeBehaviours()[1]->uiCharacterRelationshipResetButton;
    ASSERT_NE(reset, nullptr);
    // The reset belongs to a single character, so the panels of the common route have no such
    // button.
    EXPECT_EQ(screen.panel->uICommonRouteBehaviour->UIChapterNodeBehaviours()[0]->uiCharacterRelationshipResetButton, nullptr);

    reset->resetButton->Press();
    Step(4);
    ASSERT_NE(OpenQuestion(), nullptr);
    EXPECT_EQ(OpenQuestion()->mainText->GetText(), UIManager::GetLocalizedText("CHARACTER_RELATIONSHIP_RESET_CONFIRM"));
    // The first round is declined, to show that the press alone removes nothing. The second round
    // then has to ask again.
    OpenQuestion()->cancelButton->Press();
    Step(4);
    EXPECT_EQ(Relationships().GetIndividualRelationshipSum(6), 9);

    reset->resetButton->Press();
    Step(4);
    OpenQuestion()->confirmButton->Press();
    Step(4);
    // Asks only that the sum is no longer 9, so the test doesn't depend on the value a reset
    // individual relationship starts from.
    EXPECT_NE(Relationships().GetIndividualRelationshipSum(6), 9);
    EXPECT_EQ(Relationships().GetIndividualRelationshipSum(5), 9);
    EXPECT_EQ(Relationships().GetCommonRelationshipSum(6), 7);
    // A second asset reads the stored data. The test itself saves nothing, so the values can match
    // only if the confirmed reset wrote them.
    CharacterRelationshipRecordAsset reloaded;
    reloaded.Load();
    EXPECT_EQ(reloaded.CharacterRelationshipRecord().GetIndividualRelationshipSum(6),
              Relationships().GetIndividualRelationshipSum(6));
    EXPECT_EQ(reloaded.CharacterRelationshipRecord().GetIndividualRelationshipSum(5), 9);
}

TEST_F(ChapterSelectionScreenWorld, StartNodesThatAreNotShippedGiveLockedButtonsWithoutPanels) {
    // The shipped story has the common route's graph; the character routes are not written
    // yet, so even a record that opens them cannot give their buttons a graph.
    Chapters().SetChapterAvailable(ChapterID(2, 1), true);
    Chapters().SetChapterAvailable(ChapterID(11, 1), true);
    testing_support::LogCapture log;
    // Keeps the start nodes that the prefab put in, instead of the seed.
    Open(false);
    const std::vector<UIChapterButton*> buttons = Buttons();
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_NE(buttons[i]->NodeBehaviour(), nullptr) << i;
        // In the common route the record alone decides: chapters 1 and 2 are open, while 3 and 4
        // are locked although they do have panels.
        EXPECT_EQ(buttons[i]->IsLock(), i >= 2) << "chapters 1 and 2 are open in the record; " << i;
    }
    for (std::size_t i = 4; i < buttons.size(); ++i) {
        EXPECT_TRUE(buttons[i]->IsLock()) << i;
        EXPECT_EQ(buttons[i]->NodeBehaviour(), nullptr) << i;
        EXPECT_EQ(buttons[i]->progressText->GetText(), "Progress 0%") << i;
    }
    // Missing start nodes are expected at this stage, so they are reported as information in one
    // message, and nothing may be logged as an error.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "The chapter selection has no start node for CP11_SE01, CP12_SE01, "
                                                     "CP13_SE01, CP14_SE01 yet; those chapters stay locked."));
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
    buttons[2]->chapterButton->Press();
    Step(2);
    EXPECT_EQ(Notices(), std::vector<std::string> {UIManager::GetLocalizedText("UI_COMMON_BUTTON_LOCK")});
}

TEST_F(ChapterSelectionScreenWorld, TheScreenOpensAsAMenuAndTheBackKeyClosesIt) {
    Open();
    engine::Canvas* canvas = screen.panel->chapterRouteCanvas;
    // The canvas is off after the build. It is only switched on when the menu is shown.
    EXPECT_FALSE(canvas->Enabled());
    // Opened in its first frames (a screen asked for at start), it stays open.
    screen = {};
    scene = scenes.LoadScene("Menu");
    ChapterSelectionPrefab::Parts early = ChapterSelectionPrefab::Build(*scene, nullptr, nullptr);
    // Show comes before the first frame, so the set-up that leaves the canvas off in those frames
    // must not undo it. The null controller and account don't matter here, as only opening and
    // closing are checked.
    early.menu->Show(true);
    Step(8);
    EXPECT_TRUE(early.panel->chapterRouteCanvas->Enabled());
    EXPECT_TRUE(early.panel->IsShown());
    // The back key goes to the manager, not to this screen, so this also shows that the screen
    // registered itself as an open menu.
    UIManager::Instance()->HandleBackKey();
    Step(8);
    EXPECT_FALSE(early.panel->IsShown());
    EXPECT_FALSE(early.panel->chapterRouteCanvas->Enabled());
}

TEST_F(ChapterSelectionScreenWorld, TheTabsSwitchRoutesTakingAnOpenNodePanelAwayAndTheBackButtonCloses) {
    // Makes Kit's button open, so that a node panel can be shown on the second tab as well.
    Chapters().SetChapterAvailable(ChapterID(12, 1), true);
    Open();
    screen.menu->Show(true);
    Step(8);
    UIChapterRoutePanel* panel = screen.panel;
    ASSERT_TRUE(panel->IsShown() && panel->IsCommonRouteShown());
    UIChapterNodeBehaviour* chapterOne = ShowPanel(0);
    ASSERT_TRUE(chapterOne->IsShown());

    panel->characterButton->Press();
    Step(4);
    EXPECT_FALSE(panel->IsCommonRouteShown());
    // The panel belongs to the tab that was left. If it stayed, it would cover the row of
    // character buttons.
    EXPECT_FALSE(chapterOne->IsShown());
    UIChapterNodeBehaviour* kit = ShowPanel(5);
    EXPECT_TRUE(kit->IsShown());
    // The tab on show, tapped again, brings its row back.
    panel->characterButton->Press();
    Step(4);
    // A tap on the current tab is not ignored: it is the way back from a node panel to the
    // buttons.
    EXPECT_FALSE(kit->IsShown());

    screen.menu->backButton->Press();
    Step(8);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(panel->chapterRouteCanvas->Enabled());
    // Closing must also take the menu out of the manager's list, or the next back key would go to
    // a screen that is already closed.
    EXPECT_EQ(UIManager::Instance()->MenuCount(), 0u);
}

TEST_F(ChapterSelectionScreenWorld, TheCardsTextsFollowAChangeOfLanguage) {
    // Two of chapter 1's eight sections are finished, which gives the 25% expected below.
    for (int section : {1, 2}) Chapters().FinishChapter(ChapterID(1, section));
    Open();
    auto* first = dynamic_cast<UICommonRouteButton*>(Buttons()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->titleText->GetText(), "Chapter 1");
    EXPECT_EQ(first->progressText->GetText(), "Progress 25%");
    dialogue::Localization::SetLanguage("zh-TW");
    // The screen isn't opened again. The cards on show have to renew their texts by themselves
    // within one step.
    Step();
    EXPECT_EQ(first->titleText->GetText(), "第1章");
    EXPECT_EQ(first->progressText->GetText(), engine::Format(UIManager::GetLocalizedText("UI_CHAPTER_PROGRESS"), 25));
    // Guards the check before it, which would also pass if the new language fell back to the
    // English text.
    EXPECT_NE(first->progressText->GetText(), "Progress 25%");
}

TEST(ChapterButtonTest, ProgressRoundsHalvesToEvenAndTheUnlockPercentageNeverDividesByZero) {
    // The halves are exact in binary, so they test the rounding itself: 37.5 goes up to 38, while
    // 62.5 and 12.5 go down to 62 and 12. Two thirds is no tie and rounds normally to 67.
    const std::pair<float, int> progress[] = {{0.375f, 38}, {0.625f, 62}, {0.125f, 12}, {0.0f, 0}, {1.0f, 100}, {2.0f / 3.0f, 67}};
    for (auto [share, percent] : progress) EXPECT_EQ(UIChapterButton::ProgressPercent(share), percent) << share;
    struct Unlock {
        int current, max, percent;
    };
    // Unlock percentages are cut, not rounded: 21 of 22 is 95.45 and gives 95, so 100 appears only
    // once the goal is reached. A goal of 0 counts as reached, which avoids the division, and a
    // negative relationship is held at 0.
    const Unlock unlocks[] = {{10, 15, 66}, {21, 22, 95}, {22, 22, 100}, {30, 22, 100}, {0, 8, 0}, {3, 0, 100}, {-4, 5, 0}};
    for (const Unlock& u : unlocks) {
        EXPECT_EQ(UICharacterRouteButton::ComputeUnlockPercentage(u.current, u.max), u.percent) << u.current << "/" << u.max;
    }
}

} // namespace
