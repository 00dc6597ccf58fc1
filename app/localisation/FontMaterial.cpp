/*
 * Pushes a font's look into a rich text; a width set to 0 still counts.
 */
#include "app/localisation/FontMaterial.h"

#include "engine/ui/RichText.h"

void FontMaterial::ApplyTo(engine::RichText& text) const {
    if (outlineColor) text.SetOutlineColor(*outlineColor);
    if (outlineWidth) text.SetOutlineWidth(*outlineWidth);
    if (lineSpacing) text.SetLineSpacing(*lineSpacing);
}
