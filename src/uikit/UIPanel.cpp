#include "uikit/UIPanel.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/SpringPosition.h"
#include "uikit/UICamera.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIMath.h"
#include "uikit/UIRefList.h"
#include "uikit/UIRoot.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UIPanel, UIRect, Field("mAlpha", &UIPanel::mAlpha), Field("mDepth", &UIPanel::mDepth),
          Field("mSortingOrder", &UIPanel::mSortingOrder), Field("mClipping", &UIPanel::clipping),
          Field("renderQueue", &UIPanel::renderQueue), Field("startingRenderQueue", &UIPanel::startingRenderQueue),
          Field("mClipRange", &UIPanel::mClipRange), Field("mClipOffset", &UIPanel::mClipOffset),
          Field("mClipSoftness", &UIPanel::mClipSoftness));

namespace {
struct DrawState {
    UIRefList<UIPanel> panels;    // enabled panels (enable order)
    UIRefList<UIWidget> widgets;  // enabled widgets (enable order)
    std::vector<std::shared_ptr<UIDrawCall>> calls;
    bool dirty = true;
    int builtFrame = -1;
};
DrawState& State() {
    static DrawState s;
    return s;
}

bool PanelOrder(UIPanel* a, UIPanel* b) {
    if (a->depth() != b->depth()) return a->depth() < b->depth();
    return a->GetInstanceID() < b->GetInstanceID();
}
}  // namespace

UIPanel::UIPanel() = default;
UIPanel::~UIPanel() = default;

std::vector<Ref<UIPanel>> UIPanel::list() {
    std::vector<UIPanel*> ps;
    for (auto& r : State().panels.Alive()) ps.push_back(r.get());
    std::stable_sort(ps.begin(), ps.end(), PanelOrder);
    std::vector<Ref<UIPanel>> out;
    out.reserve(ps.size());
    for (UIPanel* p : ps) out.push_back(RefOf(p));
    return out;
}

Ref<UIPanel> UIPanel::Find(const Transform& t) {
    for (const Transform* x = &t; x; x = x->parentPtr())
        if (auto p = x->owner()->GetComponent<UIPanel>()) return p;
    return {};
}

void UIPanel::SetAlpha(float a) {
    a = Mathf::Clamp01(a);
    if (a == mAlpha) return;
    mAlpha = a;
    SetDirty();
}

void UIPanel::SetDepth(int d) {
    if (d == mDepth) return;
    mDepth = d;
    SetDirty();
}

void UIPanel::SetSortingOrder(int s) {
    if (s == mSortingOrder) return;
    mSortingOrder = s;
    SetDirty();
}

void UIPanel::SetBaseClipRegion(Vector4 r) {
    mClipRange = r;
    SetDirty();
}

void UIPanel::SetClipOffset(Vector2 o) {
    if (o == mClipOffset) return;
    mClipOffset = o;
    onClipMove.Invoke(*this);
}

int UIPanel::ClipMoveListeners::Add(Listener l) {
    if (!l) return 0;
    listeners_.emplace_back(nextId_, std::move(l));
    return nextId_++;
}

void UIPanel::ClipMoveListeners::Remove(int id) {
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i].first == id) {
            listeners_.erase(listeners_.begin() + long(i));
            return;
        }
}

void UIPanel::ClipMoveListeners::Invoke(UIPanel& p) const {
    // A listener may add or remove listeners, or destroy the panel: run a copy, stop once
    // the panel is gone.
    auto copy = listeners_;
    auto alive = engine::RefOf(&p);
    for (auto& [id, l] : copy) {
        if (!alive) return;
        try {
            l(p);
        } catch (const std::exception& e) {
            engine::LogErrorF("exception in a clip-move listener of {}: {}", p.owner()->name(), e.what());
        }
    }
}

