#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace dialogue {

// Who speaks or listens in a line: the actor's id and names, whether it is the player,
// and the scene object bound to the actor (the "speaker object" of sequencer commands).
// The object is not owned; Object() returns null once it has been destroyed.
struct CharacterInfo {
    int id = -1;
    // The actor's "Name" field; scripts use it as the key of the Actor table.
    std::string nameInDatabase;
    // The name to show, in the current language (a display name set by a script wins).
    std::string name;
    bool isPlayer = false;
    engine::GameObject* transform = nullptr;
    std::weak_ptr<void> transformLife;

    engine::GameObject* Object() const { return transformLife.expired() ? nullptr : transform; }
};

} // namespace dialogue
