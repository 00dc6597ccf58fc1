/*
 * Checks the conversion between times in whole seconds and text such as "2026-12-22 09:05:07".
 * Universal and local times have separate types and parsers but share one text form, so most cases
 * run through both. The tests cover round trips from year 1 to the end of year 9999, the small
 * liberties the parsers allow, and the texts they must reject.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "records/DateTimeText.h"

using namespace std::chrono;

namespace {

TEST(DateTimeTextTest, EveryWrittenTextReadsBackToTheSameTime) {
    // Covers both ends of the range, the epoch, a leap day and a time before 1970, whose second
    // count is negative.
    const sys_seconds times[] = {
        DateTimeText::EarliestUniversal(),
        sys_days {1970y / January / 1},
        sys_days {2024y / February / 29} + 23h + 59min + 59s,
        sys_days {2026y / December / 22} + 9h + 5min + 7s,
        sys_days {9999y / December / 31} + 23h + 59min + 59s,
        sys_days {1969y / July / 20} + 20h + 17min,
    };
    for (sys_seconds time : times) {
        std::string text = DateTimeText::Format(time);
        EXPECT_EQ(DateTimeText::ParseUniversal(text), time) << text;
        // Reuses the same second count as a local time with no zone shift, so the result does not
        // depend on the machine's time zone.
        local_seconds local {time.time_since_epoch()};
        EXPECT_EQ(DateTimeText::ParseLocal(DateTimeText::Format(local)), local) << text;
    }
    // Every part is padded with zeros, so 9:05:07 is written as 09:05:07.
    EXPECT_EQ(DateTimeText::Format(sys_days {2026y / December / 22} + 9h + 5min + 7s), "2026-12-22 09:05:07");
    EXPECT_EQ(DateTimeText::Format(DateTimeText::EarliestUniversal()), DateTimeText::EARLIEST);
    EXPECT_EQ(DateTimeText::Format(DateTimeText::EarliestLocal()), DateTimeText::EARLIEST);
}

TEST(DateTimeTextTest, TheCurrentTimeSurvivesARoundTrip) {
    sys_seconds now = DateTimeText::UniversalNow();
    EXPECT_EQ(DateTimeText::ParseUniversal(DateTimeText::Format(now)), now);
    local_seconds local = DateTimeText::LocalNow();
    EXPECT_EQ(DateTimeText::ParseLocal(DateTimeText::Format(local)), local);
}

TEST(DateTimeTextTest, ParsingAllowsSpacesAroundAndShortParts) {
    // Month, day and hour may have a single digit, and blanks or a line break around the text are
    // ignored.
    EXPECT_EQ(DateTimeText::ParseUniversal("  2026-1-5 9:05:00 \n"), sys_days {2026y / January / 5} + 9h + 5min);
    EXPECT_EQ(DateTimeText::ParseUniversal("0001-01-01 00:00:00"), DateTimeText::EarliestUniversal());
}

TEST(DateTimeTextTest, TextsThatAreNoDateTimeFailToParse) {
    // Some of these are well formed but out of range, others have the wrong shape: a T between the
    // parts, a trailing zone letter, a missing time, a five-digit year or a sign.
    const char* texts[] = {
        "",
        "garbage",
        "2026-02-30 00:00:00",  // no such day
        "2025-02-29 00:00:00",  // not a leap year
        "2026-13-01 00:00:00",
        "0000-01-01 00:00:00",  // before year 1
        "2026-01-01 24:00:00",
        "2026-01-01 00:60:00",
        "2026-01-01 00:00:60",
        "2026-01-01T00:00:00",
        "2026-01-01 00:00:00Z",
        "2026-01-01",
        "12/22/2026 9:05:07 AM",
        "99999-01-01 00:00:00",
        "-001-01-01 00:00:00",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(DateTimeText::ParseUniversal(text)) << text;
        EXPECT_FALSE(DateTimeText::ParseLocal(text)) << text;
    }
}

TEST(DateTimeTextTest, LocalTimeIsTheUniversalTimeShiftedByTheZone) {
    sys_seconds now = DateTimeText::UniversalNow();
    // The two times have different clock types and cannot be subtracted directly, so their counts
    // since the epoch are compared. A zone at UTC+8 gives 28800 seconds.
    auto shift = DateTimeText::ToLocal(now).time_since_epoch() - now.time_since_epoch();
    // Only a bound can be checked, because the machine's zone is unknown. 14 hours is the largest
    // offset from UTC in use.
    EXPECT_LE(abs(shift), hours {14});
}

} // namespace
