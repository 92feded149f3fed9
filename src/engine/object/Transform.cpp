/*
 * Stores placement as local values and derives world values on demand. A setter writes the local
 * value and calls Moved, which marks the subtree stale; the next world read runs DeriveWorld,
 * which climbs until it meets an ancestor whose values are current. World setters convert through
 * the parent and store local values. SetParent detaches with Unlink, then links under the new
 * parent or as a root, so world values to be kept are read first.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

namespace {
// A zero divisor gives 0 instead of infinity, so inverting a scale of (2, 0, 1) flattens y to 0
// and keeps x and z finite.
float SafeDiv(float a, float b) { return b != 0 ? a / b : 0.0f; }
Vector3 SafeDiv(Vector3 a, Vector3 b) { return {SafeDiv(a.x, b.x), SafeDiv(a.y, b.y), SafeDiv(a.z, b.z)}; }
}  // namespace

Transform::Transform() = default;
Transform::~Transform() {
    if (watch_ && watchGone_) watchGone_(watch_);
}

void Transform::DeriveWorld() const {
    // This transform's own map: rotation after scale, then the offset.
    const Vector3 s = localScale_;
    const Vector3 a = localRotation_ * Vector3(s.x, 0, 0);
    const Vector3 b = localRotation_ * Vector3(0, s.y, 0);
    const Vector3 c = localRotation_ * Vector3(0, 0, s.z);
    if (!parent_) {
        world_ = {a, b, c, localPosition_};
        worldRotation_ = localRotation_;
        worldScale_ = s;
    } else {
        // The parent must be current before its map is read. Axes take its scale and rotation
        // without its offset, the position takes all three: under an unrotated root at x = 10 with
        // scale 2, local x = 3 lands at 10 + 3 * 2 = 16.
        parent_->UpdateWorld();
        const Affine& p = parent_->world_;
        world_ = {p.ApplyVector(a), p.ApplyVector(b), p.ApplyVector(c), p.Apply(localPosition_)};
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Vector3::Scale(parent_->worldScale_, s);
    }
    worldStale_ = false;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Moved();
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse goes on the left; normalizing
    // keeps rounding from building up over repeated turns.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized();
    Moved();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * m : m;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(Vector3 p) const {
    UpdateWorld();
    return world_.Apply(p);
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    // Outer parents are undone first, then this offset, rotation and scale, the reverse of how
    // DeriveWorld applies them: unrotated, with offset 1 and scale 2, x = 7 gives (7 - 1) / 2 = 3.
    Vector3 q = parent_ ? parent_->InverseTransformPoint(p) : p;
    return SafeDiv(Quaternion::Inverse(localRotation_) * (q - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 v) const {
    UpdateWorld();
    return world_.ApplyVector(v);
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 q = parent_ ? parent_->InverseTransformVector(v) : v;
    return SafeDiv(Quaternion::Inverse(localRotation_) * q, localScale_);
}

void Transform::Translate(Vector3 delta, Space space) {
    if (space == Space::World)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(Vector3 eulers, Space space) {
    Quaternion r = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self)
        SetRotation(rotation() * Quaternion::AngleAxis(degrees, axis));
    else
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from point: a half turn about y round (1, 0, 0) takes (3, 0, 0), offset 2,
    // to offset -2, which is (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Ref<Transform> parentRef, bool worldPositionStays) {
    Transform* p = parentRef.get();
    // A fresh transform has no parent but is not a root either, so an empty parent still has to
    // link it.
    if (p == parent_ && (p || isRoot_)) return;
    // IsChildOf counts the transform itself, so this refuses self-parenting too; a cycle would
    // keep the walks up parent_ from ending.
    if (p && p->IsChildOf(*this)) {
        LogErrorF("SetParent: \"{}\" cannot become a child of its own descendant \"{}\"", GetPath(), p->GetPath());
        return;
    }
    Vector3 wp;
    Quaternion wr;
    Vector3 ws;
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    int scene = owner()->sceneId();
    Unlink();
    if (p) {
        LinkUnder(p, p->childCount());
    } else {
        owner()->scene_ = scene;
        ObjectLifecycle::LinkRoot(*this);
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // World scale 6 under a parent of 2 gives 3. The field is written directly, so the Moved
        // below has to report it.
        localScale_ = p ? SafeDiv(ws, p->lossyScale()) : ws;
    }
    Moved();
    ObjectLifecycle::RefreshActive(*owner());
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return Ref<Transform>(const_cast<Transform*>(t));
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        LogErrorF("GetChild({}) out of range on \"{}\" ({} children)", index, GetPath(), childCount());
        return {};
    }
    return Ref<Transform>(children_[size_t(index)]);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return int(it - parent_->children_.begin());
    }
    int i = 0;
    for (Transform* t = ObjectLifecycle::firstRoot(); t && t != this; t = t->nextRoot_) ++i;
    return i;
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& v = parent_->children_;
        auto it = std::find(v.begin(), v.end(), this);
        v.erase(it);
        // The range is that of the list without this entry: moving A in [A, B, C] to 2 leaves [B,
        // C] and inserts at its end.
        index = std::clamp(index, 0, int(v.size()));
        v.insert(v.begin() + index, this);
        return;
    }
    if (!isRoot_) return;
    ObjectLifecycle::UnlinkRoot(*this);
    Transform* before = ObjectLifecycle::firstRoot();
    for (int i = 0; before && i < index; ++i) before = before->nextRoot_;
    ObjectLifecycle::LinkRootBefore(*this, before);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? childCount() : 1 << 30); }

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent({}, true);
}

Ref<Transform> Transform::Find(std::string_view path) const {
    if (path.empty()) return {};
    const Transform* cur = this;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner()->name() == seg) {
                next = c;
                break;
            }
        // The first child of a name is final: if it lacks the next segment, a later sibling of the
        // same name is not tried.
        if (!next) return {};
        cur = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return Ref<Transform>(const_cast<Transform*>(cur));
}

Ref<Transform> Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->owner()->name() == name) return Ref<Transform>(c);
        if (auto r = c->FindDeep(name)) return r;
    }
    return {};
}

std::string Transform::GetPath() const {
    if (!owner()) return {};
    std::string path = owner()->name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->owner()->name() + "/" + path;
    return path;
}

// A caller that keeps the transform must link it again, as SetParent does; its children stay
// attached to it.
void Transform::Unlink() {
    Moved();
    StructureChanged();
    if (parent_) {
        auto& v = parent_->children_;
        // Children are usually removed from the end (destroying lists), so search from there.
        for (size_t i = v.size(); i-- > 0;)
            if (v[i] == this) {
                v.erase(v.begin() + std::ptrdiff_t(i));
                break;
            }
        parent_ = nullptr;
    } else if (isRoot_) {
        ObjectLifecycle::UnlinkRoot(*this);
    }
}

// Expects an unlinked transform: the old parent's list is not touched here, so it would otherwise
// appear in two lists.
void Transform::LinkUnder(Transform* parent, int index) {
    Moved();
    StructureChanged();
    parent_ = parent;
    auto& v = parent->children_;
    index = std::clamp(index, 0, int(v.size()));
    v.insert(v.begin() + index, this);
}

}  // namespace engine

CORV_TYPE_NAMED(engine::Transform, engine::Component, "Transform");
