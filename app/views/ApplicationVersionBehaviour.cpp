/*
 * Writes "v" and GAME_VERSION to the label at start, if one is wired.
 */
#include "app/views/ApplicationVersionBehaviour.h"

#include "engine/ui/RichText.h"

std::string ApplicationVersionBehaviour::Version() { return GAME_VERSION; }

void ApplicationVersionBehaviour::Start() {
    if (versionText) versionText->SetText("v" + Version());
}
