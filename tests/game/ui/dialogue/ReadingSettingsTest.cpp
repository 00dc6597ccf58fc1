/*
 * Checks how the text speed and the auto-advance delay are read from and written to the preference
 * store. Reading repairs an unusable stored value, logs one warning for it and writes the usable
 * value back. Setting clamps the value, stores it and notifies subscribers only if it differs from
 * the current one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "support/LogCapture.h"
#include "ui/dialogue/ReadingSettings.h"

using engine::PreferenceStore;
using testing_support::LogCapture;

namespace {

// The store is shared static state; emptying it on both sides keeps one test's settings out of the
// next.
struct ReadingSettingsTest : ::testing::Test {
    void SetUp() override { PreferenceStore::DeleteAll(); }
    void TearDown() override { PreferenceStore::DeleteAll(); }
};

} // namespace

TEST_F(ReadingSettingsTest, AStoredValueThatCannotBeUsedIsLoggedOnceAndReplaced) {
    struct Case {
        const char* name;
        std::function<void()> store;
        int textSpeed;
        float delay;
        int warnings;
    };
    // A speed of 0 is valid and means instant. Other speeds run from 10 to 120, so 5 becomes 10
    // while -3 becomes 0. The delay is held between 0 and 5. Texts give the defaults, and a speed
    // stored as a float is rounded, 33.6 to 34, with a warning. The warnings are counted per bad
    // setting, so two bad ones give 2.
    const std::vector<Case> cases {
        {"nothing stored", [] {}, 30, 0.0f, 0},
        {"good values", [] { PreferenceStore::SetInt(ReadingSettings::TEXT_SPEED_KEY, 45); PreferenceStore::SetFloat(ReadingSettings::AUTO_ADVANCE_DELAY_KEY, 2.5f); }, 45, 2.5f, 0},
        {"instant", [] { PreferenceStore::SetInt(ReadingSettings::TEXT_SPEED_KEY, 0); }, 0, 0.0f, 0},
        {"texts", [] { PreferenceStore::SetString(ReadingSettings::TEXT_SPEED_KEY, "fast"); PreferenceStore::SetString(ReadingSettings::AUTO_ADVANCE_DELAY_KEY, "soon"); }, 30, 0.0f, 2},
        {"too slow", [] { PreferenceStore::SetInt(ReadingSettings::TEXT_SPEED_KEY, 5); }, 10, 0.0f, 1},
        {"too fast, too long", [] { PreferenceStore::SetInt(ReadingSettings::TEXT_SPEED_KEY, 500); PreferenceStore::SetFloat(ReadingSettings::AUTO_ADVANCE_DELAY_KEY, 9.0f); }, 120, 5.0f, 2},
        {"negative", [] { PreferenceStore::SetInt(ReadingSettings::TEXT_SPEED_KEY, -3); PreferenceStore::SetFloat(ReadingSettings::AUTO_ADVANCE_DELAY_KEY, -1.0f); }, 0, 0.0f, 2},
        {"a fraction", [] { PreferenceStore::SetFloat(ReadingSettings::TEXT_SPEED_KEY, 33.6f); }, 34, 0.0f, 1},
    };
    for (const Case& c : cases) {
        PreferenceStore::DeleteAll();
        c.store();
        LogCapture log;
        EXPECT_EQ(ReadingSettings::TextSpeed(), c.textSpeed) << c.name;
        EXPECT_FLOAT_EQ(ReadingSettings::AutoAdvanceDelay(), c.delay) << c.name;
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), static_cast<std::size_t>(c.warnings)) << c.name;

        // A second capture sees only the lines logged from here on. Silence on the second read
        // shows that the first one stored the corrected value.
        LogCapture again;
        EXPECT_EQ(ReadingSettings::TextSpeed(), c.textSpeed) << c.name;
        EXPECT_FLOAT_EQ(ReadingSettings::AutoAdvanceDelay(), c.delay) << c.name;
        EXPECT_TRUE(again.Texts(engine::LogLevel::Warning).empty()) << c.name << ": stored again as it is used";
    }
    PreferenceStore::SetInt(ReadingSettings::TEXT_SPEED_KEY, 5);
    LogCapture log;
    ReadingSettings::TextSpeed();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "The stored setting TEXT_SPEED = 5 is not usable; 10 is used instead."));
}

TEST_F(ReadingSettingsTest, ChangesAreClampedStoredAndAnnouncedOnlyWhenTheyChangeSomething) {
    int announced = 0;
    engine::Connection connection = ReadingSettings::OnChanged().Subscribe([&announced] { ++announced; });
    // 200 is stored as 120, the first announcement. Setting 120 again changes nothing and stays
    // silent, and the delay of 7 clamped to 5 is the second.
    ReadingSettings::SetTextSpeed(200);
    EXPECT_EQ(PreferenceStore::GetInt(ReadingSettings::TEXT_SPEED_KEY), 120);
    ReadingSettings::SetTextSpeed(120);
    ReadingSettings::SetAutoAdvanceDelay(7.0f);
    EXPECT_FLOAT_EQ(PreferenceStore::GetFloat(ReadingSettings::AUTO_ADVANCE_DELAY_KEY), 5.0f);
    EXPECT_EQ(announced, 2);
    // Both settings differ from their defaults here, so the reset announces twice more, 2 + 2 = 4.
    ReadingSettings::ResetToDefaults();
    EXPECT_EQ(ReadingSettings::TextSpeed(), ReadingSettings::DEFAULT_TEXT_SPEED);
    EXPECT_FLOAT_EQ(ReadingSettings::AutoAdvanceDelay(), ReadingSettings::DEFAULT_AUTO_ADVANCE_DELAY);
    EXPECT_EQ(announced, 4);
}
