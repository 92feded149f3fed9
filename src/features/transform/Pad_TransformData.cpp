/*
 * Keeps the player's transformations: InitData builds one TransData per transformation id from the
 * config tables, the login updates and server replies then overwrite its star, advance, skill,
 * talent and proficiency values, and the queries read them back. Reply handlers store first and
 * post panel messages afterwards, so a listener finds the new values. InitData has to run before
 * any server data arrives, because an entry for an id that is not in the map is dropped without a
 * message. The map owns the TransData objects; the pointers handed out are borrowed.
 */
#include "features/transform/Pad_TransformData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_point_cost.h"
#include "config/tables/T_base_transform_skill.h"
#include "config/tables/T_base_transform_up.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongTrasnform.h"
#include "features/transform/PadTransformEvents.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/BattleType.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/skill.pb.h"
#include "protocol/proto/transform.pb.h"
#include "features/role/RoleInfo.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/TextSplit.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Runs during static initialisation. The string has to stay equal to the one Get looks up.
const PadDataManager::Registration<Pad_TransformData> kRegistration("TransformData");

// The row of the forbidden maps of auto-play's quick transformation.
constexpr int32_t kCantTransMapKey = 115;
// Auto-play transforms by itself from this anger and this VIP level on.
constexpr int32_t kQuickAnger = 4500, kQuickVip = 5;
// Skill kinds of TransSkill.
constexpr int32_t kActive = 1, kTalent = 2;

// The table is keyed by the id written as text, hence the conversion. The result is null while the
// table is not loaded, and callers take null as a missing row.
const T_base_transform_skill* SkillRow(int32_t skillId) {
    const auto* table = LoadConfigManager::TransformSkillContainer;
    return table ? table->dict.Get(std::to_string(skillId)) : nullptr;
}

// The main screen's message that redraws the skill pad's transformation button.
void PostUpdateTransformBtn() {
    constexpr auto kUpdateTransformBtn = MainGuiEvents::UpdateTransformBtn;
    PostUi(kUpdateTransformBtn);
}

const RoleInfo* Role() { return PlayerManager::characterInfo; }

// GEN_PRO pairs "id,value;..." added into the table; a piece without ',' adds nothing.
void AddPairs(Pad_TransformData::PropertyMap& into, std::string_view text) {
    // For example "1,20;3,5,9;7" adds 20 under key 1 and 5 under key 3, and skips the 7. Values
    // add to what the table already holds, so several texts can be summed into one map.
    for (std::string_view piece : ui_utility::Split(text, ';')) {
        const auto comma = piece.find(',');
        if (comma == std::string_view::npos) continue;
        const int32_t key = ExtensionMethods::ToInt(piece.substr(0, comma));
        std::string_view rest = piece.substr(comma + 1);
        // Cuts at a second comma if there is one. Without it find gives npos and substr keeps the
        // whole rest, so "5" and "5,9" both read as 5.
        rest = rest.substr(0, rest.find(','));
        into.GetOrAdd(key) += ExtensionMethods::ToInt(rest);
    }
}

// The talent skill rows of one transformation, as at loading: unlearned, at their first row.
void AddTalentRows(Pad_TransformData::TransData& t, bool talentsOnly) {
    const auto* table = LoadConfigManager::TransformSkillContainer;
    if (!table) return;
    for (const T_base_transform_skill& row : table->list) {
        if (row.TRANSFORM_ID != t.TransformID()) continue;
        // A row that costs skill points is a talent; a row with cost 0 is an active skill. No
        // separate kind column is read.
        const bool talent = row.SKILL_POINT != 0;
        if (talentsOnly && !talent) continue;
        // The rows of one skill share BASE_SKILL and differ in SKILL_ID. The first row creates the
        // entry and later ones leave its id alone, but each row raises the maximum level by one:
        // three rows with the same base keep the first row's id and add 3 to MaxLvl. The table
        // must therefore list a skill's lowest level first.
        t.AddSkillData(row.BASE_SKILL, row.SKILL_ID, talent ? kTalent : kActive);
        t.AddSkillMaxLvl(row.BASE_SKILL);
        t.SetSkillLvl(row.BASE_SKILL, talent ? 0 : 1);
    }
}

}  // namespace

// ---- TransData ----------------------------------------------------------------------------

const T_base_transform* Pad_TransformData::TransData::GetStarData(int32_t star) const {
    // A star out of range falls back to the first row instead of null, so null comes back only
    // when no star row was loaded. GetAdvanceData differs: there an out-of-range level gives null.
    CORV_HOTFIX_HOOK(const T_base_transform*, "__Pad_TransformData_TransData__GetStarData_Int32_T_base_transform__Delegate", this, star);
    if (StarData.empty()) return nullptr;
    if (star < 0 || star > GetMaxStar()) return StarData.front();
    // The star is used directly as the index. This holds only if the table lists a
    // transformation's rows in ascending star order starting at star 0, since AddStarData is
    // called in table order.
    return StarData[size_t(star)];
}

