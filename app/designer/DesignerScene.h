#pragma once

#include <string>

#include "engine/core/SceneManager.h"

namespace engine {
class CommandLine;
class RectTransform;
class Scene;
struct EngineOptions;
} // namespace engine

// The designers' screen, reached through the hidden entrance of the main menu (or
// `--scene DesignerScene`): over the dusk backdrop, the story spreadsheet's download on
// the left (SpreadsheetDownloader: the download button, its progress, the last result,
// the saved copy and a way back to the shipped story), the debug tools' area on the
// right, and the back button (and the back key) to the main menu without the loading
// screen.
class DesignerScene {
public:
    static constexpr const char* SCENE_NAME = "DesignerScene";
    static constexpr const char* DOWNLOAD_BUTTON = "DownloadSpreadsheetButton";
    static constexpr const char* USE_SHIPPED_BUTTON = "UseShippedStoryButton";
    static constexpr const char* BACK_BUTTON = "DesignerBackButton";
    // The right half, filled by the debug panel.
    static constexpr const char* DEBUG_PANEL_AREA = "DebugPanelArea";

    // `--designer-settings FILE`.
    static void RegisterFlags(engine::CommandLine& commandLine);
    // The scene's builder with the run's switches applied.
    static engine::SceneBuilder Builder(const engine::EngineOptions& options);
    static void Build(engine::Scene& scene);
};
