/*
 * Builds the language panel from code, opens it through the settings button and switches language
 * by pressing its buttons. Each press goes through the view to the controller, and the test then
 * reads the title's text and font and the buttons' colours to see that the change came back to the
 * widgets. The fixture starts in English, so button 0 is the highlighted one at first.
 */
#include <gtest/gtest.h>

#include "app/localisation/LanguagePanel.h"
#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizationController.h"
#include "app/localisation/LocalizationView.h"
#include "dialogue/text/Localization.h"
#include "engine/core/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/ui/buttons/ButtonTestWorld.h"
#include "ui/UIController.h"
#include "ui/UIOverlayDefault.h"
#include "ui/UIStyle.h"

namespace {

struct LanguagePanelTest : ButtonTestWorld {
    LanguagePanel::Parts parts;

    void SetUp() override {
        ButtonTestWorld::SetUp();
        dialogue::Localization::SetLanguage("en");
        scene->CreateGameObject("UI")->AddComponent<UIController>();
        auto* controller = scene->CreateGameObject("Localization")->AddComponent<LocalizationController>();
        // The game's own UI texts, so the titles expected below must match that table.
        controller->supportedLanguages = LocalizationAssets::UITextTable();
        auto* open = Widget("LanguageButton")->AddComponent<engine::Button>();
        parts = LanguagePanel::Build(canvas->transform(), controller, open);
        Step();
    }
    void TearDown() override {
        dialogue::Localization::SetLanguage("");
        engine::PreferenceStore::DeleteAll();
        ButtonTestWorld::TearDown();
    }
    // The path follows the hierarchy that Build creates; renaming "Panel" or "Title" there breaks
    // this lookup.
    engine::RichText* Title() const {
        return parts.overlay->gameObject()->transform()->Find("Panel/Title")->gameObject()->GetComponent<engine::RichText>();
    }
    // The accent colour on a button's image is the mark of the current language.
    bool Highlighted(int i) const {
        return parts.languageButtons[i]->gameObject()->GetComponent<engine::Image>()->GetColor() == UIStyle::ACCENT;
    }
};

} // namespace

TEST_F(LanguagePanelTest, TheSettingsButtonOpensThePanelAndEachButtonSwitchesToItsLanguage) {
    ASSERT_EQ(parts.languageButtons.size(), 3u);
    EXPECT_FALSE(parts.overlay->IsOpen());
    parts.view->languagePanelButton->Press();
    EXPECT_TRUE(parts.overlay->IsOpen());
    EXPECT_EQ(Title()->GetText(), "<b>Choose a Language</b>") << "headings are bold in every language";
    EXPECT_TRUE(Highlighted(0));

    parts.languageButtons[2]->Press();
    EXPECT_EQ(dialogue::Localization::Language(), "zh-CN");
    EXPECT_EQ(Title()->GetText(), "<b>选择语言</b>");
    EXPECT_EQ(Title()->FontPath(), engine::FontCache::CJK_FONT);
    EXPECT_FALSE(Highlighted(0));
    EXPECT_TRUE(Highlighted(2));

    parts.languageButtons[1]->Press();
    EXPECT_EQ(Title()->GetText(), "<b>選擇語言</b>");
    // Read while Traditional Chinese is in force, since a label wrongly translated with the rest
    // would still say "English" in English.
    const auto* label = parts.languageButtons[0]->transform()->Find("Label")->gameObject()->GetComponent<engine::RichText>();
    EXPECT_EQ(label->GetText(), "<b>English</b>") << "each language is named in its own script";
}
