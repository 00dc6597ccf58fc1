/*
 * Looks up translated texts by key and language and checks every step of the fallback, then the
 * global current language, the conversion of locale names, a label that follows the language and
 * the JSON form of a table. The lookup, runtime and JSON tests share one small table filled in
 * SetUp. The current language and the blank-translation switch are static state that outlives a
 * test, so the fixture puts both back in TearDown.
 */
#include <gtest/gtest.h>

#include "dialogue/DialogueSystem.h"
#include "dialogue/text/LocalizeUI.h"
#include "dialogue/text/Localization.h"
#include "engine/core/CoreTestWorld.h"
#include "dialogue/text/SystemLanguage.h"
#include "dialogue/text/TextTable.h"
#include "dialogue/text/TextTableJson.h"

using namespace dialogue;

namespace {

struct TextTables : ::testing::Test {
    TextTable table;
    void SetUp() override {
        table.SetFieldText("GREETING", "Default", "Hello");
        table.SetFieldText("GREETING", "zh-TW", "你好");
        // The stored value holds a backslash and the letter n, two characters; a lookup is
        // expected to turn them into one real line break.
        table.SetFieldText("TWO_LINES", "Default", "one\\ntwo");
        table.SetFieldText("ONLY_DEFAULT", "Default", "only");
        table.SetFieldText("ONLY_CHINESE", "zh-TW", "只有");
        // "en" is a known language without a single text, so each lookup in it has to go through
        // the fallback.
        table.AddLanguage("en");
    }
    // Neither setting belongs to the table, so destroying the fixture would not restore them. A
    // language left at "zh-TW" would break the next test that expects "".
    void TearDown() override {
        Localization::SetLanguage("");
        TextTable::useDefaultLanguageForBlankTranslations = true;
    }
};

struct LookupCase {
    const char* key;
    const char* language;
    const char* expected;
};

} // namespace

TEST_F(TextTables, LookupsFallBackToTheDefaultLanguageAndThenToTheKey) {
    // The fallback goes from the asked language to "Default" and then to the key. "de" is not a
    // language of the table and still gives "Hello"; ONLY_CHINESE has neither an "en" nor a
    // "Default" text, so the key itself comes back.
    const LookupCase cases[] = {
        {"GREETING", "zh-TW", "你好"},   {"GREETING", "en", "Hello"},      {"GREETING", "", "Hello"},
        {"GREETING", "de", "Hello"},     {"ONLY_DEFAULT", "zh-TW", "only"}, {"ONLY_CHINESE", "en", "ONLY_CHINESE"},
        {"MISSING", "zh-TW", "MISSING"}, {"TWO_LINES", "en", "one\ntwo"},
    };
    for (const LookupCase& c : cases) {
        EXPECT_EQ(table.GetFieldTextForLanguage(c.key, c.language), c.expected) << c.key << " in " << c.language;
    }
    // With the switch off the middle step is skipped: the blank "zh-TW" text gives the key
    // although a "Default" text exists.
    TextTable::useDefaultLanguageForBlankTranslations = false;
    EXPECT_EQ(table.GetFieldTextForLanguage("ONLY_DEFAULT", "zh-TW"), "ONLY_DEFAULT");
}

TEST_F(TextTables, TheCurrentLanguageIsEmptyUntilSetAndChangesRaiseOnce) {
    EXPECT_EQ(Localization::Language(), "");
    EXPECT_EQ(table.GetFieldText("GREETING"), "Hello");
    int changes = 0;
    engine::Connection connection = Localization::OnLanguageChanged().Subscribe([&] { ++changes; });
    Localization::SetLanguage("zh-TW");
    // Setting the language that is already current must not raise the event again, so the count
    // stays at 1.
    Localization::SetLanguage("zh-TW");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(table.GetFieldText("GREETING"), "你好");
}

TEST_F(TextTables, LanguagesKeepTheirOrderWithDefaultFirst) {
    // The order is that of first mention in SetUp: "Default" and "zh-TW" come in with the first
    // key, "en" is added last.
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"Default", "zh-TW", "en"}));
    EXPECT_TRUE(table.HasLanguage("en"));
    EXPECT_FALSE(table.HasLanguage("fr"));
}

