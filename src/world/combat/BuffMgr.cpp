// The buff manager of a fighter (declared with the world-object parts it belongs to).
#include "world/entity/controller/BuffMgr.h"

#include <algorithm>
#include <memory>

#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_buff_show.h"
#include "config/tables/T_base_skill_buff.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_records.pb.h"
#include "world/combat/BuffBase.h"
#include "world/combat/SkillBuffHooks.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"

namespace {

// Set before main: every world object made from here on gets its buff part.
const bool kBuffPartInstalled = [] {
    WorldObjectHooks::MakeBuffMgr = [](BaseController& bc) { return std::make_unique<BuffMgr>(&bc); };
    return true;
}();

// These lists hold skill-buff types, not buff ids. The six types 26, 38, 39, 50, 62 and 72 stand
// in all three lists, so they block skills, movement and turning together; 16 and 49 block only
// skills, and 1 blocks only movement.
constexpr int kSkillForbid[] = {26, 16, 38, 39, 49, 50, 72, 62};
constexpr int kMoveForbid[] = {26, 1, 38, 39, 50, 72, 62};
constexpr int kRotateForbid[] = {26, 38, 39, 50, 72, 62};
// Two kinds of number share this line: 62, 59 and 101 are compared with skill-buff types, while
// 944 and 321 are buff ids looked up directly.
constexpr int kFrozen = 62, kCloaking = 59, kPlotBuff = 944, kDurationBuff = 321, kMakeUpBuffType = 101;

int64_t ServerMs() { return TimerManager::Main().GetServerMilliseconds(); }
const GameConst* Consts() { return GameServices::GameConst; }

// Null when the show table is not loaded, so callers test the row before reading it.
const T_base_buff_show* ShowRow(int id) {
    const auto* t = LoadConfigManager::BuffShowContainer;
    return t ? t->GetBuffShow(id) : nullptr;
}

template <size_t N>
bool AnyType(const BuffMgr& m, const int (&types)[N]) {
    for (int t : types)
        if (m.ContainsSkillBuffType(t)) return true;
    return false;
}

}  // namespace

BuffMgr::BuffMgr(BaseController* owner) : ComponentBase(owner) {}

// The manager owns its pooled records and hands back those still held. Slots emptied by Erase keep
// a null buff and are skipped, so no record is returned twice.
BuffMgr::~BuffMgr() {
    for (Slot& s : slots_)
        if (s.buff) BuffBase::Release(s.buff);
}

bool BuffMgr::OwnerIsMainCharacter() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__OwnerIsMainCharacter_Boolean__Delegate", this);
    return controller && controller->ObType == eObjectType::MajorCharacter;
}

// Expects an id that is not stored yet; both AddBuff overloads call Find first. A second Store of
// the same id would repoint index_ and leave the older record in a slot that lookups by id no
// longer reach.
void BuffMgr::Store(int id, BuffBase* b) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__Store_Int32_BuffBase_Void__Delegate", this, id, b);
    size_t at;
    // Freed slots are reused last in, first out, so after a removal the slot order no longer tells
    // which buff is older.
    if (!freeSlots_.empty()) {
        at = freeSlots_.back();
        freeSlots_.pop_back();
        slots_[at] = {id, b};
    } else {
        at = slots_.size();
        slots_.push_back({id, b});
    }
    index_[id] = at;
}

void BuffMgr::Erase(int id) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__Erase_Int32_Void__Delegate", this, id);
    auto it = index_.find(id);
    if (it == index_.end()) return;
    // The slot is blanked in place and the vector keeps its length, because index_ stores
    // positions that would shift if an element were taken out. The record itself is not released
    // here; RemoveBuff still needs it afterwards.
    slots_[it->second] = {};
    freeSlots_.push_back(it->second);
    index_.erase(it);
}

BuffBase* BuffMgr::Find(int id) const {
    CORV_HOTFIX_HOOK(BuffBase*, "__BuffMgr__Find_Int32_BuffBase__Delegate", this, id);
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : slots_[it->second].buff;
}

std::vector<int> BuffMgr::BuffIds() const {
    CORV_HOTFIX_HOOK(std::vector<int>, "__BuffMgr__BuffIds_List__Delegate", this);
    std::vector<int> ids;
    for (const Slot& s : slots_)
        if (s.buff) ids.push_back(s.id);
    return ids;
}

