#include <cmath>

#include "game/story/characters/StoryCharacterWorld.h"
#include "story/cameras/CharacterVibrateType.h"

using engine::Vector3;
using Face = StoryCharacterRuntimeObject::FaceDirection;

namespace {
constexpr float MOVE_EPS = 1e-4f;
}

struct StoryCharacterMoveTest : StoryCharacterWorld {
    StoryCharacterRuntimeObject* june = nullptr;

    void SetUp() override {
        StoryCharacterWorld::SetUp();
        june = Spawn();
        june->turnSpeed = 0.5f;
        june->moveSpeed = 1.0f;
        june->SetDepth(2.0f);
        Frame(STEP);
    }

    // Where the figure's right points: +1 facing as drawn, -1 turned half a revolution.
    float Facing() const { return (june->visualRoot->Rotation() * Vector3::Right()).x; }
    float WorldZ(Layer layer) const { return june->VisualBehaviour()->LayerTransform(layer)->Position().z; }
    // Back to front on screen: body, head, eyes, nose, mouth, blush, sweat, extra (a
    // larger z is farther from the camera and drawn first).
    void ExpectFaceInFrontOfHead() const {
        const Layer order[] = {Layer::BODY, Layer::HEAD, Layer::EYES, Layer::NOSE,
                               Layer::MOUTH, Layer::BLUSH, Layer::SWEAT, Layer::EXTRA};
        for (int i = 1; i < 8; ++i) {
            EXPECT_GT(WorldZ(order[i - 1]), WorldZ(order[i])) << "layer " << i;
        }
    }
};

TEST_F(StoryCharacterMoveTest, PlacedOnASeatItFacesTheCentreAtOnce) {
    june->SetPosition(*Seat(4.0f));
    EXPECT_EQ(june->transform()->Position(), Vector3(4.0f, -5.0f, 0.0f));
    EXPECT_EQ(june->CurrentFaceDirection(), Face::LEFT) << "a left-facing figure on the right keeps facing left";
    EXPECT_NEAR(Facing(), 1.0f, MOVE_EPS);
    EXPECT_TRUE(june->IsMoving());
    EXPECT_EQ(june->MoveDestination(), Vector3(4.0f, -5.0f, 0.0f));
    Frame(STEP);
    EXPECT_FALSE(june->IsMoving());

    june->SetPosition(*Seat(-4.0f));
    EXPECT_EQ(june->CurrentFaceDirection(), Face::RIGHT);
    EXPECT_NEAR(Facing(), -1.0f, MOVE_EPS) << "turned at once";
    ExpectFaceInFrontOfHead();
}

TEST_F(StoryCharacterMoveTest, ACentreFacingFigureNeverTurns) {
    june->defaultFaceDirection = Face::CENTER;
    for (float x : {-4.0f, 4.0f, -6.0f}) {
        june->SetPosition(*Seat(x));
        Run(1.0f);
        june->MoveTo(*Seat(-x));
        june->Entry(*Seat(x * 2.0f));
        june->Leave(*Seat(-12.0f));
        Run(3.0f);
        EXPECT_NEAR(Facing(), 1.0f, MOVE_EPS);
        EXPECT_EQ(june->visualRoot->LocalRotation(), engine::Quaternion::Identity());
        ExpectFaceInFrontOfHead();
    }
}

