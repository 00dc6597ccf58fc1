#pragma once

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

// A piece of the motel set that figures walk in front of and behind (a lamp, the bench,
// the vending machine): its picture is ordered once, when it starts, by the height of its
// foot with the figures' rule, since it never moves.
class BreedingDecorationObject : public engine::Component {
public:
    // Settings.
    engine::SpriteRenderer* spriteRenderer = nullptr;

    void Start() override;
};
