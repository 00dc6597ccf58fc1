/*
 * Checks the story character prefabs in their two forms: the stage figure drawn with sprite
 * renderers and the dialogue-panel figure drawn with UI images. Tests create a character from a
 * prefab, give it June's model and mostly run a frame so that it starts. They then drive it
 * through the runtime object (expression, outlook, show, hide) or directly through its visual
 * behaviour. Results are read back from the layers themselves: sprite name, colour alpha, rect
 * size, pivot and position.
 */
#include <functional>

#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/story/characters/StoryCharacterWorld.h"
#include "story/cameras/StoryRenderLayers.h"
#include "story/characters/StoryCharacterRuntimeObjectUI.h"
#include "story/characters/StoryCharacterUIVisualBehaviour.h"

using engine::Vector2;

struct StoryCharacterTemplateTest : StoryCharacterWorld {
    // A dialogue-panel character under a 1920 x 1080 canvas, given June's model.
    StoryCharacterRuntimeObjectUI* SpawnPanelCharacter() {
        engine::GameObject* canvas = scene->CreateGameObject("Dialogue Panel");
        // The prefab is instantiated under this transform, so the canvas needs its size before the
        // character exists.
        canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* object =
            StoryCharacterPrefabs::DialoguePanelCharacterPrefab()->Instantiate(*canvas->transform());
        auto* character = object->GetComponent<StoryCharacterRuntimeObjectUI>();
        // The model is set before any frame runs, so the figure already has its pictures when it
        // starts. A caller that wants a started character must run Frame() itself.
        character->SetCharacterModel(MakeModel());
        return character;
    }
    // Gives null when the character's visual is not the UI kind, as with a character from Spawn().
    static StoryCharacterUIVisualBehaviour* UIVisual(StoryCharacterRuntimeObject* character) {
        return dynamic_cast<StoryCharacterUIVisualBehaviour*>(character->VisualBehaviour());
    }
};

TEST_F(StoryCharacterTemplateTest, RegisteredByNameForContent) {
    StoryCharacterPrefabs::Register();
    ASSERT_NE(engine::PrefabRegistry::Find("StoryCharacter"), nullptr);
    ASSERT_NE(engine::PrefabRegistry::Find("StoryCharacterUI"), nullptr);
    // Finding a name proves little by itself, so the prefab is also instantiated to show that it
    // carries the character component.
    engine::GameObject* copy = engine::PrefabRegistry::Find("StoryCharacter")->Instantiate(*scene);
    EXPECT_NE(copy->GetComponent<StoryCharacterRuntimeObject>(), nullptr);
}

TEST_F(StoryCharacterTemplateTest, StageFigureHasEightLayersOnTheCharacterLayerAtTheHeadPoint) {
    auto* june = Spawn();
    StoryCharacterVisualBehaviour* visual = june->VisualBehaviour();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(june->visualRoot, visual->transform());
    EXPECT_EQ(june->CurrentFaceDirection(), StoryCharacterRuntimeObject::FaceDirection::LEFT);
    // The loop casts plain numbers to Layer, so it relies on the layers being numbered from 0
    // without gaps, with LAYER_COUNT last.
    for (int i = 0; i < Layer::LAYER_COUNT; ++i) {
        auto layer = static_cast<Layer>(i);
        ASSERT_NE(visual->LayerTransform(layer), nullptr) << i;
        engine::SpriteRenderer* renderer = visual->Renderer(layer);
        ASSERT_NE(renderer, nullptr) << i;
        EXPECT_EQ(renderer->RenderLayer(), StoryRenderLayers::CHARACTER);
        // With equal sorting orders the z positions decide what covers what, which is why flipping
        // a face has to change z.
        EXPECT_EQ(renderer->SortingOrder(), visual->Renderer(Layer::BODY)->SortingOrder()) << "depth alone orders layers";
        EXPECT_FLOAT_EQ(renderer->GetColor().a, 0.0f) << "hidden until shown";
        // Every picture shares the seat point as its pivot.
        EXPECT_NEAR(renderer->transform()->Position().x, 0.0f, 1e-5f);
        EXPECT_NEAR(renderer->transform()->Position().y, 0.0f, 1e-5f);
    }
    EXPECT_EQ(visual->head->LocalPosition().x, StoryCharacterPrefabs::HEAD_POINT.x);
    EXPECT_EQ(visual->head->LocalPosition().y, StoryCharacterPrefabs::HEAD_POINT.y);
    // The remembered default must match where the prefab put the layer.
    EXPECT_EQ(visual->DefaultLocalPosition(Layer::EXTRA), visual->extra->LocalPosition());
}

