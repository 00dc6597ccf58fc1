#pragma once

#include <optional>

#include "engine/math/Color.h"

namespace engine {
class RichText;
}

// The look that goes with a font: outline and line spacing, tuned per font (the
// Chinese font needs more line spacing than the Latin one). Only the values that are set
// replace the text's own. Plain data, part of a LocalizeTextPropertyModel.
struct FontMaterial {
    std::optional<engine::Color> outlineColor;
    std::optional<float> outlineWidth;
    std::optional<float> lineSpacing;

    void ApplyTo(engine::RichText& text) const;
};
