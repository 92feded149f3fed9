// The skill slots and xinfa boxes of the skill data: the slot replies, the equip actions and
// the queries of the panel and the red dots.
#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "hotfix/Hook.h"
#include "protocol/proto/skill.pb.h"
#include "protocol/proto/skill_records.pb.h"
#include "world/effects/audio/AudioManager.h"
#include "world/skills/CServicesSkill.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

namespace {

using SlotMap = NewSkillsData::SlotMap;

// Stays silent when the audio manager does not exist, so slot replies can be handled without
// sound.
void PlayEquipSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("equipall");
}

// Ids travel as signed numbers here but the lookup takes an unsigned one: without the early
// return, -1 would be looked up as 4294967295. An id with no display entry posts nothing.
void PostEntryOf(const NewSkillsData& data, int32_t skid) {
    if (skid < 0) return;
    if (auto e = data.GetAllSkillInfo(static_cast<uint32_t>(skid)))
        PostUi<AllSkillInfo*>(PadNewSkillEvents::UpSkillRes, e.get());
}

// Passes the address of the live map, not a copy, so a receiver reads the slots as they stand when
// it looks. Callers finish changing the map first.
template <class Event>
void PostSlots(Event event, const SlotMap& slots) {
    PostUi<const SlotMap*>(event, &slots);
}

// The result is a reference, so the empty fallback is static and outlives the call. With no
// GameConst loaded the list is empty, and the callers then count zero open slots or boxes.
const std::vector<int32_t>& LevelList(bool xin) {
    static const std::vector<int32_t> none;
    const GameConst* gc = GameServices::GameConst;
    if (!gc) return none;
    return xin ? gc->UnlockXinSkillLevel() : gc->AutoLearnSkillLevel();
}

int32_t KindOf(const skillsInfo& sk) { return sk.SkillType == SkillConst::ZD_SKILL_TYPE ? 1 : 4; }

}  // namespace

// A full replacement: slots missing from the reply end up empty. A skill id without a catalogue
// row is skipped and its position gets no key, which the free-slot search reads as unoccupied. If
// a position comes twice, the later entry wins.
void NewSkillsData::UpdateSkillPos(const Com::Message::S_GET_SKILL_POS_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__UpdateSkillPos_S_GET_SKILL_POS_DATA_Void__Delegate", this, &msg);
    EqpSkillDic.clear();
    for (const auto& p : msg.posmsg()) {
        SkillPtr row = GetSkillPtr(p.targetid());
        if (!row) continue;
        row->SendSkillType = p.type();
        EqpSkillDic[p.pos()] = row;
    }
    // Xinfa ids are taken over unchecked and in reply order; the index in this list is the box
    // index.
    EqpXinSkillList.assign(msg.bdskill().begin(), msg.bdskill().end());
    PostSlots(MainPanelSkillEvents::UpdateSkillPosTwo, EqpSkillDic);
    PostUi(PadNewSkillEvents::RefreshEqpSkill);
}

// An incremental change: positions the reply does not name keep their skill. Both the new and the
// displaced skill get their panel entry refreshed, after the map has changed. For example, if slot
// 2 holds 101 and the reply puts 205 there, oldId becomes 101 and entries 205 and 101 are posted.
void NewSkillsData::PutOnSkillPos(const Com::Message::S_PUT_ON_SKILL_POS& msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__PutOnSkillPos_S_PUT_ON_SKILL_POS_Void__Delegate", this, &msg);
    for (const auto& p : msg.posmsg()) {
        SkillPtr row = GetSkillPtr(p.targetid());
        if (!row) continue;
        int32_t oldId = -1;
        auto at = EqpSkillDic.find(p.pos());
        // A slot that already holds the same skill matches neither branch, so its row and
        // SendSkillType stay as they were.
        if (at != EqpSkillDic.end() && at->second && at->second->SkId != static_cast<uint32_t>(p.targetid())) {
            oldId = static_cast<int32_t>(at->second->SkId);
            row->SendSkillType = p.type();
            at->second = row;
        } else if (at == EqpSkillDic.end() || !at->second) {
            row->SendSkillType = p.type();
            EqpSkillDic[p.pos()] = row;
        }
        PostEntryOf(*this, p.targetid());
        if (oldId >= 0) PostEntryOf(*this, oldId);
    }
    PostUi(PadNewSkillEvents::RefreshEqpSkill);
    PostSlots(MainPanelSkillEvents::PutOnSkillPos, EqpSkillDic);
    PlayEquipSound();
}

