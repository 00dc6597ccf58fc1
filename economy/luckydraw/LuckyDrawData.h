#pragma once

// The quota the lucky draw starts with, after the daily refill: draws left today and the
// most a day gives.
struct LuckyDrawData {
    int currentLuckyDrawQuota = 0;
    int maxLuckyDrawQuota = 0;
};
