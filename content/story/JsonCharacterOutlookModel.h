#pragma once

#include <string>

// The JSON form of a character outlook: every picture by its sprite name (the
// picture file's stem). Public fields in declaration order, for engine::Json.
struct JsonCharacterOutlookModel {
    std::string outlookName;
    std::string head;
    std::string body;

    bool operator==(const JsonCharacterOutlookModel&) const = default;

    template <class V>
    void VisitFields(V& v) {
        v("outlookName", outlookName);
        v("head", head);
        v("body", body);
    }
};