Vector4 UIPanel::finalClipRegion() const {
    if (clipping != Clipping::None)
        return Vector4(mClipRange.x + mClipOffset.x, mClipRange.y + mClipOffset.y, mClipRange.z, mClipRange.w);
    // The view area as seen from this panel.
    auto c = localCorners();
    return Vector4((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, c[2].x - c[0].x, c[2].y - c[0].y);
}

Vector2 UIPanel::GetViewSize() const {
    Vector4 r = finalClipRegion();
    return Vector2(r.z, r.w);
}

std::array<Vector3, 4> UIPanel::localCorners() const {
    if (clipping != Clipping::None) {
        Vector4 r(mClipRange.x + mClipOffset.x, mClipRange.y + mClipOffset.y, mClipRange.z, mClipRange.w);
        return UIMath::Corners(r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.x + r.z * 0.5f, r.y + r.w * 0.5f);
    }
    auto w = UICamera::ViewWorldCorners(owner()->layer(), owner()->transformRef());
    const Transform& t = owner()->transformRef();
    for (auto& v : w) v = t.InverseTransformPoint(v);
    return w;
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    if (clipping == Clipping::None) return UICamera::ViewWorldCorners(owner()->layer(), owner()->transformRef());
    auto c = localCorners();
    const Transform& t = owner()->transformRef();
    for (auto& v : c) v = t.TransformPoint(v);
    return c;
}

bool UIPanel::IsVisible(Vector3 worldPos) const {
    if (!hasClipping()) return true;
    Vector3 p = owner()->transformRef().InverseTransformPoint(worldPos);
    Vector4 r = finalClipRegion();
    return p.x >= r.x - r.z * 0.5f && p.x <= r.x + r.z * 0.5f && p.y >= r.y - r.w * 0.5f && p.y <= r.y + r.w * 0.5f;
}

bool UIPanel::IsVisible(const UIWidget& w) const {
    if (!hasClipping()) return true;
    auto c = w.worldCorners();
    const Transform& t = owner()->transformRef();
    Vector3 mn = t.InverseTransformPoint(c[0]), mx = t.InverseTransformPoint(c[2]);
    Vector4 r = finalClipRegion();
    float x0 = std::min(mn.x, mx.x), x1 = std::max(mn.x, mx.x), y0 = std::min(mn.y, mx.y), y1 = std::max(mn.y, mx.y);
    return x1 >= r.x - r.z * 0.5f && x0 <= r.x + r.z * 0.5f && y1 >= r.y - r.w * 0.5f && y0 <= r.y + r.w * 0.5f;
}

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    Vector4 cr = finalClipRegion();
    float ox = cr.z * 0.5f, oy = cr.w * 0.5f;
    Vector2 minArea(cr.x - ox, cr.y - oy), maxArea(cr.x + ox, cr.y + oy);
    if (clipping == Clipping::SoftClip) {
        minArea += mClipSoftness;
        maxArea -= mClipSoftness;
    }
    return Vector3(UIMath::ConstrainRect(min, max, minArea, maxArea));
}

bool UIPanel::ConstrainTargetToBounds(Transform& target, const Bounds& targetBounds, bool immediate) {
    Vector3 mn = targetBounds.min(), mx = targetBounds.max();
    Vector3 offset = CalculateConstrainOffset(Vector2(mn.x, mn.y), Vector2(mx.x, mx.y));
    // Float noise of the world round trip is no offset.
    if (offset.sqrMagnitude() < 1e-6f) return false;
    if (immediate) {
        target.SetLocalPosition(target.localPosition() + offset);
        if (auto sp = target.owner()->GetComponent<SpringPosition>()) sp->SetEnabled(false);
    } else {
        auto sp = SpringPosition::Begin(target.gameObject(), target.localPosition() + offset, 13);
        sp->ignoreTimeScale = true;
        sp->worldSpace = false;
    }
    return true;
}

bool UIPanel::ConstrainTargetToBounds(Transform& target, bool immediate) {
    Bounds b = UIMath::CalculateRelativeWidgetBounds(&owner()->transformRef(), &target);
    return ConstrainTargetToBounds(target, b, immediate);
}

std::vector<std::shared_ptr<UIDrawCall>> UIPanel::drawCalls() const {
    std::vector<std::shared_ptr<UIDrawCall>> out;
    for (auto& dc : UIDrawCall::activeList())
        if (dc->panel.get() == this) out.push_back(dc);
    return out;
}

std::vector<Ref<UIWidget>> UIPanel::widgets() const {
    std::vector<Ref<UIWidget>> out;
    for (auto& dc : drawCalls()) out.insert(out.end(), dc->widgets.begin(), dc->widgets.end());
    return out;
}

void UIPanel::SetDirty() { State().dirty = true; }

void UIPanel::AddWidget(UIWidget& w) {
    if (w.listed_) return;
    w.listed_ = true;
    State().widgets.Add(&w);
    SetDirty();
}

void UIPanel::RemoveWidget(UIWidget& w) {
    if (!w.listed_) return;
    w.listed_ = false;
    State().widgets.Remove(&w);
    SetDirty();
}

void UIPanel::UpdateDrawCallsIfNeeded() {
    DrawState& s = State();
    if (s.dirty || s.builtFrame != Time().frameCount()) RebuildAllDrawCalls();
}

