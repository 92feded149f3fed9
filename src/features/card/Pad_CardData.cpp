/*
 * Keeps the player's card and ability-skill state and answers questions about it by joining that
 * state with the config tables. InitData comes first, since it indexes the skill rows and sets
 * every learned skill to 0; property syncs and server replies then fill in levels, experience and
 * points. CheckSingleRed recomputes the red-dot flags, which the flag getters only read, so a flag
 * is as fresh as the last check. List queries return references to shared scratch containers that
 * the next call of the same query refills.
 */
#include "features/card/Pad_CardData.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tujian.h"
#include "config/tables/T_base_tujian_card.h"
#include "config/tables/T_base_tujian_show.h"
#include "engine/Log.h"
#include "features/card/PadCardEvents.h"
#include "features/card/StrongCard.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/card.pb.h"
#include "protocol/proto/skill.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolPopTip.h"
#include "world/entity/PlayerManager.h"

namespace {
// Handlers and property receivers find the object by this name, so the string must match theirs.
const PadDataManager::Registration<Pad_CardData> kRegistration("CardData");

// PadEffectEvents.ShowCardLevelUp: the collection level-up effect (the effect layer is above).
constexpr uint16_t kShowCardLevelUp = 39973;

// Without a tooltip manager the text is dropped; callers do not depend on it being shown.
void FloatMid(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Returns null both for an unloaded table and for an unknown id. The code below relies on this: a
// stored skill id without a row counts as not learned.
const T_base_bd_skill* BdSkill(int32_t skillId) {
    const auto* table = LoadConfigManager::BdSkillContainer;
    return table ? table->dict.Get(skillId) : nullptr;
}

// The rows stay owned by the config table. Callers get null when the table is not loaded and have
// to check for it.
const std::vector<T_base_tujian_card>* CardRows() {
    const auto* table = LoadConfigManager::TujianCardContainer;
    return table ? &table->list : nullptr;
}

const std::vector<T_base_tujian_show>* ShowRows() {
    const auto* table = LoadConfigManager::TujianShowContainer;
    return table ? &table->list : nullptr;
}

// The "attr,value;attr,value" rule of the fight value: BATTLE_RATE times the value, truncated
// pair by pair; attributes without a fighter-property row add nothing.
int32_t TextFightValue(std::string_view text) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    if (!table) return 0;
    int32_t sum = 0;
    config::ForEachPiece(text, ';', [&](std::string_view part) {
        // A piece without a value is skipped and does not end the walk.
        if (config::PieceCount(part) < 2) return;
        const T_base_fighter_property* row = table->dict.Get(std::string(config::PieceAt(part, 0)));
        if (!row) return;
        const float rate = ExtensionMethods::ToFloat(row->BATTLE_RATE);
        // Truncating each pair matters. With a rate of 0.5 for both attributes, values 3 and 5
        // give 1 + 2 = 3, while truncating the total of 4.0 would give 4.
        sum += int32_t(std::trunc(rate * float(ExtensionMethods::ToInt(config::PieceAt(part, 1)))));
    });
    return sum;
}

bool Contains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Uses find and not operator[], so asking for an unknown key neither adds an entry nor needs a
// mutable map.
bool Flag(const std::map<int32_t, bool>& map, int32_t key) {
    auto it = map.find(key);
    return it != map.end() && it->second;
}

// A pass lowers every flag instead of clearing the map: a missing key reads false as well, and
// the nodes are kept for the next pass (the red-dot pass allocates nothing).
void LowerAll(std::map<int32_t, bool>& map) {
    for (auto& entry : map) entry.second = false;
}
}  // namespace

// The be-stronger list is a shared pointer because CheckSingleRed also hands it to the role data.
Pad_CardData::Pad_CardData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongCard>()) {
    // Sizing hints only.
    _tempTujianList.reserve(500);
    _tempCard.reserve(100);
}

Pad_CardData::~Pad_CardData() = default;

// ---------------------------------------------------------------- set-up

