/*
 * Reads the initial value's type from the field holding its text.
 */
#include "dialogue/database/Variable.h"

namespace dialogue {

FieldType Variable::InitialValueType() const {
    const Field* field = FindField(INITIAL_VALUE_FIELD);
    return field ? field->type : FieldType::Text;
}

} // namespace dialogue
