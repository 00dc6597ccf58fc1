#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/FontMaterial.h"
#include "dialogue/text/SystemLanguage.h"

// Authored content: which font (and font material) texts of one style use in each
// language. Shared and read only; owned by the asset system.
//
// Content file (catalog type "LocalizeTextPropertyModel"):
//   {"textProperties": [
//     {"language": "zh-TW", "font": "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
//      "fontMaterial": {"outlineColor": "#3A2A4CFF", "outlineWidth": 3, "lineSpacing": 1.1}}]}
// `language` is the runtime's language code; `font` and `fontMaterial` may be left out.
// An entry with an unknown language is skipped with a warning.
class LocalizeTextPropertyModel {
public:
    static constexpr const char* TYPE = "LocalizeTextPropertyModel";

    struct TextProperty {
        dialogue::SystemLanguage language = dialogue::SystemLanguage::Unknown;
        // A font file; empty keeps the text's font.
        std::string font;
        std::optional<FontMaterial> fontMaterial;
    };

    std::vector<TextProperty> textProperties;

    // The first property for `language`, or null.
    const TextProperty* GetTextProperty(dialogue::SystemLanguage language) const;

    static std::shared_ptr<LocalizeTextPropertyModel> Read(const std::string& text, const std::string& source,
                                                           std::string& problem);
};
