#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Renames a batch of asset files together with their companion metadata files (the
// file's name + ".meta"), in one folder of the project's data, top level only. Names
// change only within the folder: nothing is moved elsewhere.
//
// A batch is planned before anything is renamed: when a new name is taken already (by
// a file, its companion, or another file of the batch), or is not a plain file name,
// the batch stops with nothing renamed, so a file is never overwritten. A file without
// its companion is reported and left as it is; the rest of the batch goes on.
class FileRenameHelper {
public:
    // How a batch went.
    struct Outcome {
        std::size_t renamed = 0;
        // Files left as they were because their companion is missing.
        std::size_t skipped = 0;
        bool foundFiles = false;
        // The batch stopped (a name taken, a bad name, a failed rename); logged.
        bool stopped = false;

        bool Clean() const { return foundFiles && skipped == 0 && !stopped; }
    };

    // The project's data folder, which filePath is relative to (empty: the working folder).
    std::filesystem::path projectDataFolder;
    std::filesystem::path filePath;
    // The extension of the files to rename, without the dot.
    std::string fileExtension;
    std::string stringToReplace;
    std::string replaceAs;
    std::string prefix;

    // Renames each file to prefix + its name, and its companion likewise.
    Outcome AddPrefix() const;
    // Renames each file to its name with every stringToReplace replaced by replaceAs, and
    // its companion likewise. Files whose name does not hold stringToReplace stay.
    Outcome Replace() const;

    static constexpr const char* COMPANION_SUFFIX = ".meta";
};