void NewSkillsData::SwapOldSkill(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__SwapOldSkill_Int32_Void__Delegate", this, pos);
    int32_t removed = -1;
    auto at = EqpSkillDic.find(pos);
    if (at != EqpSkillDic.end()) {
        // The id has to be read before the erase, which drops the map's reference to the row.
        if (at->second) removed = static_cast<int32_t>(at->second->SkId);
        EqpSkillDic.erase(at);
    }
    PostUi(PadNewSkillEvents::RefreshEqpSkill);
    if (removed >= 0) PostEntryOf(*this, removed);
    PostUi<const SlotMap*>(MainPanelSkillEvents::UpdateSkillPosTwo, &EqpSkillDic);
    PlayEquipSound();
}

// State 1 puts a xinfa on, any other state takes the target off. When putting on, a changeid below
// 1 appends the target, otherwise the target replaces changeid.
void NewSkillsData::EquipBdSkillRes(const Com::Message::S_PUT_ON_BD_SKILL& msg) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__EquipBdSkillRes_S_PUT_ON_BD_SKILL_Void__Delegate", this, &msg);
    const int32_t target = msg.targetid(), change = msg.changeid();
    if (msg.state() != 1) {
        auto it = std::find(EqpXinSkillList.begin(), EqpXinSkillList.end(), target);
        if (it != EqpXinSkillList.end()) {
            EqpXinSkillList.erase(it);
            PostEntryOf(*this, target);
        }
    } else if (change < 1) {
        // Keeps ids unique, so a repeated reply cannot inflate the list size that
        // IsMaxEquipBdSkill compares with the open boxes.
        if (std::find(EqpXinSkillList.begin(), EqpXinSkillList.end(), target) == EqpXinSkillList.end()) {
            EqpXinSkillList.push_back(target);
            PostEntryOf(*this, target);
        }
    } else {
        auto it = std::find(EqpXinSkillList.begin(), EqpXinSkillList.end(), change);
        // Overwrites in place so the other xinfa keep their box index: {11, 12} with change 12 and
        // target 15 becomes {11, 15}.
        if (it != EqpXinSkillList.end()) *it = target;
        PostEntryOf(*this, change);
        PostEntryOf(*this, target);
    }
    PostUi(PadNewSkillEvents::RefreshEqpSkill);
}

