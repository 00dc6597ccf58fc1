#pragma once

#include <string>

#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"

// A location (background) of the story, an authored data asset (catalog type
// "StoryLocationModel"): the id the GoToLocation command names, the name of the
// spawned object, the background picture and, optionally, the name of a material the
// background renderer takes instead of its own. Owned by the asset system, only read
// at run time; the setters are authoring operations.
class StoryLocationModel {
public:
    StoryLocationModel() = default;
    StoryLocationModel(int id, std::string locationName, StorySprite backgroundSprite, std::string bgMaterial = {})
        : id(id), locationName(std::move(locationName)), backgroundSprite(std::move(backgroundSprite)),
          bgMaterial(std::move(bgMaterial)) {}

    int Id() const { return id; }
    const std::string& LocationName() const { return locationName; }
    const StorySprite& BackgroundSprite() const { return backgroundSprite; }
    // The material's name; empty when the renderer keeps its own.
    const std::string& BgMaterial() const { return bgMaterial; }

    void SetID(int locationID) { id = locationID; }
    void SetLocationName(std::string name) { locationName = std::move(name); }
    void SetBackground(StorySprite sprite) { backgroundSprite = std::move(sprite); }

    const std::string& AssetAddress() const { return assetAddress; }
    void SetAssetAddress(std::string address) { assetAddress = std::move(address); }

    template <class V>
    void VisitContent(V& v) {
        v("id", id, StoryFieldRule::Required);
        v("locationName", locationName, StoryFieldRule::Required);
        v("backgroundSprite", backgroundSprite, StoryFieldRule::Required);
        v("bgMaterial", bgMaterial);
    }

private:
    int id = 0;
    std::string locationName;
    StorySprite backgroundSprite;
    std::string bgMaterial;
    std::string assetAddress;
};
