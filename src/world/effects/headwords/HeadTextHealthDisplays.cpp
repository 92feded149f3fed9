#include "world/effects/headwords/HeadTextHealthDisplays.h"

#include "common/GameTexts.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/headwords/HeadTextDisplay.h"
#include "world/effects/headwords/HeadTextEffectManager.h"

bool HeadTextHealthDisplays::HasHeadTexts() const { return HeadTextEffectManager::Instance() != nullptr; }

bool HeadTextHealthDisplays::HasHeadHud(const std::string& fighterId) const {
    return HeadTextEffectManager::GetHeadTextDisplayByPlayerId(fighterId) != nullptr;
}

void HeadTextHealthDisplays::AddHeadHudText(BaseController& bc) {
    if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->AddHeadHudText(bc);
}

void HeadTextHealthDisplays::UpdateHpShow(const std::string& id, int hp, int maxHp, int hd, int maxHd, int hpOffset) {
    if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->UpdateHpShow(id, hp, maxHp, hd, maxHd, hpOffset);
}

void HeadTextHealthDisplays::UpdateFhShow(const std::string& id, int fh, int maxFh) {
    if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->UpdateFhShow(id, fh, maxFh);
}

void HeadTextHealthDisplays::UpdateHpPlusLab(const std::string& id, const std::string& text) {
    if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->UpdateHpPlusLab(id, text);
}

void HeadTextHealthDisplays::PlaySound(const std::string& name) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}

void HeadTextHealthDisplays::ShowMidTip(const std::string& group, const std::string& key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language(group, key), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                UIToolTipManager::TYPE_NONE, 0);
}
