#include "story/responses/CustomUIMenuPanel.h"

#include "engine/core/StringUtil.h"
#include "story/responses/DialogueResponseController.h"
#include "story/responses/LockableUIResponseButton.h"

std::string CustomUIMenuPanel::DiamondText(std::string_view text) {
    std::string shown(text);
    const std::string_view tag = DialogueResponseController::DIAMOND_TAG;
    for (std::size_t at = shown.find(tag); at != std::string::npos; at = shown.find(tag, at)) shown.erase(at, tag.size());
    // The tag's own spacing ("[DIAMOND] Ask him") goes with it.
    std::string_view trimmed = engine::Trim(shown);
    return std::string(trimmed) + " " + std::string(DIAMOND_TEXTEMOJI_NAME);
}

void CustomUIMenuPanel::SetResponseButton(UIResponseButton& button, const dialogue::Response& response,
                                          UIDialoguePanel* target) {
    auto* lockable = dynamic_cast<LockableUIResponseButton*>(&button);
    if (!DialogueResponseController::IsDiamondResponse(response.formattedText)) {
        if (lockable) lockable->SetIsLocked(false);
        UIResponseMenuPanel::SetResponseButton(button, response, target);
        return;
    }
    dialogue::Response shown = response;
    shown.formattedText = DiamondText(response.formattedText);
    if (lockable) lockable->SetIsLocked(!response.enabled);
    UIResponseMenuPanel::SetResponseButton(button, shown, target);
    // Locked or not, a diamond choice answers a tap: a locked one asks for payment. A
    // plain button cannot ask, so it keeps the response's own flag.
    if (lockable) button.SetClickable(true);
}
