/*
 * Turns an operation's authored numbers into what a payout can draw from. ResolveItems swaps item
 * ids for catalogue models and drops pools that can't be drawn; TotalWeight then gives the upper
 * bound of a draw, and PoolIndexOfDraw maps the drawn number to a pool. Both work on the list as
 * it stands, so an index taken before resolving may name another pool afterwards.
 */
#include "motel/BreedingOperationModel.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "records/GiftingItemModel.h"

// The whole duration goes into second while hour and minute stay 0: 90 minutes are stored as 5400,
// and duration() still adds up right.
BreedingOperationModel::BreedingOperationModel(int id, std::chrono::seconds duration, int coin, int itemQuota,
                                               std::vector<WeightedItemPool> pools)
    : id(id), second(static_cast<int>(duration.count())), coin(coin), weightedItemPool(std::move(pools)),
      itemQuota(itemQuota) {}

std::chrono::seconds BreedingOperationModel::duration() const {
    return std::chrono::hours{hour} + std::chrono::minutes{minute} + std::chrono::seconds{second};
}

bool BreedingOperationModel::ResolveItems(const std::vector<const GiftingItemModel*>& catalogue) {
    bool complete = true;
    std::vector<WeightedItemPool> kept;
    for (std::size_t index = 0; index < weightedItemPool.size(); ++index) {
        WeightedItemPool& pool = weightedItemPool[index];
        for (int itemID : pool.itemIDs) {
            // Null catalogue entries are skipped, and the first item with the id wins.
            auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                      [itemID](const GiftingItemModel* item) { return item && item->ItemID() == itemID; });
            if (found == catalogue.end()) {
                engine::Log::Warning(engine::Format("Operation id[{0}] pool {1}: no gift item with id[{2}]; it is left out.",
                                                    id, index, itemID));
                complete = false;
            } else {
                pool.giftingItemModels.push_back(*found);
            }
        }
        if (pool.weight < 0) {
            engine::Log::Warning(engine::Format("Operation id[{0}] pool {1}: weight {2} is below 0; the pool is left out.",
                                                id, index, pool.weight));
            complete = false;
        } else if (pool.giftingItemModels.empty()) {
            engine::Log::Warning(engine::Format("Operation id[{0}] pool {1} has no item to draw; the pool is left out.",
                                                id, index));
            complete = false;
        } else {
            kept.push_back(std::move(pool));
        }
    }
    weightedItemPool = std::move(kept);
    return complete;
}

int BreedingOperationModel::TotalWeight() const {
    int total = 0;
    for (const WeightedItemPool& pool : weightedItemPool) total += pool.Weight();
    return total;
}

// With weights 50, 30 and 20, a draw of 60 leaves 10 after the first pool and -20 after the
// second, so the result is 1; 50 still lands in pool 0, and 101 reaches none. A pool of weight 0
// can't be hit by a draw of 1 or more.
int BreedingOperationModel::PoolIndexOfDraw(int r) const {
    for (std::size_t index = 0; index < weightedItemPool.size(); ++index) {
        r -= weightedItemPool[index].Weight();
        if (r <= 0) return static_cast<int>(index);
    }
    return -1;
}