// Only sends requests or asks the panel for a replacement choice. The slot map and the xinfa list
// are not touched here; they change when the replies are handled.
void NewSkillsData::EqpSkill(const skillsInfo* sk, bool putOn) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__EqpSkill_skillsInfo_Boolean_Void__Delegate", nullptr, sk, putOn);
    NewSkillsData* data = Instance();
    if (!sk || !data) return;
    const auto id = static_cast<int32_t>(sk->SkId);
    if (sk->NewType == SkillConst::NEW_TYPE_CRI) {
        if (putOn)
            CServicesSkill::SendPutOnSkillPos(SkillConst::NORMAL_SKILL_CRI_POS, id, KindOf(*sk));
        else
            CServicesSkill::SendDownSkillPos(SkillConst::NORMAL_SKILL_CRI_POS);
        return;
    }
    if (sk->NewType == SkillConst::NEW_TYPE_CARRER) {
        if (sk->SkillType != SkillConst::ZD_SKILL_TYPE && sk->SkillType != SkillConst::FZ_SKILL_TYPE) return;
        if (!putOn) {
            const int32_t pos = data->GetEquipSkillPos(sk->SkId);
            // GetEquipSkillPos gives 0 for a skill that is in no slot, and then no request is
            // sent.
            if (pos >= 1) CServicesSkill::SendDownSkillPos(pos);
            return;
        }
        int32_t pos = 0;
        const bool free = data->GetNextCarrSkillPos(1, pos);
        if (sk->SkillType == SkillConst::ZD_SKILL_TYPE) {
            if (free)
                CServicesSkill::SendPutOnSkillPos(pos, id, 1);
            else
                PostUi<const skillsInfo*>(PadNewSkillEvents::RepleaseSkillEqp, sk);
        } else {
            // With no ordinary slot left the request names slot 0 and the server decides; the
            // replacement page puts active skills only.
            CServicesSkill::SendPutOnSkillPos(free ? pos : 0, id, 4);
        }
        return;
    }
    // Whatever is neither NEW_TYPE_CRI nor NEW_TYPE_CARRER is handled as a xinfa, which uses boxes
    // instead of slots.
    if (putOn) {
        int32_t next = 0;
        if (data->IsMaxEquipBdSkill(next))
            PostUi<const skillsInfo*>(PadNewSkillEvents::RepleaseSkillEqp, sk);
        else
            CServicesSkill::SendPutOnBdSkil(id, 0, 1);
    } else if (data->IsEqupXinSkill(id)) {
        CServicesSkill::SendPutOnBdSkil(id, 0, 0);
    }
}

// Moves a slot from an old skill id to a new one by sending a put-on request for the same
// position. Does nothing if the new id has no row or the old one is not in a slot.
void NewSkillsData::UpdateSkillPos(int32_t newSkillId, int32_t oldSkillId) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__UpdateSkillPos_Int32_Int32_Void__Delegate", this, newSkillId, oldSkillId);
    const skillsInfo* row = GetSkill(newSkillId);
    if (!row || oldSkillId < 0) return;
    int32_t pos = 0;
    for (const auto& kv : EqpSkillDic)
        if (kv.second && kv.second->SkId == static_cast<uint32_t>(oldSkillId)) pos = kv.first;
    // 0 doubles as "not found", so real slot positions must start at 1.
    if (pos == 0) return;
    const bool active = row->SkillType == SkillConst::ZD_SKILL_TYPE;
    if (row->NewType == SkillConst::NEW_TYPE_CRI) {
        CServicesSkill::SendPutOnSkillPos(SkillConst::NORMAL_SKILL_CRI_POS, newSkillId, active ? 1 : 4);
    } else if (row->NewType == SkillConst::NEW_TYPE_CARRER) {
        if (active)
            CServicesSkill::SendPutOnSkillPos(pos, newSkillId, 1);
        else if (row->SkillType == SkillConst::FZ_SKILL_TYPE)
            CServicesSkill::SendPutOnSkillPos(pos, newSkillId, 4);
    }
}

// Finds the first position, in NORMAL_SKILL_POS order, that is both unoccupied and open at the
// player's level. Only type 1 is served. With no slot filled at all it answers 1 at once, without
// a level check. On failure existPos is 0.
bool NewSkillsData::GetNextCarrSkillPos(int32_t type, int32_t& existPos) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__GetNextCarrSkillPos_Int32_Int32_Boolean__Delegate", this, type, existPos);
    existPos = 0;
    if (EqpSkillDic.empty()) {
        if (type != 1) return false;
        existPos = 1;
        return true;
    }
    if (type != 1) return false;
    const std::vector<int32_t>& levels = LevelList(false);
    // Index i pairs a position with its unlock level, so both lists must keep the same order. With
    // levels {1, 10, 20}, a level 12 player and the first position taken, the second is returned.
    for (size_t i = 0; i < SkillConst::NORMAL_SKILL_POS.size(); ++i) {
        const int32_t pos = SkillConst::NORMAL_SKILL_POS[i];
        if (EqpSkillDic.count(pos)) continue;
        // A slot without a level entry stays closed.
        if (i >= levels.size() || !LevelReached(levels[i])) continue;
        existPos = pos;
        return true;
    }
    return false;
}

