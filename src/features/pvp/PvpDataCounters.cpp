// The matched modes' counters, claimed rewards and red dots.
#include <algorithm>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "config/ConfigTextForms.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "engine/Log.h"
#include "features/pvp/PvpConfig.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/role_records.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

// Keeps per-mode numbers for the matched modes and the ids of rewards already taken, and works out
// from them which red dots show. Texts and messages fill the maps and id lists, and handlers that
// post a UI event do so after the state has changed. CheckSingleRed drives the red dots: it runs
// CheckAllRed for the single mode, then CheckPvpRed for modes 1 to 3, which asks the box and rank
// tests. Those tests compare the stored numbers with config requirements, using reward ids from
// one cache shared by all PvpData objects.
constexpr int32_t kBoxRewards = 55;                // constant ext: box reward ids, ";" per mode
constexpr int32_t kMeritRewards[3] = {59, 60, 61};  // constant ext: merit reward ids per mode
// Bit 10 of the daily flag; when it is set, the daily merit counts as taken.
constexpr int32_t kDailyMeritBit = 1024;

// Uses find, so asking for a type never adds an entry to the map; a type without one reads as 0.
int32_t Count(const std::map<int32_t, int32_t>& m, int32_t type) {
    auto it = m.find(type);
    return it == m.end() ? 0 : it->second;
}

// A pair list "type,count;...": pieces of exactly two parts; a later piece of a type wins.
void FillPairs(std::map<int32_t, int32_t>& out, const std::string& text) {
    // Emptied first, so the text replaces the whole map and a type it leaves out reads as 0
    // afterwards. "1,3;2,5;1,4" ends as 4 for type 1 and 5 for type 2.
    out.clear();
    for (const auto& [k, v] : config::ConfigTextForms::ExactPairs(text)) out[k] = v;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The reward ids the red dots read from the constant texts, on every pass: read once, and again
// only after the tables have changed (a reload).
struct RewardIds {
    // Mode 1 sits at index 0 here and in merits, so readers subtract one from the type.
    std::vector<std::vector<int32_t>> boxes;  // per mode, from the first
    std::vector<int32_t> merits[std::size(kMeritRewards)];
};

// Returns a reference to the static cache. A later call may refill it after a table change, so
// callers should use the ids at once and not keep pointers to them.
const RewardIds& CachedRewardIds() {
    static RewardIds ids;
    static uint32_t tables = 0;
    static bool built = false;
    // The built flag forces the first read even when the table counter still equals the initial 0.
    if (!built || tables != LoadConfigManager::tablesChanged) {
        // The groups are appended one by one, so the old ones must go first; the merit lists are
        // replaced by assignment and need no clearing.
        ids.boxes.clear();
        for (const std::string& group : config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kBoxRewards), ';'))
            ids.boxes.push_back(config::ConfigTextForms::IntList(group));
        for (size_t i = 0; i < std::size(kMeritRewards); ++i)
            ids.merits[i] = config::GeneralValues::GetCommonConstantExtIntList(kMeritRewards[i]);
        tables = LoadConfigManager::tablesChanged;
        built = true;
    }
    return ids;
}

// The box reward ids of a mode; none when the config has fewer groups.
const std::vector<int32_t>* BoxIds(int32_t type) {
    const std::vector<std::vector<int32_t>>& boxes = CachedRewardIds().boxes;
    // Types count from 1. With three groups, type 3 gives index 2, while types 0 and 4 give
    // nullptr.
    if (type < 1 || int32_t(boxes.size()) < type) return nullptr;
    return &boxes[size_t(type - 1)];
}

// One box of a mode is red: not claimed, and the mode entered often enough.
bool BoxRed(const PvpData& data, int32_t type, int32_t id) {
    int32_t need = 0;
    // The order matters: RewardRequirement fills need before the last comparison reads it, and a
    // reward without a requirement is never red.
    return !data.HaveReceivePvpReward(id) && pvpconfig::RewardRequirement(id, need) && data.GetPvpEnterNum(type) >= need;
}

}  // namespace

