#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "game/chapters/gallery/GalleryWorld.h"
#include "records/CGRecordModel.h"
#include "ui/UIManager.h"

namespace {

bool GalleryTilesHas(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Every state of a tile, from what the story recorded and the price, and what a tap does.
TEST_F(GalleryWorld, EachTileShowsItsStateAndATapDoesWhatTheStateAllows) {
    SeeCG("CG_C_MID");               // free: viewable once seen
    SeeCG("CG_C_EARLY");             // 30 coins, not paid
    SeeCG("CG_CP01_01", true);       // paid
    OpenGallery();
    OpenCategory(0);
    ASSERT_EQ(ListedAmongTheOverlay(TileIds()),
              (std::vector<std::string> {"CG_CP01_01", "CG_C_EARLY", "CG_C_MID", "CG_C_LATE"}));

    struct Case {
        const char* id;
        bool locked, blurred;
        const char* price; // the price text, or nullptr when it is hidden
    };
    const std::string coin = UIGalleryItem::COIN_TEXTEMOJI;
    const Case cases[] = {
        {"CG_CP01_01", false, false, "30"},
        {"CG_C_EARLY", false, true, "30"},
        {"CG_C_MID", false, false, "0"},
        {"CG_C_LATE", true, true, nullptr},
    };
    for (const Case& c : cases) {
        UIGalleryItem* tile = Tile(c.id);
        ASSERT_NE(tile, nullptr) << c.id;
        EXPECT_EQ(tile->IsLockShown(), c.locked) << c.id;
        EXPECT_EQ(tile->IsBlurred(), c.blurred) << c.id;
        EXPECT_EQ(tile->IsPriceShown(), c.price != nullptr) << c.id;
        if (c.price) EXPECT_EQ(tile->coinDisplay->GetText(), coin + c.price) << c.id;
        EXPECT_TRUE(tile->HasPicture()) << c.id;
    }

    // Never seen: the locked notice, nothing else.
    TapTile("CG_C_LATE");
    EXPECT_EQ(OpenNoticeText(), UIManager::GetLocalizedText("GALLERY_CG_LOCKED"));
    EXPECT_FALSE(parts.cgPanel->IsFocused());
    CloseNotice();

    // A tile shows the CG's thumbnail, made beside the picture by the content build; the
    // full-screen view the whole picture.
    ASSERT_NE(Tile("CG_C_MID")->cgImage->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(Tile("CG_C_MID")->cgImage->GetSprite()->PixelRect().width, 480.0f);

    // Free and seen: full-screen at once, the fitter at the picture's aspect.
    TapTile("CG_C_MID");
    EXPECT_TRUE(parts.cgPanel->IsFocused());
    ASSERT_NE(parts.cgPanel->focusCGImage->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(parts.cgPanel->focusCGImage->GetSprite()->PixelRect().width, 1920.0f);
    EXPECT_NEAR(parts.cgPanel->focusPanelAspectRatioFitter->AspectRatio(), 1920.0f / 1080.0f, 1e-3f);
    Tap(Find(GalleryPrefab::FOCUS_EXIT_BUTTON_NAME));
    Frames(10);
    EXPECT_FALSE(parts.cgPanel->IsFocused());

    // Paid before: full-screen too.
    TapTile("CG_CP01_01");
    EXPECT_TRUE(parts.cgPanel->IsFocused());
    EXPECT_TRUE(OpenQuestionText().empty());
}

TEST_F(GalleryWorld, APaymentTheBalanceCannotCoverLeavesTheTileBlurred) {
    SeeCG("CG_C_EARLY");
    Account().AddCoin(10);
    OpenGallery();
    OpenCategory(0);
    TapTile("CG_C_EARLY");
    const std::string question = OpenQuestionText();
    EXPECT_EQ(question, engine::Format(UIManager::GetLocalizedText("CG_UNLOCK"), 30));
    EXPECT_TRUE(GalleryTilesHas(question, "30")) << question;
    AnswerQuestion(true);
    EXPECT_EQ(OpenNoticeText(), engine::Format(UIManager::GetLocalizedText("COIN_REMOVE_FAIL"), 30));
    EXPECT_EQ(Account().CoinAmount(), 10);
    EXPECT_FALSE(Chapters().GetCG("CG_C_EARLY")->IsAvailable());
    EXPECT_TRUE(Tile("CG_C_EARLY")->IsBlurred());
    EXPECT_FALSE(parts.cgPanel->IsFocused());
}

TEST_F(GalleryWorld, APaidCGClearsAtOnceOpensNextTimeAndStaysPaidAfterARestart) {
    SeeCG("CG_C_EARLY");
    Account().AddCoin(100);
    OpenGallery();
    OpenCategory(0);
    std::vector<std::string> announced;
    engine::Connection paid =
        parts.controller->OnCGAvailable.Subscribe([&announced](const std::string& id) { announced.push_back(id); });

    // Cancelling first changes nothing.
    TapTile("CG_C_EARLY");
    AnswerQuestion(false);
    EXPECT_EQ(Account().CoinAmount(), 100);
    EXPECT_TRUE(Tile("CG_C_EARLY")->IsBlurred());

    TapTile("CG_C_EARLY");
    UIDialog_AskConfirm* ask = OpenDialog<UIDialog_AskConfirm>();
    ASSERT_NE(ask, nullptr);
    // A second tap while the question is open does not ask twice.
    TapTile("CG_C_EARLY");
    AnswerQuestion(true);
    EXPECT_EQ(announced, std::vector<std::string> {"CG_C_EARLY"});
    EXPECT_FALSE(Tile("CG_C_EARLY")->IsBlurred());
    EXPECT_EQ(Account().CoinAmount(), 70);
    EXPECT_TRUE(Chapters().GetCG("CG_C_EARLY")->IsAvailable());
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Set CG[CG_C_EARLY] available"), infos.end());
    EXPECT_TRUE(OpenQuestionText().empty()) << "one question only";

    TapTile("CG_C_EARLY");
    EXPECT_TRUE(parts.cgPanel->IsFocused());
    EXPECT_EQ(Account().CoinAmount(), 70) << "paid once";

    // A restart: the records saved, a new set read back, the scene built again.
    records->chapterRecordAsset.Save();
    records->playerAccountRecordAsset.Save();
    scenes.UnloadAll();
    records = std::make_unique<GameRecordAssets>(GameRecordAsset::ContentFolder());
    records->chapterRecordAsset.Load();
    records->playerAccountRecordAsset.Load();
    OpenGallery();
    OpenCategory(0);
    EXPECT_FALSE(Tile("CG_C_EARLY")->IsBlurred());
    TapTile("CG_C_EARLY");
    EXPECT_TRUE(parts.cgPanel->IsFocused());
    EXPECT_EQ(Account().CoinAmount(), 70);
}

TEST_F(GalleryWorld, ATileTakenAgainFromThePoolShowsItsNewCGsStateOnly) {
    SeeCG("CG_KIT");  // free: viewable
    SeeCG("CG_YE");   // 20 coins: to be paid
    OpenGallery();
    OpenCategory(2);
    UIGalleryItem* kit = Tile("CG_KIT");
    ASSERT_NE(kit, nullptr);
    EXPECT_FALSE(kit->IsBlurred());
    Back(); // the panel closes and hands its tiles back
    EXPECT_EQ(Tile("CG_KIT"), nullptr);
    Frames(10);
    OpenCategory(1);
    UIGalleryItem* ye = Tile("CG_YE");
    ASSERT_EQ(ye, kit) << "the same copy, taken again";
    EXPECT_TRUE(ye->IsBlurred());
    EXPECT_TRUE(ye->IsPriceShown());
    EXPECT_FALSE(ye->IsLockShown());
    EXPECT_EQ(TileIds(), std::vector<std::string> {"CG_YE"});
    // Its old click went with the old use: a tap asks for this CG's price.
    TapTile("CG_YE");
    EXPECT_EQ(OpenQuestionText(), engine::Format(UIManager::GetLocalizedText("CG_UNLOCK"), 20));
    EXPECT_FALSE(parts.cgPanel->IsFocused());
}

TEST_F(GalleryWorld, AnEmptyCategoryAndAPictureThatIsMissingAreShownCalmly) {
    SeeCG("CG_LAM_NO_PICTURE");
    Account().AddCoin(100);
    OpenGallery();
    OpenCategory(4);
    EXPECT_TRUE(TileIds().empty());
    ASSERT_NE(parts.cgPanel->emptyState, nullptr);
    EXPECT_TRUE(parts.cgPanel->emptyState->ActiveInHierarchy());
    Back();
    Frames(10);

    OpenCategory(3);
    EXPECT_FALSE(parts.cgPanel->emptyState->ActiveInHierarchy());
    UIGalleryItem* tile = Tile("CG_LAM_NO_PICTURE");
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->HasPicture());
    EXPECT_TRUE(tile->missingPicture->ActiveSelf());
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
        return GalleryTilesHas(line, "CG[CG_LAM_NO_PICTURE] has no picture");
    }));
    TapTile("CG_LAM_NO_PICTURE");
    EXPECT_TRUE(OpenQuestionText().empty()) << "a picture that cannot be shown is not sold";
    EXPECT_FALSE(parts.cgPanel->IsFocused());
    EXPECT_EQ(Account().CoinAmount(), 100);
}

// The back key unwinds the full-screen view, then the CG panel (the category buttons
// return), then the gallery.
TEST_F(GalleryWorld, TheBackKeyClosesTheTopViewFirst) {
    SeeCG("CG_KIT");
    OpenGallery();
    OpenCategory(2);
    EXPECT_EQ(parts.cgPanel->backButtonText->GetText(), UIManager::GetLocalizedText("CHARACTER_NAME_KIT"));
    TapTile("CG_KIT");
    ASSERT_TRUE(parts.cgPanel->IsFocused());

    Back();
    EXPECT_FALSE(parts.cgPanel->IsFocused());
    EXPECT_NE(Tile("CG_KIT"), nullptr) << "the panel is still open";
    Back();
    Frames(20);
    EXPECT_EQ(Tile("CG_KIT"), nullptr);
    EXPECT_NE(Find(GalleryPrefab::CATEGORY_BUTTON_PREFIX + std::string("2")), nullptr);
    EXPECT_TRUE(parts.gallery->canvas->Enabled());
    Back();
    Frames(20);
    EXPECT_FALSE(parts.gallery->canvas->Enabled());
}

} // namespace
