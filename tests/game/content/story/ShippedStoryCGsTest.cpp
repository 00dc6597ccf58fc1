#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/story/StoryCGModel.h"
#include "content/story/StoryContentTypes.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"

// The CGs the gallery lists from the content folder: each must name a section of its own
// route, show a picture the content build made (with the gallery's thumbnail beside it) at
// the story's full 1920 x 1080, and not share its id with another.
namespace {

namespace fs = std::filesystem;

struct ShippedStoryCGsTest : ::testing::Test {
    void SetUp() override {
        if (engine::Assets::ContentDirFromEnvironment().empty()) GTEST_SKIP() << "GAME_CONTENT_DIR is not set";
        engine::Assets::Reset();
        StoryContentTypes::Register(engine::Assets::System());
    }
    void TearDown() override { engine::Assets::Reset(); }
};

// Chapters 1-4 are the common route, 11-14 the four character routes (in category order).
bool ShippedCGsSectionBelongsTo(const StoryCGModel& cg) {
    const int chapter = cg.chapterID.Chapter();
    if (cg.chapterID.Section() < 1) return false;
    if (cg.category == StoryCGModel::Category::COMMON) return chapter >= 1 && chapter <= 4;
    return chapter == 10 + static_cast<int>(cg.category);
}

TEST_F(ShippedStoryCGsTest, EveryCGShowsAFullPictureWithItsThumbnailFromASectionOfItsRoute) {
    auto cgs = engine::Assets::LoadLabelNow<StoryCGModel>(StoryCGModel::LABEL);
    ASSERT_TRUE(cgs.Succeeded()) << cgs.Error();
    ASSERT_FALSE(cgs.Assets().empty());
    const fs::path content = engine::Assets::ContentDirFromEnvironment();
    std::set<std::string> ids;
    for (const StoryCGModel* cg : cgs.Assets()) {
        SCOPED_TRACE(cg->id);
        EXPECT_TRUE(ids.insert(cg->id).second) << "two CGs share the id";
        EXPECT_TRUE(ShippedCGsSectionBelongsTo(*cg)) << "chapter " << cg->chapterID.Chapter() << " section "
                                                      << cg->chapterID.Section();
        EXPECT_GE(cg->coin, 0);
        fs::path picture = cg->fullCG.File();
        if (picture.is_relative()) picture = content / picture;
        ASSERT_TRUE(fs::exists(picture)) << picture;
        fs::path thumbnail = picture;
        thumbnail.replace_extension(".thumb.png");
        EXPECT_TRUE(fs::exists(thumbnail)) << thumbnail;
        auto sprite = cg->fullCG.Get();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->PixelRect().width, 1920);
        EXPECT_EQ(sprite->PixelRect().height, 1080);
    }
}

}  // namespace
