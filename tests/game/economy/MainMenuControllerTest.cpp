/*
 * Checks the menu's two daily story tickets, the free one and the one for an advert, and the
 * watchers that announce them. A claim is kept as a text stamp in the account record; availability
 * compares it with the wall clock, and a gift adds tickets, writes the stamp, shows a notice and
 * starts the watcher for the next ticket. Two clocks are at work: days come from the fixed
 * WallClock, which a test moves by hand, while the watchers' waits run on scaled game time moved
 * by Step. Both ticket kinds follow the same rules, so many tests run over a table of the two.
 */
#include "EconomyWorld.h"

#include "economy/MainMenuController.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

using std::chrono::hours;

namespace {

// One ticket kind: its availability check, its gift, its stamp, what it gives and says.
struct TicketKind {
    const char* name;
    // The accessors are plain function pointers, which lambdas without captures convert to, so one
    // test body can serve both kinds.
    bool (*available)(MainMenuController&);
    void (*gift)(MainMenuController&);
    std::string (*stamp)(const PlayerAccountRecord&);
    void (*setStamp)(PlayerAccountRecord&, std::string);
    // Tickets given before the cap of 5 is applied.
    int amount;
    const char* notice;
    // The start of the logged warning; the text that failed to parse follows it directly.
    const char* parseWarning;
};

const TicketKind FREE {"free",
                       [](MainMenuController& m) { return m.IsDailyFreeTicketAvailable(); },
                       [](MainMenuController& m) { m.GiftFreeTicket(); },
                       [](const PlayerAccountRecord& r) { return r.LastFreeTicketTime(); },
                       [](PlayerAccountRecord& r, std::string text) { r.SetLastFreeTicketTime(std::move(text)); },
                       2,
                       "You received today's 2 free story tickets!",
                       "Parse last free ticket time failed: "};
const TicketKind ADS {"advert",
                      [](MainMenuController& m) { return m.IsAdsTicketAvailable(); },
                      [](MainMenuController& m) { m.GiftAdsTicket(); },
                      [](const PlayerAccountRecord& r) { return r.LastAdsTicketTime(); },
                      [](PlayerAccountRecord& r, std::string text) { r.SetLastAdsTicketTime(std::move(text)); },
                      1,
                      "Thanks for watching! You received 1 story ticket.",
                      "Parse last ads ticket time failed: "};

} // namespace

// Holds a menu that is built but still asleep, so a test can set stamps and clock before Wake lets
// Start run. Checks, gifts and texts can be called without waking it; the watchers need the
// frames.
struct MainMenuControllerTest : EconomyWorld {
    MainMenuController* menu = nullptr;
    std::vector<std::string> heard; // "free 1.00" / "advert 3.00": event and scaled time

    void SetUp() override {
        EconomyWorld::SetUp();
        menu = AddMenu();
    }
    MainMenuController* AddMenu() {
        engine::GameObject* object = scene->CreateGameObject("MainMenu");
        object->SetActive(false); // fields set before it wakes, as a scene builder does
        auto* controller = object->AddComponent<MainMenuController>();
        controller->playerAccountRecordAsset = &accountAsset;
        controller->chapterRecordAsset = &chapterAsset;
        controller->startCoreButtons = scene->CreateGameObject("StartCoreButtons");
        controller->defaultCoreButtons = scene->CreateGameObject("DefaultCoreButtons");
        // Release lets the subscription outlive the connection returned here, which would
        // otherwise end it at once. The callback writes to the fixture, which outlives the scene's
        // objects.
        controller->OnFreeTicketAvailable.Subscribe([this] { Heard("free"); }).Release();
        controller->OnAdsTicketAvailable.Subscribe([this] { Heard("advert"); }).Release();
        return controller;
    }
    void Heard(const char* what) {
        char at[16];
        std::snprintf(at, sizeof at, " %.2f", engine::Time::TimeSinceStart());
        heard.push_back(what + std::string(at));
    }
    // Writes the stamp alone, with no ticket, notice or watcher, so a test can pretend a claim at
    // any time. DateTimeText::EARLIEST stands for never claimed.
    void Claimed(const TicketKind& kind, const char* when) { kind.setStamp(Account(), when); }
    // After this the time is 0.25, and the ticket watcher, which waits a second before each look,
    // has its first look at 1.25.
    void Wake() {
        menu->gameObject()->SetActive(true);
        Step(); // Start runs in this frame, at time 0.25
    }
};

