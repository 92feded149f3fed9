/*
 * Holds the holy-suit state and derives piece counts, attribute sums, combat scores and red-dot
 * flags from it. Items come from BagPacks and rules from the config tables, so most results are
 * worked out anew on each call. The used holy-soul counts, the parsed config lists and the piece
 * lists are kept between calls; const getters refill the piece lists and return them by reference.
 * Scores run from the piece lists through the suit bonuses to UIUtility, and CheckSingleRed runs
 * the checks and stores each result in its own flag.
 */
#include "features/holysuit/Pad_ShengZhuangData.h"

#include <algorithm>
#include <set>

#include "common/CorvEventFrame/PostUi.h"
#include "common/NumberFormat.h"
#include "common/UtilityTools.h"
#include "config/ConfigTextForms.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "common/ExtensionMethods.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/extras/StrongConstData.h"
#include "features/bag/BagPacks.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/stronger/StrongShengzhuang.h"
#include "protocol/proto/equip_signet.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/holysuit/PadShengZhuangEvents.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
// PadDataManager::Get finds the object by this exact string, so a change here must be made at each
// lookup too.
const PadDataManager::Registration<Pad_ShengZhuangData> kRegistration("_ShengZhuangData");

constexpr int32_t kHolySoulListConstant = 94;   // "itemId,limit;itemId,limit"

// The rate lookup handed to UtilityTools::GetEquipScore. An empty result means the table or the
// row for the key is missing, or its rate does not parse.
std::optional<float> BattleRate(std::string_view key) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dict.Get(std::string(key)) : nullptr;
    if (!row) return std::nullopt;
    return common::NumberFormat::ParseFloat(row->BATTLE_RATE);
}

constexpr int32_t kHolySuitStrongType = 1;  // strengthen-cost rows of holy-suit pieces
constexpr size_t kSignetBagFull = 100;

// Thousandths of a base attribute, single precision in this order, truncated.
int32_t PercentOf(int32_t value, int32_t base) { return int32_t(float(value) * 0.1f * float(base) * 0.01f); }
// Ten-thousandths of a special attribute's score base, single precision, truncated.
int32_t SpecialTerm(int32_t value, int32_t base) { return int32_t(float(value) * 0.01f * float(base) * 0.01f); }

// Adds one base attribute (PRO before the first "|") of every piece of the suit not yet seen.
template <typename Pack>
void SumBasePro(const Pack& pack, int32_t suitId, int32_t protype, std::vector<int32_t>& seen, int32_t& sum) {
    for (const auto& [key, item] : pack) {
        if (!item || !item->ItemConfig || item->ItemConfig->SUIT_ID != suitId) continue;
        const int32_t id = item->ItemConfig->ITEM_ID;
        // The caller owns the list of seen ids and can pass it on to a second pack, so two copies
        // of a piece, worn or bagged, add their attribute once.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        seen.push_back(id);
        const std::string& pro = item->ItemConfig->PRO;
        // With no "|" in the text, find returns npos and the whole text is kept. For example
        // "1,100;2,50|7,30" leaves "1,100;2,50", and protype 1 then adds 100.
        const std::string base = pro.substr(0, pro.find('|'));
        for (const std::string& entry : config::SplitKeep(base, ';')) {
            const std::vector<std::string> f = config::SplitKeep(entry, ',');
            if (f.size() >= 2 && ExtensionMethods::ToInt(f[0]) == protype) sum += ExtensionMethods::ToInt(f[1]);
        }
    }
}

