#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

// Presses named buttons at given times of the run, for designers and tests driving the
// game without a person (`--tap StartButton@20`), in the order given. At its time (and
// after the tap before it) each tap waits for an active, shown, interactable object of
// that name to appear in a loaded scene (a scene may still be loading; a button of a
// pop-up only once the pop-up has finished opening and is the top one), then
// touches the centre of it as a finger would: down one frame, up the next, through the
// event system. A name that never appears within MAX_WAIT seconds is reported once.
// A tap pressed every time (`--keep-pressing ConfirmButton`) waits for the ordered taps to
// be done, then presses its object whenever it has been pressable for PRESS_AFTER seconds,
// for the rest of the run (a script playing on through every offer and question).
// Lives on the kept app root; times are unscaled seconds since the run began.
class ScriptedTaps : public engine::Component {
public:
    static constexpr float MAX_WAIT = 30.0f;
    static constexpr float PRESS_AFTER = 1.0f;

    struct Tap {
        std::string name;
        float seconds = 0.0f;
        // `--type`: typed into the field the tap focused, in the frame after it.
        std::optional<std::string> text;
        // Pressed whenever it shows, not once.
        bool everyTime = false;
    };

    // "NAME" or "NAME@SECONDS"; nothing for a malformed text.
    static std::optional<Tap> Parse(const std::string& text);
    // `--type NAME=TEXT[@SECONDS]`: a tap on the field NAME, then TEXT typed into it.
    static std::optional<Tap> ParseTyping(const std::string& text);
    // The typings put among the taps by time (before a tap of the same time); the taps keep
    // their order.
    static std::vector<Tap> Merge(std::vector<Tap> taps, const std::vector<Tap>& typings);

    // Settings, in the order they are pressed.
    std::vector<Tap> taps;

    void Update() override;

private:
    static std::optional<engine::Vector2> ScreenCentreOf(const std::string& name);
    // False while an ordered tap is still to come.
    bool UpdateOrderedTaps(double now);
    void UpdateEveryTimeTaps(double now);
    void Press(const Tap& tap, engine::Vector2 centre);

    std::vector<bool> done;
    std::optional<engine::Vector2> releaseAt;
    std::optional<std::string> typeNext;
    // Per tap: since when its object has been pressable without a break (every-time taps).
    std::vector<double> pressableSince;
};
