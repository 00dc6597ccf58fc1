/*
 * Tests which figures the set's director sends out, where they appear and with what timings, and
 * that it starts the motel's music. A test writes gifting levels into the record, then calls
 * MakeDirector with the ids that get a figure model. The director sends its figures out during the
 * next Step, so spawn ranges set between the two calls still count. The figures become children of
 * one parent object, from which the helpers read them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/audio/AudioController.h"
#include "engine/core/Random.h"
#include "game/motel/set/MotelSetWorld.h"
#include "motel/set/BreedingSceneController.h"

// The set's director with its figure models and the figures' parent, as the prefab
// builds it, over the test's gifting record.
struct BreedingSceneControllerTest : MotelSetWorld {
    BreedingSceneController* director = nullptr;
    engine::GameObject* figures = nullptr;

    void SetUp() override {
        MotelSetWorld::SetUp();
        // A fixed seed gives the same places and timings on each run of the tests.
        engine::Random::Seed(5);
        figures = scene->CreateGameObject("MiniCharacters");
    }
    void MakeDirector(const std::vector<int>& modelIDs) {
        director = scene->CreateGameObject("BreedingSceneController")->AddComponent<BreedingSceneController>();
        director->miniCharacterParent = figures->transform();
        director->characterGiftingController = gifting;
        director->miniCharacterAnimator = figureAnimator;
        for (int id : modelIDs) director->miniCharacterModels.push_back(MakeModel(id));
    }
    std::vector<MiniCharacterController*> Spawned() const {
        return figures->GetComponentsInChildren<MiniCharacterController>(true);
    }
    std::vector<int> SpawnedIDs() const {
        std::vector<int> ids;
        for (engine::Transform* child : figures->transform()->Children()) {
            // The id is the number behind the prefix, so "MiniCharacter_10" gives 10. std::stoi
            // throws if a child's name has no number there.
            ids.push_back(std::stoi(child->gameObject()->Name().substr(std::string("MiniCharacter_").size())));
        }
        return ids;
    }
};

TEST_F(BreedingSceneControllerTest, OnlyCharactersWithAGiftingLevelAboveZeroWalkTheSet) {
    struct Case {
        int level; // negative: no gifting record
        bool walks;
    };
    // Level 0 does have a record, so having one is not enough to walk. Characters 5, 7 and 10 have
    // a model but no record in these cases.
    const Case cases[] = {{-1, false}, {0, false}, {1, true}, {6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        giftingAsset.CharacterGiftingRecord().Reset();
        if (c.level >= 0) GiveGiftingLevel(6, c.level);
        // Figures are children of this parent and not of the director, so they are cleared
        // separately. Otherwise the case of level 6 would also find the figure from level 1 and
        // read {6, 6}.
        for (engine::Transform* child : figures->transform()->Children())
            engine::GameObject::Destroy(child->gameObject());
        MakeDirector({5, 6, 7, 10});
        Step();
        EXPECT_EQ(SpawnedIDs(), c.walks ? std::vector<int>{6} : std::vector<int>{});
        engine::GameObject::Destroy(director->gameObject());
        Step();
    }
}

TEST_F(BreedingSceneControllerTest, FiguresComeOutInOrderWithTheirTimingsDrawnInRange) {
    for (int id : {10, 7, 6, 5, 3}) GiveGiftingLevel(id, 2);
    // The models are listed in an order that is neither ascending nor that of the records, so the
    // ascending result below cannot come from either list. Character 3 has both a level and a
    // model and is still left out.
    MakeDirector({10, 5, 7, 6, 3});
    director->spawnRangeX = {-4.0f, 4.0f};
    director->spawnRangeY = {-3.0f, -1.5f};
    Step();
    EXPECT_EQ(SpawnedIDs(), (std::vector<int>{5, 6, 7, 10})) << "June (3) never walks the set";
    for (MiniCharacterController* figure : Spawned()) {
        const engine::Vector3 at = PositionOf(figure);
        EXPECT_GE(at.x, -4.0f);
        EXPECT_LE(at.x, 4.0f);
        EXPECT_GE(at.y, -3.0f);
        EXPECT_LE(at.y, -1.5f);
        EXPECT_GE(figure->startDelay, 1.0f);
        EXPECT_LE(figure->startDelay, 3.5f);
        // Whole numbers this small are exact in a float, so they can be compared with ==.
        EXPECT_TRUE(figure->patrolFrequency == 7.0f || figure->patrolFrequency == 8.0f ||
                    figure->patrolFrequency == 9.0f)
            << figure->patrolFrequency;
    }
}

TEST_F(BreedingSceneControllerTest, ACharacterWithoutAFigureModelIsNotShown) {
    for (int id : {5, 6, 7, 10}) GiveGiftingLevel(id, 1);
    MakeDirector({7, 5});
    Step();
    EXPECT_EQ(SpawnedIDs(), (std::vector<int>{5, 7}));
    // Character 6 has a level but no model, and 99 has neither. Both give null.
    EXPECT_EQ(director->SpawnMiniCharacter(6), nullptr);
    EXPECT_EQ(director->SpawnMiniCharacter(99), nullptr);
    EXPECT_NE(director->SpawnMiniCharacter(7), nullptr) << "a known one can be sent out again";
}

TEST_F(BreedingSceneControllerTest, TheSameSeedSendsTheFiguresToTheSamePlacesWithTheSameTimings) {
    for (int id : {5, 6, 7, 10}) GiveGiftingLevel(id, 1);
    MakeDirector({5, 6, 7, 10});
    Step();
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeding again before each run restarts the sequence, so the second run must make the
        // same draws in the same order. That is why the floats are compared exactly.
        engine::Random::Seed(42);
        std::vector<float> drawn;
        for (int id : {5, 6, 7, 10}) {
            MiniCharacterController* figure = director->SpawnMiniCharacter(id);
            drawn.insert(drawn.end(),
                         {PositionOf(figure).x, PositionOf(figure).y, figure->startDelay, figure->patrolFrequency});
        }
        runs.push_back(drawn);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(BreedingSceneControllerTest, TheMotelMusicStartsAtFullVolumeWithoutAFade) {
    AudioController::Build(*scene);
    MakeDirector({});
    Step();
    Step();
    // Half a second has passed by now; a slower fade-in would still read below 1.
    EXPECT_EQ(heard->PlayingCount("Motel"), 1);
    EXPECT_FLOAT_EQ(heard->Gain("Motel"), 1.0f);
}
