#pragma once

#include "story/characters/StoryCharacterRuntimeObject.h"

// A character shown inside the dialogue panel. It behaves exactly like a stage
// character; the type only marks the kind (the scene finds these under the panel and
// switches them on and off as their stage counterparts leave and enter).
class StoryCharacterRuntimeObjectUI : public StoryCharacterRuntimeObject {};
