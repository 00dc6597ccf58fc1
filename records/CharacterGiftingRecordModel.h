#pragma once

// One character's gifting state: a level from 0 to LV_MAX and the experience gathered
// towards the next level.
class CharacterGiftingRecordModel {
public:
    static constexpr int LV_MAX = 6;

    CharacterGiftingRecordModel() = default;
    explicit CharacterGiftingRecordModel(int characterID) : characterID(characterID) {}

    int CharacterID() const { return characterID; }
    void SetCharacterID(int value) { characterID = value; }
    int GiftingLv() const { return giftingLv; }
    void SetGiftingLv(int value) { giftingLv = value; }
    int GiftingLvCurrentExp() const { return giftingLvCurrentExp; }
    void SetGiftingLvCurrentExp(int value) { giftingLvCurrentExp = value; }

    // Experience needed to rise from `giftingLv`: giftingLv * 50 + 100.
    static int MaxExp(int giftingLv) { return giftingLv * 50 + 100; }
    bool IsLvMax() const { return giftingLv > LV_MAX - 1; }
    // Adds experience, crossing as many levels as it fills; at LV_MAX nothing changes
    // and the experience stays 0.
    void AddExp(int exp);

    template <class V>
    void VisitFields(V& v) {
        v("characterID", characterID);
        v("giftingLv", giftingLv);
        v("giftingLvCurrentExp", giftingLvCurrentExp);
    }

private:
    int characterID = 0;
    int giftingLv = 0;
    int giftingLvCurrentExp = 0;
};
