#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {
class RectTransform;
class RichText;
} // namespace engine

// The usual localised label of a screen: a centred, wrapping rich text in the UI look
// that shows `key` of the UI text table in the current language and in that language's
// font (body or heading style), both refreshed on every language change. Headings are
// bold in every language (through bold markup, so the CJK font, which has no bold face,
// is drawn bold too). The components live on the rect's object.
class LocalizedLabel {
public:
    enum class Style { Body, Heading };

    static engine::RichText* Add(engine::RectTransform* rect, const std::string& key, float size, engine::Color color,
                                 Style style = Style::Body);
};