namespace {
// "atlas:" + an atlas name + "#gray".
constexpr size_t kKeyRoom = 96;

// Material keys ranked once, so the sort compares numbers.
struct KeyedWidget {
    int depth, rank, id;
    UIWidget* w;
    const std::string* key;
};
// What a rebuild works with, kept between frames so that their room is reused (main thread
// only; a rebuild that a listener starts inside another works with its own).
struct RebuildScratch {
    std::vector<std::shared_ptr<UIDrawCall>> calls;
    std::vector<Ref<UIPanel>> alivePanels;
    std::vector<Ref<UIWidget>> aliveWidgets;
    std::vector<UIPanel*> panels;
    // Each drawn widget with its nearest panel, grouped by panel afterwards.
    std::vector<std::pair<UIPanel*, UIWidget*>> drawn;
    // Nearest panels found so far, by transform: an open-addressing table (siblings share
    // the walk).
    std::vector<std::pair<const Transform*, UIPanel*>> panelOf;
    size_t panelOfUsed = 0;
    std::vector<const Transform*> walked;
    std::vector<std::string> keys;
    std::vector<size_t> byKey;
    std::vector<int> rankOf;
    std::vector<KeyedWidget> keyed;
    std::vector<std::pair<size_t, size_t>> batches;  // runs of keyed with one material key
    // Draw calls the last rebuild dropped that nobody else holds: a changed batch takes one
    // of them (with its room) instead of a new one.
    std::vector<std::shared_ptr<UIDrawCall>> spare;
};

// A spare draw call with room for `widgets` widgets if there is one, else the roomiest; a new
// one when none is spare.
std::shared_ptr<UIDrawCall> TakeDrawCall(RebuildScratch& x, size_t widgets) {
    if (x.spare.empty()) {
        // A new call comes with room for a large batch, so that a batch growing later (a
        // widget shown in play joining its material's run) reuses a spare without growing it.
        constexpr size_t kFirstRoom = 256;
        auto dc = std::make_shared<UIDrawCall>();
        dc->widgets.reserve(std::max(widgets, kFirstRoom));
        return dc;
    }
    size_t best = 0;
    for (size_t i = 0; i < x.spare.size(); ++i) {
        const size_t room = x.spare[i]->widgets.capacity();
        if (room >= widgets) {
            best = i;
            break;
        }
        if (room > x.spare[best]->widgets.capacity()) best = i;
    }
    std::shared_ptr<UIDrawCall> dc = std::move(x.spare[best]);
    x.spare[best] = std::move(x.spare.back());
    x.spare.pop_back();
    return dc;
}
RebuildScratch& Scratch() {
    static RebuildScratch s;
    return s;
}
}  // namespace

