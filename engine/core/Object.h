#pragma once

#include <memory>
#include <string>

namespace engine {

// Common base of game objects and components: a name and a life token. The token
// lets code that outlives an object (a tween, an asset callback, a routine) check
// whether its target still exists: Alive() turns false the moment the object is
// destroyed, before its memory goes away.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // A weak handle that expires when this object is destroyed.
    std::weak_ptr<void> LifeToken() const { return life_; }
    bool IsDestroyed() const { return life_ == nullptr; }

protected:
    // Expires every LifeToken; called once when destruction begins.
    void ExpireLife() { life_.reset(); }

private:
    std::shared_ptr<char> life_;
};

// A non-owning pointer that knows when its target is gone.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) : target_(target), token_(target ? target->LifeToken() : std::weak_ptr<void>()) {}
    T* Get() const { return token_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};

} // namespace engine
