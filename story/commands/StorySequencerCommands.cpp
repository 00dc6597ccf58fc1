/*
 * Ties each story command class to the word that calls it. Register adds the 23 classes to the
 * registry it is given, taking the word from the class's own WORD constant, so a word is spelled
 * in one place. RegisterGlobal fills the process-wide registry through the same method, after
 * probing for one word to learn whether that has been done before.
 */
#include "story/commands/StorySequencerCommands.h"

#include "dialogue/sequencer/SequencerCommandRegistry.h"
#include "story/commands/SequencerCommandCameraAnimation.h"
#include "story/commands/SequencerCommandCameraCharacterZoomIn.h"
#include "story/commands/SequencerCommandCameraCharacterZoomOut.h"
#include "story/commands/SequencerCommandCameraFadeIn.h"
#include "story/commands/SequencerCommandCameraFadeOut.h"
#include "story/commands/SequencerCommandCameraFilter.h"
#include "story/commands/SequencerCommandCameraVibrate.h"
#include "story/commands/SequencerCommandCharacterTalk.h"
#include "story/commands/SequencerCommandCharacterVibrate.h"
#include "story/commands/SequencerCommandGoToLocation.h"
#include "story/commands/SequencerCommandHideCG.h"
#include "story/commands/SequencerCommandHideComics.h"
#include "story/commands/SequencerCommandHideItem.h"
#include "story/commands/SequencerCommandPerspectiveChange.h"
#include "story/commands/SequencerCommandPlayMusic.h"
#include "story/commands/SequencerCommandPlaySFX.h"
#include "story/commands/SequencerCommandSetCharacterExpression.h"
#include "story/commands/SequencerCommandSetCharacterOutlook.h"
#include "story/commands/SequencerCommandShowCG.h"
#include "story/commands/SequencerCommandShowCharacters.h"
#include "story/commands/SequencerCommandShowComics.h"
#include "story/commands/SequencerCommandShowItem.h"
#include "story/commands/SequencerCommandStopMusic.h"

// A new command needs its header included above and a line here. The class and the WORD on a line
// must belong together: a mixed pair still compiles, but the word would then create the wrong
// command. The lines are sorted by class name; the order has no effect as long as the words
// differ.
void StorySequencerCommands::Register(dialogue::SequencerCommandRegistry& registry) {
    registry.Register<SequencerCommandCameraAnimation>(SequencerCommandCameraAnimation::WORD);
    registry.Register<SequencerCommandCameraCharacterZoomIn>(SequencerCommandCameraCharacterZoomIn::WORD);
    registry.Register<SequencerCommandCameraCharacterZoomOut>(SequencerCommandCameraCharacterZoomOut::WORD);
    registry.Register<SequencerCommandCameraFadeIn>(SequencerCommandCameraFadeIn::WORD);
    registry.Register<SequencerCommandCameraFadeOut>(SequencerCommandCameraFadeOut::WORD);
    registry.Register<SequencerCommandCameraFilter>(SequencerCommandCameraFilter::WORD);
    registry.Register<SequencerCommandCameraVibrate>(SequencerCommandCameraVibrate::WORD);
    registry.Register<SequencerCommandCharacterTalk>(SequencerCommandCharacterTalk::WORD);
    registry.Register<SequencerCommandCharacterVibrate>(SequencerCommandCharacterVibrate::WORD);
    registry.Register<SequencerCommandGoToLocation>(SequencerCommandGoToLocation::WORD);
    registry.Register<SequencerCommandHideCG>(SequencerCommandHideCG::WORD);
    registry.Register<SequencerCommandHideComics>(SequencerCommandHideComics::WORD);
    registry.Register<SequencerCommandHideItem>(SequencerCommandHideItem::WORD);
    registry.Register<SequencerCommandPerspectiveChange>(SequencerCommandPerspectiveChange::WORD);
    registry.Register<SequencerCommandPlayMusic>(SequencerCommandPlayMusic::WORD);
    registry.Register<SequencerCommandPlaySFX>(SequencerCommandPlaySFX::WORD);
    registry.Register<SequencerCommandSetCharacterExpression>(SequencerCommandSetCharacterExpression::WORD);
    registry.Register<SequencerCommandSetCharacterOutlook>(SequencerCommandSetCharacterOutlook::WORD);
    registry.Register<SequencerCommandShowCG>(SequencerCommandShowCG::WORD);
    registry.Register<SequencerCommandShowCharacters>(SequencerCommandShowCharacters::WORD);
    registry.Register<SequencerCommandShowComics>(SequencerCommandShowComics::WORD);
    registry.Register<SequencerCommandShowItem>(SequencerCommandShowItem::WORD);
    // RegisterGlobal probes for this word. As the last line, it is present only after the lines
    // above have run, so add new commands before it.
    registry.Register<SequencerCommandStopMusic>(SequencerCommandStopMusic::WORD);
}

// One word stands for all 23, so StopMusic must not be put in the global registry on its own
// before this call, or the others would be skipped. The command that Create returns serves only as
// a yes or no and is not started here. Code that wants a separate registry calls Register
// directly, which leaves the global one unchanged.
void StorySequencerCommands::RegisterGlobal() {
    dialogue::SequencerCommandRegistry& global = dialogue::SequencerCommandRegistry::Global();
    // Registering again would only replace the same factories; the words tell whether it was done.
    if (global.Create(SequencerCommandStopMusic::WORD)) return;
    Register(global);
}
