// The skill red dots: the feature's one dot (with the growth guide's skill flags), the
// panel's red-dot tree, and the common rule of the skills data object.
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/FlySkillInfo.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

namespace {

// Accepts a check only for AppType::Skill, the type its constructor hands to the base class;
// running the check is left wholly to the base Excute.
class Skill_CheckCommond : public DataRedCheckCommond {
public:
    Skill_CheckCommond() : DataRedCheckCommond(AppType::Skill, "NewSkillsData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Skill_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Skill_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};


// Tells whether a skill's kind is still closed to the player. Critical and xinfa skills each have
// their own unlock test, and other kinds are never locked. An entry without Skinfo counts as not
// locked, so callers have to test Skinfo themselves.
bool Locked(const AllSkillInfo& sk) {
    if (!sk.Skinfo) return false;
    if (sk.Skinfo->NewType == SkillConst::NEW_TYPE_CRI && !NewSkillsData::CriUnlocked()) return true;
    return sk.Skinfo->NewType == SkillConst::NEW_TYPE_XIN && !NewSkillsData::XinUnlocked();
}

}  // namespace

CORV_RED_COMMAND(Skill_CheckCommond)

bool NewSkillsData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__CheckSingleRed_Boolean__Delegate", this);
    // The list is emptied, handed over, and filled only afterwards. Below the required level the
    // method returns before any flag is added, so the list stays empty.
    _strong->Clear();
    Pad_RoleInfoData::Instance().StrongRed.AddList(_strong);
    const GameConst* gc = GameServices::GameConst;
    if (!LevelReached(gc ? gc->CheckSkillLevel() : -1)) return false;
    const bool a = CheckToggleShowIndex(0) && CheckTogSkill(GetNormalSkill().get());
    _strong->Add(StrongEnum::NORMAL_SKILL, a);
    const bool b = CheckToggleShowIndex(4) && CheckTalent();
    _strong->Add(StrongEnum::TALENT_SKILL, b);
    // Both flags are worked out and added before this return, so a lit normal tab doesn't hide the
    // talent flag. The xinfa flag is added only when both are false: with a true and b false the
    // list holds those two entries and none for xinfa.
    if (a || b) return true;
    if (XinUnlocked()) {
        const bool d = CheckToggleShowIndex(1) && CheckTogSkill(GetXinSkill().get());
        _strong->Add(StrongEnum::XINFA_SKILL, d);
        if (d) return true;
    }
    // The equip check comes last and adds no flag to the list; it only decides the returned dot.
    return CheckToggleShowIndex(2) && CheckEqpSkill();
}

// Stops at the first skill that can go up, which is enough for a single dot. CheckAllTogSkill
// walks the same map to the end because the panel needs an answer for each entry.
bool NewSkillsData::CheckTogSkill(const ShowMap* togSkilldata) {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__CheckTogSkill_Dictionary_Boolean__Delegate", nullptr, togSkilldata);
    if (!togSkilldata) return false;
    for (const auto& kv : *togSkilldata)
        for (const auto& e : kv.second)
            if (e && CheckSkillCanUp(*e)) return true;
    return false;
}

// A fly upgrade counts only once the skill itself is learned. With SkLvl 0 and only the fly part
// ready the answer is false; with SkLvl 3 it is true.
bool NewSkillsData::CheckSkillCanUp(const AllSkillInfo& sk) {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__CheckSkillCanUp_AllSkillInfo_Boolean__Delegate", nullptr, &sk);
    if (Locked(sk) || !sk.Skinfo) return false;
    const bool up = sk.Skinfo->CanUpSkill();
    if (sk.FlySkInfo && sk.FlySkInfo->CanUpSkill()) return up || sk.Skinfo->SkLvl != 0;
    return up;
}

// Gives the same answer as the overload above, but keeps the two reasons apart in baseRed. The
// record is reset first, so a locked skill leaves both flags off whatever the caller passed in.
bool NewSkillsData::CheckSkillCanUp(const AllSkillInfo& sk, SkillBaseRed& baseRed) {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__CheckSkillCanUp_AllSkillInfo_SkillBaseRed_Boolean__Delegate", nullptr, &sk,
                     &baseRed);
    baseRed = SkillBaseRed{};
    if (Locked(sk)) return false;
    baseRed.CanUp = sk.Skinfo && sk.Skinfo->CanUpSkill();
    baseRed.CanFly = sk.Skinfo && sk.FlySkInfo && sk.FlySkInfo->CanUpSkill() && sk.Skinfo->SkLvl != 0;
    return baseRed.CanUp || baseRed.CanFly;
}