// The bonuses active for each suit's piece count: plain into values, percent into rates.
void AddSuitBonuses(const Pad_ShengZhuangData::SuitPieces& suitsOwned, Pad_ShengZhuangData::ProSums& values,
                    Pad_ShengZhuangData::ProSums& rates) {
    const auto* suits = LoadConfigManager::SuitContainer;
    if (!suits) return;
    for (const auto& [suitId, ids] : suitsOwned) {
        // The result is a scratch list owned by the container, so it has to be used up before the
        // next call, as each turn of this loop does. Null means no bonus for this piece count.
        const auto* groups = suits->GetSuitProByOpenNum(suitId, int32_t(ids.size()));
        if (!groups) continue;
        // A group holds piece count, attribute, value and percent flag.
        for (const ConfigStringDataBase& g : *groups)
            if (g.data.size() >= 4) (g.data[3] != 0 ? rates : values).GetOrAdd(g.data[1]) += g.data[2];
    }
}
}  // namespace

void Pad_ShengZhuangData::UpdateShengHunNum(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__UpdateShengHunNum_String_Void__Delegate", this, value);
    // The text carries the complete set, so an item missing from it loses its old count.
    ShengHunNum.clear();
    for (const auto& [k, v] : config::ConfigTextForms::ExactPairs(value)) ShengHunNum[k] = v;
    // Posted once the map is complete, so that a page refreshing on this message reads the new
    // counts.
    PostUi(uint16_t(PadShengZhuangEvents::UpdateShengHunData));
}

Pad_ShengZhuangData::Pad_ShengZhuangData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongShengzhuang>()) {}

Pad_ShengZhuangData::~Pad_ShengZhuangData() = default;

void Pad_ShengZhuangData::UpdateFuyinDescompose(const Com::Message::S_FUYIN_DESCOMPOSE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__UpdateFuyinDescompose_S_FUYIN_DESCOMPOSE_Void__Delegate", this, msg);
    const int32_t result = msg.result();
    PostUi(uint16_t(PadShengZhuangEvents::UpdateFenJieBagData));
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // "242" is also the number of the property that delivers ShengYuanNum. The balance is not
    // touched here: it changes when that property arrives, and this reply only supplies the amount
    // for the tip.
    if (tips && tips->ToolShowReward)
        tips->ToolShowReward->ShowRewardTip(ExtensionMethods::GetSpecialId("242"), result, false);
    else
        engine::LogWarningF("signet breakdown: no reward tip to show {} ShengYuan", result);
}

// Merges the pieces now in the bag or worn into the kept list, each ITEM_ID once per suit. The
// list is not cleared first, so a piece seen by an earlier call still counts after it has left
// both packs. The returned reference is the member itself and may grow with the next call, so do
// not call this again while walking it.
const Pad_ShengZhuangData::SuitPieces& Pad_ShengZhuangData::GetAllSuitEqp() const {
    CORV_HOTFIX_HOOK(const Pad_ShengZhuangData::SuitPieces&,
                     "__Pad_ShengZhuangData__GetAllSuitEqp_Dictionary__Delegate", this);
    const BagPacks& bag = BagPacks::Instance();
    auto take = [this](const auto& pack) {
        for (const auto& [key, item] : pack) {
            if (!item || !item->ItemConfig) continue;
            std::vector<int32_t>& ids = suitAllEqpList.GetOrAdd(item->ItemConfig->SUIT_ID);
            if (std::find(ids.begin(), ids.end(), item->ItemConfig->ITEM_ID) == ids.end())
                ids.push_back(item->ItemConfig->ITEM_ID);
        }
    };
    take(bag.SuitBagItemPackIndexs);
    take(bag.SuitEquipmentPackIndexs);
    return suitAllEqpList;
}

