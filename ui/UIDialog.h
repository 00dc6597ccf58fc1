#pragma once

#include "ui/UIOverlayDefault.h"

// Base of the two pooled pop-up dialogs (UIDialog_Notice, UIDialog_AskConfirm): a
// scaled pop-up that UIDialogController hands out, queues and shows one at a time.
class UIDialog : public UIOverlayDefault {};
