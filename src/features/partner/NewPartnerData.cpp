/*
 * Keeps one client-side record for each distinct id among the fairy-pet rows of the partner table
 * and merges the server's replies into it. InitPartnerData builds the records and then requests
 * the partner list; the reply handlers find a record by config id, update it and post events to
 * the UI. The id map and the sub-type lists share the same record objects, so an update through
 * one shows in the other. Records point into the table's rows, so they must be rebuilt if those
 * rows are replaced.
 */
#include "features/partner/NewPartnerData.h"

#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "features/partner/CServicesPartner.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/partner.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIConst.h"
#include "world/entity/PlayerManager.h"

namespace {

// Instance() looks the object up by this same key, so the two strings have to change together.
const PadDataManager::Registration<NewPartnerData> kRegistration("PartnerDataTemp");

constexpr uint16_t kPartnerUpRes = 40223;       // PadMarryEvents.PartnerUpRes
constexpr uint16_t kPartnerActRes = 40224;      // PadMarryEvents.PartnerActRes
constexpr auto kSetPartnerPos = MainGuiEvents::SetPartnerPos;      // the main screen's partner skill button
constexpr auto kSetPartnerSkillCD = MainGuiEvents::SetPartnerSkillCD;  // PadMainGuiEvents.SetPartnerSkillCD

constexpr int32_t kNeedStage = 1;  // NEED_PAR part types
constexpr int32_t kNeedLevel = 2;

// Guards both the index into the three-element bySubType array and the cast to PartnerSubType.
bool KnownSubType(int32_t subType) { return subType >= 0 && subType <= 2; }

// found tells a missing row from a row whose BASE_SKILL_ID is 0, which the return value alone
// cannot do. A table that is not loaded counts as a missing row.
int32_t RowBaseSkill(const auto* table, int32_t skillID, bool& found) {
    const auto* row = table ? table->dict.Get(skillID) : nullptr;
    found = row != nullptr;
    return row ? row->BASE_SKILL_ID : 0;
}

}  // namespace

NewPartnerData* NewPartnerData::Instance() {
    CORV_HOTFIX_HOOK(NewPartnerData*, "__NewPartnerData__get_Instance_NewPartnerData__Delegate", nullptr);
    return PadDataManager::Get<NewPartnerData>("PartnerDataTemp");
}

// The pointer does not own the record. InitPartnerData drops the map's records, so look the
// pointer up again after a rebuild instead of keeping it.
PartnerDataExtend* NewPartnerData::GetPartnerData(int32_t id) const {
    CORV_HOTFIX_HOOK(PartnerDataExtend*, "__NewPartnerData__GetPartnerData_Int32_PartnerDataExtend__Delegate", this, id);
    const Record* r = _allPartnerDic.Find(id);
    return r ? r->get() : nullptr;
}

int32_t NewPartnerData::GetBaseSkillID(int32_t skillID) const {
    CORV_HOTFIX_HOOK(int32_t, "__NewPartnerData__GetBaseSkillID_Int32_Int32__Delegate", this, skillID);
    bool found = false;
    return RowBaseSkill(LoadConfigManager::ZdSkillContainer, skillID, found);
}

