#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/PostProcessProfile.h"

namespace engine {

// Puts a look on every camera that has a PostProcessLayer, while the volume is
// enabled and active: the volumes blend over the neutral look in ascending priority,
// each by its weight (0..1). Volumes are global (they cover the whole view).
class PostProcessVolume : public Component {
public:
    PostProcessVolume() = default;
    ~PostProcessVolume() override;

    const std::shared_ptr<const PostProcessProfile>& Profile() const { return profile_; }
    void SetProfile(std::shared_ptr<const PostProcessProfile> profile) { profile_ = std::move(profile); }
    float Weight() const { return weight_; }
    void SetWeight(float weight) { weight_ = weight; }
    float Priority() const { return priority_; }
    void SetPriority(float priority) { priority_ = priority; }

    // The look of the enabled volumes together.
    static PostProcessProfile Resolve();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const PostProcessProfile> profile_;
    float weight_ = 1.0f;
    float priority_ = 0.0f;
};

// Marks a camera (on the same object) as taking the look of the volumes; remove or
// disable it and the camera draws plain.
class PostProcessLayer : public Component {};

} // namespace engine
