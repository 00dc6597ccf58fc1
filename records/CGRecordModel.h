#pragma once

#include <string>

// A CG that has been shown in the story; available once its gallery price is paid.
class CGRecordModel {
public:
    CGRecordModel() = default;
    explicit CGRecordModel(std::string id) : id(std::move(id)) {}

    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value) { isAvailable = value; }

    // Copies only `isAvailable`: the id is the key.
    void Copy(const CGRecordModel& other) { isAvailable = other.isAvailable; }

    template <class V>
    void VisitFields(V& v) {
        v("id", id);
        v("isAvailable", isAvailable);
    }

private:
    std::string id;
    bool isAvailable = false;
};
