#pragma once

// Whether a content field must be written in a story content file. A missing required
// field is reported (file and field named) and keeps its default; a missing optional
// field keeps its default quietly.
enum class StoryFieldRule { Optional, Required };
