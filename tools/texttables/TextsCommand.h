#pragma once

#include <ostream>
#include <string>
#include <vector>

// "storytool texts": the game's text tables as one sheet for translators.
//   texts export OUT.csv [TABLE.json ...] [--data DIR]
//   texts import IN.csv [TABLE.json ...] [--data DIR]
// Without TABLE.json files, every table the data folder's catalogs list (DIR, by default
// "data" in the working folder). The export leaves out the "Default" column, which the
// files fill from their default language; the import writes the changed language files
// back. Exit code: 0 done, 1 a table or the sheet could not be used (nothing is written
// then), 2 bad arguments.
class TextsCommand {
public:
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
