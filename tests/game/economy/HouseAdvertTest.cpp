/*
 * Checks HouseAdvert, an AdvertService that shows its own overlay with a countdown and raises
 * completed or skipped at the end. The fixture writes down each outcome with the unscaled time at
 * which it came, so a test pins both the result and the frame. Frames of 0.25 s make those times
 * exact: an advert shown at 0.25 completes at 5.25 and the next is ready at 7.25. An advert takes
 * the place of current service as it wakes, if that place is free, so SetUp empties it first.
 */
#include "EconomyWorld.h"

#include <cstdlib>
#include <filesystem>

#include "economy/HouseAdvert.h"
#include "engine/app/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/ui/RichText.h"
#include "ui/UIStyle.h"

struct HouseAdvertTest : EconomyWorld {
    HouseAdvert* advert = nullptr;
    std::vector<std::string> outcomes; // "completed 5.25" / "skipped 1.50": unscaled time
    // Holds the subscriptions open; dropping a connection ends its subscription.
    std::vector<engine::Connection> listening;

    void SetUp() override {
        EconomyWorld::SetUp();
        engine::AdvertService::SetCurrent(nullptr);
        advert = Make(HouseAdvert::Mode::Ready);
    }
    void TearDown() override {
        // Dropped first, while the adverts still exist, so nothing raised during the teardown is
        // written down.
        listening.clear();
        EconomyWorld::TearDown();
        engine::AdvertService::SetCurrent(nullptr);
    }
    // The component has already woken when its mode is set, so the mode has to take effect when
    // the advert is asked or shown. The tests rely on this when they switch it midway.
    HouseAdvert* Make(HouseAdvert::Mode mode) {
        auto* made = scene->CreateGameObject("HouseAdvert")->AddComponent<HouseAdvert>();
        made->mode = mode;
        listening.push_back(made->OnRewardedCompleted.Subscribe([this] { Heard("completed"); }));
        listening.push_back(made->OnRewardedSkipped.Subscribe([this] { Heard("skipped"); }));
        return made;
    }
    void Heard(const char* what) {
        // Holds a blank, the digits and two decimals; snprintf cuts a longer text instead of
        // running over.
        char at[16];
        std::snprintf(at, sizeof at, " %.2f", engine::Time::UnscaledTime());
        outcomes.push_back(what + std::string(at));
    }
    // Reads the text the player sees. The overlay has to exist, so call it only after an advert
    // has been shown: Overlay() is null before that.
    std::string Countdown() const {
        return advert->Overlay()
            ->transform()
            ->Find("Band/Countdown")
            ->gameObject()
            ->GetComponent<engine::RichText>()
            ->GetText();
    }
};

TEST_F(HouseAdvertTest, ModesAreNamedOnTheCommandLine) {
    EXPECT_EQ(HouseAdvert::ParseMode("ready"), HouseAdvert::Mode::Ready);
    EXPECT_EQ(HouseAdvert::ParseMode("unavailable"), HouseAdvert::Mode::Unavailable);
    EXPECT_EQ(HouseAdvert::ParseMode("skip"), HouseAdvert::Mode::Skip);
    // The match is exact: capitals, an unknown word, a trailing blank and the empty text all give
    // nullopt instead of a fallback mode.
    for (const char* bad : {"", "Ready", "never", "skip "}) EXPECT_EQ(HouseAdvert::ParseMode(bad), std::nullopt) << bad;
}

TEST_F(HouseAdvertTest, TheFirstWokenIsTheCurrentServiceUntilItIsDestroyed) {
    EXPECT_EQ(engine::AdvertService::Current(), advert);
    HouseAdvert* second = Make(HouseAdvert::Mode::Ready);
    EXPECT_EQ(engine::AdvertService::Current(), advert);
    engine::GameObject::Destroy(advert->gameObject());
    Step();
    // The second advert woke while the place was taken and is not moved up when the first goes, so
    // there is no current service left.
    EXPECT_EQ(engine::AdvertService::Current(), nullptr);
    (void)second;
}

