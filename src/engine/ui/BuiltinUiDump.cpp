/*
 * Registers one dump hook for each built-in control type, so a screen dump can describe the
 * controls. Each hook gets the component and the writer and writes one line at most; an inactive
 * or disabled control leaves no line.
 */
#include "engine/ui/BuiltinUiDump.h"

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void BuiltinUiDump::Install() {
    DumpHooks::Register<Button>([](const Button& b, DumpWriter& w) {
        // The active check has passed here, so the plain interactable flag gives the same answer
        // as IsInteractable().
        if (b.isActiveAndEnabled()) w.Line(b.interactable ? "ui button" : "ui button disabled");
    });
    DumpHooks::Register<Toggle>([](const Toggle& t, DumpWriter& w) {
        if (t.isActiveAndEnabled()) w.Line(std::string("ui toggle ") + (t.isOn() ? "on" : "off"));
    });
    DumpHooks::Register<Slider>([](const Slider& s, DumpWriter& w) {
        if (s.isActiveAndEnabled()) w.Line("ui slider " + DumpWriter::Num(s.value()));
    });
    DumpHooks::Register<InputField>([](const InputField& i, DumpWriter& w) {
        if (i.isActiveAndEnabled()) w.Line("ui input " + DumpWriter::Quote(i.shownText()));
    });
    DumpHooks::Register<Image>([](const Image& im, DumpWriter& w) {
        if (!im.isActiveAndEnabled()) return;
        // Suffixes follow in a fixed order: a half-filled image that ignores touches ends in
        // fill=0.50 noraycast.
        std::string line = "ui image " + DumpWriter::Quote(im.sprite);
        if (im.type == Image::Type::Filled) line += " fill=" + DumpWriter::Num(im.fillAmount());
        if (!im.raycastTarget) line += " noraycast";
        w.Line(line);
    });
    DumpHooks::Register<Text>([](const Text& t, DumpWriter& w) {
        // An empty text draws nothing, so it gets no line.
        if (t.isActiveAndEnabled() && !t.text.empty()) w.Line("ui text " + DumpWriter::Quote(t.text));
    });
}

}  // namespace engine
