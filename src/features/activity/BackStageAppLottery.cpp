// The luck draw (activity 1): wheel, count rewards, exchange shop, draw ranking, red dot.
#include <charconv>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/SingleMsg.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/BackStageAppParts.h"
#include "features/lottery/PadLotteryEvents.h"
#include "features/lottery/PadLotteryNormalEvents.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {
constexpr int32_t kLottery = 1;

// The pieces of a text cut at every separator (empty pieces kept).
template <class F>
void ForEachPiece(std::string_view text, char sep, F&& f) {
    // The callback returns false to stop early. "a;;b" gives "a", "" and "b", and an empty text
    // still gives one empty piece. On the last piece find returns npos, substr takes the rest, and
    // the loop ends after the callback has seen it.
    while (true) {
        const size_t cut = text.find(sep);
        if (!f(text.substr(0, cut))) return;
        if (cut == std::string_view::npos) return;
        text.remove_prefix(cut + 1);
    }
}

// The fields are views into the given text and copy nothing, so that text has to outlive them. An
// empty piece gives one empty field, so the result is never empty.
std::vector<std::string_view> Fields(std::string_view piece) {
    std::vector<std::string_view> out;
    ForEachPiece(piece, ',', [&out](std::string_view f) {
        out.push_back(f);
        return true;
    });
    return out;
}
}  // namespace

// The type selects which part of the data the reply refreshes; the other parts keep what they had.
void BackStageAppData::GetAppLuckDrawInfo(const Com::Message::S_GET_APP_LUCK_DRAW_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetAppLuckDrawInfo_S_GET_APP_LUCK_DRAW_INFO_Void__Delegate", this, msg);
    if (msg.type() == 1) {
        InitLotteryAwdData(msg.luckdrawmsgarray());
        InitLotteryCntAwdData(msg.luckdrawcntawdmsgarray());
        LotteryCnt = msg.allluckdrawcnt();
        FreeLotteryTm = msg.luckdrawfree();
    }
    if (msg.type() == 2) InitExchange(msg.luckdrawexchangemsgarray());
    if (msg.type() == 3) {
        SetRankFun(msg.luckdrawrankawdmsgarray(), _lottery.Awd);
        SetRankFun(msg.luckdrawrankmsgarray(), _lottery.Rank);
        // An isshow of 0 means that names are shown, so the flag is turned round here.
        _lottery.ShowName = msg.isshow() == 0;
        // Sorting comes after both the rewards and the ranks have been filled in.
        _lottery.RankSort();
    }
}

void BackStageAppData::InitLotteryAwdData(const google::protobuf::RepeatedPtrField<Com::Message::LuckDrawMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__InitLotteryAwdData_RepeatedField_Void__Delegate", this, list);
    _lottyAwdData.clear();
    for (const Com::Message::LuckDrawMsg& r : list) {
        // Rows count from 1 and the map from 0, so idx 1 is stored under 0.
        const int32_t slot = r.idx() - 1;
        // The first row that yields an item keeps the slot. A row without an item does not occupy
        // it, so a later row with the same idx can still fill it.
        if (_lottyAwdData.count(slot)) continue;
        if (BagItemPtr item = backstage::SingleItem(r.item())) _lottyAwdData.emplace(slot, std::move(item));
    }
}

void BackStageAppData::InitLotteryCntAwdData(const google::protobuf::RepeatedPtrField<Com::Message::LuckDrawCntAwdMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__InitLotteryCntAwdData_RepeatedField_Void__Delegate", this, list);
    _lottyCntAwdData.clear();
    // The item list and the state map are cleared together and below get their entries together,
    // so both hold the same draw counts.
    _lottyCntAwdState.clear();
    for (const Com::Message::LuckDrawCntAwdMsg& r : list) {
        // The rewards are kept in a vector in the order received, so a repeated draw count has to
        // be found by a scan; the first usable row for a count wins.
        bool known = false;
        for (const auto& [cnt, item] : _lottyCntAwdData) known = known || cnt == r.cnt();
        if (known) continue;
        BagItemPtr item = backstage::SingleItem(r.reward());
        if (!item) continue;
        _lottyCntAwdData.emplace_back(r.cnt(), std::move(item));
        // True means the reward has not been taken yet. Whether enough draws were made is a
        // separate test, done in CheckLotterySingleRed.
        _lottyCntAwdState[r.cnt()] = r.isget() == 0;
    }
}

