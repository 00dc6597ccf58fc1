#pragma once

namespace engine {

// Where a load request stands, as its handle sees it.
enum class AssetStatus {
    // The handle holds no request: default-made, moved from, or released.
    None,
    // Requested; completes in a later frame.
    Loading,
    // Done, and every asset asked for was loaded.
    Succeeded,
    // Done, and at least one asset asked for could not be loaded (the handle's Error() says why).
    Failed,
};

const char* AssetStatusName(AssetStatus status);

} // namespace engine