const Pad_ShengZhuangData::SuitPieces& Pad_ShengZhuangData::GetAllEquipmentSignetEqp() const {
    CORV_HOTFIX_HOOK(const Pad_ShengZhuangData::SuitPieces&,
                     "__Pad_ShengZhuangData__GetAllEquipmentSignetEqp_Dictionary__Delegate", this);
    // Starting empty makes this the signets worn right now, unlike GetAllSuitEqp, which keeps what
    // it has seen. An earlier returned reference points to the same list, so calling this during a
    // walk over it would pull the entries away.
    suitEquipmentSignetEqpList.Clear();
    for (const auto& [key, item] : BagPacks::Instance().SignetEquipmentPackIndexs) {
        if (!item || !item->ItemConfig) continue;
        std::vector<int32_t>& ids = suitEquipmentSignetEqpList.GetOrAdd(item->ItemConfig->SUIT_ID);
        if (std::find(ids.begin(), ids.end(), item->ItemConfig->ITEM_ID) == ids.end())
            ids.push_back(item->ItemConfig->ITEM_ID);
    }
    return suitEquipmentSignetEqpList;
}

// Counts worn items one by one and leaves the bag out, whereas GetAllSuitNum counts distinct ids
// from both packs.
int32_t Pad_ShengZhuangData::GetSuitNum(int32_t suitId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetSuitNum_Int32_Int32__Delegate", this, suitId);
    int32_t n = 0;
    for (const auto& [key, item] : BagPacks::Instance().SuitEquipmentPackIndexs)
        if (item && item->ItemConfig && item->ItemConfig->SUIT_ID == suitId) ++n;
    return n;
}

int32_t Pad_ShengZhuangData::GetAllSuitNum(int32_t suitId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetAllSuitNum_Int32_Int32__Delegate", this, suitId);
    // Find does not add an entry, so asking about a suit with no pieces gives 0 and leaves the
    // list unchanged.
    const auto* ids = GetAllSuitEqp().Find(suitId);
    return ids ? int32_t(ids->size()) : 0;
}

int32_t Pad_ShengZhuangData::GetEquipmentSignetNum(int32_t suitId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetEquipmentSignetNum_Int32_Int32__Delegate", this, suitId);
    const auto* ids = GetAllEquipmentSignetEqp().Find(suitId);
    return ids ? int32_t(ids->size()) : 0;
}

int32_t Pad_ShengZhuangData::EqpBaseProNum(int32_t suitId, int32_t protype) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__EqpBaseProNum_Int32_Int32_Int32__Delegate", this, suitId, protype);
    const BagPacks& bag = BagPacks::Instance();
    // Shared by both passes below: a piece with one copy worn and another in the bag is summed
    // once.
    std::vector<int32_t> seen;
    int32_t sum = 0;
    SumBasePro(bag.SuitEquipmentPackIndexs, suitId, protype, seen, sum);
    SumBasePro(bag.SuitBagItemPackIndexs, suitId, protype, seen, sum);
    return sum;
}

// Looks at worn signets only; those in the bag add nothing, which matches the piece counts of
// GetAllEquipmentSignetEqp.
int32_t Pad_ShengZhuangData::EqpSignetBaseProNum(int32_t suitId, int32_t protype) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__EqpSignetBaseProNum_Int32_Int32_Int32__Delegate", this, suitId, protype);
    std::vector<int32_t> seen;
    int32_t sum = 0;
    SumBasePro(BagPacks::Instance().SignetEquipmentPackIndexs, suitId, protype, seen, sum);
    return sum;
}

// Adds to whatever the maps already hold, so pass empty ones for fresh totals. Percent bonuses
// land in rates as raw table values in thousandths, not yet applied to any base attribute.
void Pad_ShengZhuangData::SaveHaveAllSuitPro(ProSums& values, ProSums& rates) const {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__SaveHaveAllSuitPro_Dictionary_Dictionary_Void__Delegate", this, values,
                     rates);
    AddSuitBonuses(GetAllSuitEqp(), values, rates);
}

void Pad_ShengZhuangData::SaveHaveAllEquipmentSignetSuitPro(ProSums& values, ProSums& rates) const {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__SaveHaveAllEquipmentSignetSuitPro_Dictionary_Dictionary_Void__Delegate",
                     this, values, rates);
    AddSuitBonuses(GetAllEquipmentSignetEqp(), values, rates);
}

