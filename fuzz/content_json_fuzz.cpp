// Content JSON: chapter nodes and story scene models read from any text are added or
// refused with a message, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/ChapterNodeLibrary.h"
#include "content/story/StoryContentTypes.h"
#include "content/story/StorySceneModel.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ChapterNodeLibrary library;
    library.AddText(text, "fuzz.json");
    for (const ChapterNodeModel* node : library.Nodes()) {
        node->GetAllChapters();
        node->GetEndingChapters();
    }
    StoryContentTypes::ReadText<StorySceneModel>(text, "fuzz.json", "/nonexistent");
    return 0;
}
