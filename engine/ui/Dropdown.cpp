/*
 * Keeps a list of options with one selected index, mirrors the selected text in a caption, and
 * builds a pop-up list on demand. Changes of value go through Set, which clamps, stores, refreshes
 * the caption and then notifies. Show creates a full-canvas blocker and the list under the root
 * canvas, and Hide destroys both and drops their click connections. Clicking a row sets the value
 * before hiding, while clicking the blocker only hides.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGeometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

RectTransform* NewRect(GameObject* parent, const std::string& name) {
    GameObject* object = parent->CreateChild(name);
    return object->AddComponent<RectTransform>();
}

// Makes the rect fill its parent exactly.
void Stretch(RectTransform* rect) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

} // namespace

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Keeps the selected index where it still fits and clamps it otherwise, without notifying. The
    // inner max keeps the upper bound at 0 for an empty list, since std::clamp needs ordered
    // bounds.
    Set(std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1)), false);
    RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text, nullptr});
    RefreshCaption();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshCaption();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    // Whenever there are options, value_ is left as a valid index, which RefreshCaption relies on:
    // with three options, 9 becomes 2 and -1 becomes 0.
    int clamped = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    bool changed = clamped != value_;
    value_ = clamped;
    RefreshCaption();
    // Raised last, so listeners find the new value and caption in place; setting the current value
    // again raises nothing.
    if (changed && notify) onValueChanged_.Invoke(value_);
}

void Dropdown::SetCaptionText(RichText* caption) {
    caption_ = WeakRef<RichText>(caption);
    RefreshCaption();
}

void Dropdown::RefreshCaption() {
    RichText* caption = caption_.Get();
    if (!caption) return;
    caption->SetText(options_.empty() ? std::string() : options_[value_].text);
}

std::vector<GameObject*> Dropdown::ListItems() const {
    std::vector<GameObject*> out;
    for (const auto& item : items_) {
        // Rows are held weakly, so those already destroyed are skipped.
        if (GameObject* object = item.Get()) out.push_back(object);
    }
    return out;
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::Show() {
    auto* rect = dynamic_cast<RectTransform*>(transform());
    Canvas* canvas = rect ? CanvasGeometry::RootCanvas(*rect) : nullptr;
    // The list hangs from the root canvas, so without one it cannot open. Refusing while expanded
    // prevents a second blocker and list.
    if (!canvas || IsExpanded() || options_.empty()) return;
    GameObject* root = canvas->gameObject();
    // Last children of the root canvas draw over everything else on it.
    RectTransform* blocker = NewRect(root, "Dropdown Blocker");
    Stretch(blocker);
    // Fully transparent: the blocker is there to catch clicks outside the list, not to be seen.
    blocker->gameObject()->AddComponent<Image>()->SetColor(Color::Clear());
    auto* blockerButton = blocker->gameObject()->AddComponent<Button>();
    blockerButton->SetTransition(Selectable::Transition::None);
    itemConnections_.push_back(blockerButton->OnClick().Subscribe([this] { Hide(); }));
    blocker_ = WeakRef<GameObject>(blocker->gameObject());

    Rect own = rect->CanvasRect();
    RectTransform* list = NewRect(root, "Dropdown List");
    list->SetAnchorMin({0.0f, 0.0f});
    list->SetAnchorMax({0.0f, 0.0f});
    // The top-left pivot is placed on the dropdown's lower-left corner, so the list hangs below it
    // at the same width.
    list->SetPivot({0.0f, 1.0f});
    list->SetSizeDelta({own.width, itemHeight_ * static_cast<float>(options_.size())});
    list->SetAnchoredPosition({own.x, own.y});
    list->gameObject()->AddComponent<Image>()->SetColor(listColor_);
    list_ = WeakRef<GameObject>(list->gameObject());
    for (std::size_t i = 0; i < options_.size(); ++i) {
        RectTransform* item = NewRect(list->gameObject(), "Item " + std::to_string(i));
        item->SetAnchorMin({0.0f, 1.0f});
        item->SetAnchorMax({1.0f, 1.0f});
        item->SetPivot({0.5f, 1.0f});
        item->SetSizeDelta({0.0f, itemHeight_});
        // Rows are anchored to the top of the list and go down by one height each: with a height
        // of 40, row 2 sits at -80.
        item->SetAnchoredPosition({0.0f, -itemHeight_ * static_cast<float>(i)});
        auto* background = item->gameObject()->AddComponent<Image>();
        // The row of the current value gets a stronger tint than the others.
        background->SetColor(static_cast<int>(i) == value_ ? Color{1.0f, 1.0f, 1.0f, 0.18f} : Color{1.0f, 1.0f, 1.0f, 0.04f});
        auto* button = item->gameObject()->AddComponent<Button>();
        // Copied for the lambda, which runs long after the loop variable is gone.
        int index = static_cast<int>(i);
        itemConnections_.push_back(button->OnClick().Subscribe([this, index] {
            SetValue(index);
            Hide();
        }));
        RectTransform* label = NewRect(item->gameObject(), "Label");
        Stretch(label);
        // The label stretches with its row but stays 32 units narrower, leaving a horizontal
        // margin.
        label->SetSizeDelta({-32.0f, 0.0f});
        auto* text = label->gameObject()->AddComponent<RichText>();
        text->SetText(options_[i].text);
        text->SetFontSize(fontSize_);
        text->SetColor(itemTextColor_);
        text->SetWrap(false);
        // Lets clicks on the text reach the row's button.
        text->SetRaycastTarget(false);
        text->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        items_.emplace_back(item->gameObject());
    }
}

// Can be called with nothing open: the weak references then give null and the containers are
// already empty.
void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) GameObject::Destroy(list);
    if (GameObject* blocker = blocker_.Get()) GameObject::Destroy(blocker);
    list_ = WeakRef<GameObject>();
    blocker_ = WeakRef<GameObject>();
    items_.clear();
    // The connections die with their buttons; dropping them here is safe either way.
    itemConnections_.clear();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and blocker are children of the root canvas, so disabling this object would
    // otherwise leave them on screen.
    Hide();
}

} // namespace engine