// The level is the index into the rows, so level 0 is the first row of the advance group. Asking
// for the level after the last one gives null, which callers must handle.
const T_base_transform_up* Pad_TransformData::TransData::GetAdvanceData(int32_t lvl) const {
    CORV_HOTFIX_HOOK(const T_base_transform_up*, "__Pad_TransformData_TransData__GetAdvanceData_Int32_T_base_transform_up__Delegate", this, lvl);
    if (lvl < 0 || lvl > GetMaxAdvanceLvl()) return nullptr;
    return AdvanceData[size_t(lvl)];
}

// The number of purchases already made is the index of the next price: after 2 purchases the third
// row is returned. Once the count reaches the number of rows there is nothing left to buy and the
// result is null.
const T_base_transform_point_cost* Pad_TransformData::TransData::GetTalentBuyData() const {
    CORV_HOTFIX_HOOK(const T_base_transform_point_cost*, "__Pad_TransformData_TransData__GetTalentBuyData_T_base_transform_point_cost__Delegate", this);
    if (TalentBuyNum < 0 || size_t(TalentBuyNum) >= TalentBuyData.size()) return nullptr;
    return TalentBuyData[size_t(TalentBuyNum)];
}

// The reward text is taken from the second star row, or from the first when there is just one. It
// does not depend on the current star.
std::string Pad_TransformData::TransData::GetProficiReward() const {
    CORV_HOTFIX_HOOK(std::string, "__Pad_TransformData_TransData__GetProficiReward_String__Delegate", this);
    if (StarData.empty()) return {};
    return (StarData.size() > 1 ? StarData[1] : StarData[0])->MAX_AWD;
}

std::string Pad_TransformData::TransData::GetIcon(bool isactive) const {
    const T_base_transform* row = StarData.empty() ? nullptr : StarData.front();
    if (!row) return {};
    return isactive ? row->ICON_1 : row->ICON_0;
}

int32_t Pad_TransformData::TransData::GetSkillMaxLvl(int32_t baseid) const {
    const TransSkill* s = SkillData.Find(baseid);
    return s ? s->MaxLvl : 0;
}

// 0 has two meanings here: the transformation has no such skill, or it is a talent that has not
// been learned yet. GetSkillMaxLvl can help tell them apart, as it counts the skill's rows.
int32_t Pad_TransformData::TransData::GetSkillLvl(int32_t baseid) const {
    const TransSkill* s = SkillData.Find(baseid);
    return s ? s->Lvl : 0;
}

// Gives the table row of each skill's current id, so a raised skill shows up with its present row
// and not its first. A skill whose id has no row is left out, which can make the list shorter than
// the stored skills.
Pad_TransformData::SkillRows Pad_TransformData::TransData::SkillRowsOfType(int32_t type) const {
    SkillRows out;
    for (const auto& [base, skill] : SkillData)
        if (skill.Type == type)
            if (const T_base_transform_skill* row = SkillRow(skill.SkillID)) out.push_back(row);
    // Sorting by base skill keeps the positions steady for the panel, whatever order the entries
    // were stored in. A talent reset removes and adds entries again, so the stored order alone
    // could shift.
    std::stable_sort(out.begin(), out.end(),
                     [](const T_base_transform_skill* a, const T_base_transform_skill* b) { return a->BASE_SKILL < b->BASE_SKILL; });
    return out;
}

Pad_TransformData::SkillRows Pad_TransformData::TransData::GetTalentSkillData() const {
    CORV_HOTFIX_HOOK(Pad_TransformData::SkillRows, "__Pad_TransformData_TransData__GetTalentSkillData_List__Delegate", this);
    return SkillRowsOfType(kTalent);
}
Pad_TransformData::SkillRows Pad_TransformData::TransData::GetZDSkillData() const {
    CORV_HOTFIX_HOOK(Pad_TransformData::SkillRows, "__Pad_TransformData_TransData__GetZDSkillData_List__Delegate", this);
    return SkillRowsOfType(kActive);
}

// Sums the property pairs of the current star row and the current advance row: "1,20" and "1,5"
// give 25 under key 1. The reference points at a member that the next call for the same
// transformation rebuilds, so copy the map to keep its values.
Pad_TransformData::PropertyMap& Pad_TransformData::TransData::CalculateProperty() {
    CORV_HOTFIX_HOOK(Pad_TransformData::PropertyMap&, "__Pad_TransformData_TransData__CalculateProperty_Dictionary__Delegate", this);
    // AddPairs adds to existing values, so without clearing first each call would pile the same
    // properties on top of the last result.
    PropertyData.Clear();
    if (const T_base_transform* star = GetStarData(Star)) AddPairs(PropertyData, star->GEN_PRO);
    if (const T_base_transform_up* adv = GetAdvanceData(AdvanceLvl)) AddPairs(PropertyData, adv->GEN_PRO);
    return PropertyData;
}

