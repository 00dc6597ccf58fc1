#pragma once

namespace engine {

// Hands heap memory that the game has freed back to the system. The C library keeps
// freed blocks for reuse; after a scene's pictures, text and objects come and go, a
// long session's resident size would keep every peak it ever reached. A few
// milliseconds of work, so the engine asks for it only in frames that draw nothing.
class FreedMemory {
public:
    static void ReturnToSystem();
};

} // namespace engine
