/*
 * Checks the card that announces a change of perspective: how it rewrites a dialogue line's
 * sequence so that the line waits for the card, how it plays and parks, and what it shows. The
 * fixture ties one character together by the id 5, used by both the dialogue actor that supplies
 * the display name and the model that supplies the pictures. A play moves the root from its parked
 * x to 0, enables the animator and, once the clip's length has passed or the card is disabled,
 * parks it again with its text canvas off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "dialogue/DialogueSystem.h"
#include "dialogue/database/DialogueDatabase.h"
#include "dialogue/flow/Subtitle.h"
#include "engine/animator/Animator.h"
#include "engine/app/AnimatorBindings.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/story/stage/StoryFrameWorld.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/characters/StoryCharacterVisualBehaviour.h"
#include "story/presenters/StoryPerspectiveChangeBehaviour.h"
#include "story/presenters/StoryPresenterPrefabs.h"
#include "ui/UIManager.h"

using Card = StoryPerspectiveChangeBehaviour;
using Layer = StoryCharacterVisualBehaviour::Layer;

namespace {

// The shipped card clip's length.
constexpr float CLIP_SECONDS = 2.6f;

StorySprite Picture(const std::string& name) { return StorySprite(StoryFrameWorld::MakeSprite(name, 8, 10)); }

} // namespace

// Builds the card and a stage character with two outfits and two expressions. The sprite names
// differ for each outfit and expression, so a test can tell from a name which one the card picked.
struct StoryPerspectiveChangeTest : StoryFrameWorld {
    dialogue::DialogueSystem system;
    Card* card = nullptr;
    StoryCharacterRuntimeObject* ye = nullptr;

    void SetUp() override {
        StoryFrameWorld::SetUp();
        engine::RegisterAnimatorBindings();
        dialogue::DialogueDatabase database;
        dialogue::Actor yeActor(5);
        // The internal name and the display name differ on purpose: the card must show "Ye Lin",
        // which only the database holds.
        yeActor.SetName("Ye");
        yeActor.SetDisplayName("Ye Lin");
        database.actors.push_back(yeActor);
        system.LoadDatabase(database);

        card = StoryPresenterPrefabs::BuildPerspectiveCard(*scene, nullptr, &system);
        auto model = std::make_shared<StoryCharacterModel>(5, "Ye");
        model->AddOutlookModel({"main", Picture("main_head"), Picture("main_body")});
        model->AddOutlookModel({"casual", Picture("casual_head"), Picture("casual_body")});
        model->AddExpressionModel({"Normal_01", Picture("normal_eyes"), Picture("normal_mouth"), {}, {}});
        model->AddExpressionModel({"Angry_01", Picture("angry_eyes"), Picture("angry_mouth"), {}, {}});
        engine::GameObject* object = StoryCharacterPrefabs::StageCharacterPrefab()->Instantiate(*scene);
        ye = object->GetComponent<StoryCharacterRuntimeObject>();
        ye->SetCharacterModel(model);
        Frame();
    }
    float RootX() const { return card->root->LocalPosition().x; }
    // PrepareSubtitle edits the line in place, so the helper returns the sequence as it stands
    // afterwards. An unchanged string means the card left the line alone.
    std::string Prepared(const std::string& sequence, const std::string& text = "", bool autoAdvance = false) {
        dialogue::Subtitle line;
        line.formattedText = text;
        line.sequence = sequence;
        card->PrepareSubtitle(line, autoAdvance);
        return line.sequence;
    }
};

TEST_F(StoryPerspectiveChangeTest, LinesThatChangePerspectiveWaitForTheCard) {
    EXPECT_NEAR(card->ClipLength(), CLIP_SECONDS, 1e-6f);
    // With no text there is nothing for the player to read, so the line continues by itself at the
    // clip's end, 2.6 s. This holds even without auto advance.
    EXPECT_EQ(Prepared("PerspectiveChange(3)"), "required Continue()@2.6;PerspectiveChange(3)") << "a card alone";
    EXPECT_EQ(Prepared("ShowCG(CG_CP01_01)"), "ShowCG(CG_CP01_01)");
    // A line with text is read before it moves on: the player's tap, or auto once both the
    // card has played and the line counts as read (30 characters a second, 2 s at least).
    const std::string longLine(90, 'a');
    EXPECT_EQ(Prepared("PerspectiveChange(3)", "Evening."), "PerspectiveChange(3)");
    // Eight characters take 8 / 30 = 0.27 s, raised to the 2 s minimum. The clip's 2.6 s is longer
    // and wins.
    EXPECT_EQ(Prepared("PerspectiveChange(3)", "Evening.", true), "Continue()@2.6;PerspectiveChange(3)");
    // Here reading wins: 90 / 30 = 3 s against the clip's 2.6 s.
    EXPECT_EQ(Prepared("PerspectiveChange(3)", longLine, true), "Continue()@3;PerspectiveChange(3)");
    // A disabled card cannot play, so even a line without text must not be made to wait for it.
    card->SetEnabled(false);
    EXPECT_EQ(Prepared("PerspectiveChange(5)"), "PerspectiveChange(5)");
}

TEST_F(StoryPerspectiveChangeTest, TheCardPlaysForTheClipsLengthThenParks) {
    EXPECT_FLOAT_EQ(RootX(), Card::PARKED_X);
    EXPECT_FALSE(card->animator->Enabled());

    card->PerspectiveChange(5, ye, Card::AnimationType::NPC);
    EXPECT_FLOAT_EQ(RootX(), 0.0f);
    EXPECT_TRUE(card->animator->Enabled());
    Run(1.0f);
    // Halfway the band is open and the texts are up.
    auto* texts = card->root->Find("Card Texts/Texts")->gameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_NEAR(texts->Alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(card->root->Find("Band")->LocalScale().x, 1.0f, 1e-3f);
    // Stops one frame short of the clip's end, and the two frames after it cross that end.
    // Together they pin the parking to the clip's length, with a frame of slack on either side for
    // rounding.
    Run(CLIP_SECONDS - 1.0f - DT);
    EXPECT_FLOAT_EQ(RootX(), 0.0f);
    EXPECT_TRUE(card->IsPlaying());
    Run(2 * DT);
    EXPECT_FLOAT_EQ(RootX(), Card::PARKED_X);
    EXPECT_FALSE(card->animator->Enabled());
    EXPECT_FALSE(card->IsPlaying());
    EXPECT_NEAR(texts->Alpha(), 0.0f, 1e-3f);

    EXPECT_FALSE(card->textCanvas->Enabled());

    // It plays again from the start; cut short, its texts go with it.
    card->PerspectiveChange(5, ye, Card::AnimationType::NPC);
    Run(1.0f);
    EXPECT_NEAR(texts->Alpha(), 1.0f, 1e-3f);
    EXPECT_TRUE(card->textCanvas->Enabled());
    // Disabled after 1 s of 2.6, so the parking and the canvas switch cannot come from the clip
    // running out.
    card->SetEnabled(false);
    EXPECT_FALSE(card->textCanvas->Enabled());
    EXPECT_FLOAT_EQ(RootX(), Card::PARKED_X);
}

TEST_F(StoryPerspectiveChangeTest, NamesTheCharacterOrThePlayer) {
    card->PerspectiveChange(5, ye, Card::AnimationType::NPC);
    EXPECT_EQ(card->nameText->GetText(), engine::Format(UIManager::GetLocalizedText(Card::nameKey), "Ye Lin"));
    EXPECT_EQ(card->labelText->GetText(), UIManager::GetLocalizedText(Card::labelKey));
    // The controller is remembered to show that the player's card swaps it, and that the next NPC
    // card puts the same one back.
    const auto base = card->animator->Controller();

    // The character is still passed in, but the Player type decides the texts: the player's own
    // name and label keys are used, and Ye's name does not appear.
    card->PerspectiveChange(3, ye, Card::AnimationType::Player);
    EXPECT_EQ(card->nameText->GetText(), UIManager::GetLocalizedText(Card::playerNameKey));
    EXPECT_EQ(card->labelText->GetText(), UIManager::GetLocalizedText(Card::playerLabelKey));
    EXPECT_NE(card->animator->Controller(), base);
    Run(1.0f);
    // The player's card is the rose variant.
    auto* fill = card->root->Find("Band/Fill")->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_GT(fill->GetColor().r, 0.7f);

    card->PerspectiveChange(5, ye, Card::AnimationType::NPC);
    EXPECT_EQ(card->animator->Controller(), base);
    Run(1.0f);
    // The same renderer is read after the second play. Red has dropped from above 0.7 to below
    // 0.3, so the rose colour does not linger on the NPC card.
    EXPECT_LT(fill->GetColor().r, 0.3f);
}

TEST_F(StoryPerspectiveChangeTest, TheFigureShowsTheCharacterInItsOutfitWithTheNormalFace) {
    // Outfit and expression are both moved off the first ones added. The figure must follow the
    // outfit but ignore the angry face.
    ye->SetOutlook("casual");
    ye->SetExpression("Angry_01");
    card->PerspectiveChange(5, ye, Card::AnimationType::NPC);
    StoryCharacterVisualBehaviour* figure = card->storyCharacterVisualBehaviour;
    EXPECT_EQ(figure->Renderer(Layer::EYES)->GetSprite()->Name(), "normal_eyes");
    EXPECT_EQ(figure->Renderer(Layer::MOUTH)->GetSprite()->Name(), "normal_mouth");
    EXPECT_EQ(figure->Renderer(Layer::HEAD)->GetSprite()->Name(), "casual_head");
    EXPECT_EQ(figure->Renderer(Layer::BODY)->GetSprite()->Name(), "casual_body");
    // Face layers in front of the head, in the default order.
    EXPECT_FLOAT_EQ(figure->LayerTransform(Layer::EYES)->LocalPosition().z,
                    figure->DefaultLocalPosition(Layer::EYES).z);
    // The stage figure itself is untouched.
    EXPECT_EQ(ye->CurrentExpression(), "Angry_01");
}
