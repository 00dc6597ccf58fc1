#pragma once

#include "engine/core/Component.h"

namespace engine {
class RichText;
}

// One line of the log as a pair of texts, the speaker's name and the line (a holder for
// views that lay the log out line by line; the story's log writes one rich text).
class UILogDialogue : public engine::Component {
public:
    engine::RichText* nameText = nullptr;
    engine::RichText* subtitleText = nullptr;
};
