#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class RichText;
} // namespace engine

// One row of the prize table: the prize's description and its chance ("40%"), over a
// darker band on every second row. The description is the text of `descriptionKey` with
// the quantity put in, written again on every language change. The texts and the band
// are the row's own children.
class UILuckyDrawListItem : public engine::Component {
public:
    // Configured fields.
    engine::RichText* descriptionText = nullptr;
    engine::RichText* chanceText = nullptr;
    engine::GameObject* darkImage = nullptr;
    // What the description is made of, for the language changes.
    std::string descriptionKey;
    int quantity = 0;

    // Writes both texts.
    void Initialise(const std::string& description, const std::string& chance);
    // The description of `descriptionKey` with `quantity`, in the current language.
    std::string LocalisedDescription() const;
    void SetDark(bool isDark);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string chance_;
    engine::Connection languageChanged_;
};
