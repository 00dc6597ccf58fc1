#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

// A button that resets a relationship after asking: a tap asks
// "CHARACTER_RELATIONSHIP_RESET_CONFIRM", and only a confirmation raises OnReset. The
// listener decides which relationship goes and performs the reset. `resetButton` is a
// non-owning reference into the button's own tree.
class UICharacterRelationshipResetButton : public engine::Component {
public:
    static constexpr const char* RESET_CONFIRM_KEY = "CHARACTER_RELATIONSHIP_RESET_CONFIRM";

    // Settings.
    engine::Button* resetButton = nullptr;

    engine::Event<> OnReset;

    // What a tap does: the question, then OnReset on confirmation.
    void AskReset();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection clickConnection;
};
