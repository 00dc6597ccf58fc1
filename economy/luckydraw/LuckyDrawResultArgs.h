#pragma once

class LuckyDrawItemModel;

// One draw's outcome: the prize paid (shared with the controller's table) and the quota
// left after the draw out of the day's most.
struct LuckyDrawResultArgs {
    const LuckyDrawItemModel* result = nullptr;
    int currentQuota = 0;
    int maxQuota = 0;
};