void Pad_CardData::InitData() {
    // The page check only logs rows with a bad page; the red-dot walk does its own range test. The
    // open pages are rebuilt from a comma list, so a value of "1,3" opens pages 1 and 3 only. If
    // the general value is missing, the list stays empty and CheckPageOpen answers false for every
    // page.
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__InitData_Void__Delegate", this);
    InitAbilityData();
    // Pages outside the panel's numbering are left out of every red-dot walk.
    if (const auto* rows = ShowRows())
        for (const T_base_tujian_show& row : *rows)
            if (row.PAGE < 0 || row.PAGE >= kPages)
                engine::LogErrorF("card entry {}: page {} outside 0-{}, skipped", row.ID, row.PAGE, kPages - 1);
    _pageOpenConfig.clear();
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("tujian_open_page");
    if (!row) {
        engine::LogWarning("card pages: general value tujian_open_page missing, no page opened");
        return;
    }
    config::ForEachPiece(row->VALUE, ',',
                         [this](std::string_view part) { _pageOpenConfig.push_back(ExtensionMethods::ToInt(part)); });
}

// Groups the skill rows of one NEW_TYPE by base skill, and the base skills by MINI_TYPE. Learned
// ids go back to 0 here, so running it again forgets them until skill data arrives from the server
// once more.
void Pad_CardData::InitAbilityData() {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__InitAbilityData_Void__Delegate", this);
    AbilityData.Clear();
    SkillData.clear();
    const auto* table = LoadConfigManager::BdSkillContainer;
    if (!table) return;
    for (const T_base_bd_skill& row : table->list) {
        if (row.NEW_TYPE != kSkillNewType) continue;
        if (!AbilityData.ContainsKey(row.BASE_SKILL_ID)) {
            AbilityData.Set(row.BASE_SKILL_ID, {});
            SkillData[row.BASE_SKILL_ID] = 0;
        }
        // Stores pointers into the config list, which must therefore stay in place while
        // AbilityData is used. Table order is kept: other methods take the first row as the
        // starting level and the last as the highest, so the table has to list levels in ascending
        // order.
        AbilityData.At(row.BASE_SKILL_ID).push_back(&row);
        std::vector<int32_t>& page = AbilityPageData.GetOrAdd(row.MINI_TYPE);
        // AbilityPageData is not cleared above, so this test also stops a second run from listing
        // a base skill twice, besides handling the several level rows of one skill.
        if (!Contains(page, row.BASE_SKILL_ID)) page.push_back(row.BASE_SKILL_ID);
    }
}

// ---------------------------------------------------------------- property sync

void Pad_CardData::UpdatePlayerLvl(int32_t value, int32_t type) {
    // Type 1 sets the level silently. Otherwise a rise shows a message with the points of every
    // level gained: going from 3 to 5 adds the POINT of rows 4 and 5. The sum needs the old level,
    // so PlayerLvl is overwritten last.
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdatePlayerLvl_Int32_Int32_Void__Delegate", this, value, type);
    if (type != 1 && value > PlayerLvl) {
        int32_t points = 0;
        if (const auto* table = LoadConfigManager::TujianContainer)
            for (int32_t lvl = PlayerLvl + 1; lvl <= value; ++lvl)
                if (const T_base_tujian* row = table->dict.Get(lvl)) points += row->POINT;
        FloatMid(common::StringFormat::Format(common::GameTexts::Language("card", "lvluptip"), value, points));
        PostUi(kShowCardLevelUp);
    }
    PlayerLvl = value;
}

void Pad_CardData::UpdateTypeExp(const std::string& strvalue) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdateTypeExp_String_Void__Delegate", this, strvalue);
    // Pieces are matched to slots by position. Surplus pieces are ignored, and slots beyond the
    // end of a short list keep their old value.
    size_t i = 0;
    config::ForEachPiece(strvalue, ',', [this, &i](std::string_view part) {
        if (i < TypeExp.size()) TypeExp[i] = ExtensionMethods::ToInt(part);
        ++i;
    });
}

void Pad_CardData::UpdateSkillPoint(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdateSkillPoint_Int32_Void__Delegate", this, value);
    SkillPoint = value;
    PostUi(PadCardEvents::UpdateAbilityData);
}

void Pad_CardData::UpdateCardExp(int32_t value, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdateCardExp_Int32_Int32_Void__Delegate", this, value, type);
    // Subtracts in 64 bits so the difference cannot overflow. Only a gain is announced, and never
    // for type 1; a drop, such as experience being spent, is stored without a message.
    const int64_t gain = int64_t(value) - CardExp;
    if (type != 1 && gain > 0) FloatMid(common::StringFormat::Format(common::GameTexts::Language("card", "getcardexp"), gain));
    CardExp = value;
}

