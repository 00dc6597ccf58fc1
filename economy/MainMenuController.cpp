/*
 * Hands out story tickets by comparing the record's stamps with local midnight, and polls for the
 * next ticket with two coroutines. A watcher ends once it has raised an event, so a later claim or
 * a failed advert has to start one again. Claims alternate them: a free ticket starts the advert
 * watcher, an advert ticket starts the general one. The availability checks are not pure queries,
 * as they rewrite a stamp that does not parse.
 */
#include "economy/MainMenuController.h"

#include "content/ChapterID.h"
#include "economy/EconomyNotice.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "records/ChapterRecordAsset.h"
#include "records/DateTimeText.h"
#include "records/PlayerAccountRecordAsset.h"
#include "ui/UIManager.h"

using namespace std::chrono;

PlayerAccountRecord* MainMenuController::Record() const {
    if (!playerAccountRecordAsset) {
        engine::Log::Error("MainMenuController has no player account record");
        return nullptr;
    }
    return &playerAccountRecordAsset->PlayerAccountRecord();
}

std::optional<local_seconds> MainMenuController::ReadStamp(const std::string& stamp, const char* warning) {
    std::optional<local_seconds> last = DateTimeText::ParseLocal(stamp);
    if (!last) engine::Log::Warning(warning + stamp);
    return last;
}

// At 09:00 on the 10th, now is floored to 00:00 on the 10th. A stamp from 23:59 on the 9th is
// before that, while one at exactly 00:00 on the 10th is not, so it counts as claimed today.
bool MainMenuController::IsBeforeToday(std::optional<local_seconds> last, local_seconds now) {
    // A stamp that does not parse counts as the earliest date-time: before any day.
    return local_seconds{floor<days>(now)} > last.value_or(DateTimeText::EarliestLocal());
}

bool MainMenuController::IsDailyFreeTicketAvailable() {
    PlayerAccountRecord* record = Record();
    if (!record) return false;
    const local_seconds now = engine::WallClock::LocalNow();
    std::optional<local_seconds> last = ReadStamp(record->LastFreeTicketTime(), "Parse last free ticket time failed: ");
    // Only the record changes; last stays empty, which is what makes this check answer true.
    if (!last) record->SetLastFreeTicketTime(DateTimeText::Format(now));
    return IsBeforeToday(last, now);
}

bool MainMenuController::IsAdsTicketAvailable() {
    PlayerAccountRecord* record = Record();
    if (!record) return false;
    const local_seconds now = engine::WallClock::LocalNow();
    std::optional<local_seconds> last = ReadStamp(record->LastAdsTicketTime(), "Parse last ads ticket time failed: ");
    if (!last) record->SetLastAdsTicketTime(DateTimeText::Format(now));
    return IsBeforeToday(last, now);
}

void MainMenuController::GiftFreeTicket() {
    if (!IsDailyFreeTicketAvailable()) return;
    // The check above is true only when there is a record, so the pointer cannot be null here.
    PlayerAccountRecord& record = *Record();
    if (std::holds_alternative<OperationResultSuccess>(record.AddStoryTicket(dailyFreeTicketAmount))) {
        EconomyNotice::Show("DAILY_FREE_TICKET", dailyFreeTicketAmount);
        // Stamped only after a successful add; a failed one leaves the stamp as the check above
        // left it. The watcher restarts in both cases.
        record.SetLastFreeTicketTime(DateTimeText::Format(engine::WallClock::LocalNow()));
    }
    StartAdsTicketWatcher();
}

void MainMenuController::GiftAdsTicket() {
    if (!IsAdsTicketAvailable()) return;
    PlayerAccountRecord& record = *Record();
    if (std::holds_alternative<OperationResultSuccess>(record.AddStoryTicket(adsTicketAmount))) {
        EconomyNotice::Show("ADS_TICKET_REWARD", adsTicketAmount);
        record.SetLastAdsTicketTime(DateTimeText::Format(engine::WallClock::LocalNow()));
    }
    StartTicketWatcher();
}

