/*
 * Assembles the designers' screen in code and wires its widgets to a SpreadsheetDownloader, which
 * does the work behind the buttons. Build makes the canvas inactive, adds the spreadsheet card,
 * the back button and the back key, then the debug panel, and switches the canvas on last.
 * BuildSpreadsheetPanel has to run before the back controls, because both of them call the
 * downloader it returns. Builder applies the command-line switch before it hands out Build, so the
 * settings file is chosen before the scene is built.
 */
#include "app/designer/DesignerScene.h"

#include "app/GameRoot.h"
#include "app/GameSceneServices.h"
#include "app/designer/DebugPanelPrefab.h"
#include "app/designer/DesignerSceneBackKey.h"
#include "app/localisation/LocalizedLabel.h"
#include "app/scenes/SceneLoader.h"
#include "app/views/AppViews.h"
#include "engine/app/CommandLine.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "tools/designer/SpreadsheetDownloader.h"
#include "tools/designer/SpreadsheetDownloaderSettings.h"
#include "ui/UIStyle.h"
#include "ui/buttons/AdvancedButton.h"
#include "ui/theme/UITheme.h"

using namespace engine;

namespace {

// Both halves share this size and sit at x -466 and 466. Their centres are 932 apart, so 932 - 860
// leaves a gutter of 72 units; panels wider than 932 would overlap.
constexpr Vector2 DESIGNER_PANEL_SIZE = {860.0f, 820.0f};
constexpr float DESIGNER_PANEL_X = 466.0f;
constexpr float DESIGNER_PANEL_Y = -70.0f;
constexpr Vector2 DESIGNER_BACK_SIZE = {300.0f, 104.0f};

// The text starts empty and left-aligned; the caller sets the words or hands the text to the
// downloader.
RichText* AddDesignerText(RectTransform* parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
                          Color color) {
    RichText* text = UIStyle::AddLabel(UIStyle::AddRect(parent, name, position, size), "", fontSize, color);
    text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    return text;
}

AdvancedButton* AddDesignerBackButton(Transform* canvas) {
    UITheme::ButtonParts parts = UITheme::AddCornerBackButton(canvas, DesignerScene::BACK_BUTTON, DESIGNER_BACK_SIZE);
    RichText* label = LocalizedLabel::Add(parts.labelRect, "UI_DESIGNER_BACK", UIStyle::BUTTON_LABEL_SIZE, UIStyle::INK,
                                          LocalizedLabel::Style::Heading);
    // One line only: a long translation shrinks, down to size 26, instead of breaking inside the
    // button.
    label->SetWrap(false);
    label->SetAutoSize(true, 26.0f, UIStyle::BUTTON_LABEL_SIZE);
    return parts.button;
}

// The spreadsheet card: what it does, the download with its progress, the last result,
// the saved copy and the way back to the shipped story.
SpreadsheetDownloader* BuildSpreadsheetPanel(Transform* canvas) {
    RectTransform* card = UITheme::AddCard(canvas, "SpreadsheetPanel", {-DESIGNER_PANEL_X, DESIGNER_PANEL_Y}, DESIGNER_PANEL_SIZE);
    LocalizedLabel::Add(UIStyle::AddRect(card, "Heading", {0.0f, 350.0f}, {760.0f, 70.0f}), "UI_DESIGNER_SPREADSHEET",
                        UITheme::SECTION_TITLE_SIZE, UIStyle::ACCENT, LocalizedLabel::Style::Heading);
    LocalizedLabel::Add(UIStyle::AddRect(card, "Explanation", {0.0f, 262.0f}, {760.0f, 100.0f}),
                        "UI_DESIGNER_SPREADSHEET_HINT", UITheme::CAPTION_SIZE, UITheme::MUTED_INK);

    // The component sits on the card itself, so it shares a lifetime with the widgets it points at
    // and with the buttons whose handlers capture it.
    auto* downloader = card->gameObject()->AddComponent<SpreadsheetDownloader>();
    downloader->downloadButton =
        AppViews::AddLabelledButton(card, DesignerScene::DOWNLOAD_BUTTON, {0.0f, 150.0f}, UITheme::BUTTON_SIZE,
                                    UITheme::ButtonKind::Primary, UIButtonCategory::Default, "UI_DESIGNER_DOWNLOAD");
    Slider* slider = UITheme::AddSlider(card, "DownloadProgressSlider", {-150.0f, 50.0f}, 460.0f);
    // It only shows the progress: a designer cannot drag it, and it has no knob, so the
    // fill runs the whole track.
    slider->SetInteractable(false);
    if (Transform* knob = slider->transform()->Find("Handle Slide Area")) knob->gameObject()->SetActive(false);
    // A dynamic_cast of a null pointer is null too, so a slider without this child skips the
    // adjustment instead of crashing.
    if (auto* fillArea = dynamic_cast<RectTransform*>(slider->transform()->Find("Fill Area"))) {
        fillArea->SetSizeDelta({0.0f, fillArea->SizeDelta().y});
    }
    // With no extra size and no offset, the fill's rectangle is just what its anchors span, so no
    // margin is left at either end of the track.
    if (auto* fill = dynamic_cast<RectTransform*>(slider->transform()->Find("Fill Area/Fill"))) {
        fill->SetSizeDelta({0.0f, 0.0f});
        fill->SetAnchoredPosition({0.0f, 0.0f});
    }
    downloader->progressSlider = slider;
    downloader->progressText =
        AddDesignerText(card, "DownloadProgressText", {240.0f, 50.0f}, {300.0f, 60.0f}, UITheme::CAPTION_SIZE, UIStyle::INK);
    // Overrides the left alignment that AddDesignerText gives, which keeps the right end of the
    // text in place as its length changes.
    downloader->progressText->SetAlignment(HorizontalAlignment::Right, VerticalAlignment::Middle);
    downloader->progressText->SetWrap(false);
    downloader->progressText->SetAutoSize(true, 22.0f, UITheme::CAPTION_SIZE);

    RectTransform* statusBand = UIStyle::AddRect(card, "StatusBand", {0.0f, -90.0f}, {780.0f, 180.0f});
    UIStyle::AddRoundedImage(statusBand, UITheme::BACKDROP, 24);
    downloader->statusText =
        AddDesignerText(statusBand, "DownloadStatusText", {0.0f, 0.0f}, {730.0f, 160.0f}, UITheme::CAPTION_SIZE, UIStyle::INK);
    downloader->statusText->SetAutoSize(true, 22.0f, UITheme::CAPTION_SIZE);
    // Set here so that the band is not blank before the first download.
    downloader->statusText->SetText(
        UIStyle::TextOr("UI_DESIGNER_STATUS_IDLE", "Press the button to fetch the latest script."));
    downloader->savedCopyText =
        AddDesignerText(card, "SavedCopyText", {0.0f, -245.0f}, {760.0f, 100.0f}, 26.0f, UITheme::MUTED_INK);
    downloader->savedCopyText->SetAutoSize(true, 20.0f, 26.0f);
    AdvancedButton* shipped =
        AppViews::AddLabelledButton(card, DesignerScene::USE_SHIPPED_BUTTON, {0.0f, -345.0f}, {600.0f, 96.0f},
                                    UITheme::ButtonKind::Secondary, UIButtonCategory::Default, "UI_DESIGNER_USE_SHIPPED");

    downloader->infoColor = UIStyle::INK;
    downloader->failureColor = UIStyle::ACCENT;
    downloader->successColor = Color{0.16f, 0.50f, 0.36f, 1.0f};
    downloader->shippedDatabaseFile = Assets::System().ContentRoot() / GameRoot::STORY_DATABASE_FILE;
    // Passes both arguments on unchanged, so whoever calls it decides about the loading screen. It
    // captures nothing and can safely outlive this function.
    downloader->loadScene = [](const std::string& scene, bool useLoadingScene) {
        SceneLoader::LoadSceneAsync(scene, useLoadingScene);
    };
    // The connection is released instead of stored, so nothing here can unsubscribe the handler
    // later. That suits a handler whose captured downloader sits on the parent card of the button.
    downloader->downloadButton->OnClick().Subscribe([downloader] { downloader->DownloadSpreadsheet(); }).Release();
    shipped->OnClick().Subscribe([downloader] { downloader->UseShippedStory(); }).Release();
    return downloader;
}

} // namespace

