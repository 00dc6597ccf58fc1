#pragma once

#include <string>
#include <vector>

// "storytool dump FILE.csv": prints the imported database as JSON (docs/story-database.md)
// and returns the exit code (0 done, 1 the import failed, 2 bad arguments).
int RunDumpCommand(const std::vector<std::string>& args);
