/*
 * Tells whether libsodium can parse a stored password hash, and adds the setting's type to the
 * assets' JSON loaders.
 */
#include "tools/designer/BackdoorSettings.h"

#include <sodium.h>

#include "engine/assets/JsonAssetLoader.h"

bool BackdoorSettings::IsUsableHash(const std::string& hash) {
    // crypto_pwhash_STRBYTES counts the closing zero, so a text that long is already one character
    // too many.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    if (sodium_init() < 0) return false;
    // -1 is a text the library cannot read as any of its hashes.
    return crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

void BackdoorSettings::Register(engine::AssetSystem& assets) {
    if (!assets.HasLoader(TYPE_NAME)) engine::JsonAssetLoader::Register<BackdoorSettings>(assets, TYPE_NAME);
}
