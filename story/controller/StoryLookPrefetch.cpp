/*
 * Finds the looks and places named in a conversation's text and asks for their pictures to be
 * decoded. Sequences are parsed as they stand, while scripts are first reduced to their outlook
 * calls so that the same parser can read them. The calls are then matched by name, their ids read
 * as numbers, and the targets found through the caller's lookup functions.
 */
#include "story/controller/StoryLookPrefetch.h"

#include <charconv>
#include <optional>
#include <string>

#include "content/story/StoryCharacterModel.h"
#include "dialogue/database/Conversation.h"
#include "dialogue/sequencer/SequenceParser.h"
#include "engine/core/StringUtil.h"

namespace {

constexpr std::string_view EXPRESSION_WORD = "SetCharacterExpression";
constexpr std::string_view OUTLOOK_WORD = "SetCharacterOutlook";
constexpr std::string_view LOCATION_WORD = "GoToLocation";

// Accepts a whole number with blanks around it: " 3 " gives 3, while "3a" or an empty text gives
// nothing, because the number must reach the end of the text. Location ids are read with it too.
std::optional<int> CharacterIdOf(std::string_view text) {
    text = engine::Trim(text);
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// Decodes the layers of one named look; false when the character has no such look.
bool DecodeLook(const StoryCharacterModel& character, std::string_view word, std::string_view lookName) {
    if (word == EXPRESSION_WORD) {
        const StoryCharacterExpressionModel* expression = character.FindExpressionModel(lookName);
        if (!expression) return false;
        for (const StorySprite* sprite : {&expression->Eyes(), &expression->Mouth(), &expression->Blush(), &expression->Sweat()}) {
            sprite->DecodeAhead();
        }
        return true;
    }
    const StoryCharacterOutlookModel* outlook = character.FindOutlookModel(lookName);
    if (!outlook) return false;
    outlook->Head().DecodeAhead();
    outlook->Body().DecodeAhead();
    return true;
}

// The script's calls of the outlook function, as sequence text the parser reads
// ("SetCharacterOutlook(\"casual\", 3)" has the same shape in both).
std::string OutlookCallsIn(std::string_view script) {
    std::string calls;
    // Each call is cut from the word to the next ')'. A call left open ends the search, since no
    // ')' follows for later ones either.
    for (std::size_t at = script.find(OUTLOOK_WORD); at != std::string_view::npos; at = script.find(OUTLOOK_WORD, at + 1)) {
        std::size_t close = script.find(')', at);
        if (close == std::string_view::npos) break;
        calls.append(script.substr(at, close + 1 - at)).append(";");
    }
    return calls;
}

} // namespace

int StoryLookPrefetch::DecodeAhead(const dialogue::Conversation& conversation, const CharacterLookup& findCharacter) {
    int looks = 0;
    for (const dialogue::DialogueEntry& entry : conversation.dialogueEntries) {
        looks += DecodeLooksIn(entry.Sequence(), findCharacter);
        // The view refers to a temporary string, which lives until this call has returned.
        looks += DecodeLooksIn(OutlookCallsIn(entry.script), findCharacter);
    }
    return looks;
}

int StoryLookPrefetch::DecodeLooksIn(std::string_view text, const CharacterLookup& findCharacter) {
    // A plain search spares the parser for texts that name neither function.
    if (text.find(EXPRESSION_WORD) == std::string_view::npos && text.find(OUTLOOK_WORD) == std::string_view::npos) return 0;
    int looks = 0;
    for (const dialogue::SequenceCommandCall& call : dialogue::SequenceParser::Parse(text).commands) {
        // The parameters are the look's name, then the character's id; a call with fewer names no
        // complete look.
        if ((call.word != EXPRESSION_WORD && call.word != OUTLOOK_WORD) || call.parameters.size() < 2) continue;
        std::optional<int> id = CharacterIdOf(call.parameters[1]);
        const StoryCharacterModel* character = id ? findCharacter(*id) : nullptr;
        // Looks are counted per call, so one named in two entries counts twice.
        if (character && DecodeLook(*character, call.word, engine::Trim(call.parameters[0]))) ++looks;
    }
    return looks;
}

int StoryLookPrefetch::DecodeLocationsAhead(const dialogue::Conversation& conversation, const LocationDecoder& decodeLocation) {
    int locations = 0;
    for (const dialogue::DialogueEntry& entry : conversation.dialogueEntries) {
        const std::string& sequence = entry.Sequence();
        if (sequence.find(LOCATION_WORD) == std::string::npos) continue;
        for (const dialogue::SequenceCommandCall& call : dialogue::SequenceParser::Parse(sequence).commands) {
            if (call.word != LOCATION_WORD || call.parameters.empty()) continue;
            std::optional<int> id = CharacterIdOf(call.parameters[0]);
            if (id && decodeLocation(*id)) ++locations;
        }
    }
    return locations;
}
