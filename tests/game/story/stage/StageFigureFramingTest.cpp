#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/story/StoryCharacterModel.h"
#include "content/story/StoryContentTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "game/story/stage/StoryFrameWorld.h"
#include "story/cameras/CharacterVibrateType.h"
#include "story/characters/StoryCharacterPrefabs.h"
#include "story/characters/StoryCharacterRuntimeObject.h"
#include "story/stage/CharacterCamera.h"
#include "story/stage/CharacterStagePrefab.h"

// How the shipped figures sit on the stage: the cut lower edge of every outlook's picture
// stays below the screen at every aspect the game is played at, and every outlook's head
// is drawn round the head point a zoom centres on. Worked out from the stage's geometry
// and the cropped pictures' sizes and pivots; nothing is drawn.
namespace {

namespace fs = std::filesystem;

struct StageFramingAspect {
    const char* name;
    int width;
    int height;
};

const StageFramingAspect STAGE_FRAMING_ASPECTS[] = {
    {"5:4", 1280, 1024},  {"4:3", 1024, 768},   {"3:2", 1620, 1080},
    {"16:10", 1920, 1200}, {"16:9", 1920, 1080}, {"21:9", 2560, 1080},
};

struct StageFramingOutlook {
    std::string label;
    std::shared_ptr<engine::Sprite> body;
    std::shared_ptr<engine::Sprite> head;
};

// Every outlook of every shipped character model, its pictures decoded from the content build.
std::vector<StageFramingOutlook> StageFramingShippedOutlooks(const fs::path& shipped) {
    std::vector<StageFramingOutlook> outlooks;
    const fs::path folder = shipped / "story/models/characters";
    if (!fs::is_directory(folder)) return outlooks;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        auto model = StoryContentTypes::ReadText<StoryCharacterModel>(text.str(), entry.path().filename().string(), shipped);
        if (!model) continue;
        for (const StoryCharacterOutlookModel& outlook : model->OutlookModels()) {
            outlooks.push_back({model->CharacterName() + " \"" + outlook.OutlookName() + "\"", outlook.Body().Get(),
                                outlook.Head().Get()});
        }
    }
    return outlooks;
}

// How far below its pivot a picture's lowest painted row lies, in units (the content
// build crops it to its painted pixels, so the crop's lower edge is that row).
float StageFramingDepthBelowPivot(const engine::Sprite& sprite) {
    return sprite.Pivot().y * sprite.PixelRect().height / sprite.PixelsPerUnit();
}

} // namespace

struct StageFigureFramingTest : StoryFrameWorld {
    fs::path shipped;
    std::vector<StageFramingOutlook> outlooks;

    void SetUp() override {
        StoryFrameWorld::SetUp();
        shipped = engine::Assets::ContentDirFromEnvironment();
        outlooks = StageFramingShippedOutlooks(shipped);
    }

    // The lowest point the stage camera shows at rest, and the seat of a lone character, for
    // a screen of `width` x `height`.
    std::pair<float, float> CameraBottomAndSeat(int width, int height) {
        engine::Screen::SetSize(width, height);
        CharacterCamera* stage = CharacterStagePrefab::Build(*scene);
        engine::GameObject* object = StoryCharacterPrefabs::StageCharacterPrefab()->Instantiate(*scene);
        stage->AddCharacter(object->GetComponent<StoryCharacterRuntimeObject>(), 3);
        stage->ShowCharacters({3});
        Frame();
        const engine::Camera& camera = *stage->MainCamera();
        return {camera.transform()->Position().y - camera.OrthographicSize(), stage->GetCharacterSeats().at(0)->Position().y};
    }
};

TEST_F(StageFigureFramingTest, EveryOutlooksCutEdgeStaysBelowTheScreenAtEveryAspectEvenInALargeShake) {
    if (outlooks.empty()) GTEST_SKIP() << "no shipped character models in " << shipped;
    const float shake = CharacterVibrateType::Large.strength;
    for (const StageFramingAspect& aspect : STAGE_FRAMING_ASPECTS) {
        const auto [bottom, seat] = CameraBottomAndSeat(aspect.width, aspect.height);
        for (const StageFramingOutlook& outlook : outlooks) {
            ASSERT_NE(outlook.body, nullptr) << outlook.label;
            const float lowest = seat - StageFramingDepthBelowPivot(*outlook.body);
            EXPECT_LT(lowest, bottom - shake) << outlook.label << " at " << aspect.name << ": its body ends at " << lowest
                                              << ", the screen at " << bottom;
        }
    }
}

TEST_F(StageFigureFramingTest, EveryOutlooksHeadIsDrawnRoundTheHeadPointTheZoomCentresOn) {
    if (outlooks.empty()) GTEST_SKIP() << "no shipped character models in " << shipped;
    // The head point lies well inside each head picture: at least this far from every edge.
    constexpr float INSET = 0.5f;
    const engine::Vector2 point = StoryCharacterPrefabs::HEAD_POINT;
    for (const StageFramingOutlook& outlook : outlooks) {
        ASSERT_NE(outlook.head, nullptr) << outlook.label;
        const engine::Sprite& head = *outlook.head;
        const float ppu = head.PixelsPerUnit();
        const float left = -head.Pivot().x * head.PixelRect().width / ppu;
        const float right = (1.0f - head.Pivot().x) * head.PixelRect().width / ppu;
        const float below = -StageFramingDepthBelowPivot(head);
        const float above = (1.0f - head.Pivot().y) * head.PixelRect().height / ppu;
        EXPECT_GT(point.x, left + INSET) << outlook.label;
        EXPECT_LT(point.x, right - INSET) << outlook.label;
        EXPECT_GT(point.y, below + INSET) << outlook.label;
        EXPECT_LT(point.y, above - INSET) << outlook.label;
    }
}