TEST_F(StoryCharacterTemplateTest, CopyTakesLayerPlacesAndTheFiguresOwnPictures) {
    auto* june = Spawn();
    // The card has no model of its own, so any picture it shows after Copy() must have come from
    // June.
    auto* card = Spawn(nullptr);
    Frame();
    june->SetExpression("Happy_01");
    // A scale other than 1 makes a copy that skips the layer transforms visible.
    june->VisualBehaviour()->head->SetLocalScale({1.5f, 1.5f, 1.0f});
    card->VisualBehaviour()->Copy(*june->VisualBehaviour());
    EXPECT_EQ(Shown(card, Layer::NOSE), "nose");
    EXPECT_EQ(Shown(card, Layer::BLUSH), "happyBlush");
    EXPECT_EQ(Shown(card, Layer::EYES), "") << "eyes and mouth come from the card's own expression";
    EXPECT_EQ(card->VisualBehaviour()->head->LocalScale(), engine::Vector3(1.5f, 1.5f, 1.0f));
    // The flip negates the depth of the eyes. The result is compared with June's own z, so it
    // holds only if Copy() also brought over her layer positions.
    card->VisualBehaviour()->FlipFaceTransform(false);
    EXPECT_FLOAT_EQ(card->VisualBehaviour()->eyes->LocalPosition().z, -june->VisualBehaviour()->eyes->LocalPosition().z);
}

TEST_F(StoryCharacterTemplateTest, PanelFigureHidesOnItsFirstFrameAndShowsByItsChildren) {
    auto* june = SpawnPanelCharacter();
    StoryCharacterUIVisualBehaviour* visual = UIVisual(june);
    ASSERT_NE(visual, nullptr);
    // Starting hides the panel figure but still applies the default expression, so it is ready to
    // be shown.
    Frame();
    EXPECT_FALSE(visual->IsShown());
    EXPECT_FALSE(visual->head->gameObject()->ActiveSelf());
    EXPECT_EQ(june->CurrentExpression(), "Normal_01");
    june->Show(0.5f);
    // No frame runs between Show() and this check, so the 0.5 s passed in has no effect on a panel
    // figure. Hide() below is held to the same rule.
    EXPECT_TRUE(visual->head->gameObject()->ActiveSelf()) << "at once, no fade";
    EXPECT_TRUE(june->IsShow());
    june->Hide(0.5f);
    EXPECT_FALSE(visual->extra->gameObject()->ActiveSelf());
}

TEST_F(StoryCharacterTemplateTest, PanelImagesAreFittedToTheirSpritesAndBlushAndSweatFadeByPresence) {
    auto* june = SpawnPanelCharacter();
    StoryCharacterUIVisualBehaviour* visual = UIVisual(june);
    Frame();
    engine::Image* mouth = visual->LayerImage(Layer::MOUTH);
    auto* rect = mouth->rectTransform();
    EXPECT_EQ(mouth->GetSprite()->Name(), "normalMouth");
    EXPECT_EQ(rect->Size(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(rect->Pivot(), Vector2(0.5f, 0.1f));
    // With the anchored position at zero and the pivot taken from the sprite, differently sized
    // pictures still meet at one common point.
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0.0f, 0.0f));

    engine::Image* blush = visual->LayerImage(Layer::BLUSH);
    engine::Image* sweat = visual->LayerImage(Layer::SWEAT);
    // Normal_01 has no blush picture, so the image is there but fully clear.
    EXPECT_FLOAT_EQ(blush->GetColor().a, 0.0f);
    june->SetExpression("Happy_01");
    EXPECT_FLOAT_EQ(blush->GetColor().a, 1.0f);
    EXPECT_EQ(blush->GetSprite()->Name(), "happyBlush");
    EXPECT_FLOAT_EQ(sweat->GetColor().a, 0.0f);

    // Kept in a local so that the same sprite can be compared again after the expression has
    // changed. The expression below leaves its fourth field, the blush, empty and fills the fifth,
    // the sweat.
    auto sweatSprite = MakeSprite("sweat");
    visual->AssignExpressionSprite({"Worried", Pic("worriedEyes"), Pic("worriedMouth"), {}, StorySprite(sweatSprite)});
    EXPECT_FLOAT_EQ(sweat->GetColor().a, 1.0f);
    EXPECT_EQ(sweat->rectTransform()->Size(), Vector2(10.0f, 20.0f)) << "a cropped sweat drop is not stretched over the figure";
    EXPECT_FLOAT_EQ(blush->GetColor().a, 0.0f);
    // Normal_01 has no sweat. The alpha drops to 0 while the old sprite stays in place, so code
    // that asks whether sweat is visible must look at the alpha and not at the sprite.
    june->SetExpression("Normal_01");
    EXPECT_FLOAT_EQ(sweat->GetColor().a, 0.0f);
    EXPECT_EQ(sweat->GetSprite(), sweatSprite) << "a missing sweat only turns the image clear";

    // The nose belongs to the figure and not to an expression, so it has to survive the expression
    // changes above.
    EXPECT_EQ(visual->LayerImage(Layer::NOSE)->GetSprite()->Name(), "nose");
    EXPECT_FLOAT_EQ(visual->LayerImage(Layer::NOSE)->GetColor().a, 1.0f);
}

