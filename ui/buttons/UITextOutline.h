#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class RichText;
}

// Gives the rich text on its object its authored outline colour when it starts (the
// outline's width stays the text's own). The text is found on first use.
class UITextOutline : public engine::Component {
public:
    // Configured field.
    engine::Color outlineColor = engine::Color::Black();

    engine::RichText* Text();

    void Start() override;

private:
    engine::RichText* text_ = nullptr;
};