int32_t PvpData::GetPvpEnterNum(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetPvpEnterNum_Int32_Int32__Delegate", this, type);
    return Count(_pvpEnterNum, type);
}
int32_t PvpData::GetPvpTotalEnter(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetPvpTotalEnter_Int32_Int32__Delegate", this, type);
    return Count(_pvpTotalEnter, type);
}
int32_t PvpData::GetPvpBuyNum(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetPvpBuyNum_Int32_Int32__Delegate", this, type);
    return Count(_pvpBuyNum, type);
}
int32_t PvpData::GetPvpExtNum(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetPvpExtNum_Int32_Int32__Delegate", this, type);
    return Count(_pvpExtNum, type);
}
bool PvpData::HaveReceivePvpReward(int32_t rwdid) const {
    CORV_HOTFIX_HOOK(bool, "__PvpData__HaveReceivePvpReward_Int32_Boolean__Delegate", this, rwdid);
    return Contains(_pvpHaveReceive, rwdid);
}
bool PvpData::HaveReceiveGongxunReward(int32_t rwdid) const {
    CORV_HOTFIX_HOOK(bool, "__PvpData__HaveReceiveGongxunReward_Int32_Boolean__Delegate", this, rwdid);
    return Contains(_receiveGongxunReward, rwdid);
}

int32_t PvpData::GetPvp3v3SelfPoint() const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetPvp3v3SelfPoint_Int32__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without war band data or a role there is nobody to look up, so the points are 0.
    if (!_myWarBanInfo || !role) return 0;
    // Member ids are reduced modulo CrossNum before the comparison, because the role's own id is
    // held in that reduced form. A player missing from the list gets 0 points.
    for (const auto& member : _myWarBanInfo->warbandplayermsg())
        if (member.playerid() % CrossNum == role->playerid) return member.warbandpoints();
    return 0;
}

void PvpData::UpdateBuyPvpNum(const std::string& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateBuyPvpNum_String_Void__Delegate", this, msg);
    FillPairs(_pvpBuyNum, msg);
}

void PvpData::UpdateReceivePvpReward(const std::string& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateReceivePvpReward_String_Void__Delegate", this, msg);
    // Every piece counts, so an empty text claims the id 0, as the server's own reading does.
    _pvpHaveReceive = config::ConfigTextForms::IntList(msg);
}

void PvpData::UpdateReceiveGongxunReward(const std::string& data) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateReceiveGongxunReward_String_Void__Delegate", this, data);
    // Adds to the ids already held, unlike UpdateReceivePvpReward, which replaces its list. A
    // repeated id changes nothing for HaveReceiveGongxunReward, which only asks whether the id is
    // present.
    for (int32_t id : config::ConfigTextForms::IntList(data)) _receiveGongxunReward.push_back(id);
}

void PvpData::UpdatePvpTotalEnter(const std::string& data) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdatePvpTotalEnter_String_Void__Delegate", this, data);
    FillPairs(_pvpTotalEnter, data);
}

void PvpData::UpdatePvpExtNum(const std::string& data) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdatePvpExtNum_String_Void__Delegate", this, data);
    FillPairs(_pvpExtNum, data);
    PostUi(PadPvpEvents::UpdatePvpData);
}

void PvpData::UpdateEnterNum(int32_t type1, int32_t type2, int32_t type3) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateEnterNum_Int32_Int32_Int32_Void__Delegate", this, type1, type2, type3);
    const int32_t counts[3] = {type1, type2, type3};
    // A negative count means "no news" and leaves the stored one alone. The arguments 3, -1, 0 set
    // mode 1 to 3, keep mode 2 and set mode 3 to 0.
    for (int32_t i = 0; i < 3; ++i)
        if (counts[i] >= 0) _pvpEnterNum[i + 1] = counts[i];
}