// The rule is that a ticket is free again from the midnight after the stamp's own date. A stamp of
// 2026-12-24 08:00 opens at 2026-12-25 00:00, whether that is 16 hours later or, for one at
// 23:59:59, a single second. A clock earlier than the stamp has not reached that midnight either,
// so setting it back gains nothing.
TEST_F(MainMenuControllerTest, ATicketIsAvailableOncePerLocalDayAndAClockSetBackGivesNothingExtra) {
    struct Case {
        const char* stamp;
        const char* now;
        bool available;
    };
    const Case cases[] = {
        {"0001-01-01 00:00:00", "2026-12-24 12:00:00", true}, // never claimed
        {"2026-12-24 00:00:00", "2026-12-24 23:59:59", false}, // claimed today at midnight
        {"2026-12-23 23:59:59", "2026-12-24 00:00:00", true}, // claimed yesterday, just past midnight
        {"2026-12-24 08:00:00", "2026-12-25 00:00:00", true}, // the next day
        {"2026-12-20 08:00:00", "2026-12-24 12:00:00", true}, // days skipped
        {"2026-12-24 08:00:00", "2026-12-23 09:00:00", false}, // clock set back a day
        {"2026-12-24 08:00:00", "2026-12-24 07:00:00", false}, // clock set back an hour
        {"2026-12-24 08:00:00", "2026-12-24 23:59:59", false}, // ... and until the stamp's next midnight
        {"2027-03-01 10:00:00", "2027-03-01 23:59:59", false}, // a stamp from a clock that ran ahead
        {"2027-03-01 10:00:00", "2027-03-02 00:00:00", true},
        {" 2026-12-23 9:05:00 ", "2026-12-24 12:00:00", true}, // the lenient forms parse
    };
    for (const TicketKind& kind : {FREE, ADS}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " stamp " + c.stamp + " now " + c.now);
            Claimed(kind, c.stamp);
            engine::WallClock::SetFixed(At(c.now));
            EXPECT_EQ(kind.available(*menu), c.available);
            EXPECT_EQ(kind.stamp(Account()), c.stamp) << "a check does not change a stamp that parses";
        }
    }
}

TEST_F(MainMenuControllerTest, AStampThatDoesNotParseIsLoggedReplacedByNowAndCountsAsClaimedLongAgo) {
    for (const TicketKind& kind : {FREE, ADS}) {
        // Nothing at all, a word, a day that is not in the calendar, and a T where the blank
        // belongs.
        for (const char* bad : {"", "yesterday", "2026-02-30 10:00:00", "2026-12-24T10:00:00"}) {
            SCOPED_TRACE(std::string(kind.name) + " '" + bad + "'");
            Claimed(kind, bad);
            testing_support::LogCapture log;
            // The check itself repairs the stamp, so it is not free of side effects: this first
            // call logs, writes the current time and answers true.
            EXPECT_TRUE(kind.available(*menu));
            // Exactly one warning; for the empty stamp it is the bare prefix.
            EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                      std::vector<std::string>{kind.parseWarning + std::string(bad)});
            EXPECT_EQ(kind.stamp(Account()), "2026-12-24 12:00:00");
            // The stamp now reads noon today, so the same question asked again is answered by the
            // ordinary rule. The ticket is lost for today if the caller does not act on the first
            // answer.
            EXPECT_FALSE(kind.available(*menu)) << "the replaced stamp waits for tomorrow";
        }
    }
}

TEST_F(MainMenuControllerTest, GiftsGiveOncePerDayUpToTheCapAndSayWhatTheyGave) {
    struct Day {
        const char* now;
        int ticketsBefore;
        bool given;
        // -1 means ticketsBefore plus the kind's own amount, where the two differ: from 1 ticket
        // the free gift makes 3 and the advert gift 2.
        int ticketsAfter;
    };
    // The order of the rows matters, since the stamp written by one is what the next is judged by.
    // In the last row the free gift would make 4 + 2 = 6 and is cut to 5, while the advert gift
    // lands on 5 exactly.
    const Day days[] = {
        {"2026-12-24 12:00:00", 1, true, -1}, // first claim
        {"2026-12-24 18:00:00", 1, false, 1}, // same day: nothing, no notice
        {"2026-12-25 00:00:01", 5, true, 5}, // at the cap: claimed, the extra is lost
        {"2026-12-25 20:00:00", 0, false, 0}, {"2026-12-24 20:00:00", 0, false, 0}, // clock set back: nothing
        {"2026-12-28 09:00:00", 4, true, 5}, // days later: capped at 5
    };
    Wake();
    for (const TicketKind& kind : {FREE, ADS}) {
        // Each kind starts as never claimed; the first row also puts the clock back to 24 December
        // after the other kind's run.
        Claimed(kind, DateTimeText::EARLIEST);
        for (const Day& step : days) {
            SCOPED_TRACE(std::string(kind.name) + " at " + step.now);
            engine::WallClock::SetFixed(At(step.now));
            const std::string stampBefore = kind.stamp(Account());
            // Empties the account before filling it, so each row starts from its own count and not
            // from what the last gift left.
            Account().RemoveStoryTicket(Account().StoryTicketAmount());
            if (step.ticketsBefore > 0) Account().AddStoryTicket(step.ticketsBefore);
            // No frame runs between the rows, so earlier notices are still there, and only the
            // difference tells whether this gift spoke.
            const std::size_t noticesBefore = Notices().size();

            kind.gift(*menu);

            const int expected = step.ticketsAfter >= 0 ? step.ticketsAfter : step.ticketsBefore + kind.amount;
            EXPECT_EQ(Account().StoryTicketAmount(), expected);
            // A gift at the cap is stamped like any other even though its tickets are lost; a
            // refused one must leave the stamp as it was.
            EXPECT_EQ(kind.stamp(Account()), step.given ? std::string(step.now) : stampBefore);
            std::vector<std::string> notices = Notices();
            // An ASSERT, because back() below needs a notice to exist.
            ASSERT_EQ(notices.size(), noticesBefore + (step.given ? 1 : 0));
            if (step.given) {
                EXPECT_EQ(notices.back(), kind.notice);
            }
        }
    }
}

