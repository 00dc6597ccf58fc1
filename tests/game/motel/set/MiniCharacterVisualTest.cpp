/*
 * Tests the drawing order of a figure's parts and its change of face when hurt. The order follows
 * from the height of the feet: y x 100 is rounded, negated and multiplied by 10, and each part
 * adds its own small offset. Decorations share this scale, which lets a figure pass in front of or
 * behind them. After moving a figure, a test needs a Step before it reads the new orders.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/motel/set/MotelSetWorld.h"
#include "motel/set/BreedingDecorationObject.h"
#include "motel/set/MiniCharacterVisual.h"

using engine::SpriteRenderer;

struct MiniCharacterVisualTest : MotelSetWorld {
    static int OrderOf(MiniCharacterController* figure, const std::string& part) {
        engine::Transform* found = figure->transform()->Find(std::string(MiniCharacterPrefab::RIG_NAME) + "/" + part);
        // A missing part gives -1, which matches none of the exact orders expected below.
        return found ? found->gameObject()->GetComponent<SpriteRenderer>()->SortingOrder() : -1;
    }
};

TEST_F(MiniCharacterVisualTest, PartsAreOrderedFromTheHeightOfTheFeet) {
    MiniCharacterModel* model = MakeModel(7);
    model->shadow.sprite = "art/motel/characters/shadow.png";
    MiniCharacterController* figure = MakeFigure(*model);
    figure->transform()->SetLocalPosition({2.0f, 1.23f, 0.0f});
    Step();
    auto* shadow = figure->transform()->Find("Shadow")->gameObject()->GetComponent<SpriteRenderer>();
    // Each hundredth of a unit has a band of ten orders, so figures do not mix. One standing at
    // 1.24 has its foremost part at -1240 + 7 = -1233, still behind this shadow at -1231.
    EXPECT_EQ(shadow->SortingOrder(), -1231) << "under the back hair, above whoever stands 0.01 higher";
    struct Case {
        const char* part;
        int order;
    };
    const Case cases[] = {{"BackHair", -1230}, {"ArmL", -1229}, {"LegL", -1228}, {"LegR", -1227},
                          {"Body", -1226},     {"Head", -1225}, {"Face", -1224}, {"ArmR", -1223}};
    for (const Case& c : cases) EXPECT_EQ(OrderOf(figure, c.part), c.order) << c.part;

    // Lower on the screen, every part comes in front of where it was.
    figure->transform()->SetLocalPosition({2.0f, -2.004f, 0.0f});
    Step();
    // -200.4 becomes -200 before the step to tens; without the rounding this would read 2004.
    EXPECT_EQ(OrderOf(figure, "BackHair"), 2000) << "y x 100 is taken to the nearest whole number";
    EXPECT_EQ(OrderOf(figure, "ArmR"), 2007);
}

TEST_F(MiniCharacterVisualTest, AFigureWalksInFrontOfADecorationBelowItsFeetAndBehindOneAbove) {
    engine::GameObject* lamp = scene->CreateGameObject("Lamp");
    lamp->transform()->SetLocalPosition({0.0f, -2.5f, 0.0f});
    auto* decoration = lamp->AddComponent<BreedingDecorationObject>();
    decoration->spriteRenderer = lamp->AddComponent<SpriteRenderer>();
    MiniCharacterController* figure = MakeFigure(*MakeModel(10));
    figure->transform()->SetLocalPosition({0.2f, -2.0f, 0.0f});
    Step();
    EXPECT_EQ(decoration->spriteRenderer->SortingOrder(), 2500);
    // ArmR is the foremost part of the rig, so if it is behind the lamp at 2007, the others are
    // too. Below, BackHair is checked for the opposite reason: it is the rearmost, at 2600.
    EXPECT_LT(OrderOf(figure, "ArmR"), 2500) << "standing behind the lamp";

    figure->transform()->SetLocalPosition({0.2f, -2.6f, 0.0f});
    Step();
    EXPECT_GT(OrderOf(figure, "BackHair"), 2500) << "standing in front of it";
    EXPECT_EQ(decoration->spriteRenderer->SortingOrder(), 2500) << "a decoration is ordered once";
}

TEST_F(MiniCharacterVisualTest, AHurtFigureShowsItsHurtFaceUntilTheReactionEnds) {
    // The shipped model is needed because models made by the test have no pictures to tell apart.
    auto shipped =
        engine::Assets::LoadNow<MiniCharacterModel>("Assets/ScriptableObjects/Motel/MiniCharacterModel_6.asset");
    ASSERT_NE(shipped.Get(), nullptr);
    MiniCharacterController* figure = MakeFigure(*shipped);
    figure->hurtRecoveryDuration = 2.0f;
    Step();
    auto* face = figure->transform()->Find("Rig/Face")->gameObject()->GetComponent<SpriteRenderer>();
    const auto calm = face->GetSprite();
    const auto* visual = figure->gameObject()->GetComponent<MiniCharacterVisual>();
    // If both pictures were missing, the comparisons below would hold as null against null, so the
    // test ends here in that case.
    ASSERT_NE(calm, nullptr);
    ASSERT_NE(visual->hurtFaceSprite, nullptr);

    figure->StopMotion();
    Step();
    EXPECT_EQ(face->GetSprite(), visual->hurtFaceSprite);
    // With the Step above this makes 2.25 s since the stop, just past the 2 s recovery.
    Step(8);
    EXPECT_EQ(face->GetSprite(), calm) << "the reaction is over after two seconds";
    EXPECT_TRUE(figure->animator->IsInState("Idle"));
}
