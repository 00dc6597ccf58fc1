/*
 * Keeps the player's balances and motel level within their limits, and copies or resets the whole
 * account. Most balance changes pass through two shared helpers that take the balance and its
 * event by reference, check the amount, change the field and then invoke the event, so a listener
 * already sees the new value. Experience, loading and resetting write the fields directly and
 * invoke no event.
 */
#include "records/PlayerAccountRecord.h"

#include <algorithm>
#include <limits>

#include "records/DateTimeText.h"

namespace {
constexpr std::int64_t INT_MAX_32 = std::numeric_limits<int>::max();
} // namespace

OperationResult PlayerAccountRecord::Add(int& balance, int amount, engine::Event<PlayerAccountRecord&, int>& changed) {
    if (amount <= 0) return OperationResultInvalid {};
    // Summed in 64 bits before the clamp: 2147483600 plus 100 gives 2147483647 instead of
    // overflowing int.
    balance = static_cast<int>(std::min<std::int64_t>(std::int64_t {balance} + amount, INT_MAX_32));
    changed.Invoke(*this, balance);
    return OperationResultSuccess {};
}

// The sign is tested before the balance, so removing 0 is Invalid even from an empty balance. From
// 20, removing 30 is Fail and removing 20 leaves 0.
OperationResult PlayerAccountRecord::Remove(int& balance, int amount,
                                            engine::Event<PlayerAccountRecord&, int>& changed) {
    if (amount <= 0) return OperationResultInvalid {};
    if (amount > balance) return OperationResultFail {};
    balance -= amount;
    changed.Invoke(*this, balance);
    return OperationResultSuccess {};
}

OperationResult PlayerAccountRecord::AddCoin(int coin) { return Add(coinAmount, coin, OnCoinAmountUpdate); }
OperationResult PlayerAccountRecord::RemoveCoin(int coin) { return Remove(coinAmount, coin, OnCoinAmountUpdate); }
OperationResult PlayerAccountRecord::AddDiamond(int diamond) {
    return Add(diamondAmount, diamond, OnDiamondAmountUpdate);
}
OperationResult PlayerAccountRecord::RemoveDiamond(int diamond) {
    return Remove(diamondAmount, diamond, OnDiamondAmountUpdate);
}
OperationResult PlayerAccountRecord::AddMotelPoint(int amount) {
    return Add(motelPoint, amount, OnMotelPointUpdate);
}
OperationResult PlayerAccountRecord::RemoveMotelPoint(int amount) {
    return Remove(motelPoint, amount, OnMotelPointUpdate);
}
OperationResult PlayerAccountRecord::RemoveStoryTicket(int storyTicket) {
    return Remove(storyTicketAmount, storyTicket, OnStoryTicketAmountUpdate);
}

OperationResult PlayerAccountRecord::AddStoryTicket(int storyTicket) {
    if (storyTicket <= 0) return OperationResultInvalid {};
    // Does not use Add because the ceiling is lower: 4 tickets plus 3 gives 5, and the other two
    // are dropped.
    storyTicketAmount =
        static_cast<int>(std::min<std::int64_t>(std::int64_t {storyTicketAmount} + storyTicket, STORY_TICKET_MAX));
    OnStoryTicketAmountUpdate.Invoke(*this, storyTicketAmount);
    return OperationResultSuccess {};
}

void PlayerAccountRecord::AddMotelExp(int exp) {
    if (isMotelLvMax()) return;
    // A level below 0 only comes from an edited file; counting from 0 keeps the loop short.
    int level = std::max(motelLv, 0);
    // 64-bit so that a large gain cannot overflow; the loop leaves less than one level's worth.
    std::int64_t current = std::int64_t {motelCurrentExp} + exp;
    // The cost is looked up again for each level. At level 1 with 100 experience, a gain of 300
    // makes 400; 125 pays for level 2, 225 of the remaining 275 pays for level 3, and the last 50
    // stay because level 3 needs 325.
    while (current >= MaxExp(level)) {
        current -= MaxExp(level);
        ++level;
        if (level >= MOTEL_LV_MAX) {
            level = MOTEL_LV_MAX;
            // Dropping the surplus also ends the loop, since 0 is below the 725 that MaxExp gives
            // for level 7.
            current = 0;
        }
    }
    motelLv = level;
    motelCurrentExp = static_cast<int>(current);
}

void PlayerAccountRecord::Load(const PlayerAccountRecord* savedData) {
    if (savedData == nullptr) return;
    // Copied field by field so that the listeners of this record's events stay connected. A new
    // field must be added here as well as in VisitFields, or it would be written to the file and
    // lost on loading.
    motelPoint = savedData->motelPoint;
    diamondAmount = savedData->diamondAmount;
    coinAmount = savedData->coinAmount;
    storyTicketAmount = savedData->storyTicketAmount;
    lastFreeTicketTime = savedData->lastFreeTicketTime;
    lastLuckyDrawTime = savedData->lastLuckyDrawTime;
    luckyDrawQuota = savedData->luckyDrawQuota;
    lastAdsTicketTime = savedData->lastAdsTicketTime;
    motelLv = savedData->motelLv;
    motelCurrentExp = savedData->motelCurrentExp;
}

void PlayerAccountRecord::Reset() {
    motelPoint = 0;
    diamondAmount = 0;
    coinAmount = 0;
    // Unlike a default-constructed record, a new game starts with full tickets and draws, level 1
    // and filled stamps.
    storyTicketAmount = STORY_TICKET_MAX;
    lastFreeTicketTime = DateTimeText::EARLIEST;
    lastLuckyDrawTime = DateTimeText::EARLIEST;
    luckyDrawQuota = LUCKY_DRAW_MAX;
    lastAdsTicketTime = DateTimeText::EARLIEST;
    motelLv = 1;
    motelCurrentExp = 0;
}
