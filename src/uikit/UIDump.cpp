#include "uikit/UIDump.h"

#include <algorithm>

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIInput.h"
#include "uikit/UITextLayout.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPopupList.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIRoot.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"

using engine::DumpHooks;
using engine::DumpWriter;

namespace {
// A widget wholly outside the screen of its UI root (the main screen parks widgets it hides
// at a far local position) is not on the screen; a control on such a widget's object neither.
bool OffScreen(const UIWidget& w) {
    if (!w.owner()->GetComponentInParent<UIRoot>()) return false;
    auto view = UICamera::ViewWorldCorners(w.owner()->layer(), w.owner()->transformRef());
    auto c = w.worldCorners();
    float vx0 = std::min(view[0].x, view[2].x), vx1 = std::max(view[0].x, view[2].x);
    float vy0 = std::min(view[0].y, view[2].y), vy1 = std::max(view[0].y, view[2].y);
    float wx0 = std::min(c[0].x, c[2].x), wx1 = std::max(c[0].x, c[2].x);
    float wy0 = std::min(c[0].y, c[2].y), wy1 = std::max(c[0].y, c[2].y);
    return wx1 < vx0 || wx0 > vx1 || wy1 < vy0 || wy0 > vy1;
}

bool Shown(const engine::Behaviour& b) {
    if (!b.isActiveAndEnabled()) return false;
    auto w = b.owner()->GetComponent<UIWidget>();
    return !w || !OffScreen(*w);
}

// A clipping panel whose clip lies wholly outside the screen (a mini map slid away with its
// group) shows nothing of itself either.
bool ClipOffScreen(const UIPanel& p) {
    if (!p.hasClipping() || !p.owner()->GetComponentInParent<UIRoot>()) return false;
    const engine::Transform& t = p.owner()->transformRef();
    const engine::Vector4 r = p.finalClipRegion();
    const engine::Vector3 a = t.TransformPoint(engine::Vector3(r.x - r.z / 2, r.y - r.w / 2, 0));
    const engine::Vector3 b = t.TransformPoint(engine::Vector3(r.x + r.z / 2, r.y + r.w / 2, 0));
    auto view = UICamera::ViewWorldCorners(p.owner()->layer(), t);
    const float vx0 = std::min(view[0].x, view[2].x), vx1 = std::max(view[0].x, view[2].x);
    const float vy0 = std::min(view[0].y, view[2].y), vy1 = std::max(view[0].y, view[2].y);
    return std::max(a.x, b.x) < vx0 || std::min(a.x, b.x) > vx1 || std::max(a.y, b.y) < vy0 || std::min(a.y, b.y) > vy1;
}

void Emit(DumpWriter& w, const std::string& line) {
    if (!line.empty()) w.Line(line);
}

// The geometry option's size and tint of a shown widget, where they differ from a new
// widget's (100 x 100, white).
void AddGeometry(const UIWidget& widget, DumpWriter& w) {
    if (!w.geometry()) return;
    if (widget.width() != 100 || widget.height() != 100)
        w.AddGeometry("size=" + std::to_string(widget.width()) + "x" + std::to_string(widget.height()));
    if (widget.color().ToRgba32() != engine::Color::white().ToRgba32())
        w.AddGeometry("color=" + DumpWriter::Hex(widget.color()));
}
}  // namespace

void UIDump::Install() {
    DumpHooks::Register<UIPanel>([](const UIPanel& p, DumpWriter& w) {
        if (!Shown(p) || const_cast<UIPanel&>(p).finalAlpha() <= 0.001f || ClipOffScreen(p)) return;
        Emit(w, p.DumpDetails());
    });
    DumpHooks::Register<UIWidget>([](const UIWidget& cw, DumpWriter& w) {
        auto& widget = const_cast<UIWidget&>(cw);
        if (!widget.isVisible() || OffScreen(widget)) return;
        if (auto p = widget.panel(); p && !p->IsVisible(widget)) return;
        Emit(w, widget.DumpDetails());
        AddGeometry(widget, w);
    });
    DumpHooks::Register<UIToggle>([](const UIToggle& t, DumpWriter& w) {
        if (Shown(t)) Emit(w, t.DumpDetails());
    });
    DumpHooks::Register<UIProgressBar>([](const UIProgressBar& b, DumpWriter& w) {
        if (Shown(b)) Emit(w, b.DumpDetails());
    });
    DumpHooks::Register<UIInput>([](const UIInput& i, DumpWriter& w) {
        // A password shows as the screen shows it: masked; a secret is masked in the dump only.
        const std::string shown = i.inputType == UIInput::InputType::Password || i.secret
                                      ? std::string(size_t(UITextLayout::Utf16Length(i.value())), '*')
                                      : i.value();
        if (Shown(i)) w.Line("input " + DumpWriter::Quote(shown) + (i.isSelected() ? " selected" : ""));
    });
    DumpHooks::Register<UIPopupList>([](const UIPopupList& p, DumpWriter& w) {
        if (Shown(p)) w.Line("popup " + DumpWriter::Quote(p.value()) + (p.isOpen() ? " open" : ""));
    });
    DumpHooks::Register<UIButton>([](const UIButton& b, DumpWriter& w) {
        if (Shown(b) && !b.isEnabled()) w.Line("button disabled");
    });
}

namespace {
const bool kInstalled = [] {
    UIDump::Install();
    return true;
}();
}  // namespace
