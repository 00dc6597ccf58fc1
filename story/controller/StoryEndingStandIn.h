#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Stands in for the story endings until they exist: when a conversation finishes at its
// last entry it logs that the section's conversation has ended, and the scene waits
// there (the records are saved as usual when the game loses focus or quits).
class StoryEndingStandIn : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection finishConnection;
};