bool NewSkillsData::CheckTalent() {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__CheckTalent_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t spent = GetAllTalentPutPoint();
    // Points left are the role's total minus those already put: 10 owned and 10 spent leaves 0, so
    // no dot. A missing role counts as owning none.
    if ((role ? role->ZzSkillPoint : 0) - spent <= 0) return false;
    if (spent >= MaxTalentPoint()) return false;
    for (const auto& type : GetTalentSkillData())
        for (const auto& base : type.second)
            if (CheckTalentCanUp(GetNextSk(base.first, base.second).get())) return true;
    return false;
}

// Applies the same two point limits as CheckTalent, but collects every base skill that passes
// instead of stopping at the first. The caller's record is cleared before the limits are tested,
// so an early return hands it back empty.
SkillTalentRed& NewSkillsData::GetCheckTalent(SkillTalentRed& temp) {
    CORV_HOTFIX_HOOK(SkillTalentRed&, "__NewSkillsData__GetCheckTalent_SkillTalentRed_Object__Delegate", this, &temp);
    temp.Red.clear();
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t spent = GetAllTalentPutPoint();
    if ((role ? role->ZzSkillPoint : 0) - spent <= 0 || spent >= MaxTalentPoint()) return temp;
    for (const auto& type : GetTalentSkillData())
        for (const auto& base : type.second)
            if (CheckTalentCanUp(GetNextSk(base.first, base.second).get())) temp.AddSk(type.first, base.first);
    return temp;
}

bool NewSkillsData::CheckEqpSkill() const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__CheckEqpSkill_Boolean__Delegate", this);
    auto shown = GetShowSkillInfo();
    if (!shown) return false;
    // Counts learned skills in a list; skillType 0 takes any type, and a missing list counts as 0.
    auto learned = [](const ShowList* list, int32_t skillType) {
        int32_t n = 0;
        if (list)
            for (const auto& e : *list)
                if (e && e->Skinfo && e->Skinfo->SkLvl != 0 && (skillType == 0 || e->Skinfo->SkillType == skillType)) ++n;
        return n;
    };
    skillsInfo* cri = nullptr;
    if (CriUnlocked() && !IsEquipCriSkill(cri) && learned(shown->Find(SkillConst::NEW_TYPE_CRI), 0) > 0) return true;
    // A dot needs both a free slot and a learned skill to spare. With 4 slots open and 2 filled, 3
    // learned skills light it, while 2 do not, since both are already equipped.
    const int32_t open = GetCarrskillOpenCount(), held = GetEqpCarrSkillCount();
    if (open > 0 && held < open && held < learned(shown->Find(SkillConst::NEW_TYPE_CARRER), SkillConst::ZD_SKILL_TYPE))
        return true;
    const int32_t xinOpen = GetXinOpenCount(), xinHeld = GetEqpXinSkillCount();
    // With no xinfa slot open this test already ends the method, as 0 held is not below 0.
    if (xinHeld >= xinOpen) return false;
    return xinHeld < learned(shown->Find(SkillConst::NEW_TYPE_XIN), SkillConst::BD_SKILL_TYPE);
}

void NewSkillsData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__CheckAllRedPoint_Void__Delegate", this);
    // Starting from a blank tree drops the xinfa branch of an earlier run, so XinTog stays null
    // while xinfa is locked.
    Red = SkillRed{};
    Red.NormalTog = CheckAllTogSkill(GetNormalSkill().get());
    if (XinUnlocked()) Red.XinTog = std::make_unique<SkillTypeTog>(CheckAllTogSkill(GetXinSkill().get()));
    Red.CanEqp = CheckEqpSkill();
    GetCheckTalent(Red.Talent);
}

// Builds one group per map entry and one record per list element, in the same order, so an index
// in the tree matches the position in the shown data.
SkillTypeTog NewSkillsData::CheckAllTogSkill(const ShowMap* togSkilldata) {
    CORV_HOTFIX_HOOK(SkillTypeTog, "__NewSkillsData__CheckAllTogSkill_Dictionary_Object__Delegate", nullptr,
                     togSkilldata);
    SkillTypeTog tog;
    if (!togSkilldata) return tog;
    for (const auto& kv : *togSkilldata) {
        SkillTogRed& group = tog.TypeTogs.emplace_back();
        for (const auto& e : kv.second) {
            SkillBaseRed& red = group.BaseReds.emplace_back();
            // A null element keeps its default record with both flags off. Skipping the record
            // instead would shift the positions of those after it.
            if (e) CheckSkillCanUp(*e, red);
        }
    }
    return tog;
}
