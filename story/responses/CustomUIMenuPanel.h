#pragma once

#include <string>
#include <string_view>

#include "ui/dialogue/UIResponseMenuPanel.h"

// The story's response menu: a diamond-locked choice loses its "[DIAMOND]" tag and shows
// the diamond icon after its text instead; its button (a LockableUIResponseButton) is
// locked while the response is disabled (not bought yet) and open once bought, and stays
// clickable either way, so a tap on a locked one asks for payment. Choices without the
// tag are set up as in every menu (a disabled one is greyed out and not clickable).
class CustomUIMenuPanel : public UIResponseMenuPanel {
public:
    static constexpr std::string_view DIAMOND_TEXTEMOJI_NAME = "<sprite=\"TextEmoji\" name=\"Diamond\">";

    // The text without its tags, with one space and the diamond icon after it.
    static std::string DiamondText(std::string_view text);

    void SetResponseButton(UIResponseButton& button, const dialogue::Response& response,
                           UIDialoguePanel* target) override;
};
