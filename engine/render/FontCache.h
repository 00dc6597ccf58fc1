#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open fonts by file and pixel size, shared by every text. A font that cannot be
// opened is logged once and then reported as null.
class FontCache {
public:
    static constexpr const char* LATIN_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* LATIN_BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The font at a pixel size. Bold DejaVu is its own file; any other font is
    // emboldened by SDL_ttf (a separate instance, so the regular one stays regular).
    static TTF_Font* Get(const std::string& path, int pixelSize, bool bold = false);
    // The font used for characters that a text's own font lacks (Chinese in a Latin font).
    static const std::string& FallbackPath();
    static void SetFallbackPath(std::string path);
    // Increases whenever the fallback font changes (text sizes measured before are stale).
    static unsigned long FallbackVersion();
    // Closes every font (texts reopen what they need).
    static void Clear();
};

} // namespace engine
