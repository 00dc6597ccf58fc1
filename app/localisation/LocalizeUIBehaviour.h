#pragma once

#include <string>

#include "dialogue/text/LocalizeUI.h"
#include "engine/core/Event.h"

namespace engine {
class RichText;
class Text;
} // namespace engine

// A localised label: shows a key of a text table in the current language on the rich
// text (or else the plain text) of its object, refreshes once on every language change
// while enabled, and raises OnLocalized after each refresh (the lucky-draw screens put
// their numbers back into the text then). The text component is found on first use.
class LocalizeUIBehaviour : public dialogue::LocalizeUI {
public:
    // Configured field: show the rich text in bold markup, so that a font without a bold
    // face (the CJK font) is drawn bold as well. CurrentText() stays the plain text.
    bool bold = false;

    engine::Event<> OnLocalized;

    void UpdateText() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void ApplyText(const std::string& text) override;

private:
    bool searched_ = false;
    engine::RichText* richText_ = nullptr;
    engine::Text* uiText_ = nullptr;
    engine::Connection languageChanged_;
};
