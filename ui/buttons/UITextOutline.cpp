/*
 * Applies the configured outline colour once, in Start; changing outlineColor later does not reach
 * the text by itself. A missing text is searched for again on each Text() call.
 */
#include "ui/buttons/UITextOutline.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RichText.h"

engine::RichText* UITextOutline::Text() {
    if (text_ == nullptr) text_ = gameObject()->GetComponent<engine::RichText>();
    return text_;
}

void UITextOutline::Start() {
    if (engine::RichText* text = Text()) {
        text->SetOutlineColor(outlineColor);
    } else {
        engine::Log::Warning(engine::Format("UITextOutline on {0} found no rich text.", gameObject()->Name()));
    }
}
