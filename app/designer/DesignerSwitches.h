#pragma once

#include <vector>

#include "app/designer/ScriptedTaps.h"

namespace engine {
class Scene;
}

// The designers' run-time switches that live for the whole run: the scripted taps of
// `--tap`, on a kept "Scripted Taps" object made into the first scene that asks (later
// scenes find it kept).
class DesignerSwitches {
public:
    static constexpr const char* TAPS_OBJECT = "Scripted Taps";

    static void Ensure(engine::Scene& scene, const std::vector<ScriptedTaps::Tap>& taps);
};