int32_t Pad_TransformData::TransData::CalculateSkillProperty() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData_TransData__CalculateSkillProperty_Int32__Delegate", this);
    int32_t sum = 0;
    for (const auto& [base, skill] : SkillData) {
        // An active transformation counts the skills it has learned, of either kind. An inactive
        // one counts its active skills whatever their level and leaves out talents, which gives it
        // a value before it is owned.
        const bool counts = IsActive() ? skill.Lvl > 0 : skill.Type == kActive;
        if (!counts) continue;
        if (const T_base_transform_skill* row = SkillRow(skill.SkillID)) sum += row->ADD_BATTLE;
    }
    return sum;
}

// Changes an existing entry only; an unknown base skill is ignored. New entries come from
// AddSkillData alone. SetSkillLvl follows the same rule, so a skill must be added before its level
// is set.
void Pad_TransformData::TransData::SetSkillData(int32_t baseskill, int32_t skillid) {
    if (TransSkill* s = SkillData.Find(baseskill)) s->SkillID = skillid;
}

void Pad_TransformData::TransData::SetSkillLvl(int32_t baseid, int32_t lvl) {
    if (TransSkill* s = SkillData.Find(baseid)) s->SetLvl(lvl);
}

// Appends to the rows already there, so a second call with the same group would double them and
// push the maximum level up. InitData calls it just once, when it creates the object.
// SetTalentBuyData works alike.
void Pad_TransformData::TransData::SetAdvanceData(const std::vector<const T_base_transform_up*>& rows) {
    AdvanceData.insert(AdvanceData.end(), rows.begin(), rows.end());
}

void Pad_TransformData::TransData::SetTalentBuyData(const std::vector<const T_base_transform_point_cost*>& rows) {
    TalentBuyData.insert(TalentBuyData.end(), rows.begin(), rows.end());
}

// The first call for a base skill wins. Later rows of the same skill must not replace the id, or
// the skill would begin at its last row.
void Pad_TransformData::TransData::AddSkillData(int32_t baseskill, int32_t skillid, int32_t type) {
    SkillData.TryAdd(baseskill, TransSkill(baseskill, skillid, type));
}

void Pad_TransformData::TransData::AddSkillMaxLvl(int32_t baseid) {
    if (TransSkill* s = SkillData.Find(baseid)) s->SetMaxLvl(s->MaxLvl + 1);
}

void Pad_TransformData::TransData::ResetTalentSkillData() {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData_TransData__ResetTalentSkillData_Void__Delegate", this);
    // The talent ids are collected first and removed in a second loop, because removing entries
    // while walking the same map could invalidate the iteration.
    std::vector<int32_t> talents;
    for (const auto& [base, skill] : SkillData)
        if (skill.Type == kTalent) talents.push_back(base);
    for (int32_t base : talents) SkillData.Remove(base);
}

// ---- Loading --------------------------------------------------------------------------------

Pad_TransformData::Pad_TransformData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongTrasnform>()) {}

Pad_TransformData::~Pad_TransformData() = default;