// Starts from nothing on each call, so levels, states and learned skills from earlier replies are
// gone until the server answers again.
void NewPartnerData::InitPartnerData() {
    CORV_HOTFIX_HOOK(void, "__NewPartnerData__InitPartnerData_Void__Delegate", this);
    _allPartnerDic.Clear();
    _typePartnerDic.Clear();
    _allPartnerSkillDic.Clear();
    RecordList bySubType[3];
    const T_base_partnerContainer* table = LoadConfigManager::PartnerContainer;
    const T_base_partner_proContainer* pro = LoadConfigManager::PartnerProContainer;
    if (!table) engine::LogError("partner data: the partner table is not loaded; no partner records");
    // Both branches lvalues: a temporary copy of the rows would leave partnerData dangling.
    static const std::vector<T_base_partner> kNoRows;
    // Without the table this runs over no rows: the maps stay empty, yet the request at the end
    // still goes out.
    for (const T_base_partner& row : table ? table->list : kNoRows) {
        // Stored before the type check, so rows that get no record have their skill list kept too.
        _allPartnerSkillDic.TryAdd(row.PARTNER_ID, row.SKILLLIST);
        if (row.TYPE == static_cast<int32_t>(PartnerType::FairyPet)) {
            auto record = std::make_shared<PartnerDataExtend>();
            // Stays -1 until a reply reports on the partner; 0 then means activated but not
            // fighting, and 1 fighting.
            record->state = -1;
            record->PartnerID = row.PARTNER_ID;
            record->DefaultSkill = row.ATTACK_ID;
            // A plain pointer into the table's own list; replacing or resizing that list would
            // leave it dangling.
            record->partnerData = &row;
            // Skills start at state 0, not learned; AddActiveSkill and UpLevelPartnerData raise
            // them to 1.
            for (const std::string& piece : config::SplitKeep(row.SKILLLIST, ','))
                record->allSkillList.push_back({ExtensionMethods::ToInt(piece), 0});
            // The top level is the number of level rows, so 30 rows for a partner give MaxLevel
            // 30.
            if (const auto* levels = pro ? pro->dict.Find(row.PARTNER_ID) : nullptr)
                record->MaxLevel = static_cast<int32_t>(levels->size());
            // A repeated id keeps its first record; the repeat joins no list, so no list holds a
            // record the replies never reach.
            if (!_allPartnerDic.TryAdd(row.PARTNER_ID, record))
                engine::LogErrorF("partner data: PARTNER_ID {} repeated in the partner table; the first row kept",
                                  row.PARTNER_ID);
            else if (KnownSubType(row.SUB_TYPE))
                bySubType[row.SUB_TYPE].push_back(record);
        }
        // Every row names its sub type's entry, so a sub type of only Other rows gets an empty list.
        if (KnownSubType(row.SUB_TYPE)) _typePartnerDic.GetOrAdd(static_cast<PartnerSubType>(row.SUB_TYPE));
    }
    // Copies shared pointers and not records, so the lists see later updates made through the id
    // map.
    for (auto& [subType, list] : _typePartnerDic) list = bySubType[static_cast<int32_t>(subType)];
    // Comes last because the reply's handler skips partners without a record.
    CServicesPartner::InitParnterPartnerData(1);
}

// Merges the server's list into the records. In these messages playerpartnerid is the config id
// that keys the map, while partnerid is the server's own id, kept as SolePartnerID for later
// requests. Partners the message leaves out keep their values.
void NewPartnerData::InitPartnerDataMsg(const Com::Message::S_PARTNER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__NewPartnerData__InitPartnerDataMsg_S_PARTNER_INFO_Void__Delegate", this, msg);
    for (const Com::Message::PlayerPartnerMessage& entry : msg.playerpartnerlist()) {
        PartnerDataExtend* record = GetPartnerData(entry.playerpartnerid());
        if (!record) {
            engine::LogWarningF("S_PARTNER_INFO: partner {} has no record; skipped", entry.playerpartnerid());
            continue;
        }
        record->SolePartnerID = entry.partnerid();
        record->Level = entry.partnerlevel();
        record->state = entry.partnerfightstatus();
        record->exp = entry.partnerexp();
        // Has to run before the fight branch, because it may set the ZdSkill that PostPartnerPos
        // sends there.
        AddActiveSkill(record->PartnerID, record->Level);
        if (record->state == 1) {
            ChangePartnerItemId(*record);
            PostPartnerPos(record->ZdSkill);
            // Summons the partner again after entering the game.
            CServicesPartner::SendParnterFight(record->SolePartnerID, 1);
        }
    }
}

// Collects LEARN_SKILL from the level rows going down. With "101" at level 1 and "102,103" at
// level 3, a call for level 3 marks 101, 102 and 103 as far as the record lists them. It sets
// states to 1 and clears none, so repeated calls do no harm.
void NewPartnerData::AddActiveSkill(int32_t id, int32_t level) {
    CORV_HOTFIX_HOOK(void, "__NewPartnerData__AddActiveSkill_Int32_Int32_Void__Delegate", this, id, level);
    PartnerDataExtend* record = GetPartnerData(id);
    const T_base_partner_proContainer* pro = LoadConfigManager::PartnerProContainer;
    if (!record || !pro || !record->partnerData) return;
    const int32_t zd = record->partnerData->ZD_SKILLLIST;
    for (int32_t lv = level; lv >= 1; --lv) {
        const T_base_partner_pro* up = pro->GetPartnerUp(id, lv);
        // A level without a row or without a skill to learn is a gap, not the end: lower levels
        // may still teach something.
        if (!up || up->LEARN_SKILL.empty()) continue;
        const std::vector<std::string> learned = config::SplitKeep(up->LEARN_SKILL, ',');
        for (SkillList& skill : record->allSkillList) {
            for (const std::string& piece : learned) {
                if (skill.SkillID == ExtensionMethods::ToInt(piece)) skill.state = 1;
                if (skill.SkillID == zd) record->ZdSkill = zd;
            }
        }
    }
}

