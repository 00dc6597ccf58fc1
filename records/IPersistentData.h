#pragma once

// What every persisted record offers for its own type T.
template <class T>
class IPersistentData {
public:
    virtual ~IPersistentData() = default;
    // Takes over the content of a record just read from its file. `savedData` is null
    // when there is no file: the record then keeps its content (the authored content)
    // and only rebuilds its lookup tables from it. Safe to call more than once.
    virtual void Load(const T* savedData) = 0;
    // Back to the state of a new game.
    virtual void Reset() = 0;
};