void UIPanel::RebuildAllDrawCalls() {
    DrawState& s = State();
    s.dirty = false;
    s.builtFrame = Time().frameCount();
    // Each rebuild is one alpha pass (never 0).
    static int pass = 0;
    if (++pass == 0) pass = 1;
    static bool busy = false;
    RebuildScratch nested;
    RebuildScratch& x = busy ? nested : Scratch();
    struct Busy {
        bool& flag;
        bool was;
        ~Busy() { flag = was; }
    } holding{busy, busy};
    busy = true;
    std::vector<std::shared_ptr<UIDrawCall>>& calls = x.calls;
    calls.clear();

    std::vector<UIPanel*>& panels = x.panels;
    panels.clear();
    s.panels.AliveInto(x.alivePanels);
    for (auto& r : x.alivePanels)
        if (r->isActiveAndEnabled()) panels.push_back(r.get());
    // Depth, then instance id: a total order, so the plain sort (which needs no buffer) serves.
    std::sort(panels.begin(), panels.end(), PanelOrder);

    s.widgets.AliveInto(x.aliveWidgets);
    // Room for every transform a widget's walk can pass while at most half the table fills.
    size_t room = 64;
    while (room < 8 * x.aliveWidgets.size()) room *= 2;
    x.panelOf.assign(room, {nullptr, nullptr});
    x.panelOfUsed = 0;
    const auto memo = [&x](const Transform* t) -> std::pair<const Transform*, UIPanel*>& {
        const size_t mask = x.panelOf.size() - 1;
        size_t h = size_t((uintptr_t(t) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
        while (x.panelOf[h].first && x.panelOf[h].first != t) h = (h + 1) & mask;
        return x.panelOf[h];
    };
    auto findPanel = [&](const Transform* t) {
        x.walked.clear();
        UIPanel* found = nullptr;
        for (; t; t = t->parentPtr()) {
            if (auto& m = memo(t); m.first) {
                found = m.second;
                break;
            }
            x.walked.push_back(t);
            if (auto p = t->owner()->GetComponent<UIPanel>()) {
                found = p.get();
                break;
            }
        }
        for (const Transform* w : x.walked) {
            if (2 * (x.panelOfUsed + 1) > x.panelOf.size()) break;  // full enough: walk again next time
            auto& m = memo(w);
            if (!m.first) ++x.panelOfUsed;
            m = {w, found};
        }
        return found;
    };
    x.drawn.clear();
    for (const Ref<UIWidget>& r : x.aliveWidgets) {
        UIWidget* w = r.get();
        float fa = w->CalculateFinalAlpha(pass);
        if (fa != w->lastFinalAlpha_) {
            w->lastFinalAlpha_ = fa;
            if (w->onFinalAlphaChanged) w->onFinalAlphaChanged(fa);
        }
        // A drawn widget keeps its draw call until its batch is known: an unchanged batch keeps
        // the same draw call object.
        if (!w->isActiveAndEnabled() || fa <= 0.001f || !w->hasVertices()) {
            w->drawCall_.reset();
            continue;
        }
        if (UIPanel* p = findPanel(&w->owner()->transformRef()))
            x.drawn.push_back({p, w});
        else
            w->drawCall_.reset();
    }
    // By panel; within a panel the order is the sort's below.
    std::sort(x.drawn.begin(), x.drawn.end(), [](const auto& a, const auto& b) {
        return std::less<const UIPanel*>()(a.first, b.first);
    });

    int rq = 3000;
    for (UIPanel* p : panels) {
        const auto range = std::equal_range(x.drawn.begin(), x.drawn.end(), std::pair<UIPanel*, UIWidget*>{p, nullptr},
                                            [](const auto& a, const auto& b) {
                                                return std::less<const UIPanel*>()(a.first, b.first);
                                            });
        // This panel's draw calls go straight onto the list.
        const size_t count = size_t(range.second - range.first);
        if (count > 0) {
            const auto* ws = &*range.first;
            if (x.keys.size() < count) {
                // Room for any atlas key at once: a slot that later holds a longer key than
                // before grows in no steady frame.
                const size_t had = x.keys.size();
                x.keys.resize(count);
                for (size_t i = had; i < count; ++i) x.keys[i].reserve(kKeyRoom);
            }
            for (size_t i = 0; i < count; ++i) ws[i].second->MaterialKeyInto(x.keys[i]);
            x.byKey.resize(count);
            for (size_t i = 0; i < count; ++i) x.byKey[i] = i;
            std::sort(x.byKey.begin(), x.byKey.end(), [&x](size_t a, size_t b) { return x.keys[a] < x.keys[b]; });
            x.rankOf.resize(count);
            int rank = -1;
            for (size_t j = 0; j < count; ++j) {
                if (j == 0 || x.keys[x.byKey[j]] != x.keys[x.byKey[j - 1]]) ++rank;
                x.rankOf[x.byKey[j]] = rank;
            }
            std::vector<KeyedWidget>& keyed = x.keyed;
            keyed.clear();
            for (size_t i = 0; i < count; ++i) {
                UIWidget* w = ws[i].second;
                keyed.push_back({w->depth(), x.rankOf[i], w->GetInstanceID(), w, &x.keys[i]});
            }
            std::sort(keyed.begin(), keyed.end(), [](const KeyedWidget& a, const KeyedWidget& b) {
                if (a.depth != b.depth) return a.depth < b.depth;
                if (a.rank != b.rank) return a.rank < b.rank;
                return a.id < b.id;
            });
            x.batches.clear();
            for (size_t i = 0; i < keyed.size(); ++i) {
                if (i == 0 || *keyed[i].key != *keyed[i - 1].key)
                    x.batches.push_back({i, i + 1});
                else
                    x.batches.back().second = i + 1;
            }
        } else {
            x.batches.clear();
        }
        const int n = int(x.batches.size());
        for (int i = 0; i < n; ++i) {
            int queue = 0;
            switch (p->renderQueue) {
                case RenderQueue::Automatic: queue = rq + i; break;
                case RenderQueue::StartAt: queue = p->startingRenderQueue + i; break;
                case RenderQueue::Explicit: queue = p->startingRenderQueue; break;
            }
            const auto [from, to] = x.batches[size_t(i)];
            const std::string& key = *x.keyed[from].key;
            UIWidget* head = x.keyed[from].w;
            // The widgets' draw call of the last rebuild stays when nothing about it changed.
            std::shared_ptr<UIDrawCall> dc = head->drawCall_.lock();
            bool same = dc && dc->panel.get() == p && dc->materialKey == key && dc->mainTexture == head->mainTexture() &&
                        dc->sortingOrder == p->sortingOrder() && dc->depthStart == head->depth() &&
                        dc->depthEnd == x.keyed[to - 1].w->depth() && dc->renderQueue == queue &&
                        dc->widgets.size() == to - from;
            for (size_t k = from; same && k < to; ++k) same = dc->widgets[k - from].get() == x.keyed[k].w;
            if (!same) {
                dc = TakeDrawCall(x, to - from);
                dc->panel = RefOf(p);
                dc->materialKey = key;
                dc->mainTexture = head->mainTexture();
                dc->sortingOrder = p->sortingOrder();
                dc->depthStart = head->depth();
                dc->depthEnd = x.keyed[to - 1].w->depth();
                dc->renderQueue = queue;
                for (size_t k = from; k < to; ++k) dc->widgets.push_back(RefOf(x.keyed[k].w));
            }
            for (size_t k = from; k < to; ++k) {
                x.keyed[k].w->drawCall_ = dc;
                x.keyed[k].w->drawnPass_ = pass;
            }
            calls.push_back(std::move(dc));
        }
        switch (p->renderQueue) {
            case RenderQueue::Automatic: rq += n; break;
            case RenderQueue::StartAt:
                if (n) rq = std::max(rq, p->startingRenderQueue + n);
                break;
            case RenderQueue::Explicit:
                if (n) rq = std::max(rq, p->startingRenderQueue + 1);
                break;
        }
    }
    // Widgets under a panel that draws nothing now have no draw call.
    for (const auto& [p, w] : x.drawn)
        if (w->drawnPass_ != pass) w->drawCall_.reset();
    // The previous list's draw calls go now (widgets that left see theirs expire), its room
    // stays for the next rebuild. One that only the old list held is emptied and kept for a
    // later batch: every widget still listed points at a call of the new list or at none, and
    // the disabled and destroyed ones dropped theirs.
    s.calls.swap(calls);
    for (std::shared_ptr<UIDrawCall>& dc : calls) {
        if (dc.use_count() != 1) continue;
        dc->panel = {};
        dc->mainTexture.reset();
        dc->materialKey.clear();
        dc->widgets.clear();
        x.spare.push_back(std::move(dc));
    }
    calls.clear();
}

const std::vector<std::shared_ptr<UIDrawCall>>& UIDrawCall::activeList() {
    UIPanel::UpdateDrawCallsIfNeeded();
    return State().calls;
}

void UIPanel::Awake() {}

void UIPanel::OnEnable() {
    UIRect::OnEnable();
    State().panels.Add(this);
    SetDirty();
}

void UIPanel::OnDisable() {
    State().panels.Remove(this);
    SetDirty();
}

void UIPanel::OnDestroy() {
    State().panels.Remove(this);
    SetDirty();
}

void UIPanel::LateUpdate() { UpdateDrawCallsIfNeeded(); }

void UIPanel::OnAnchor() {
    if (clipping == Clipping::None) return;
    Transform& t = owner()->transformRef();
    Vector3 pos = t.localPosition();
    float left = pos.x + mClipRange.x - mClipRange.z * 0.5f, right = pos.x + mClipRange.x + mClipRange.z * 0.5f;
    float bottom = pos.y + mClipRange.y - mClipRange.w * 0.5f, top = pos.y + mClipRange.y + mClipRange.w * 0.5f;
    AnchorEdges(left, bottom, right, top);
    // The region moves, not the transform (children stay where they are).
    SetBaseClipRegion(Vector4((left + right) * 0.5f - pos.x, (bottom + top) * 0.5f - pos.y, right - left, top - bottom));
}

std::string UIPanel::DumpDetails() const {
    std::string s = fmt::format("panel depth={} alpha={} sort={}", mDepth, DumpWriter::Num(mAlpha), mSortingOrder);
    if (clipping != Clipping::None) {
        Vector4 r = finalClipRegion();
        s += " clip=(" + DumpWriter::Num(r.x) + ", " + DumpWriter::Num(r.y) + ", " + DumpWriter::Num(r.z) + ", " +
             DumpWriter::Num(r.w) + ")";
    }
    return s;
}
