/*
 * Gives each load status a fixed name for display, with "Unknown" for values outside the enum.
 */
#include "engine/assets/AssetStatus.h"

namespace engine {

const char* AssetStatusName(AssetStatus status) {
    switch (status) {
    case AssetStatus::None: return "None";
    case AssetStatus::Loading: return "Loading";
    case AssetStatus::Succeeded: return "Succeeded";
    case AssetStatus::Failed: return "Failed";
    }
    return "Unknown";
}

} // namespace engine
