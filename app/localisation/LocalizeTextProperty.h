#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class RichText;
class Text;
} // namespace engine
class LocalizeTextPropertyModel;

// Puts the font (and font material) of the current language on the text of its object,
// from a shared text style (`textPropertyModel`). Only rich text changes; a plain text
// keeps its font (it draws missing characters from the fallback font by itself).
// Refreshes when enabled, when it starts and on every language change while enabled.
// The text components are found on first use and cached (non-owning, same object).
class LocalizeTextProperty : public engine::Component {
public:
    // Configured field.
    std::shared_ptr<const LocalizeTextPropertyModel> textPropertyModel;

    void UpdateTextProperty();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void FindTextComponents();

    bool searched_ = false;
    engine::Text* uiText_ = nullptr;
    engine::RichText* richText_ = nullptr;
    engine::Connection languageChanged_;
};
