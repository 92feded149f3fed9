/*
 * Converts between layer names and numbers through one fixed table, where a name's index is its
 * layer number, and ORs the bits of several names into a mask.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/Log.h"

namespace engine {
namespace {

// Layers 0-5 are the engine's built-in ones; 8 and up are the game's (characters, scene
// parts by size for per-layer cull distances, the UI toolkit's two layers 23 and 24).
constexpr std::array<std::string_view, 32> kLayerNames{{
    "Default",      "TransparentFX", "Ignore Raycast", "",             "Water",        "UI",
    "",             "",              "Player",         "RemotePlayer", "Monster",      "Npc",
    "DropItem",     "Obstacle",      "Trigger",        "ProtectArea",  "Particle",     "TerrainSmall",
    "TerrainMidBig", "TerrainBig",   "Terrain",        "TerrainMidSmall", "Ground",     "Qorx",
    "QorxTop",      "",              "TerrainParticle", "FashionShow", "Follower",     "UIModelDisplay",
    "skybox",       "Loading",
}};

int MaskOf(std::string_view name) {
    int layer = LayerMask::NameToLayer(name);
    if (layer < 0) {
        LogWarningF("layer mask: no layer named \"{}\"", name);
        return 0;
    }
    // The shift is unsigned because layer 31 ("Loading") sets the top bit; its mask is therefore a
    // negative int.
    return int(1u << unsigned(layer));
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed entry and return layer 3.
    if (name.empty()) return -1;
    for (size_t i = 0; i < kLayerNames.size(); ++i)
        if (kLayerNames[i] == name) return int(i);
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= int(kLayerNames.size())) return {};
    return kLayerNames[size_t(layer)];
}

// "Water" (4) and "UI" (5) give 16 | 32 = 48; an empty list gives 0, as does one holding only
// unknown names.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) mask |= MaskOf(n);
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const auto& n : names) mask |= MaskOf(n);
    return mask;
}

}  // namespace engine
