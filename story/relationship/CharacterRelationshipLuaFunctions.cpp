/*
 * Lets dialogue scripts read and change character relationships by exposing member functions to
 * the dialogue runtime's Lua. Waking finds the relationship controller, enabling registers the
 * functions, and disabling removes them. A call from Lua enters through a small wrapper that
 * supplies missing arguments, then reaches one shared path for changes or one for sums. Changes
 * are filed under the running conversation, so they need one, while reading a sum does not.
 */
#include "story/relationship/CharacterRelationshipLuaFunctions.h"

#include <string>
#include <vector>

#include "dialogue/DialogueManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "records/CharacterRelationshipRecord.h"
#include "story/relationship/StoryCharacterRelationshipController.h"

namespace {

// OnDisable removes exactly these names, so the list has to match the registrations in OnEnable. A
// function registered but not listed here would stay in Lua after the component is disabled.
const std::vector<const char*>& FunctionNames() {
    static const std::vector<const char*> names {
        CharacterRelationshipLuaFunctions::INC_COMMON_RELATIONSHIP,
        CharacterRelationshipLuaFunctions::DEC_COMMON_RELATIONSHIP,
        CharacterRelationshipLuaFunctions::GET_COMMON_RELATIONSHIP,
        CharacterRelationshipLuaFunctions::INC_INDIVIDUAL_RELATIONSHIP,
        CharacterRelationshipLuaFunctions::DEC_INDIVIDUAL_RELATIONSHIP,
        CharacterRelationshipLuaFunctions::GET_INDIVIDUAL_RELATIONSHIP,
    };
    return names;
}

} // namespace

// Resolved on every use, so enabling and disabling must see the same setting; otherwise the names
// are removed from a different runtime than the one that got them.
dialogue::DialogueSystem& CharacterRelationshipLuaFunctions::System() const {
    return dialogueSystem ? *dialogueSystem : dialogue::DialogueManager::Instance();
}

// A controller set beforehand wins over the lookup, and with several in the scene the first one
// found is taken. Finding none is logged but does not stop the registration: changes then return 0
// and sums return the no-relationship value.
void CharacterRelationshipLuaFunctions::Awake() {
    engine::Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
    if (!storyCharacterRelationshipController && scene) {
        auto controllers = scene->FindObjectsOfType<StoryCharacterRelationshipController>(true);
        if (!controllers.empty()) storyCharacterRelationshipController = controllers.front();
    }
    if (!storyCharacterRelationshipController) engine::Log::Error(CONTROLLER_MISSING_ERROR);
    controller_ = storyCharacterRelationshipController;
}

// The type of the member pointer picks the Register overload: two arguments for the functions that
// change a value, one argument and const for those that read.
void CharacterRelationshipLuaFunctions::OnEnable() {
    Register(INC_COMMON_RELATIONSHIP, &CharacterRelationshipLuaFunctions::IncCommonRelationship);
    Register(DEC_COMMON_RELATIONSHIP, &CharacterRelationshipLuaFunctions::DecCommonRelationship);
    Register(GET_COMMON_RELATIONSHIP, &CharacterRelationshipLuaFunctions::GetCommonRelationship);
    Register(INC_INDIVIDUAL_RELATIONSHIP, &CharacterRelationshipLuaFunctions::IncIndividualRelationship);
    Register(DEC_INDIVIDUAL_RELATIONSHIP, &CharacterRelationshipLuaFunctions::DecIndividualRelationship);
    Register(GET_INDIVIDUAL_RELATIONSHIP, &CharacterRelationshipLuaFunctions::GetIndividualRelationship);
}

// The registered wrappers hold a plain pointer to this component, so they must be gone before it
// is destroyed.
void CharacterRelationshipLuaFunctions::OnDisable() {
    dialogue::LuaEnvironment& lua = System().Lua();
    for (const char* name : FunctionNames()) lua.UnregisterFunction(name);
}

void CharacterRelationshipLuaFunctions::Register(
    const std::string& name,
    double (CharacterRelationshipLuaFunctions::*function)(const dialogue::LuaValue&, const dialogue::LuaValue&)) {
    System().Lua().RegisterFunction(name, [this, function](std::span<const dialogue::LuaValue> arguments) {
        // Stands in for arguments the script left out, so the span is never read past its end. It
        // is static and is bound by reference, like the arguments themselves, so nothing is
        // copied. Extra arguments are ignored.
        static const dialogue::LuaValue nil;
        const dialogue::LuaValue& actor = arguments.size() > 0 ? arguments[0] : nil;
        const dialogue::LuaValue& value = arguments.size() > 1 ? arguments[1] : nil;
        return dialogue::LuaValue((this->*function)(actor, value));
    });
}

