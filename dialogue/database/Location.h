#pragma once

#include "dialogue/database/Asset.h"

namespace dialogue {

// A location of the database: only its id and fields.
class Location : public Asset {
public:
    using Asset::Asset;
    bool operator==(const Location&) const = default;
};

} // namespace dialogue
