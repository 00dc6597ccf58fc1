#pragma once

#include <string>
#include <vector>

namespace dialogue {

class DialogueEntry;

// One choice of a response menu (or the next line of the other speaker). Choosing it runs
// the group entries it was reached through, in order, then its destination entry.
struct Response {
    // Menu text in the current language (the dialogue text when there is no menu text).
    std::string formattedText;
    const DialogueEntry* destinationEntry = nullptr;
    // A disabled response is shown but not meant to be clickable; the response-menu event
    // may change it. The runtime still takes a disabled response when told to.
    bool enabled = true;
    // Group entries passed through on the way to the destination.
    std::vector<const DialogueEntry*> via;
};

} // namespace dialogue
