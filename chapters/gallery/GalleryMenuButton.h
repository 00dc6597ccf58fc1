#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}
class UIMenu;

// The main menu's way into the gallery: while enabled, a press of the button on its
// object pushes the gallery's menu. The menu lives in the same scene.
class GalleryMenuButton : public engine::Component {
public:
    // Settings.
    UIMenu* galleryMenu = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* button = nullptr;
    engine::Connection click;
};
