/*
 * Converts a field's text to a number or flag on each call, with a default for absent titles.
 */
#include "dialogue/database/Asset.h"

namespace dialogue {

int Asset::LookupInt(std::string_view title) const {
    const Field* field = FindField(title);
    return field ? Field::ToInt(field->value) : 0;
}

double Asset::LookupDouble(std::string_view title) const {
    const Field* field = FindField(title);
    return field ? Field::ToDouble(field->value) : 0.0;
}

bool Asset::LookupBool(std::string_view title) const {
    const Field* field = FindField(title);
    // The null test short-circuits, so a missing field is never dereferenced.
    return field && Field::ToBool(field->value);
}

} // namespace dialogue
