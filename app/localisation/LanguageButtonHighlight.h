#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class RichText;
} // namespace engine

// Shows whether its button's language is the one in force: the button's image and label
// take the "current" colours, else the "other" colours. Follows every change of
// language while enabled. The image and label are non-owning references on the button.
class LanguageButtonHighlight : public engine::Component {
public:
    // Configured fields.
    std::string languageCode;
    engine::Image* image = nullptr;
    engine::RichText* label = nullptr;
    engine::Color currentFill;
    engine::Color currentText;
    engine::Color otherFill;
    engine::Color otherText;

    bool IsCurrent() const;
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection languageChanged_;
};