void Pad_CardData::UpdataCardLevel(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdataCardLevel_String_Void__Delegate", this, value);
    // Merges "id,level" pairs into the known levels: "7,3;9,1" sets card 7 to level 3 and card 9
    // to level 1, while cards not named keep theirs. Pieces without exactly two parts are skipped.
    config::ForEachPiece(value, ';', [this](std::string_view part) {
        if (config::PieceCount(part) != 2) return;
        _cardLvl[ExtensionMethods::ToInt(config::PieceAt(part, 0))] =
            ExtensionMethods::ToInt(config::PieceAt(part, 1));
    });
}

void Pad_CardData::UpdateTargetReceive(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdateTargetReceive_String_Void__Delegate", this, value);
    // Unlike the card levels, this text carries the whole list, so the old ids are dropped first.
    _receiveTarget.clear();
    config::ForEachPiece(value, ',',
                         [this](std::string_view part) { _receiveTarget.push_back(ExtensionMethods::ToInt(part)); });
}

// ---------------------------------------------------------------- replies

void Pad_CardData::HandleTujianCardUpgrade(const Com::Message::S_TUJIAN_CARD_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__HandleTujianCardUpgrade_S_TUJIAN_CARD_UPGRADE_Void__Delegate", this, &msg);
    // Written directly, so no experience message appears. A property sync that later brings the
    // same value has a gain of 0 and stays quiet too.
    CardExp = msg.cardexp();
    _cardLvl[msg.id()] = msg.level();
    // Looks up the row of the level just reached and shows its collection experience. A missing
    // row or tooltip costs only that message; the level is already stored and the UI message still
    // goes out.
    if (const T_base_tujian_card* row = GetCardData(msg.id(), msg.level())) {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (tips && tips->ToolPopTip)
            tips->ToolPopTip->ShowMoney("+" + std::to_string(row->TUJIAN_EXP), TipType::TYPE_TUJIAN_EXP, "");
    }
    PostUi(PadCardEvents::UpdateTogData);
}

void Pad_CardData::HandleTujianCardSuit(const Com::Message::S_TUJIAN_CARD_SUIT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__HandleTujianCardSuit_S_TUJIAN_CARD_SUIT_Void__Delegate", this, &msg);
    // Added at once so the claimed state shows without waiting for a property sync; the next sync
    // replaces the whole list.
    _receiveTarget.push_back(msg.id());
    PostUi(PadCardEvents::UpdateTogData);
}

void Pad_CardData::HandleGetSkillData(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__HandleGetSkillData_S_GET_SKILL_DATA_Void__Delegate", this, &msg);
    // Learned skills are stored under their base id, one id per base. Rows of another NEW_TYPE and
    // unknown ids are passed over, and bases the message does not mention keep their value.
    for (const auto& entry : msg.bdskillmsg()) {
        const T_base_bd_skill* row = BdSkill(entry.skillid());
        if (row && row->NEW_TYPE == kSkillNewType) SkillData[row->BASE_SKILL_ID] = entry.skillid();
    }
}

void Pad_CardData::HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__HandleUpgradeSkill_S_BD_SKILL_UPGRADE_Void__Delegate", this, &msg);
    const T_base_bd_skill* before = BdSkill(msg.skillid());
    const T_base_bd_skill* after = BdSkill(msg.newskillid());
    // Accepts the new id only if both rows exist and the level does not fall. It is filed under
    // the base id of the old row, and the panel is told to refresh in either case.
    if (before && after && after->SKILL_LEVEL >= before->SKILL_LEVEL) SkillData[before->BASE_SKILL_ID] = msg.newskillid();
    PostUi(PadCardEvents::UpdateAbilityData);
}

void Pad_CardData::HandleResetBdSkill(const Com::Message::S_BD_SKILL_RESET& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__HandleResetBdSkill_S_BD_SKILL_RESET_Void__Delegate", this, &msg);
    // The base ids are copied out first, then each is set to 0, which keeps the keys in SkillData
    // and marks the skills as not learned.
    _tempskillids.clear();
    for (const auto& [base, skillId] : SkillData) _tempskillids.push_back(base);
    for (int32_t base : _tempskillids) SkillData[base] = 0;
    // The points must be set before the check, which compares them with each skill's price, and
    // the check must come before the messages so that listeners read the new flags.
    SkillPoint = msg.skillpoint();
    CheckSkillRed();
    PostUi(uint16_t(PadCardEvents::UpdateAbilityData));
    PostUi(uint16_t(PadCardEvents::UpdateTogRed));
    FloatMid(common::GameTexts::Language("card", "resetsuc"));
}

