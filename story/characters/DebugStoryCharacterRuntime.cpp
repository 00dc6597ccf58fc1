/*
 * Cycles a character's outlook or expression and shows the result in two labels. The four stepping
 * methods follow one path: Step picks a neighbour of the current name, the character is set to it,
 * and Refresh reads the names back from the character, so the labels show what it holds and not
 * what was asked for. Without a character they do nothing, and an empty name leaves the character
 * as it is.
 */
#include "story/characters/DebugStoryCharacterRuntime.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "story/characters/StoryCharacterRuntimeObject.h"

std::string DebugStoryCharacterRuntime::Step(const std::vector<std::string>& names, const std::string& current,
                                             int step) {
    if (names.empty()) return {};
    const int count = static_cast<int>(names.size());
    auto found = std::find(names.begin(), names.end(), current);
    if (found == names.end()) return step >= 0 ? names.front() : names.back();
    const int index = static_cast<int>(found - names.begin());
    // In C++ the remainder of a negative number is negative or zero, so count is added before the
    // second remainder. With 4 names, stepping back from index 0 gives -1, then 3, the last entry.
    // If a name occurs twice, its first place counts as the current one.
    return names[((index + step) % count + count) % count];
}

void DebugStoryCharacterRuntime::Start() { Refresh(); }

void DebugStoryCharacterRuntime::NextExpression() {
    if (!character) return;
    std::string name = Step(character->GetExpressionList(), character->CurrentExpression(), 1);
    if (!name.empty()) character->SetExpression(name);
    Refresh();
}

void DebugStoryCharacterRuntime::PreviousExpression() {
    if (!character) return;
    std::string name = Step(character->GetExpressionList(), character->CurrentExpression(), -1);
    if (!name.empty()) character->SetExpression(name);
    Refresh();
}

void DebugStoryCharacterRuntime::NextOutlook() {
    if (!character) return;
    std::string name = Step(character->GetOutlookList(), character->CurrentOutlook(), 1);
    if (!name.empty()) character->SetOutlook(name);
    Refresh();
}

void DebugStoryCharacterRuntime::PreviousOutlook() {
    if (!character) return;
    std::string name = Step(character->GetOutlookList(), character->CurrentOutlook(), -1);
    if (!name.empty()) character->SetOutlook(name);
    Refresh();
}

void DebugStoryCharacterRuntime::Refresh() {
    if (!character) return;
    if (outlookText) outlookText->SetText("Outlook: " + character->CurrentOutlook());
    if (expressionText) expressionText->SetText("Expression: " + character->CurrentExpression());
}
