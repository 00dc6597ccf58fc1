#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Button;
}

// A button for a function that is not open yet: pressing it says so in a notice
// ("LOCKED_FUNCTION"). The button is found on the same object when created.
class LockedFunctionButton : public engine::Component {
public:
    static constexpr const char* LOCKED_FUNCTION_KEY = "LOCKED_FUNCTION";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* button = nullptr;
    engine::Connection clickConnection;
};
