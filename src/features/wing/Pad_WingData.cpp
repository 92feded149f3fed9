/*
 * Keeps the client's copy of the wing progress and answers questions about it from the config
 * tables. Property texts and server replies write the wing level, the worn look and the two orb
 * maps; the getters turn those numbers into table rows, and one walk over the rows feeds both the
 * attribute sums and the fight value. The red checks compare the next rows with the role's
 * energies and the bag, and leave their results in flags and per-orb maps, so CheckWingRed has to
 * run before those are read. Reply handlers store the new state first and post their UI message
 * afterwards.
 */
#include "features/wing/Pad_WingData.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/RewardCell.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_wing.h"
#include "config/tables/T_base_wing_ball.h"
#include "config/tables/T_base_wing_ball_bless.h"
#include "config/tables/T_base_wing_show.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/StrongWing.h"
#include "hotfix/Hook.h"
#include "protocol/proto/wing.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {
// The message handlers, the property receivers and the panel all fetch the object by this string,
// so it can only change together with them.
const PadDataManager::Registration<Pad_WingData> kRegistration("WingData");

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

// The orbs' text: the i-th comma-separated part is orb i + 1 (an empty text still gives orb 1).
void ReadBalls(std::map<int32_t, int32_t>& target, std::string_view text) {
    // The text replaces the whole map: an orb that a shorter text no longer lists is gone instead
    // of keeping its old level.
    target.clear();
    int32_t id = 1;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // The id counts up with each part, so "3,5" stores orb 1 at 3 and orb 2 at 5. For the last
        // part the length is npos, which substr takes as the rest of the text.
        target[id++] = ExtensionMethods::ToInt(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

// Without the bag service every item counts as 0, so any cost above zero reads as not affordable.
int64_t BagCount(int32_t itemId) {
    const auto& s = RewardCell::services();
    return s.bagCount ? s.bagCount(itemId) : 0;
}

// A "id,count" text held in the bag; false unless it has exactly two parts.
// "item,count" (exactly two fields), read in place: the check runs on every red-dot pass.
bool HoldsSingleCost(std::string_view cost) {
    const size_t comma = cost.find(',');
    // The second find refuses a third field: "7,3" passes on, while "7" and "7,3,1" are both
    // false.
    if (comma == std::string_view::npos || cost.find(',', comma + 1) != std::string_view::npos) return false;
    return BagCount(ExtensionMethods::ToInt(cost.substr(0, comma))) >= ExtensionMethods::ToInt(cost.substr(comma + 1));
}

// A missing property row gives the rate 0, so that attribute adds nothing to the fight value
// instead of stopping the sum.
float BattleRate(int32_t key) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dict.Get(config::DecKey(key)) : nullptr;
    return row ? ExtensionMethods::ToFloat(row->BATTLE_RATE) : 0.0f;
}

// A missing row reads as 0 and can't be told from a stored 0; the level test in CheckBlessRed then
// lets wing level 0 through.
int32_t ConstantValue(const char* key) {
    const auto* table = LoadConfigManager::CommonConstantContainer;
    const T_base_common_constant* row = table ? table->dict.Get(std::string(key)) : nullptr;
    return row ? row->VALUE : 0;
}

// The attribute pairs (key, value) of one orb at one level. The list belongs to the table, and
// null has to be expected by the callers.
const Pairs* BallPro(int32_t id, int32_t lvl) {
    const auto* t = LoadConfigManager::WingBallContainer;
    return t ? t->GetPro(config::JoinKey("_", id, lvl)) : nullptr;
}

const Pairs* BlessPro(int32_t id, int32_t lvl) {
    const auto* t = LoadConfigManager::WingBallBlessContainer;
    return t ? t->GetPro(config::JoinKey("_", id, lvl)) : nullptr;
}

// May be null, so each red check tests it before reading an energy.
const RoleInfo* Role() { return PlayerManager::characterInfo; }
}  // namespace

// The StrongWing object is made once here; CheckWingRed clears and refills this same object on
// every pass.
Pad_WingData::Pad_WingData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongWing>()) {}

Pad_WingData::~Pad_WingData() = default;

void Pad_WingData::UpdateBallLevel(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_WingData__UpdateBallLevel_String_Void__Delegate", this, value);
    ReadBalls(_ballLevel, value);
}

