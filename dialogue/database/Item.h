#pragma once

#include "dialogue/database/Asset.h"

namespace dialogue {

// An item (or quest) of the database: only its id and fields.
class Item : public Asset {
public:
    using Asset::Asset;
    bool operator==(const Item&) const = default;
};

} // namespace dialogue
