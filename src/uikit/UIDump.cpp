#include "uikit/UIDump.h"

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "uikit/UIButton.h"
#include "uikit/UIInput.h"
#include "uikit/UITextLayout.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPopupList.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"

using engine::DumpHooks;
using engine::DumpWriter;

namespace {
bool Shown(const engine::Behaviour& b) { return b.isActiveAndEnabled(); }

void Emit(DumpWriter& w, const std::string& line) {
    if (!line.empty()) w.Line(line);
}
}  // namespace

void UIDump::Install() {
    DumpHooks::Register<UIPanel>([](const UIPanel& p, DumpWriter& w) {
        if (!Shown(p) || const_cast<UIPanel&>(p).finalAlpha() <= 0.001f) return;
        Emit(w, p.DumpDetails());
    });
    DumpHooks::Register<UIWidget>([](const UIWidget& cw, DumpWriter& w) {
        auto& widget = const_cast<UIWidget&>(cw);
        if (!widget.isVisible()) return;
        if (auto p = widget.panel(); p && !p->IsVisible(widget)) return;
        Emit(w, widget.DumpDetails());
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
