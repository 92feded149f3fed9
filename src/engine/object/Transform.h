#pragma once
// Placement of a GameObject: local position, rotation and scale under an optional parent,
// with ordered children. World values are derived from the parent chain on demand and kept
// until this transform or one above it changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        Moved();
    }

    Vector3 position() const {
        UpdateWorld();
        return world_.t;
    }
    void SetPosition(Vector3 p);
    Quaternion rotation() const {
        UpdateWorld();
        return worldRotation_;
    }
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // World scale, ignoring any skew of rotated, non-uniformly scaled parents.
    Vector3 lossyScale() const {
        UpdateWorld();
        return worldScale_;
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    // Rotation and scale.
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }

    Ref<Transform> parent() const { return Ref<Transform>(parent_); }
    Transform* parentPtr() const { return parent_; }
    // worldPositionStays keeps the world placement (local values change); otherwise the local
    // values are kept. An empty parent makes the object a root of its scene. Refuses cycles.
    void SetParent(Ref<Transform> parent, bool worldPositionStays = true);
    Ref<Transform> root() const;
    bool IsChildOf(const Transform& other) const;  // true for itself too

    int childCount() const { return int(children_.size()); }
    // Room for n children, so that attaching that many later allocates nothing.
    void ReserveChildren(int n) { children_.reserve(size_t(n > 0 ? n : 0)); }
    // Empty (and logged) when out of range.
    Ref<Transform> GetChild(int index) const;
    const ChildList& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Child by name, or by a path of names "a/b/c" from this node; inactive ones included.
    Ref<Transform> Find(std::string_view path) const;
    // First descendant (depth-first, inactive included) with that name.
    Ref<Transform> FindDeep(std::string_view name) const;
    // Names from the root down, joined with '/'.
    std::string GetPath() const;

    // A stamp from one counter shared by every transform, taken whenever this transform's local
    // values or its parent change: a cache of anything derived from a parent chain is still
    // good while no transform on the chain has a stamp newer than the cache's.
    uint64_t changedAt() const { return changedAt_; }
    static uint64_t changeCount() { return changes_; }
    // A count of changes to the shape of the object tree: a transform linked or unlinked, a
    // component added or removed, an object deleted. Whatever is found by walking up a chain
    // and looking at components (the nearest holder of some kind) stays found while it holds.
    static uint64_t structureChanges() { return structureChanges_; }

    // One follower of placement changes (the physics broad phase) may give a transform a slot
    // number: every change of the transform then reports the slot to the follower's hook, and
    // so does its destructor. 0: not followed. Bookkeeping only, so settable on a const one.
    using WatchHook = void (*)(uint32_t slot);
    uint32_t watchSlot() const { return watch_; }
    void SetWatchSlot(uint32_t slot) const { watch_ = slot; }
    static void SetWatchHooks(WatchHook moved, WatchHook gone) {
        watchMoved_ = moved;
        watchGone_ = gone;
    }

private:
    friend class GameObject;
    friend class ObjectLifecycle;
    void Unlink();
    void LinkUnder(Transform* parent, int index);
    void Moved() {
        changedAt_ = ++changes_;
        if (watch_ && watchMoved_) watchMoved_(watch_);
        WorldChanged();
    }
    // The kept world values of this transform and everything under it are out of date. A
    // transform whose values are kept has its parent's kept too, so a stale one has a stale
    // subtree and the walk stops there.
    void WorldChanged() {
        if (worldStale_) return;
        worldStale_ = true;
        for (Transform* c : children_) c->WorldChanged();
    }
    void UpdateWorld() const {
        if (worldStale_) DeriveWorld();
    }
    void DeriveWorld() const;

    // The map from local to world space: world = x * c0 + y * c1 + z * c2 + t.
    struct Affine {
        Vector3 c0, c1, c2, t;
        Vector3 Apply(Vector3 p) const { return c0 * p.x + c1 * p.y + c2 * p.z + t; }
        Vector3 ApplyVector(Vector3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
    };

    static void StructureChanged() { ++structureChanges_; }
    inline static uint64_t changes_ = 0;
    inline static uint64_t structureChanges_ = 1;
    inline static WatchHook watchMoved_ = nullptr;
    inline static WatchHook watchGone_ = nullptr;
    uint64_t changedAt_ = ++changes_;
    mutable uint32_t watch_ = 0;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    ChildList children_;
    // Kept world values (see WorldChanged).
    mutable Affine world_;
    mutable Quaternion worldRotation_;
    mutable Vector3 worldScale_ = Vector3::one();
    mutable bool worldStale_ = true;
    // Roots of all scenes form one ordered list.
    Transform* prevRoot_ = nullptr;
    Transform* nextRoot_ = nullptr;
    bool isRoot_ = false;
};

}  // namespace engine
