/*
 * Holds the preset table and a working copy of one row. Choosing a level overwrites the whole
 * copy, so single settings changed before it are lost; the table itself stays constant.
 */
#include "engine/render/QualitySettings.h"

#include "engine/Log.h"

namespace engine {

// The table is built on the first call, which lets the static current_ below be initialised from
// it safely.
const std::vector<QualityPreset>& QualitySettings::presets() {
    // name, lights, shadows, shadow distance, AA, soft particles, LOD bias, max LOD, texture limit, vsync,
    // raycast budget, skin weights
    static const std::vector<QualityPreset> table{
        {"Lowest", 0, ShadowQuality::Disable, 15, 0, false, 0.3f, 0, 1, 0, 4, SkinWeights::OneBone},
        {"Low", 0, ShadowQuality::Disable, 20, 0, false, 0.4f, 0, 0, 0, 16, SkinWeights::TwoBones},
        {"Medium", 1, ShadowQuality::HardOnly, 20, 0, false, 0.7f, 0, 0, 1, 64, SkinWeights::TwoBones},
        {"High", 2, ShadowQuality::All, 40, 0, false, 1.0f, 0, 0, 1, 256, SkinWeights::TwoBones},
        {"Higher", 3, ShadowQuality::All, 70, 2, true, 1.5f, 0, 0, 1, 1024, SkinWeights::FourBones},
        {"Highest", 4, ShadowQuality::All, 150, 2, true, 2.0f, 0, 0, 1, 4096, SkinWeights::FourBones},
    };
    return table;
}

int QualitySettings::level_ = QualitySettings::kDefaultLevel;
// A copy, not a reference, so the setters cannot alter the preset.
QualityPreset QualitySettings::current_ = QualitySettings::presets()[QualitySettings::kDefaultLevel];

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (auto& p : presets()) out.emplace_back(p.name);
    return out;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;  // nothing is expensive without a display
    // The negative test comes first because the cast would turn -1 into a huge number.
    // IncreaseLevel at level 5 arrives here with 6, is logged, and the level stays 5.
    if (index < 0 || size_t(index) >= presets().size()) {
        LogErrorF("QualitySettings.SetQualityLevel: no preset {} (there are {})", index, presets().size());
        return;
    }
    level_ = index;
    current_ = presets()[size_t(index)];
}

void QualitySettings::SetAntiAliasing(int samples) {
    // Rounds down: 5 gives 4, 16 gives 8, and 1 or a negative count gives 0.
    int valid = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
    if (valid != samples) LogWarningF("QualitySettings.antiAliasing: {} samples is not 0, 2, 4 or 8; using {}", samples, valid);
    // Only the working copy changes; GetQualityLevel still reports the preset last chosen.
    current_.antiAliasing = valid;
}

void QualitySettings::Reset() {
    level_ = kDefaultLevel;
    current_ = presets()[size_t(kDefaultLevel)];
}

}  // namespace engine
