#pragma once

#include <stdexcept>
#include <string>

// A failure that stops a dialogue-database CSV import. It never leaves the importer:
// CSVDialogueDatabaseImporter::ImportCSV catches it and logs its message with the line
// that was being read.
class CSVImportError : public std::runtime_error {
public:
    explicit CSVImportError(const std::string& message) : std::runtime_error(message) {}
};
