/*
 * Forwards both commands to their own classes, handing over std::cout and std::cerr and returning
 * their result unchanged.
 */
#include "TextsAndRenameCommands.h"

#include <iostream>

#include "tools/files/RenameCommand.h"
#include "tools/texttables/TextsCommand.h"

int RunTextsCommand(const std::vector<std::string>& args) { return TextsCommand::Run(args, std::cout, std::cerr); }

int RunRenameCommand(const std::vector<std::string>& args) { return RenameCommand::Run(args, std::cout, std::cerr); }
