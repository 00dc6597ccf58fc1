#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stage of a story section at one line, as much as it takes to put it back when the
// section is continued there: who stands on stage (left to right), every character's
// outfit and face, the location, the CG on screen and the music playing. Written into the
// resume record as its own compact JSON text.
struct StoryStageSnapshot {
    struct CharacterLook {
        int characterID = -1;
        std::string outlook;
        std::string expression;

        template <class V>
        void VisitFields(V& v) {
            v("characterID", characterID);
            v("outlook", outlook);
            v("expression", expression);
        }
    };

    std::vector<int> characterIDs;
    std::vector<CharacterLook> looks;
    int locationID = -1;
    // Empty: no CG on screen.
    std::string cgID;
    // Empty: no music.
    std::string musicClip;

    std::string ToText() const;
    // Nothing when the text is not a snapshot (the reason in `problem`).
    static std::optional<StoryStageSnapshot> FromText(std::string_view text, std::string& problem);

    template <class V>
    void VisitFields(V& v) {
        v("characterIDs", characterIDs);
        v("looks", looks);
        v("locationID", locationID);
        v("cgID", cgID);
        v("musicClip", musicClip);
    }
};
