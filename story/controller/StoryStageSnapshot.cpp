#include "story/controller/StoryStageSnapshot.h"

#include "engine/storage/Json.h"

std::string StoryStageSnapshot::ToText() const { return engine::Json::Write(*this); }

std::optional<StoryStageSnapshot> StoryStageSnapshot::FromText(std::string_view text, std::string& problem) {
    StoryStageSnapshot snapshot;
    if (engine::JsonResult read = engine::Json::Read(text, snapshot); !read) {
        problem = read.error;
        return std::nullopt;
    }
    return snapshot;
}
