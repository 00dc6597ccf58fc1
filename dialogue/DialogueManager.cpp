/*
 * Creates the shared dialogue runtime on the first Instance() call.
 */
#include "dialogue/DialogueManager.h"

namespace dialogue {

DialogueSystem& DialogueManager::Instance() {
    static DialogueSystem system;
    return system;
}

} // namespace dialogue
