/*
 * Tests the screen on which the player picks a character's route, from the bond shown on a button
 * to the confirmed choice in the chapter record. SetUp prepares records, assets, language and
 * dialogs, but the scene itself comes from BuildAndInitialise, so a test has to call that before
 * it uses Button, Tap or ConfirmationOpen. Tap presses a route button and then runs frames until
 * the notice or the confirmation panel can be read. The asset system, the language and the loading
 * state are reached through static calls and outlive a test, so both SetUp and TearDown set them.
 */
#include "game/story/controller/StorySceneWorld.h"

#include <map>
#include <string>

#include "support/LogCapture.h"
#include "app/localisation/LocalizationAssets.h"
#include "chapters/ChapterSelectionController.h"
#include "chapters/routes/CharacterRouteSelectPrefab.h"
#include "chapters/routes/UICharacterRouteSelectBehaviour.h"
#include "chapters/selection/UICharacterRouteButton.h"
#include "content/story/StoryContentTypes.h"
#include "dialogue/text/Localization.h"
#include "engine/assets/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "records/ChapterRecord.h"
#include "records/CharacterRelationshipRecordAsset.h"
#include "story/controller/ChapterNodeAssetType.h"
#include "ui/UIController.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialogPrefabs.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"
#include "ui/UIOverlayDefault.h"

using testing_support::LogCapture;

namespace {

// The real story scene with the route choice its endings build, on the shipped content
// (route models, pictures, UI models and texts), fresh chapter and relationship records,
// the app's dialogs over it, and a build that ships only chapter 1 (so a route's first
// section is refused as not there yet).
struct RouteChoiceWorld : StorySceneWorld {
    CharacterRelationshipRecordAsset relationshipRecord;
    UICharacterRouteSelectBehaviour* routes = nullptr;

    void SetUp() override {
        StorySceneWorld::SetUp();
        engine::Assets::Reset();
        // The types are registered after the reset and before Build, because the route models and
        // pictures are loaded through this asset system.
        RegisterStoryContentTypes(engine::Assets::System());
        ChapterNodeAssetType::Register(engine::Assets::System());
        ChapterSelectionController::ResetLoadingState();
        dialogue::Localization::SetLanguage("en");
        chapterRecord.ChapterRecord().Reset();
        // The context holds the address of the fixture's record, so a bond that a test adds later
        // is seen at the next Initialise.
        context.characterRelationshipRecordAsset = &relationshipRecord;
        context.hasSection = [](const ChapterID& id) { return id.Chapter() == 1; };
        scene->CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* system = scene->CreateGameObject("SystemCanvas");
        system->AddComponent<engine::RectTransform>();
        auto* systemCanvas = system->AddComponent<engine::Canvas>();
        systemCanvas->SetSortOrder(100);
        auto* ui = scene->CreateGameObject("UIController")->AddComponent<UIController>();
        ui->systemUICanvas = systemCanvas;
        ui->textTable = LocalizationAssets::UITextTable();
        UIDialogPrefabs::BuildDialogController(*scene);
    }
    void TearDown() override {
        ChapterSelectionController::ResetLoadingState();
        StorySceneWorld::TearDown();
        dialogue::Localization::SetLanguage("");
        engine::Assets::Reset();
    }

    // The scene as the game builds it; the choice as the common route's end leaves it.
    void BuildAndInitialise(const std::map<int, int>& commonSums) {
        // Bonds go in before Initialise, which works out the percentages and locks from them. An
        // empty map leaves the characters without a common relationship.
        for (const auto& [character, sum] : commonSums) {
            relationshipRecord.CharacterRelationshipRecord().AddCommonRelationship(character, 1, sum);
        }
        Build();
        routes = Find<UICharacterRouteSelectBehaviour>();
        ASSERT_NE(routes, nullptr);
        Run(0.5f);
        // Initialise hides the choice at once, so Show has to come after it. The second that
        // follows lets the heading finish its way in before a test looks at it.
        routes->Initialise();
        routes->Show();
        Run(1.0f);
    }
    // Finds a route button by its object name, the prefix plus the character ID. The result is
    // null for an ID without a button, and Tap uses it unchecked, so Tap needs an ID that is on
    // the screen.
    UICharacterRouteButton* Button(int characterID) {
        for (UICharacterRouteButton* button : routes->characterChapterButtons) {
            if (button->gameObject()->Name() == CharacterRouteSelectPrefab::BUTTON_NAME_PREFIX + std::to_string(characterID)) return button;
        }
        return nullptr;
    }
    void Tap(int characterID) {
        Button(characterID)->chapterButton->Press();
        // A tap on an open route starts asset loads. Updating the assets by hand between frames
        // lets them finish, and the half second after that gives the dialog or panel time to open.
        for (int i = 0; i < 4; ++i) {
            engine::Assets::Update();
            Frame();
        }
        Run(0.5f);
    }
    std::string NoticeText() {
        // The cast gives null both for an empty queue and for another kind of dialog, so an empty
        // result means that no open notice is at the head.
        auto* notice = dynamic_cast<UIDialog_Notice*>(UIDialogController::Instance()->QueueHead());
        return notice && notice->IsOpen() ? notice->noticeText->GetText() : "";
    }
    bool ConfirmationOpen() const { return routes->routeConfirmationPanel->IsOpen(); }
};

TEST_F(RouteChoiceWorld, EachRouteReadsItsBondAsAPercentageOfItsThresholdAndOpensAtTheThreshold) {
    struct Case {
        int character;
        std::optional<int> commonSum; // none: the character has no common relationship yet
        int percentage;
        bool locked;
    };
    // The percentage is cut, not rounded, and kept between 0 and 100. Character 6 opens at 22: 21
    // of 22 is 95.45, shown as 95 and still locked, while 40 stays at 100. For character 5, 10 of
    // 15 is 66.67, shown as 66. A sum of -3 reads as 0.
    const Case cases[] = {
        {6, 21, 95, true},   {6, 22, 100, false}, {6, 40, 100, false}, {7, std::nullopt, 0, true},
        {7, 0, 0, true},     {5, 10, 66, true},   {10, 5, 100, false}, {10, -3, 0, true},
    };
    BuildAndInitialise({});
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.character) + " with " + (c.commonSum ? std::to_string(*c.commonSum) : "none"));
        // The scene is built once for the whole table. Clearing the record and calling Initialise
        // again is enough, because that reads the bonds anew; without the reset the sums for
        // character 6 would add up from case to case.
        relationshipRecord.CharacterRelationshipRecord().Reset();
        if (c.commonSum) relationshipRecord.CharacterRelationshipRecord().AddCommonRelationship(c.character, 1, *c.commonSum);
        routes->Initialise();
        UICharacterRouteButton* button = Button(c.character);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->UnlockPercentage(), c.percentage);
        EXPECT_EQ(button->unlockPercentageText->GetText(), std::to_string(c.percentage) + "%");
        EXPECT_EQ(button->IsLock(), c.locked);
        EXPECT_EQ(button->routeName->ActiveSelf(), !c.locked);
    }
    // BuildAndInitialise had shown the choice, so it is the Initialise of the last case that
    // turned the canvas off, with no frame run in between.
    EXPECT_FALSE(routes->canvas->Enabled()) << "Initialise hides the choice at once";
}