void DesignerScene::RegisterFlags(CommandLine& commandLine) {
    commandLine.AddFlag("--designer-settings", true,
                        "designer scene: read the spreadsheet download's settings from this file instead of the catalog's");
}

SceneBuilder DesignerScene::Builder(const EngineOptions& options) {
    // The override is static, set once before the returned Build runs, so it does not depend on
    // any downloader existing yet.
    if (options.Has("--designer-settings")) SpreadsheetDownloaderSettings::SetOverrideFile(options.Get("--designer-settings"));
    return Build;
}

void DesignerScene::Build(Scene& scene) {
    GameSceneServices::Build(scene);
    AppViews::BuildDuskBackdrop(scene);

    GameObject* canvasObject = AppViews::AddCanvas(scene, "DesignerCanvas");
    // Held inactive so that components do not wake with half their fields filled; the back key,
    // for one, gets its downloader only after AddComponent has returned.
    canvasObject->SetActive(false);
    Transform* canvas = canvasObject->transform();
    LocalizedLabel::Add(UIStyle::AddRect(canvas, "Title", {0.0f, 440.0f}, {1000.0f, 100.0f}), "UI_DESIGNER_TITLE",
                        UITheme::SCREEN_TITLE_SIZE, UIStyle::ON_ACCENT, LocalizedLabel::Style::Heading);
    SpreadsheetDownloader* downloader = BuildSpreadsheetPanel(canvas);
    AdvancedButton* back = AddDesignerBackButton(canvas);
    back->OnClick().Subscribe([downloader] { downloader->BackMenu(); }).Release();
    // Shares the downloader with the back button, so the key and the button leave the scene by the
    // same call.
    canvasObject->AddComponent<DesignerSceneBackKey>()->downloader = downloader;

    // The debug tools on the right: unlocks, currencies, relationships, the log, shortcuts.
    RectTransform* debugPanelArea =
        UIStyle::AddRect(canvas, DEBUG_PANEL_AREA, {DESIGNER_PANEL_X, DESIGNER_PANEL_Y}, DESIGNER_PANEL_SIZE);
    // Filled while the canvas is still off, in the half mirrored across the centre from the
    // spreadsheet card.
    DebugPanelPrefab::Build(scene, debugPanelArea);

    canvasObject->SetActive(true);
}