// Decides by record.state, so callers store the reply's state before calling this.
void NewPartnerData::ChangePartnerItemId(const PartnerDataExtend& record) {
    CORV_HOTFIX_HOOK(void, "__NewPartnerData__ChangePartnerItemId_PartnerDataExtend_Void__Delegate", this, record);
    if (record.state != 1) {
        UsePartnerId = 0;
        return;
    }
    const T_base_partnerContainer* table = LoadConfigManager::PartnerContainer;
    if (const T_base_partner* row = table ? table->GetPatnerData(record.PartnerID) : nullptr)
        UsePartnerId = row->ITEMID;
    else
        engine::LogWarningF("partner data: partner {} has no table row; the fighting item id kept", record.PartnerID);
}

// Takes both kinds of reply: type 1 activates a partner and type 2 raises its level. Another type
// changes no record but still posts the event, which goes out after the update so that listeners
// read the fresh values.
void NewPartnerData::UpLeveAndActivePartnerInfo(const Com::Message::S_PARTNER_UPLEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__NewPartnerData__UpLeveAndActivePartnerInfo_S_PARTNER_UPLEVEL_Void__Delegate", this, msg);
    if (!GetPartnerData(msg.playerpartnerid())) {
        engine::LogWarningF("S_PARTNER_UPLEVEL: partner {} has no record; ignored", msg.playerpartnerid());
        return;
    }
    if (msg.type() == 1) ActivePartnerData(msg);
    else if (msg.type() == 2) UpLevelPartnerData(msg);
    PostUi(kPartnerUpRes);
}

// Called from UpLeveAndActivePartnerInfo, which posts kPartnerUpRes afterwards; this method adds
// kPartnerActRes with the activated record.
void NewPartnerData::ActivePartnerData(const Com::Message::S_PARTNER_UPLEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__NewPartnerData__ActivePartnerData_S_PARTNER_UPLEVEL_Void__Delegate", this, msg);
    PartnerDataExtend* record = GetPartnerData(msg.playerpartnerid());
    if (!record) return;
    record->SolePartnerID = msg.partnerid();
    record->Level = msg.partnerlevel();
    record->exp = msg.partnerexp();
    record->state = 0;
    // A reply without skills ends here: id, level, experience and state are stored, but no skill
    // is marked and kPartnerActRes is not posted.
    if (msg.partnerskilllist_size() == 0) return;
    const int32_t zd = record->partnerData ? record->partnerData->ZD_SKILLLIST : 0;
    for (const Com::Message::PlayerPartnerSkillMsg& skill : msg.partnerskilllist())
        if (skill.skillid() == zd) record->ZdSkill = skill.skillid();
    AddActiveSkill(record->PartnerID, record->Level);
    // Listeners get a plain pointer to the record, whose ownership stays with this object.
    PostUi(kPartnerActRes, record);
}

// Unlike activation, this leaves state alone, so a fighting partner goes on fighting, and it marks
// the skills named in the reply instead of walking the level rows.
void NewPartnerData::UpLevelPartnerData(const Com::Message::S_PARTNER_UPLEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__NewPartnerData__UpLevelPartnerData_S_PARTNER_UPLEVEL_Void__Delegate", this, msg);
    PartnerDataExtend* record = GetPartnerData(msg.playerpartnerid());
    if (!record) return;
    record->SolePartnerID = msg.partnerid();
    record->Level = msg.partnerlevel();
    record->exp = msg.partnerexp();
    const int32_t zd = record->partnerData ? record->partnerData->ZD_SKILLLIST : 0;
    for (const Com::Message::PlayerPartnerSkillMsg& skill : msg.partnerskilllist()) {
        for (SkillList& entry : record->allSkillList)
            if (entry.SkillID == skill.skillid()) entry.state = 1;
        if (skill.skillid() == zd) record->ZdSkill = zd;
    }
}

// Handles a partner called out or sent to rest. State and item id are settled before the first
// event, so a listener that reads UsePartnerId sees the value that belongs to the reply.
void NewPartnerData::PartnerStateHandle(const Com::Message::S_PARTNER_CALL& msg) {
    CORV_HOTFIX_HOOK(void, "__NewPartnerData__PartnerStateHandle_S_PARTNER_CALL_Void__Delegate", this, msg);
    PartnerDataExtend* record = GetPartnerData(msg.playerpartnerid());
    if (!record) {
        engine::LogWarningF("S_PARTNER_CALL: partner {} has no record; ignored", msg.playerpartnerid());
        return;
    }
    record->state = msg.partnerfightstatus();
    ChangePartnerItemId(*record);
    PostUi(kSetPartnerSkillCD);
    // Also for a partner sent to rest: the button keeps its skill.
    PostPartnerPos(record->ZdSkill);
    PostUi(kPartnerUpRes);
}

