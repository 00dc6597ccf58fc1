#pragma once

#include <ostream>
#include <string>
#include <vector>

// "storytool rename DIR --ext EXT (--prefix P | --replace OLD NEW)": renames the files
// of DIR (top level) ending in "." + EXT, each with its ".meta" companion, through
// FileRenameHelper. Exit code: 0 every file renamed, 1 nothing to rename, a file
// skipped or the batch stopped, 2 bad arguments.
class RenameCommand {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