TEST_F(RouteChoiceWorld, ALockedRouteOnlyExplainsItselfAndLoadsNothing) {
    // 21 is one short of the 22 that opens this route.
    BuildAndInitialise({{6, 21}});
    Tap(6);
    EXPECT_EQ(NoticeText(), UIManager::GetLocalizedText("UI_CHARACTER_BUTTON_LOCK"));
    EXPECT_FALSE(ConfirmationOpen());
    // Tap has already given loads time to finish, so a count of 0 means that none was started.
    EXPECT_EQ(routes->RouteModelLoadCount(), 0);
}

TEST_F(RouteChoiceWorld, ConfirmingKitsRouteMakesItsFirstSectionAvailableAndTheChoiceStaysUsable) {
    BuildAndInitialise({{6, 22}, {7, 8}});
    // The capture has to exist before the tap, since the message is logged while the models load.
    LogCapture log;
    Tap(6);
    ASSERT_TRUE(ConfirmationOpen());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Populated the loaded asset"));
    EXPECT_EQ(routes->routeTitleText->GetText(), "Kit: Songs for a Room");
    EXPECT_EQ(routes->routeSummaryText->GetText(), UIManager::GetLocalizedText("ROUTE_SUMMARY_KIT"));
    ASSERT_NE(routes->routeBackgroundImage->GetSprite(), nullptr) << "the route's picture is shown";

    routes->routeConfirmButton->Press();
    // The record is written by the press itself, before another frame runs and although the
    // section is then refused.
    const ChapterRecordModel* entry = chapterRecord.ChapterRecord().GetSavedChapter(ChapterID(12, 1));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsAvailable());
    // The route is not in this build: the player hears so, and is back at the choice.
    Run(0.5f);
    EXPECT_EQ(NoticeText(), UIManager::GetLocalizedText("CHAPTER_NOT_YET_AVAILABLE"));
    UIDialogController::Instance()->QueueHead()->Back();
    Run(1.0f);
    EXPECT_FALSE(ConfirmationOpen());
    EXPECT_TRUE(routes->canvas->Enabled());

    // A second choice in the same panel life reuses the loaded models.
    Tap(7);
    ASSERT_TRUE(ConfirmationOpen());
    // Two routes have been opened by now, but the count stays at 1: the first tap loaded the four
    // models together.
    EXPECT_EQ(routes->RouteModelLoadCount(), 1);
    EXPECT_EQ(routes->RouteModels().size(), 4u);
    EXPECT_EQ(routes->routeTitleText->GetText(), "Lam: The Fine Print");
    routes->routeCancelButton->Press();
    Run(1.0f);
    EXPECT_FALSE(ConfirmationOpen());
    EXPECT_EQ(chapterRecord.ChapterRecord().GetSavedChapter(ChapterID(13, 1)), nullptr) << "cancel changes nothing";
}

TEST_F(RouteChoiceWorld, HidingFadesTheHeadingAwayAndShowingBringsItBack) {
    BuildAndInitialise({});
    EXPECT_FLOAT_EQ(routes->selectCharacterText->Alpha(), 1.0f);
    // The resting place is read after the way in has ended; read earlier, it could be a point in
    // mid-animation.
    const engine::Vector2 rest = routes->selectCharacterRectTransform->AnchoredPosition();
    routes->Hide(false);
    Run(1.0f);
    EXPECT_FLOAT_EQ(routes->selectCharacterText->Alpha(), 0.0f);
    // The heading stops exactly one animationOffset away from its rest, and Show has to undo that
    // shift as well as the fade.
    EXPECT_EQ(routes->selectCharacterRectTransform->AnchoredPosition(), rest + routes->animationOffset);
    EXPECT_FALSE(routes->canvas->Enabled());
    routes->Show();
    Run(1.0f);
    EXPECT_TRUE(routes->canvas->Enabled());
    EXPECT_FLOAT_EQ(routes->selectCharacterText->Alpha(), 1.0f);
    EXPECT_EQ(routes->selectCharacterRectTransform->AnchoredPosition(), rest);
}

} // namespace