TEST_F(StoryCharacterMoveTest, ChangingSeatsWalksThenTurnsSwappingTheFaceLayersEdgeOn) {
    june->SetPosition(*Seat(-4.0f)); // facing right
    Frame(STEP);
    june->MoveTo(*Seat(4.0f));
    EXPECT_TRUE(june->IsMoving());
    EXPECT_EQ(june->CurrentFaceDirection(), Face::LEFT) << "the facing counts the queued turn";
    Run(0.5f);
    EXPECT_GT(june->transform()->Position().x, -4.0f);
    EXPECT_LT(june->transform()->Position().x, 4.0f);
    Run(0.5f);
    EXPECT_NEAR(june->transform()->Position().x, 4.0f, MOVE_EPS);
    EXPECT_FALSE(june->IsMoving()) << "the walk is over before the turn";
    EXPECT_NEAR(Facing(), -1.0f, MOVE_EPS) << "still turned until the turn plays";
    // Back to the drawn facing: the face stays in front of the head all the way round,
    // passing edge-on half-way, where the layers swap back.
    Run(0.125f);
    EXPECT_LT(Facing(), 0.0f);
    ExpectFaceInFrontOfHead();
    Run(0.125f);
    EXPECT_NEAR(Facing(), 0.0f, 1e-3f) << "edge-on";
    Run(0.125f);
    EXPECT_GT(Facing(), 0.0f);
    ExpectFaceInFrontOfHead();
    Run(0.125f);
    EXPECT_NEAR(Facing(), 1.0f, MOVE_EPS);
    ExpectFaceInFrontOfHead();

    // Away from the drawn facing: edge-on at half-way, layers swapped from then on.
    june->MoveTo(*Seat(-4.0f));
    Run(1.125f);
    EXPECT_GT(Facing(), 0.0f) << "first half of the turn";
    EXPECT_GT(WorldZ(Layer::HEAD), WorldZ(Layer::EYES));
    Run(0.125f);
    EXPECT_NEAR(std::fabs(Facing()), 0.0f, 1e-3f) << "edge-on";
    Run(0.25f);
    EXPECT_NEAR(Facing(), -1.0f, MOVE_EPS);
    EXPECT_EQ(june->CurrentFaceDirection(), Face::RIGHT);
    ExpectFaceInFrontOfHead();
}

TEST_F(StoryCharacterMoveTest, EntryTurnsTowardsTheWalkFirstAndLeaveTurnsToTheExit) {
    june->SetPosition(*Seat(-12.0f)); // off-screen left: turned to face right
    Frame(STEP);
    june->SetPosition(*Seat(12.0f)); // off-screen right: back to the drawn left
    Frame(STEP);
    ASSERT_EQ(june->CurrentFaceDirection(), Face::LEFT);

    // From the right edge to a seat on the left: already facing the walk, then it
    // faces the centre (right) on arrival.
    june->Entry(*Seat(-4.0f));
    EXPECT_EQ(june->CurrentFaceDirection(), Face::RIGHT);
    Run(1.0f);
    EXPECT_NEAR(june->transform()->Position().x, -4.0f, MOVE_EPS);
    EXPECT_NEAR(Facing(), 1.0f, MOVE_EPS) << "no turn before the walk";
    Run(0.5f);
    EXPECT_NEAR(Facing(), -1.0f, MOVE_EPS);
    ExpectFaceInFrontOfHead();

    // Leaving to the left edge while facing right: turn left first, then walk.
    june->Leave(*Seat(-12.0f));
    EXPECT_EQ(june->CurrentFaceDirection(), Face::LEFT);
    Run(0.5f);
    EXPECT_NEAR(june->transform()->Position().x, -4.0f, MOVE_EPS) << "turning on the spot";
    EXPECT_NEAR(Facing(), 1.0f, MOVE_EPS);
    Run(1.0f);
    EXPECT_NEAR(june->transform()->Position().x, -12.0f, MOVE_EPS);
    EXPECT_FALSE(june->IsMoving());

    // Walking in from the left edge to the right: turn right first.
    june->Entry(*Seat(4.0f));
    Run(0.5f);
    EXPECT_NEAR(Facing(), -1.0f, MOVE_EPS);
    EXPECT_NEAR(june->transform()->Position().x, -12.0f, MOVE_EPS);
    Run(1.5f);
    EXPECT_NEAR(june->transform()->Position().x, 4.0f, MOVE_EPS);
    EXPECT_NEAR(Facing(), 1.0f, MOVE_EPS) << "faces the centre from the right";
    EXPECT_EQ(june->CurrentFaceDirection(), Face::LEFT);
}