// ---------------------------------------------------------------- collection queries

bool Pad_CardData::ShownForRole(const T_base_tujian_show& row, bool levelFilter) {
    // Tests sex, career and, if asked, level. SEX 2 and CAREER 0 fit everyone, and a negative
    // TYPE_LEVEL means no level limit. Without a role, sex becomes -1 and level 0; the separate
    // test for a negative SEX keeps such a row from matching that -1.
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__ShownForRole_Object_Boolean_Boolean__Delegate", nullptr, &row, levelFilter);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t sex = role ? int64_t(role->sex) : -1;
    const int32_t career = role ? role->CAREER : 0;
    if (row.SEX != 2 && (row.SEX < 0 || row.SEX != sex)) return false;
    if (row.CAREER != 0 && row.CAREER != career) return false;
    if (levelFilter && row.TYPE_LEVEL >= 0 && int64_t(row.TYPE_LEVEL) > int64_t(role ? role->level : 0)) return false;
    return true;
}

bool Pad_CardData::CheckPageOpen(int32_t page) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__CheckPageOpen_Int32_Boolean__Delegate", this, page);
    return Contains(_pageOpenConfig, page);
}

// Takes entries above the player's level as well, unlike the grouped query below. The result is a
// shared list, so copy it if it has to survive the next call.
const Pad_CardData::ShowList& Pad_CardData::GetTujianDataByPage(int32_t page) {
    CORV_HOTFIX_HOOK(const ShowList&, "__Pad_CardData__GetTujianDataByPage_Int32_List__Delegate", this, page);
    _tempTujianList.clear();
    if (const auto* rows = ShowRows())
        for (const T_base_tujian_show& row : *rows)
            if (row.PAGE == page && ShownForRole(row, false)) _tempTujianList.push_back(&row);
    return _tempTujianList;
}

// Groups the page's entries by TYPE and leaves out those above the player's level. GetTypeRed
// calls this too, which refills the map behind a reference obtained earlier.
const Pad_CardData::TypeMap& Pad_CardData::GetTujianTypeDataByPage(int32_t page) {
    CORV_HOTFIX_HOOK(const TypeMap&, "__Pad_CardData__GetTujianTypeDataByPage_Int32_Dictionary__Delegate", this, page);
    _tempTujianDic.Clear();
    if (const auto* rows = ShowRows())
        for (const T_base_tujian_show& row : *rows)
            if (row.PAGE == page && ShownForRole(row, true)) _tempTujianDic.GetOrAdd(row.TYPE).push_back(&row);
    return _tempTujianDic;
}

int32_t Pad_CardData::GetTypeExp(int32_t page) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetTypeExp_Int32_Int32__Delegate", this, page);
    // Pages count from 1 and slots from 0, so page 1 reads slot 0. Page 0 and pages past the last
    // give 0.
    const int32_t slot = page - 1;
    return slot >= 0 && slot < kPages ? TypeExp[size_t(slot)] : 0;
}

// ---------------------------------------------------------------- card queries

int32_t Pad_CardData::GetCurLvl(int32_t id) const {
    // A card the server never reported reads as level 0, which is the same as not active.
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetCurLvl_Int32_Int32__Delegate", this, id);
    auto it = _cardLvl.find(id);
    return it == _cardLvl.end() ? 0 : it->second;
}

bool Pad_CardData::CardIsActive(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__CardIsActive_Int32_Boolean__Delegate", this, id);
    return GetCurLvl(id) > 0;
}

// A card has one row per level, so both id and level must match. This is a linear walk through the
// table, which is worth remembering before calling it in a loop.
const T_base_tujian_card* Pad_CardData::GetCardData(int32_t id, int32_t lvl) const {
    CORV_HOTFIX_HOOK(const T_base_tujian_card*, "__Pad_CardData__GetCardData_Int32_Int32_Object__Delegate", this, id,
                     lvl);
    if (const auto* rows = CardRows())
        for (const T_base_tujian_card& row : *rows)
            if (row.ID == id && row.LEVEL == lvl) return &row;
    return nullptr;
}

