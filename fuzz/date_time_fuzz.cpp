// Date-time text: any text parses to a time or to nothing, and every parsed time formats
// to a text that parses back to the same time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "records/DateTimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto universal = DateTimeText::ParseUniversal(text)) {
        if (DateTimeText::ParseUniversal(DateTimeText::Format(*universal)) != universal) std::abort();
    }
    if (auto local = DateTimeText::ParseLocal(text)) {
        if (DateTimeText::ParseLocal(DateTimeText::Format(*local)) != local) std::abort();
    }
    return 0;
}