// Zero means the id has no stack counter, which is also the case for a held buff whose row is not
// marked ISSUPERPOSED.
int BuffMgr::StackCount(int id) const {
    CORV_HOTFIX_HOOK(int, "__BuffMgr__StackCount_Int32_Int32__Delegate", this, id);
    auto it = buffSuperposed.find(id);
    return it == buffSuperposed.end() ? 0 : it->second;
}

void BuffMgr::AddBuff(const Com::Message::SkillBuffMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__AddBuff_SkillBuffMsg_Void__Delegate", this, &msg);
    const int id = msg.buffid();
    // The message gives a length in milliseconds, turned here into an absolute server time, while
    // the record's Duration is in seconds: 3000 gives an end of now + 3000 and a Duration of 3.0.
    // A length of 0 ends at now, which UpdateOwnedBuffs already counts as expired.
    const int64_t end = ServerMs() + int64_t(msg.duration());
    if (BuffBase* b = Find(id)) {
        b->BuffId = id;
        b->EndTime = end;
        b->LeftTime = msg.times();
        // Only stacking buffs have a counter. A second application raises it from 1 to 2 and calls
        // Refresh(2); a buff that does not stack just gets its new end time and count.
        if (auto it = buffSuperposed.find(id); it != buffSuperposed.end()) b->Refresh(++it->second);
    } else {
        BuffBase* nb = BuffBase::Allocat(id, msg.targetid(), 0, "", eBuffType::normal, end,
                                         float(msg.duration()) / 1000.0f, msg.times(), msg.skillposx(), msg.skillposy());
        Store(id, nb);
        buffTEffypes.insert(nb->GetBuffEffectType());
        skillbuffffypes.insert(nb->GetSkillBuffType());
        UpdateForbidFlags();
        if (const T_base_buff_show* row = nb->buffShowData) {
            if (row->ISCUSTOMCLIENT == 1) hasClientMakeUp = true;
            if (row->ISSUPERPOSED == 1) buffSuperposed[id] = 1;
        }
        // If the owner's components are not ready the buff is stored but not entered; EnterAlBuff
        // picks it up later through BuffEntered.
        if (controller && controller->IsCompInitialed_get()) nb->OnEnter();
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && msg.targetid() == role->fighterId)
        if (SkillBuffHooks::ShowHeadBuff) SkillBuffHooks::ShowHeadBuff(msg.targetid(), id);
}

// Unlike the skill message, this one carries an absolute end time, so a repeat copies it as it is.
// After a repeat with a non-zero end time, the expiry check in UpdateOwnedBuffs applies to the
// record.
void BuffMgr::AddBuff(const Com::Message::ItemBuffMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__AddBuff_ItemBuffMsg_Void__Delegate", this, &msg);
    const int id = msg.buffid();
    if (BuffBase* b = Find(id)) {
        b->BuffId = id;
        b->EndTime = msg.endtime();
        b->LeftTime = 0;
    } else {
        // A new item buff does not expire on the client (the server removes it) and has no
        // bearer of its own: it shows nothing on the model.
        BuffBase* nb = BuffBase::Allocat(id, "", 0, "", eBuffType::normal, 0, float(msg.endtime()), 0, 0, 0);
        Store(id, nb);
        buffTEffypes.insert(nb->GetBuffEffectType());
        skillbuffffypes.insert(nb->GetSkillBuffType());
        if (controller && controller->IsCompInitialed_get()) nb->OnEnter();
    }
    UpdateForbidFlags();
}

void BuffMgr::AddSkillBuff(int buffID, const std::string& targetID) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__AddSkillBuff_Int32_String_Void__Delegate", this, buffID, targetID);
    AddSkillBuff(buffID, targetID, 0);
}

void BuffMgr::AddSkillBuff(int buffID, const std::string& targetID, int duration) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__AddSkillBuff_Int32_String_Int32_Void__Delegate", this, buffID, targetID,
                     duration);
    // Builds the same message the server path uses, so local buffs follow the same stacking and
    // entering rules. Fields not set here, such as times and the skill position, keep the protobuf
    // default of 0.
    Com::Message::SkillBuffMsg m;
    m.set_buffid(buffID);
    m.set_targetid(targetID);
    m.set_duration(duration);
    AddBuff(m);
}