void Pad_ShengZhuangData::SetShengHunPro() {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__SetShengHunPro_Void__Delegate", this);
    // Without the list nothing is kept, so the next call looks again.
    if (!config::GeneralValues::HasCommonConstantExt(kHolySoulListConstant)) return;
    // Created before the walk, so even a list without a usable item counts as loaded and is not
    // parsed again on each lookup. Items skipped below are therefore not retried either.
    _shengHunBasePro.emplace();
    const auto* items = LoadConfigManager::ItemContainer;
    // The limit plays no part in the attributes; CheckShengHun reads it from the same constant.
    for (const auto& [itemId, limit] :
         config::ConfigTextForms::ExactPairs(config::GeneralValues::GetCommonConstantExt(kHolySoulListConstant))) {
        const T_base_item* row = items ? items->dict.Get(config::DecKey(itemId)) : nullptr;
        if (!row) {
            engine::LogWarningF("holy soul {}: no item row, skipped", itemId);
            continue;
        }
        // The entry is made even if PRO yields no pairs, so a listed item returns an empty map
        // while an unlisted one returns no value.
        auto& base = (*_shengHunBasePro)[itemId];
        // A later entry of the same attribute overwrites an earlier one.
        for (const auto& [k, v] : config::ConfigTextForms::ExactPairs(row->PRO)) base[k] = v;
    }
}

// Loads the table on first use. No value means that the config list is missing or the item is not
// in it; otherwise the caller gets its own copy and may change it freely.
std::optional<std::map<int32_t, int32_t>> Pad_ShengZhuangData::GetShengHunbBaseProByItemId(int32_t itemId) {
    using Result = std::optional<std::map<int32_t, int32_t>>;
    CORV_HOTFIX_HOOK(Result, "__Pad_ShengZhuangData__GetShengHunbBaseProByItemId_Int32_Dictionary__Delegate", this, itemId);
    if (!_shengHunBasePro) SetShengHunPro();
    if (!_shengHunBasePro) return std::nullopt;
    const auto it = _shengHunBasePro->find(itemId);
    if (it == _shengHunBasePro->end()) return std::nullopt;
    return it->second;
}

// Adds each soul's base attributes times its used count to the caller's map, without clearing it
// first. Souls with no base attributes on record are skipped.
void Pad_ShengZhuangData::GetShengHunAllPro(std::map<int32_t, int64_t>& pro) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__GetShengHunAllPro_Dictionary_Void__Delegate", this, pro);
    // Every used count counts, 0 included: its attributes are listed with nothing added.
    for (const auto& [itemId, count] : ShengHunNum) {
        const auto base = GetShengHunbBaseProByItemId(itemId);
        if (!base) continue;
        // Widened before the multiplication, because a product such as 50000 * 50000 = 2500000000
        // would not fit in 32 bits.
        for (const auto& [k, v] : *base) pro[k] += static_cast<int64_t>(v) * count;
    }
}

int32_t Pad_ShengZhuangData::GetShengHunCpmbpt() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetShengHunCpmbpt_Int32__Delegate", this);
    std::map<int32_t, int64_t> pro;
    GetShengHunAllPro(pro);
    AttIntMap dic;
    for (const auto& [k, v] : pro) dic.GetOrAdd(k) = int32_t(v);
    int32_t score = UIUtility::GetEqpCpmbpt(&dic);
    // Types named in "fuyingpro" earn this share on top of the plain combat points; for other
    // types the score base is 0 and nothing is added. With a value of 500 and a score base of 1200
    // the term is 500 * 0.01 = 5, then 5 * 1200 * 0.01 = 60.
    for (const auto& [k, v] : dic) score += SpecialTerm(v, EqpSignetSpecialProCpmbpt(k));
    return score;
}

