/*
 * Copies a node's editor position from its text field into canvasRect.
 */
#include "dialogue/database/DialogueEntry.h"

#include "engine/core/StringUtil.h"

namespace dialogue {

void DialogueEntry::ApplyCanvasRectField() {
    const Field* field = FindField(CANVAS_RECT_FIELD);
    if (!field) return;
    std::vector<float> numbers;
    for (std::string_view part : engine::Split(field->value, ';')) {
        if (engine::IsBlank(part, " \t")) return;
        numbers.push_back(static_cast<float>(Field::ToDouble(part)));
    }
    if (numbers.size() != 2 && numbers.size() != 4) return;
    canvasRect.x = numbers[0];
    canvasRect.y = numbers[1];
    // "10;20" moves the node and keeps its size.
    if (numbers.size() == 4) {
        canvasRect.width = numbers[2];
        canvasRect.height = numbers[3];
    }
}

} // namespace dialogue