void BuffMgr::AddItemBuff(int buffID, const std::string& arg1 /*targetID*/) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__AddItemBuff_Int32_String_Void__Delegate", this, buffID, arg1);
    Com::Message::ItemBuffMsg m;
    m.set_buffid(buffID);
    // An end time of 0 is what UpdateOwnedBuffs skips, so a buff added this way is not timed out.
    m.set_endtime(0);
    AddBuff(m);
}

// Takes off one stack, not always the whole buff. With a count of 3 the first call refreshes the
// buff at 2 and keeps it; at a count of 1 the counter is erased and the buff leaves. An unknown id
// only recomputes the flags.
void BuffMgr::RemoveBuff(int bufid) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__RemoveBuff_Int32_Void__Delegate", this, bufid);
    if (BuffBase* b = Find(bufid)) {
        const T_base_buff_show* row = b->buffShowData ? b->buffShowData : ShowRow(bufid);
        bool goes = true;
        if (row && row->ISSUPERPOSED == 1)
            if (auto it = buffSuperposed.find(bufid); it != buffSuperposed.end()) {
                if (it->second > 1) {
                    b->Refresh(--it->second);
                    goes = false;
                } else {
                    buffSuperposed.erase(it);
                }
            }
        if (goes) {
            if (row && row->ISCUSTOMCLIENT == 1) hasClientMakeUp = false;
            // The order matters: the buff leaves the index and the flags are recomputed before
            // ReleaseBuff undoes its effects, so a Find during that step no longer returns it. The
            // pointer stays usable until Release gives the record back to the pool, so nothing may
            // read it after that.
            Erase(bufid);
            buffTEffypes.erase(b->GetBuffEffectType());
            skillbuffffypes.erase(b->GetSkillBuffType());
            UpdateForbidFlags();
            b->ReleaseBuff();
            BuffBase::Release(b);
        }
    }
    UpdateForbidFlags();
}

void BuffMgr::RemoveAllBuff() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__RemoveAllBuff_Void__Delegate", this);
    // BuffIds returns a copy, so RemoveBuff can blank slots while this loop runs.
    for (int id : BuffIds()) RemoveBuff(id);
    RemoveAllMakeUpBuff();
}

void BuffMgr::RemoveAllMakeUpBuff() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__RemoveAllMakeUpBuff_Void__Delegate", this);
    // Looping over a copy keeps the iteration valid even if a buff changes makeupBuffs as it
    // leaves.
    const std::vector<int> ids = makeupBuffs;
    for (int id : ids) RemoveBuff(id);
    makeupBuffs.clear();
    MakeUpBuffCount = 0;
}

// Buffs are removed while the controller is still set, since the flag checks read it. Afterwards a
// newly added buff would be stored but not entered.
void BuffMgr::Clear() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__Clear_Void__Delegate", this);
    RemoveAllBuff();
    controller = nullptr;
}

void BuffMgr::Update() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__Update_Void__Delegate", this);
    for (const Slot& s : slots_)
        if (s.buff) s.buff->UpdateBuffEffect();
    // Expiry runs after the effect updates, so a buff that ends in this frame still gets one last
    // update.
    UpdateOwnedBuffs();
}

void BuffMgr::UpdateOwnedBuffs() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__UpdateOwnedBuffs_Void__Delegate", this);
    buffstodelete.clear();
    buffTEffypes.clear();
    skillbuffffypes.clear();
    const int64_t now = ServerMs();
    for (const Slot& s : slots_) {
        BuffBase* b = s.buff;
        if (!b) continue;
        // Buffs of type 1 and buffs with an end time of 0 have no time limit here.
        if (b->GetBuffType() == 1 || b->EndTime == 0) continue;
        // The end moment itself counts as expired: with an end of 5000 a buff survives at 4999 and
        // goes at 5000.
        if (b->EndTime > now) {
            buffTEffypes.insert(b->GetBuffEffectType());
            skillbuffffypes.insert(b->GetSkillBuffType());
            continue;
        }
        // A buff with a stack counter is not removed by time; it stays until RemoveBuff has taken
        // off its stacks.
        if (buffSuperposed.count(s.id)) continue;
        // Ids are gathered first and removed after the loop, so slots_ is not changed while it is
        // being walked.
        buffstodelete.push_back(s.id);
    }
    for (int id : buffstodelete) RemoveBuff(id);
}

void BuffMgr::EnterAlBuff() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__EnterAlBuff_Void__Delegate", this);
    for (const Slot& s : slots_)
        if (s.buff && !s.buff->BuffEntered) s.buff->OnEnter();
}

