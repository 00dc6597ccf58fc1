#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A subscription to an Event. Move-only; disconnects when destroyed, so a listener
// that goes away can never be called. Release() keeps the subscription for the
// event's whole life (for static listeners that never go away).
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<void> owner, std::function<void(std::uint64_t)> disconnect, std::uint64_t id)
        : owner_(std::move(owner)), disconnect_(std::move(disconnect)), id_(id) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept { *this = std::move(other); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            owner_ = std::move(other.owner_);
            disconnect_ = std::move(other.disconnect_);
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (id_ != 0 && !owner_.expired() && disconnect_) {
            disconnect_(id_);
        }
        id_ = 0;
    }
    void Release() { id_ = 0; }
    bool Connected() const { return id_ != 0 && !owner_.expired(); }

private:
    std::weak_ptr<void> owner_;
    std::function<void(std::uint64_t)> disconnect_;
    std::uint64_t id_ = 0;
};

// A synchronous multicast event. Listeners run in subscription order. A listener may
// subscribe or unsubscribe others (or itself) while the event is being raised: new
// listeners wait for the next Invoke, removed ones are skipped from then on.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Connection Subscribe(Handler handler) {
        std::uint64_t id = ++state_->nextId;
        state_->listeners.push_back({id, std::move(handler), true});
        std::weak_ptr<State> weak = state_;
        return Connection(
            state_,
            [weak](std::uint64_t listenerId) {
                if (auto state = weak.lock()) {
                    state->Remove(listenerId);
                }
            },
            id);
    }

    void Invoke(Args... args) {
        auto state = state_; // keeps the listener list alive if the owner dies mid-call
        ++state->depth;
        std::size_t count = state->listeners.size();
        for (std::size_t i = 0; i < count && i < state->listeners.size(); ++i) {
            if (state->listeners[i].alive) {
                Handler handler = state->listeners[i].handler;
                handler(args...);
            }
        }
        if (--state->depth == 0) {
            state->Compact();
        }
    }

    std::size_t ListenerCount() const {
        return std::count_if(state_->listeners.begin(), state_->listeners.end(),
                             [](const Listener& l) { return l.alive; });
    }
    void Clear() {
        for (auto& listener : state_->listeners) listener.alive = false;
        if (state_->depth == 0) state_->Compact();
    }

private:
    struct Listener {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };
    struct State {
        std::vector<Listener> listeners;
        std::uint64_t nextId = 0;
        int depth = 0;
        void Remove(std::uint64_t id) {
            for (auto& listener : listeners) {
                if (listener.id == id) listener.alive = false;
            }
            if (depth == 0) Compact();
        }
        void Compact() {
            std::erase_if(listeners, [](const Listener& l) { return !l.alive; });
        }
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
