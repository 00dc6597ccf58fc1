#pragma once

// The JSON value type by name only, for headers that pass JSON values around without
// reading them; the code that builds or reads values includes engine/storage/Json.h.
#include <nlohmann/json_fwd.hpp>

namespace engine {

using JsonValue = nlohmann::ordered_json;

} // namespace engine
