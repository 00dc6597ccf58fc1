#pragma once

#include <string>

namespace engine {
class AssetSystem;
}

// The designer entrance's setting, a data asset of its own folder
// (data/app/designer/backdoor): the salted hash of the designer password as
// crypto_pwhash_str writes it ("$argon2id$..."; `storytool password` makes one). The
// password itself is never stored.
class BackdoorSettings {
public:
    static constexpr const char* TYPE_NAME = "BackdoorSettings";
    static constexpr const char* ADDRESS = "Assets/Designer/Backdoor/BackdoorSettings.asset";

    std::string passwordHash;

    // Whether `hash` is a password hash the checker can read.
    static bool IsUsableHash(const std::string& hash);
    // Registers the loader once (a second call does nothing).
    static void Register(engine::AssetSystem& assets);

    template <class V>
    void VisitFields(V& v) {
        v("passwordHash", passwordHash);
    }
};