void Pad_WingData::UpdateBallBless(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_WingData__UpdateBallBless_String_Void__Delegate", this, value);
    ReadBalls(_ballBless, value);
}

// An orb that isn't stored reads as level 0 but gets no entry. An added zero entry would count in
// CheckAllBallLevelUpLvl and make it fail.
int32_t Pad_WingData::GetBallLevel(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WingData__GetBallLevel_Int32_Int32__Delegate", this, id);
    auto it = _ballLevel.find(id);
    return it == _ballLevel.end() ? 0 : it->second;
}

int32_t Pad_WingData::GetBallBless(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WingData__GetBallBless_Int32_Int32__Delegate", this, id);
    auto it = _ballBless.find(id);
    return it == _ballBless.end() ? 0 : it->second;
}

// Sums what is stored, whatever the ids are, whereas ForEachPro walks only orbs 1 to kBallCount.
int32_t Pad_WingData::GetTotalBallLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WingData__GetTotalBallLevel_Int32__Delegate", this);
    int32_t sum = 0;
    for (const auto& [id, lvl] : _ballLevel) sum += lvl;
    return sum;
}

// One orb below the mark is enough to fail: with levels 5, 5 and 4, a lvl of 5 gives false and a
// lvl of 4 gives true.
bool Pad_WingData::CheckAllBallLevelUpLvl(int32_t lvl) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_WingData__CheckAllBallLevelUpLvl_Int32_Boolean__Delegate", this, lvl);
    for (const auto& [id, l] : _ballLevel)
        if (l < lvl) return false;
    return true;
}

// Returns the first fitting row in table order, so the answer is the nearest level only while the
// table lists an orb's levels in rising order. With a second attribute of 10 at level 3, 10 at
// level 4 and 12 at level 5, asking from level 3 gives 5.
int32_t Pad_WingData::GetNextUpProLvl(int32_t id, int32_t lvl) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WingData__GetNextUpProLvl_Int32_Int32_Int32__Delegate", this, id, lvl);
    const auto* table = LoadConfigManager::WingBallBlessContainer;
    if (!table) return 0;
    const Pairs* cur = BlessPro(id, lvl);
    for (const T_base_wing_ball_bless& row : table->list) {
        if (row.ID != id || row.LEVEL <= lvl) continue;
        const Pairs* cand = BlessPro(row.ID, row.LEVEL);
        // The comparison reads the second pair, index 1, so rows with fewer than two pairs can't
        // take part.
        if (!cand || cand->size() < 2) continue;
        // Without a row for the present level its second attribute counts as 0, and the first
        // later level giving at least 1 is the answer.
        if (!cur) {
            if ((*cand)[1].second >= 1) return row.LEVEL;
            continue;
        }
        // A present row without a second pair leaves nothing to compare with, so the search runs
        // out and gives 0.
        if (cur->size() < 2) continue;
        if ((*cand)[1].second > (*cur)[1].second) return row.LEVEL;
    }
    return 0;
}

const T_base_wing_show* Pad_WingData::GetWingShowData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_wing_show*, "__Pad_WingData__GetWingShowData_Int32_T_base_wing_show__Delegate", this, id);
    const auto* t = LoadConfigManager::WingShowContainer;
    if (!t) return nullptr;
    // The loop variable has to stay a reference: its address is returned and must point into the
    // table, not at a copy that ends with the loop.
    for (const T_base_wing_show& row : t->list)
        if (row.ID == id) return &row;
    return nullptr;
}

const T_base_wing_ball* Pad_WingData::GetBallLevelData(int32_t id, int32_t lvl) const {
    CORV_HOTFIX_HOOK(const T_base_wing_ball*, "__Pad_WingData__GetBallLevelData_Int32_Int32_T_base_wing_ball__Delegate", this, id, lvl);
    const auto* t = LoadConfigManager::WingBallContainer;
    return t ? t->dict.Get(config::JoinKey("_", id, lvl)) : nullptr;
}

// Unlike GetBallLevel, an orb that isn't stored gives null here and not the row of level 0.
const T_base_wing_ball* Pad_WingData::GetBallLevelCurData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_wing_ball*, "__Pad_WingData__GetBallLevelCurData_Int32_T_base_wing_ball__Delegate", this, id);
    auto it = _ballLevel.find(id);
    return it == _ballLevel.end() ? nullptr : GetBallLevelData(id, it->second);
}

