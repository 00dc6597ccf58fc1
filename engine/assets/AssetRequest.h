#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// The shared state of one load request, between the asset system (which fills it on a
// later frame) and the caller's handle (which reads and releases it). Internal to the
// asset system and its handles.
struct AssetRequest {
    // Gives back the references this request holds in the system's cache; it reaches
    // the cache weakly and does nothing once the system is gone.
    std::function<void(AssetRequest&)> releaseReferences;

    std::type_index type = typeid(void);
    std::string key; // the address, or the label
    bool isLabel = false;
    // The frame (Time::FrameCount) in which the request was made: it completes in a later one.
    long frame = 0;

    bool done = false;
    bool released = false;
    // The loaded objects in catalog order, and their addresses (one reference each).
    std::vector<std::shared_ptr<void>> objects;
    std::vector<std::string> addresses;
    std::string error;

    // Runs the caller's typed callbacks; dropped once it ran or the handle was released.
    // It checks `released` between callbacks, since a callback may release the handle.
    std::function<void(AssetRequest&)> onCompleted;
};

} // namespace engine
