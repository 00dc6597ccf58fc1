#pragma once

#include <chrono>
#include <string>
#include <vector>

class GiftingItemModel;

// One motel operation, an authored data asset: how long it runs, the coins it pays and
// how many gift items it draws from its weighted pools. The operation offered at motel
// level L is the one whose id is L.
//
// The content file names a pool's items by their itemID ("itemIDs"); ResolveItems turns
// them into the catalogue's GiftingItemModel objects (not owned: the catalogue outlives
// the models).
class BreedingOperationModel {
public:
    static constexpr const char* TYPE_NAME = "BreedingOperationModel";
    static constexpr const char* LABEL = "BreedingOperationModel";

    class WeightedItemPool {
    public:
        WeightedItemPool() = default;
        WeightedItemPool(int weight, std::vector<const GiftingItemModel*> giftingItemModels)
            : weight(weight), giftingItemModels(std::move(giftingItemModels)) {}

        int Weight() const { return weight; }
        const std::vector<const GiftingItemModel*>& GiftingItemModels() const { return giftingItemModels; }
        const std::vector<int>& ItemIDs() const { return itemIDs; }

        template <class V>
        void VisitFields(V& v) {
            v("weight", weight);
            v("itemIDs", itemIDs);
        }

    private:
        friend class BreedingOperationModel;
        int weight = 0;
        std::vector<int> itemIDs;
        std::vector<const GiftingItemModel*> giftingItemModels;
    };

    BreedingOperationModel() = default;
    BreedingOperationModel(int id, std::chrono::seconds duration, int coin, int itemQuota,
                           std::vector<WeightedItemPool> pools);

    int Id() const { return id; }
    std::chrono::seconds duration() const;
    int MotelPoint() const { return motelPoint; }
    int Coin() const { return coin; }
    const std::vector<WeightedItemPool>& ItemPool() const { return weightedItemPool; }
    int ItemQuota() const { return itemQuota; }

    // Fills every pool with the catalogue's items named by its ids and keeps only pools
    // that can be drawn: an id the catalogue lacks, a weight below 0 and a pool left empty
    // are logged and left out. An operation left with no pool still pays its coins and
    // experience. Returns whether everything resolved.
    bool ResolveItems(const std::vector<const GiftingItemModel*>& catalogue);

    // The sum of the pools' weights.
    int TotalWeight() const;
    // The pool a draw r (1..TotalWeight) lands in: r minus each weight in list order, the
    // first pool after which r is 0 or less; -1 when r reaches none.
    int PoolIndexOfDraw(int r) const;

    template <class V>
    void VisitFields(V& v) {
        v("id", id);
        v("hour", hour);
        v("minute", minute);
        v("second", second);
        v("motelPoint", motelPoint);
        v("coin", coin);
        v("weightedItemPool", weightedItemPool);
        v("itemQuota", itemQuota);
    }

private:
    int id = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int motelPoint = 0;
    int coin = 0;
    std::vector<WeightedItemPool> weightedItemPool;
    int itemQuota = 0;
};