// Tries the active-skill table first and the T_base_fz_skill table second. The fallback hangs on
// found and not on base, so a row whose base skill is 0 is still posted.
void NewPartnerData::PostPartnerPos(int32_t zdSkill) {
    CORV_HOTFIX_HOOK(void, "__NewPartnerData__PostPartnerPos_Int32_Void__Delegate", nullptr, zdSkill);
    bool found = false;
    int32_t base = RowBaseSkill(LoadConfigManager::ZdSkillContainer, zdSkill, found);
    if (!found) base = RowBaseSkill(LoadConfigManager::FzSkillContainer, zdSkill, found);
    if (!found) return;
    PostUi(kSetPartnerPos, zdSkill, base);
}

// Judges whether the role's marriage stage and level allow activating the partner. NEED_PAR
// "1,3;2,10" asks for stage 3 and level 10: a role at stage 3 and level 9 is refused, one at stage
// 4 and level 10 is accepted. The result is a reference to one shared object, so copy what you
// need before asking about another partner.
const PartnerActiveInfo& NewPartnerData::CheckIsActive(int32_t id) {
    CORV_HOTFIX_HOOK(const PartnerActiveInfo&, "__NewPartnerData__CheckIsActive_Int32_PartnerActiveInfo__Delegate", this,
                     id);
    PartnerActiveInfo& info = _partnerActiveInfo;
    // Cleared first so that the early returns below do not hand out the previous partner's answer.
    info.Clear();
    const PartnerDataExtend* record = GetPartnerData(id);
    if (!record || !record->partnerData) return info;
    const T_base_partner& row = *record->partnerData;
    // No requirement means activation is open at once; the tip and the cost item stay cleared.
    if (row.NEED_PAR.empty()) {
        info.CanAcitve = true;
        return info;
    }
    const std::vector<std::string> parts = config::SplitKeep(row.NEED_PAR, ';');
    std::vector<std::string> stage, level;
    // With fewer than two parts both lists stay empty, so the size check below catches that case
    // as well. Parts after the second are ignored.
    if (parts.size() >= 2) {
        config::SplitKeep(parts[0], ',', stage);
        config::SplitKeep(parts[1], ',', level);
    }
    if (stage.size() < 2 || level.size() < 2) {
        engine::LogErrorF("t_base_partner: partner {} NEED_PAR \"{}\" is not two parts of a type and a number; the "
                          "partner cannot be activated",
                          id, row.NEED_PAR);
        return info;
    }
    // The order is fixed: "2,10;1,3" fails both type checks, which leaves Stage and Level at 0 and
    // CanAcitve false.
    const bool stageTyped = ExtensionMethods::ToInt(stage[0]) == kNeedStage;
    const bool levelTyped = ExtensionMethods::ToInt(level[0]) == kNeedLevel;
    info.Stage = stageTyped ? ExtensionMethods::ToInt(stage[1]) : 0;
    info.Level = levelTyped ? ExtensionMethods::ToInt(level[1]) : 0;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without role data the role counts as stage 0 and level 0, so a requirement above 0 is not
    // met.
    const int32_t haveStage = role ? role->MarryUpStage : 0;
    const int32_t haveLevel = role ? role->MarryUpLevel : 0;
    info.CanAcitve = stageTyped && haveStage >= info.Stage && levelTyped && haveLevel >= info.Level;
    // The colours go this way round in the game's own texts.
    const std::string_view colour = info.CanAcitve ? UIConst::Font_C17 : UIConst::Font_C7;
    // Filled in whether or not the requirement is met; the colour marks the difference. The text
    // takes colour, stage and level in this order, with the two numbers as written in the table.
    info.ErrTip = std::string(UIConst::Font_C6) +
                  DebugTrace::Printf(common::GameTexts::Language("Partner", "activeState_2"), colour, stage[1], level[1]);
    const T_base_partnerContainer* table = LoadConfigManager::PartnerContainer;
    info.ItemStr = table ? table->GetCostItem(id) : nullptr;
    return info;
}

// Builds the line announcing the next skill the partner can learn, or an empty string when the
// lookup names none or the level table is not loaded.
std::string NewPartnerData::GetNextSkillTip(int32_t level, int32_t id) const {
    CORV_HOTFIX_HOOK(std::string, "__NewPartnerData__GetNextSkillTip_Int32_Int32_String__Delegate", this, level, id);
    const T_base_partner_proContainer* pro = LoadConfigManager::PartnerProContainer;
    if (!pro) return {};
    int32_t learnLevel = 0;
    // The lookup returns the skill id as text and writes its level to learnLevel, so learnLevel
    // has a meaning only after this call. Skill "103" at level 5 puts "5" and the name stored
    // under "103" into the text.
    const std::string skill = pro->GetNextCanLearnSkillId(level, id, learnLevel);
    if (skill.empty()) return {};
    return DebugTrace::Printf(common::GameTexts::Language("Partner", "LearnSkillOnLevel"), std::to_string(learnLevel),
                              common::GameTexts::Language("PartnerSkillName", skill));
}
