/*
 * Builds the whole shipped set once and checks that nothing is missing: no warnings or errors in
 * the log, a main camera, four figures with all their pictures, drawn decorations and the music
 * playing. The gifting levels have to be in the record before the set runs its first frames,
 * because only characters with a level are sent out. The log capture opens just before the build,
 * so it covers both loading and the first two frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/audio/AudioController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/motel/set/MotelSetWorld.h"
#include "motel/set/BreedingDecorationObject.h"
#include "motel/set/BreedingSceneController.h"
#include "motel/set/MiniCharacterVisual.h"
#include "support/LogCapture.h"

using MotelSetPrefabTest = MotelSetWorld;

// The shipped set: its catalog entries, figure models, animator and pictures all load.
TEST_F(MotelSetPrefabTest, TheShippedSetBuildsWithEveryFigureAndNoComplaint) {
    // One level for each id that can walk the set makes all of them appear, so each model's
    // pictures are checked.
    for (int id : BreedingSceneController::MiniCharacterIDs()) GiveGiftingLevel(id, 1);
    AudioController::Build(*scene);
    testing_support::LogCapture log;
    BreedingSceneController* director = MotelSetPrefab::Build(*scene, gifting);
    Step(2);
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty()) << log.Texts(engine::LogLevel::Warning).front();
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty()) << log.Texts(engine::LogLevel::Error).front();

    EXPECT_EQ(director->miniCharacterModels.size(), 4u);
    ASSERT_NE(director->miniCharacterAnimator, nullptr);
    EXPECT_NE(engine::Camera::Main(), nullptr);
    const std::vector<MiniCharacterVisual*> figures = scene->FindObjectsOfType<MiniCharacterVisual>(true);
    ASSERT_EQ(figures.size(), 4u);
    for (const MiniCharacterVisual* figure : figures) {
        for (const engine::SpriteRenderer* part :
             {figure->spriteRenderer_backHair, figure->spriteRenderer_armL, figure->spriteRenderer_legL,
              figure->spriteRenderer_legR, figure->spriteRenderer_body, figure->spriteRenderer_head,
              figure->spriteRenderer_face, figure->spriteRenderer_armR, figure->spriteRenderer_shadow}) {
            // A part that is not wired up ends the test here, before it is dereferenced.
            ASSERT_NE(part, nullptr);
            EXPECT_NE(part->GetSprite(), nullptr) << figure->gameObject()->Name();
        }
        EXPECT_NE(figure->hurtFaceSprite, nullptr);
    }
    for (const BreedingDecorationObject* decoration : scene->FindObjectsOfType<BreedingDecorationObject>(true)) {
        EXPECT_NE(decoration->spriteRenderer->GetSprite(), nullptr) << decoration->gameObject()->Name();
    }
    EXPECT_EQ(heard->PlayingCount("Motel"), 1);
}
