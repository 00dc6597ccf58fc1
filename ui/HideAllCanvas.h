#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Canvas;
} // namespace engine

// Hides the interface so the player can look at the scene: Hide() turns off every
// canvas under the root except `currentCanvas` (the one holding the resume button),
// Resume() turns them back to how they were. The root's own canvas (the first listed)
// is never touched. The canvases are collected when the component starts; references
// are non-owning and a canvas destroyed since is skipped.
class HideAllCanvas : public engine::Component {
public:
    // Configured fields.
    engine::Button* resumeButton = nullptr;
    engine::Canvas* rootCanvas = nullptr;
    engine::Canvas* currentCanvas = nullptr;

    void Hide();
    void Resume();

    const std::vector<engine::WeakRef<engine::Canvas>>& CanvasList() const { return canvasList; }
    bool IsHidden() const { return hidden_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::WeakRef<engine::Canvas>> canvasList;
    std::vector<bool> canvasStates;
    bool hidden_ = false;
    engine::Connection resumeClick_;
};