TEST_F(StoryCharacterTemplateTest, PanelMouthEyeAndOutlookSettersRefitTheirImage) {
    auto* june = SpawnPanelCharacter();
    StoryCharacterUIVisualBehaviour* visual = UIVisual(june);
    Frame();
    // Not the 10 x 20 of the character's own pictures, so a missing refit shows.
    auto wide = [](const std::string& name) {
        // Size and pivot both differ from the usual pictures: 30 x 40 with pivot (0.25, 0.75),
        // against 10 x 20 with pivot (0.5, 0.1).
        auto sprite = engine::Sprite::Create(engine::Texture::CreateSolid(30, 40, engine::Color::White(), name),
                                             engine::Rect {0.0f, 0.0f, 30.0f, 40.0f}, {0.25f, 0.75f});
        sprite->SetName(name);
        return StorySprite(sprite);
    };
    // One outlook carries both head and body, so the last two cases apply the same object and each
    // looks at a different layer.
    const StoryCharacterOutlookModel outlook("wide", wide("wideHead"), wide("wideBody"));
    const struct {
        Layer layer;
        std::function<void()> set;
        const char* name;
    } cases[] = {
        {Layer::MOUTH, [&] { visual->SetMouthSprite(wide("wideMouth")); }, "wideMouth"},
        {Layer::EYES, [&] { visual->SetEyeSprite(wide("wideEyes")); }, "wideEyes"},
        {Layer::HEAD, [&] { visual->AssignOutlookSprite(outlook); }, "wideHead"},
        {Layer::BODY, [&] { visual->AssignOutlookSprite(outlook); }, "wideBody"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        engine::Image* image = visual->LayerImage(c.layer);
        ASSERT_NE(image->GetSprite(), nullptr);
        EXPECT_EQ(image->GetSprite()->Name(), c.name);
        EXPECT_EQ(image->rectTransform()->Size(), Vector2(30.0f, 40.0f));
        EXPECT_EQ(image->rectTransform()->Pivot(), Vector2(0.25f, 0.75f));
    }
}

TEST_F(StoryCharacterTemplateTest, APanelFigureWokenLateKeepsTheLookTheStoryGaveIt) {
    auto* june = SpawnPanelCharacter();
    // Switched off before its first frame, the figure has not started yet when the story sets its
    // look.
    june->gameObject()->SetActive(false);
    Frame();
    june->SetOutlook("casual");
    june->SetExpression("Happy_01");
    // Starting now must not put back the defaults. Normal_01 would replace Happy_01 if the start
    // ignored what was already chosen.
    june->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(june->CurrentOutlook(), "casual");
    EXPECT_EQ(june->CurrentExpression(), "Happy_01");
    // The picture is checked as well as the stored name, because the two could drift apart.
    EXPECT_EQ(UIVisual(june)->LayerImage(Layer::HEAD)->GetSprite()->Name(), "casualHead");
}

TEST_F(StoryCharacterTemplateTest, AFigureBuiltOnAnActiveObjectWakesWithItsLayers) {
    engine::GameObject* card = scene->CreateGameObject("Perspective Card Figure");
    // The object is already active when the figure is built on it, and no frame follows. The
    // renderers and the remembered layer positions must therefore be ready when the call returns.
    StoryCharacterVisualBehaviour* figure = StoryCharacterPrefabs::BuildStageFigure(*card);
    EXPECT_TRUE(card->ActiveSelf());
    EXPECT_NE(figure->Renderer(Layer::HEAD), nullptr);
    EXPECT_EQ(figure->DefaultLocalPosition(Layer::EYES), figure->eyes->LocalPosition());
}