// The reminder is added when held plus gift is more than 5. For the free ticket 3 + 2 = 5 still
// fits and 4 + 2 = 6 does not; for the advert 4 + 1 fits and 5 + 1 does not.
TEST_F(MainMenuControllerTest, TheConfirmQuestionRemindsOfTheCapWhenTheGiftWouldPassIt) {
    const std::string reminder =
        "\n<color=#E75D89>You hold {0} tickets and can keep at most 5; tickets over the limit are lost.</color>";
    struct Case {
        int held;
        std::string free, advert;
    };
    const Case cases[] = {
        {0, "Claim today's 2 free story tickets?", "Watch an advert to get 1 story ticket?"},
        {3, "Claim today's 2 free story tickets?", "Watch an advert to get 1 story ticket?"},
        {4, "Claim today's 2 free story tickets?" + engine::Format(reminder, 4),
         "Watch an advert to get 1 story ticket?"},
        {5, "Claim today's 2 free story tickets?" + engine::Format(reminder, 5),
         "Watch an advert to get 1 story ticket?" + engine::Format(reminder, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        Account().RemoveStoryTicket(Account().StoryTicketAmount());
        if (c.held > 0) Account().AddStoryTicket(c.held);
        EXPECT_EQ(menu->FreeTicketConfirmText(), c.free);
        EXPECT_EQ(menu->AdsTicketConfirmText(), c.advert);
    }
}

TEST_F(MainMenuControllerTest, TheCoreButtonsFollowTheFirstSectionAndTheRecordKnowsTheSecond) {
    Wake();
    EXPECT_TRUE(menu->startCoreButtons->ActiveSelf());
    EXPECT_FALSE(menu->defaultCoreButtons->ActiveSelf());
    EXPECT_FALSE(menu->HasChapterRecord());

    ChapterRecord& chapters = chapterAsset.ChapterRecord();
    chapters.FinishChapter(ChapterID(1, 1));
    chapters.SetChapterAvailable(ChapterID(1, 2), true);
    EXPECT_TRUE(menu->HasChapterRecord());
    // A second menu over the same chapter record, with buttons of its own, shows what a menu that
    // wakes after the first section was finished chooses.
    MainMenuController* second = AddMenu();
    second->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(second->startCoreButtons->ActiveSelf());
    EXPECT_TRUE(second->defaultCoreButtons->ActiveSelf());
}

TEST_F(MainMenuControllerTest, TheTicketWatcherRaisesWhatIsAvailableAfterASecond) {
    struct Case {
        const char* freeStamp;
        const char* adsStamp;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {DateTimeText::EARLIEST, DateTimeText::EARLIEST, {"free 1.25"}}, // the free one first, and only it
        {"2026-12-24 08:00:00", DateTimeText::EARLIEST, {"advert 1.25"}},
        {"2026-12-24 08:00:00", "2026-12-24 08:00:00", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.freeStamp) + " / " + c.adsStamp);
        // Game time starts from 0 again in each case, so the expected times are the same for all
        // of them.
        engine::Time::Reset();
        heard.clear();
        // The menu made by SetUp is left asleep and stays silent; the case works with its own.
        menu = AddMenu();
        Claimed(FREE, c.freeStamp);
        Claimed(ADS, c.adsStamp);
        Wake();
        Step(20);
        EXPECT_EQ(heard, c.heard);
        // Without this the watcher of a case that found nothing would keep running and write into
        // the next case's list.
        engine::GameObject::Destroy(menu->gameObject());
        Step();
    }
}

TEST_F(MainMenuControllerTest, TheTicketWatcherKeepsLookingForTheFreeTicketUntilMidnight) {
    Claimed(FREE, "2026-12-24 08:00:00");
    Claimed(ADS, "2026-12-24 08:00:00");
    engine::WallClock::SetFixed(At("2026-12-24 23:59:58"));
    Wake();
    // Moves game time only. The fixed wall clock still reads two seconds to midnight, however many
    // frames pass.
    Step(11); // 3.00: checks at 1.25, 2.25
    EXPECT_TRUE(heard.empty());
    engine::WallClock::SetFixed(At("2026-12-25 00:00:00"));
    Step(4);
    EXPECT_EQ(heard, std::vector<std::string>{"free 3.25"}) << "the next check, a second after the last";
    // Runs to 7.00, over several more seconds in which the unclaimed free ticket would be
    // announced again if the watcher had not ended with its find.
    Step(12);
    EXPECT_EQ(heard.size(), 1u) << "the watcher ended";
}

TEST_F(MainMenuControllerTest, GiftsRestartTheWatchersThatLookForTheNextTicket) {
    // The free ticket is found and claimed; the advert watcher then finds the advert ticket
    // half a second later, and after that is claimed the ticket watcher looks again.
    Wake();
    Step(4);
    ASSERT_EQ(heard, std::vector<std::string>{"free 1.25"});
    // Claiming the free ticket starts the advert watcher, which waits half a second: 1.25 + 0.5 =
    // 1.75.
    menu->GiftFreeTicket(); // at 1.25
    Step(4);
    EXPECT_EQ(heard.back(), "advert 1.75");
    // Claiming the advert ticket starts the ticket watcher once more, with its one second wait, so
    // its looks fall at 3.25, 4.25 and 5.25.
    menu->GiftAdsTicket(); // at 2.25
    Step(12);
    EXPECT_EQ(heard.size(), 2u) << "both claimed today: the ticket watcher keeps looking, silent";
    // Set at 5.25, after that frame's look, so the new day is first noticed at 6.25.
    engine::WallClock::SetFixed(At("2026-12-25 06:00:00"));
    Step(4);
    EXPECT_EQ(heard.back(), "free 6.25") << "checks at 3.25, 4.25, 5.25 found none";
}

// The ticket watcher has already made its one look at the advert ticket, so any advert event after
// 1.25 comes from the watcher started here.
TEST_F(MainMenuControllerTest, RestartingAWatcherStopsTheRunningOneAndScaledTimeDrivesThem) {
    Claimed(FREE, "2026-12-24 08:00:00");
    Claimed(ADS, "2026-12-24 08:00:00");
    Wake();
    Step(4); // 1.25: the ticket watcher has looked at the advert ticket once
    menu->StartAdsTicketWatcher(); // at 1.25 ...
    Step();
    // The first start was due at 1.75 and this one is due at 1.5 + 0.5 = 2.00. A single event at
    // 2.00 shows that the first was stopped and not left running beside it.
    menu->StartAdsTicketWatcher(); // ... and again at 1.5, stopping the first
    Claimed(ADS, DateTimeText::EARLIEST);
    engine::Time::SetTimeScale(0.0f);
    // Two seconds of real time, four times the wait, pass with the game time held at 1.5.
    Step(8);
    EXPECT_TRUE(heard.empty()) << "a stopped game clock holds the watchers";
    engine::Time::SetTimeScale(1.0f);
    Step(8);
    EXPECT_EQ(heard, (std::vector<std::string>{"advert 2.00"}));
}

TEST_F(MainMenuControllerTest, AFailedAdvertSaysSoAndLooksForTheAdvertTicketAgain) {
    Claimed(FREE, "2026-12-24 08:00:00");
    Claimed(ADS, "2026-12-24 08:00:00");
    Wake();
    menu->AdsTicketFail();
    EXPECT_EQ(Notices(), std::vector<std::string>{"The advert was not watched to the end, so no ticket was given."});
    // Still the 5 tickets of a new game: a failed advert neither gives nor takes.
    EXPECT_EQ(Account().StoryTicketAmount(), 5);
    // Makes the ticket available after the watcher has started, since the stamp is read when the
    // wait ends.
    Claimed(ADS, DateTimeText::EARLIEST);
    // The failure at 0.25 plus half a second is 0.75, before the ticket watcher's first look at
    // 1.25, so the event can only come from the advert watcher.
    Step(2);
    EXPECT_EQ(heard, std::vector<std::string>{"advert 0.75"});
}
