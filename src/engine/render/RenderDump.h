#pragma once
// Screen-dump lines of the render components a player would notice:
//
//   - material "face (Instance)" _MainTex offset=(0.25, 0.00)   (a visible renderer's material
//                                                                 whose texture is shifted)
//   - lens flare brightness=0.80                                 (active, enabled, brightness > 0)
//   - lens distortion 0.50 cubic=0.20 scale=1.00                 (an enabled lens-distortion effect)
//   - bloom threshold=0.80 intensity=1.20                        (an enabled bloom effect)
//   - projector "shadow"                                         (an enabled projector and its material)
//   - camera shake 2 in progress                                 (a shake component while it shakes)
//   device/
//     - vibrations 3                                             (the phone vibrated, count since start-up)
//
// Renderers with plain materials write nothing, so scenes without these effects dump as before.
namespace engine {

class RenderDump {
public:
    // Registers the hooks with the screen dump; MediaDump::Install calls it.
    static void Install();
};

}  // namespace engine
