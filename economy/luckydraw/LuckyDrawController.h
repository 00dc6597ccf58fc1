#pragma once

#include <memory>
#include <vector>

#include "economy/luckydraw/LuckyDrawData.h"
#include "economy/luckydraw/LuckyDrawResultArgs.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class LuckyDrawItemModel;
class PlayerAccountRecord;
class PlayerAccountRecordAsset;

// The rules of the lucky draw: up to LUCKY_DRAW_MAX draws per local calendar day, each
// paid for by a rewarded advert, each picking one prize of the table by weighted chance
// (engine::Random, so --seed fixes the outcome) and paying it into the account at once;
// after a draw one more advert pays the same prize again.
//
// The quota and the time of the last draw live in the account record; the quota refills
// only when the controller starts (once per load of its scene), so a screen left open
// across midnight keeps its quota until the scene loads again. The last prize, which the
// doubling pays, lives only here and is lost with the scene.
//
// The account asset is configured (it lives for the run); the prize table is shared with
// the asset system.
class LuckyDrawController : public engine::Component {
public:
    // Configured fields.
    PlayerAccountRecordAsset* playerAccountRecordAsset = nullptr;
    std::vector<std::shared_ptr<const LuckyDrawItemModel>> luckyDrawItemModels;

    // When the controller starts, after the refill.
    engine::Event<const LuckyDrawData&> OnInitialised;
    // After each draw.
    engine::Event<LuckyDrawController&, const LuckyDrawResultArgs&> OnLuckyDrawSuccess;
    // After the last prize was paid again.
    engine::Event<LuckyDrawController&, const LuckyDrawItemModel&> OnDoubleRewardSuccess;

    // The account's draws left today (0 without an account).
    int LuckyDrawQuota() const;
    // The day's most, what the screens show the quota out of.
    static int MaxQuota();
    // Whether any prize has a weight above 0 (else a draw would find none).
    bool HasPrizeToDraw() const;
    // The prize drawn last in this scene, or null.
    const LuckyDrawItemModel* LastLuckyDrawItemModel() const { return lastLuckyDrawItemModel.get(); }

    // The sum of the weights: a draw picks r from 1 to it.
    int TotalProbability() const;
    // The prize a draw of `r` wins: the first whose weight, taken off r in table order,
    // leaves r at 0 or less; null when r is past the table.
    const LuckyDrawItemModel* PrizeAt(int r) const;
    // The same as a place in the table, or -1.
    int PrizeIndexAt(int r) const;
    // A weighted pick with engine::Random, r from 1 to the sum: the place of the prize
    // won, or -1 when no prize has a weight above 0. Nothing is paid.
    int DrawPrizeIndex() const;

    // One draw from the quota (the draw advert completed).
    void StartLuckyDraw();
    // The draw advert was skipped.
    void LuckyDrawFail();
    // Pays the last prize again (the doubling advert completed).
    void DoubleReward();
    // The doubling advert was skipped.
    void DoubleRewardFail();

    // Refills the quota on a new local day.
    void RefillQuota();

    void Start() override;

private:
    PlayerAccountRecord* Account() const;
    void Pay(const LuckyDrawItemModel& prize);

    std::shared_ptr<const LuckyDrawItemModel> lastLuckyDrawItemModel;
};