void Pad_TransformData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__InitData_Void__Delegate", this);
    // The groups are gathered before any transformation is created, so that each new one gets its
    // complete list at once. They hold pointers into the config tables, not copies, so those rows
    // must stay loaded and in place as long as the transformations use them.
    common::OrderedMap<int32_t, std::vector<const T_base_transform_point_cost*>> buyGroups;
    if (const auto* costs = LoadConfigManager::TransformCostContainer)
        for (const auto& row : costs->list) buyGroups.GetOrAdd(row.TRANSFORM_ID).push_back(&row);
    common::OrderedMap<int32_t, std::vector<const T_base_transform_up*>> advanceGroups;
    if (const auto* ups = LoadConfigManager::TransformUpContainer)
        for (const auto& row : ups->list) advanceGroups.GetOrAdd(row.GROUP_ID).push_back(&row);

    // A second login into the same object (a reconnection) keeps what it has: rows are added to
    // the transformations this call creates only, never twice to one.
    const std::vector<int32_t> before = TransformData.Keys();
    // Checks the ids present before this call and not the live map. The live map would also
    // contain a transformation created a moment ago, and its second and later star rows would then
    // be skipped.
    const auto known = [&before](int32_t id) { return std::find(before.begin(), before.end(), id) != before.end(); };
    if (const auto* table = LoadConfigManager::TransformContainer)
        for (const T_base_transform& row : table->list) {
            if (known(row.TRANSFORM_ID)) continue;
            std::unique_ptr<TransData>* slot = TransformData.Find(row.TRANSFORM_ID);
            // The first row met for an id creates the object, and that row's ADVANCE_GROUP decides
            // its advance rows. Later rows of the same id find the slot and just add one more star
            // row.
            if (!slot) {
                auto t = std::make_unique<TransData>(row.TRANSFORM_ID);
                if (const auto* group = advanceGroups.Find(row.ADVANCE_GROUP)) t->SetAdvanceData(*group);
                if (const auto* group = buyGroups.Find(row.TRANSFORM_ID)) t->SetTalentBuyData(*group);
                slot = &TransformData.Set(row.TRANSFORM_ID, std::move(t));
            }
            (*slot)->AddStarData(&row);
        }

    if (const auto* skills = LoadConfigManager::TransformSkillContainer)
        for (const T_base_transform_skill& row : skills->list) {
            TransData* t = GetTransData(row.TRANSFORM_ID);
            // Skips skills of a transformation that has no row in the main table, and those of one
            // kept from an earlier login. Counting the rows of a kept one again would raise its
            // maximum skill levels and set its learned levels back.
            if (!t || known(row.TRANSFORM_ID)) continue;
            const bool talent = row.SKILL_POINT != 0;
            t->AddSkillData(row.BASE_SKILL, row.SKILL_ID, talent ? kTalent : kActive);
            t->AddSkillMaxLvl(row.BASE_SKILL);
            t->SetSkillLvl(row.BASE_SKILL, talent ? 0 : 1);
        }

    // Unlike the transformations, this list is rebuilt on each login, so it has to be emptied
    // first. If the constant's row is missing it stays empty, and no map is then forbidden for
    // auto-play.
    _cantTransMap.clear();
    const auto* ext = LoadConfigManager::CommonConstantExtContainer;
    if (const T_base_common_constant_ext* row = ext ? ext->Dic.Get(kCantTransMapKey) : nullptr)
        for (std::string_view piece : ui_utility::Split(row->VALUE, ',')) _cantTransMap.push_back(ExtensionMethods::ToInt(piece));
}

// Stores absolute values from the server, not differences, so receiving the same list twice does
// no harm. Transformations not in the list keep what they had. Like the three updates after it,
// this one posts no panel message.
void Pad_TransformData::UpdateTransformTalentData(const List<Com::Message::bianshenPointMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__UpdateTransformTalentData_RepeatedField_Void__Delegate", this, list);
    for (const auto& m : list)
        if (TransData* t = GetTransData(m.bianshenid())) {
            t->SetTalentNum(m.bianshenpoint());
            t->SetTalentBuyNum(m.buynum());
        }
}

void Pad_TransformData::UpdateTransformStarData(const List<Com::Message::transformMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__UpdateTransformStarData_RepeatedField_Void__Delegate", this, list);
    for (const auto& m : list)
        if (TransData* t = GetTransData(m.transformid())) t->SetStar(m.transformlevel());
}

void Pad_TransformData::UpdateTransformAdvanceData(const List<Com::Message::bianshenAdvanceMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__UpdateTransformAdvanceData_RepeatedField_Void__Delegate", this, list);
    for (const auto& m : list)
        if (TransData* t = GetTransData(m.bianshenid())) {
            t->SetAdvanceExp(m.advanceexp());
            t->SetAdvanceLvl(m.advancelevel());
        }
}

// The key is the transformation id and the value is the state of its proficiency reward: 1 means
// already received, any other number not received.
void Pad_TransformData::UpdateShulianState(const List<Com::Message::IntIntMapMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__UpdateShulianState_RepeatedField_Void__Delegate", this, list);
    for (const auto& m : list)
        if (TransData* t = GetTransData(m.key())) t->SetProficiReceiveState(m.value() == 1);
}

void Pad_TransformData::HandleBianshenSkill(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleBianshenSkill_S_GET_SKILL_DATA_Void__Delegate", this, &msg);
    // Changes the skill only if the transformation is known, the skill id has a table row and its
    // base skill belongs to that transformation. Otherwise the entry is dropped whole, so id and
    // level stay in step.
    auto record = [this](int32_t bianshenId, int32_t skillId, int32_t level) {
        // The message also carries skills that belong to no transformation; those have id 0.
        if (bianshenId == 0) return;
        TransData* t = GetTransData(bianshenId);
        const T_base_transform_skill* row = t ? SkillRow(skillId) : nullptr;
        if (!row || !t->SkillData.ContainsKey(row->BASE_SKILL)) return;
        t->SetSkillData(row->BASE_SKILL, skillId);
        t->SetSkillLvl(row->BASE_SKILL, level);
    };
    // Both lists pass through the same steps, because the kind of a skill was fixed from the table
    // at loading and does not depend on the list it arrives in.
    for (const auto& e : msg.bdskillmsg()) record(e.bianshenid(), e.skillid(), e.level());
    for (const auto& e : msg.zdskillmsg()) record(e.bianshenid(), e.skillid(), e.level());
}

