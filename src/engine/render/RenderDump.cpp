#include "engine/render/RenderDump.h"

#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Renderer.h"

namespace engine {

void RenderDump::Install() {
    DumpHooks::Register<Renderer>([](const Renderer& r, DumpWriter& w) {
        if (!r.isVisible()) return;
        for (const auto& m : r.sharedMaterials()) {
            if (!m) continue;
            for (const auto& [prop, offset] : m->textureOffsets())
                w.Line("material " + DumpWriter::Quote(m->name()) + " " + prop + " offset=" + DumpWriter::Vec(offset));
        }
    });
    DumpHooks::Register<LensFlare>([](const LensFlare& f, DumpWriter& w) {
        if (!f.isActiveAndEnabled() || f.brightness <= 0) return;
        w.Line("lens flare brightness=" + DumpWriter::Num(f.brightness));
    });
}

}  // namespace engine