void PvpData::UpdateReceiveGongxunNumState(int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateReceiveGongxunNumState_Int32_Void__Delegate", this, flag);
    // The sign test is needed because a negative number can have the bit set too: -1 has every bit
    // set, yet must read as not taken. A flag of 1025 reads as taken.
    HaveReceiveGongxunNum = flag >= 0 && (flag & kDailyMeritBit) != 0;
}

void PvpData::ApplyDailyData(const Com::Message::PlayerDailyDataMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__ApplyDailyData_Object_Void__Delegate", this, &msg);
    UpdateEnterNum(msg.hundunbattlenum(), msg.hzjjbattlenum(), msg.ryjjbattlenum());
    UpdateReceiveGongxunNumState(msg.flag());
}

void PvpData::HandleBuyPvpNum(const Com::Message::S_BUY_PVP_NUM& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleBuyPvpNum_S_BUY_PVP_NUM_Void__Delegate", this, &msg);
    // The message carries the new total, so it overwrites the stored number instead of being added
    // to it.
    _pvpBuyNum[msg.type()] = msg.num();
    PostUi<int32_t>(PadPvpEvents::UpdateBoxReward, msg.type());
}

void PvpData::HandleReceivePvpReward(const Com::Message::S_RECEIVE_PVP_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleReceivePvpReward_S_RECEIVE_PVP_REWARD_Void__Delegate", this, &msg);
    // Recorded before the events go out, so that a listener asking for the red state already finds
    // this reward claimed.
    _pvpHaveReceive.push_back(msg.rewardid());
    PostUi<int32_t>(PadPvpEvents::UpdateBoxReward, msg.type());
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRed, msg.type());
}

void PvpData::HandleReceiveGongxunReward(const Com::Message::S_RECEIVE_GONGXUN_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleReceiveGongxunReward_S_RECEIVE_GONGXUN_REWARD_Void__Delegate", this,
                     &msg);
    _receiveGongxunReward.push_back(msg.rewardid());
    PostUi<int32_t>(PadPvpEvents::UpdateSmallPvpRank, msg.type());
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRed, msg.type());
}

void PvpData::HandleReceiveGongxunRum(const Com::Message::S_RECEIVE_GONGXUN_NUM& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleReceiveGongxunRum_S_RECEIVE_GONGXUN_NUM_Void__Delegate", this, &msg);
    HaveReceiveGongxunNum = true;
    // The events name mode 1 because the flag set above counts only for that mode in CheckPvpRed.
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRank, 1);
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRed, 1);
}

void PvpData::CheckAllRed() {
    CORV_HOTFIX_HOOK(void, "__PvpData__CheckAllRed_Void__Delegate", this);
    // Both flags are reset before their data is looked at, so absent pet or award data leaves them
    // false and not at an earlier result.
    DefensePetRed = false;
    // Red when the player owns a pet but has placed none in the arena list. The ownsPet link is
    // tested before it is called, since it may not be set.
    if (DefensePet) DefensePetRed = links().ownsPet && links().ownsPet() && DefensePet->ArenaPetList.empty();
    AwdFlag = false;
    // One award that is reached but not yet taken is enough, so the search stops there.
    if (PvpScorePtAwdData)
        for (const PvpScorePtAwd& awd : *PvpScorePtAwdData)
            if (!awd.GetState && awd.ReachState) {
                AwdFlag = true;
                break;
            }
}

