/*
 * Remembers and restores canvases by index: Start lists them and sizes canvasStates to match, Hide
 * fills the states and Resume applies them. Because both vectors share their indexes, an entry
 * whose canvas is gone is skipped, not erased. hidden_ makes the two calls take effect only in
 * turn.
 */
#include "ui/HideAllCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"

using namespace engine;

void HideAllCanvas::Start() {
    canvasList.clear();
    if (rootCanvas) {
        for (Canvas* canvas : rootCanvas->gameObject()->GetComponentsInChildren<Canvas>()) canvasList.emplace_back(canvas);
    }
    if (currentCanvas) currentCanvas->SetEnabled(false);
    canvasStates.assign(canvasList.size(), false);
}

void HideAllCanvas::OnEnable() {
    if (resumeButton) resumeClick_ = resumeButton->OnClick().Subscribe([this] { Resume(); });
}

void HideAllCanvas::OnDisable() { resumeClick_.Disconnect(); }

void HideAllCanvas::Hide() {
    // A second Hide would remember the hidden states and lose the real ones.
    if (hidden_) return;
    for (std::size_t i = 1; i < canvasList.size(); ++i) {
        Canvas* canvas = canvasList[i].Get();
        if (!canvas) continue;
        canvasStates[i] = canvas->Enabled();
        // Start turned currentCanvas off, so the state just remembered for it is normally false
        // and Resume hides it again.
        canvas->SetEnabled(canvas == currentCanvas);
    }
    hidden_ = true;
}

void HideAllCanvas::Resume() {
    Log::Info("Resume canvas");
    // Without a Hide before, the remembered states are not real ones.
    if (!hidden_) return;
    for (std::size_t i = 1; i < canvasList.size(); ++i) {
        if (Canvas* canvas = canvasList[i].Get()) canvas->SetEnabled(canvasStates[i]);
    }
    hidden_ = false;
}
