#pragma once

#include <span>
#include <string>

#include "dialogue/lua/LuaValue.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class StoryCharacterRelationshipController;
namespace dialogue {
class DialogueSystem;
}

// The six relationship functions of the story's dialogue scripts, registered with the
// dialogue runtime's Lua environment while this component is enabled (and removed by
// name when it is disabled):
//   IncCommonRelationship(actorID, value)      DecCommonRelationship(actorID, value)
//   IncIndividualRelationship(actorID, value)  DecIndividualRelationship(actorID, value)
//   GetCommonRelationship(actorID)             GetIndividualRelationship(actorID)
// Inc and Dec set the value (Dec: its negative) of the conversation whose script runs,
// so a conversation holds one value per character and kind however often it runs, and
// return the character's new sum of that kind; a negative value is refused with a
// warning and 0 is returned. Get returns the sum, -999 for a character never touched.
// Numbers are truncated toward zero.
//
// The changes go through the scene's StoryCharacterRelationshipController, set before
// this component wakes or else looked up in its scene then; it and the runtime are not
// owned (a controller destroyed first leaves the functions doing nothing).
class CharacterRelationshipLuaFunctions : public engine::Component {
public:
    static constexpr const char* INC_COMMON_RELATIONSHIP = "IncCommonRelationship";
    static constexpr const char* DEC_COMMON_RELATIONSHIP = "DecCommonRelationship";
    static constexpr const char* GET_COMMON_RELATIONSHIP = "GetCommonRelationship";
    static constexpr const char* INC_INDIVIDUAL_RELATIONSHIP = "IncIndividualRelationship";
    static constexpr const char* DEC_INDIVIDUAL_RELATIONSHIP = "DecIndividualRelationship";
    static constexpr const char* GET_INDIVIDUAL_RELATIONSHIP = "GetIndividualRelationship";

    static constexpr const char* INC_NEGATIVE_WARNING =
        "Relationship value cannot be less than 0, if you want to decrement relationship, use "
        "DecRelationship(Actor, doubl).";
    static constexpr const char* DEC_NEGATIVE_WARNING =
        "Relationship value cannot be less than 0, please change the value to positive.";
    static constexpr const char* CONTROLLER_MISSING_ERROR =
        "StoryCharacterRelationsihpController cannot be found, make sure it exists in current scene.";

    // Settings.
    // Null: the scene's controller, looked up on Awake (read there only).
    StoryCharacterRelationshipController* storyCharacterRelationshipController = nullptr;
    // The runtime whose Lua gets the functions; null: the game's one runtime.
    dialogue::DialogueSystem* dialogueSystem = nullptr;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The functions themselves, as the scripts call them.
    double IncCommonRelationship(const dialogue::LuaValue& actor, const dialogue::LuaValue& value);
    double DecCommonRelationship(const dialogue::LuaValue& actor, const dialogue::LuaValue& value);
    double GetCommonRelationship(const dialogue::LuaValue& actor) const;
    double IncIndividualRelationship(const dialogue::LuaValue& actor, const dialogue::LuaValue& value);
    double DecIndividualRelationship(const dialogue::LuaValue& actor, const dialogue::LuaValue& value);
    double GetIndividualRelationship(const dialogue::LuaValue& actor) const;

private:
    enum class Kind { Common, Individual };

    dialogue::DialogueSystem& System() const;
    // Both Inc and Dec: refuses a negative value, else sets the running conversation's
    // value (negated for Dec) and returns the new sum.
    double Change(Kind kind, bool decrease, const char* functionName, const dialogue::LuaValue& actor,
                  const dialogue::LuaValue& value);
    double Sum(Kind kind, int actorID) const;
    StoryCharacterRelationshipController* Controller() const { return controller_.Get(); }
    void Register(const std::string& name, double (CharacterRelationshipLuaFunctions::*function)(
                                               const dialogue::LuaValue&, const dialogue::LuaValue&));
    void Register(const std::string& name,
                  double (CharacterRelationshipLuaFunctions::*function)(const dialogue::LuaValue&) const);

    engine::WeakRef<StoryCharacterRelationshipController> controller_;
};
