// The talents of the skill data: talent rows by type and base skill, points, the take rules
// and the talent replies.
#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/skill.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

// Indexes the talent rows of AllSkills by MiniType and BaseSkillId, and uses that index to tell
// which talent comes next, whether it may be taken and what a server reply changes. The index is
// built on first use and kept in TalentDic, so AllSkills has to be filled before anything asks for
// it. Put points are summed from the role on each call and never stored here. The two reply
// methods change AllLearnSkillsDic first and post their event afterwards, so listeners find the
// new state.
const NewSkillsData::TalentMap& NewSkillsData::GetTalentSkillData() {
    CORV_HOTFIX_HOOK(const NewSkillsData::TalentMap&, "__NewSkillsData__GetTalentSkillData_Dictionary__Delegate", this);
    if (TalentDic.size() > 0) return TalentDic;
    TalentMap built;
    for (const auto& kv : AllSkills) {
        const SkillPtr& row = kv.second;
        if (!row || row->NewType != SkillConst::NEW_TYPE_TALENT) continue;
        auto& list = built.GetOrAdd(row->MiniType)[row->BaseSkillId];
        // Keeps the list ascending by SkLvl whatever order AllSkills yields: with levels 1 and 3
        // present, a 2 goes in before the 3. GetNextSk needs this when it takes the front row as
        // the first level.
        auto at = std::upper_bound(list.begin(), list.end(), row->SkLvl,
                                   [](uint32_t lvl, const SkillPtr& s) { return lvl < s->SkLvl; });
        list.insert(at, row);
    }
    // An empty result leaves TalentDic empty, so the next call builds again.
    TalentDic = std::move(built);
    return TalentDic;
}

// Null when no talent row has this type. The pointer leads into TalentDic and is not owned by the
// caller.
const std::map<int32_t, std::vector<NewSkillsData::SkillPtr>>* NewSkillsData::GetTalentSkill(TALENT_TYPE type) {
    CORV_HOTFIX_HOOK(const TalentSkillMap*, "__NewSkillsData__GetTalentSkill_TALENT_TYPE_Dictionary__Delegate", this,
                     type);
    return GetTalentSkillData().Find(static_cast<int32_t>(type));
}

int32_t NewSkillsData::GetTalentPutPoint(TALENT_TYPE type) const {
    CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetTalentPutPoint_TALENT_TYPE_Int32__Delegate", this, type);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return 0;
    int32_t sum = 0;
    for (const IntIntPair& p : role->ZzPointConf)
        if (p.Key == static_cast<int32_t>(type)) sum += p.Value;
    return sum;
}

int32_t NewSkillsData::GetAllTalentPutPoint() const {
    CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetAllTalentPutPoint_Int32__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return 0;
    int32_t sum = 0;
    for (const IntIntPair& p : role->ZzPointConf) sum += p.Value;
    return sum;
}

int32_t NewSkillsData::MaxTalentPoint() {
    CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__get_MaxTalentPoint_Int32__Delegate", this);
    // Counts base skills, not rows: a base with three levels adds 1. Zero doubles as the mark for
    // "not counted yet".
    if (_maxTalentPoint == 0)
        for (const auto& kv : GetTalentSkillData()) _maxTalentPoint += static_cast<int32_t>(kv.second.size());
    return _maxTalentPoint;
}

// The list holds the levels of one base skill. Nothing learned gives its first row; with level 2
// learned the row of level 3 is returned, and null when there is no such level.
NewSkillsData::SkillPtr NewSkillsData::GetNextSk(int32_t baseId, const std::vector<SkillPtr>& list) const {
    CORV_HOTFIX_HOOK(NewSkillsData::SkillPtr, "__NewSkillsData__GetNextSk_Int32_List_Object__Delegate", this, baseId,
                     list);
    int32_t learned = 0;
    if (!HasLearnSkillBaseId(baseId, learned)) return list.empty() ? nullptr : list.front();
    const skillsInfo* row = GetSkill(learned);
    if (!row) return nullptr;
    SkillPtr next;
    for (const SkillPtr& s : list)
        if (s->SkLvl == row->SkLvl + 1) next = s;
    return next;
}

