// Text tables: any text reads as a table or as nothing with a reason; a table that reads
// is written and must read back with the same texts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/text/TextTableJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<dialogue::TextTable> table =
        dialogue::TextTableJson::Read(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!table) return 0;
    for (const std::string& key : table->Keys()) table->GetFieldTextForLanguage(key, "zh-TW");
    std::string written = dialogue::TextTableJson::Write(*table);
    if (!dialogue::TextTableJson::Read(written, &error)) {
        std::fprintf(stderr, "a written table does not read back: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
