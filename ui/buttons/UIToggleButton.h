#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class Image;
class Sprite;
} // namespace engine

// A two-state button (the story's auto-play button): each click flips isOn, and the
// image on the same object shows onSprite in onColor or offSprite in offColor. The
// button and image are found when created (non-owning; without either the toggle only
// keeps its state).
class UIToggleButton : public engine::Component {
public:
    // Configured fields. The colours are authored as 8-bit RGBA.
    std::shared_ptr<engine::Sprite> onSprite;
    std::shared_ptr<engine::Sprite> offSprite;
    engine::Color onColor = engine::Color::FromBytes(255, 255, 255, 255);
    engine::Color offColor = engine::Color::FromBytes(160, 160, 160, 255);

    // Found when created.
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;

    bool isOn = true;

    // Sets the state from code (no click) and shows it.
    void Initialise(bool status);
    bool IsOn() const { return isOn; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    engine::Connection click_;
};
