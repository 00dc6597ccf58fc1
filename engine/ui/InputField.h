#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class RichText;
class UIGraphic;

// A one-line text box. A click focuses it (it becomes the event system's selected
// object and receives typed text and edit keys); pressing elsewhere, Submit, or
// DeactivateInputField ends editing and raises OnEndEdit with the text. Typed text is
// inserted at the caret (a code point index), up to the character limit (0: none);
// integer fields accept only digits and a leading minus. Password fields show one
// mask character per character ('*' unless set). The placeholder shows while the text is empty. OnValueChanged
// follows every change of the text, also from SetText; SetTextWithoutNotify is silent.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Password };

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    // What a password field shows for each character (one UTF-8 character, "\u2022").
    void SetMaskCharacter(std::string mask);
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    bool IsFocused() const { return focused_; }
    // What the text component shows (masked for passwords).
    std::string DisplayText() const;

    void SetTextComponent(RichText* text);
    void SetPlaceholder(UIGraphic* placeholder);
    // A thin image moved to the caret while focused; blinks on unscaled time.
    void SetCaret(Image* caret);

    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override {}
    void OnDeselect() override { DeactivateInputField(); }
    void OnTextInput(const std::string& utf8) override;
    void OnEditKey(EditKey key) override;

    void OnDisable() override;
    void LateUpdate() override;

private:
    void Change(std::string text, bool notify);
    std::string Filter(const std::string& utf8) const;
    void Refresh();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    std::string mask_ = "*";
    int characterLimit_ = 0;
    int caret_ = 0;
    bool focused_ = false;
    float blink_ = 0.0f;
    WeakRef<RichText> textComponent_;
    WeakRef<UIGraphic> placeholder_;
    WeakRef<Image> caretImage_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

} // namespace engine
