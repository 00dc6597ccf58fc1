#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class RichText;
}

class StoryCharacterRuntimeObject;

// Designer tool: steps one character through its model's outlooks and expressions, with
// wrap-around from the current name (a current name not in the list steps to the first
// entry going forward, to the last going back), and shows "Outlook: " + outlook and
// "Expression: " + expression. The character and the texts are not owned.
class DebugStoryCharacterRuntime : public engine::Component {
public:
    // Settings.
    StoryCharacterRuntimeObject* character = nullptr;
    engine::RichText* outlookText = nullptr;
    engine::RichText* expressionText = nullptr;

    void NextExpression();
    void PreviousExpression();
    void NextOutlook();
    void PreviousOutlook();

    // The name `step` (+1 or -1) places from `current` in `names`; empty for an empty list.
    static std::string Step(const std::vector<std::string>& names, const std::string& current, int step);

    void Start() override;

private:
    void Refresh();
};
