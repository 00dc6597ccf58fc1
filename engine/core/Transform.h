#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation and scale of a game object relative to its parent, and its
// place among its siblings. Every game object has exactly one; it is created with the
// object and goes away with it. World values are computed from the parent chain on
// demand (cached until something above or at this transform changes).
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale, ignoring any skew from rotated non-uniform parents.
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

    Transform* Parent() const { return parent_; }
    // Re-parents this transform (null: to the scene root). With `worldPositionStays`
    // the world position, rotation and scale are kept; otherwise the local ones are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    // The direct child with this name, or a path of names "A/B/C".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Increases whenever this transform's world values may have changed.
    unsigned long Version() const;

    // Layout bookkeeping. The mark says something a layout of this subtree reads (a
    // rect's size or anchors, a child added, removed, reordered, switched on or off, a
    // layout setting, a text's or picture's preferred size) changed here or below since
    // the layout rooted here last cleared it: a change marks its transform and every
    // ancestor, so each layout root only looks at its own mark. New transforms start
    // marked.
    void MarkLayoutChanged();
    bool LayoutChanged() const { return layoutChanged_; }
    void ClearLayoutChanged() { layoutChanged_ = false; }
    // Set while a layout group or fitter places this transform: a move of it from
    // elsewhere then changes what the layout would produce (it would move it back), so
    // it marks the layout too. Other moves leave layouts alone.
    void SetPlacedByLayout(bool placed) { placedByLayout_ = placed; }
    bool PlacedByLayout() const { return placedByLayout_; }

private:
    friend class GameObject;
    friend class Scene;

    void MarkDirty();
    void UpdateWorld() const;
    std::vector<Transform*>& SiblingList();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool worldDirty_ = true;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_ = Vector3::One();
    unsigned long version_ = 0;
    bool layoutChanged_ = true;
    bool placedByLayout_ = false;
};

} // namespace engine
