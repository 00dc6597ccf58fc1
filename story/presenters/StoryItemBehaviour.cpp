/*
 * Pops an item's picture up by scaling its area from 0 to 1, and hides it by scaling back to 0 and
 * then disabling the canvas. Both directions share one sequence, and each completes the previous
 * one before building its own.
 */
#include "story/presenters/StoryItemBehaviour.h"

#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

void StoryItemBehaviour::OnDestroy() {
    if (sequence) sequence->Kill();
}

void StoryItemBehaviour::CompleteSequence() {
    if (sequence && sequence->IsActive()) sequence->Complete();
}

void StoryItemBehaviour::ShowItem(std::shared_ptr<engine::Sprite> sprite) {
    // A running hide turns the canvas off in its completion callback, so it has to finish before
    // the canvas is enabled below; left running, it would blank the new item.
    CompleteSequence();
    sequence = engine::Tweens::NewSequence();
    sequence->SetTarget(this);
    if (!itemAreaTransform) return;
    itemAreaTransform->SetLocalScale({0, 0, 0});
    if (itemAspectRatioFitter && sprite) {
        const auto size = sprite->PixelRect();
        // A 300 x 200 picture gives 1.5; a zero height keeps the previous ratio and avoids a
        // division by zero.
        if (size.height > 0.0f) itemAspectRatioFitter->SetAspectRatio(size.width / size.height);
        itemAspectRatioFitter->Apply();
    }
    if (itemImage) itemImage->SetSprite(std::move(sprite));
    if (canvas) canvas->SetEnabled(true);
    auto pop = engine::Tweens::Scale(*itemAreaTransform, 1.0f, itemShowDuration);
    pop->SetEase(engine::Ease::OutBack);
    sequence->Append(pop);
}

void StoryItemBehaviour::HideItem() {
    CompleteSequence();
    sequence = engine::Tweens::NewSequence();
    sequence->SetTarget(this);
    if (itemAreaTransform) {
        auto shrink = engine::Tweens::Scale(*itemAreaTransform, 0.0f, HIDE_DURATION);
        shrink->SetEase(engine::Ease::InBack);
        sequence->Append(shrink);
    }
    sequence->OnComplete([this] {
        if (canvas) canvas->SetEnabled(false);
    });
}