void MainMenuController::AdsTicketFail() {
    EconomyNotice::Show("ADS_TICKET_FAIL");
    StartAdsTicketWatcher();
}

// The reminder is formatted on its own, then inserted as {1} of the question. Reaching the cap
// exactly adds none: one ticket below the cap, a grant of 2 brings the reminder and a grant of 1
// does not. Without a record, the tickets held count as 0.
std::string MainMenuController::ConfirmText(const char* key, int amount) const {
    const PlayerAccountRecord* record = Record();
    const int held = record ? record->StoryTicketAmount() : 0;
    const std::string reminder =
        held + amount > STORY_TICKET_MAX
            ? engine::Format(UIManager::GetLocalizedText("FREE_TICKET_REMINDER"), STORY_TICKET_MAX, held)
            : std::string();
    return engine::Format(UIManager::GetLocalizedText(key), amount, reminder);
}

std::string MainMenuController::FreeTicketConfirmText() const {
    return ConfirmText("FREE_TICKET_CONFIRM", dailyFreeTicketAmount);
}

std::string MainMenuController::AdsTicketConfirmText() const {
    return ConfirmText("ADS_TICKET_CONFIRM", adsTicketAmount);
}

bool MainMenuController::HasChapterRecord() const {
    return chapterRecordAsset && chapterRecordAsset->ChapterRecord().HasChapter(ChapterID(1, 2));
}

void MainMenuController::ShowCoreButton(bool isFirstChapterFinish) {
    if (defaultCoreButtons) defaultCoreButtons->SetActive(isFirstChapterFinish);
    if (startCoreButtons) startCoreButtons->SetActive(!isFirstChapterFinish);
}

void MainMenuController::StartTicketWatcher() {
    // Without the stop, an older instance would go on polling beside the new one and the event
    // could be raised twice.
    StopRoutine(ticketWatcher_);
    ticketWatcher_ = StartRoutine(TicketWatcher());
}

void MainMenuController::StartAdsTicketWatcher() {
    StopRoutine(adsTicketWatcher_);
    adsTicketWatcher_ = StartRoutine(AdsTicketWatcher());
}

void MainMenuController::Start() {
    StartTicketWatcher();
    // A missing asset or an unsaved chapter gives null, which counts as not finished and shows the
    // start buttons.
    const ChapterRecordModel* first =
        chapterRecordAsset ? chapterRecordAsset->ChapterRecord().GetSavedChapter(ChapterID(1, 1)) : nullptr;
    ShowCoreButton(first && first->IsFinish());
}

// The free ticket is checked first, so it wins when both kinds are available. The advert ticket is
// checked just once, after the first wait; from then on the loop looks for the free ticket alone.
engine::Routine MainMenuController::TicketWatcher() {
    co_await engine::WaitForSeconds(TICKET_WATCH_FIRST_WAIT);
    if (IsDailyFreeTicketAvailable()) {
        OnFreeTicketAvailable.Invoke();
        co_return;
    }
    if (IsAdsTicketAvailable()) {
        OnAdsTicketAvailable.Invoke();
        co_return;
    }
    while (true) {
        if (IsDailyFreeTicketAvailable()) {
            OnFreeTicketAvailable.Invoke();
            co_return;
        }
        co_await engine::WaitForSeconds(WATCH_INTERVAL);
    }
}

// Checks after about 0.5, 1.5 and 2.5 scaled seconds and so on, for the advert ticket only, until
// it finds one or is stopped.
engine::Routine MainMenuController::AdsTicketWatcher() {
    co_await engine::WaitForSeconds(ADS_TICKET_WATCH_FIRST_WAIT);
    while (true) {
        if (IsAdsTicketAvailable()) {
            OnAdsTicketAvailable.Invoke();
            co_return;
        }
        co_await engine::WaitForSeconds(WATCH_INTERVAL);
    }
}
