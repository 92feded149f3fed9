/*
 * Shows one arena opponent on a card and starts a challenge against them. SetInfo is the entry: it
 * runs the one-time Init, keeps a copy of the opponent in _other and passes each value to its own
 * setter. A tap on the button later hands that copy to the pet choice page, so SetInfo has to run
 * before a tap can carry an opponent.
 */
#include "features/pvp/panel/PvpPlayerInfo.h"

#include <string>

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/pet/panel/ChoosePet.h"
#include "features/pvp/PvpConfig.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/pvp/panel/SinglePvpPage.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

// _other, _levelSymbol and _firstSet are left out of the list because the code itself sets them.
CORV_TYPE(PvpPlayerInfo, engine::Behaviour, Field("FatherRoot", &PvpPlayerInfo::FatherRoot),
          Field("CarrSp", &PvpPlayerInfo::CarrSp), Field("HeadIcon", &PvpPlayerInfo::HeadIcon),
          Field("LevelLab", &PvpPlayerInfo::LevelLab), Field("NameLab", &PvpPlayerInfo::NameLab),
          Field("RankLab", &PvpPlayerInfo::RankLab), Field("CombptLab", &PvpPlayerInfo::CombptLab),
          Field("ChallengeBtn", &PvpPlayerInfo::ChallengeBtn), Field("ChosePetPanel", &PvpPlayerInfo::ChosePetPanel));

void PvpPlayerInfo::Init() {
    CORV_HOTFIX_HOOK(void, "__PvpPlayerInfo__Init_Void__Delegate", this);
    // SetInfo calls this on every refill, while the handler below is appended. Without the guard,
    // a card filled three times would open the pet choice three times on one tap.
    if (!_firstSet) return;
    _firstSet = false;
    if (!ChallengeBtn) return;
    Ref<PvpPlayerInfo> self(this);
    ChallengeBtn->onClick.push_back(EventDelegate(
        [self] {
            if (self) self->OnClickChallenge();
        },
        this));
    SetButtonLabel(ChallengeBtn, Text("Pvp", "Challenge"));
}

void PvpPlayerInfo::SetInfo(const PlayerArena& info) {
    CORV_HOTFIX_HOOK(void, "__PvpPlayerInfo__SetInfo_PlayerArena_Void__Delegate", this, &info);
    Init();
    // Only the shown name is trimmed; _other keeps the name as it came.
    SetName(pvpconfig::Trim(info.Name));
    _other = info;
    SetHeadIcon(info);
    SetLevel(info.Level);
    SetCarr(info.Carrer);
    SetRank(info.ArenaRankIdx);
    // The card shows player and pet power as one sum: 12000 and 3000 read as 15000.
    SetCombpt(info.CombatPower + info.PetCombatPower);
}

void PvpPlayerInfo::SetName(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__PvpPlayerInfo__SetName_String_Void__Delegate", this, str);
    SetLabel(NameLab, str);
}

void PvpPlayerInfo::SetHeadIcon(const PlayerArena& data) {
    CORV_HOTFIX_HOOK(void, "__PvpPlayerInfo__SetHeadIcon_PlayerArena_Void__Delegate", this, &data);
    if (HeadIcon)
        HeadIcon->SetIcon(&data);
}

void PvpPlayerInfo::SetLevel(int level) {
    CORV_HOTFIX_HOOK(void, "__PvpPlayerInfo__SetLevel_Int32_Void__Delegate", this, level);
    SetLabel(LevelLab, _levelSymbol + std::to_string(level));
}

void PvpPlayerInfo::SetCarr(int Carr) {
    CORV_HOTFIX_HOOK(void, "__PvpPlayerInfo__SetCarr_Int32_Void__Delegate", this, Carr);
    if (CarrSp) CarrSp->SetSpriteName(std::string(RoleInfoConst::CARR_SPRITE) + std::to_string(Carr));
}

void PvpPlayerInfo::SetRank(int rank) {
    CORV_HOTFIX_HOOK(void, "__PvpPlayerInfo__SetRank_Int32_Void__Delegate", this, rank);
    SetLabel(RankLab, std::to_string(rank));
}

void PvpPlayerInfo::SetCombpt(int combpt) {
    CORV_HOTFIX_HOOK(void, "__PvpPlayerInfo__SetCombpt_Int32_Void__Delegate", this, combpt);
    SetLabel(CombptLab, std::to_string(combpt));
}

void PvpPlayerInfo::OnClickChallenge() {
    CORV_HOTFIX_HOOK(void, "__PvpPlayerInfo__OnClickChallenge_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    // Only a known arena record with no challenge left stops the tap. While the record is absent
    // the challenge goes on.
    if (pvp.PlayerAllPvpData && pvp.PlayerAllPvpData->PlayerArenaInfo &&
        SinglePvpPage::LeftChallenges(*pvp.PlayerAllPvpData->PlayerArenaInfo) < 1) {
        Float(Text("Pvp", "NoChanllengeCnt"));
        return;
    }
    RecordLevel19("5");
    if (!ChosePetPanel) {
        engine::LogError("PvpPlayerInfo: the card has no pet choice page; the challenge is left out");
        return;
    }
    // The opponent is set before the page is shown, so the page never opens with the one from an
    // earlier card.
    ChosePetPanel->Other = _other;
    ChosePetPanel->ShowPage(true);
    PlayClick();
}
