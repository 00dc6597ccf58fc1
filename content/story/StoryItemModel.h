#pragma once

#include <string>

#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"

// An item the story can show, an authored data asset (catalog type "StoryItemModel"):
// the id ShowItem names and the item's picture. Owned by the asset system and only
// read at run time.
class StoryItemModel {
public:
    std::string id;
    StorySprite itemSprite;

    const std::string& AssetAddress() const { return assetAddress; }
    void SetAssetAddress(std::string address) { assetAddress = std::move(address); }

    template <class V>
    void VisitContent(V& v) {
        v("id", id, StoryFieldRule::Required);
        v("itemSprite", itemSprite, StoryFieldRule::Required);
    }

private:
    std::string assetAddress;
};