const T_base_tujian_card* Pad_CardData::GetCurCardData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_tujian_card*, "__Pad_CardData__GetCurCardData_Int32_Object__Delegate", this, id);
    const int32_t lvl = GetCurLvl(id);
    return lvl < 1 ? nullptr : GetCardData(id, lvl);
}

// An inactive card is at level 0, so its next row is level 1. A card at its highest level has no
// next row and gives null.
const T_base_tujian_card* Pad_CardData::GetNextCardData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_tujian_card*, "__Pad_CardData__GetNextCardData_Int32_Object__Delegate", this, id);
    return GetCardData(id, GetCurLvl(id) + 1);
}

int32_t Pad_CardData::GetCardType(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetCardType_Int32_Int32__Delegate", this, id);
    // The first row with the id decides, so all level rows of a card are expected to share one
    // TYPE. An unknown id gives 0.
    if (const auto* rows = CardRows())
        for (const T_base_tujian_card& row : *rows)
            if (row.ID == id) return row.TYPE;
    return 0;
}

// Type -1 takes all cards. The duplicate test is needed because each level has its own row; ids
// come out in the order they first appear in the table. The list is shared and refilled by the
// next call.
const std::vector<int32_t>& Pad_CardData::GetCardIDs(int32_t type) {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__Pad_CardData__GetCardIDs_Int32_List__Delegate", this, type);
    _tempCard.clear();
    if (const auto* rows = CardRows())
        for (const T_base_tujian_card& row : *rows)
            if ((type == -1 || row.TYPE == type) && !Contains(_tempCard, row.ID)) _tempCard.push_back(row.ID);
    return _tempCard;
}

int32_t Pad_CardData::GetMaxCardProgress(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetMaxCardProgress_Int32_Int32__Delegate", this, type);
    const auto* rows = CardRows();
    if (!rows) return 0;
    // Counts level rows and not cards: two cards of this type with five levels each give 10.
    return int32_t(std::count_if(rows->begin(), rows->end(), [type](const T_base_tujian_card& r) { return r.TYPE == type; }));
}

// Counts cards above level 0, whatever their level, so it is not on the same scale as
// GetMaxCardProgress.
int32_t Pad_CardData::GetActiveNum(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetActiveNum_Int32_Int32__Delegate", this, type);
    int32_t n = 0;
    for (const auto& [id, lvl] : _cardLvl)
        if (lvl > 0 && GetCardType(id) == type) ++n;
    return n;
}

bool Pad_CardData::TargetHaveReceive(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__TargetHaveReceive_Int32_Boolean__Delegate", this, id);
    return Contains(_receiveTarget, id);
}

// ---------------------------------------------------------------- ability skill queries

const std::vector<const T_base_bd_skill*>* Pad_CardData::SkillRows(int32_t baseid) const {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_bd_skill*>*, "__Pad_CardData__SkillRows_Int32_List__Delegate", this,
                     baseid);
    return AbilityData.Find(baseid);
}

int32_t Pad_CardData::GetMaxSkillLvl(int32_t baseid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetMaxSkillLvl_Int32_Int32__Delegate", this, baseid);
    const auto* rows = SkillRows(baseid);
    // The row count serves as the highest level, which holds as long as the table has one row per
    // level starting at 1.
    return rows ? int32_t(rows->size()) : 0;
}

int32_t Pad_CardData::GetCurSkillLvl(int32_t baseid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetCurSkillLvl_Int32_Int32__Delegate", this, baseid);
    auto it = SkillData.find(baseid);
    if (it == SkillData.end()) return 0;
    const T_base_bd_skill* row = BdSkill(it->second);
    return row ? row->SKILL_LEVEL : 0;
}

int32_t Pad_CardData::GetTotalSkillLevel(int32_t minitype) const {
    // Adds the current levels of the base skills filed under this MINI_TYPE. Skills not learned
    // add 0, and an unknown type gives 0.
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetTotalSkillLevel_Int32_Int32__Delegate", this, minitype);
    const std::vector<int32_t>* bases = AbilityPageData.Find(minitype);
    int32_t sum = 0;
    if (bases)
        for (int32_t base : *bases) sum += GetCurSkillLvl(base);
    return sum;
}