TEST_F(StoryCharacterMoveTest, ANewWalkCompletesThePreviousOneTurnsIncluded) {
    june->SetPosition(*Seat(-4.0f));
    Frame(STEP);
    june->MoveTo(*Seat(4.0f));
    Run(0.25f);
    june->MoveTo(*Seat(0.0f));
    // The first walk jumped to its end: at 4 and turned to face left.
    EXPECT_NEAR(june->transform()->Position().x, 4.0f, MOVE_EPS);
    EXPECT_NEAR(Facing(), 1.0f, MOVE_EPS);
    ExpectFaceInFrontOfHead();
    Run(1.0f);
    EXPECT_NEAR(june->transform()->Position().x, 0.0f, MOVE_EPS);

    // Showing completes a walk too.
    june->MoveTo(*Seat(-4.0f));
    june->Show(0.5f);
    EXPECT_NEAR(june->transform()->Position().x, -4.0f, MOVE_EPS);
    EXPECT_NEAR(Facing(), -1.0f, MOVE_EPS);
}

TEST_F(StoryCharacterMoveTest, ShowAndHideFadeEveryLayerTogether) {
    auto alphaOf = [this](Layer layer) { return june->VisualBehaviour()->Renderer(layer)->GetColor().a; };
    EXPECT_FALSE(june->IsShow());
    EXPECT_FLOAT_EQ(alphaOf(Layer::BODY), 0.0f) << "characters start hidden";
    june->Show(0.5f);
    EXPECT_TRUE(june->IsShow());
    Run(0.25f);
    EXPECT_GT(alphaOf(Layer::HEAD), 0.0f);
    EXPECT_LT(alphaOf(Layer::HEAD), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf(Layer::HEAD), alphaOf(Layer::EXTRA));
    Run(0.25f);
    for (int layer = 0; layer < Layer::LAYER_COUNT; ++layer) EXPECT_FLOAT_EQ(alphaOf(static_cast<Layer>(layer)), 1.0f);

    june->Hide(0.5f);
    Run(0.125f);
    june->Show(1.0f); // completes the fade-out first
    EXPECT_FLOAT_EQ(alphaOf(Layer::BODY), 0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(alphaOf(Layer::BODY), 1.0f);
}

TEST_F(StoryCharacterMoveTest, ShakeEndsAtRestKeepingTheDepth) {
    const Vector3 rest = june->visualRoot->LocalPosition();
    EXPECT_FLOAT_EQ(rest.z, 2.0f);
    june->Vibrate(CharacterVibrateType::Large);
    Frame(0.0625f);
    EXPECT_NE(june->visualRoot->LocalPosition(), rest);
    EXPECT_FLOAT_EQ(june->visualRoot->LocalPosition().z, 2.0f);
    june->Vibrate(CharacterVibrateType::Small);
    Run(0.375f, 0.0625f);
    EXPECT_EQ(june->visualRoot->LocalPosition(), rest);
}

TEST_F(StoryCharacterMoveTest, HeadOffsetIsTheHeadPointAndMirrorsWhenTurned) {
    june->SetPosition(*Seat(4.0f));
    Vector3 offset = june->HeadOffset();
    EXPECT_NEAR(offset.x, StoryCharacterPrefabs::HEAD_POINT.x, MOVE_EPS);
    EXPECT_NEAR(offset.y, StoryCharacterPrefabs::HEAD_POINT.y, MOVE_EPS);
    june->SetPosition(*Seat(-4.0f));
    offset = june->HeadOffset();
    EXPECT_NEAR(offset.x, -StoryCharacterPrefabs::HEAD_POINT.x, MOVE_EPS);
    EXPECT_NEAR(offset.y, StoryCharacterPrefabs::HEAD_POINT.y, MOVE_EPS);
}
