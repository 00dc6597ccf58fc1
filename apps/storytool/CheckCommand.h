#pragma once

#include <string>
#include <vector>

// "storytool check FILE.csv": imports the file, prints every problem as FILE:LINE: text
// and returns the exit code (0 none found, 1 problems, 2 bad arguments).
int RunCheckCommand(const std::vector<std::string>& args);