// ---- Replies --------------------------------------------------------------------------------

void Pad_TransformData::HandleBianShenUpLevel(const Com::Message::S_BIANSHEN_UPLEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleBianShenUpLevel_S_BIANSHEN_UPLEVEL_Void__Delegate", this, &msg);
    TransData* t = GetTransData(msg.bianshenid());
    if (!t) return;
    // Level and points are the new totals. The points replace the old balance, since a new star
    // can change it too.
    t->SetStar(msg.level());
    t->SetTalentNum(msg.point());
    PostUi(PadTransformEvents::UpdateDetail);
    PostUi(PadTransformEvents::UpdateItems, t);
}

void Pad_TransformData::HandleBianShenEquip(const Com::Message::S_BIANSHEN_EQUIPMENT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleBianShenEquip_S_BIANSHEN_EQUIPMENT_Void__Delegate", this, &msg);
    // Stored even when no transformation has this id, so later queries by the equipped id may find
    // nothing and have to handle null.
    CurEquipTransformID = msg.bianshenid();
    // An id below 1 means nothing is equipped any more. There is no transformation to pass along
    // then, so the panel gets the general equip message instead of an item update.
    if (msg.bianshenid() < 1)
        PostUi(PadTransformEvents::UpdataEquip);
    else if (TransData* t = GetTransData(msg.bianshenid()))
        PostUi(PadTransformEvents::UpdateItems, t);
    PostUi(PadTransformEvents::UpdateDetail);
    PostUpdateTransformBtn();
    // The callback is optional and may not be set, hence the test.
    if (UpdateTransFace) UpdateTransFace(false);
}

void Pad_TransformData::HandleBianShenAdvance(const Com::Message::S_BIANSHEN_ADVANCE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleBianShenAdvance_S_BIANSHEN_ADVANCE_Void__Delegate", this, &msg);
    TransData* t = GetTransData(msg.bianshenid());
    if (!t) return;
    t->SetAdvanceLvl(msg.advancelevel());
    t->SetAdvanceExp(msg.exp());
    PostUi(PadTransformEvents::UpdateDetail);
    PostUi(PadTransformEvents::UpdateItems, t);
}

void Pad_TransformData::HandleBianshenSkillUpLvl(const Com::Message::S_BIANSHEN_SKILL_UPLEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleBianshenSkillUpLvl_S_BIANSHEN_SKILL_UPLEVEL_Void__Delegate", this, &msg);
    TransData* t = GetTransData(msg.bianshenid());
    if (!t) return;
    const T_base_transform_skill* before = SkillRow(msg.skillid());
    const T_base_transform_skill* next = SkillRow(msg.nextskillid());
    // Both rows are needed: the old one names the entry to change, the new one gives the level.
    // Checking them before the first change means a missing row leaves the skill untouched and not
    // half updated.
    if (!before || !next) return;
    t->SetSkillData(before->BASE_SKILL, msg.nextskillid());
    t->SetSkillLvl(next->BASE_SKILL, next->SKILL_LEVEL);
    // Raising an active skill ends here: the talent balance in the reply is not stored and the
    // panel is told just the base skill id. The other path is for talents, which are paid for with
    // points.
    if (msg.type() == kActive) {
        // The cast fixes the payload as an int, which is the type the message promises its
        // listeners, whatever type the table column has.
        PostUi(PadTransformEvents::UpdateZDSkillUpLvl, int32_t(before->BASE_SKILL));
        return;
    }
    t->SetTalentNum(msg.point());
    PostUi(PadTransformEvents::UpdateDetail);
    PostUi(PadTransformEvents::UpdateTalentUpLvl, next);
}

void Pad_TransformData::HandleBianshenBuyTalent(const Com::Message::S_BIANSHEN_BUY_SKILLPOINT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleBianshenBuyTalent_S_BIANSHEN_BUY_SKILLPOINT_Void__Delegate", this, &msg);
    TransData* t = GetTransData(msg.bianshenid());
    if (!t) return;
    // The new count also moves GetTalentBuyData on to the price of the next purchase, so it is
    // stored before the panel is told to redraw.
    t->SetTalentBuyNum(msg.buynum());
    t->SetTalentNum(msg.skillpoint());
    PostUi(PadTransformEvents::UpdateDetail);
    PostUi(PadTransformEvents::UpdateTalentBuy);
}

