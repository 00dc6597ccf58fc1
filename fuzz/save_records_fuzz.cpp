// The six save files: any text is read into a new record (never throwing), a record that
// reads is loaded into a live one (its lookup tables built) and written again, and what
// was written must read back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "records/BreedingOperationRecord.h"
#include "records/ChapterRecord.h"
#include "records/CharacterGiftingRecord.h"
#include "records/CharacterRelationshipRecord.h"
#include "records/DialogueDatabaseRecord.h"
#include "records/OwnedEntryJson.h"
#include "records/PlayerAccountRecord.h"
#include "records/RecordJsonText.h"

namespace {

template <class T>
void ReadLoadAndWrite(std::string_view text) {
    auto saved = std::make_unique<T>();
    if (!engine::Json::Read(text, *saved)) return;
    T live;
    live.Load(saved.get());
    std::string written = RecordJsonText::Write(live);
    T again;
    if (engine::JsonResult reread = engine::Json::Read(written, again); !reread) {
        std::fprintf(stderr, "%s wrote a text it cannot read: %s\n", T::TYPE_NAME, reread.error.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadLoadAndWrite<ChapterRecord>(text);
    ReadLoadAndWrite<PlayerAccountRecord>(text);
    ReadLoadAndWrite<CharacterGiftingRecord>(text);
    ReadLoadAndWrite<CharacterRelationshipRecord>(text);
    ReadLoadAndWrite<DialogueDatabaseRecord>(text);
    ReadLoadAndWrite<BreedingOperationRecord>(text);
    return 0;
}