// Null both for an orb that isn't stored and for one whose next level has no row; CheckUpLevelRed
// treats either as nothing to raise.
const T_base_wing_ball* Pad_WingData::GetBallLevelNextData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_wing_ball*, "__Pad_WingData__GetBallLevelNextData_Int32_T_base_wing_ball__Delegate", this, id);
    auto it = _ballLevel.find(id);
    return it == _ballLevel.end() ? nullptr : GetBallLevelData(id, it->second + 1);
}

const T_base_wing_ball_bless* Pad_WingData::GetBallBlessData(int32_t id, int32_t lvl) const {
    CORV_HOTFIX_HOOK(const T_base_wing_ball_bless*, "__Pad_WingData__GetBallBlessData_Int32_Int32_T_base_wing_ball_bless__Delegate", this, id, lvl);
    const auto* t = LoadConfigManager::WingBallBlessContainer;
    return t ? t->dict.Get(config::JoinKey("_", id, lvl)) : nullptr;
}

const T_base_wing_ball_bless* Pad_WingData::GetBallBlessCurData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_wing_ball_bless*, "__Pad_WingData__GetBallBlessCurData_Int32_T_base_wing_ball_bless__Delegate", this, id);
    auto it = _ballBless.find(id);
    return it == _ballBless.end() ? nullptr : GetBallBlessData(id, it->second);
}

// Follows the rule of GetBallLevelNextData: no stored orb or no row one level up means null, and
// the orb gets no blessing dot.
const T_base_wing_ball_bless* Pad_WingData::GetBallBlessNextData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_wing_ball_bless*, "__Pad_WingData__GetBallBlessNextData_Int32_T_base_wing_ball_bless__Delegate", this, id);
    auto it = _ballBless.find(id);
    return it == _ballBless.end() ? nullptr : GetBallBlessData(id, it->second + 1);
}

// The level itself is the table key. Null means there is no row for it, which the level-up dialog
// shows as a wing still at stage 0.
const T_base_wing* Pad_WingData::GetCurWingData() const {
    CORV_HOTFIX_HOOK(const T_base_wing*, "__Pad_WingData__GetCurWingData_T_base_wing__Delegate", this);
    const auto* t = LoadConfigManager::WingContainer;
    return t ? t->dict.Get(CurWingLevel) : nullptr;
}

const T_base_wing* Pad_WingData::GetNextWingData() const {
    CORV_HOTFIX_HOOK(const T_base_wing*, "__Pad_WingData__GetNextWingData_T_base_wing__Delegate", this);
    const auto* t = LoadConfigManager::WingContainer;
    return t ? t->dict.Get(CurWingLevel + 1) : nullptr;
}

int32_t Pad_WingData::GetCurWingModel() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WingData__GetCurWingModel_Int32__Delegate", this);
    return GetWingModel(CurWingEquip);
}

// Also used for the wing ids of team mates, so the id need not be the player's own look. Ids of 0
// or less mean no wing and give model 0 without a search.
int32_t Pad_WingData::GetWingModel(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WingData__GetWingModel_Int32_Int32__Delegate", this, id);
    if (id <= 0) return 0;
    const T_base_wing_show* row = GetWingShowData(id);
    return row ? row->MODEL_ID : 0;
}

int32_t Pad_WingData::GetBagShowID() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WingData__GetBagShowID_Int32__Delegate", this);
    const T_base_wing_show* row = GetWingShowData(CurWingEquip);
    return row ? row->ITEM_ID : 0;
}

template <class Add>
void Pad_WingData::ForEachPro(Add&& add) const {
    // Takes a null list as empty, so a level without attribute pairs is passed over and the walk
    // goes on.
    const auto visit = [&add](const Pairs* pairs) {
        if (pairs)
            for (const auto& [key, value] : *pairs) add(key, value);
    };
    if (const T_base_wing* wing = GetCurWingData(); wing && LoadConfigManager::WingContainer)
        visit(LoadConfigManager::WingContainer->GetPro(wing->LEVEL));
    // Each orb gives two independent lists, one for its level and one for its blessing; either may
    // be missing without affecting the other.
    for (int32_t id = 1; id <= kBallCount; ++id) {
        if (const T_base_wing_ball* ball = GetBallLevelCurData(id)) visit(BallPro(ball->ID, ball->LEVEL));
        if (const T_base_wing_ball_bless* bless = GetBallBlessCurData(id)) visit(BlessPro(bless->ID, bless->LEVEL));
    }
}

