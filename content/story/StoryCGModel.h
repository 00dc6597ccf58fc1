#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "content/ChapterID.h"
#include "content/story/StoryAssetReference.h"
#include "content/story/StoryCGAnimationType.h"
#include "content/story/StoryCGFocusPoint.h"
#include "content/story/StoryFieldRule.h"
#include "content/story/StorySprite.h"
#include "engine/animator/AnimatorController.h"

// A CG, a full-screen story picture: an authored data asset (catalog type
// "StoryCGModel"; every CG entry also carries the label "CG", by which the gallery
// loads them all). Public fields, read by the story's CG presenter and the gallery;
// owned by the asset system and only read at run time.
class StoryCGModel {
public:
    // The gallery tab: the common route and one tab per character route.
    enum class Category : int { COMMON = 0, YE = 1, KIT = 2, LAM = 3, WHITE = 4 };
    friend std::span<const std::string_view> EnumNames(Category) {
        static constexpr std::array<std::string_view, 5> names {"COMMON", "YE", "KIT", "LAM", "WHITE"};
        return names;
    }

    // The label every CG asset carries.
    static constexpr const char* LABEL = "CG";

    // Named by ShowCG and HideCG and kept in the chapter record once unlocked.
    std::string id;
    Category category = Category::COMMON;
    // The chapter that shows it; the gallery sorts a category by it.
    ChapterID chapterID {0, 0};
    // Coins to make an unlocked CG viewable in the gallery; 0 or less is free.
    int coin = 0;
    // The whole picture, in the story and in the gallery.
    StorySprite fullCG;
    // For the CG object's animator (kept disabled by the story scene); loaded on first use.
    StoryAssetReference<engine::AnimatorController> animatorController;
    // Layer art kept with the CG; the story scene does not read it.
    StorySprite background;
    StorySprite layer1;
    StorySprite layer2;
    StorySprite layer3;
    StorySprite layer4;
    StoryCGAnimationType animationType = StoryCGAnimationType::NONE;
    StoryCGFocusPoint focusPoint = StoryCGFocusPoint::CENTER;

    const std::string& AssetAddress() const { return assetAddress; }
    void SetAssetAddress(std::string address) { assetAddress = std::move(address); }

    template <class V>
    void VisitContent(V& v) {
        v("id", id, StoryFieldRule::Required);
        v("category", category);
        v("chapterID", chapterID, StoryFieldRule::Required);
        v("coin", coin);
        v("fullCG", fullCG, StoryFieldRule::Required);
        v("animatorController", animatorController);
        v("background", background);
        v("layer1", layer1);
        v("layer2", layer2);
        v("layer3", layer3);
        v("layer4", layer4);
        v("animationType", animationType);
        v("focusPoint", focusPoint);
    }

private:
    std::string assetAddress;
};
