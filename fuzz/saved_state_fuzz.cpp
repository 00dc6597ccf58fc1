// The dialogue runtime's saved state (inside dialogueDatabaseRecord.dat): any text is
// applied to a small story without crashing, and the state it leaves is written and
// applied again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogue/DialogueSystem.h"
#include "engine/core/Log.h"
#include "tests/dialogue/StoryBuilder.h"

namespace {

dialogue::DialogueSystem& System() {
    static dialogue::DialogueSystem* system = [] {
        StoryBuilder story;
        story.AddVariable(1, "Met", "false", dialogue::FieldType::Boolean);
        story.AddVariable(2, "Gold", "10", dialogue::FieldType::Number);
        story.AddVariable(3, "Nick", "Mimi", dialogue::FieldType::Text);
        story.AddConversation(1, "C");
        story.Entry(1, 1, 2, "Hi");
        story.Link(1, 0, 1);
        auto* made = new dialogue::DialogueSystem(); // lives for the whole fuzzing run
        made->LoadDatabase(story.database);
        return made;
    }();
    return *system;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    dialogue::DialogueSystem& system = System();
    std::string problem;
    system.ApplySaveData(text, true, &problem);
    std::string saved = system.GetSaveData();
    if (!system.ApplySaveData(saved, true, &problem)) {
        std::fprintf(stderr, "the runtime refused its own saved state: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