bool BuffMgr::ContainsForbidSkillBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsForbidSkillBuff_Boolean__Delegate", this);
    return AnyType(*this, kSkillForbid);
}
bool BuffMgr::ContainsForbidMoveBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsForbidMoveBuff_Boolean__Delegate", this);
    const GameConst* gc = Consts();
    // Without the game constants movement counts as forbidden, whereas the vehicle, embrace, plot
    // and feed checks answer false.
    if (!gc) return true;
    return AnyType(*this, kMoveForbid) || ContainsBuff(gc->FuTouBufflD());
}
bool BuffMgr::ContainsForbidRotateBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsForbidRotateBuff_Boolean__Delegate", this);
    return AnyType(*this, kRotateForbid);
}
bool BuffMgr::ContainsFrozenTypeBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsFrozenTypeBuff_Boolean__Delegate", this);
    return ContainsSkillBuffType(kFrozen);
}
bool BuffMgr::ContainsCloakingSkillBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsCloakingSkillBuff_Boolean__Delegate", this);
    return ContainsSkillBuffType(kCloaking);
}

bool BuffMgr::ContainsVehicleBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsVehicleBuff_Boolean__Delegate", this);
    const GameConst* gc = Consts();
    if (!gc) return false;
    for (const auto& [task, buff] : gc->CaiJiVehicleAdd())
        if (ContainsBuff(buff)) return true;
    return false;
}

bool BuffMgr::ContainsEmbraceBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsEmbraceBuff_Boolean__Delegate", this);
    const GameConst* gc = Consts();
    if (!gc || !OwnerIsMainCharacter()) return false;
    const BaseAttrInfo* a = controller->BaseAttr();
    // A missing attribute record counts as a man, so the man's buff id is checked. The controller
    // is not null here, because OwnerIsMainCharacter has already tested it.
    const bool woman = a && a->sex != 0;
    for (const auto& [task, e] : gc->TaskAddEmbrace())
        if (ContainsBuff(woman ? e.BuffID_Nv : e.BuffID_Man)) return true;
    return false;
}

bool BuffMgr::ContainsPlotBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsPlotBuff_Boolean__Delegate", this);
    const GameConst* gc = Consts();
    if (!gc || !controller) return false;
    if (controller->ObType != eObjectType::MajorCharacter && controller->ObType != eObjectType::RemoteCharacter)
        return false;
    for (const auto& [task, p] : gc->TaskAddCarryWeight())
        if (ContainsBuff(p.BuffID)) return true;
    // The embrace check holds only for the main character, so for a remote character it adds
    // nothing and the other ids decide.
    if (ContainsEmbraceBuff()) return true;
    return ContainsBuff(gc->FuTouBufflD()) || ContainsBuff(kPlotBuff) || ContainsBuff(gc->FishWholeGrodModelID()) ||
           ContainsBuff(gc->CaiJiWeiShiMakeBuffID());
}

bool BuffMgr::CheckFeedBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__CheckFeedBuff_Boolean__Delegate", this);
    const GameConst* gc = Consts();
    return gc && ContainsBuff(gc->CaiJiWeiShiMakeBuffID());
}

// Recomputes every flag from the buffs held now instead of adjusting them one by one, so it must
// run after each change to the held buffs.
void BuffMgr::UpdateForbidFlags() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__UpdateForbidFlags_Void__Delegate", this);
    SkillForbid = ContainsForbidSkillBuff();
    MoveForbid = ContainsForbidMoveBuff();
    RotateForbid = ContainsForbidRotateBuff();
    HasFrozenMakeBuff = ContainsFrozenTypeBuff();
    IsCloaking = ContainsCloakingSkillBuff();
    VehicleForbid = ContainsVehicleBuff();
    // Reads VehicleForbid, so that flag has to be set first; a vehicle buff therefore also sets
    // the plot flag.
    PlotForbid = ContainsPlotBuff() || VehicleForbid;
    FeedForbid = CheckFeedBuff();
    EmbraceForbid = ContainsEmbraceBuff();
}

