#pragma once

#include <string>
#include <vector>

// "storytool play FILE.csv "Title" [--choose 2,1] [--sequences] [--language CODE]":
// imports the file and plays the conversation of that title in the terminal: lines are
// numbered, menus list their responses numbered from 1, and each menu takes the next
// number of --choose (then asks on a terminal, else stops). Returns the exit code: 0
// played, 1 the import failed, the title is unknown or a choice is not in its menu,
// 2 bad arguments.
int RunPlayCommand(const std::vector<std::string>& args);
