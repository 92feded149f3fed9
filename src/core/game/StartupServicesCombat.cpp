// Start-up wiring of combat: the player's skill uses and the server's cooldown corrections
// reach the main player's skill part.
#include "core/game/StartupServices.h"
#include "features/role/RoleInfo.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/combat/CServicesBattle.h"
#include "world/entity/controller/BuffState.h"
#include "features/role/RoleHandlers.h"
#include "features/mainui/Pad_MainGUI.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/combat/CombatDump.h"
#include "world/combat/SkillEffectManager.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/CommonStates.h"
#include "world/combat/SkillMgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/PlayController.h"
#include "world/skills/SkillHandlers.h"

void StartupServices::InstallCombat() {
    CombatDump::Install();
    // The buff part: clearing a fighter's buffs, the player's skill buff of a type, make-up buffs.
    WorldObjectHooks::RemoveAllBuff = [](BaseController& bc) {
        if (bc.components && bc.components->buffmgr) bc.components->buffmgr->RemoveAllBuff();
    };
    PlayerHooks::SkillBuffId = [](PlayController& pc, int buffType) {
        return pc.components && pc.components->buffmgr ? pc.components->buffmgr->GetSkillBuffId(buffType) : 0;
    };
    PlotHooks::RemoveAllMakeUpBuff = [](PlayController& pc) {
        if (pc.components && pc.components->buffmgr) pc.components->buffmgr->RemoveAllMakeUpBuff();
    };
    // The skill-buff message's main-player icons go to the main screen's buff row.
    SkillBuffHooks::MainScreenBuffRow = []() -> std::vector<std::shared_ptr<BuffSkill>>* {
        Pad_MainGUI* gui = Pad_MainGUI::Instance();
        return gui ? &gui->BuffSkillList() : nullptr;
    };
    // A buff that changes head displays: the main player's head display is drawn again.
    SkillBuffHooks::HeadDisplaysChanged = [](const std::vector<int>&) {
        HeadsDisplay* heads = HeadsDisplay::Instance();
        PlayController* me = PlayController::Instance();
        if (heads && me) heads->UpdateHeadDisplay(me, "", "", 0, nullptr);
    };
    // A camp chosen: its mark plays on the main player.
    NetSocket::Handler::SSelectCampHandler::PlayCampEffect = [] {
        if (PlayController* me = PlayController::Instance())
            SkillEffectManager::PlayGroundEffect("zhengying", "effect_root", me, false);
    };
    // Skill effects on world objects and models.
    CharacterGene::PlaySkillEffect = &SkillManager::PlaySkillToSelf;
    WorldObjectHooks::PlaySkillEffect = [](BaseController& bc, int effectId) {
        SkillEffectManager::PlaySkillEffect(&bc, effectId, nullptr, bc.Position(), nullptr, nullptr, 0);
    };
    StateHooks::PlaySkillEffect = WorldObjectHooks::PlaySkillEffect;
    WorldObjectHooks::AddStateParticle = &SkillEffectManager::AddStateParticle;
    // The death dialog: revival in place, or at the birth point (also after its countdown).
    PlayerHooks::ShowDeathTip = [](const std::string& atkerName) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDeathTip([] { CServicesBattle::SendPlayerRevival(1, 0); },
                               [] { CServicesBattle::SendPlayerRevival(2, 0); }, atkerName, 0);
    };
    CServicesBattle::OnReleaseSkillSent = [] {
        if (RoleInfo* role = PlayerManager::characterInfo) role->AutoUseTreasureMap = false;
    };
    PlayerHooks::UseSkill = [](PlayController& pc, int skillId, bool isAI, const std::string& combo,
                               engine::Vector2 target) {
        SkillMgr* skills = SkillMgr::Of(&pc);
        if (!skills) return ePlayerUseSkillResult::NotValid;
        const ePlayerUseSkillResult r = combo.empty() ? skills->MajorPlayerUseSkill(skillId, isAI, target)
                                                      : skills->MajorUseComboSkill(combo, isAI, target);
        // The combo counter over the head: one more for each matched step, back to 0 when the
        // combo ends (finished or failed).
        if (HeadTextEffectManager* words = HeadTextEffectManager::Instance()) {
            if (r == ePlayerUseSkillResult::ComboMatch || r == ePlayerUseSkillResult::ComboFinishMatch)
                words->ShowCombo(1);
            switch (r) {
                case ePlayerUseSkillResult::ComboFinishMatch:
                case ePlayerUseSkillResult::ComboXpNotEnough:
                case ePlayerUseSkillResult::InComboCD:
                case ePlayerUseSkillResult::ComboTimeOut:
                case ePlayerUseSkillResult::ComboNoMatch:
                case ePlayerUseSkillResult::ComboUnknown: words->ResetCombo(); break;
                default: break;
            }
        }
        return r;
    };
    SkillHandlerLinks::changeSkillCd = [](int32_t skillId, int64_t seconds) {
        if (SkillMgr* skills = SkillMgr::Of(BaseController::MainCharacter)) skills->ChangeSkillCD(skillId, seconds);
    };
}