bool NewSkillsData::IsEquipCriSkill(skillsInfo*& sk) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__IsEquipCriSkill_skillsInfo_Boolean__Delegate", this, &sk);
    auto at = EqpSkillDic.find(SkillConst::NORMAL_SKILL_CRI_POS);
    sk = at != EqpSkillDic.end() ? at->second.get() : nullptr;
    return sk != nullptr;
}

// Matches the exact skill id, so another level of the same skill is not found. The result 0 means
// not equipped.
int32_t NewSkillsData::GetEquipSkillPos(uint32_t skid) const {
    CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetEquipSkillPos_UInt32_Int32__Delegate", this, skid);
    for (const auto& kv : EqpSkillDic)
        if (kv.second && kv.second->SkId == skid) return kv.first;
    return 0;
}

bool NewSkillsData::IsEquipSill(const skillsInfo* sk) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__IsEquipSill_skillsInfo_Boolean__Delegate", this, sk);
    return sk && GetEquipSkillPos(sk->SkId) != 0;
}

bool NewSkillsData::IsEqupXinSkill(int32_t skid) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__IsEqupXinSkill_Int32_Boolean__Delegate", this, skid);
    return std::find(EqpXinSkillList.begin(), EqpXinSkillList.end(), skid) != EqpXinSkillList.end();
}

// Compares base ids, unlike GetEquipSkillPos, so it is also true when a different level of the
// skill sits in a slot. Xinfa boxes are not searched.
bool NewSkillsData::SkillIsEqp(uint32_t skid) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__SkillIsEqp_UInt32_Boolean__Delegate", this, skid);
    const skillsInfo* row = GetSkill(static_cast<int32_t>(skid));
    if (!row) return false;
    for (const auto& kv : EqpSkillDic)
        if (kv.second && kv.second->BaseSkillId == row->BaseSkillId) return true;
    return false;
}

// nextOpenIndex is the first empty box: two xinfa with three open boxes give false and index 2.
// With no box open and none equipped, 0 equals 0 and the answer is full.
bool NewSkillsData::IsMaxEquipBdSkill(int32_t& nextOpenIndex) const {
    CORV_HOTFIX_HOOK(bool, "__NewSkillsData__IsMaxEquipBdSkill_Int32_Boolean__Delegate", this, nextOpenIndex);
    nextOpenIndex = 0;
    // Equality only: a list longer than the open boxes counts as not full.
    if (static_cast<int32_t>(EqpXinSkillList.size()) == GetOpenXinSkillOpenBoxCount()) return true;
    nextOpenIndex = static_cast<int32_t>(EqpXinSkillList.size());
    return false;
}

// Each unlock level reached opens one box: {10, 20, 30} at level 25 gives 2. A negative entry
// counts as open at any level.
int32_t NewSkillsData::GetOpenXinSkillOpenBoxCount() const {
    CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetOpenXinSkillOpenBoxCount_Int32__Delegate", this);
    int32_t n = 0;
    for (int32_t need : LevelList(true))
        if (LevelReached(need)) ++n;
    return n;
}

int32_t NewSkillsData::GetCarrskillOpenCount() const {
    CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetCarrskillOpenCount_Int32__Delegate", this);
    int32_t n = 0;
    for (int32_t need : LevelList(false))
        if (LevelReached(need)) ++n;
    return n;
}

// Counts ordinary positions only; a skill at a position outside NORMAL_SKILL_POS is left out.
int32_t NewSkillsData::GetEqpCarrSkillCount() const {
    CORV_HOTFIX_HOOK(int32_t, "__NewSkillsData__GetEqpCarrSkillCount_Int32__Delegate", this);
    int32_t n = 0;
    for (int32_t pos : SkillConst::NORMAL_SKILL_POS)
        if (EqpSkillDic.count(pos)) ++n;
    return n;
}