// Replacing the rows ends the life of pointers handed out earlier by GetExchangeInfo. The currency
// is read again afterwards because it comes from the new first row.
void BackStageAppData::InitExchange(const google::protobuf::RepeatedPtrField<Com::Message::LuckDrawExchangeMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__InitExchange_RepeatedField_Void__Delegate", this, list);
    _exchangeItem.assign(list.begin(), list.end());
    SetCionSp();
}

void BackStageAppData::SetCionSp() {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__SetCionSp_Void__Delegate", this);
    if (_exchangeItem.empty()) return;
    const std::string& cost = _exchangeItem.front().costitem();
    // A cost of "7,20" gives 7. An empty shop returns above and keeps the last id.
    _cionTpid = backstage::ToInt(std::string_view(cost).substr(0, cost.find(',')));
}

// Changes the count in place and leaves the row where it is, so pointers from GetExchangeInfo stay
// valid and see the new value. An unknown id changes nothing.
void BackStageAppData::RefreshExhangeLeftCnt(int32_t id, int32_t leftCnt) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__RefreshExhangeLeftCnt_Int32_Int32_Void__Delegate", this, id, leftCnt);
    for (Com::Message::LuckDrawExchangeMsg& e : _exchangeItem)
        if (e.id() == id) {
            e.set_leftcnt(leftCnt);
            return;
        }
}

// The pointer leads into the stored vector, so it must not be kept past the next InitExchange.
// Null means that no row has the id.
const Com::Message::LuckDrawExchangeMsg* BackStageAppData::GetExchangeInfo(int32_t id) const {
    CORV_HOTFIX_HOOK(const Com::Message::LuckDrawExchangeMsg*,
                     "__BackStageAppData__GetExchangeInfo_Int32_LuckDrawExchangeMsg__Delegate", this, id);
    for (const Com::Message::LuckDrawExchangeMsg& e : _exchangeItem)
        if (e.id() == id) return &e;
    return nullptr;
}

// Types 1, 2 and 6 are draws, 3 is a draw count reward and 4 a shop exchange. The draws and the
// count reward return from their own branch, so they do not reach the SDK event at the end.
void BackStageAppData::GetLotteryRes(const Com::Message::S_DO_LUCK_DRAW& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetLotteryRes_S_DO_LUCK_DRAW_Void__Delegate", this, msg);
    const int32_t type = msg.type();
    if (type == 1 || type == 2 || type == 6) {
        // The stored free draw time changes for type 6 alone; the total draw count is updated for
        // all three kinds.
        if (type == 6) FreeLotteryTm = msg.luckdrawfree();
        LotteryCnt = msg.allluckdrawcnt();
        // The event carries a pointer into msg, not a copy, so a listener may use it just while
        // the message lives. The second event follows because a higher draw total can open count
        // rewards.
        const LuckDrawList* results = &msg.luckdrawmsgarray();
        PostUi(PadLotteryEvents::LotteryRes, results);
        PostUi(PadLotteryEvents::CheckCntAwdRes);
        return;
    }
    if (type == 3) {
        const Com::Message::LuckDrawCntAwdMsg& c = msg.luckdrawcntawd();
        auto state = _lottyCntAwdState.find(c.cnt());
        // A draw count that InitLotteryCntAwdData did not store is ignored, without popup or
        // event.
        if (state == _lottyCntAwdState.end()) return;
        // Same meaning as in InitLotteryCntAwdData: an isget of 1 closes the reward, so it no
        // longer lights the red dot.
        state->second = c.isget() != 1;
        backstage::ShowReward(UIUtility::GetRechargeInfo(c.reward()));
        PostUi(PadLotteryEvents::CheckCntAwdRes);
        return;
    }
    if (type == 4) {
        const Com::Message::LuckDrawExchangeMsg& ex = msg.luckdrawexchange();
        RefreshExhangeLeftCnt(ex.id(), ex.leftcnt());
        // The member list is emptied first, so items of an earlier exchange are not shown again.
        // At most the first item of the reward text goes in.
        lotteryItems.clear();
        if (BagItemPtr first = backstage::FirstItem(ex.reward())) lotteryItems.push_back(std::move(first));
        backstage::ShowReward(lotteryItems);
        const Com::Message::LuckDrawExchangeMsg* sent = &ex;
        PostUi(PadLotteryEvents::ExchangeRes, sent);
    }
    PlatformSdkManager::SDKEventPoint("custom_active", "daily_lottery", "1");
}

