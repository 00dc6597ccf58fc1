#include "dialogue/database/DialogueEntry.h"

namespace dialogue {

void DialogueEntry::ApplyCanvasRectField() {
    const Field* field = FindField(CANVAS_RECT_FIELD);
    if (!field) return;
    std::vector<float> numbers;
    std::string_view rest = field->value;
    while (true) {
        std::size_t separator = rest.find(';');
        std::string_view part = rest.substr(0, separator);
        if (part.find_first_not_of(" \t") == std::string_view::npos) return;
        numbers.push_back(static_cast<float>(Field::ToDouble(part)));
        if (separator == std::string_view::npos) break;
        rest.remove_prefix(separator + 1);
    }
    if (numbers.size() != 2 && numbers.size() != 4) return;
    canvasRect.x = numbers[0];
    canvasRect.y = numbers[1];
    if (numbers.size() == 4) {
        canvasRect.width = numbers[2];
        canvasRect.height = numbers[3];
    }
}

} // namespace dialogue
