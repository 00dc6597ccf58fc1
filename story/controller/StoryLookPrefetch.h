#pragma once

#include <functional>
#include <string_view>

namespace dialogue {
class Conversation;
}
class StoryCharacterModel;

// Asks for the looks a section names to be decoded ahead: every expression and outlook
// that its conversation's sequences (SetCharacterExpression, SetCharacterOutlook) and
// scripts (SetCharacterOutlook) give a character, found by `findCharacter`. A character
// model decodes only its default look ahead, so without this the first use of any other
// look would be decoded in that frame. Looks chosen at run time (a name made by a script)
// are not foreseen; they are decoded when first shown.
class StoryLookPrefetch {
public:
    using CharacterLookup = std::function<const StoryCharacterModel*(int characterID)>;

    // The number of looks asked for.
    static int DecodeAhead(const dialogue::Conversation& conversation, const CharacterLookup& findCharacter);

    // Starts the decoding of a location's background; false for an unknown location.
    using LocationDecoder = std::function<bool(int locationID)>;
    // The same for the places the conversation goes to (GoToLocation); the number asked for.
    static int DecodeLocationsAhead(const dialogue::Conversation& conversation, const LocationDecoder& decodeLocation);

private:
    static int DecodeLooksIn(std::string_view text, const CharacterLookup& findCharacter);
};
