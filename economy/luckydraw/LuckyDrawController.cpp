/*
 * Runs a weighted prize draw against a daily quota kept in the player's account record. On start
 * the quota is refilled if a new local day has begun, and is then announced. A draw picks a place
 * in the table by weight, pays that prize, lowers the quota, stamps the time and raises the
 * success event with the new figures. The drawn prize is remembered so that it can be paid once
 * more, which leaves the quota and the stamp alone.
 */
#include "economy/luckydraw/LuckyDrawController.h"

#include <chrono>
#include <optional>

#include "economy/EconomyNotice.h"
#include "economy/luckydraw/LuckyDrawItemModel.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "records/DateTimeText.h"
#include "records/PlayerAccountRecord.h"
#include "records/PlayerAccountRecordAsset.h"

namespace {

constexpr const char* LUCKY_DRAW_FAIL_ADS_SKIPPED = "LUCKY_DRAW_FAIL_ADS_SKIPPED";
constexpr const char* LUCKY_DRAW_DOUBLE_FAIL_ADS_SKIPPED = "LUCKY_DRAW_DOUBLE_FAIL_ADS_SKIPPED";

} // namespace

PlayerAccountRecord* LuckyDrawController::Account() const {
    return playerAccountRecordAsset ? &playerAccountRecordAsset->PlayerAccountRecord() : nullptr;
}

int LuckyDrawController::LuckyDrawQuota() const {
    const PlayerAccountRecord* account = Account();
    return account ? account->LuckyDrawQuota() : 0;
}

int LuckyDrawController::MaxQuota() { return PlayerAccountRecord::LUCKY_DRAW_MAX; }

int LuckyDrawController::TotalProbability() const {
    long long total = 0;
    // Null prizes and weights of 0 or less are skipped here just as in PrizeIndexAt; the two must
    // agree on which entries count, or some values of r would find no prize.
    for (const auto& prize : luckyDrawItemModels) {
        if (prize && prize->Probability() > 0) total += prize->Probability();
    }
    // Weights summing past the 32-bit range are cut there (the draw still covers them all but the excess).
    return total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
}

bool LuckyDrawController::HasPrizeToDraw() const { return TotalProbability() > 0; }

// With weights 50, 0 and 30, r = 60 drops to 10 at the first prize, passes over the second and
// reaches -20 at the third, giving 2. r = 50 lands on exactly 0 and still wins place 0, so a
// weight of 50 covers 50 values of r. r = 81 ends at 1 and gives -1.
int LuckyDrawController::PrizeIndexAt(int r) const {
    for (std::size_t i = 0; i < luckyDrawItemModels.size(); ++i) {
        const auto& prize = luckyDrawItemModels[i];
        if (!prize || prize->Probability() <= 0) continue;
        r -= prize->Probability();
        if (r <= 0) return static_cast<int>(i);
    }
    return -1;
}

int LuckyDrawController::DrawPrizeIndex() const {
    const int total = TotalProbability();
    return total > 0 ? PrizeIndexAt(engine::Random::Range(1, total + 1)) : -1;
}

const LuckyDrawItemModel* LuckyDrawController::PrizeAt(int r) const {
    const int index = PrizeIndexAt(r);
    return index < 0 ? nullptr : luckyDrawItemModels[static_cast<std::size_t>(index)].get();
}

void LuckyDrawController::Start() {
    // Refilled first, so that the event below carries today's quota.
    RefillQuota();
    if (!HasPrizeToDraw()) {
        engine::Log::Warning("The lucky draw has no prize with a chance above 0; there is nothing to draw.");
    }
    OnInitialised.Invoke(LuckyDrawData {LuckyDrawQuota(), MaxQuota()});
}

// The quota refills when today's midnight is at or after the last draw; a stamp that does
// not parse refills nothing (the next draw writes a good one).
void LuckyDrawController::RefillQuota() {
    PlayerAccountRecord* account = Account();
    if (!account) {
        engine::Log::Error("The lucky draw has no account record; nothing can be drawn.");
        return;
    }
    std::optional<std::chrono::local_seconds> last = DateTimeText::ParseLocal(account->LastLuckyDrawTime());
    if (!last) return;
    // Flooring to days gives today's 00:00. A last draw at 23:50 yesterday lies before it and
    // refills; one at 09:00 today lies after it and does not.
    const std::chrono::local_seconds midnight {std::chrono::floor<std::chrono::days>(DateTimeText::LocalNow())};
    if (midnight >= *last) account->ResetLuckyDrawQuota();
}

void LuckyDrawController::StartLuckyDraw() {
    PlayerAccountRecord* account = Account();
    if (!account) return;
    if (account->LuckyDrawQuota() <= 0) {
        engine::Log::Info("No lucky draw quota left.");
        return;
    }
    // The pick comes before any payment or spending, so a table without a drawable prize costs no
    // quota.
    const int index = DrawPrizeIndex();
    if (index < 0) return;
    lastLuckyDrawItemModel = luckyDrawItemModels[static_cast<std::size_t>(index)];
    Pay(*lastLuckyDrawItemModel);
    account->SetLuckyDrawQuota(account->LuckyDrawQuota() - 1);
    account->SetLastLuckyDrawTime(DateTimeText::Format(DateTimeText::LocalNow()));
    // Held across the event: a listener may not take the prize away from under the others.
    std::shared_ptr<const LuckyDrawItemModel> prize = lastLuckyDrawItemModel;
    OnLuckyDrawSuccess.Invoke(*this, LuckyDrawResultArgs {prize.get(), account->LuckyDrawQuota(), MaxQuota()});
}

void LuckyDrawController::Pay(const LuckyDrawItemModel& prize) {
    if (prize.ItemType() == LuckyDrawItemModel::Type::DIAMOND) {
        if (PlayerAccountRecord* account = Account()) account->AddDiamond(prize.Quantity());
    }
    engine::Log::Info(engine::Format("Lucky draw result: [TYPE] {0}, [QUANTITY] {1}.",
                                     LuckyDrawItemModel::TypeName(prize.ItemType()), prize.Quantity()));
}

void LuckyDrawController::LuckyDrawFail() { EconomyNotice::Show(LUCKY_DRAW_FAIL_ADS_SKIPPED); }

void LuckyDrawController::DoubleReward() {
    if (!lastLuckyDrawItemModel) {
        engine::Log::Warning("Last lucky draw item model is null");
        return;
    }
    // This copy keeps the prize alive through the event, even if a listener starts another draw
    // that replaces the member.
    std::shared_ptr<const LuckyDrawItemModel> prize = lastLuckyDrawItemModel;
    Pay(*prize);
    OnDoubleRewardSuccess.Invoke(*this, *prize);
}

void LuckyDrawController::DoubleRewardFail() { EconomyNotice::Show(LUCKY_DRAW_DOUBLE_FAIL_ADS_SKIPPED); }
