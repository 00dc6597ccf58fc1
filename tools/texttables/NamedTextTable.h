#pragma once

#include <string>

#include "dialogue/text/TextTable.h"

// A text table with the name it goes by in a text-table sheet (its asset's name, such as
// "UITextTable"). The table is not owned: it belongs to whoever loaded it.
struct NamedTextTable {
    std::string name;
    dialogue::TextTable* table = nullptr;
};