// Each pair is weighted and cut to a whole number before it is added: two pairs worth 1.6 each
// give 1 + 1 = 2, not 3. Working from the merged sums of GetTotalPro would therefore give another
// result.
int32_t Pad_WingData::GetFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WingData__GetFightValue_Int32__Delegate", this);
    // Added up in 64 bits and narrowed only at the end, so the running sum itself has room.
    int64_t sum = 0;
    ForEachPro([&sum](int32_t key, int32_t value) { sum += int64_t(std::trunc(float(value) * BattleRate(key))); });
    return int32_t(sum);
}

// Pairs with the same key are merged: 10 from the wing level and 5 from an orb under one key give
// 15. Clearing first keeps the previous call's sums out, and also changes every reference handed
// out before.
const Pad_WingData::ProMap& Pad_WingData::GetTotalPro() {
    CORV_HOTFIX_HOOK(const ProMap&, "__Pad_WingData__GetTotalPro_Dictionary__Delegate", this);
    _templist.clear();
    ForEachPro([this](int32_t key, int32_t value) { _templist[key] += value; });
    return _templist;
}

// An id of 0 means that the wing was taken off, which is what the panel sends for that. It is
// stored before the message and the model refresh, as both lead to code that reads CurWingEquip.
void Pad_WingData::HandleWingWear(const Com::Message::S_WING_WEAR& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_WingData__HandleWingWear_S_WING_WEAR_Void__Delegate", this, &msg);
    CurWingEquip = msg.wingtype();
    PostUi(PadWingEvents::UpdateWingEquip);
    // The new wing shows on the main player at once.
    if (RefreshMainEquips) RefreshMainEquips();
}

void Pad_WingData::HandleWingUpLevel(const Com::Message::S_WING_UPLEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_WingData__HandleWingUpLevel_S_WING_UPLEVEL_Void__Delegate", this, &msg);
    // Set before both messages: the first leads to new texts, list states and red dots, the second
    // presents the model of the level just reached.
    CurWingLevel = msg.level();
    PostUi(uint16_t(PadWingEvents::UpdateWingUpgrade));
    PostUi(uint16_t(PadWingEvents::ShowUpgradeEffect));
}

void Pad_WingData::HandleWingBallUpgrade(const Com::Message::S_WING_BOLL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_WingData__HandleWingBallUpgrade_S_WING_BOLL_UPGRADE_Void__Delegate", this, &msg);
    // Creates the entry when the orb wasn't stored yet; from then on it counts in the totals and
    // has a current and a next row.
    _ballLevel[msg.id()] = msg.level();
    PostUi(PadWingEvents::UpdateBallUpgrade);
}

void Pad_WingData::HandleWingBallBless(const Com::Message::S_WING_BOLL_BLESS& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_WingData__HandleWingBallBless_S_WING_BOLL_BLESS_Void__Delegate", this, &msg);
    // Has to compare before the new level is stored below. A reply that isn't higher than the
    // stored level means the blessing failed: with 4 stored, a reply of 4 or 3 shows the tip and 5
    // doesn't. An orb with no stored level shows no tip.
    if (auto it = _ballBless.find(msg.id()); it != _ballBless.end() && it->second >= msg.level())
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("wing", "blessfailtip"),
                                    PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    _ballBless[msg.id()] = msg.level();
    PostUi(PadWingEvents::UpdateBallBless);
}

bool Pad_WingData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_WingData__CheckSingleRed_Boolean__Delegate", this);
    return CheckWingRed();
}

bool Pad_WingData::CheckWingRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_WingData__CheckWingRed_Boolean__Delegate", this);
    // Cleared before refilling, so that each pass starts without the entries of the one before.
    _strong->Clear();
    if (auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData")) role->StrongRed.AddList(_strong);
    // All three checks run before the results are combined. Joining the calls with || would skip
    // the later ones after a first true and leave their flags and per-orb maps at old values.
    UpgradeRed = CheckUpgradeRed();
    UpLevelRed = CheckUpLevelRed();
    BlessRed = CheckBlessRed();
    // Only the wing level and the blessing are entered here; the orb level flag counts for the
    // return value alone.
    _strong->Add(StrongEnum::UPLEVEL_WING, UpgradeRed);
    _strong->Add(StrongEnum::BLESSING_WING, BlessRed);
    return UpgradeRed || UpLevelRed || BlessRed;
}

