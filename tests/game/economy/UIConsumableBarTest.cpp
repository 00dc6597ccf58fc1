/*
 * Builds the consumable bar on the test canvas, changes the account underneath it and steps time
 * to see how the counters, delta notices and ticket icons follow. The fixture leaves 1234
 * diamonds, 50 coins and three of five tickets, and the tests work from those numbers. A change
 * writes its notice at once, while the counter waits and then counts, so the checks are tied to
 * the number of steps taken since the change. The last test renders frames offscreen and reads
 * pixels back.
 */
#include "EconomyWorld.h"

#include <cstdlib>
#include <filesystem>

#include "economy/UIConsumableBarBehaviour.h"
#include "economy/UIConsumableBarPrefab.h"
#include "engine/app/FrameLoop.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/ui/Image.h"
#include "engine/tweens/TweenManager.h"
#include "ui/UIManager.h"
#include "ui/UIStyle.h"
#include "ui/theme/UITheme.h"

using engine::Vector2;

struct UIConsumableBarTest : EconomyWorld {
    UIConsumableBarBehaviour* bar = nullptr;

    // The account is filled before the bar is built, so these balances are its starting state and
    // raise no delta notice.
    void SetUp() override {
        EconomyWorld::SetUp();
        Account().AddDiamond(1234);
        Account().AddCoin(50);
        Account().RemoveStoryTicket(2);
        bar = UIConsumableBarPrefab::Build(canvas->transform(), &accountAsset);
        Step();
    }
    // The cast is unchecked, so this must only be given texts whose transform is a RectTransform,
    // as UI objects have.
    Vector2 Place(engine::RichText* text) const {
        return static_cast<engine::RectTransform*>(text->transform())->AnchoredPosition();
    }
    std::vector<float> TicketAlphas() const {
        std::vector<float> alphas;
        for (engine::Image* image : bar->storyTicketImages) alphas.push_back(image->GetColor().a);
        return alphas;
    }
};

TEST_F(UIConsumableBarTest, ItStartsWithTheBalancesAndHiddenNoticesBesideTheCounters) {
    // The starting text is the plain number; comma grouping appears once a counter has run, as in
    // 1,244 further down.
    EXPECT_EQ(bar->diamondText->GetText(), "1234");
    EXPECT_EQ(bar->coinText->GetText(), "50");
    EXPECT_EQ(TicketAlphas(), (std::vector<float>{1, 1, 1, 0, 0}));
    for (auto [notice, counter] :
         {std::pair{bar->DiamondNotice(), bar->diamondText}, {bar->CoinNotice(), bar->coinText}}) {
        ASSERT_NE(notice, nullptr);
        // Having the same parent lets the notice's place be stated as the counter's place plus one
        // offset.
        EXPECT_EQ(notice->transform()->Parent(), counter->transform()->Parent());
        EXPECT_EQ(Place(notice), Place(counter) + bar->noticeOffset);
        EXPECT_FALSE(notice->gameObject()->ActiveSelf());
        EXPECT_EQ(notice->GetColor(), bar->consumableNoticeTextColor);
    }
}

TEST_F(UIConsumableBarTest, TicketIconsShowTheTicketsHeld) {
    const engine::Color color = bar->storyTicketColor;
    for (int held : {0, 1, 4, 5}) {
        SCOPED_TRACE(held);
        // Emptying the tickets first makes each round independent of the last. In the round after
        // 0 this asks to remove 0, and the result is not looked at.
        Account().RemoveStoryTicket(Account().StoryTicketAmount());
        if (held > 0) Account().AddStoryTicket(held);
        for (int i = 0; i < 5; ++i) {
            // With 4 held, icons 0 to 3 have the full colour and icon 4 the same colour at alpha
            // 0, so a missing ticket is transparent rather than inactive.
            EXPECT_EQ(bar->storyTicketImages[i]->GetColor(), i < held ? color : color.WithAlpha(0.0f)) << i;
        }
    }
}

