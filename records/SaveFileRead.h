#pragma once

#include <memory>

// How reading a save file went.
enum class SaveFileState {
    Missing,    // no file: a new game
    Loaded,     // the record was read
    MovedAside, // the file could not be used and was renamed aside (logged)
    Kept,       // the file could not be used nor renamed; it must not be overwritten (logged)
};

// The outcome of reading a save file: the record only when the state is Loaded.
template <class T>
struct SaveFileRead {
    SaveFileState state = SaveFileState::Missing;
    std::unique_ptr<T> record;
};
