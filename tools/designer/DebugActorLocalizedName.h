#pragma once

#include "engine/core/Component.h"

// A diagnostic of the localised names: logs an actor's name in the current language as
// the dialogue runtime's master database holds it, and the current language code.
class DebugActorLocalizedName : public engine::Component {
public:
    // Settings.
    int characterID = 0;

    // "Actor name : " and the actor's "Display Name <language>" field.
    void LogActorName();
    void LogLanguage();
};
