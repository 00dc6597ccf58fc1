/*
 * Keeps an edited string, a caret and a focus flag, and mirrors them into a text, a placeholder
 * and a caret image. Typing and deleting edit a copy of the text and pass it to Change, the one
 * place that stores text, which refreshes the visuals and raises the change event. The caret
 * counts code points while the string holds UTF-8 bytes, so edits convert through ByteOffset.
 * Focus starts in ActivateInputField and ends in DeactivateInputField, which also switch SDL text
 * input on and off.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SdlTextInput.h"

namespace engine {

namespace {

// Byte offset of the code point at `index` (the end for indices past it).
std::size_t ByteOffset(const std::string& text, int index) {
    std::size_t pos = 0;
    for (int i = 0; i < index && pos < text.size(); ++i) {
        auto lead = static_cast<unsigned char>(text[pos]);
        // The lead byte tells the length of its sequence; a stray byte counts as one so the loop
        // moves on. A sequence cut off at the end can overshoot, hence the min below.
        pos += lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    }
    return std::min(pos, text.size());
}

int Length(const std::string& text) { return static_cast<int>(TextLayout::Decode(text).size()); }

} // namespace

void InputField::SetText(std::string text) { Change(Filter(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Change(Filter(text), false); }

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    if (characterLimit_ > 0 && Length(text_) > characterLimit_) Change(text_.substr(0, ByteOffset(text_, characterLimit_)), true);
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, Length(text_));
    // Restarts the blink so the caret is visible right after it moves.
    blink_ = 0.0f;
    Refresh();
}

std::string InputField::DisplayText() const {
    if (contentType_ != ContentType::Password) return text_;
    std::string shown;
    // One mask per code point keeps caret indices valid in the shown text, which Refresh relies on
    // when it measures up to the caret.
    for (int i = Length(text_); i > 0; --i) shown += mask_;
    return shown;
}

void InputField::SetMaskCharacter(std::string mask) {
    mask_ = mask.empty() ? "*" : std::move(mask);
    Refresh();
}

void InputField::SetTextComponent(RichText* text) {
    textComponent_ = WeakRef<RichText>(text);
    if (text) text->SetRichText(false);
    Refresh();
}

void InputField::SetPlaceholder(UIGraphic* placeholder) {
    placeholder_ = WeakRef<UIGraphic>(placeholder);
    Refresh();
}

void InputField::SetCaret(Image* caret) {
    caretImage_ = WeakRef<Image>(caret);
    Refresh();
}

std::string InputField::Filter(const std::string& utf8) const {
    std::string out;
    for (char32_t c : TextLayout::Decode(utf8)) {
        if (c == '\n' || c == '\r' || c == '\t' || c < 0x20) continue;
        if (contentType_ == ContentType::IntegerNumber) {
            bool digit = c >= '0' && c <= '9';
            // A minus passes at any position here, because a typed fragment doesn't know where it
            // will land; Change removes the misplaced ones.
            if (!digit && c != '-') continue;
        }
        std::string piece;
        // Re-encode through the decoder's own rules by slicing the source would need offsets;
        // code points below are encoded directly.
        if (c < 0x80) piece += static_cast<char>(c);
        else if (c < 0x800) piece += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            piece += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                      static_cast<char>(0x80 | (c & 0x3F))};
        else
            piece += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
                      static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
        out += piece;
    }
    return out;
}

void InputField::Change(std::string text, bool notify) {
    if (contentType_ == ContentType::IntegerNumber) {
        // A minus only in front.
        std::string cleaned;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Turns "1-2" into "12" and "--5" into "-5".
            if (text[i] == '-' && !cleaned.empty()) continue;
            cleaned += text[i];
        }
        text = cleaned;
    }
    if (characterLimit_ > 0 && Length(text) > characterLimit_) text = text.substr(0, ByteOffset(text, characterLimit_));
    bool changed = text != text_;
    text_ = std::move(text);
    caret_ = std::min(caret_, Length(text_));
    Refresh();
    // Listeners are called last, when the text is stored, the caret lies within it and the visuals
    // are updated.
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // A click on a field already in focus leaves the caret and the blink alone.
    if (!focused_) {
        focused_ = true;
        SdlTextInput::Install();
        SdlTextInput::SetActive(true);
        caret_ = Length(text_);
        blink_ = 0.0f;
    }
    if (EventSystem* system = EventSystem::Current()) system->SetSelected(gameObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    // Submit, losing the selection and being disabled can all lead here; the flag lets only the
    // first of them raise the end event.
    if (!focused_) return;
    focused_ = false;
    SdlTextInput::SetActive(false);
    Refresh();
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string typed = Filter(utf8);
    if (typed.empty()) return;
    std::string next = text_;
    next.insert(ByteOffset(next, caret_), typed);
    // With "abc", the caret at 2 and "xy" typed, the text becomes "abxyc" and the caret 4. The
    // position is counted before Change and limited after it, as the character limit may have cut
    // the text.
    int caret = caret_ + Length(typed);
    Change(next, true); // cleans and cuts to the character limit
    SetCaretPosition(std::min(caret, Length(text_)));
}

void InputField::OnEditKey(EditKey key) {
    if (!focused_) return;
    int length = Length(text_);
    switch (key) {
    case EditKey::Backspace:
        if (caret_ > 0) {
            std::string next = text_;
            std::size_t from = ByteOffset(next, caret_ - 1), to = ByteOffset(next, caret_);
            next.erase(from, to - from);
            // Computed before Change, which may already pull the caret back: deleting at the end
            // of "abc" takes it from 3 to 2, and subtracting afterwards would give 1.
            int caret = caret_ - 1;
            Change(next, true);
            SetCaretPosition(caret);
        }
        break;
    case EditKey::Delete:
        if (caret_ < length) {
            std::string next = text_;
            std::size_t from = ByteOffset(next, caret_), to = ByteOffset(next, caret_ + 1);
            next.erase(from, to - from);
            Change(next, true);
        }
        break;
    case EditKey::Left: SetCaretPosition(caret_ - 1); break;
    case EditKey::Right: SetCaretPosition(caret_ + 1); break;
    case EditKey::Home: SetCaretPosition(0); break;
    case EditKey::End: SetCaretPosition(length); break;
    case EditKey::Submit: DeactivateInputField(); break;
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Refresh() {
    if (RichText* text = textComponent_.Get()) text->SetText(DisplayText());
    if (UIGraphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty() && !focused_);
    Image* caret = caretImage_.Get();
    if (!caret) return;
    caret->SetEnabled(focused_ && std::fmod(blink_, 1.0f) < 0.5f);
    RichText* text = textComponent_.Get();
    auto* caretRect = caret->rectTransform();
    if (!text || !caretRect || !text->rectTransform()) return;
    // The caret sits after the shown characters before it, on a left-aligned line.
    std::string shown = DisplayText();
    float x = text->rectTransform()->GetRect().x + text->MeasureWidth(shown.substr(0, ByteOffset(shown, caret_)));
    // The position goes through world space because the caret image and the text may have
    // different parents. Only x is replaced, so the caret keeps its own y and z.
    Vector3 world = text->transform()->TransformPoint(Vector3(Vector2{x, 0.0f}));
    Vector3 local = caretRect->Parent() ? caretRect->Parent()->InverseTransformPoint(world) : world;
    Vector3 position = caretRect->LocalPosition();
    caretRect->SetLocalPosition({local.x, position.y, position.z});
}

void InputField::LateUpdate() {
    if (!focused_) return;
    // The caret shows during the first half of each second: 1.3 leaves 0.3 and is visible, 1.7
    // leaves 0.7 and is hidden.
    blink_ += Time::UnscaledDeltaTime();
    if (Image* caret = caretImage_.Get()) caret->SetEnabled(std::fmod(blink_, 1.0f) < 0.5f);
}

} // namespace engine
