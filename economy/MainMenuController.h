#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "records/PlayerAccountRecord.h"

namespace engine {
class GameObject;
}
class ChapterRecordAsset;
class PlayerAccountRecordAsset;

// The main menu's economy: the daily free story tickets, the ticket an advert pays for,
// and which core buttons the menu shows.
//
// Tickets by the day. Days are local calendar days of engine::WallClock (the device's
// clock). A ticket kind is available when the start of today (local midnight) is strictly
// later than its stamp in the account record (LastFreeTicketTime, LastAdsTicketTime), so
// each kind is given once per day. A clock set back cannot give extra tickets: a stamp that
// lies in the future of the clock is not before today's midnight, so nothing is available
// until the clock passes the midnight after the stamp. A stamp that does not parse is
// logged, replaced by the current time (so the next check waits for tomorrow) and counts
// as the earliest date-time in that one check (available). A grant at the cap still counts
// as claimed: tickets over PlayerAccountRecord::STORY_TICKET_MAX are lost, the stamp is set.
//
// Watchers. While the controller runs, waiting routines on scaled game time raise
// OnFreeTicketAvailable / OnAdsTicketAvailable once a ticket can be claimed (the menu's
// ticket button listens): the ticket watcher starts with the controller and again after an
// advert ticket was given; the advert ticket watcher after a free ticket was given or an
// advert failed. Restarting a watcher stops its running instance first.
//
// The record assets (configured) outlive the controller; the core button objects belong
// to its scene.
class MainMenuController : public engine::Component {
public:
    static constexpr int dailyFreeTicketAmount = 2;
    static constexpr int adsTicketAmount = 1;
    static constexpr int STORY_TICKET_MAX = PlayerAccountRecord::STORY_TICKET_MAX;
    // First wait of each watcher, and the pause between checks, in scaled seconds.
    static constexpr float TICKET_WATCH_FIRST_WAIT = 1.0f;
    static constexpr float ADS_TICKET_WATCH_FIRST_WAIT = 0.5f;
    static constexpr float WATCH_INTERVAL = 1.0f;

    // Configured fields.
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;
    ChapterRecordAsset* chapterRecordAsset = nullptr;
    // Shown before the first section is finished ("start the story").
    engine::GameObject* startCoreButtons = nullptr;
    // Shown from then on.
    engine::GameObject* defaultCoreButtons = nullptr;

    // Raised by the watchers (no arguments), after the check that found the ticket.
    engine::Event<> OnFreeTicketAvailable;
    engine::Event<> OnAdsTicketAvailable;

    // Whether today's ticket of each kind can still be claimed (see the class comment);
    // a stamp that does not parse is logged and replaced by now.
    bool IsDailyFreeTicketAvailable();
    bool IsAdsTicketAvailable();

    // Gives today's free tickets when available: AddStoryTicket(dailyFreeTicketAmount);
    // on success a notice "DAILY_FREE_TICKET" and the stamp set to now; then restarts the
    // advert ticket watcher. Nothing at all when the ticket is not available.
    void GiftFreeTicket();
    // The same for the advert ticket (adsTicketAmount, "ADS_TICKET_REWARD",
    // LastAdsTicketTime); then restarts the ticket watcher. Called when an advert was
    // watched to the end.
    void GiftAdsTicket();
    // An advert was not watched to the end: a notice "ADS_TICKET_FAIL", then the advert
    // ticket watcher restarts.
    void AdsTicketFail();

    // The questions the ticket button asks before claiming ("FREE_TICKET_CONFIRM",
    // "ADS_TICKET_CONFIRM" with {0} = the tickets given), followed by the reminder
    // "FREE_TICKET_REMINDER" ({0} = STORY_TICKET_MAX, {1} = tickets held) when the grant
    // would pass the cap.
    std::string FreeTicketConfirmText() const;
    std::string AdsTicketConfirmText() const;

    // Whether the chapter record knows section (1, 2).
    bool HasChapterRecord() const;
    // true: the default core buttons show and the start buttons hide; false: the reverse.
    void ShowCoreButton(bool isFirstChapterFinish);

    void StartTicketWatcher();
    void StartAdsTicketWatcher();

    // Starts the ticket watcher and shows the core buttons for whether (1, 1) is finished.
    void Start() override;

private:
    // The stamp's date-time, or nothing (logged with `warning`) when it does not parse.
    static std::optional<std::chrono::local_seconds> ReadStamp(const std::string& stamp, const char* warning);
    static bool IsBeforeToday(std::optional<std::chrono::local_seconds> last, std::chrono::local_seconds now);
    PlayerAccountRecord* Record() const;
    std::string ConfirmText(const char* key, int amount) const;
    engine::Routine TicketWatcher();
    engine::Routine AdsTicketWatcher();

    engine::RoutineHandle ticketWatcher_;
    engine::RoutineHandle adsTicketWatcher_;
};
