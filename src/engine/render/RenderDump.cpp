/*
 * Connects render components to the screen dump by registering one callback per component type,
 * each writing a line only when its effect would be noticed. Vibrations belong to no component, so
 * they get a section of their own.
 */
#include "engine/render/RenderDump.h"

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/camera/CameraShake.h"
#include "engine/io/Device.h"
#include "engine/render/Bloom.h"
#include "engine/render/LensDistortion.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderDump::Install() {
    DumpHooks::Register<Renderer>([](const Renderer& r, DumpWriter& w) {
        // A hidden renderer writes nothing, whatever its materials hold.
        if (!r.isVisible()) return;
        for (const auto& m : r.sharedMaterials()) {
            // Material slots may be empty, and the name is read below.
            if (!m) continue;
            // One line per shifted texture, so a material with two offsets writes two lines and
            // one without any writes none.
            for (const auto& [prop, offset] : m->textureOffsets())
                w.Line("material " + DumpWriter::Quote(m->name()) + " " + prop + " offset=" + DumpWriter::Vec(offset));
        }
    });
    DumpHooks::Register<LensFlare>([](const LensFlare& f, DumpWriter& w) {
        // An enabled flare at brightness 0 cannot be seen, so it is left out like a disabled one.
        if (!f.isActiveAndEnabled() || f.brightness <= 0) return;
        w.Line("lens flare brightness=" + DumpWriter::Num(f.brightness));
    });
    DumpHooks::Register<LensDistortion>([](const LensDistortion& l, DumpWriter& w) {
        if (!l.isActiveAndEnabled()) return;
        w.Line("lens distortion " + DumpWriter::Num(l.distortion) + " cubic=" + DumpWriter::Num(l.cubicDistortion) +
               " scale=" + DumpWriter::Num(l.scale));
    });
    DumpHooks::Register<Bloom>([](const Bloom& b, DumpWriter& w) {
        if (!b.isActiveAndEnabled()) return;
        w.Line("bloom threshold=" + DumpWriter::Num(b.threshold) + " intensity=" + DumpWriter::Num(b.intensity));
    });
    DumpHooks::Register<Projector>([](const Projector& p, DumpWriter& w) {
        // The material test also guards the name lookup, since a projector may have none.
        if (p.isActiveAndEnabled() && p.material) w.Line("projector " + DumpWriter::Quote(p.material->name()));
    });
    DumpHooks::Register<CameraShake>([](const CameraShake& s, DumpWriter& w) {
        // The component can stay enabled between shakes; IsShaking() keeps it out of the dump
        // while it rests.
        if (s.isActiveAndEnabled() && s.IsShaking())
            w.Line("camera shake " + std::to_string(s.shakesInProgress()) + " in progress");
    });
    // What the player feels: the phone vibrated (count since start-up). Installing again
    // keeps the one section.
    for (const auto& section : DumpHooks::Sections())
        if (section.name == "device") return;
    // Reached only when no section named "device" exists yet. This must stay the last step of
    // Install, because anything placed after the loop is skipped on a repeated call.
    DumpHooks::AddSection("device", 50, [](DumpWriter& w) {
        // The count is read when the dump is written, not at installation; at 0 the section gets
        // no line.
        if (int n = Device::VibrationCount(); n > 0) w.Line("vibrations " + std::to_string(n));
    });
}

}  // namespace engine
