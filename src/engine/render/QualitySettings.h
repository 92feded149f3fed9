#pragma once
// Graphics quality presets (a fixed table, lowest first) and the current values, which a
// preset sets as a whole and the game may then change one by one.
#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
// Bones that move one vertex of a skinned mesh.
enum class SkinWeights { OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 255 };

struct QualityPreset {
    const char* name;
    int pixelLightCount;
    ShadowQuality shadows;
    float shadowDistance;
    int antiAliasing;  // 0, 2, 4 or 8 samples
    bool softParticles;
    float lodBias;
    int maximumLODLevel;
    int masterTextureLimit;
    int vSyncCount;
    int particleRaycastBudget;
    SkinWeights skinWeights = SkinWeights::TwoBones;
};

class QualitySettings {
public:
    static const std::vector<QualityPreset>& presets();
    static std::vector<std::string> names();

    static int GetQualityLevel() { return level_; }
    // Applies the preset; an index out of range is a logged error and changes nothing.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static void IncreaseLevel() { SetQualityLevel(level_ + 1); }
    static void DecreaseLevel() { SetQualityLevel(level_ - 1); }

    static int antiAliasing() { return current_.antiAliasing; }
    // Samples other than 0, 2, 4 and 8 take the nearest lower valid count (logged).
    static void SetAntiAliasing(int samples);

    static int pixelLightCount() { return current_.pixelLightCount; }
    static void SetPixelLightCount(int n) { current_.pixelLightCount = n < 0 ? 0 : n; }
    static ShadowQuality shadows() { return current_.shadows; }
    static void SetShadows(ShadowQuality s) { current_.shadows = s; }
    static float shadowDistance() { return current_.shadowDistance; }
    static void SetShadowDistance(float d) { current_.shadowDistance = d < 0 ? 0 : d; }
    static float lodBias() { return current_.lodBias; }
    static void SetLodBias(float b) { current_.lodBias = b; }
    static int masterTextureLimit() { return current_.masterTextureLimit; }
    static void SetMasterTextureLimit(int l) { current_.masterTextureLimit = l; }
    static int vSyncCount() { return current_.vSyncCount; }
    static void SetVSyncCount(int n) { current_.vSyncCount = n; }
    static SkinWeights skinWeights() { return current_.skinWeights; }
    static void SetSkinWeights(SkinWeights w) { current_.skinWeights = w; }
    static bool softParticles() { return current_.softParticles; }
    static void SetSoftParticles(bool on) { current_.softParticles = on; }

    // Back to the default preset (tests).
    static void Reset();
    static constexpr int kDefaultLevel = 2;

private:
    static int level_;
    static QualityPreset current_;
};

}  // namespace engine
