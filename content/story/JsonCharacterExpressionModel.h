#pragma once

#include <string>

// The JSON form of a character expression: every picture by its sprite name (empty for
// none). Public fields in declaration order, for engine::Json.
struct JsonCharacterExpressionModel {
    std::string expressionName;
    std::string eyes;
    std::string mouth;
    std::string blush;
    std::string sweat;

    bool operator==(const JsonCharacterExpressionModel&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("expressionName", expressionName);
        v("eyes", eyes);
        v("mouth", mouth);
        v("blush", blush);
        v("sweat", sweat);
    }
};
