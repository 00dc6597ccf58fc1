/*
 * Tests the record of the one pending motel operation: its id and its start time, kept as text in
 * universal time. Setting an operation, clearing it, loading it from a saved record and reading
 * back a damaged time are each covered. Callers see the time as a time point, while the JSON holds
 * the text.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/storage/Json.h"
#include "records/OwnedEntryJson.h"
#include "records/BreedingOperationRecord.h"
#include "records/DateTimeText.h"
#include "support/LogCapture.h"

using namespace std::chrono;
using engine::LogLevel;

namespace {

TEST(BreedingOperationRecordTest, APendingOperationKeepsItsUniversalStartTime) {
    BreedingOperationRecord record;
    EXPECT_FALSE(record.HasOperationPending());
    sys_seconds start = sys_days {2026y / December / 22} + 21h + 30min + 5s;
    record.SetPendingOperation(3, start);
    EXPECT_TRUE(record.HasOperationPending());
    EXPECT_EQ(record.PendingOperationID(), 3);
    EXPECT_EQ(record.OperationStartDateTime(), start);
    EXPECT_EQ(engine::Json::Write(record), R"({"pendingOperationStartTime":"2026-12-22 21:30:05","pendingOperationID":3})");

    // Moving the start earlier (a speed-up) keeps the operation.
    record.SetPendingOperation(3, record.OperationStartDateTime() - minutes {30});
    // Setting the same id again replaces the start time: 21:30:05 less 30 minutes.
    EXPECT_EQ(record.PendingOperationStartTime(), "2026-12-22 21:00:05");

    record.ClearOperation();
    EXPECT_FALSE(record.HasOperationPending());
    EXPECT_EQ(engine::Json::Write(record), R"({"pendingOperationStartTime":"","pendingOperationID":-1})");
}

TEST(BreedingOperationRecordTest, ACorruptStartTimeCountsAsLongFinished) {
    BreedingOperationRecord saved;
    // Reading the JSON accepts this text, since the field is a plain string. It is parsed only
    // when the time is asked for.
    ASSERT_TRUE(engine::Json::Read(R"({"pendingOperationStartTime":"yesterday","pendingOperationID":2})", saved));
    BreedingOperationRecord record;
    record.Load(&saved);
    EXPECT_TRUE(record.HasOperationPending());
    EXPECT_FALSE(record.TryGetOperationStartDateTime());
    testing_support::LogCapture log;
    // The fallback is the earliest time there is, so any duration counted from it has long run out
    // and the operation can still be completed. Unlike the Try variant, which returns empty, this
    // call gives a usable time and logs a warning.
    EXPECT_EQ(record.OperationStartDateTime(), DateTimeText::EarliestUniversal());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PendingOperationStartTime is probably corrupted, : yesterday"));
}

TEST(BreedingOperationRecordTest, LoadCopiesBothFieldsAndResetClears) {
    BreedingOperationRecord record;
    // A null save leaves a new record without an operation, at id -1.
    record.Load(nullptr);
    EXPECT_EQ(record.PendingOperationID(), -1);
    BreedingOperationRecord saved;
    saved.SetPendingOperation(5, DateTimeText::UniversalNow());
    record.Load(&saved);
    EXPECT_EQ(record.PendingOperationID(), 5);
    // The text is compared with the saved one and not with a second reading of the clock, which
    // might have moved on by a second.
    EXPECT_EQ(record.PendingOperationStartTime(), saved.PendingOperationStartTime());
    record.Reset();
    EXPECT_FALSE(record.HasOperationPending());
    EXPECT_EQ(record.PendingOperationID(), -1);
}

} // namespace
