#pragma once
// Base of widgets and panels: a rectangle with an alpha that multiplies down the hierarchy
// and four optional anchors that tie its edges to the edges of another rectangle.
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/FieldCodec.h"

class UIRoot;

class UIRect : public engine::Behaviour {
public:
    // One edge's anchor: a point at `relative` (0 = left/bottom, 1 = right/top) of the target's
    // span plus `absolute` pixels. A target without a rectangle anchors to its position.
    struct AnchorPoint {
        engine::Ref<engine::Transform> target;
        float relative = 0;
        int absolute = 0;
        void Set(float rel, float abs) {
            relative = rel;
            absolute = int(abs);
        }
        void Set(engine::Ref<engine::Transform> t, float rel, float abs) {
            target = t;
            Set(rel, abs);
        }
    };
    enum class AnchorUpdate { OnEnable = 0, OnUpdate = 1, OnStart = 2 };

    AnchorPoint leftAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

    virtual float alpha() const = 0;
    virtual void SetAlpha(float a) = 0;
    // Own alpha times the nearest parent rectangle's final alpha. A non-zero pass id lets one
    // draw-call rebuild compute each rectangle once (0 always computes).
    virtual float CalculateFinalAlpha(int frameID);
    float finalAlpha() { return CalculateFinalAlpha(0); }

    // Bottom-left, top-left, top-right, bottom-right.
    virtual std::array<engine::Vector3, 4> localCorners() const = 0;
    virtual std::array<engine::Vector3, 4> worldCorners() const = 0;
    // Midpoints of the left, top, right and bottom edges in relativeTo's space (world when null).
    virtual std::array<engine::Vector3, 4> GetSides(const engine::Transform* relativeTo) const;

    bool isAnchored() const;
    bool isAnchoredHorizontally() const { return bool(leftAnchor.target) || bool(rightAnchor.target); }
    bool isAnchoredVertically() const { return bool(bottomAnchor.target) || bool(topAnchor.target); }

    // All four edges to t's edges (relative 0/1, no offset).
    void SetAnchor(engine::Ref<engine::Transform> t);
    // All four edges to go with pixel offsets (left/bottom from its left/bottom edge,
    // right/top from its right/top edge).
    void SetAnchor(engine::Ref<engine::GameObject> go, int left, int bottom, int right, int top);
    void SetAnchor(engine::Ref<engine::GameObject> go, float leftRelative, int leftAbsolute, float bottomRelative,
                   int bottomAbsolute, float rightRelative, int rightAbsolute, float topRelative, int topAbsolute);
    void ResetAnchors();
    // Applies the anchors now.
    void UpdateAnchors();

    // Nearest rectangle among the ancestors.
    UIRect* parentRect() const;
    UIRoot* root() const;

    void Start() override;
    void Update() override;
    void OnEnable() override;

protected:
    // Places the rectangle from the anchor edges (in the parent's space).
    virtual void OnAnchor() = 0;
    // Anchor edge values in the parent's space: left, bottom, right, top; an edge whose anchor
    // has no target keeps cur.
    void AnchorEdges(float& left, float& bottom, float& right, float& top) const;

private:
    int lastAnchorFrame_ = -1;
    int alphaPass_ = 0;
    float alphaCached_ = 1;
    // The nearest rectangle above, as found while the object tree kept its shape.
    mutable UIRect* parentRect_ = nullptr;
    mutable uint64_t parentRectAt_ = 0;
};

template <>
struct engine::FieldCodec<UIRect::AnchorPoint> {
    static bool Read(const FieldValue& v, UIRect::AnchorPoint& out, FieldContext& ctx);
    static FieldValue Write(const UIRect::AnchorPoint& a);
};
