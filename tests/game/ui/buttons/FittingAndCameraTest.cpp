/*
 * Checks the arithmetic that fits pictures, cameras and grid cells to a given area. Most tests
 * walk a table of inputs with results worked out by hand, including equal ratios and enum values
 * outside the declared range. The fitter and the grid are given their sizes directly, while the
 * camera test goes through the static Screen, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/layout/AdjustCameraSizeByResolution.h"
#include "ui/layout/AutoGridLayoutGroup.h"
#include "ui/layout/TransformAspectRatioFitter.h"

using Fitting = TransformAspectRatioFitter::FittingType;
using Side = TransformAspectRatioFitter::BoundedSide;
using Match = AdjustCameraSizeByResolution::MatchMode;

// The camera test changes the static screen size, which would otherwise carry over into later
// tests.
struct FittingTest : CoreTestWorld {
    void TearDown() override {
        engine::Screen::Reset();
        CoreTestWorld::TearDown();
    }
};

TEST_F(FittingTest, FitScaleFitsInsideOrCoversTheReference) {
    struct Case {
        engine::Vector2 reference;
        engine::Vector2 source;
        Fitting type;
        float scale;
        Side side;
    };
    // For a 1920x1080 reference and a 1000x1000 source the ratios are 1.92 by width and 1.08 by
    // height. FIT_IN_PARENT takes the smaller and ENVELOPE the larger, and the bounded side is the
    // one whose ratio was taken. A portrait reference swaps the sides.
    const Case cases[] = {
        {{1920, 1080}, {1000, 1000}, Fitting::FIT_IN_PARENT, 1.08f, Side::HEIGHT},
        {{1920, 1080}, {1000, 1000}, Fitting::ENVELOPE, 1.92f, Side::WIDTH},
        {{1080, 1920}, {1000, 1000}, Fitting::FIT_IN_PARENT, 1.08f, Side::WIDTH},
        {{1080, 1920}, {1000, 1000}, Fitting::ENVELOPE, 1.92f, Side::HEIGHT},
        {{1920, 1080}, {3840, 2160}, Fitting::FIT_IN_PARENT, 0.5f, Side::HEIGHT}, // equal ratios: height
    };
    for (const Case& c : cases) {
        // A new fitter for each case, because the bounded side can survive from an earlier fit.
        auto* fitter = scene->CreateGameObject("CG")->AddComponent<TransformAspectRatioFitter>();
        fitter->sourceSize = c.source;
        fitter->FitScale(c.reference, c.type);
        EXPECT_NEAR(fitter->FittedRatio(), c.scale, 1e-5f);
        EXPECT_EQ(fitter->BoundedBy(), c.side);
        EXPECT_NEAR(fitter->transform()->LocalScale().z, c.scale, 1e-5f);
    }
}

TEST_F(FittingTest, SizesOfAFittedPictureAndAnUnknownFittingType) {
    auto* fitter = scene->CreateGameObject("CG")->AddComponent<TransformAspectRatioFitter>();
    fitter->sourceSize = {1000, 1000};
    fitter->FitScale({1920, 1080}, Fitting::ENVELOPE);
    EXPECT_NEAR(fitter->ActualSize().x, 1920.0f, 1e-3f);
    // 1000 * 0.92 / 3.84: how far the picture overhangs each side, in its own units.
    EXPECT_NEAR(fitter->SizeOffset().x, 239.583f, 1e-3f);

    // A value outside the enum falls back to scale 1 but does not touch the bounded side, which
    // stays WIDTH from the ENVELOPE fit above.
    fitter->FitScale({1920, 1080}, static_cast<Fitting>(7));
    EXPECT_FLOAT_EQ(fitter->FittedRatio(), 1.0f);
    EXPECT_EQ(fitter->BoundedBy(), Side::WIDTH) << "kept from the last fit";
    EXPECT_FLOAT_EQ(fitter->SizeOffset().x, 0.0f);

    // The height alone would give 1.08 under ENVELOPE, so a ratio still at 1.0 shows that no fit
    // was made.
    fitter->FitScale({0, 1080}, Fitting::ENVELOPE);
    EXPECT_FLOAT_EQ(fitter->FittedRatio(), 1.0f) << "a reference without area changes nothing";
}

TEST_F(FittingTest, TheCameraGrowsOnlyWhenTheScreenMatchesTheMode) {
    struct Case {
        int width, height;
        Match mode;
        float size;
    };
    // A matched size is the old size times the reference aspect over the screen aspect. At
    // 1440x1080 that is 5 * 1.778 / 1.333 = 6.67, and at 2400x1080 it is 5 * 1.778 / 2.222 = 4, so
    // a wider screen lowers the size. When the mode does not apply, the aspects are equal or the
    // mode is unknown, 5 stays.
    const Case cases[] = {
        {1440, 1080, Match::WHEN_SMALLER, 5.0f * (16.0f / 9.0f) / (4.0f / 3.0f)}, // 6.67
        {1440, 1080, Match::WHEN_GREATER, 5.0f},
        {2400, 1080, Match::WHEN_GREATER, 5.0f * (16.0f / 9.0f) / (2400.0f / 1080.0f)},
        {2400, 1080, Match::WHEN_SMALLER, 5.0f},
        {1920, 1080, Match::WHEN_SMALLER, 5.0f},
        {1440, 1080, Match::ALWAYS, 6.6666667f},
        {1440, 1080, static_cast<Match>(9), 5.0f},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        auto* camera = scene->CreateGameObject("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.0f);
        AdjustCameraSizeByResolution().MatchCameraSizeToWidth(*camera, {16, 9}, c.mode);
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f) << c.width << "x" << c.height;
        // Put back to 5 because matching overwrites the camera's size; a second match from 6.67
        // would give 8.89.
        camera->SetOrthographicSize(5.0f);
        AdjustCameraSizeByResolution().MatchCameraSizeToHeight(*camera, {16, 9}, c.mode);
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f) << "the same by height";
    }
    // The static form takes the size and the screen aspect as arguments, so it needs neither a
    // camera nor the Screen.
    EXPECT_NEAR(AdjustCameraSizeByResolution::MatchedSize(5.0f, 4.0f / 3.0f, {16, 9}, Match::WHEN_SMALLER), 6.6667f, 1e-4f);
}

TEST_F(FittingTest, TheAutoGridStretchesItsCellsToTheRectangle) {
    engine::GameObject* object = scene->CreateGameObject("Grid");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1000, 600});
    auto* grid = object->AddComponent<AutoGridLayoutGroup>();
    grid->SetPadding({20, 30, 10, 40}); // left, right, top, bottom
    grid->SetSpacing({10, 20});
    grid->SetCellSize({100, 100});
    for (int i = 0; i < 8; ++i) object->CreateChild("Cell")->AddComponent<engine::RectTransform>();

    struct Case {
        engine::GridLayoutGroup::Constraint constraint;
        int count;
        engine::Vector2 cell;
    };
    // The cases share one grid and their order matters: the width of 230 set by the first stays in
    // the other two, since a row count changes only the height. One spacing is added before
    // dividing because n cells have n - 1 gaps. Check: 4 * 230 + 3 * 10 + 50 = 1000.
    const Case cases[] = {
        // (1000 + 10 - 50) / 4 - 10 = 230 wide
        {engine::GridLayoutGroup::Constraint::FixedColumnCount, 4, {230, 100}},
        // (600 + 20 - 50) / 3 - 20 = 170 high
        {engine::GridLayoutGroup::Constraint::FixedRowCount, 3, {230, 170}},
        {engine::GridLayoutGroup::Constraint::Flexible, 3, {230, 170}},
    };
    for (const Case& c : cases) {
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        // Lays the grid out at once, so the cell and child sizes can be read without running a
        // frame.
        engine::LayoutRebuilder::Rebuild(*rect);
        EXPECT_EQ(grid->CellSize(), c.cell);
        auto* first = static_cast<engine::RectTransform*>(rect->GetChild(0));
        EXPECT_EQ(first->Size(), c.cell) << "the children are laid out with the new size";
    }
    EXPECT_EQ(grid->FittedCellSize({10, 10}).y, 170.0f) << "flexible keeps the size";
    // The count is still 3 from the last case, so the width would be (10 + 10 - 50) / 3 - 10 =
    // -20, which is clamped to 0.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->FittedCellSize({10, 10}).x, 0.0f) << "never negative";
}
