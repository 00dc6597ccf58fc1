#pragma once

#include <string>
#include <vector>

// "storytool check FILE.csv [--models DIR]": imports the file, prints every problem as
// FILE:LINE: text (with --models also the ids the lines name that the scene models lack)
// and returns the exit code (0 none found, 1 problems, 2 bad arguments).
int RunCheckCommand(const std::vector<std::string>& args);
