#include "SoundRecipe.h"

const SoundRecipe::Instrument* SoundRecipe::FindInstrument(const std::string& name) const {
    for (const Instrument& instrument : instruments) {
        if (instrument.name == name) return &instrument;
    }
    return nullptr;
}
