/*
 * Keeps one program-wide list of the renderers that are enabled, joined in OnEnable and left in
 * OnDisable or the destructor. Each renderer stores its own slot in the list, and -1 means it is
 * not listed, so a repeated call changes nothing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Sprite.h"

namespace engine {

namespace {

std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> renderers;
    return renderers;
}

std::uint64_t NextCreationOrder() {
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

SpriteRenderer::SpriteRenderer() : creationOrder_(NextCreationOrder()) {}

SpriteRenderer::SpriteRenderer(std::shared_ptr<const Sprite> sprite) : SpriteRenderer() { sprite_ = std::move(sprite); }

SpriteRenderer::~SpriteRenderer() { Unregister(); }

// This is the live list, not a copy: enabling or disabling a renderer while walking it reorders or
// reallocates it.
const std::vector<SpriteRenderer*>& SpriteRenderer::AllEnabled() { return Registry(); }

void SpriteRenderer::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int>(Registry().size());
    Registry().push_back(this);
}

void SpriteRenderer::OnDisable() { Unregister(); }

// Swap-remove keeps enabling and disabling O(1); the draw order comes from sorting.
void SpriteRenderer::Unregister() {
    if (registryIndex_ < 0) return;
    auto& registry = Registry();
    SpriteRenderer* last = registry.back();
    // The moved entry must learn its new slot; if it is this renderer itself, the -1 has to be
    // written last.
    registry[static_cast<std::size_t>(registryIndex_)] = last;
    last->registryIndex_ = registryIndex_;
    registry.pop_back();
    registryIndex_ = -1;
}

} // namespace engine
