/*
 * Checks how the game settles on a language, from the device's locale up to a change made by the
 * player. The first two tests call the conversion and choice functions directly with tables of
 * cases. The others use the fixture, because the language in force, the stored preference and the
 * device override are shared by the whole process and would leak from one test into the next.
 * Together they fix the order of precedence: the language in force, then a stored one that is
 * still offered, then the device's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/localisation/DeviceLanguage.h"
#include "app/localisation/LocalizationController.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/core/CoreTestWorld.h"
#include "support/LogCapture.h"

using dialogue::SystemLanguage;
using engine::LogLevel;

namespace {

// Builds a table that has languages but no texts, which is enough for tests that look only at what
// is offered. The languages keep the order of the list.
dialogue::TextTable TableWith(const std::vector<std::string>& languages) {
    dialogue::TextTable table;
    for (const std::string& language : languages) table.AddLanguage(language);
    return table;
}

// Every test starts with no language in force, no stored choice and the real device.
struct LanguageTest : CoreTestWorld {
    void SetUp() override {
        CoreTestWorld::SetUp();
        dialogue::Localization::SetLanguage("");
        engine::PreferenceStore::DeleteAll();
    }
    void TearDown() override {
        dialogue::Localization::SetLanguage("");
        engine::PreferenceStore::DeleteAll();
        // SetUp does not clear the override, so this call is what gives the next test the real
        // device again.
        DeviceLanguage::ClearOverride();
        CoreTestWorld::TearDown();
    }
};

} // namespace

TEST(LanguageChoice, FirstStartChoiceFollowsTheDeviceLanguage) {
    struct Case {
        SystemLanguage device;
        std::vector<std::string> offered;
        const char* chosen;
    };
    const std::vector<std::string> shipped = {"en", "zh-TW", "zh-CN"};
    // Outside the Chinese rules, a device language is taken only if the table offers it, and zh-TW
    // is the fallback. German with the shipped languages therefore gives zh-TW, but gives "de"
    // once the table has it.
    const Case cases[] = {
        {SystemLanguage::Chinese, shipped, "zh-TW"},            // script unspecified
        {SystemLanguage::ChineseTraditional, shipped, "zh-TW"},
        {SystemLanguage::ChineseSimplified, shipped, "zh-CN"},
        {SystemLanguage::ChineseSimplified, {"en"}, "zh-CN"},  // the Chinese rules do not ask the table
        {SystemLanguage::English, shipped, "en"},
        {SystemLanguage::English, {"zh-TW"}, "zh-TW"},         // not offered
        {SystemLanguage::German, shipped, "zh-TW"},
        {SystemLanguage::German, {"en", "de"}, "de"},
        {SystemLanguage::Unknown, shipped, "zh-TW"},
    };
    for (const Case& c : cases) {
        // Each table starts with "Default", as the game's choice must never land on it: an unknown
        // device gets zh-TW although "Default" comes first in the table.
        std::vector<std::string> languages = {"Default"};
        languages.insert(languages.end(), c.offered.begin(), c.offered.end());
        dialogue::TextTable table = TableWith(languages);
        EXPECT_EQ(LocalizationController::ChooseLanguage(c.device, &table), c.chosen)
            << dialogue::SystemLanguages::ToCode(c.device) << " offered " << c.offered.size();
    }
    // Without a table nothing counts as offered, so even an English device gets the fallback.
    EXPECT_EQ(LocalizationController::ChooseLanguage(SystemLanguage::English, nullptr), "zh-TW") << "no table";
}

// For "zh" the country or the script suffix decides between Traditional and Simplified. With
// neither, the result is plain Chinese, which the choice above turns into zh-TW.
TEST(LanguageChoice, SdlLocalesConvertToSystemLanguages) {
    struct Case {
        const char* language;
        const char* country;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {"zh", "TW", SystemLanguage::ChineseTraditional}, {"zh", "HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant", "", SystemLanguage::ChineseTraditional}, {"zh", "CN", SystemLanguage::ChineseSimplified},
        {"zh-Hans", "", SystemLanguage::ChineseSimplified},  {"zh", "", SystemLanguage::Chinese},
        {"en", "US", SystemLanguage::English},               {"de", "", SystemLanguage::German},
        {"xx", "", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceLanguage::FromLocale(c.language, c.country), c.expected) << c.language << "_" << c.country;
    }
}

TEST_F(LanguageTest, TheControllerSetsTheChosenLanguageWhenItStartsWithoutAnnouncingIt) {
    DeviceLanguage::SetOverride(SystemLanguage::ChineseSimplified);
    int announced = 0;
    // Subscribed before the controller starts, so an announcement made during start-up would be
    // counted.
    engine::Connection changed = LocalizationController::OnLanguageChanged().Subscribe([&] { ++announced; });
    auto* controller = scene->CreateGameObject("Localization")->AddComponent<LocalizationController>();
    controller->supportedLanguages =
        std::make_shared<dialogue::TextTable>(TableWith({"Default", "en", "zh-TW", "zh-CN"}));
    // The controller makes its choice when it starts in this frame, not when it is added, which
    // leaves room to assign the table first.
    Frame();
    EXPECT_EQ(dialogue::Localization::Language(), "zh-CN");
    EXPECT_EQ(announced, 0);
}

TEST_F(LanguageTest, ALanguageAlreadyInForceOrStoredWinsOverTheDevice) {
    // The device says English throughout, so any other result shows that something took precedence
    // over it.
    DeviceLanguage::SetOverride(SystemLanguage::English);
    auto offered = std::make_shared<dialogue::TextTable>(TableWith({"Default", "en", "zh-TW", "zh-CN"}));

    dialogue::Localization::SetLanguage("zh-CN");
    auto* first = scene->CreateGameObject("First")->AddComponent<LocalizationController>();
    first->supportedLanguages = offered;
    Frame();
    EXPECT_EQ(dialogue::Localization::Language(), "zh-CN") << "in force this run";

    // A new run: the runtime forgot, the preference remembers the player's pick.
    dialogue::Localization::SetLanguage("");
    engine::PreferenceStore::SetString(LocalizationController::LANGUAGE_PREFERENCE, "zh-TW");
    // Asks for the start language directly, which tests the stored choice without starting a
    // second controller.
    EXPECT_EQ(LocalizationController::StartLanguage(offered.get()), "zh-TW");
    // A stored language the game no longer offers falls back to the device's.
    engine::PreferenceStore::SetString(LocalizationController::LANGUAGE_PREFERENCE, "ja");
    // "ja" is not in the table, so the stored value is passed over and the English device decides.
    EXPECT_EQ(LocalizationController::StartLanguage(offered.get()), "en");
    engine::PreferenceStore::SetString(LocalizationController::LANGUAGE_PREFERENCE, "Default");
    // "Default" is in the table and is still refused: being listed there does not make it a
    // language a player can have chosen.
    EXPECT_EQ(LocalizationController::StartLanguage(offered.get()), "en");
}

TEST_F(LanguageTest, SetLanguageAnnouncesAChangeOnceAndOnlyLogsTheLanguageInForce) {
    int announced = 0;
    std::string seenByListener;
    // The listener notes the language at the moment it is called, so an event raised before the
    // change would show up as a wrong value.
    engine::Connection changed = LocalizationController::OnLanguageChanged().Subscribe([&] {
        ++announced;
        seenByListener = dialogue::Localization::Language();
    });
    testing_support::LogCapture log;

    LocalizationController::SetLanguage("en");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(seenByListener, "en") << "raised after the change";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Language set to en"));
    // The choice is stored as well, and this is the value StartLanguage reads on the next run.
    EXPECT_EQ(engine::PreferenceStore::GetString(LocalizationController::LANGUAGE_PREFERENCE), "en");

    // Repeating the call must leave the counter at 1; only the log shows that it was made.
    LocalizationController::SetLanguage("en");
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Language is already set to en"));
}