TEST_F(UIConsumableBarTest, AChangeShowsItsDeltaMovesTheNoticeAndCountsToTheNewAmount) {
    struct Case {
        bool diamonds;
        int change;
        const char* notice;
        int amount;
        const char* end;
        float startOffset, endOffset; // the notice's height against its place, first and last
    };
    const Case cases[] = {
        {true, +10, "+10", 1244, "1,244", -40.0f, 0.0f}, // a gain rises into place
        {true, -10, "-10", 1224, "1,224", 0.0f, -40.0f}, // a loss sinks away
        {true, -1234, "-1234", 0, "0", 0.0f, -40.0f},    {false, +1000, "+1000", 1050, "1,050", -40.0f, 0.0f},
        {false, -50, "-50", 0, "0", 0.0f, -40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        Account().Reset();
        Account().AddDiamond(1234);
        Account().AddCoin(50);
        Step(8); // the resets' own animations end
        engine::RichText* notice = c.diamonds ? bar->DiamondNotice() : bar->CoinNotice();
        engine::RichText* counter = c.diamonds ? bar->diamondText : bar->coinText;
        // Read only after the earlier animations have ended; in the middle of a move this would
        // not be the resting place that the offsets are measured from.
        const Vector2 place = Place(notice);
        const std::string before = counter->GetText();
        if (c.change > 0) {
            c.diamonds ? Account().AddDiamond(c.change) : Account().AddCoin(c.change);
        } else {
            // The change is negative here and the record takes a positive amount to remove, so -10
            // becomes RemoveDiamond(10).
            c.diamonds ? Account().RemoveDiamond(-c.change) : Account().RemoveCoin(-c.change);
        }
        // The notice is set in the same call that changes the account, before any step, and is not
        // grouped: +1000 has no comma while the counter ends on 1,050.
        EXPECT_EQ(notice->GetText(), c.notice);
        EXPECT_TRUE(notice->gameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(Place(notice).y, place.y + c.startOffset);
        Step(); // 0.25: fading; the counter waits for 0.3 s
        EXPECT_EQ(counter->GetText(), before);
        EXPECT_LT(notice->GetColor().a, 1.0f);
        EXPECT_GT(notice->GetColor().a, 0.0f);
        Step(2); // 0.75: on its way
        const float offset = Place(notice).y - place.y;
        // Taking min and max lets one check serve both directions: a gain goes from -40 to 0 and a
        // loss from 0 to -40, and halfway both lie strictly between.
        EXPECT_GT(offset, std::min(c.startOffset, c.endOffset));
        EXPECT_LT(offset, std::max(c.startOffset, c.endOffset));
        Step(); // 1.0: moved, faded, counted (0.3 + 0.6 s): done
        EXPECT_EQ(counter->GetText(), c.end);
        EXPECT_FALSE(notice->gameObject()->ActiveSelf());
        // A loss ends 40 lower and faded out, so the notice must be put back to its place and
        // colour when it hides, or the next change would start from the wrong spot.
        EXPECT_EQ(Place(notice), place);
        EXPECT_EQ(notice->GetColor(), bar->consumableNoticeTextColor);
        EXPECT_EQ(c.diamonds ? bar->ShownDiamond() : bar->ShownCoin(), c.amount);
    }
}

TEST_F(UIConsumableBarTest, ASecondChangeCompletesTheFirstAndShowsItsOwnDelta) {
    Account().AddDiamond(10);
    Step();
    Account().RemoveDiamond(100);
    // One step is 0.25 s, less than the counter's 0.3 s wait, so without the second change the
    // text would still show the old amount. The new delta is then taken from 1244, giving -100 and
    // an end at 1,144.
    EXPECT_EQ(bar->diamondText->GetText(), "1,244") << "the first change counted to its end";
    EXPECT_EQ(bar->ShownDiamond(), 1244);
    EXPECT_EQ(bar->DiamondNotice()->GetText(), "-100");
    Step(8);
    EXPECT_EQ(bar->diamondText->GetText(), "1,144");
}

TEST_F(UIConsumableBarTest, ADisabledBarIgnoresChangesAndShowsTheNextOneFromWhereItWas) {
    bar->SetEnabled(false);
    Account().AddDiamond(100);
    Account().RemoveStoryTicket(3);
    EXPECT_FALSE(bar->DiamondNotice()->gameObject()->ActiveSelf());
    EXPECT_EQ(TicketAlphas(), (std::vector<float>{1, 1, 1, 0, 0}));
    bar->SetEnabled(true);
    Account().AddDiamond(1);
    // The delta is the new balance less the amount last shown, not the size of the latest change:
    // 1335 - 1234 = 101.
    EXPECT_EQ(bar->DiamondNotice()->GetText(), "+101");
}

TEST_F(UIConsumableBarTest, DestroyingTheBarCompletesItsAnimation) {
    Account().AddCoin(5);
    Step();
    engine::GameObject::Destroy(bar->gameObject());
    Step();
    // Only two steps (0.5 s) have passed and a change takes about 0.9 s, so a count of zero means
    // that destroying the bar ended the tweens.
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
}

TEST_F(UIConsumableBarTest, TheHelperAreasExplainEachConsumable) {
    struct Case {
        const char* area;
        const char* key;
    };
    for (const Case& c : {Case{"ConsumableBar/TicketHelperButton", "UI_TICKET_HELPER"},
                          Case{"ConsumableBar/DiamondHelperButton", "UI_DIAMOND_HELPER"},
                          Case{"ConsumableBar/CoinHelperButton", "UI_COIN_HELPER"}}) {
        SCOPED_TRACE(c.area);
        engine::GameObject* area = canvas->transform()->Find(c.area)->gameObject();
        Tap(area);
        const std::vector<std::string> notices = Notices();
        ASSERT_FALSE(notices.empty());
        EXPECT_EQ(notices.back(), UIManager::GetLocalizedText(c.key));
        // A lookup that merely handed back the key would satisfy the line above, so the text must
        // also differ from the key.
        EXPECT_NE(notices.back(), c.key);
        engine::Input::InjectBackKey(); // the notice covers the bar until it is closed
        Step(4);
    }
}

TEST(UIConsumableBarNumbers, CountersGroupThousandsWithCommas) {
    // Covers both sides of the first comma, two commas, a sign that must not count as a digit, and
    // the largest int.
    const std::pair<int, const char*> cases[] = {{0, "0"},          {999, "999"},
                                                 {1000, "1,000"},   {1234567, "1,234,567"},
                                                 {-1234, "-1,234"}, {2147483647, "2,147,483,647"}};
    for (auto [value, text] : cases) EXPECT_EQ(UIConsumableBarBehaviour::GroupedNumber(value), text);
}

// Draws the bar in the middle of a +10 diamond change and a -10 coin change; with
// ECONOMY_SHOTS set to a folder the frame is also written there as consumable-bar.png.
TEST_F(UIConsumableBarTest, TheBarDrawsAtTheTopWithItsTicketsCountersAndNotices) {
    std::unique_ptr<engine::OffscreenBackend> backend = engine::OffscreenBackend::Create();
    ASSERT_NE(backend, nullptr);
    Account().AddDiamond(10);
    Account().RemoveCoin(10);
    for (int i = 0; i < 2; ++i) {
        // The frames are run by hand with the offscreen backend so that there is a picture to read
        // afterwards.
        engine::Time::BeginFrame(STEP);
        engine::RunFrame(scenes, {backend.get(), audio.get()});
    }
    if (const char* folder = std::getenv("ECONOMY_SHOTS")) {
        backend->SaveLastFrame((std::filesystem::path(folder) / "consumable-bar.png").string());
    }
    // Held tickets are accent-coloured, missing ones show their pale slot; below the bar
    // is the empty screen.
    const engine::Color held = backend->PixelAt(960 - 380 - 160, 24 + 56);
    // The two probes lie 160 pixels either side of x = 580 at y = 80: x = 420 falls on a held
    // ticket and x = 740 on a missing one.
    const engine::Color missing = backend->PixelAt(960 - 380 + 160, 24 + 56);
    EXPECT_NEAR(held.r, UIStyle::ACCENT.r, 0.05f);
    EXPECT_NEAR(held.g, UIStyle::ACCENT.g, 0.05f);
    EXPECT_NEAR(missing.r, UITheme::TRACK.r, 0.05f);
    EXPECT_NEAR(missing.g, UITheme::TRACK.g, 0.05f);
}