TEST(SystemLanguages, CodesConvertBothWays) {
    EXPECT_EQ(SystemLanguages::ToCode(SystemLanguage::ChineseTraditional), "zh-TW");
    EXPECT_EQ(SystemLanguages::ToCode(SystemLanguage::ChineseSimplified), "zh-CN");
    EXPECT_EQ(SystemLanguages::ToCode(SystemLanguage::Chinese), "zh");
    EXPECT_EQ(SystemLanguages::ToCode(SystemLanguage::Unknown), "");
    EXPECT_EQ(SystemLanguages::FromCode("en"), SystemLanguage::English);
    EXPECT_EQ(SystemLanguages::FromCode("xx"), SystemLanguage::Unknown);
    // An encoding after "." or a modifier after "@" does not matter. For Chinese the region or
    // script decides: TW, HK and Hant mean Traditional, CN and Hans Simplified, and a bare "zh"
    // stays undecided. "C" and the empty name stand for no language.
    const std::pair<const char*, SystemLanguage> locales[] = {
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_Hant_TW", SystemLanguage::ChineseTraditional},  {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},      {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},            {"de_DE@euro", SystemLanguage::German},
        {"C", SystemLanguage::Unknown},                      {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, expected] : locales) {
        EXPECT_EQ(SystemLanguages::FromLocaleName(locale), expected) << locale;
    }
}

namespace {
struct LabelWorld : CoreTestWorld {};
} // namespace

TEST_F(LabelWorld, LocalisedLabelsRefreshWhenTheLanguageChanges) {
    TextTable table;
    table.SetFieldText("GREETING", "Default", "Hello");
    table.SetFieldText("GREETING", "zh-TW", "你好");
    auto* label = scene->CreateGameObject("Label")->AddComponent<LocalizeUI>();
    label->textTable = &table;
    label->fieldName = "GREETING";
    // The first text is fetched by hand; after the language change below nobody calls UpdateText,
    // so the new text can come only from the label's own listening.
    label->UpdateText();
    EXPECT_EQ(label->CurrentText(), "Hello");
    Localization::SetLanguage("zh-TW");
    EXPECT_EQ(label->CurrentText(), "你好");
    // The label is switched off before the language changes, so its text must stay the Chinese
    // one. Setting "" also clears the static language again, which this fixture does not do in a
    // TearDown of its own here.
    label->gameObject()->SetActive(false);
    Localization::SetLanguage("");
    EXPECT_EQ(label->CurrentText(), "你好") << "a disabled label does not listen";
}

TEST_F(TextTables, TheRuntimesOwnTableAnswersGetLocalizedText) {
    DialogueSystem system;
    // No table has been set yet, so the key is the answer.
    EXPECT_EQ(system.GetLocalizedText("GREETING"), "GREETING");
    system.SetTextTable(&table);
    Localization::SetLanguage("zh-TW");
    EXPECT_EQ(system.GetLocalizedText("GREETING"), "你好");
    EXPECT_EQ(system.GetLocalizedText("NOPE"), "NOPE");
}

TEST_F(TextTables, JsonRoundTripKeepsLanguagesKeysAndTexts) {
    std::string json = TextTableJson::Write(table);
    std::optional<TextTable> read = TextTableJson::Read(json);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Languages(), table.Languages());
    EXPECT_EQ(read->Keys(), table.Keys());
    EXPECT_EQ(read->GetFieldTextForLanguage("GREETING", "zh-TW"), "你好");
    EXPECT_EQ(read->GetFieldTextForLanguage("TWO_LINES", "en"), "one\ntwo");
    // Writing the table that was read must give the same string, which also catches losses the
    // checks above do not name.
    EXPECT_EQ(TextTableJson::Write(*read), json);

    std::string error;
    // An empty text, a root that is not an object, a language that is not a string, and a missing
    // language list must each fail the whole read.
    for (const char* bad : {"", "[]", "{\"languages\":[1],\"fields\":[]}", "{\"fields\":[]}"}) {
        EXPECT_FALSE(TextTableJson::Read(bad, &error).has_value()) << bad;
        EXPECT_FALSE(error.empty());
    }
    // Damaged fields are skipped instead: the one without a key and the bare 5 vanish, and "A"
    // remains. Its single text belongs to "Default", so "en" is blank and falls back to "a".
    std::optional<TextTable> partial =
        TextTableJson::Read(R"({"languages":["Default","en"],"fields":[{"key":"A","texts":["a"]},{"texts":[]},5]})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->Keys(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(partial->GetFieldTextForLanguage("A", "en"), "a");
}
