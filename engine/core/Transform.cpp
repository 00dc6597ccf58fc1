/*
 * Maintains the transform tree and turns local placement into world placement on demand. Setters
 * change local values and mark the whole subtree stale; world getters then recompute through the
 * parent chain and cache the result. Changes of parent or order edit the list that SiblingList
 * picks, either the parent's children or the scene's roots. The layout mark travels the other way,
 * from the changed transform up to its root.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 position) {
    // Compared before the assignment, because setting the same position again must not trigger a
    // layout.
    if (placedByLayout_ && position != localPosition_) MarkLayoutChanged();
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkDirty();
}

// Does not stop at children that are already stale, since their versions must still rise with each
// change.
void Transform::MarkDirty() {
    ++version_;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

unsigned long Transform::Version() const { return version_; }

void Transform::MarkLayoutChanged() {
    // Every ancestor, not only up to the first marked one: a nested layout root clears
    // its own mark without clearing those above it.
    for (Transform* t = this; t; t = t->parent_) t->layoutChanged_ = true;
}

void Transform::UpdateWorld() const {
    // MarkDirty reaches every descendant, so a transform that is not stale has no stale ancestor
    // and the climb can end here.
    if (!worldDirty_) return;
    if (parent_) {
        parent_->UpdateWorld();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
        // The offset is scaled and rotated by the parent, then added: local x 1 under an unrotated
        // parent at x 10 with scale 2 lands at 12.
        worldPosition_ = parent_->worldPosition_ +
                         parent_->worldRotation_ * Vector3::Scale(parent_->worldScale_, localPosition_);
    } else {
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
        worldPosition_ = localPosition_;
    }
    worldDirty_ = false;
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return worldPosition_;
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vector3 Transform::LossyScale() const {
    UpdateWorld();
    return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * Vector3::Scale(worldScale_, local);
}

namespace {
Vector3 SafeDivide(Vector3 v, Vector3 by) {
    // A scale of 0 cannot be undone, so that axis gives 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, by.x), div(v.y, by.y), div(v.z, by.z)};
}
} // namespace

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    UpdateWorld();
    // Undoes TransformPoint in reverse order; for a transform at x 10 with scale 2, world x 12
    // gives (12 - 10) / 2 = 1.
    return SafeDivide(worldRotation_.Inverse() * (world - worldPosition_), worldScale_);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->children_ : gameObject()->scene()->roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot parent " + gameObject()->Name() + " under itself or one of its children");
        return;
    }
    // Read before parent_ changes, while the old chain still gives the old world values.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();

    if (parent_) parent_->MarkLayoutChanged();
    // SiblingList depends on parent_ and the scene, so this erase must come before both change and
    // the push_back after.
    std::erase(SiblingList(), this);
    Scene* oldScene = gameObject()->scene();
    parent_ = parent;
    if (parent && parent->gameObject()->scene() != oldScene) {
        // parent_ is already set, so MoveObjectTo leaves the root lists alone for this object.
        oldScene->MoveObjectTo(gameObject(), parent->gameObject()->scene());
    }
    SiblingList().push_back(this);

    if (worldPositionStays) {
        if (parent_) {
            // The fields are written directly, as the one MarkDirty below covers all three.
            localRotation_ = parent_->Rotation().Inverse() * worldRotation;
            localScale_ = SafeDivide(worldScale, parent_->LossyScale());
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
        } else {
            localRotation_ = worldRotation;
            localScale_ = worldScale;
            localPosition_ = worldPosition;
        }
    }
    MarkDirty();
    MarkLayoutChanged();
    gameObject()->RefreshHierarchyActivity();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// The walk starts at this transform, which therefore counts as a child of itself; a null ancestor
// gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->Name() == head) {
            if (slash == std::string_view::npos) return child;
            // Siblings may share a name, so a dead end in one does not end the search.
            if (Transform* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    int before = static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    std::erase(list, this);
    // The limit is the list without this transform: among four siblings SetAsLastSibling passes 4,
    // which becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    ++version_;
    if (index != before) MarkLayoutChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

} // namespace engine