void Pad_TransformData::HandleResetSkillPoint(const Com::Message::S_RESET_SKILLPOINT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleResetSkillPoint_S_RESET_SKILLPOINT_Void__Delegate", this, &msg);
    TransData* t = GetTransData(msg.bianshenid());
    if (!t) return;
    t->SetTalentNum(msg.skillpoint());
    // The talents are put back to unlearned before the messages go out; otherwise the panel would
    // redraw the old levels beside the refunded points.
    ResetTransformSkillData(msg.bianshenid());
    PostUi(PadTransformEvents::UpdateDetail);
    PostUi(PadTransformEvents::UpdateTalentReset);
}

void Pad_TransformData::ResetTransformSkillData(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__ResetTransformSkillData_Int32_Void__Delegate", this, id);
    TransData* t = GetTransData(id);
    if (!t) return;
    // Removing the entries first is essential. Adding a talent that still exists would keep its
    // learned id, and counting its rows again would raise the maximum level, from 3 to 6 for a
    // skill with three rows.
    t->ResetTalentSkillData();
    // With true the active skills are passed over, so a talent reset leaves their ids, levels and
    // maximum levels alone.
    AddTalentRows(*t, true);
}

void Pad_TransformData::HandleSynBianshenShulian(const Com::Message::S_SYN_BIANSHEN_SHULIAN& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleSynBianshenShulian_S_SYN_BIANSHEN_SHULIAN_Void__Delegate", this, &msg);
    // Type 1 stores the values quietly and refreshes the property view. Type 2 also shows a pop-up
    // for each entry and then calls the familiar callback. Any other type stores nothing.
    if (msg.type() == 1) {
        for (const auto& e : msg.shulianmsg())
            if (TransData* t = GetTransData(e.key())) t->SetProficiency(e.value());
        PostUi(PadTransformEvents::UpdateProperty);
    } else if (msg.type() == 2) {
        for (const auto& e : msg.shulianmsg()) {
            // Without a tip manager just the pop-up is lost; the value is still stored below.
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
                const std::string name = common::GameTexts::Language("TransName", std::to_string(e.key()));
                const std::string text =
                    common::StringFormat::Format(common::GameTexts::Language("Trans", "ShulianTip"), name, e.value());
                tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
            }
            if (TransData* t = GetTransData(e.key())) t->SetProficiency(e.value());
        }
        if (UpdateTransformFamiliar) UpdateTransformFamiliar(true);
    }
    // Reached for every type, so the transformation button is redrawn even when no value changed.
    PostUpdateTransformBtn();
}

void Pad_TransformData::HandleBianshenShulianGetAwd(const Com::Message::S_BIANSHEN_SHULIAN_GETAWD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__HandleBianshenShulianGetAwd_S_BIANSHEN_SHULIAN_GETAWD_Void__Delegate", this, &msg);
    // The reply for one claimed reward sets the same flag that UpdateShulianState fills at login.
    // The panel message goes out even if the id is unknown.
    if (TransData* t = GetTransData(msg.bianshenid())) t->SetProficiReceiveState(true);
    PostUi(PadTransformEvents::UpdateProcificy);
}

// ---- Queries --------------------------------------------------------------------------------

Pad_TransformData* Pad_TransformData::Get() {
    CORV_HOTFIX_HOOK(Pad_TransformData*, "__Pad_TransformData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_TransformData>("TransformData");
}

// The pointer is borrowed from the map, which stays the owner, and is null for an unknown id. The
// per-id methods further down rely on that null to choose their fallback value.
Pad_TransformData::TransData* Pad_TransformData::GetTransData(int32_t id) {
    CORV_HOTFIX_HOOK(Pad_TransformData::TransData*, "__Pad_TransformData__GetTransData_Int32_Object__Delegate", this,
                     id);
    std::unique_ptr<TransData>* t = TransformData.Find(id);
    return t ? t->get() : nullptr;
}

Pad_TransformData::TransData* Pad_TransformData::GetTransData() {
    CORV_HOTFIX_HOOK(Pad_TransformData::TransData*, "__Pad_TransformData__GetTransData_Object__Delegate", this);
    return GetTransData(CurEquipTransformID);
}

Pad_TransformData::SkillRows Pad_TransformData::GetCurEquipTransformSkill() {
    CORV_HOTFIX_HOOK(Pad_TransformData::SkillRows, "__Pad_TransformData__GetCurEquipTransformSkill_List__Delegate",
                     this);
    return GetZDSkillData(CurEquipTransformID);
}

int32_t Pad_TransformData::GetCurTransformMakeUpSkillID() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetCurTransformMakeUpSkillID_Int32__Delegate", this);
    return GetSkillIdByTransformId(CurEquipTransformID);
}