// Tells whether the next wing level can be bought now; no next row means the top is reached and
// gives false.
bool Pad_WingData::CheckUpgradeRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_WingData__CheckUpgradeRed_Boolean__Delegate", this);
    const T_base_wing* next = GetNextWingData();
    if (!next) return false;
    const RoleInfo* role = Role();
    if (!role || role->XinFaEnergy < next->COST_ENERGY) return false;
    const std::vector<std::string> limit = ExtensionMethods::StringSplit(next->LIMIT_LEVEL, ",");
    // The limit text is "each,total". With "5,42", eight orbs at level 5 make only 40, so two more
    // orb levels are needed. A text without exactly two parts sets no limit.
    if (limit.size() == 2) {
        if (GetTotalBallLevel() < ExtensionMethods::ToInt(limit[1])) return false;
        if (!CheckAllBallLevelUpLvl(ExtensionMethods::ToInt(limit[0]))) return false;
    }
    // The cost is a list of "id,count" pieces parted by semicolons, and one piece the bag can't
    // cover is enough for false.
    for (const std::string& part : ExtensionMethods::StringSplit(next->COST_ITEM, ";")) {
        const std::vector<std::string> cost = ExtensionMethods::StringSplit(part, ",");
        if (cost.size() != 2) continue;
        const auto id = common::NumberFormat::ParseInt32(cost[0]);
        const auto count = common::NumberFormat::ParseInt32(cost[1]);
        // Pieces that don't parse are passed over and don't block the upgrade.
        if (!id || !count) continue;
        if (BagCount(*id) < *count) return false;
    }
    return true;
}

bool Pad_WingData::CheckUpLevelRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_WingData__CheckUpLevelRed_Boolean__Delegate", this);
    // Every orb's entry is written on each pass, so the map keeps its nodes (no clear).
    const RoleInfo* role = Role();
    bool any = false;
    for (int32_t id = 1; id <= kBallCount; ++id) {
        const T_base_wing_ball* next = GetBallLevelNextData(id);
        // In the orb table LIMIT_LEVEL is one number, the wing level needed, unlike the two-part
        // text of the wing table. The energy compared here is WingEnergy, while the wing's own
        // level-up compares XinFaEnergy.
        const bool red = next && role && role->WingEnergy >= next->COST_ENERGY && CurWingLevel >= next->LIMIT_LEVEL &&
                         HoldsSingleCost(next->COST_ITEM);
        _ballUpLvlRed[id] = red;
        // There is no early exit after the first hit, because the later orbs need their own
        // entries written too.
        any = any || red;
    }
    return any;
}

bool Pad_WingData::CheckBlessRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_WingData__CheckBlessRed_Boolean__Delegate", this);
    // Below the opening level no orb is looked at, and the per-orb entries stay as they are.
    if (CurWingLevel < ConstantValue(kBlessOpenConstant)) return false;
    // Every orb's entry is written on each pass, so the map keeps its nodes (no clear).
    bool any = false;
    for (int32_t k = 1; k <= kBallCount; ++k) {
        // With blessing levels 3 and 2, orb 2 is behind orb 1 and may light up; with 3 and 3 it
        // waits until orb 1 moves ahead. Orb 1 has no such condition.
        const T_base_wing_ball_bless* next = GetBallBlessNextData(k);
        // Orbs are blessed in turn: orb k is suggested once the orb before it is ahead.
        const bool red = next && HoldsSingleCost(next->COST_ITEM) && (k == 1 || GetBallBless(k - 1) > GetBallBless(k));
        _ballBlessRed[k] = red;
        any = any || red;
    }
    return any;
}

// Reads what the last CheckUpLevelRed stored and doesn't compute anything; before the first pass
// the answer is false.
bool Pad_WingData::GetBallUpLvlRed(int32_t index) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_WingData__GetBallUpLvlRed_Int32_Boolean__Delegate", this, index);
    auto it = _ballUpLvlRed.find(index);
    return it != _ballUpLvlRed.end() && it->second;
}

bool Pad_WingData::GetBallBlessRed(int32_t index) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_WingData__GetBallBlessRed_Int32_Boolean__Delegate", this, index);
    auto it = _ballBlessRed.find(index);
    return it != _ballBlessRed.end() && it->second;
}