TEST_F(HouseAdvertTest, WatchedToTheEndItCompletesThenRestsBeforeTheNext) {
    Step(); // 0.25
    ASSERT_TRUE(advert->IsRewardedReady());
    advert->ShowRewarded();
    EXPECT_TRUE(outcomes.empty()) << "never from inside ShowRewarded";
    EXPECT_FALSE(advert->IsRewardedReady()) << "one at a time";
    ASSERT_NE(advert->Overlay(), nullptr);
    EXPECT_TRUE(advert->Overlay()->ActiveInHierarchy());
    EXPECT_EQ(Countdown(), "Your reward in 5 s");
    engine::Time::SetTimeScale(0.0f); // a paused game: the advert counts real time
    Step(4);
    EXPECT_EQ(Countdown(), "Your reward in 4 s");
    // 4.75 s have passed since the show at 0.25, and the 0.25 s left is rounded up to 1, so the
    // text does not reach 0 while the advert runs.
    Step(15); // 5.0
    EXPECT_EQ(Countdown(), "Your reward in 1 s");
    EXPECT_TRUE(outcomes.empty());
    Step();
    EXPECT_EQ(outcomes, std::vector<std::string>{"completed 5.25"});
    EXPECT_FALSE(advert->Overlay()->ActiveInHierarchy());
    // 1.75 s after the end at 5.25; the next frame, at 7.25, completes the two seconds of rest.
    Step(7); // 7.0
    EXPECT_FALSE(advert->IsRewardedReady()) << "resting for two seconds";
    Step();
    EXPECT_TRUE(advert->IsRewardedReady());
}

TEST_F(HouseAdvertTest, ClosedEarlyItIsSkipped) {
    Step();
    advert->ShowRewarded();
    Step(2);
    // Two frames of 0.25 s after the show the time is 0.75, and the tap's two frames of 0.1 s make
    // it 0.95.
    Tap(advert->Overlay()->transform()->Find("CloseButton")->gameObject());
    EXPECT_EQ(outcomes, std::vector<std::string>{"skipped 0.95"})
        << "released in the second frame of the tap (0.1 s frames)";
    EXPECT_FALSE(advert->IsShowing());
    EXPECT_FALSE(advert->Overlay()->ActiveInHierarchy());
    // Runs to 5.95, past 5.25 where the full advert would have ended, to show that closing it also
    // cancelled the completion.
    Step(20);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(HouseAdvertTest, TheSwitchedModesNeverShowOrSkipAtOnce) {
    advert->mode = HouseAdvert::Mode::Unavailable;
    Step(12);
    EXPECT_FALSE(advert->IsRewardedReady());
    advert->ShowRewarded();
    // 7.5 s, longer than a whole advert and its rest, so an outcome that was merely late would be
    // caught.
    Step(30);
    EXPECT_TRUE(outcomes.empty());

    advert->mode = HouseAdvert::Mode::Skip;
    EXPECT_TRUE(advert->IsRewardedReady());
    advert->ShowRewarded();
    EXPECT_TRUE(outcomes.empty());
    // The time was 10.5 after 1 + 12 + 30 frames less the one not run here, that is 42 frames, so
    // this frame is at 10.75. The skip comes in the frame after the call, not from inside it.
    Step();
    EXPECT_EQ(outcomes, std::vector<std::string>{"skipped 10.75"});
    EXPECT_EQ(advert->Overlay(), nullptr) << "nothing was shown";
}

// Draws the advert with three seconds to go; with ECONOMY_SHOTS set to a folder the frame is
// also written there as house-advert.png to look at.
TEST_F(HouseAdvertTest, TheOverlayCoversTheScreenWithTheArtTheTextsAndTheCloseButton) {
    std::unique_ptr<engine::OffscreenBackend> backend = engine::OffscreenBackend::Create();
    ASSERT_NE(backend, nullptr);
    Step();
    advert->ShowRewarded();
    // Frames are run by hand so that the offscreen backend can be passed in and drawn to. Eight of
    // 0.25 s are 2 s, which leaves 3 of the 5.
    for (int i = 0; i < 8; ++i) {
        engine::Time::BeginFrame(STEP);
        engine::RunFrame(scenes, {backend.get(), audio.get()});
    }
    if (const char* folder = std::getenv("ECONOMY_SHOTS")) {
        backend->SaveLastFrame((std::filesystem::path(folder) / "house-advert.png").string());
    }
    EXPECT_EQ(Countdown(), "Your reward in 3 s");
    // The close button (top right) is the pale secondary colour; the band at the bottom is
    // darker than the art above it.
    const engine::Color button = backend->PixelAt(1600, 70);
    // Compared with a tolerance, as the drawn pixel need not equal the style's colour exactly.
    EXPECT_NEAR(button.r, UIStyle::SECONDARY.r, 0.05f);
    EXPECT_NEAR(button.b, UIStyle::SECONDARY.b, 0.05f);
    const engine::Color band = backend->PixelAt(100, 1000);
    const engine::Color art = backend->PixelAt(100, 500);
    // The sum of the three channels stands for brightness; both samples share a column, so only
    // the height differs.
    EXPECT_LT(band.r + band.g + band.b, art.r + art.g + art.b);
}
