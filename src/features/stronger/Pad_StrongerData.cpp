/*
 * Turns the growth features' data objects into combat scores and answers the guide's daily red
 * dot. A refresh walks the TYPE 1 table rows and asks GetFightValue for each; that resolves the
 * type's gate, checks that the feature's menu and tab are open, then calls the scorer registered
 * for the type. Results land in AllFightValueData, which GetFightNum and GetAllFightNum read
 * without recomputing, so RefreshAllFightValue has to run before them. Scorers are static and
 * shared, while the red dot's state lives in the settings store.
 */
#include "features/stronger/Pad_StrongerData.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "common/DateTime.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_stronger.h"
#include "engine/io/Settings.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {

// The name must stay the same as the one Get() looks up.
const PadDataManager::Registration<Pad_StrongerData> kRegistration("_strongerData");

constexpr const char* kRedKey = "StrongerRed";

using Type = Pad_StrongerData::StrongerType;
using Source = DataRedCheckCommond::Source;

// Which data object's menu gates each type, and for the equipment types the forging tab.
struct Gate {
    // Field is a lookup name, resolved by DataOf through the registry or the game-data hook
    // depending on source.
    Type type;
    const char* field;
    Source source;
    int32_t tab;  // -1: no tab
};
constexpr Gate kGates[] = {
    {Type::BaseEquip, "BuildEquip", Source::Pad, -1},
    {Type::EquipUplevel, "BuildEquip", Source::Pad, 0},
    {Type::EquipStronger, "BuildEquip", Source::Pad, 1},
    {Type::GemStones, "BuildEquip", Source::Pad, 2},
    {Type::EquipRefine, "BuildEquip", Source::Pad, 3},
    {Type::Skill, "NewSkillsData", Source::Pad, -1},
    {Type::Clan, "clanData", Source::Game, -1},
    {Type::Mounts, "MountData", Source::Pad, -1},
    {Type::Pets, "PadPetData", Source::Pad, -1},
    {Type::Fashion, "_fasionShow", Source::Pad, -1},
    {Type::TransformData, "TransformData", Source::Pad, -1},
    {Type::Prestige, "PadPrestigeData", Source::Pad, -1},
    {Type::Marry, "Pad_MarryData", Source::Pad, -1},
    {Type::ShenQi, "_shenQiData", Source::Pad, -1},
    {Type::Illustrate, "CardData", Source::Pad, -1},
    {Type::Boxing, "GloveData", Source::Pad, -1},
    {Type::Wings, "WingData", Source::Pad, -1},
    {Type::Tail, "TailData", Source::Pad, -1},
    {Type::ShengZhuang, "_ShengZhuangData", Source::Pad, -1},
};

// A linear scan is enough for this short table. Null means the type has no gate, and GetFightValue
// then scores it 0, so a new StrongerType needs a row in kGates as well as a scorer.
const Gate* GateOf(Type type) {
    for (const Gate& g : kGates)
        if (g.type == type) return &g;
    return nullptr;
}

// Game objects come through a hook that may be unset; the null result then reads as a closed
// feature.
PadData_base* DataOf(const Gate& g) {
    if (g.source == Source::Game)
        return DataRedCheckCommond::GameDataObject ? DataRedCheckCommond::GameDataObject(g.field) : nullptr;
    return PadDataManager::Get(g.field);
}

}  // namespace

Pad_StrongerData::Pad_StrongerData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_StrongerData* Pad_StrongerData::Get() {
    CORV_HOTFIX_HOOK(Pad_StrongerData*, "__Pad_StrongerData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_StrongerData>("_strongerData");
}

// Registering a type again replaces its earlier scorer. The hook line still reads scorer, so the
// move has to stay after it.
void Pad_StrongerData::SetScorer(StrongerType type, Scorer scorer) {
    CORV_HOTFIX_HOOK(void, "__Pad_StrongerData__SetScorer_Object_Func_Void__Delegate", nullptr, type, scorer);
    FightValueScorers[type] = std::move(scorer);
}

// Does nothing when the table or its TYPE 1 group is absent, leaving the earlier scores in place.
void Pad_StrongerData::RefreshAllFightValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_StrongerData__RefreshAllFightValue_Void__Delegate", this);
    const auto* table = LoadConfigManager::StrongerContainer;
    const auto* types = table ? table->dict.Find(1) : nullptr;
    if (!types || types->empty()) return;
    const int level = PadHost::CurrentPlayer().level;
    for (const T_base_stronger* row : types->begin()->second) {
        int32_t score = GetFightValue(StrongerType(row->ID));
        // With LEVEL 30 a level 29 role gets 0 and a level 30 role keeps the score; LEVEL -1 never
        // zeroes it. The zero is still stored, so a score from an earlier refresh does not linger.
        if (level < row->LEVEL && row->LEVEL >= 0) score = 0;
        AllFightValueData.Set(row->ID, score);
    }
}

