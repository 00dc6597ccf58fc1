/*
 * Starts the configured clip with a fade of 0.
 */
#include "motel/MotelMusic.h"

#include "app/audio/AudioManager.h"

void MotelMusic::Start() { AudioManager::PlayMusic(clipName, 0.0f); }
