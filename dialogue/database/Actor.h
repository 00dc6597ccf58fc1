#pragma once

#include <string>
#include <string_view>

#include "dialogue/database/Asset.h"

namespace dialogue {

// A character of the story. Scripts read and write its fields by title through the Lua
// "Actor" table; the game's character ids are actor ids.
class Actor : public Asset {
public:
    static constexpr std::string_view DISPLAY_NAME_FIELD = "Display Name";
    static constexpr std::string_view IS_PLAYER_FIELD = "Is Player";

    using Asset::Asset;
    bool operator==(const Actor&) const = default;

    // The "Display Name" field when it is present and not empty, else the "Name".
    std::string DisplayName() const;
    void SetDisplayName(std::string_view displayName) { SetField(DISPLAY_NAME_FIELD, displayName); }

    // The "Is Player" field: a player actor's entries become response menus.
    bool IsPlayer() const { return LookupBool(IS_PLAYER_FIELD); }
    void SetIsPlayer(bool isPlayer) { SetField(IS_PLAYER_FIELD, isPlayer ? "True" : "False", FieldType::Boolean); }
};

} // namespace dialogue
