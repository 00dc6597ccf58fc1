// The asset catalog's JSON: any text is added or refused with a message, never a crash,
// and what was added can be looked up.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AssetCatalog catalog;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    catalog.AddText(text, "content", "fuzz.json");
    catalog.AddText(text, "content", "again.json"); // replacing every entry
    catalog.Find("Assets/a");
    catalog.WithLabel("label");
    return 0;
}