// -1 stands for no skill, both for id 0 and for an id without a row. CheckTransform relies on this
// and stops at values of 0 or less.
int32_t Pad_TransformData::GetSkillIdByTransformId(int32_t transid) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetSkillIdByTransformId_Int32_Int32__Delegate", this, transid);
    if (transid == 0) return -1;
    const auto* table = LoadConfigManager::TransformContainer;
    const T_base_transform* row = table ? table->dict.Get(transid) : nullptr;
    return row ? row->TRANSFORMSKILLID : -1;
}

// The reverse lookup walks the table from the top and returns at the first match, so if several
// rows share the skill id the earliest row decides.
int32_t Pad_TransformData::GetTransformIdBySkillId(int32_t SkillId) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetTransformIdBySkillId_Int32_Int32__Delegate", this, SkillId);
    if (SkillId == 0) return -1;
    if (const auto* table = LoadConfigManager::TransformContainer)
        for (const T_base_transform& row : table->list)
            if (row.TRANSFORMSKILLID == SkillId) return row.TRANSFORM_ID;
    return -1;
}

int32_t Pad_TransformData::GetFightValue(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetFightValue_Int32_Int32__Delegate", this, id);
    TransData* t = GetTransData(id);
    if (!t) return 0;
    // Adds the battle value of the summed properties to the ADD_BATTLE sum of the counted skills.
    // The call rebuilds the transformation's stored property map as a side effect.
    return UIUtility::GetCpmbpt(&t->CalculateProperty()) + t->CalculateSkillProperty();
}

int32_t Pad_TransformData::GetFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetFightValue_Int32__Delegate", this);
    int32_t sum = 0;
    // Takes in each transformation in the map without testing IsActive, while CalculateAllProperty
    // below leaves inactive ones out. The two totals therefore do not cover the same set.
    for (auto& [id, t] : TransformData) sum += UIUtility::GetCpmbpt(&t->CalculateProperty()) + t->CalculateSkillProperty();
    return sum;
}

Pad_TransformData::PropertyMap Pad_TransformData::CalculateAllProperty() {
    CORV_HOTFIX_HOOK(Pad_TransformData::PropertyMap, "__Pad_TransformData__CalculateAllProperty_Dictionary__Delegate",
                     this);
    PropertyMap all;
    for (auto& [id, t] : TransformData) {
        if (!t->IsActive()) continue;
        // Equal keys add up across transformations: 20 and 5 under key 1 give 25. The sum is a map
        // of its own, so later recalculations do not change what the caller received.
        for (const auto& [key, value] : t->CalculateProperty()) all.GetOrAdd(key) += value;
    }
    return all;
}

bool Pad_TransformData::CanQuickTransform() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__CanQuickTransform_Boolean__Delegate", this);
    const RoleInfo* role = Role();
    if (!role) return false;
    // The map id comes through an optional callback. While it is not set, 0 is used and compared
    // with the forbidden maps like any other id.
    const int32_t map = CServicesPlayer::CurrentMapId ? CServicesPlayer::CurrentMapId() : 0;
    if (std::find(_cantTransMap.begin(), _cantTransMap.end(), map) != _cantTransMap.end()) return false;
    // All conditions must hold together: big-map battle type, VIP level 5 or more, a known
    // equipped transformation and enough anger. At 4499 anger the answer is still false, at 4500
    // it is true.
    return role->PlayerBattleType == int32_t(BattleType::BATTLE_TYPE_BIG_MAP) && role->viplvl >= kQuickVip &&
           GetTransData(CurEquipTransformID) != nullptr && role->Anger >= kQuickAnger;
}

void Pad_TransformData::CheckTransform() {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__CheckTransform_Void__Delegate", this);
    if (!Pad_SystemSetData::Instance().AutoTransform || !CanQuickTransform()) return;
    const int32_t skill = GetCurTransformMakeUpSkillID();
    // Covers the -1 returned when no skill belongs to the equipped id, so the event is not raised
    // with an invalid skill.
    if (skill <= 0) return;
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUseMakeupSkill, int(skill));
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("changerabbit");
}

bool Pad_TransformData::IsMaxStar(int32_t id) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__IsMaxStar_Int32_Boolean__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t && t->IsMaxStar();
}

bool Pad_TransformData::IsMaxAdvance(int32_t id) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__IsMaxAdvance_Int32_Boolean__Delegate", this, id);
    const int32_t lvl = GetCurAdvanceLvl(id);
    // For an unknown id both numbers are -1 and would compare as equal, so the test for 0 or more
    // is what makes the answer false.
    return lvl >= 0 && lvl >= GetMaxAdvance(id);
}

// ---- Per-id forwarders -------------------------------------------------------------------------

