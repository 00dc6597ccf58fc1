/*
 * Keeps the one table that maps a property name to the function writing its floats onto a
 * GameObject. The table starts with the core transform and active entries and is shared by every
 * caller. Register and Unregister change it in place, and Find hands out pointers into it.
 */
#include "engine/animator/AnimatorProperties.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Reads three elements without asking for the size, so the entries using it declare 3 components.
Vector3 ToVector3(std::span<const float> v) { return {v[0], v[1], v[2]}; }

std::map<std::string, AnimatorProperty, std::less<>> MakeCoreProperties() {
    std::map<std::string, AnimatorProperty, std::less<>> table;
    table["Transform.localPosition"] = {3, false, [](GameObject& target, std::span<const float> v) {
                                            target.transform()->SetLocalPosition(ToVector3(v));
                                            return true;
                                        }};
    table["Transform.localScale"] = {3, false, [](GameObject& target, std::span<const float> v) {
                                         target.transform()->SetLocalScale(ToVector3(v));
                                         return true;
                                     }};
    table["Transform.localEulerAngles"] = {3, false, [](GameObject& target, std::span<const float> v) {
                                               target.transform()->SetLocalEulerAngles(ToVector3(v));
                                               return true;
                                           }};
    table["GameObject.active"] = {1, true, [](GameObject& target, std::span<const float> v) {
                                      bool active = v[0] >= 0.5f;
                                      // Writes only on a change, so a clip holding the same value
                                      // frame after frame does not call SetActive again.
                                      if (target.ActiveSelf() != active) target.SetActive(active);
                                      return true;
                                  }};
    return table;
}

std::map<std::string, AnimatorProperty, std::less<>>& Table() {
    // Built on first use, so the core entries are in place before a Register or Find reaches the
    // table.
    static std::map<std::string, AnimatorProperty, std::less<>> table = MakeCoreProperties();
    return table;
}

} // namespace

void AnimatorProperties::Register(const std::string& name, AnimatorProperty property) {
    Table()[name] = std::move(property);
}

const AnimatorProperty* AnimatorProperties::Find(std::string_view name) {
    auto& table = Table();
    auto found = table.find(name);
    // Map nodes do not move, so the pointer survives registrations of other names; registering
    // this name again changes what it points to, and Unregister ends it.
    return found == table.end() ? nullptr : &found->second;
}

void AnimatorProperties::Unregister(std::string_view name) {
    auto& table = Table();
    if (auto found = table.find(name); found != table.end()) table.erase(found);
}

} // namespace engine
