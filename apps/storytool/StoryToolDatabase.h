#pragma once

#include <optional>
#include <string>

#include "dialogue/database/DialogueDatabase.h"

// The story database of a storytool command, imported as the game imports it; nothing
// (and the reason on stderr) when the file does not import. The importer's progress
// lines stay quiet; its warnings go to stderr.
std::optional<dialogue::DialogueDatabase> ImportStoryDatabase(const std::string& path);