bool NewSkillsData::MiniTypeCan(const skillsInfo* sk) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__MiniTypeCan_skillsInfo_Boolean__Delegate", this, sk);
    const GameConst* gc = GameServices::GameConst;
    if (!sk || !gc) return false;
    const auto& limits = gc->TargetSkillLimit();
    if (sk->MiniType < 1 || static_cast<size_t>(sk->MiniType) > limits.size()) return false;
    // The limits are stored from index 0 while MiniType starts at 1, so MiniType 3 reads
    // limits[2]. A negative limit means no level is required.
    const int32_t need = limits[static_cast<size_t>(sk->MiniType) - 1];
    return need < 0 || PlayerLevel() >= need;
}

bool NewSkillsData::CheckTalentCanUp(const skillsInfo* sk) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__CheckTalentCanUp_skillsInfo_Boolean__Delegate", this, sk);
    if (!sk || !MiniTypeCan(sk)) return false;
    if (sk->BeforeSkillId > 0) {
        const skillsInfo* before = GetSkill(sk->BeforeSkillId);
        if (!before) return false;
        int32_t learned = 0;
        if (!HasLearnSkillBaseId(before->BaseSkillId, learned)) return false;
        // Compares row ids, not levels, so within one base skill a higher level must have a higher
        // id.
        if (learned < sk->BeforeSkillId) return false;
    }
    // Entry i is the number of points that must already be put into type i + 1. With {0, 5}, type
    // 2 needs 5 points and type 1 needs none.
    for (size_t i = 0; i < sk->SkillEffect.size(); ++i)
        if (GetTalentPutPoint(static_cast<TALENT_TYPE>(i + 1)) < sk->SkillEffect[i]) return false;
    return true;
}

void NewSkillsData::UpTalentSkillRes(const Com::Message::S_BD_SKILL_UPGRADE* msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__UpTalentSkillRes_S_BD_SKILL_UPGRADE_Void__Delegate", this, msg);
    if (!msg) return;
    SkillPtr row = GetSkillPtr(msg->newskillid());
    if (!row) return;
    const auto* type = GetTalentSkillData().Find(row->MiniType);
    if (!type) return;
    auto base = type->find(row->BaseSkillId);
    if (base == type->end()) return;
    // Only a row found in the talent index is accepted; for any other id the learned skills stay
    // as they are and no event is posted.
    const bool listed = std::any_of(base->second.begin(), base->second.end(),
                                    [&](const SkillPtr& s) { return s->SkId == row->SkId; });
    if (!listed) return;
    AllLearnSkillsDic.Set(msg->newskillid(), row);
    // When both ids are equal, removing the old one would delete the row just set.
    if (msg->skillid() != msg->newskillid()) AllLearnSkillsDic.Remove(msg->skillid());
    PostUi<const skillsInfo*>(PadNewSkillEvents::RefreshTalentSkill, row.get());
}

void NewSkillsData::ResetTalentSkillRes(const Com::Message::S_BD_SKILL_RESET* msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__ResetTalentSkillRes_S_BD_SKILL_RESET_Void__Delegate", this, msg);
    if (!msg) return;
    // The ids are gathered first because removing entries inside the loop would disturb the
    // iteration over the same dictionary.
    std::vector<int32_t> drop;
    for (const auto& kv : AllLearnSkillsDic) {
        const skillsInfo* row = GetSkill(kv.first);
        if (row && row->NewType == SkillConst::NEW_TYPE_TALENT) drop.push_back(kv.first);
    }
    for (int32_t id : drop) AllLearnSkillsDic.Remove(id);
    PostUi(PadNewSkillEvents::ResetTalentSkill);
}