// Adds the total scores of the worn pieces to the combat points of the active suit bonuses. The
// two parts have different sources: items must be worn to score, while the bonus piece counts from
// GetAllSuitEqp include bagged pieces as well. Without the suit table only the item part is
// returned.
int32_t Pad_ShengZhuangData::GetAllEqpScore() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetAllEqpScore_Int32__Delegate", this);
    int32_t score = 0;
    for (const auto& [key, item] : BagPacks::Instance().SuitEquipmentPackIndexs)
        if (item) score += item->GetTotalEquipScore();
    const auto* suits = LoadConfigManager::SuitContainer;
    if (!suits) return score;
    // Walks the kept list itself. That works because EqpBaseProNum reads the packs directly and
    // does not refill this list.
    for (const auto& [suitId, ids] : GetAllSuitEqp()) {
        const auto* groups = suits->GetSuitProByOpenNum(suitId, int32_t(ids.size()));
        if (!groups) continue;
        AttIntMap suitProDic;
        for (const ConfigStringDataBase& g : *groups) {
            if (g.data.size() < 4) continue;
            // A percent bonus is turned into an amount of the suit's own base attribute. For a
            // value of 150, which is 15 percent, and a base sum of 2000, PercentOf gives 150 * 0.1
            // = 15, then 15 * 2000 * 0.01 = 300.
            const int32_t amount = g.data[3] != 0 ? PercentOf(g.data[2], EqpBaseProNum(suitId, g.data[1])) : g.data[2];
            // Bonuses to the same attribute are merged first, so the suit is scored once on its
            // totals.
            suitProDic.GetOrAdd(g.data[1]) += amount;
        }
        score += UIUtility::GetEqpCpmbpt(&suitProDic);
    }
    return score;
}

// Sums three parts: the worn signets, their suit bonuses with the special terms, and the used holy
// souls.
int32_t Pad_ShengZhuangData::GetSignetAllEqpScore() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetSignetAllEqpScore_Int32__Delegate", this);
    int32_t score = 0;
    for (const auto& [key, item] : BagPacks::Instance().SignetEquipmentPackIndexs)
        if (item) score += item->GetTotalEquipScore();
    if (const auto* suits = LoadConfigManager::SuitContainer) {
        // Copied: the special terms below may not disturb the walk.
        const SuitPieces worn = GetAllEquipmentSignetEqp();
        for (const auto& [suitId, ids] : worn) {
            const auto* found = suits->GetSuitProByOpenNum(suitId, int32_t(ids.size()));
            if (!found) continue;
            const std::vector<ConfigStringDataBase> groups = *found;  // the container's scratch list
            AttIntMap suitProDic;
            for (const ConfigStringDataBase& g : groups) {
                if (g.data.size() < 4) continue;
                const int32_t amount =
                    g.data[3] != 0 ? PercentOf(g.data[2], EqpSignetBaseProNum(suitId, g.data[1])) : g.data[2];
                suitProDic.GetOrAdd(g.data[1]) += amount;
                score += SpecialTerm(g.data[2], EqpSignetSpecialProCpmbpt(g.data[1]));
            }
            score += UIUtility::GetEqpCpmbpt(&suitProDic);
        }
    }
    // Stands outside the suit-table test, so the holy souls still score when that table is not
    // loaded.
    return score + GetShengHunCpmbpt();
}

// Gives a score base only to types listed in "fuyingpro" and 0 to the rest. The list is split once
// and kept; while the key is missing it stays unset, and the next call looks again.
int32_t Pad_ShengZhuangData::EqpSignetSpecialProCpmbpt(int32_t protype) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__EqpSignetSpecialProCpmbpt_Int32_Int32__Delegate", this, protype);
    if (!specialProType && config::GeneralValues::Has("fuyingpro"))
        specialProType = config::SplitKeep(config::GeneralValues::GetStringValue("fuyingpro"), ',');
    if (!specialProType) return 0;
    int32_t result = 0;
    // Assigned rather than added, so a type listed twice does not count double.
    for (const std::string& t : *specialProType)
        if (ExtensionMethods::ToInt(t) == protype) result = GetSpecialProPosCpmbpt(protype);
    return result;
}

