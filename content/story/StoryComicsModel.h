#pragma once

#include <string>

#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"

// A comics panel the story can show, an authored data asset (catalog type
// "StoryComicsModel"): the id ShowComics names and the panel's picture. Owned by the
// asset system and only read at run time.
class StoryComicsModel {
public:
    std::string id;
    StorySprite comicsSprite;

    const std::string& AssetAddress() const { return assetAddress; }
    void SetAssetAddress(std::string address) { assetAddress = std::move(address); }

    template <class V>
    void VisitContent(V& v) {
        v("id", id, StoryFieldRule::Required);
        v("comicsSprite", comicsSprite, StoryFieldRule::Required);
    }

private:
    std::string assetAddress;
};
