#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class JsonReader;
}

// The address of one section of the story: a chapter number and a section number.
// An identifier never changes once made, so copies are interchangeable. Chapters 1-4
// are the common route, 11-14 the character routes, 20-24 the side stories. Where a
// field may hold no identifier at all, it is a std::optional<ChapterID>.
//
// In the save files it is the object {"chapter":1,"section":2}.
class ChapterID {
public:
    ChapterID(int chapter, int section) : chapter(chapter), section(section) {}

    int Chapter() const { return chapter; }
    int Section() const { return section; }

    // "CP" + chapter + "_SE" + section, each at least two digits: CP04_SE17, CP105_SE03, CP-01_SE-01.
    std::string Identifier() const;

    // The text form back: a text of exactly 9 characters whose characters 3-4 and 8-9
    // (counting from 1) are decimal integers (a sign or surrounding white space allowed
    // inside the two); the other characters are not checked. Nothing for any other text.
    static std::optional<ChapterID> FromIdentifier(std::string_view text);

    static bool IsCommonChapter(const ChapterID& id) { return id.chapter >= 1 && id.chapter <= 4; }
    static bool IsCharacterChapter(const ChapterID& id) { return id.chapter >= 11 && id.chapter <= 14; }
    static bool IsSideStory(const ChapterID& id) { return id.chapter >= 20 && id.chapter <= 24; }

    bool Equals(const ChapterID& other) const { return chapter == other.chapter && section == other.section; }
    // -1, 0 or 1: chapter numbers first, then section numbers.
    int CompareTo(const ChapterID& other) const;
    // chapter * -1521134295 + section + 1533587918 in wrapping 32-bit arithmetic.
    std::int32_t GetHashCode() const;

    friend bool operator==(const ChapterID& a, const ChapterID& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const ChapterID& a, const ChapterID& b) {
        if (auto c = a.chapter <=> b.chapter; c != 0) return c;
        return a.section <=> b.section;
    }

    // For the JSON serialiser only: it reads into a default identifier.
    template <class V>
    void VisitFields(V& v) {
        v("chapter", chapter);
        v("section", section);
    }

private:
    friend class engine::JsonReader;
    ChapterID() = default;

    int chapter = 0;
    int section = 0;
};

template <>
struct std::hash<ChapterID> {
    std::size_t operator()(const ChapterID& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
    }
};