const T_base_bd_skill* Pad_CardData::GetCurSkillData(int32_t baseid) const {
    CORV_HOTFIX_HOOK(const T_base_bd_skill*, "__Pad_CardData__GetCurSkillData_Int32_Object__Delegate", this, baseid);
    auto it = SkillData.find(baseid);
    if (it == SkillData.end()) return nullptr;
    // A skill that is not learned falls back to its first row, so the panel has something to show.
    // Callers cannot tell the two cases apart by the result; GetCurSkillLvl can.
    if (const T_base_bd_skill* row = BdSkill(it->second)) return row;
    const auto* rows = SkillRows(baseid);
    return rows && !rows->empty() ? rows->front() : nullptr;
}

const T_base_bd_skill* Pad_CardData::GetNextSkillData(int32_t baseid) const {
    CORV_HOTFIX_HOOK(const T_base_bd_skill*, "__Pad_CardData__GetNextSkillData_Int32_Object__Delegate", this, baseid);
    auto it = SkillData.find(baseid);
    if (it == SkillData.end()) return nullptr;
    // The next level is found by adding 1 to the skill id, so the ids of one skill must be
    // consecutive. With 101 learned the result is row 102. With nothing learned and a first row of
    // 100 it is 101, the second level, to match GetCurSkillData returning the first.
    if (BdSkill(it->second)) return BdSkill(it->second + 1);
    const auto* rows = SkillRows(baseid);
    return rows && !rows->empty() ? BdSkill(rows->front()->SKILL_ID + 1) : nullptr;
}

const T_base_bd_skill* Pad_CardData::GetMaxSkillData(int32_t baseid) const {
    CORV_HOTFIX_HOOK(const T_base_bd_skill*, "__Pad_CardData__GetMaxSkillData_Int32_Object__Delegate", this, baseid);
    const auto* rows = SkillRows(baseid);
    return rows && !rows->empty() ? rows->back() : nullptr;
}

bool Pad_CardData::CheckBeforeSkill(int32_t baseid) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__CheckBeforeSkill_Int32_Boolean__Delegate", this, baseid);
    int32_t unused = 0;
    return CheckBeforeSkill(baseid, unused);
}

bool Pad_CardData::CheckBeforeSkill(int32_t baseid, int32_t& beforeid) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__CheckBeforeSkill_Int32_Int32_Boolean__Delegate", this, baseid, beforeid);
    // Set before any return, so the caller never reads an old value. It stays 0 when there is no
    // prerequisite, and is filled in even when the answer is false, so the missing skill can be
    // named.
    beforeid = 0;
    const auto* rows = SkillRows(baseid);
    if (!rows) return false;
    auto learned = SkillData.find(baseid);
    int32_t skillId = learned == SkillData.end() ? 0 : learned->second;
    // The requirement is read from the learned row, or from the first row when nothing is learned
    // yet.
    if (!BdSkill(skillId)) skillId = rows->empty() ? 0 : rows->front()->SKILL_ID;
    const T_base_bd_skill* row = BdSkill(skillId);
    if (!row) return false;
    const T_base_bd_skill* before = BdSkill(row->BEFORE_SKILL_ID);
    if (!before) return true;
    beforeid = before->SKILL_ID;
    auto have = SkillData.find(before->BASE_SKILL_ID);
    // Compares ids and not levels, which works because ids rise with the level within one base. If
    // 205 is required, a learned 207 passes, while 203 or 0 fails.
    return have != SkillData.end() && have->second >= row->BEFORE_SKILL_ID;
}

// ---------------------------------------------------------------- red dots

bool Pad_CardData::GetTujianRed(int32_t page) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__GetTujianRed_Int32_Boolean__Delegate", this, page);
    return Flag(_tujianRed, page);
}
bool Pad_CardData::GetSkillRed(int32_t baseid) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__GetSkillRed_Int32_Boolean__Delegate", this, baseid);
    return Flag(_skillRed, baseid);
}
bool Pad_CardData::GetCardRed(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__GetCardRed_Int32_Boolean__Delegate", this, id);
    return Flag(_cardRed, id);
}

bool Pad_CardData::GetBreakRed(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__GetBreakRed_Int32_Boolean__Delegate", this, type);
    // The slots run opposite to the types: type 2 is in slot 0 and type 1 in slot 1.
    // CheckCardBreakRed writes them the same way.
    if (type == 2) return _breakRed[0];
    if (type == 1) return _breakRed[1];
    return false;
}