// Sums the scores of the worn signets whose SUB_TYPE is in the list for this attribute type, so
// the result follows what is worn and is not cached.
int32_t Pad_ShengZhuangData::GetSpecialProPosCpmbpt(int32_t protype) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetSpecialProPosCpmbpt_Int32_Int32__Delegate", this, protype);
    // Type 7, for example, reads its list of sub types from "fuyingpro_7".
    const std::string key = "fuyingpro_" + std::to_string(protype);
    // A type without its own list reuses the previous one, as the scores were always read.
    if (config::GeneralValues::Has(key)) _signetSubType = config::SplitKeep(config::GeneralValues::GetStringValue(key), ',');
    if (!_signetSubType) return 0;
    int32_t sum = 0;
    for (const auto& [key2, item] : BagPacks::Instance().SignetEquipmentPackIndexs) {
        if (!item || !item->ItemConfig) continue;
        for (const std::string& sub : *_signetSubType)
            if (ExtensionMethods::ToInt(sub) == item->ItemConfig->SUB_TYPE) {
                sum += UtilityTools::GetEquipScore(item->ItemConfig->PRO, 1.0f, BattleRate);
                // One match is enough; without the break a signet whose SUB_TYPE is listed twice
                // would be summed twice.
                break;
            }
    }
    return sum;
}

// Returns 0 when the suit has no fashion or its pieces do not qualify, 1 when the fashion is on
// offer and 2 when it is owned. CheckZhanHun lights its dot on 1 alone.
int32_t Pad_ShengZhuangData::GetFasionState(int32_t suitId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShengZhuangData__GetFasionState_Int32_Int32__Delegate", this, suitId);
    const auto* suits = LoadConfigManager::SuitContainer;
    const T_base_suit* suit = suits ? suits->dict.Get(suitId) : nullptr;
    if (!suit || suit->SHENG_HUN < 1) return 0;
    // Owned: the fashion data's table of owned fashions has it.
    const auto* fashions = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    // Tested before the piece count, or an owned fashion would go on reporting 1. If the fashion
    // data is absent, the piece count decides alone.
    if (fashions && fashions->Owns(suit->SHENG_HUN)) return 2;
    // Exactly ten: a suit with more listed pieces is not offered the fashion.
    return GetAllSuitNum(suitId) == kZhanHunPieces ? 1 : 0;
}

const Pad_ShengZhuangData::AttIntMap& Pad_ShengZhuangData::GetAllEqpFiveAtt() const {
    CORV_HOTFIX_HOOK(const Pad_ShengZhuangData::AttIntMap&,
                     "__Pad_ShengZhuangData__GetAllEqpFiveAtt_Dictionary__Delegate", this);
    return BagPacks::Instance().EqpFiveAttDic;
}

bool Pad_ShengZhuangData::IsSuitFiveAtt(const T_base_monster* mon) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__IsSuitFiveAtt_T_base_monster_Boolean__Delegate", this, mon);
    // No monster means no demands, so the check passes.
    if (!mon) return true;
    AttIntMap demands;
    // Pairs each monster column with the attribute id it is compared under. A monster with WIND
    // 300 and the other columns 0 yields the single demand 243: 300.
    const std::pair<int32_t, int32_t> columns[] = {
        {243, mon->WIND}, {244, mon->RAIN}, {245, mon->THUNDER}, {246, mon->LIGHTNING}, {247, mon->ICE}};
    for (const auto& [att, value] : columns)
        if (value > 0) demands.GetOrAdd(att) = value;
    return IsSuitFiveAtt(demands);
}

