/*
 * Exercises the components that make widgets follow the language: labels that fetch their text, a
 * setter for font and outline, and the view behind the language buttons. A change goes through
 * LocalizationController::SetLanguage, which refreshes the enabled components. The components are
 * configured on inactive objects and then activated, because enabling them is what first applies
 * the language. The fixture owns the text table, and labels point to it without owning it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localisation/LocalizationAssets.h"
#include "app/localisation/LocalizationController.h"
#include "app/localisation/LocalizationView.h"
#include "app/localisation/LocalizeTextProperty.h"
#include "app/localisation/LocalizeTextPropertyModel.h"
#include "app/localisation/LocalizeUIBehaviour.h"
#include "dialogue/text/Localization.h"
#include "dialogue/text/TextTable.h"
#include "engine/assets/Assets.h"
#include "engine/core/CoreTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/FontCache.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "support/LogCapture.h"
#include "ui/UIController.h"
#include "ui/UIOverlay.h"

using engine::LogLevel;

namespace {

struct LocalizedComponents : CoreTestWorld {
    // Labels take the raw pointer and the controller shares ownership, so the table has to outlive
    // every label in the scene.
    std::shared_ptr<dialogue::TextTable> table = std::make_shared<dialogue::TextTable>();

    void SetUp() override {
        CoreTestWorld::SetUp();
        dialogue::Localization::SetLanguage("en");
        for (const char* language : {"en", "zh-TW", "zh-CN"}) table->AddLanguage(language);
        table->SetFieldText("UI_BACK", "Default", "Back");
        table->SetFieldText("UI_BACK", "en", "Back");
        table->SetFieldText("UI_BACK", "zh-TW", "返回");
        table->SetFieldText("UI_BACK", "zh-CN", "返回");
    }
    void TearDown() override {
        dialogue::Localization::SetLanguage("");
        engine::PreferenceStore::DeleteAll();
        // The scenes go first, so the components are gone before the assets are reset and while
        // the table still exists.
        scenes.UnloadAll();
        engine::Assets::Reset();
        CoreTestWorld::TearDown();
    }

    engine::GameObject* TextObject(const std::string& name) {
        engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::RichText>();
        return object;
    }
    // Returns a label that is already showing its text. The object is inactive while the table and
    // field name are set, because the component refreshes as soon as it is enabled and would
    // otherwise do so without them.
    LocalizeUIBehaviour* Label(const std::string& name) {
        engine::GameObject* object = TextObject(name);
        object->SetActive(false);
        auto* label = object->AddComponent<LocalizeUIBehaviour>();
        label->textTable = table.get();
        label->fieldName = "UI_BACK";
        object->SetActive(true);
        return label;
    }
};

} // namespace

TEST_F(LocalizedComponents, AChangeOfLanguageRefreshesEachEnabledLabelOnceAndThenAnnouncesIt) {
    LocalizeUIBehaviour* shown = Label("Shown");
    LocalizeUIBehaviour* hidden = Label("Hidden");
    auto* shownText = shown->gameObject()->GetComponent<engine::RichText>();
    // No frame has run yet, so the text can only come from the activation itself.
    EXPECT_EQ(shownText->GetText(), "Back") << "refreshed when enabled";
    hidden->SetEnabled(false);

    std::vector<std::string> localized;
    // Stores the text as it stands when the event fires, so a single vector shows how often it
    // fired and whether the text had changed by then. The hidden label would add its own entry if
    // it were refreshed while disabled.
    engine::Connection onShown = shown->OnLocalized.Subscribe([&] { localized.push_back(shownText->GetText()); });
    engine::Connection onHidden = hidden->OnLocalized.Subscribe([&] { localized.push_back("hidden"); });
    LocalizationController::SetLanguage("zh-TW");
    EXPECT_EQ(localized, (std::vector<std::string>{"返回"})) << "once, after the text changed";

    LocalizationController::SetLanguage("zh-TW");
    EXPECT_EQ(localized.size(), 1u) << "the language in force changes nothing";

    // The first choice at start-up is not announced, but labels follow it too.
    dialogue::Localization::SetLanguage("");
    LocalizationController::SetLanguage("en");
    EXPECT_EQ(shownText->GetText(), "Back");
}

TEST_F(LocalizedComponents, LabelsPutTheirTextOnAPlainTextWhenThereIsNoRichText) {
    // Built by hand because TextObject would add a RichText, and this test is about the case
    // without one.
    engine::GameObject* object = scene->CreateGameObject("Plain");
    object->SetActive(false);
    auto* text = object->AddComponent<engine::Text>();
    auto* label = object->AddComponent<LocalizeUIBehaviour>();
    label->textTable = table.get();
    label->fieldName = "UI_BACK";
    object->SetActive(true);
    LocalizationController::SetLanguage("zh-CN");
    EXPECT_EQ(text->GetText(), "返回");
}

TEST_F(LocalizedComponents, TextsTakeTheFontAndMaterialOfTheLanguageAndKeepThemForALanguageWithout) {
    auto model = LocalizationAssets::LoadTextPropertyModel(LocalizationAssets::TEXT_PROPERTY_TITLE);
    ASSERT_NE(model, nullptr);
    engine::GameObject* object = TextObject("Title");
    auto* text = object->GetComponent<engine::RichText>();
    // Inactive until the model is assigned, for the same reason as in Label.
    object->SetActive(false);
    auto* property = object->AddComponent<LocalizeTextProperty>();
    property->textPropertyModel = model;
    object->SetActive(true);
    Frame();
    // English has its own entry in the title model: the bold Latin font with an outline of 3.0.
    // Simplified Chinese below changes the font, the outline width and its colour together.
    EXPECT_EQ(text->FontPath(), engine::FontCache::LATIN_BOLD_FONT);
    EXPECT_FLOAT_EQ(text->OutlineWidth(), 3.0f);

    LocalizationController::SetLanguage("zh-CN");
    EXPECT_EQ(text->FontPath(), engine::FontCache::CJK_FONT);
    EXPECT_FLOAT_EQ(text->OutlineWidth(), 3.5f);
    EXPECT_EQ(text->OutlineColor(), engine::Color::FromBytes(0x3A, 0x2A, 0x4C));

    LocalizationController::SetLanguage("ja");
    // The previous language's font stays in place, so a language without an entry never leaves the
    // text without a font.
    EXPECT_EQ(text->FontPath(), engine::FontCache::CJK_FONT) << "no property for Japanese";

    // English would bring back the Latin font, so the CJK font still being there shows that a
    // disabled component is skipped.
    property->SetEnabled(false);
    LocalizationController::SetLanguage("en");
    EXPECT_EQ(text->FontPath(), engine::FontCache::CJK_FONT) << "disabled: not refreshed";
}

TEST_F(LocalizedComponents, AFontSetterWithoutATextOnlyWarns) {
    // Capturing starts before the component is added, since the warning is logged during
    // AddComponent and no frame follows.
    testing_support::LogCapture log;
    engine::GameObject* object = scene->CreateGameObject("Empty");
    object->AddComponent<LocalizeTextProperty>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Localize UI Text didn't find a localizable UI component on Empty."));
}

TEST_F(LocalizedComponents, TheLanguagePanelHasOneButtonPerOfferedLanguageInTheTablesOrder) {
    auto* ui = scene->CreateGameObject("UI")->AddComponent<UIController>();
    (void)ui;
    auto* controller = scene->CreateGameObject("Localization")->AddComponent<LocalizationController>();
    controller->supportedLanguages = table;
    auto* overlay = scene->CreateGameObject("LanguagePanel")->AddComponent<UIOverlay>();

    engine::GameObject* settings = scene->CreateGameObject("Settings");
    // Kept inactive until the controller, overlay and buttons are all assigned, so the view does
    // not start with half of its references.
    settings->SetActive(false);
    auto* view = settings->AddComponent<LocalizationView>();
    view->localizationController = controller;
    view->languagePanelButton = settings->CreateChild("Language")->AddComponent<engine::Button>();
    view->languagePanelUIOverlay = overlay;
    for (const char* name : {"English", "Traditional", "Simplified"}) {
        // The position in this list ties a button to a language, not the object's name: index 1
        // stands for the second language, zh-TW.
        view->languageButtons.push_back(settings->CreateChild(name)->AddComponent<engine::Button>());
    }
    settings->SetActive(true);
    Frame();

    view->languagePanelButton->Press();
    EXPECT_TRUE(overlay->IsTopOverlay());

    const char* expected[] = {"en", "zh-TW", "zh-CN"};
    // The order makes every press a real change: from English to zh-CN, back to en, then to zh-TW.
    // Starting with button 0 would pass even if it did nothing, because English is already in
    // force.
    for (int i : {2, 0, 1}) {
        view->languageButtons[i]->Press();
        EXPECT_EQ(dialogue::Localization::Language(), expected[i]) << "button " << i;
    }
}
