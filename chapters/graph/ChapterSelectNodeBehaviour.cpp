/*
 * Keeps the state flags of one graph node and shows each change on its sprite, label, icons and
 * button at once. Initialise leaves the node locked, so SetUnlock, SetAvailable, SetStarted and
 * SetFinish have to follow it. While the component is enabled, clicks on the button are passed on
 * with the node's object and section.
 */
#include "chapters/graph/ChapterSelectNodeBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"

using namespace engine;

namespace {

// Templates may leave out the lock or the ring, so a null icon is skipped.
void ShowIcon(Image* icon, bool show) {
    if (icon) icon->gameObject()->SetActive(show);
}

} // namespace

void ChapterSelectNodeBehaviour::Initialise(::ChapterID id, int depth, const std::string& text, bool isShowDiamond,
                                            bool /*isLock*/, bool isFinish) {
    chapterID = id;
    nodeDepth = depth;
    SetText(text);
    ShowDiamond(isShowDiamond);
    SetFinish(isFinish);
    SetStarted(false);
    SetUnlock(false);
}

void ChapterSelectNodeBehaviour::SetText(const std::string& text) {
    if (nodeText) nodeText->SetText(text);
}

void ChapterSelectNodeBehaviour::ShowDiamond(bool show) { ShowIcon(diamondImage, show); }

void ChapterSelectNodeBehaviour::SetFinish(bool finish) {
    finished = finish;
    ShowIcon(finishImage, finish);
    // Both flags are checked here and in SetStarted, so the two may be called in either order.
    ShowIcon(startedImage, started && !finished);
}

void ChapterSelectNodeBehaviour::SetStarted(bool isStarted) {
    started = isStarted;
    ShowIcon(startedImage, started && !finished);
}

void ChapterSelectNodeBehaviour::SetUnlock(bool unlock) {
    unlocked = unlock;
    ShowIcon(lockImage, !unlock);
    if (Image* image = ButtonImage()) image->SetSprite(unlock ? nodeImage : unavailableNodeImage);
    ApplyMaterial(unlock ? enabledMaterial : disabledMaterial);
    // The lock takes the label's place; a template without one keeps its label in both states.
    if (nodeText) nodeText->gameObject()->SetActive(unlock || !lockImage);
    // Unlocking does not turn touches on; that is left to SetAvailable.
    if (!unlock && button) button->SetInteractable(false);
}

void ChapterSelectNodeBehaviour::SetAvailable(bool isAvailable) {
    available = isAvailable;
    if (button) button->SetInteractable(isAvailable);
    if (Image* image = ButtonImage()) {
        image->SetColor(isAvailable ? Color::White() : image->GetColor().WithAlpha(UNAVAILABLE_ALPHA));
    }
}

void ChapterSelectNodeBehaviour::OnEnable() {
    if (!button) return;
    clickConnection = button->OnClick().Subscribe([this] { OnButtonClicked.Invoke(gameObject(), chapterID); });
}

// Disconnecting keeps a later OnEnable from subscribing twice.
void ChapterSelectNodeBehaviour::OnDisable() { clickConnection.Disconnect(); }

void ChapterSelectNodeBehaviour::ApplyMaterial(const TextMaterial& material) {
    if (!nodeText) return;
    nodeText->SetColor(material.color);
    nodeText->SetOutlineColor(material.outlineColor);
    nodeText->SetOutlineWidth(material.outlineWidth);
}

Image* ChapterSelectNodeBehaviour::ButtonImage() const {
    if (!button) return nullptr;
    if (auto* image = dynamic_cast<Image*>(button->TargetGraphic())) return image;
    return button->gameObject()->GetComponent<Image>();
}
