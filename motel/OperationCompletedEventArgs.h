#pragma once

#include <vector>

// A motel operation paid out: the account's level and experience after the payout, the
// experience and coins paid and the gift items drawn (one id per item).
struct OperationCompletedEventArgs {
    int motelLv = 0;
    int motelCurrentExp = 0;
    int rewardMotelExp = 0;
    int coin = 0;
    std::vector<int> itemIDs;
};