bool PvpData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__PvpData__CheckSingleRed_Boolean__Delegate", this);
    // Must come first: it refreshes DefensePetRed and AwdFlag, which the next line reads.
    CheckAllRed();
    PvpSingleFlag = (DefensePetRed || AwdFlag) && CheckToggleShow(0);
    // Each flag is stored in its own statement before the final "or", so a red single mode does
    // not leave the other three stale. The toggle numbers 5, 6 and 7 are the mode plus 4, as in
    // CheckPvpRed.
    Pvp1v1Flag = CheckPvpRed(1) && CheckToggleShow(5);
    Pvp3v3Flag = CheckPvpRed(2) && CheckToggleShow(6);
    Pvp3v3TransFlag = CheckPvpRed(3) && CheckToggleShow(7);
    return PvpSingleFlag || Pvp1v1Flag || Pvp3v3Flag || Pvp3v3TransFlag;
}

bool PvpData::CheckPvpRed(int32_t type) {
    CORV_HOTFIX_HOOK(bool, "__PvpData__CheckPvpRed_Int32_Boolean__Delegate", this, type);
    if (!CheckToggleShow("pad_pvp", type + 4)) return false;
    const bool c1 = CheckPvpRed(type, 1);
    const bool c2 = CheckPvpRed(type, 2);
    const bool c3 = CheckPvpRed(type, 3);
    const bool a = c1 || c2 || c3;
    // The extra check for mode 3 is asked only when none of the three common categories is red.
    if (type == 3) return a || CheckMultipplayerChangePvpRed();
    if (type == 2) {
        // Stored before the "or", so WarApplyRed is brought up to date even when a category is
        // already red.
        WarApplyRed = CheckWarBanRed();
        return a || WarApplyRed;
    }
    return a;
}

bool PvpData::CheckPvpRed(int32_t type, int32_t cate) {
    CORV_HOTFIX_HOOK(bool, "__PvpData__CheckPvpRed_Int32_Int32_Boolean__Delegate", this, type, cate);
    // Category 1 is the daily merit, which exists for mode 1 alone; 2 covers the boxes and 3 the
    // rank rewards.
    switch (cate) {
        case 1: return type == 1 && !HaveReceiveGongxunNum;
        case 2: return PvpBoxRed(type);
        case 3: return PvpRankRed(type);
        default: return false;
    }
}

std::vector<bool> PvpData::GetPvpBoxRed(int32_t type) const {
    CORV_HOTFIX_HOOK(std::vector<bool>, "__PvpData__GetPvpBoxRed_Int32_Boolean_arr___Delegate", this, type);
    // One flag per box in config order, so index i belongs to the i-th reward id; a mode without a
    // group gives an empty list.
    std::vector<bool> flags;
    if (const std::vector<int32_t>* ids = BoxIds(type))
        for (int32_t id : *ids) flags.push_back(BoxRed(*this, type, id));
    return flags;
}

bool PvpData::PvpBoxRed(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__PvpData__PvpBoxRed_Int32_Boolean__Delegate", this, type);
    // Some box of GetPvpBoxRed is red: asked box by box, without building the list.
    const std::vector<int32_t>* ids = BoxIds(type);
    return ids && std::any_of(ids->begin(), ids->end(), [&](int32_t id) { return BoxRed(*this, type, id); });
}

bool PvpData::PvpRankRed(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__PvpData__PvpRankRed_Int32_Boolean__Delegate", this, type);
    // Guards the index type - 1 into the three merit lists below.
    if (type < 1 || type > 3) return false;
    int32_t value = 0;
    // Each mode is measured by its own number: the role's merit, the player's war band points, or
    // the stored points of mode 3.
    if (type == 1) {
        const RoleInfo* role = PlayerManager::characterInfo;
        value = role ? role->Merit : 0;
    } else {
        value = type == 2 ? GetPvp3v3SelfPoint() : GetPvpPoint(3);
    }
    // Red at the first unclaimed reward whose requirement is met. With a value of 120, an
    // unclaimed reward needing 100 is enough, while one needing 150 is passed over.
    for (int32_t id : CachedRewardIds().merits[type - 1]) {
        if (HaveReceiveGongxunReward(id)) continue;
        int32_t need = 0;
        if (pvpconfig::RewardRequirement(id, need) && value >= need) return true;
    }
    return false;
}
