#pragma once

#include <ostream>
#include <string>

#include "dialogue/database/DialogueDatabase.h"

// The whole dialogue database as JSON text, for designers and diff tools ("storytool
// dump"). Keys keep the database's own order; the schema is in docs/story-database.md.
// Text that is not valid UTF-8 is written with replacement characters.
class StoryDatabaseJson {
public:
    static std::string Write(const dialogue::DialogueDatabase& database, int indent = 2);
    // The same text, written to `out` as it is made.
    static void Write(const dialogue::DialogueDatabase& database, std::ostream& out, int indent = 2);
};
