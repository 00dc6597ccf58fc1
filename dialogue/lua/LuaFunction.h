#pragma once

#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "dialogue/lua/LuaValue.h"

namespace dialogue {

// A C++ function that scripts call by name. It gets the call's arguments (nil, booleans,
// numbers and texts; a table or function argument arrives as nil) and returns one value
// (nil for none). Throwing a std::exception raises a Lua error with its message inside
// the calling script; nothing ever unwinds through Lua itself.
using LuaFunction = std::function<LuaValue(std::span<const LuaValue> arguments)>;

namespace detail {

template <typename T>
std::remove_cvref_t<T> LuaArgumentAs(std::span<const LuaValue> arguments, std::size_t index) {
    static const LuaValue nil;
    const LuaValue& value = index < arguments.size() ? arguments[index] : nil;
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, LuaValue>) {
        return value;
    } else if constexpr (std::is_same_v<U, bool>) {
        return value.IsTrue();
    } else if constexpr (std::is_same_v<U, int>) {
        return value.AsInt();
    } else if constexpr (std::is_floating_point_v<U>) {
        return static_cast<U>(value.AsNumber());
    } else if constexpr (std::is_same_v<U, std::string>) {
        return value.AsText();
    } else {
        static_assert(sizeof(U) == 0, "Lua function arguments are LuaValue, bool, int, float, double or std::string");
    }
}

template <typename R, typename... A, std::size_t... I>
LuaValue CallTyped(const std::function<R(A...)>& function, std::span<const LuaValue> arguments,
                   std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        function(LuaArgumentAs<A>(arguments, I)...);
        return LuaValue();
    } else {
        return LuaValue(function(LuaArgumentAs<A>(arguments, I)...));
    }
}

} // namespace detail

// Wraps a typed callable, such as [](int actorID, double value) -> double { ... }, as a
// LuaFunction. Missing arguments read as nil (0, false or empty text); numbers become
// int by truncation toward zero.
template <typename F>
LuaFunction MakeLuaFunction(F&& callable) {
    std::function typed = std::forward<F>(callable);
    return [typed](std::span<const LuaValue> arguments) -> LuaValue {
        return [&]<typename R, typename... A>(const std::function<R(A...)>& f) {
            return detail::CallTyped(f, arguments, std::index_sequence_for<A...>{});
        }(typed);
    };
}

} // namespace dialogue
