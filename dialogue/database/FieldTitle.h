#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dialogue {

// The title of a field, kept once for the whole run: a story holds a few dozen titles
// ("Title", "Dialogue Text zh-TW", ...) repeated on every one of its entries, so a field
// holds a pointer to the shared text instead of its own copy. Titles are never freed;
// they come from a database's column names and fields, a small, bounded set. Reads and
// comparisons work as on the text itself; two titles compare by pointer.
class FieldTitle {
public:
    FieldTitle() : text_(&Intern({})) {}
    FieldTitle(std::string_view text) : text_(&Intern(text)) {}
    FieldTitle(const std::string& text) : FieldTitle(std::string_view(text)) {}
    FieldTitle(const char* text) : FieldTitle(std::string_view(text)) {}

    const std::string& str() const { return *text_; }
    operator const std::string&() const { return *text_; }
    operator std::string_view() const { return *text_; }
    const char* data() const { return text_->data(); }
    std::size_t size() const { return text_->size(); }
    bool empty() const { return text_->empty(); }

    bool operator==(const FieldTitle& other) const { return text_ == other.text_; }
    friend bool operator==(const FieldTitle& title, std::string_view text) { return *title.text_ == text; }
    friend bool operator==(const FieldTitle& title, const std::string& text) { return *title.text_ == text; }
    friend bool operator==(const FieldTitle& title, const char* text) { return *title.text_ == text; }

private:
    static const std::string& Intern(std::string_view text);

    const std::string* text_;
};

} // namespace dialogue
