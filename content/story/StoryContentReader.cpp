/*
 * Turns parsed JSON into story content objects and logs a warning with a path for what does not
 * fit. A type's VisitContent calls back into the reader for its fields; each call enters the key,
 * lets the Read overload for the field's type work on a copy, and leaves again. Two stacks carry
 * the state between calls: scopes_ holds the open JSON objects with the keys asked for so far,
 * steps_ the lengths to cut path_ back to. Pushes and pops must pair up, and a scope's unknown
 * keys are reported after its fields are visited but before it is popped.
 */
#include "content/story/StoryContentReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonReader.h"

using engine::Format;
using engine::JsonValue;

namespace {

// One list serves all readers, because an asset loaded by address gets a reader of its own, which
// could not see a list held by the reader that asked for it.
std::vector<std::string>& LoadingAddresses() {
    static std::vector<std::string> addresses;
    return addresses;
}

// What was found instead, for messages: texts are quoted (shortened when long).
std::string Describe(const JsonValue& json) {
    if (!json.is_string()) return engine::JsonReader::Describe(json);
    std::string text = json.get<std::string>();
    // A text of 40 bytes is shown whole; one of 41 becomes its first 37 plus three dots.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return "the text \"" + text + "\"";
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

StoryContentReader::StoryContentReader(std::string source, std::filesystem::path contentRoot, engine::AssetSystem* assets)
    : source_(std::move(source)), contentRoot_(std::move(contentRoot)), assets_(assets) {}

bool StoryContentReader::IsLoading(std::string_view address) {
    auto& loading = LoadingAddresses();
    return std::find(loading.begin(), loading.end(), address) != loading.end();
}

void StoryContentReader::BeginLoading(std::string address) { LoadingAddresses().push_back(std::move(address)); }

void StoryContentReader::EndLoading(std::string_view address) {
    auto& loading = LoadingAddresses();
    auto found = std::find(loading.rbegin(), loading.rend(), address);
    // The search runs backwards, so an address listed twice loses its latest entry. base() lies
    // one place past the element a reverse iterator refers to: with {A, B, A} found is index 2,
    // found.base() index 3, and std::next(found).base() index 2 again, the one to erase.
    if (found != loading.rend()) loading.erase(std::next(found).base());
}

void StoryContentReader::Problem(std::string_view text) {
    ++problems_;
    if (path_.empty()) {
        engine::Log::Warning(Format("{0}: {1}", source_, text));
    } else {
        engine::Log::Warning(Format("{0}: {1}: {2}", source_, path_, text));
    }
}

// Moves the path first, so that problems reported here or by the Read that follows name this
// field. The result points into the JSON object and is null when the field is absent or no object
// is open; Leave must follow in either case.
const JsonValue* StoryContentReader::Enter(std::string_view key, StoryFieldRule rule) {
    steps_.emplace_back(path_.size(), false);
    if (!path_.empty()) path_ += '.';
    path_ += key;
    if (scopes_.empty()) return nullptr;
    Scope& scope = scopes_.back();
    scope.known.emplace_back(key);
    auto found = scope.object->find(key);
    if (found == scope.object->end()) {
        if (rule == StoryFieldRule::Required) Problem("the field is missing; it keeps its default");
        return nullptr;
    }
    return &*found;
}

// Cuts the path back to the length noted on entering: "models[1]" has 9 characters, Enter("head")
// makes it "models[1].head", and Leave resizes it to 9. A step must be open, since back() of an
// empty vector is undefined.
void StoryContentReader::Leave() {
    path_.resize(steps_.back().first);
    steps_.pop_back();
}

void StoryContentReader::EnterIndex(std::size_t index) {
    steps_.emplace_back(path_.size(), true);
    path_ += '[' + std::to_string(index) + ']';
}

void StoryContentReader::LeaveIndex() { Leave(); }

// Returns false in every case, so a Read can log and fail in one statement. Only the innermost
// step decides the wording: a field inside a list entry keeps its default, while the entry itself
// is left out.
bool StoryContentReader::Expected(std::string_view what, const JsonValue& found) {
    bool entry = !steps_.empty() && steps_.back().second;
    Problem(Format("should be {0}, not {1}; {2}", what, Describe(found),
                   entry ? "the entry is left out" : "it keeps its default"));
    return false;
}

void StoryContentReader::ReportUnknownKeys(const Scope& scope) {
    for (auto it = scope.object->begin(); it != scope.object->end(); ++it) {
        // Enter below appends to the known keys of the innermost scope, which is the one passed
        // in. The search therefore starts afresh for each key and holds no iterator from one round
        // to the next.
        if (std::find(scope.known.begin(), scope.known.end(), it.key()) != scope.known.end()) continue;
        Enter(it.key(), StoryFieldRule::Optional);
        Problem("is no field of this kind of content; it is ignored");
        Leave();
    }
}

bool StoryContentReader::Read(const JsonValue& json, int& value) {
    if (json.is_number_integer() || json.is_number_unsigned()) {
        // Each kind of number is tested in its own 64-bit type, so 4294967296 is refused instead
        // of being cut to 0, and a huge unsigned value cannot turn negative before the test.
        bool fits = json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                              : std::in_range<int>(json.get<std::int64_t>());
        if (!fits) return Expected("a 32-bit integer", json);
        value = static_cast<int>(json.get<std::int64_t>());
        return true;
    }
    // 3.0 is as good as 3; 3.5 is not.
    if (json.is_number_float()) {
        double number = json.get<double>();
        bool whole = std::isfinite(number) && number == std::floor(number);
        // A double holds both limits of a 32-bit int exactly: 2147483647.0 passes, 2147483648.0 is
        // refused, and the cast cannot overflow.
        if (whole && number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(number);
            return true;
        }
    }
    return Expected("a whole number", json);
}

bool StoryContentReader::Read(const JsonValue& json, float& value) {
    if (!json.is_number()) return Expected("a number", json);
    double number = json.get<double>();
    // Checked while still a double, since converting a number beyond the float range is undefined;
    // 1e39 is refused here.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        return Expected("a number in the range of a float", json);
    }
    value = static_cast<float>(number);
    return true;
}

bool StoryContentReader::Read(const JsonValue& json, std::string& value) {
    if (!json.is_string()) return Expected("a text", json);
    value = json.get<std::string>();
    return true;
}

bool StoryContentReader::Read(const JsonValue& json, ChapterID& value) {
    if (!json.is_object()) {
        // The identifier text is accepted too: "CP03_SE01".
        if (json.is_string()) {
            if (auto id = ChapterID::FromIdentifier(json.get_ref<const std::string&>())) {
                value = *id;
                return true;
            }
        }
        return Expected("a chapter identifier ({\"chapter\":3,\"section\":1} or \"CP03_SE01\")", json);
    }
    // Both numbers start from the current value, so a missing or bad part is logged and keeps what
    // it had, while the other part is still taken and the read succeeds.
    int chapter = value.Chapter();
    int section = value.Section();
    scopes_.push_back({&json, {}});
    (*this)("chapter", chapter, StoryFieldRule::Required);
    (*this)("section", section, StoryFieldRule::Required);
    ReportUnknownKeys(scopes_.back());
    scopes_.pop_back();
    value = ChapterID(chapter, section);
    return true;
}

bool StoryContentReader::Read(const JsonValue& json, Color32& value) {
    if (json.is_string()) {
        if (auto color = Color32::FromHex(json.get_ref<const std::string&>())) {
            value = *color;
            return true;
        }
    } else if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
        // The fourth channel starts at 255 for lists of three. One bad channel, such as 256, turns
        // ok false for good and refuses the whole colour.
        std::uint8_t channels[4] = {255, 255, 255, 255};
        bool ok = true;
        for (std::size_t i = 0; i < json.size(); ++i) {
            ok = ok && json[i].is_number_integer() && std::in_range<std::uint8_t>(json[i].get<std::int64_t>());
            if (ok) channels[i] = static_cast<std::uint8_t>(json[i].get<std::int64_t>());
        }
        if (ok) {
            value = Color32 {channels[0], channels[1], channels[2], channels[3]};
            return true;
        }
    }
    return Expected("a colour (\"#RRGGBBAA\" or [r, g, b, a] of 0 to 255)", json);
}

