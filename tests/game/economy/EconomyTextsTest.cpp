#include <gtest/gtest.h>

#include "app/localisation/LocalizationAssets.h"
#include "dialogue/text/TextTable.h"

// Every fixed text the economy shows is in the shipped table in all three languages (the
// localisation tests check that each translation keeps its placeholders).
TEST(EconomyTexts, EveryKeyTheEconomyShowsIsTranslated) {
    std::shared_ptr<const dialogue::TextTable> table = LocalizationAssets::UITextTable();
    ASSERT_NE(table, nullptr);
    for (const char* key :
         {"DIAMOND_REMOVE_FAIL", "COIN_REMOVE_FAIL", "DAILY_FREE_TICKET", "ADS_TICKET_REWARD", "ADS_TICKET_FAIL",
          "FREE_TICKET_CONFIRM", "ADS_TICKET_CONFIRM", "FREE_TICKET_REMINDER", "ADS_LOADING", "UI_TICKET_HELPER",
          "UI_DIAMOND_HELPER", "UI_COIN_HELPER", "HOUSE_ADVERT_LABEL", "HOUSE_ADVERT_TITLE", "HOUSE_ADVERT_LINE",
          "HOUSE_ADVERT_COUNTDOWN", "UI_CLOSE"}) {
        for (const char* language : {"en", "zh-TW", "zh-CN"}) {
            EXPECT_FALSE(table->GetRawText(key, language).empty()) << key << " in " << language;
        }
    }
}
