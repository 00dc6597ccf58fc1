#include "records/CharacterGiftingRecordModel.h"

#include <algorithm>
#include <cstdint>

void CharacterGiftingRecordModel::AddExp(int exp) {
    if (IsLvMax()) return;
    // A level below 0 only comes from an edited file; counting from 0 keeps the loop short.
    int level = std::max(giftingLv, 0);
    // 64-bit so that a large gain cannot overflow; the loop leaves less than one level's worth.
    std::int64_t current = std::int64_t {giftingLvCurrentExp} + exp;
    while (current >= MaxExp(level)) {
        current -= MaxExp(level);
        ++level;
        if (level >= LV_MAX) {
            level = LV_MAX;
            current = 0;
        }
    }
    giftingLv = level;
    giftingLvCurrentExp = static_cast<int>(current);
}