bool Pad_CardData::IsTujianRed(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__IsTujianRed_Int32_Boolean__Delegate", this, id);
    auto* mission = PadDataManager::Get<MissionData>("_missionData");
    const PlayerTaskData* task = mission ? mission->GetTujianTask(id) : nullptr;
    // Red means that the entry's task exists and its SubmitState is 1; without mission data
    // nothing is red.
    return task && task->SubmitState == 1;
}

// Gives one flag per type group, in the iteration order of GetTujianTypeDataByPage, so the caller
// can match them by position. A page without visible entries gives no list at all, as opposed to a
// list of false flags.
std::optional<std::vector<bool>> Pad_CardData::GetTypeRed(int32_t page) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<bool>>, "__Pad_CardData__GetTypeRed_Int32_List__Delegate", this, page);
    const auto& groups = GetTujianTypeDataByPage(page);
    if (groups.empty()) return std::nullopt;
    std::vector<bool> out;
    out.reserve(groups.size());
    for (const auto& [type, rows] : groups)
        out.push_back(std::any_of(rows.begin(), rows.end(), [this](const T_base_tujian_show* r) { return IsTujianRed(r->ID); }));
    return out;
}

bool Pad_CardData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__CheckSingleRed_Boolean__Delegate", this);
    _strong->Clear();
    // The card abilities join the role's be-stronger list like the other growth features.
    if (auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData")) role->StrongRed.AddList(_strong);
    // The order matters: the collection check lowers all page flags, so run later it would wipe
    // what the skill and card checks set. Each result goes into its own variable because all three
    // must run for their flags; joining the calls with || would stop at the first true one.
    const bool tujian = CheckTujianRed();
    const bool skill = CheckSkillRed();
    _strong->Add(StrongEnum::CARD_SKILL, skill);
    const bool card = CheckCardRed();
    return tujian || skill || card;
}

bool Pad_CardData::CheckTujianRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__CheckTujianRed_Boolean__Delegate", this);
    LowerAll(_tujianRed);
    // The toggle state is cached per page for this pass only. Resetting the optionals forces one
    // new query for each page that has a visible entry, however many entries it holds.
    for (auto& entry : _togshow) entry.second.reset();
    const auto* rows = ShowRows();
    if (!rows) return false;
    bool any = false;
    for (const T_base_tujian_show& row : *rows) {
        // The range test comes first so that a bad page number never becomes a key in the maps.
        if (row.PAGE < 0 || row.PAGE >= kPages || !ShownForRole(row, true)) continue;
        std::optional<bool>& shown = _togshow[row.PAGE];
        if (!shown) shown = CheckToggleShow(PadName, row.PAGE);
        if (*shown && IsTujianRed(row.ID)) {
            _tujianRed[row.PAGE] = true;
            any = true;
        }
    }
    return any;
}

bool Pad_CardData::CheckSkillRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__CheckSkillRed_Boolean__Delegate", this);
    if (!CheckToggleShow(0)) return false;
    LowerAll(_skillRed);
    // Page 0 belongs to the ability skills, so its flag is decided here and replaces what the
    // collection check left there.
    _tujianRed[0] = false;
    bool any = false;
    for (const auto& [base, rows] : AbilityData) {
        auto learned = SkillData.find(base);
        const bool none = learned == SkillData.end() || !BdSkill(learned->second);
        // For a skill not yet learned the first row is the one to buy, while GetNextSkillData
        // would return the second, hence the separate case. A skill without a further row is
        // skipped.
        const T_base_bd_skill* next = none ? (rows.empty() ? nullptr : rows.front()) : GetNextSkillData(base);
        if (!next) continue;
        // All three must hold: the prerequisite, the study level and the points. With level 20 and
        // 3 points, a row asking for level 20 and 3 points is red, as both limits are inclusive.
        const bool red = CheckBeforeSkill(base) && PlayerLvl >= next->STUDY_LEVEL && SkillPoint >= next->SKILL_POINT;
        _skillRed[base] = red;
        if (red) {
            _tujianRed[0] = true;
            any = true;
        }
    }
    return any;
}