// Null and an empty path are valid and clear the picture; a path that fails the checks returns
// false and leaves the value untouched. Pivot and scale start from the file's defaults, which
// ReadObject therefore reads before any field.
bool StoryContentReader::Read(const JsonValue& json, StorySprite& value) {
    if (json.is_null()) {
        value = {};
        return true;
    }
    std::string path;
    engine::Vector2 pivot = defaultPivot_;
    float pixelsPerUnit = defaultPixelsPerUnit_;
    if (json.is_string()) {
        path = json.get<std::string>();
    } else if (json.is_object()) {
        scopes_.push_back({&json, {}});
        (*this)("path", path, StoryFieldRule::Required);
        ReadPivot("pivot", pivot);
        (*this)("pixelsPerUnit", pixelsPerUnit);
        ReportUnknownKeys(scopes_.back());
        scopes_.pop_back();
        if (pixelsPerUnit <= 0) {
            Problem("pixelsPerUnit should be above 0; the default is used");
            pixelsPerUnit = defaultPixelsPerUnit_;
        }
    } else {
        return Expected("a picture's content path", json);
    }
    if (path.empty()) {
        value = {};
        return true;
    }
    // SVG art is rasterised to PNG when the content is built.
    std::string file = path;
    // Only the file looked up changes: "hero.svg" has 8 characters, so the 4 from position 4 are
    // replaced to give "hero.png", while the sprite keeps the path as written.
    if (EndsWith(file, ".svg")) file.replace(file.size() - 4, 4, ".png");
    std::filesystem::path relative(file);
    // Any ".." step is refused, even in "a/../b.png", which would end inside the folder. Absolute
    // paths are refused because contentRoot_ / relative would drop the root for them.
    bool escapes = relative.is_absolute() ||
                   std::any_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) { return part == ".."; });
    if (escapes) {
        Problem(Format("the picture \"{0}\" lies outside the content folder; it is left empty", path));
        return false;
    }
    std::filesystem::path full = contentRoot_ / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(full, error)) {
        Problem(Format("the picture \"{0}\" is not in the content folder {1}; it is left empty", path,
                       contentRoot_.string()));
        return false;
    }
    value = StorySprite(std::move(path), std::move(full), pivot, pixelsPerUnit, decodeAhead_);
    return true;
}

