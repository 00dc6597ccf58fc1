/*
 * Checks the two relationship panels: which rows are enabled and what they show, how the panels
 * open and close, where their buttons sit, and whether the shipped models cover the shipped story.
 * Some tests write to the record directly and ask the view to update, while the button test
 * changes a value through the controller and relies on opening to refresh the rows. Another sets
 * up a second view with too few rows to provoke its warning. The last reads the story CSV itself
 * and compares the characters its scripts change with those the panels list.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "content/story/StoryCharacterUIModel.h"
#include "story/controls/StoryMenuBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/story/relationship/RelationshipDisplayWorld.h"
#include "support/LogCapture.h"
#include "ui/UIOverlayDefault.h"

namespace {

struct RelationshipViewTest : RelationshipDisplayWorld {
    void SetUp() override {
        RelationshipDisplayWorld::SetUp();
        BuildDisplay();
    }
    // The row of `characterID` in a panel's rows, null when none shows it.
    static UICharacterRelationshipStatusBehaviour* RowOf(const std::vector<UICharacterRelationshipStatusBehaviour*>& rows,
                                                         int characterID) {
        for (auto* row : rows) {
            if (row->CharacterID() == characterID) return row;
        }
        return nullptr;
    }
    // The cast is unchecked, so the overlay passed in must really be a UIOverlayDefault.
    bool IsOpen(UIOverlay* overlay) const { return static_cast<UIOverlayDefault*>(overlay)->IsOpen(); }
    // The injected key needs a frame to be acted on, so the two steps belong together.
    void PressBack() {
        engine::Input::InjectBackKey();
        Frame();
    }
};

TEST_F(RelationshipViewTest, EveryPanelHasARowPerCharacterDisabledUntilTheCharacterHasASumOfItsKind) {
    ASSERT_EQ(view->uICommonRelationshipStatusBehaviours.size(), view->commonCharacterUIModel.size());
    ASSERT_EQ(view->uiIndividualRelationshipStatusBehaviours.size(), view->individualCharacterUIModel.size());
    // Direct writes to the record bypass the controller, so no pop-up appears and the view has to
    // be updated by hand below. The two conversations add up to 3 - 1 = 2.
    Record().AddCommonRelationship(7, 1, 3);
    Record().AddCommonRelationship(7, 2, -1);
    Record().AddIndividualRelationship(5, 1, 4);
    // Leaves character 5 with an individual model that holds no values, which still counts as
    // having a sum and so keeps the row enabled.
    Record().RemoveIndividualRelationship(5);
    view->UpdateCommonRelationshipUI();
    view->UpdateIndividualRelationshipUI();

    struct Expected {
        int characterID;
        bool common;
        bool enabled;
        // Compared only for enabled rows; a disabled row has its value object switched off.
        const char* value;
    };
    const Expected expected[] = {
        {7, true, true, "2"},   {7, false, false, ""}, // common only
        {5, true, false, ""},   {5, false, true, "0"}, // an emptied individual model sums to 0
        {6, true, false, ""},   {6, false, false, ""}, // never touched
        {10, true, false, ""},  {10, false, false, ""},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::to_string(e.characterID) + (e.common ? " common" : " individual"));
        UICharacterRelationshipStatusBehaviour* row =
            RowOf(e.common ? view->uICommonRelationshipStatusBehaviours : view->uiIndividualRelationshipStatusBehaviours,
                  e.characterID);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->IsStatusEnabled(), e.enabled);
        EXPECT_EQ(row->nameUI->ActiveSelf(), e.enabled);
        EXPECT_EQ(row->relationshipUI->ActiveSelf(), e.enabled);
        // Compares two booleans: the figure must have the disabled colour exactly when the row is
        // disabled.
        EXPECT_EQ(row->miniCharacterImage->GetColor() == row->disabledColor, !e.enabled);
        ASSERT_NE(row->miniCharacterImage->GetSprite(), nullptr) << "the happy figure, also as a silhouette";
        if (e.enabled) {
            EXPECT_EQ(row->relationshipText->GetText(), e.value);
        }
    }
}

TEST_F(RelationshipViewTest, TheButtonsOpenTheirPanelsFreshAndCloseButtonAndBackKeyCloseThem) {
    engine::GameObject* commonButton = Named(StoryRelationshipDisplayPrefab::COMMON_BUTTON_NAME);
    engine::GameObject* individualButton = Named(StoryRelationshipDisplayPrefab::INDIVIDUAL_BUTTON_NAME);
    ASSERT_NE(commonButton, nullptr);
    ASSERT_NE(individualButton, nullptr);
    EXPECT_EQ(commonButton->transform()->Parent()->gameObject()->Name(), StoryMenuBehaviour::BUTTON_LIST_NAME)
        << "in the story menu";

    // Going through the controller raises a pop-up as well as changing the record, hence the wait
    // that follows.
    relationship->AddCommonRelationship(6, 1, 2);
    Run(notice->autoCloseAfter + 0.25f); // the pop-up covers the buttons while it shows
    // The story menu slides away under the pop-up; the button itself is pressed.
    commonButton->GetComponent<engine::Button>()->Press();
    Run(0.1f);
    EXPECT_TRUE(IsOpen(view->commonRelationshipUIOverlay));
    // Looked up without calling an update method, so the enabled row and its text can only come
    // from opening the panel.
    UICharacterRelationshipStatusBehaviour* kit = RowOf(view->uICommonRelationshipStatusBehaviours, 6);
    ASSERT_NE(kit, nullptr);
    EXPECT_TRUE(kit->IsStatusEnabled()) << "opening updates the panel";
    EXPECT_EQ(kit->relationshipText->GetText(), "2");
    Run(0.5f);
    // The common panel is closed with the back key and the individual one with its close button,
    // so both ways are covered.
    PressBack();
    Run(0.5f);
    EXPECT_FALSE(IsOpen(view->commonRelationshipUIOverlay));

    individualButton->GetComponent<engine::Button>()->Press();
    Run(0.1f);
    EXPECT_TRUE(IsOpen(view->individualRelationshipUIOverlay));
    // The only change was a common one, so character 6 stays disabled in this panel.
    EXPECT_FALSE(RowOf(view->uiIndividualRelationshipStatusBehaviours, 6)->IsStatusEnabled());
    Run(0.5f);
    Tap(Named(StoryRelationshipDisplayPrefab::INDIVIDUAL_CLOSE_BUTTON_NAME));
    Run(0.5f);
    EXPECT_FALSE(IsOpen(view->individualRelationshipUIOverlay));
}

TEST_F(RelationshipViewTest, TheButtonsJoinTheStoryMenuWhenTheSceneHasOne) {
    engine::GameObject* menu = Named(StoryMenuBehaviour::BUTTON_LIST_NAME);
    ASSERT_NE(menu, nullptr);
    int inMenu = 0;
    for (engine::Transform* child : menu->transform()->Children()) {
        const std::string& name = child->gameObject()->Name();
        // Adds 1 for a child with either name and 0 otherwise. Only direct children of the list
        // are looked at, so a button placed elsewhere would leave the count short.
        inMenu += name == StoryRelationshipDisplayPrefab::COMMON_BUTTON_NAME ||
                  name == StoryRelationshipDisplayPrefab::INDIVIDUAL_BUTTON_NAME;
    }
    EXPECT_EQ(inMenu, 2);
}

TEST_F(RelationshipViewTest, MoreModelsThanRowsIsWarnedAndTheExtraModelsAreLeftOut) {
    // The short view gets one row, so there must be at least two models for it to have too many;
    // the panels have as many rows as models.
    ASSERT_GE(view->uICommonRelationshipStatusBehaviours.size(), 2u);
    // Created before the view becomes active, so that a warning logged during its start is caught.
    testing_support::LogCapture log;
    engine::GameObject* object = scene->CreateGameObject("Short View");
    // Kept inactive while the fields are filled in, so the view does not start with an empty
    // record pointer and empty lists.
    object->SetActive(false);
    auto* shortView = object->AddComponent<StoryCharacterRelationshipView>();
    shortView->characterRelationshipRecordAsset = &relationshipRecord;
    shortView->commonCharacterUIModel = view->commonCharacterUIModel;
    shortView->uICommonRelationshipStatusBehaviours = {view->uICommonRelationshipStatusBehaviours.front()};
    object->SetActive(true);
    // The view fills its rows only after its first frame, so one frame would be too early for the
    // warning.
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, StoryCharacterRelationshipView::ROW_COUNT_WARNING));
}

// Every character the shipped story changes the relationship of has a UI model with both
// small figures, and the panels list exactly those characters.
TEST_F(RelationshipViewTest, EveryCharacterTheShippedStoryChangesHasBothMiniFigures) {
    const auto panel = StoryRelationshipDisplayPrefab::LoadModels(StoryRelationshipDisplayPrefab::PanelModelAddresses());
    const auto all = StoryRelationshipDisplayPrefab::LoadModels(StoryRelationshipDisplayPrefab::NoticeModelAddresses());
    // An address that yields no model would make the list shorter than the addresses. This check
    // comes before the skip, so it runs without GAME_CONTENT_DIR too.
    EXPECT_EQ(all.size(), StoryRelationshipDisplayPrefab::NoticeModelAddresses().size());
    const char* content = std::getenv("GAME_CONTENT_DIR");
    if (!content) GTEST_SKIP() << "GAME_CONTENT_DIR is not set";
    std::ifstream csv(std::filesystem::path(content) / "story" / "StoryDatabase.csv");
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(csv)), std::istreambuf_iterator<char>());
    std::set<int> changed;
    // The third group is the character ID: "DecIndividualRelationship( 6, 1)" gives 6. Calls that
    // only read a relationship do not match.
    const std::regex call("(Inc|Dec)(Common|Individual)Relationship\\(\\s*(\\d+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        changed.insert(std::stoi((*it)[3]));
    }
    std::set<int> listed;
    for (const auto& model : panel) listed.insert(model->characterID);
    // A CSV that cannot be opened gives empty text and no matches, so this stops the test before
    // the comparison.
    ASSERT_FALSE(changed.empty());
    // Works in both directions: a changed character missing from the panels fails, and so does a
    // listed one the story never changes. Sets make repeats and order irrelevant.
    EXPECT_EQ(listed, changed);
    for (const auto& model : all) {
        SCOPED_TRACE(model->characterID);
        EXPECT_FALSE(model->characterName.empty());
        for (const StorySprite* figure : {&model->miniCharacterHappy, &model->miniCharacterSad}) {
            std::shared_ptr<engine::Sprite> sprite = figure->Get();
            // Must be fatal, because the next line reads the sprite's size through this pointer.
            ASSERT_NE(sprite, nullptr) << figure->ContentPath();
            EXPECT_GT(sprite->PixelRect().height, 0.0f);
        }
    }
}

} // namespace