bool Pad_TransformData::CheckIsActive(int32_t id) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__CheckIsActive_config_Boolean__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t && t->IsActive();
}
// -1 marks an unknown id, because 0 is a star a known transformation can have. The star and
// advance queries below use -1 in the same way, while proficiency, skill and talent counts fall
// back to 0.
int32_t Pad_TransformData::GetCurStar(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetCurStar_Int32_Int32__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetCurStar() : -1;
}
int32_t Pad_TransformData::GetMaxStar(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetMaxStar_Int32_Int32__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetMaxStar() : -1;
}
int32_t Pad_TransformData::GetMaxAdvance(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetMaxAdvance_Int32_Int32__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetMaxAdvanceLvl() : -1;
}
// Null means an unknown id or no loaded rows. A star out of range still returns the first row, so
// the result alone does not prove that the star exists.
const T_base_transform* Pad_TransformData::GetStarData(int32_t id, int32_t star) {
    CORV_HOTFIX_HOOK(const T_base_transform*, "__Pad_TransformData__GetStarData_Int32_Int32_Object__Delegate", this, id,
                     star);
    TransData* t = GetTransData(id);
    return t ? t->GetStarData(star) : nullptr;
}
int32_t Pad_TransformData::GetCurAdvanceLvl(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetCurAdvanceLvl_Int32_Int32__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetCurAdvanceLvl() : -1;
}
int32_t Pad_TransformData::GetCurAdvanceExp(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetCurAdvanceExp_Int32_Int32__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetAdvanceExp() : -1;
}
const T_base_transform_up* Pad_TransformData::GetAdvanceData(int32_t id, int32_t lvl) {
    CORV_HOTFIX_HOOK(const T_base_transform_up*, "__Pad_TransformData__GetAdvanceData_Int32_Int32_Object__Delegate",
                     this, id, lvl);
    TransData* t = GetTransData(id);
    return t ? t->GetAdvanceData(lvl) : nullptr;
}
int32_t Pad_TransformData::GetProficiency(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetProficiency_Int32_Int32__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetProficiency() : 0;
}
// An unknown id gives an empty list, which looks the same as a transformation without talents.
Pad_TransformData::SkillRows Pad_TransformData::GetTalentData(int32_t id) {
    CORV_HOTFIX_HOOK(Pad_TransformData::SkillRows, "__Pad_TransformData__GetTalentData_Int32_List__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetTalentSkillData() : SkillRows{};
}
Pad_TransformData::SkillRows Pad_TransformData::GetZDSkillData(int32_t id) {
    CORV_HOTFIX_HOOK(Pad_TransformData::SkillRows, "__Pad_TransformData__GetZDSkillData_Int32_List__Delegate", this,
                     id);
    TransData* t = GetTransData(id);
    return t ? t->GetZDSkillData() : SkillRows{};
}
int32_t Pad_TransformData::GetMaxSkillLvl(int32_t id, int32_t baseid) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetMaxSkillLvl_transformation_base_Int32__Delegate", this, id,
                     baseid);
    TransData* t = GetTransData(id);
    return t ? t->GetSkillMaxLvl(baseid) : 0;
}
int32_t Pad_TransformData::GetCurSkillLvl(int32_t id, int32_t baseid) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetCurSkillLvl_transformation_base_Int32__Delegate", this, id,
                     baseid);
    TransData* t = GetTransData(id);
    return t ? t->GetSkillLvl(baseid) : 0;
}
int32_t Pad_TransformData::GetTalentNum(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetTalentNum_Int32_Int32__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetTalentNum() : 0;
}
int32_t Pad_TransformData::GetTalentBuyNum(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TransformData__GetTalentBuyNum_Int32_Int32__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetTalentBuyNum() : 0;
}
// Null covers two cases: the id is unknown, or all purchases have been used up. Use GetTransData
// to tell them apart.
const T_base_transform_point_cost* Pad_TransformData::GetTalentBuyData(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_transform_point_cost*, "__Pad_TransformData__GetTalentBuyData_Int32_Object__Delegate",
                     this, id);
    TransData* t = GetTransData(id);
    return t ? t->GetTalentBuyData() : nullptr;
}
// Hands out the transformation's own map, not a copy. Another call for this id, GetFightValue, or
// CalculateAllProperty on an active transformation rebuilds it, so read it at once or copy it.
Pad_TransformData::PropertyMap* Pad_TransformData::CalculateProperty(int32_t id) {
    CORV_HOTFIX_HOOK(Pad_TransformData::PropertyMap*,
                     "__Pad_TransformData__CalculateProperty_Int32_Dictionary__Delegate", this, id);
    TransData* t = GetTransData(id);
    return t ? &t->CalculateProperty() : nullptr;
}
