/*
 * Holds all registered tweens in two process-wide lists and steps, queries and ends them. A new
 * tween waits in the pending list until the next Update, which moves it to the stepped list,
 * advances that list by index and then compacts it. Queries and kills work on a copied snapshot of
 * handles from both lists, so callbacks may register or kill tweens meanwhile. Ended or nested
 * tweens may linger in either list, so readers filter them out instead of relying on removal.
 */
#include "engine/tweens/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct ManagerState {
    std::vector<TweenPtr> tweens;  // stepped by Update
    std::vector<TweenPtr> pending; // registered since the last Update began
    bool updating = false;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

bool Dropped(const TweenPtr& tween) { return !tween->IsActive() || tween->IsNested(); }

// Every registered tween matching `match`, pending ones included, as they are now.
template <typename Match>
std::vector<TweenPtr> Snapshot(Match match) {
    ManagerState& state = State();
    std::vector<TweenPtr> found;
    // Stepped tweens come before pending ones, so the result keeps registration order.
    for (const auto* list : {&state.tweens, &state.pending}) {
        for (const TweenPtr& tween : *list) {
            if (!Dropped(tween) && match(*tween)) found.push_back(tween);
        }
    }
    return found;
}

int End(const std::vector<TweenPtr>& tweens, bool complete) {
    int ended = 0;
    for (const TweenPtr& tween : tweens) {
        // Tested again although Snapshot already filtered: ending an earlier tween can run a
        // callback that kills or nests a later one, which must then be neither killed nor counted.
        if (!tween->IsActive() || tween->IsNested()) continue;
        tween->Kill(complete);
        ++ended;
    }
    return ended;
}

} // namespace

void TweenManager::Compact() {
    ManagerState& state = State();
    // A kill from a tween callback arrives here in the middle of the walk. Erasing then would
    // shift the entries under Update's index, so removal waits for the Compact call at its end.
    if (state.updating) return;
    auto& tweens = state.tweens;
    auto end = std::remove_if(tweens.begin(), tweens.end(), [](TweenPtr& tween) {
        if (!Dropped(tween)) return false;
        // Cleared as the manager lets go of its handle, so that Add does not mistake the tween for
        // one it still holds.
        tween->registered_ = false;
        return true;
    });
    tweens.erase(end, tweens.end());
}

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween) return;
    if (tween->registered_) return;
    if (!tween->IsActive() || tween->IsNested()) {
        Log::Warning("A killed tween or a tween inside a sequence cannot be registered with the tween manager");
        return;
    }
    // Set while the tween is still pending, so a second Add cannot list it twice and have it
    // stepped twice per update.
    tween->registered_ = true;
    State().pending.push_back(tween);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    ManagerState& state = State();
    if (state.updating) {
        Log::Warning("The tween manager cannot be updated from a tween callback");
        return;
    }
    auto& tweens = state.tweens;
    if (!state.pending.empty()) {
        tweens.insert(tweens.end(), state.pending.begin(), state.pending.end());
        state.pending.clear();
    }
    state.updating = true;
    // By index: callbacks may register tweens (into `pending`) but never touch `tweens`.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference stays valid through callbacks: the list does not change during the walk,
        // and its handle keeps a killed tween alive.
        Tween& tween = *tweens[i];
        if (!tween.IsPlaying() || tween.IsNested()) continue;
        tween.Step(tween.IgnoresTimeScale() ? unscaledDelta : scaledDelta);
    }
    state.updating = false;
    Compact();
}

int TweenManager::KillAll(bool complete) {
    int ended = End(Snapshot([](const Tween&) { return true; }), complete);
    Compact();
    return ended;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int ended = End(Snapshot([target](const Tween& tween) { return tween.HasTarget(target); }), complete);
    Compact();
    return ended;
}

int TweenManager::KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    int ended = End(Snapshot([id](const Tween& tween) { return tween.Id() == id; }), complete);
    Compact();
    return ended;
}

bool TweenManager::IsTweening(const Object* target) {
    if (!target) return false;
    return !Snapshot([target](const Tween& tween) { return tween.IsPlaying() && tween.HasTarget(target); }).empty();
}

std::size_t TweenManager::ActiveCount() {
    return Snapshot([](const Tween&) { return true; }).size();
}

} // namespace engine
