#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class RichText;
class Sprite;

// A button showing the chosen option; a click opens the list of options below it
// (drawn over everything on its canvas, with a transparent blocker behind it that
// closes the list when pressed). Choosing an option sets Value, closes the list and
// raises OnValueChanged with the index. SetValue raises it on a change;
// SetValueWithoutNotify does not. The list is built from code each time it opens and
// destroyed when it closes.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    const std::vector<OptionData>& Options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    int Value() const { return value_; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    Event<int>& OnValueChanged() { return onValueChanged_; }

    void SetCaptionText(RichText* caption);
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height; }
    void SetListColors(Color background, Color text) {
        listColor_ = background;
        itemTextColor_ = text;
    }
    void SetFontSize(float size) { fontSize_ = size; }

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The list's option objects while it is shown (tests press them).
    std::vector<GameObject*> ListItems() const;

    void OnPointerClick(PointerEventData& event) override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void RefreshCaption();

    std::vector<OptionData> options_;
    int value_ = 0;
    WeakRef<RichText> caption_;
    float itemHeight_ = 64.0f;
    float fontSize_ = 32.0f;
    Color listColor_{0.15f, 0.16f, 0.2f, 1.0f};
    Color itemTextColor_ = Color::White();
    WeakRef<GameObject> list_;
    WeakRef<GameObject> blocker_;
    std::vector<WeakRef<GameObject>> items_;
    std::vector<Connection> itemConnections_;
    Event<int> onValueChanged_;
};

} // namespace engine