int32_t Pad_StrongerData::GetFightValue(StrongerType categroyType) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_StrongerData__GetFightValue_StrongerType_Int32__Delegate", this,
                     int32_t(categroyType));
    // The ID comes straight from a table row and may match no enumerator: ID 21 finds no gate and
    // scores 0. GemStones resolves to "BuildEquip" and must also have tab 2 open.
    const Gate* gate = GateOf(categroyType);
    if (!gate) return 0;
    PadData_base* owner = DataOf(*gate);
    if (!owner || !owner->CheckRedCanShow()) return 0;
    if (gate->tab >= 0 && !CheckTransferAppShow(owner->PadName, gate->tab)) return 0;
    // Uses find rather than operator[], so asking for an unregistered type does not add an empty
    // scorer to the shared map.
    auto scorer = FightValueScorers.find(categroyType);
    return scorer != FightValueScorers.end() && scorer->second ? scorer->second(*owner) : 0;
}

int32_t Pad_StrongerData::GetFightNum(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_StrongerData__GetFightNum_Int32_Int32__Delegate", this, id);
    return AllFightValueData.GetOr(id, 0);
}

int32_t Pad_StrongerData::GetAllFightNum() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_StrongerData__GetAllFightNum_Int32__Delegate", this);
    int32_t sum = 0;
    // The game adds in 32 bits; wrap as it does rather than overflow.
    for (const auto& [type, score] : AllFightValueData) sum = int32_t(uint32_t(sum) + uint32_t(score));
    return sum;
}

bool Pad_StrongerData::CheckTransferAppShow(const std::string& PadName, int32_t index) {
    CORV_HOTFIX_HOOK(bool, "__Pad_StrongerData__CheckTransferAppShow_String_Int32_Boolean__Delegate", this, PadName,
                     index);
    // The split data is looked up by the lowercase name, while CheckToggleShow gets the name as
    // passed in. The lambda takes unsigned char because tolower is undefined for negative char
    // values.
    std::string lower = PadName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Unlike the panels' own tab test, a panel without a tab list counts as closed here.
    if (index < 0 || !PadHost::GetSplitData || !PadHost::GetSplitData(lower, index)) return false;
    return CheckToggleShow(PadName, index);
}

const std::vector<const T_base_stronger*>& Pad_StrongerData::GetData() {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_stronger*>&, "__Pad_StrongerData__GetData_List__Delegate", this);
    // The pointers lead into the table's own list, so they hold only while that list is unchanged.
    // The next call refills the vector a caller holds by reference.
    data.clear();
    if (const auto* table = LoadConfigManager::StrongerContainer)
        for (const T_base_stronger& row : table->list)
            if (row.ID != 0) data.push_back(&row);
    return data;
}

bool Pad_StrongerData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_StrongerData__CheckSingleRed_Boolean__Delegate", this);
    ListRed.clear();
    // This conversion reads the settings store each time; nothing is cached in the member.
    return firstStrongerRed;
}

std::string Pad_StrongerData::TodayRedText() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_StrongerData__TodayRedText_String__Delegate", nullptr);
    // Server 12, role 345 on 1 February give "12_345_32". A change of server, role or local day
    // changes the text, which makes the dot show again.
    const uint32_t cid = RoleId ? RoleId() : 0;
    return std::to_string(LoginSession::sid) + "_" + std::to_string(cid) + "_" +
           std::to_string(common::DateTime::LocalNow().DayOfYear());
}

Pad_StrongerData::FirstStrongerRed::operator bool() const {
    return engine::Settings::GetString(kRedKey, "") != TodayRedText();
}

// The argument is ignored: assigning true also stores today's text, after which the flag reads
// false for this role until the day changes.
Pad_StrongerData::FirstStrongerRed& Pad_StrongerData::FirstStrongerRed::operator=(bool) {
    engine::Settings::SetString(kRedKey, TodayRedText());
    // Written once per opening of the guide: keep it even if the game is killed later today.
    engine::Settings::Save();
    return *this;
}