void StoryContentReader::ReadSpriteDefaults(const JsonValue& file) {
    auto found = file.find(SPRITE_DEFAULTS);
    if (found == file.end()) return;
    if (!found->is_object()) {
        steps_.emplace_back(path_.size(), false);
        path_ = SPRITE_DEFAULTS;
        Expected("an object", *found);
        Leave();
        return;
    }
    scopes_.push_back({&*found, {}});
    steps_.emplace_back(path_.size(), false);
    // Assigned, not appended, which suits a path that is still empty at the start of a file.
    path_ = SPRITE_DEFAULTS;
    ReadPivot("pivot", defaultPivot_);
    float pixelsPerUnit = defaultPixelsPerUnit_;
    (*this)("pixelsPerUnit", pixelsPerUnit);
    if (pixelsPerUnit > 0) {
        defaultPixelsPerUnit_ = pixelsPerUnit;
    } else {
        Problem("pixelsPerUnit should be above 0; 100 is used");
    }
    ReportUnknownKeys(scopes_.back());
    Leave();
    scopes_.pop_back();
}

bool StoryContentReader::ReadPivot(std::string_view key, engine::Vector2& pivot) {
    auto found = scopes_.back().object->find(key);
    if (found == scopes_.back().object->end()) return false;
    std::vector<float> values;
    (*this)(key, values);
    // A value that is no list has been reported already.
    if (!found->is_array()) return false;
    // Both sizes count, because bad entries are missing from values: [0.5, "x", 1] gives two
    // values from three entries and must not pass as (0.5, 1).
    if (values.size() != 2 || found->size() != 2) {
        Enter(key, StoryFieldRule::Optional);
        Problem("should be two numbers [x, y]; it keeps its default");
        Leave();
        return false;
    }
    pivot = {values[0], values[1]};
    return true;
}

