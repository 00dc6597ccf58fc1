#pragma once

#include <string>
#include <string_view>

class UIDialog_Notice;

// The one-button notices the economy shows ("not enough diamonds", "you received today's
// tickets"): a notice dialog from the scene's dialog controller, shown at once unless
// another dialog is showing, with the localised text of a key.
class EconomyNotice {
public:
    // The localised text of `key` with {0} filled by `value`.
    static std::string Text(std::string_view key, int value);
    // Spawns the notice with the text of `key`; null (logged by the dialog controller)
    // when the scene has no dialog controller.
    static UIDialog_Notice* Show(std::string_view key);
    // The same with {0} filled by `value`.
    static UIDialog_Notice* Show(std::string_view key, int value);

private:
    static UIDialog_Notice* ShowText(const std::string& text);
};