// Zeroes both outputs before the lookup, so a missing entry reads as type 0 and cost 0.
void BackStageAppData::GetLotteryCost(int32_t& type, int32_t& cost) const {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetLotteryCost_type_cost_Void__Delegate", this, type, cost);
    type = 0;
    cost = 0;
    if (const Com::Message::AppTimesMsg* e = LastActive(kLottery)) {
        type = e->paramtype();
        cost = e->param();
    }
}

// No value means there is no entry, while an empty map means an entry without a usable pair.
// "0,3;1,5,9;7" gives {0: 3, 1: 5}: extra fields are ignored and the lone 7 is skipped. For a
// repeated first number the earlier pair stays, since emplace does not overwrite.
std::optional<std::map<int32_t, int32_t>> BackStageAppData::GetLotteryPos() const {
    using Pos = std::optional<std::map<int32_t, int32_t>>;
    // The alias is needed because the preprocessor would split the map type at its comma and pass
    // it to the macro as two arguments.
    CORV_HOTFIX_HOOK(Pos, "__BackStageAppData__GetLotteryPos_Dictionary__Delegate", this);
    const Com::Message::AppTimesMsg* e = FirstActive(kLottery);
    if (!e) return std::nullopt;
    std::map<int32_t, int32_t> pos;
    ForEachPiece(e->params(), ';', [&pos](std::string_view piece) {
        std::vector<std::string_view> f = Fields(piece);
        if (f.size() >= 2) pos.emplace(backstage::ToInt(f[0]), backstage::ToInt(f[1]));
        return true;
    });
    return pos;
}

int64_t BackStageAppData::GetLotteryActEndTime() const {
    CORV_HOTFIX_HOOK(int64_t, "__BackStageAppData__GetLotteryActEndTime_Int64__Delegate", this);
    const Com::Message::AppTimesMsg* e = FirstActive(kLottery);
    return e ? e->end() : 0;
}

// The count is worked out on demand and kept once it is above 0, so later changes to the entry's
// params are not picked up here. While no usable value is found, each call tries again.
int32_t BackStageAppData::GetShowRankCnt() {
    CORV_HOTFIX_HOOK(int32_t, "__BackStageAppData__GetShowRankCnt_Int32__Delegate", this);
    if (_showRankCnt <= 0) GetShowRank();
    return _showRankCnt;
}

// Reads the text before the first ';' and takes its second field, so "1,10;2,20" gives 10. Exactly
// two fields are required. The loop does not stop at a match, so the last suitable entry decides,
// and without one the stored value stays.
void BackStageAppData::GetShowRank() {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetShowRank_Void__Delegate", this);
    for (const AppEntry& e : cacheAppMsg) {
        if (e->appid() != kLottery || !CanShow(*e)) continue;
        std::string_view first = std::string_view(e->params()).substr(0, e->params().find(';'));
        std::vector<std::string_view> f = Fields(first);
        if (f.size() == 2) _showRankCnt = backstage::ToInt(f[1]);
    }
}

const Com::Message::AppRankAwdMsg* BackStageAppData::GetPlayerAwd(int32_t idx) const {
    CORV_HOTFIX_HOOK(const Com::Message::AppRankAwdMsg*,
                     "__BackStageAppData__GetPlayerAwd_Int32_AppRankAwdMsg__Delegate", this, idx);
    return _lottery.GetAppRankAwd(idx);
}

// Returns the idx carried by the player's row, not its place in the list, and -1 when there is no
// character or the player is not ranked.
int32_t BackStageAppData::GetMyRank() const {
    CORV_HOTFIX_HOOK(int32_t, "__BackStageAppData__GetMyRank_Int32__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return -1;
    // Rows with a negative player id are passed over, and both ids are widened to 64 bits so that
    // they are compared in the same type.
    for (const Com::Message::AppRankMsg& r : _lottery.Rank)
        if (r.playerid() >= 0 && int64_t(r.playerid()) == int64_t(role->cid)) return r.idx();
    return -1;
}

// The first login flag counts even before any wheel data has arrived; the other reasons need the
// wheel. A free draw time below 1 lights the dot, and so does an open reward whose draw count is
// reached: with 30 draws and {10: false, 30: true, 50: true}, the entry for 30 does it.
bool BackStageAppData::CheckLotterySingleRed() const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CheckLotterySingleRed_Boolean__Delegate", this);
    if (FirstLoginLotteryRed) return true;
    if (_lottyAwdData.empty()) return false;
    if (FreeLotteryTm < 1) return true;
    for (const auto& [cnt, open] : _lottyCntAwdState)
        if (cnt <= LotteryCnt && open) return true;
    return false;
}