bool Pad_CardData::CheckCardRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_CardData__CheckCardRed_Boolean__Delegate", this);
    _tujianRed[kRolePageType2] = false;
    _tujianRed[kRolePageType1] = false;
    LowerAll(_cardRed);
    if (const auto* rows = CardRows()) {
        for (const T_base_tujian_card& row : *rows) {
            // Type 2 has its own page; every other type is counted on the type 1 page.
            const int32_t key = row.TYPE == 2 ? kRolePageType2 : kRolePageType1;
            const int32_t lvl = GetCurLvl(row.ID);
            bool red = false;
            if (lvl <= 0) {
                // An inactive card is red when the bag holds enough of its "item,count" cost. Any
                // other shape of the text, or an item counter that is not set, leaves it unlit.
                if (config::PieceCount(row.COST_ITEM) == 2) {
                    const int32_t item = ExtensionMethods::ToInt(config::PieceAt(row.COST_ITEM, 0));
                    const int32_t need = ExtensionMethods::ToInt(config::PieceAt(row.COST_ITEM, 1));
                    red = ItemNum && ItemNum(item) >= need;
                }
            } else {
                // An active card is judged only by the row directly above its level. At level 3
                // the LEVEL 4 row decides, and with an EXP of 500 a CardExp of 500 is enough.
                red = row.LEVEL == lvl + 1 && CardExp >= row.EXP;
            }
            if (red) {
                _tujianRed[key] = true;
                _cardRed[row.ID] = true;
            }
        }
    }
    // Must run before the flags are combined below, since it fills the two break flags they use.
    CheckCardBreakRed();
    // Both references stay valid although the second lookup may add an entry, because a std::map
    // does not move its nodes.
    bool& red2 = _tujianRed[kRolePageType2];
    bool& red1 = _tujianRed[kRolePageType1];
    // The toggle limits only the page flag; the flags of single cards in _cardRed stay as
    // computed.
    red2 = (red2 || _breakRed[0]) && CheckToggleShow(kRolePageType2);
    red1 = (red1 || _breakRed[1]) && CheckToggleShow(kRolePageType1);
    return red2 || red1;
}

void Pad_CardData::CheckCardBreakRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__CheckCardBreakRed_Void__Delegate", this);
    _breakRed = {false, false};
    // The bag comes through a callback that may be unset or return null; both break flags are then
    // false.
    const ItemPack* bag = BagItems ? BagItems() : nullptr;
    if (!bag) return;
    for (const auto& [slot, item] : *bag) {
        // Once both types are found, the rest of the bag cannot change the result.
        if (_breakRed[0] && _breakRed[1]) return;
        const T_base_item* config = item ? item->ItemConfig : nullptr;
        if (!config || config->TYPE != kCardItemType || config->SUB_TYPE != kCardItemSubType) continue;
        // EFFECT_VALUE1 holds the id of the card the item belongs to. Items of inactive cards do
        // not count here, and cards of types other than 1 and 2 light nothing.
        if (!CardIsActive(config->EFFECT_VALUE1)) continue;
        const int32_t type = GetCardType(config->EFFECT_VALUE1);
        if (type == 2) _breakRed[0] = true;
        else if (type == 1) _breakRed[1] = true;
    }
}

// ---------------------------------------------------------------- fight value

int32_t Pad_CardData::GetFightValue() const {
    // The sum of the skill and card parts, which the be-stronger guide takes as this feature's
    // score.
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetFightValue_Int32__Delegate", this);
    return GetSkillFightValue() + GetCardFightValue();
}

int32_t Pad_CardData::GetSkillFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetSkillFightValue_Int32__Delegate", this);
    int32_t sum = 0;
    for (const auto& [base, skillId] : SkillData)
        if (const T_base_bd_skill* row = BdSkill(skillId)) sum += TextFightValue(row->SKILL_EFFECT3);
    return sum;
}

int32_t Pad_CardData::GetCardFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_CardData__GetCardFightValue_Int32__Delegate", this);
    int32_t sum = 0;
    for (const auto& [id, lvl] : _cardLvl) {
        const int32_t type = GetCardType(id);
        // Only types 1 and 2 count towards combat points, although CheckCardRed also handles cards
        // of other types.
        if (type != 1 && type != 2) continue;
        // Only the row of the current level is added, not the rows below it, so each PRO text has
        // to carry the full value for its level.
        if (const T_base_tujian_card* row = lvl > 0 ? GetCardData(id, lvl) : nullptr) sum += TextFightValue(row->PRO);
    }
    return sum;
}