// Each positive demand must be met by the matching attribute, and one that is absent from the
// equipment fails. For a demand of 300, a value of 300 passes and 299 does not; an empty set of
// demands passes.
bool Pad_ShengZhuangData::IsSuitFiveAtt(const AttIntMap& req) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__IsSuitFiveAtt_Dictionary_Boolean__Delegate", this, req);
    const AttIntMap& have = GetAllEqpFiveAtt();
    for (const auto& [att, need] : req) {
        if (need <= 0) continue;
        const int32_t* v = have.Find(att);
        if (!v || *v < need) return false;
    }
    return true;
}

// Runs every check even after one has hit, because each flag is stored separately and must be
// current. Only the piece replacement and piece strengthening results are also entered in _strong;
// the others show in the flags and the return value.
bool Pad_ShengZhuangData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__CheckSingleRed_Boolean__Delegate", this);
    PadData_base::CheckSingleRed();
    // Emptied first, so that an entry from the last pass does not outlive its condition. The
    // object is created in the constructor and reused on each pass, so whoever shares it sees the
    // refill.
    _strong->Clear();
    if (auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData")) role->StrongRed.AddList(_strong);
    checkBagEqp = CheckEqpBag();
    if (checkBagEqp) _strong->Add(StrongEnum::SHENGZHUANG_REPLACE, true);
    checkSignetBagEqp = CheckSignetEqpBag();
    checkEqpStrengthen = CheckEqpStrengthen();
    if (checkEqpStrengthen) _strong->Add(StrongEnum::SHENGZHUANG_UP, true);
    checkSignetEqpStrengthen = CheckSignetEqpStrengthen();
    checkZhanHun = CheckZhanHun();
    checkShengHun = CheckShengHun();
    checkSignetBagOut = CheckSignetBagOut();
    return checkBagEqp || checkSignetBagEqp || checkEqpStrengthen || checkSignetEqpStrengthen || checkZhanHun ||
           checkShengHun || checkSignetBagOut;
}

// Sets the base score of each bagged piece against the total score worn for the same SUB_TYPE. The
// piece must be strictly better: 500 against 500 gives no dot, 501 does.
bool Pad_ShengZhuangData::CheckEqpBag() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__CheckEqpBag_Boolean__Delegate", this);
    const BagPacks& bag = BagPacks::Instance();
    for (const auto& [key, item] : bag.SuitBagItemPackIndexs)
        if (item && item->ItemConfig &&
            item->GetBaseEquipScore() > bag.GetSuitEquipTotalScoreBySubType(item->ItemConfig->SUB_TYPE))
            return true;
    return false;
}

bool Pad_ShengZhuangData::CheckSignetEqpBag() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__CheckSignetEqpBag_Boolean__Delegate", this);
    const BagPacks& bag = BagPacks::Instance();
    for (const auto& [key, item] : bag.SignetBagItemPackIndexs)
        if (item && item->ItemConfig &&
            item->GetBaseEquipScore() > bag.GetSignetEquipTotalScoreBySubType(item->ItemConfig->SUB_TYPE))
            return true;
    return false;
}

// True as soon as one worn piece has a next level whose cost can be met. The level belongs to the
// equipment position, not to the item, so it is looked up through the piece's SUB_TYPE.
bool Pad_ShengZhuangData::CheckEqpStrengthen() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__CheckEqpStrengthen_Boolean__Delegate", this);
    const auto* costs = LoadConfigManager::StrongCostContainer;
    const Pad_BuildEquipData* forge = Pad_BuildEquipData::Instance();
    if (!costs || !forge) return false;
    const auto* rows = costs->dictType.Find(kHolySuitStrongType);
    if (!rows) return false;
    for (const auto& [key, item] : BagPacks::Instance().SuitEquipmentPackIndexs) {
        if (!item || !item->ItemConfig) continue;
        const int32_t level =
            forge->GetPosInfo(EquipConst::GetSuitEquipSvrPosBySubType(item->ItemConfig->SUB_TYPE)).stronglevel();
        // The row of the next level has to exist. With 20 rows, level 19 goes on to row 20, while
        // a piece at level 20 is skipped.
        if (int64_t(level) >= int64_t(rows->size()) || !rows->Find(level + 1)) continue;
        const auto* groups = costs->SplitData ? costs->SplitData->GetSplitData(kHolySuitStrongType, level + 1) : nullptr;
        if (!groups) continue;
        // A single group that can be paid is enough; the groups are not required together.
        for (const ConfigStringDataBase& g : *groups)
            if (g.data.size() >= 2 && UIUtility::GetOwnItemBool(g.data[0], g.data[1])) return true;
    }
    return false;
}

