#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Sprite;
class Transform;
} // namespace engine
class UICharacterRelationshipStatusBehaviour;

// Builds one relationship slot as its editor would author it: a pale rounded card with
// the character's figure on a soft halo, the name under it and a pill with a small heart
// and the value. The slot belongs to `parent`'s scene; the result is non-owning.
class UICharacterRelationshipStatusPrefab {
public:
    static constexpr engine::Vector2 SIZE = {300.0f, 500.0f};

    // `heartSprite` is the pill's icon (none: no icon).
    static UICharacterRelationshipStatusBehaviour* Build(engine::Transform* parent, const std::string& name,
                                                         engine::Vector2 position, std::shared_ptr<engine::Sprite> heartSprite);
};
