/*
 * Drives the relationship pop-up by adding changes through the controller and letting scene time
 * pass, then reads the notice's canvas, text, images and queue. A change shows at once when
 * nothing is playing and otherwise waits until the current pop-up is hidden, by its timer or by
 * taps. SetUp builds the whole display, so the tests use the shipped models and sounds. The last
 * test uses the same world to check when gifting records are given.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/story/StoryCharacterUIModel.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/story/relationship/RelationshipDisplayWorld.h"
#include "ui/UIManager.h"

namespace {

constexpr int NOTICE_LAM = 7;
constexpr int NOTICE_YE = 5;
// An ID without a UI model, for the case where there is no figure to show.
constexpr int NOTICE_NOBODY = 99;

struct RelationshipNoticeTest : RelationshipDisplayWorld {
    void SetUp() override {
        RelationshipDisplayWorld::SetUp();
        BuildDisplay();
    }
    // Visibility is the canvas's enabled flag, so a hidden pop-up keeps its object and its last
    // values.
    bool Shown() const { return notice->canvas->Enabled(); }
    std::string Value() const { return notice->relationshipValue->GetText(); }
    engine::RectTransform* ArrowRect() const { return notice->arrowImage->gameObject()->GetComponent<engine::RectTransform>(); }
    engine::GameObject* CloseButton() const { return notice->closeButton->gameObject(); }
    // Returns a pointer into the notice's own list, or null when no entry has the ID; empty
    // entries are passed over.
    const StoryCharacterUIModel* Model(int id) const {
        for (const auto& model : notice->storyCharacterUIModels) {
            if (model && model->characterID == id) return model.get();
        }
        return nullptr;
    }
};

TEST_F(RelationshipNoticeTest, TwoChangesInOneLineShowTwoPopUpsOneAfterTheOther) {
    // Written straight to the record, so it raises no pop-up, and under conversation 9, so the
    // later change in conversation 1 adds to it: 7 - 2 = 5.
    Record().AddCommonRelationship(NOTICE_YE, 9, 7);
    // One line's script: a rise for Lam and a fall for Ye.
    relationship->AddCommonRelationship(NOTICE_LAM, 1, 3);
    relationship->AddCommonRelationship(NOTICE_YE, 1, -2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Value(), "0") << "a rise of 3 to a sum of 3 was 0 before";
    EXPECT_EQ(notice->QueuedCount(), 1u);

    // Stops a quarter second before the first pop-up closes. The next half second ends a quarter
    // second after that, with the second pop-up only just begun, so it then needs nearly its full
    // time to close.
    Run(notice->autoCloseAfter - 0.25f);
    EXPECT_EQ(Value(), "0") << "the second waits while the first is shown";
    EXPECT_EQ(notice->QueuedCount(), 1u);

    Run(0.5f);
    ASSERT_TRUE(Shown()) << "hiding the first shows the second";
    EXPECT_EQ(Value(), "7") << "a fall of 2 to a sum of 5 was 7 before";
    EXPECT_EQ(notice->QueuedCount(), 0u);

    Run(notice->autoCloseAfter + 0.25f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(notice->IsPlaying());
}

TEST_F(RelationshipNoticeTest, ARiseAndAFallEachShowTheirOwnLook) {
    // Member pointers let one table name the notice's fields for both directions; they are read
    // through the notice only while the pop-up shows.
    struct Case {
        const char* what;
        int added;
        std::shared_ptr<engine::Sprite> StoryCharacterRelationshipNotice::*heart;
        float fillFrom, fillTo;
        const char* title;
        engine::Color StoryCharacterRelationshipNotice::*outline;
        std::shared_ptr<engine::Sprite> StoryCharacterRelationshipNotice::*arrow;
        float arrowEnd; // in arrowMoveY, from the rest position
        bool happy;
        std::shared_ptr<engine::AudioClip> StoryCharacterRelationshipNotice::*sound;
    };
    using N = StoryCharacterRelationshipNotice;
    const Case cases[] = {
        {"rise", 2, &N::incFillSprite, 0.0f, 1.0f, N::titleTextUp, &N::titleOutlineColorUp, &N::arrowUpSprite, 1.0f, true,
         &N::relationshipUpSound},
        {"fall", -2, &N::decFillSprite, 1.0f, 0.0f, N::titleTextDown, &N::titleOutlineColorDown, &N::arrowDownSprite, -1.0f,
         false, &N::relationshipDownSound},
    };
    const StoryCharacterUIModel* lam = Model(NOTICE_LAM);
    ASSERT_NE(lam, nullptr) << "the shipped cast has Lam";
    // Read before the first change, because a finished animation leaves the arrow away from its
    // rest position.
    const engine::Vector2 rest = ArrowRect()->AnchoredPosition();
    int conversation = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        soundsPlayed.clear();
        // A new conversation number per case makes the fall add to the rise, 2 - 2 = 0, where the
        // same number would replace the 2.
        relationship->AddCommonRelationship(NOTICE_LAM, conversation++, c.added);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(notice->heartFillImage->GetSprite(), notice->*c.heart);
        EXPECT_FLOAT_EQ(notice->heartFillImage->FillAmount(), c.fillFrom);
        EXPECT_EQ(notice->titleText->GetText(), UIManager::GetLocalizedText(c.title));
        EXPECT_EQ(notice->titleText->OutlineColor(), notice->*c.outline);
        EXPECT_EQ(notice->arrowImage->GetSprite(), notice->*c.arrow);
        EXPECT_EQ(notice->miniCharacterImage->GetSprite(), (c.happy ? lam->miniCharacterHappy : lam->miniCharacterSad).Get());
        EXPECT_TRUE(notice->miniCharacterImage->gameObject()->ActiveSelf());
        ASSERT_EQ(soundsPlayed.size(), 1u);
        EXPECT_EQ(soundsPlayed[0], (notice->*c.sound).get());
        EXPECT_NE(soundsPlayed[0], nullptr) << "the shipped sound loaded";

        Run(notice->fillAnimationDuration + 0.25f);
        EXPECT_FLOAT_EQ(notice->heartFillImage->FillAmount(), c.fillTo);
        // With the run above, the elapsed time comes to all the arrow's legs plus a quarter
        // second, so the arrow has stopped when it is measured.
        Run(StoryCharacterRelationshipNotice::ARROW_LEGS * StoryCharacterRelationshipNotice::ARROW_LEG_DURATION -
            notice->fillAnimationDuration);
        EXPECT_NEAR(ArrowRect()->AnchoredPosition().y, rest.y + c.arrowEnd * notice->arrowMoveY, 0.01f)
            << "an odd number of legs ends away from the rest";
        // The pop-up must be gone before the next case, or that change would be queued and the
        // checks would read this one's look.
        Run(notice->autoCloseAfter);
        ASSERT_FALSE(Shown());
    }
}

TEST_F(RelationshipNoticeTest, AChangeForACharacterWithoutAUIModelShowsNoFigure) {
    relationship->AddCommonRelationship(NOTICE_NOBODY, 1, 1);
    relationship->AddCommonRelationship(NOTICE_LAM, 1, 1);
    // Lam's change is already queued here, but the pop-up on screen still belongs to the character
    // without a model.
    EXPECT_FALSE(notice->miniCharacterImage->gameObject()->ActiveSelf());
    Run(notice->autoCloseAfter + 0.25f);
    EXPECT_TRUE(notice->miniCharacterImage->gameObject()->ActiveSelf()) << "the next character with a model has one again";
}

TEST_F(RelationshipNoticeTest, TheFirstTapCompletesTheAnimationAndTheSecondHides) {
    relationship->AddCommonRelationship(NOTICE_LAM, 1, 2);
    const engine::Vector2 rest = ArrowRect()->AnchoredPosition();
    // Too short for the close button to be enabled and for the heart to fill, so the tap below
    // must change nothing.
    Run(0.25f);
    Tap(CloseButton());
    EXPECT_TRUE(Shown()) << "the close button waits for enableCloseAfter";
    EXPECT_LT(notice->heartFillImage->FillAmount(), 1.0f);

    // Together with the first quarter second this passes the enabling time, so the next tap is the
    // first one that counts.
    Run(notice->enableCloseAfter);
    Tap(CloseButton());
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(notice->heartFillImage->FillAmount(), 1.0f);
    EXPECT_NEAR(ArrowRect()->AnchoredPosition().y, rest.y + notice->arrowMoveY, 0.01f);

    Tap(CloseButton());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(notice->IsPlaying());
    relationship->AddCommonRelationship(NOTICE_LAM, 2, 1);
    // Compared before any time passes, so it shows that starting a pop-up puts back the arrow that
    // the completed animation had left raised.
    EXPECT_EQ(ArrowRect()->AnchoredPosition(), rest) << "the next pop-up starts the arrow at rest";
}

TEST_F(RelationshipNoticeTest, TheFirstPositiveSumOfEitherKindGivesOneGiftingRecord) {
    const CharacterGiftingRecord& gifting = giftingRecord.CharacterGiftingRecord();
    relationship->AddCommonRelationship(NOTICE_LAM, 1, -1);
    relationship->AddIndividualRelationship(NOTICE_YE, 1, 0);
    EXPECT_TRUE(gifting.GetAllRecord().empty());
    // The kinds are judged separately: Lam's individual sum of 1 is enough although the common sum
    // is -1, and added together they would make 0. The later common sum of -1 + 4 = 3 gives no
    // second record.
    relationship->AddIndividualRelationship(NOTICE_LAM, 1, 1);
    relationship->AddCommonRelationship(NOTICE_LAM, 2, 4);
    relationship->AddCommonRelationship(NOTICE_YE, 1, 2);
    // No time has passed since the first change, so the records do not wait for the queued pop-ups
    // to be shown.
    ASSERT_EQ(gifting.GetAllRecord().size(), 2u);
    EXPECT_EQ(gifting.GetAllRecord()[0]->CharacterID(), NOTICE_LAM);
    EXPECT_EQ(gifting.GetAllRecord()[1]->CharacterID(), NOTICE_YE);
}

} // namespace
