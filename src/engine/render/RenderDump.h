#pragma once
// Screen-dump lines of the render components a player would notice:
//
//   - material "face (Instance)" _MainTex offset=(0.25, 0.00)   (a visible renderer's material
//                                                                 whose texture is shifted)
//   - lens flare brightness=0.80                                 (active, enabled, brightness > 0)
//
// Renderers with plain materials write nothing, so scenes without these effects dump as before.
namespace engine {

class RenderDump {
public:
    // Registers the hooks with the screen dump; MediaDump::Install calls it.
    static void Install();
};

}  // namespace engine
