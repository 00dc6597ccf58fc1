#pragma once

#include <string>

// One kind of gift item, an authored data asset: the experience one item gives a
// character, a rarity grade (authored, read by no rule) and the address of its icon.
class GiftingItemModel {
public:
    GiftingItemModel() = default;
    GiftingItemModel(int itemID, int giftingExp, int rarity = 0, std::string itemSprite = {})
        : itemID(itemID), giftingExp(giftingExp), rarity(rarity), itemSprite(std::move(itemSprite)) {}

    int ItemID() const { return itemID; }
    int GiftingExp() const { return giftingExp; }
    int Rarity() const { return rarity; }
    const std::string& ItemSprite() const { return itemSprite; }

    template <class V>
    void VisitFields(V& v) {
        v("itemID", itemID);
        v("giftingExp", giftingExp);
        v("rarity", rarity);
        v("itemSprite", itemSprite);
    }

private:
    int itemID = 0;
    int giftingExp = 0;
    int rarity = 0;
    std::string itemSprite;
};
