#pragma once

#include <string>
#include <vector>

// "storytool texts ..." and "storytool rename ..." on the terminal (see
// tools/texttables/TextsCommand.h and tools/files/RenameCommand.h).
int RunTextsCommand(const std::vector<std::string>& args);
int RunRenameCommand(const std::vector<std::string>& args);
