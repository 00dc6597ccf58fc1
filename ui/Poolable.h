#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

// Added by an ObjectPool to every copy it makes. Recycle() hands the copy back: one
// frame later its object is deactivated, and any deactivation of the object raises
// OnRecycle, which puts the copy back on its pool's free list. Destroying the copy
// raises nothing (the pool forgets copies that are gone).
class Poolable : public engine::Component {
public:
    engine::Event<> OnRecycle;

    void Recycle();

    void OnDisable() override;

private:
    engine::Routine DeactivateNextFrame();
};
