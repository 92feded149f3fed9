#pragma once
// A drawing layer of widgets: depth among panels, alpha, sorting order, render queue rule and
// an optional clip rectangle (base region plus an offset that scroll views move).
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "uikit/UIRect.h"

class UIWidget;
class UIDrawCall;

class UIPanel : public UIRect {
public:
    enum class Clipping { None = 0, TextureMask = 1, SoftClip = 3, ConstrainButDontClip = 4 };
    enum class RenderQueue { Automatic = 0, StartAt = 1, Explicit = 2 };

    UIPanel();
    ~UIPanel() override;

    // Panels alive and enabled, in drawing order (depth, then creation).
    static std::vector<engine::Ref<UIPanel>> list();
    // Nearest panel on t or its ancestors.
    static engine::Ref<UIPanel> Find(const engine::Transform& t);
    static engine::Ref<UIPanel> Find(engine::Ref<engine::Transform> t) {
        return t ? Find(*t) : engine::Ref<UIPanel>();
    }

    float alpha() const override { return mAlpha; }
    void SetAlpha(float a) override;
    int depth() const { return mDepth; }
    void SetDepth(int d);
    int sortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int s);

    Clipping clipping = Clipping::None;
    RenderQueue renderQueue = RenderQueue::Automatic;
    int startingRenderQueue = 3000;
    // Centre x, y and size of the clip rectangle in local space.
    engine::Vector4 baseClipRegion() const { return mClipRange; }
    void SetBaseClipRegion(engine::Vector4 r);
    engine::Vector2 clipOffset() const { return mClipOffset; }
    void SetClipOffset(engine::Vector2 o);
    engine::Vector2 clipSoftness() const { return mClipSoftness; }
    void SetClipSoftness(engine::Vector2 s) { mClipSoftness = s; }
    bool hasClipping() const { return clipping == Clipping::SoftClip || clipping == Clipping::TextureMask; }
    // Base region moved by the offset (with no clipping: the view area in local space).
    engine::Vector4 finalClipRegion() const;
    // Width and height of the clip region (the view size when not clipping).
    engine::Vector2 GetViewSize() const;
    // Told when the clip offset changes: every listener, in the order added (a wrap content
    // and the game's own listeners side by side). Add returns an id for Remove.
    class ClipMoveListeners {
    public:
        using Listener = std::function<void(UIPanel&)>;
        int Add(Listener l);
        void Remove(int id);
        int count() const { return int(listeners_.size()); }
        void Invoke(UIPanel& p) const;

    private:
        std::vector<std::pair<int, Listener>> listeners_;
        int nextId_ = 1;
    };
    ClipMoveListeners onClipMove;

    std::array<engine::Vector3, 4> localCorners() const override;
    std::array<engine::Vector3, 4> worldCorners() const override;

    // Whether a world point / a widget lies inside the clip rectangle (always with no clipping).
    bool IsVisible(engine::Vector3 worldPos) const;
    bool IsVisible(const UIWidget& w) const;

    // Offset that brings a box (local min/max) inside the clip region, softness subtracted.
    engine::Vector3 CalculateConstrainOffset(engine::Vector2 min, engine::Vector2 max) const;
    // Moves target (a child) so that targetBounds lies inside the region: at once, or with a
    // position spring. False when it was inside already.
    bool ConstrainTargetToBounds(engine::Transform& target, const engine::Bounds& targetBounds, bool immediate);
    bool ConstrainTargetToBounds(engine::Transform& target, bool immediate);

    // The draw calls of this panel from the last rebuild.
    std::vector<std::shared_ptr<UIDrawCall>> drawCalls() const;
    // Widgets drawn by this panel, in drawing order, from the last rebuild.
    std::vector<engine::Ref<UIWidget>> widgets() const;

    // Draw calls are rebuilt at the next read or at the end of the frame.
    static void SetDirty();
    static void RebuildAllDrawCalls();
    static void UpdateDrawCallsIfNeeded();
    void Refresh() { SetDirty(); }
    void SortWidgets() { SetDirty(); }
    // A widget leaves or joins the drawn widgets (enabling and disabling do this already).
    static void AddWidget(UIWidget& w);
    static void RemoveWidget(UIWidget& w);
    void RebuildDrawCalls() { RebuildAllDrawCalls(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    std::string DumpDetails() const;

    // Serialised state.
    float mAlpha = 1;
    int mDepth = 0;
    int mSortingOrder = 0;
    engine::Vector4 mClipRange{0, 0, 300, 200};
    engine::Vector2 mClipOffset;
    engine::Vector2 mClipSoftness{4, 4};

protected:
    void OnAnchor() override;
};
