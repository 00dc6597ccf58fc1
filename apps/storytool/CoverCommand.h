#pragma once

#include <string>
#include <vector>

// "storytool cover FILE.csv TITLE [--bound N] [--models DIR]" or
// "storytool cover FILE.csv --all [--bound N] [--models DIR]": plays every path of a
// conversation (or of every section's conversation) and reports paths that do not end
// on an ending, lines and responses no path reaches, and paths over the menu bound; then
// a summary per conversation. Exit 0 clean, 1 with problems, 2 bad arguments.
int RunCoverCommand(const std::vector<std::string>& args);
