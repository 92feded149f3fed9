#include "world/entity/AudioEntityManager.h"

#include <vector>

namespace {
using AudioEntity = RecordEntity<AudioData>;
}

bool AudioEntityManager::IsHasPlayAudio(const std::string& name, bool /*isRelease*/) {
    for (const auto& [guid, e] : EntityDict()) {
        const auto& a = static_cast<const AudioEntity&>(*e);
        if (a.record && a.record->AudioName == name) return true;
    }
    return false;
}

void AudioEntityManager::DestroyAllAudio() {
    std::vector<int> guids;
    for (const auto& [guid, e] : EntityDict()) guids.push_back(guid);
    DestroyCollected(guids);
}

void AudioEntityManager::RemoveUsageAudioEntity(const std::string& usage) {
    std::vector<int> guids;
    for (const auto& [guid, e] : EntityDict()) {
        const auto& a = static_cast<const AudioEntity&>(*e);
        if (a.record && a.record->Usage == usage) guids.push_back(guid);
    }
    DestroyCollected(guids);
}

bool AudioEntityManager::IsUsageAudioPlaying(const std::string& usage, const std::string& audioName) const {
    for (const auto& [guid, e] : EntityDict()) {
        const auto& a = static_cast<const AudioEntity&>(*e);
        if (a.record && a.record->Usage == usage) return a.record->AudioName == audioName;
    }
    return false;
}

void AudioEntityManager::ShowHideOfType(int type, bool flag) {
    for (const auto& [guid, e] : EntityDict()) {
        const auto& a = static_cast<const AudioEntity&>(*e);
        if (a.record && a.record->AudioType == type) e->ShowHideEntity(flag);
    }
}
