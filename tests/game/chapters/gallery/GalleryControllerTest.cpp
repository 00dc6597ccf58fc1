/*
 * Checks how the gallery controller lists CG models, looks up their records and handles a payment
 * for an unknown id, and how a tile state is derived. The first two tests run in the GalleryWorld
 * scene, where models come from a content overlay and records from the fixture's own assets. What
 * SeeCG writes there is what the controller's GetRecord reads back. The last test needs no scene
 * and calls GalleryCGStateOf directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chapters/gallery/GalleryCGState.h"
#include "game/chapters/gallery/GalleryWorld.h"
#include "records/CGRecordModel.h"

namespace {

using Category = StoryCGModel::Category;

std::vector<std::string> GalleryControllerIds(const std::vector<const StoryCGModel*>& models) {
    std::vector<std::string> ids;
    for (const StoryCGModel* model : models) ids.push_back(model->id);
    return ids;
}

bool GalleryControllerContains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(GalleryWorld, TheControllerListsEachCategoryByChapterOnceEveryModelHasArrived) {
    int ready = 0;
    scenes.LoadScene(SCENE_NAME);
    // Subscribing has to follow LoadScene, since BuildScene fills parts.controller, and precede
    // Frames, during which the models arrive.
    engine::Connection readiness = parts.controller->OnReady.Subscribe([&ready] { ++ready; });
    EXPECT_TRUE(parts.controller->StoryCGModels().empty()) << "the load completes on a later frame";
    Frames(3);
    EXPECT_EQ(ready, 1);

    // The overlay catalog names LATE before EARLY and MID, so this order can only come from
    // sorting by chapter, then section: 1,1 then 1,2 then 2,5 then 3,1.
    EXPECT_EQ(ListedAmongTheOverlay(GalleryControllerIds(parts.controller->GetCGModel(Category::COMMON))),
              (std::vector<std::string> {"CG_CP01_01", "CG_C_EARLY", "CG_C_MID", "CG_C_LATE"}));
    EXPECT_EQ(GalleryControllerIds(parts.controller->GetCGModel(Category::YE)), std::vector<std::string> {"CG_YE"});
    EXPECT_EQ(GalleryControllerIds(parts.controller->GetCGModel(Category::KIT)), std::vector<std::string> {"CG_KIT"});
    EXPECT_TRUE(parts.controller->GetCGModel(Category::WHITE).empty());
    ASSERT_NE(parts.controller->GetCGModel("CG_YE"), nullptr);
    EXPECT_EQ(parts.controller->GetCGModel("CG_YE")->coin, 20);
    EXPECT_EQ(parts.controller->GetCGModel("CG_ye"), nullptr) << "ids are compared exactly";

    EXPECT_EQ(parts.controller->GetRecord("CG_YE"), nullptr);
    SeeCG("CG_YE");
    ASSERT_NE(parts.controller->GetRecord("CG_YE"), nullptr);
    // SeeCG without its paid flag only unlocks the CG, so an entry exists while its 20 coins are
    // still owed.
    EXPECT_FALSE(parts.controller->GetRecord("CG_YE")->IsAvailable());
}

TEST_F(GalleryWorld, PayingForAnUnknownIdOnlyWarns) {
    OpenGallery();
    int available = 0;
    engine::Connection paid = parts.controller->OnCGAvailable.Subscribe([&available](const std::string&) { ++available; });
    // With 100 coins in the account, a short balance cannot be why nothing is bought.
    Account().AddCoin(100);
    parts.controller->SetCGAvailable("CG_NOWHERE");
    Frames(5);
    EXPECT_TRUE(GalleryControllerContains(warnings, "Set CG[CG_NOWHERE] available failed: No such id."));
    EXPECT_TRUE(OpenQuestionText().empty());
    EXPECT_EQ(available, 0);
    EXPECT_EQ(Account().CoinAmount(), 100);
    EXPECT_EQ(Chapters().GetCG("CG_NOWHERE"), nullptr);
}

TEST(GalleryCGStateTest, TheStateFollowsTheRecordEntryAndThePrice) {
    CGRecordModel seen("CG");
    CGRecordModel paid("CG");
    paid.SetIsAvailable(true);
    struct Case {
        const CGRecordModel* entry;
        int coin;
        GalleryCGState state;
    };
    // A missing entry means Locked even at price 0. With an entry, a paid one is Viewable at 30
    // coins, and an unpaid one is Viewable only at a price of zero or below, so -5 counts as free.
    const Case cases[] = {
        {nullptr, 0, GalleryCGState::Locked},     {nullptr, 30, GalleryCGState::Locked},
        {&paid, 30, GalleryCGState::Viewable},    {&seen, 0, GalleryCGState::Viewable},
        {&seen, -5, GalleryCGState::Viewable},    {&seen, 30, GalleryCGState::ToBePaid},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GalleryCGStateOf(c.entry, c.coin), c.state) << (c.entry ? "entry" : "none") << " coin " << c.coin;
    }
}

} // namespace