// Differs from the piece check in two ways: the cost rows are chosen by the signet's SUB_TYPE
// instead of one fixed type, and the price is compared with the ShengYuanNum balance instead of
// owned items.
bool Pad_ShengZhuangData::CheckSignetEqpStrengthen() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__CheckSignetEqpStrengthen_Boolean__Delegate", this);
    const auto* costs = LoadConfigManager::StrongCostContainer;
    const Pad_BuildEquipData* forge = Pad_BuildEquipData::Instance();
    if (!costs || !forge) return false;
    for (const auto& [key, item] : BagPacks::Instance().SignetEquipmentPackIndexs) {
        if (!item || !item->ItemConfig) continue;
        const int32_t sub = item->ItemConfig->SUB_TYPE;
        const auto* rows = costs->dictType.Find(EquipConst::GetSignetStrengthenTypeBySubType(sub));
        if (!rows) continue;
        const int32_t level = forge->GetPosInfo(EquipConst::GetSuitEquipSvrPosBySubType(sub)).stronglevel();
        if (int64_t(level) >= int64_t(rows->size())) continue;
        const T_base_strong_cost* const* row = rows->Find(level + 1);
        // Find returns a pointer to the stored row pointer, so both are tested before use. A
        // balance equal to the cost is enough.
        if (row && *row && ShengYuanNum >= (*row)->COST_MONEY) return true;
    }
    return false;
}

// For each suit with a fashion not yet owned, GetFasionState goes through both packs again, so the
// work grows with suits times items until the first hit.
bool Pad_ShengZhuangData::CheckZhanHun() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__CheckZhanHun_Boolean__Delegate", this);
    const auto* suits = LoadConfigManager::SuitContainer;
    if (!suits) return false;
    for (const auto& [key, suit] : suits->dict)
        if (suit && GetFasionState(suit->SUIT_ID) == 1) return true;
    return false;
}

bool Pad_ShengZhuangData::CheckShengHun() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__CheckShengHun_Boolean__Delegate", this);
    // The constant is split once and kept for later passes. If it is missing, nothing is stored
    // and the next call tries again.
    if (!tempShItemId) {
        if (!config::GeneralValues::HasCommonConstantExt(kHolySoulListConstant)) return false;
        tempShItemId = config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kHolySoulListConstant), ';');
    }
    for (const std::string& entry : *tempShItemId) {
        if (entry.empty()) continue;
        // "id,limit" read in place: the check runs on every red-dot pass.
        if (config::PieceCount(entry) < 2) continue;
        // For an entry "5001,10" the dot lights when at least one item 5001 is owned and its used
        // count is 9 or less, or not recorded at all. At 10 used it stays dark.
        const int32_t id = ExtensionMethods::ToInt(config::PieceAt(entry, 0));
        const int32_t limit = ExtensionMethods::ToInt(config::PieceAt(entry, 1));
        if (!UIUtility::GetOwnItemBool(id, 1)) continue;
        const auto it = ShengHunNum.find(id);
        if (it == ShengHunNum.end() || it->second < limit) return true;
    }
    return false;
}

// The count must exceed the mark: 100 signets in the bag give false, 101 give true.
bool Pad_ShengZhuangData::CheckSignetBagOut() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ShengZhuangData__CheckSignetBagOut_Boolean__Delegate", this);
    return BagPacks::Instance().SignetBagItemPackIndexs.Count() > kSignetBagFull;
}