void CharacterRelationshipLuaFunctions::Register(
    const std::string& name,
    double (CharacterRelationshipLuaFunctions::*function)(const dialogue::LuaValue&) const) {
    System().Lua().RegisterFunction(name, [this, function](std::span<const dialogue::LuaValue> arguments) {
        static const dialogue::LuaValue nil;
        return dialogue::LuaValue((this->*function)(arguments.empty() ? nil : arguments[0]));
    });
}

// The name passed on serves only the warnings; the kind and the flag decide what happens.
double CharacterRelationshipLuaFunctions::IncCommonRelationship(const dialogue::LuaValue& actor,
                                                               const dialogue::LuaValue& value) {
    return Change(Kind::Common, false, INC_COMMON_RELATIONSHIP, actor, value);
}

double CharacterRelationshipLuaFunctions::DecCommonRelationship(const dialogue::LuaValue& actor,
                                                               const dialogue::LuaValue& value) {
    return Change(Kind::Common, true, DEC_COMMON_RELATIONSHIP, actor, value);
}

double CharacterRelationshipLuaFunctions::GetCommonRelationship(const dialogue::LuaValue& actor) const {
    return Sum(Kind::Common, actor.AsInt());
}

double CharacterRelationshipLuaFunctions::IncIndividualRelationship(const dialogue::LuaValue& actor,
                                                                   const dialogue::LuaValue& value) {
    return Change(Kind::Individual, false, INC_INDIVIDUAL_RELATIONSHIP, actor, value);
}

double CharacterRelationshipLuaFunctions::DecIndividualRelationship(const dialogue::LuaValue& actor,
                                                                   const dialogue::LuaValue& value) {
    return Change(Kind::Individual, true, DEC_INDIVIDUAL_RELATIONSHIP, actor, value);
}

double CharacterRelationshipLuaFunctions::GetIndividualRelationship(const dialogue::LuaValue& actor) const {
    return Sum(Kind::Individual, actor.AsInt());
}

// The checks run before anything is written, so each refusal leaves the relationships as they were
// and returns 0. A script cannot tell that 0 from a real sum of 0; only the log shows the
// difference.
double CharacterRelationshipLuaFunctions::Change(Kind kind, bool decrease, const char* functionName,
                                                 const dialogue::LuaValue& actor, const dialogue::LuaValue& value) {
    // Tested on the number before truncation, so -0.5 is refused although it would truncate to 0.
    // Zero itself is accepted and goes on to the controller.
    if (value.AsNumber() < 0) {
        engine::Log::Warning(decrease ? DEC_NEGATIVE_WARNING : INC_NEGATIVE_WARNING);
        return 0;
    }
    // The value belongs to the conversation whose script calls us; outside one there is
    // nothing to attach it to.
    const dialogue::DialogueEntry* entry = System().CurrentEntry();
    if (!entry) {
        engine::Log::Warning(std::string(functionName) + " was called outside a conversation; nothing changes.");
        return 0;
    }
    // Fetched through the weak reference on each call, so a controller destroyed since Awake shows
    // up here as null.
    StoryCharacterRelationshipController* controller = Controller();
    if (!controller) {
        engine::Log::Warning(std::string(functionName) + " has no relationship controller; nothing changes.");
        return 0;
    }
    int actorID = actor.AsInt();
    int amount = value.AsInt();
    // The sign comes from the function, not from the script: 2.7 truncates to 2, which is passed
    // on as 2 by Inc and as -2 by Dec.
    int relationshipValue = decrease ? -amount : amount;
    if (kind == Kind::Common) {
        controller->AddCommonRelationship(actorID, entry->conversationID, relationshipValue);
    } else {
        controller->AddIndividualRelationship(actorID, entry->conversationID, relationshipValue);
    }
    // Read back after the write, so the script receives the character's sum over that kind rather
    // than the amount it passed.
    return Sum(kind, actorID);
}

// Serves both the Get functions and the result of a change. With no controller it returns the same
// value that marks a character never touched, so scripts see those two cases alike.
double CharacterRelationshipLuaFunctions::Sum(Kind kind, int actorID) const {
    StoryCharacterRelationshipController* controller = Controller();
    if (!controller) return CharacterRelationshipRecord::NO_RELATIONSHIP;
    return kind == Kind::Common ? controller->GetCommonRelationshipSum(actorID)
                                : controller->GetIndividualRelationshipSum(actorID);
}
