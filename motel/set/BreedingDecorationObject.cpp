/*
 * Sets the sorting order from the object's world height; without a renderer nothing happens.
 */
#include "motel/set/BreedingDecorationObject.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "motel/set/MiniCharacterVisual.h"

void BreedingDecorationObject::Start() {
    if (spriteRenderer)
        spriteRenderer->SetSortingOrder(MiniCharacterVisual::SortingOrderBase(transform()->Position().y));
}
