#pragma once
// A rectangle drawn by its panel: size, pivot, depth, colour and alpha. Widgets are drawn in
// their panel's draw calls, ordered by depth (see UIPanel).
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "uikit/UIGeometry.h"
#include "uikit/UIPivot.h"
#include "uikit/UIRect.h"

namespace engine {
class Texture2D;
}
class UIPanel;
class UIDrawCall;

class UIWidget : public UIRect {
public:
    using Pivot = UIPivot;

    UIWidget();
    ~UIWidget() override;

    engine::Color color() const { return mColor; }
    void SetColor(engine::Color c);
    float alpha() const override { return mColor.a; }
    void SetAlpha(float a) override;
    float CalculateFinalAlpha(int frameID) override;
    // Told whenever the final alpha seen at a draw-call rebuild differs from the last one.
    std::function<void(float)> onFinalAlphaChanged;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    virtual void SetWidth(int w);
    virtual void SetHeight(int h);
    void SetDimensions(int w, int h);
    // Places the rectangle by its bottom-left corner in the parent's space.
    void SetRect(float x, float y, float w, float h);
    engine::Vector2 localSize() const { return engine::Vector2(float(mWidth), float(mHeight)); }

    virtual int depth() const { return mDepth; }
    virtual void SetDepth(int d);
    // Panel depth x 1000 + widget depth: what the UI camera compares when several are hit.
    int raycastDepth() const;

    Pivot pivot() const { return mPivot; }
    // Keeps the rectangle in place (moves the transform).
    void SetPivot(Pivot p);
    // Changes the pivot only (the rectangle moves).
    void SetRawPivot(Pivot p) { mPivot = p; }
    engine::Vector2 pivotOffset() const;

    std::array<engine::Vector3, 4> localCorners() const override;
    std::array<engine::Vector3, 4> worldCorners() const override;
    engine::Vector3 localCenter() const;
    engine::Vector3 worldCenter() const;
    // Left, bottom, right, top of the drawn area in local space.
    virtual engine::Vector4 drawingDimensions() const;

    // The nearest enclosing panel (none when the widget is outside every panel).
    engine::Ref<UIPanel> panel() const;
    // The draw call drawing this widget (rebuilt first when something changed; none while
    // it is not drawn).
    std::shared_ptr<UIDrawCall> drawCall() const;

    // What the widget draws with; widgets batch into one draw call while this matches.
    virtual std::shared_ptr<engine::Texture2D> mainTexture() const { return nullptr; }
    virtual void SetMainTexture(std::shared_ptr<engine::Texture2D>) {}
    std::string materialKey() const {
        std::string key;
        MaterialKeyInto(key);
        return key;
    }
    // The same into out (emptied first, its room kept), for passes over every widget.
    virtual void MaterialKeyInto(std::string& out) const;
    // False when the widget produces nothing to draw (no material, no text).
    virtual bool hasVertices() const;
    // Drawn: enabled, active, final alpha above 0.001.
    bool isVisible();

    // Native size for sprites, textures and labels; integer placement otherwise.
    virtual void MakePixelPerfect();

    // Keep a box collider on the object fitted to the rectangle.
    bool autoResizeBoxCollider = false;
    void ResizeCollider();

    // Told when the size changes.
    std::function<void()> onChange;

    // What the widget draws; mChanged asks for a refill, fillGeometry lets the panel refill it.
    UIGeometry geometry;
    bool mChanged = true;
    bool fillGeometry = true;
    // Parked off screen by the game's helpers instead of hidden; panels read it.
    bool IsMoveOut = false;

    // Marks the draw calls for a rebuild.
    void MarkAsChanged();

    // One line of screen-dump details for this widget kind ("" when nothing to add).
    virtual std::string DumpDetails() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Serialised state (public so the field table and subclasses reach it).
    engine::Color mColor = engine::Color::white();
    Pivot mPivot = Pivot::Center;
    int mWidth = 100;
    int mHeight = 100;
    int mDepth = 0;

protected:
    void OnAnchor() override;
    virtual void OnSizeChanged() {}

private:
    friend class UIPanel;
    std::weak_ptr<UIDrawCall> drawCall_;
    float lastFinalAlpha_ = -1;
    int drawnPass_ = 0;  // the last rebuild that gave it a draw call
    bool listed_ = false;  // in the panels' widget list
};
