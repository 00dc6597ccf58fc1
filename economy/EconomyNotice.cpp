/*
 * Turns text keys into notice dialogs; both Show overloads end in ShowText, which hands a null
 * dialog on to the caller.
 */
#include "economy/EconomyNotice.h"

#include "engine/core/Format.h"
#include "ui/UIDialogController.h"
#include "ui/UIDialog_Notice.h"
#include "ui/UIManager.h"

std::string EconomyNotice::Text(std::string_view key, int value) {
    return engine::Format(UIManager::GetLocalizedText(key), value);
}

// Nothing is filled in here, so a text with {0} needs the other overload.
UIDialog_Notice* EconomyNotice::Show(std::string_view key) { return ShowText(UIManager::GetLocalizedText(key)); }

UIDialog_Notice* EconomyNotice::Show(std::string_view key, int value) { return ShowText(Text(key, value)); }

UIDialog_Notice* EconomyNotice::ShowText(const std::string& text) {
    UIDialog_Notice* notice = UIDialogController::SpawnDialogNotice(true);
    if (notice) notice->SetDialogText(text);
    return notice;
}
