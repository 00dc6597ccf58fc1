#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class SpreadsheetDownloader;

// The device's back key in the designer scene: once no pop-up is left to close (the UI
// controller found both stacks empty), it goes back to the main menu like the back button.
class DesignerSceneBackKey : public engine::Component {
public:
    // Not owned; a component of the same scene.
    SpreadsheetDownloader* downloader = nullptr;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection emptyBack_;
};
