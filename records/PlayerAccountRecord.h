#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "records/IPersistentData.h"
#include "records/OperationResult.h"

// The player's account: coins, diamonds, story tickets and motel points, the time
// stamps that gate the daily free ticket, the advert ticket and the lucky draw (local
// wall-clock texts, see DateTimeText), the lucky draw quota, and the motel level with
// its experience. Every balance change goes through an add or remove operation that
// validates the amount, raises the balance's change event after the change and returns
// an OperationResult. Owned by PlayerAccountRecordAsset for the whole run; listeners
// keep their Connection while enabled.
class PlayerAccountRecord : public IPersistentData<PlayerAccountRecord> {
public:
    static constexpr const char* TYPE_NAME = "PlayerAccountRecord";
    static constexpr int STORY_TICKET_MAX = 5;
    static constexpr int LUCKY_DRAW_MAX = 5;
    static constexpr int MOTEL_LV_MAX = 7;

    // Sender and the new balance.
    engine::Event<PlayerAccountRecord&, int> OnMotelPointUpdate;
    engine::Event<PlayerAccountRecord&, int> OnDiamondAmountUpdate;
    engine::Event<PlayerAccountRecord&, int> OnCoinAmountUpdate;
    engine::Event<PlayerAccountRecord&, int> OnStoryTicketAmountUpdate;

    int MotelPoint() const { return motelPoint; }
    int DiamondAmount() const { return diamondAmount; }
    int CoinAmount() const { return coinAmount; }
    int StoryTicketAmount() const { return storyTicketAmount; }
    int MotelLv() const { return motelLv; }
    int MotelCurrentExp() const { return motelCurrentExp; }
    // The setters store the value as given, without an event.
    const std::string& LastFreeTicketTime() const { return lastFreeTicketTime; }
    void SetLastFreeTicketTime(std::string text) { lastFreeTicketTime = std::move(text); }
    const std::string& LastAdsTicketTime() const { return lastAdsTicketTime; }
    void SetLastAdsTicketTime(std::string text) { lastAdsTicketTime = std::move(text); }
    const std::string& LastLuckyDrawTime() const { return lastLuckyDrawTime; }
    void SetLastLuckyDrawTime(std::string text) { lastLuckyDrawTime = std::move(text); }
    int LuckyDrawQuota() const { return luckyDrawQuota; }
    void SetLuckyDrawQuota(int quota) { luckyDrawQuota = quota; }

    // Balances: Invalid for an amount that is not positive, Fail for a removal larger
    // than the balance (nothing changes, no event). Story tickets are capped at
    // STORY_TICKET_MAX when added (still Success); the others stop at the 32-bit maximum.
    OperationResult AddCoin(int coin);
    OperationResult RemoveCoin(int coin);
    OperationResult AddDiamond(int diamond);
    OperationResult RemoveDiamond(int diamond);
    OperationResult AddStoryTicket(int storyTicket);
    OperationResult RemoveStoryTicket(int storyTicket);
    OperationResult AddMotelPoint(int amount);
    OperationResult RemoveMotelPoint(int amount);

    // True at the top motel level.
    bool isMotelLvMax() const { return motelLv > MOTEL_LV_MAX - 1; }
    // Experience needed to rise from `lv` to the next level: lv * 100 + 25.
    static int MaxExp(int lv) { return lv * 100 + 25; }
    // Adds experience, crossing as many levels as it fills; nothing at the top level,
    // where the experience stays 0. No event.
    void AddMotelExp(int exp);

    void ResetLuckyDrawQuota() { luckyDrawQuota = LUCKY_DRAW_MAX; }

    // Copies every field of a saved record (no event); nothing without one.
    void Load(const PlayerAccountRecord* savedData) override;
    // No coins, diamonds or motel points, 5 tickets, 5 draws, motel level 1, and the
    // earliest date-time in every stamp.
    void Reset() override;

    template <class V>
    void VisitFields(V& v) {
        v("motelPoint", motelPoint);
        v("diamondAmount", diamondAmount);
        v("coinAmount", coinAmount);
        v("storyTicketAmount", storyTicketAmount);
        v("lastFreeTicketTime", lastFreeTicketTime);
        v("lastLuckyDrawTime", lastLuckyDrawTime);
        v("luckyDrawQuota", luckyDrawQuota);
        v("lastAdsTicketTime", lastAdsTicketTime);
        v("motelLv", motelLv);
        v("motelCurrentExp", motelCurrentExp);
    }

private:
    OperationResult Add(int& balance, int amount, engine::Event<PlayerAccountRecord&, int>& changed);
    OperationResult Remove(int& balance, int amount, engine::Event<PlayerAccountRecord&, int>& changed);

    // A new record (before any authored content) holds zeros and empty stamps: a key
    // missing from a file reads as that.
    int motelPoint = 0;
    int diamondAmount = 0;
    int coinAmount = 0;
    int storyTicketAmount = 0;
    std::string lastFreeTicketTime;
    std::string lastLuckyDrawTime;
    int luckyDrawQuota = 0;
    std::string lastAdsTicketTime;
    int motelLv = 0;
    int motelCurrentExp = 0;
};
