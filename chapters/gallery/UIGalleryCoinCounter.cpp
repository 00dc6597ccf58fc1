/*
 * Writes the coin balance into a text, read directly on start and on enable, and afterwards taken
 * from the account's update event until the counter is disabled.
 */
#include "chapters/gallery/UIGalleryCoinCounter.h"

#include <string>

#include "chapters/gallery/UIGalleryItem.h"
#include "engine/ui/RichText.h"
#include "records/PlayerAccountRecord.h"
#include "records/PlayerAccountRecordAsset.h"

void UIGalleryCoinCounter::Start() { ShowBalance(); }

void UIGalleryCoinCounter::ShowBalance() {
    if (playerAccountRecordAsset) Show(playerAccountRecordAsset->PlayerAccountRecord().CoinAmount());
}

void UIGalleryCoinCounter::OnEnable() {
    if (!playerAccountRecordAsset) return;
    PlayerAccountRecord& account = playerAccountRecordAsset->PlayerAccountRecord();
    // The event reports only later changes, so the balance that changed while the counter was
    // disabled is read here.
    ShowBalance();
    coinUpdates = account.OnCoinAmountUpdate.Subscribe([this](PlayerAccountRecord&, int coins) { Show(coins); });
}

void UIGalleryCoinCounter::OnDisable() { coinUpdates.Disconnect(); }

void UIGalleryCoinCounter::Show(int coins) {
    if (coinText) coinText->SetText(std::string(UIGalleryItem::COIN_TEXTEMOJI) + " " + std::to_string(coins));
}
