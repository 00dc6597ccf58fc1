/*
 * Keeps one shared list of raw pointers to the enabled volumes and folds their profiles into a
 * single look on request. Enabling adds a volume; disabling or destroying removes it, so the list
 * holds no dead pointer.
 */
#include "engine/render/PostProcessVolume.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<PostProcessVolume*>& EnabledVolumes() {
    static std::vector<PostProcessVolume*> volumes;
    return volumes;
}

} // namespace

PostProcessVolume::~PostProcessVolume() { std::erase(EnabledVolumes(), this); }

void PostProcessVolume::OnEnable() {
    // Listed twice, a volume would blend in twice.
    if (std::find(EnabledVolumes().begin(), EnabledVolumes().end(), this) == EnabledVolumes().end()) EnabledVolumes().push_back(this);
}

void PostProcessVolume::OnDisable() { std::erase(EnabledVolumes(), this); }

PostProcessProfile PostProcessVolume::Resolve() {
    std::vector<PostProcessVolume*> volumes = EnabledVolumes();
    // Stable, so volumes of equal priority blend in the order they were enabled.
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const PostProcessVolume* a, const PostProcessVolume* b) { return a->priority_ < b->priority_; });
    PostProcessProfile look;
    for (const PostProcessVolume* volume : volumes) {
        // Two volumes of saturation 0 and weight 0.5 give 1, then 0.5, then 0.25.
        if (volume->profile_ && volume->weight_ > 0.0f) look = PostProcessProfile::Lerp(look, *volume->profile_, volume->weight_);
    }
    return look;
}

} // namespace engine