// Picks each of the seven look parts on its own: the latest started buff with a non-zero value
// wins. If a buff started at 100 gives hair 7 and one started at 200 gives hair 9, the result is
// 9; if the later one gives hair 0, the 7 stays.
void BuffMgr::RefreshBuffEquip() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__RefreshBuffEquip_Void__Delegate", this);
    buffRightWeapon = buffLeftWeapon = buffHair = buffCloth = buffWing = buffRide = buffMakeUp = 0;
    int64_t latest[7] = {0, 0, 0, 0, 0, 0, 0};
    bool taken[7] = {};
    for (const Slot& s : slots_) {
        const BuffBase* b = s.buff;
        if (!b) continue;
        // This array and fields below must list the parts in the same order, as they are paired by
        // index; index 6 is the make-up.
        const int values[7] = {b->GetBuffRightWeapon(), b->GetBuffLeftWeapon(), b->GetBuffHair(), b->GetBuffCloth(),
                               b->GetBuffWing(),        b->GetBuffRide(),       b->GetBuffMakeup()};
        int* fields[7] = {&buffRightWeapon, &buffLeftWeapon, &buffHair, &buffCloth, &buffWing, &buffRide, &buffMakeUp};
        for (int k = 0; k < 7; ++k) {
            if (values[k] == 0) continue;
            // StartTime is compared because slot order is not age order. The test is strict, so on
            // equal times the later slot wins, and taken lets the first value in whatever its
            // time.
            if (taken[k] && b->StartTime < latest[k]) continue;
            *fields[k] = values[k];
            latest[k] = b->StartTime;
            taken[k] = true;
            // The transform flag follows the buff whose make-up was chosen, so the two stay
            // matched.
            if (k == 6) transformBuff = b->GetIsTransformBuff();
        }
    }
}

void BuffMgr::AddMakeUpBuff(int buffid) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__AddMakeUpBuff_Int32_Void__Delegate", this, buffid);
    // An id is listed once however often it is added, and the count is taken from the list so the
    // two agree.
    if (std::find(makeupBuffs.begin(), makeupBuffs.end(), buffid) == makeupBuffs.end()) makeupBuffs.push_back(buffid);
    MakeUpBuffCount = int(makeupBuffs.size());
}

// Takes the effects off the model but keeps the records, their times and their stacks, so
// RecreateAllBuffEffect can put them back. Both pass false for includeAttr and should stay paired.
void BuffMgr::RemoveAllBuffEffect() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__RemoveAllBuffEffect_Void__Delegate", this);
    for (const Slot& s : slots_)
        if (s.buff) s.buff->RemoveEffect(false);
}

void BuffMgr::RecreateAllBuffEffect() {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__RecreateAllBuffEffect_Void__Delegate", this);
    for (const Slot& s : slots_)
        if (s.buff) s.buff->AddEffect(false);
}

void BuffMgr::SetAllBuffParticleShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BuffMgr__SetAllBuffParticleShow_Boolean_Void__Delegate", this, isShow);
    for (const Slot& s : slots_)
        if (s.buff) s.buff->ShowEffectParticle(isShow);
}

bool BuffMgr::ContainsSwimBuff() const {
    CORV_HOTFIX_HOOK(bool, "__BuffMgr__ContainsSwimBuff_Boolean__Delegate", this);
    const GameConst* gc = Consts();
    // The swim entry can be null even when the constants are loaded, so it is tested before its id
    // is read.
    return gc && gc->SwimManBuff() && ContainsBuff(gc->SwimManBuff()->SwimBuffID);
}

BuffBase* BuffMgr::GetMakeUpBuff() const {
    CORV_HOTFIX_HOOK(BuffBase*, "__BuffMgr__GetMakeUpBuff_BuffBase__Delegate", this);
    // The type comes from the table row of the slot's id, not from the record's own skillbuffType.
    for (const Slot& s : slots_)
        if (s.buff && BuffBase::SkillBuffTypeOf(s.id) == kMakeUpBuffType) return s.buff;
    return nullptr;
}

// With several buffs of the type, the first in slot order is returned, which need not be the
// oldest. Zero means none was found.
int BuffMgr::GetSkillBuffId(eSkillBuffType type) const {
    CORV_HOTFIX_HOOK(int, "__BuffMgr__GetSkillBuffId_Int32_Int32__Delegate", this, type);
    for (const Slot& s : slots_)
        if (s.buff && s.buff->GetSkillBuffType() == type) return s.id;
    return 0;
}

float BuffMgr::GetBuffDuration(int arg0 /*buffid*/) const {
    CORV_HOTFIX_HOOK(float, "__BuffMgr__GetBuffDuration_Int32_Single__Delegate", this, arg0);
    const BuffBase* b = Find(kDurationBuff);
    return b ? b->Duration : 0;
}
