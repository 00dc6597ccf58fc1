#pragma once

#include <string>
#include <vector>

namespace engine {
class AssetSystem;
}

// One picture of a walking figure: the picture's content path, its pivot (fractions from
// the picture's bottom-left; the joint the part turns about) and where that joint sits
// on the figure, in world units from the point between the feet.
struct MiniCharacterPart {
    std::string sprite;
    std::vector<float> pivot{0.5f, 0.5f};
    std::vector<float> position{0.0f, 0.0f};

    template <class V>
    void VisitFields(V& v) {
        v("sprite", sprite);
        v("pivot", pivot);
        v("position", position);
    }
};

// The eight parts of a figure, in the order they are drawn back to front.
struct MiniCharacterParts {
    MiniCharacterPart backHair, armL, legL, legR, body, head, face, armR;

    template <class V>
    void VisitFields(V& v) {
        v("backHair", backHair);
        v("armL", armL);
        v("legL", legL);
        v("legR", legR);
        v("body", body);
        v("head", head);
        v("face", face);
        v("armR", armR);
    }
};

// The walking figure of one character in the motel, an authored data asset
// (data/motel/characters/): the character's identifier and the template of its figure,
// the eight parts, the face it pulls when it is hurt and its shadow on the ground (no
// sprite: none). Owned by the asset system.
class MiniCharacterModel {
public:
    static constexpr const char* TYPE = "MiniCharacterModel";
    static constexpr const char* LABEL = "MiniCharacterModel";

    // Registers the JSON loader under TYPE, once.
    static void RegisterLoader(engine::AssetSystem& assets);

    int CharacterID() const { return characterID; }
    void SetCharacterID(int value) { characterID = value; }

    float pixelsPerUnit = 100.0f;
    std::string hurtFaceSprite;
    MiniCharacterParts parts;
    MiniCharacterPart shadow;

    template <class V>
    void VisitFields(V& v) {
        v("characterID", characterID);
        v("pixelsPerUnit", pixelsPerUnit);
        v("hurtFaceSprite", hurtFaceSprite);
        v("parts", parts);
        v("shadow", shadow);
    }

private:
    int characterID = 0;
};