bool StoryContentReader::Read(const JsonValue& json, StoryTemplateObject& value) {
    if (json.is_string()) {
        value = StoryTemplateObject(json.get<std::string>());
        return true;
    }
    return ReadRecord(json, value);
}

bool StoryContentReader::Read(const JsonValue& json, StoryTemplateObject::NamedSprites& value) {
    if (!json.is_object()) return Expected("an object of pictures by part name", json);
    value.clear();
    for (auto it = json.begin(); it != json.end(); ++it) {
        Enter(it.key(), StoryFieldRule::Optional);
        StorySprite sprite;
        // A bad or empty picture drops only its own part, so the result may hold fewer parts than
        // the object.
        if (Read(it.value(), sprite) && !sprite.IsEmpty()) value.emplace_back(it.key(), std::move(sprite));
        Leave();
    }
    return true;
}

bool StoryContentReader::Read(const JsonValue& json, StoryAudioClip& value) {
    std::string name;
    std::string address;
    if (json.is_string()) {
        address = json.get<std::string>();
    } else if (json.is_object()) {
        scopes_.push_back({&json, {}});
        (*this)("name", name);
        (*this)("address", address, StoryFieldRule::Required);
        ReportUnknownKeys(scopes_.back());
        scopes_.pop_back();
    } else {
        return Expected("an audio clip's address", json);
    }
    if (address.empty()) {
        Problem("the audio clip has no address; the entry is left out");
        return false;
    }
    // A bare name is the music or the effect of that name, as the audio manager names them.
    if (address.find('/') == std::string::npos && assets_ != nullptr) {
        // Music is tried before effects, so a name present as both gives the music. "Theme" is
        // looked up as "Assets/Audio/BGM/Theme.mp3", then as "Assets/Audio/SFX/Theme.wav"; an
        // ending already written is not doubled. If neither exists, the bare name goes on to the
        // catalog check below.
        const std::string music = "Assets/Audio/BGM/" + address + (EndsWith(address, ".mp3") ? "" : ".mp3");
        const std::string effect = "Assets/Audio/SFX/" + address + (EndsWith(address, ".wav") ? "" : ".wav");
        if (assets_->Catalog().Find(music)) {
            address = music;
        } else if (assets_->Catalog().Find(effect)) {
            address = effect;
        }
    }
    if (assets_ != nullptr && !assets_->Catalog().Find(address)) {
        Problem(Format("no asset has the address \"{0}\"; the entry is left out", address));
        return false;
    }
    if (name.empty()) name = StoryAudioClip::NameFromAddress(address);
    value = StoryAudioClip(std::move(name), std::move(address));
    return true;
}

// A name's position is its value, so names must follow the enumeration from 0 without gaps. Texts
// must match exactly, and 1.0 is refused here although an int field accepts it.
bool StoryContentReader::ReadEnum(const JsonValue& json, int& value, std::span<const std::string_view> names) {
    auto choices = [&] {
        std::string text;
        for (std::size_t i = 0; i < names.size(); ++i) {
            text += (i == 0 ? "" : ", ") + std::string(names[i]) + " (" + std::to_string(i) + ")";
        }
        return text;
    };
    if (json.is_string()) {
        auto found = std::find(names.begin(), names.end(), json.get_ref<const std::string&>());
        if (found != names.end()) {
            value = static_cast<int>(found - names.begin());
            return true;
        }
    } else if (json.is_number_integer() || json.is_number_unsigned()) {
        // The clamp keeps an unsigned value too large for std::int64_t from turning negative in
        // the cast; 1 << 30 is still far beyond a list of names, so it is refused.
        std::int64_t number = json.is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                              json.get<std::uint64_t>(), 1u << 30))
                                                        : json.get<std::int64_t>();
        if (number >= 0 && number < static_cast<std::int64_t>(names.size())) {
            value = static_cast<int>(number);
            return true;
        }
    }
    return Expected("one of " + choices(), json);
}
