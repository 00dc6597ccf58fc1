#pragma once

// One entry of the gift inventory: how many items of one kind the player holds.
class GiftingItemRecordModel {
public:
    GiftingItemRecordModel() = default;
    GiftingItemRecordModel(int itemID, int quantity) : itemID(itemID), quantity(quantity) {}

    int ItemID() const { return itemID; }
    void SetItemID(int value) { itemID = value; }
    int Quantity() const { return quantity; }
    void SetQuantity(int value) { quantity = value; }

    void Copy(const GiftingItemRecordModel& source) { *this = source; }

    template <class V>
    void VisitFields(V& v) {
        v("itemID", itemID);
        v("quantity", quantity);
    }

private:
    int itemID = 0;
    int quantity = 0;
};
