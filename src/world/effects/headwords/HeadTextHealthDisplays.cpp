/*
 * Forwards the fighters' health updates to the head text panel, looking it up again on each call,
 * so an update made while there is no panel is dropped. HasHeadTexts and HasHeadHud let a caller
 * ask beforehand whether the panel, or one fighter's display on it, exists. Sounds and tips go to
 * their own managers behind the same null check. The class adds no fields, so its calls need no
 * set order.
 */
#include "world/effects/headwords/HeadTextHealthDisplays.h"

#include "common/GameTexts.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/headwords/HeadTextDisplay.h"
#include "world/effects/headwords/HeadTextEffectManager.h"

bool HeadTextHealthDisplays::HasHeadTexts() const {
    CORV_HOTFIX_HOOK(bool, "__HeadTextHealthDisplays__HasHeadTexts_Boolean__Delegate", this);
    return HeadTextEffectManager::Instance() != nullptr;
}

bool HeadTextHealthDisplays::HasHeadHud(const std::string& fighterId) const {
    CORV_HOTFIX_HOOK(bool, "__HeadTextHealthDisplays__HasHeadHud_String_Boolean__Delegate", this, fighterId);
    // Uses the static lookup without an Instance check, so false covers both a missing panel and a
    // fighter with no display.
    return HeadTextEffectManager::GetHeadTextDisplayByPlayerId(fighterId) != nullptr;
}

void HeadTextHealthDisplays::AddHeadHudText(BaseController& bc) {
    CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__AddHeadHudText_BaseController_Void__Delegate", this, &bc);
    // The instance is fetched per call and not stored, so a panel destroyed and created again is
    // picked up without rewiring.
    if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->AddHeadHudText(bc);
}

void HeadTextHealthDisplays::UpdateHpShow(const std::string& id, int hp, int maxHp, int hd, int maxHd, int hpOffset) {
    CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__UpdateHpShow_String_Int32_Int32_Int32_Int32_Int32_Void__Delegate",
                     this, id, hp, maxHp, hd, maxHd, hpOffset);
    if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->UpdateHpShow(id, hp, maxHp, hd, maxHd, hpOffset);
}

void HeadTextHealthDisplays::UpdateFhShow(const std::string& id, int fh, int maxFh) {
    CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__UpdateFhShow_String_Int32_Int32_Void__Delegate", this, id, fh,
                     maxFh);
    if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->UpdateFhShow(id, fh, maxFh);
}

void HeadTextHealthDisplays::UpdateHpPlusLab(const std::string& id, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__UpdateHpPlusLab_String_String_Void__Delegate", this, id, text);
    if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->UpdateHpPlusLab(id, text);
}

void HeadTextHealthDisplays::PlaySound(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__PlaySound_String_Void__Delegate", this, name);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName(name);
}

void HeadTextHealthDisplays::ShowMidTip(const std::string& group, const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__HeadTextHealthDisplays__ShowMidTip_String_String_Void__Delegate", this, group, key);
    // The text is looked up by group and key after the null check, so no lookup is made while the
    // tips layer is absent.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language(group, key), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                UIToolTipManager::TYPE_NONE, 0);
}
