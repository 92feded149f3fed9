/*
 * Prepares the list of flowers that can be given and handles the message reporting that one was
 * given. The list and the lookup by item are built together from the configuration table on first
 * use, through either getter. For a gift message, UpdateLove drives the rest: it works out which
 * side the main player is on, has the chat line and tip written, stores the friend's new intimacy,
 * notifies the interface, and finally lets EffectFlowers decide whether the gift is large enough
 * for a full display.
 */
#include "features/social/FlowersData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_shop.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// UpdateLove and SystemTip fetch their partners from the same manager by string key, so a key must
// match its registration exactly.
const PadDataManager::Registration<FlowersData> kRegistration("GiveFlowersData");

// Social panel: a friend's new intimacy (love, player id).
constexpr uint16_t kUpdateLove = 39315;
// Below this intimacy gain a gift is told in full.
constexpr int32_t kShortLineFromLove = 1665;

SocialData* Social() { return PadDataManager::Get<SocialData>("_socialData"); }

std::string FriendName(int64_t id) {
    // Negative ids are refused at once, which covers the -1 that MainPlayerId returns when no
    // character is loaded. An empty result also means the id is not among the friends.
    if (id < 0) return {};
    if (SocialData* social = Social())
        if (BuddyList* friends = social->getBuddyList(1))
            for (const auto& b : *friends)
                if (b && b->fcid == id) return b->name;
    return {};
}

void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

std::string Text(std::string_view key) { return common::GameTexts::Language("giveflowers", key); }

}  // namespace

int64_t FlowersData::MainPlayerId() {
    CORV_HOTFIX_HOOK(int64_t, "__FlowersData__MainPlayerId_Int64__Delegate", nullptr);
    // With no character loaded the answer is -1, so callers can compare ids without testing for a
    // character first.
    return PlayerManager::characterInfo ? int64_t(PlayerManager::characterInfo->cid) : -1;
}

std::string FlowersData::MainPlayerName() {
    CORV_HOTFIX_HOOK(std::string, "__FlowersData__MainPlayerName_String__Delegate", nullptr);
    return PlayerManager::characterInfo ? PlayerManager::characterInfo->name : std::string();
}

const std::vector<T_base_give_flowers>& FlowersData::GiveFlowersData() {
    CORV_HOTFIX_HOOK(const std::vector<T_base_give_flowers>&, "__FlowersData__get_GiveFlowersData_List__Delegate",
                     this);
    // Both getters share one flag and one build, so whichever is called first also fills the
    // other's container.
    if (!built_) InitGiveFlowersData();
    return _giveFlowersData;
}

const std::map<int32_t, FlowersInfo>& FlowersData::FlowersInfoDic() {
    using Result = const std::map<int32_t, FlowersInfo>&;
    CORV_HOTFIX_HOOK(Result, "__FlowersData__get_FlowersInfoDic_Dictionary__Delegate", this);
    if (!built_) InitGiveFlowersData();
    return _flowersInfoDic;
}

void FlowersData::InitGiveFlowersData() {
    CORV_HOTFIX_HOOK(void, "__FlowersData__InitGiveFlowersData_Void__Delegate", this);
    built_ = true;
    _giveFlowersData.clear();
    const auto* table = LoadConfigManager::GiveFlowersContainer;
    if (!table) {
        engine::LogError("the give-flowers table is not loaded");
        return;
    }
    for (const auto& [key, row] : table->dict) {
        // Only rows with SHOW equal to 1 reach the list and the lookup; an item left out here is
        // unknown to both.
        if (row->SHOW != 1) continue;
        _giveFlowersData.push_back(*row);
        FlowersInfo info;
        info.itemID = row->ITEM_ID;
        info.ShopID = row->SHOP_ID;
        info.LinkId = row->LINK_ID;
        info.icon = row->ICON;
        info.title = common::GameTexts::Language("ItemName", std::to_string(row->ITEM_ID));
        // The lookup is keyed by item, so if two shown rows share an ITEM_ID the later one
        // replaces the earlier here, while the list keeps both.
        _flowersInfoDic[row->ITEM_ID] = std::move(info);
    }
    // Display order comes from INDEX, and the stable sort keeps rows with equal INDEX in table
    // order: indexes 2, 1, 1 become the second row, the third, then the first.
    std::stable_sort(_giveFlowersData.begin(), _giveFlowersData.end(),
                     [](const auto& a, const auto& b) { return a.INDEX < b.INDEX; });
}

std::vector<msg_buddy> FlowersData::GetMyFlwersFriend() {
    CORV_HOTFIX_HOOK(std::vector<msg_buddy>, "__FlowersData__GetMyFlwersFriend_List__Delegate", this);
    std::vector<msg_buddy> out;
    if (SocialData* social = Social())
        if (BuddyList* friends = social->getBuddyList(1))
            for (const auto& b : *friends)
                if (b && b->online == 1 && b->flag == 1) out.push_back(*b);
    return out;
}

int32_t FlowersData::GetShopID(int32_t item) {
    CORV_HOTFIX_HOOK(int32_t, "__FlowersData__GetShopID_item_Int32__Delegate", nullptr, item);
    const auto* shops = LoadConfigManager::ShopContainer;
    if (!shops) return 0;
    // The shop table holds item ids as text, so the number is converted once and compared as a
    // string. The first matching row wins, and 0 stands for both no match and no table.
    const std::string id = std::to_string(item);
    for (const auto& row : shops->list)
        if (row.ITEM_ID == id) return row.SHOP_ID;
    return 0;
}

void FlowersData::UpdateLove(const Com::Message::S_RELATION_LOVE& msg) {
    CORV_HOTFIX_HOOK(void, "__FlowersData__UpdateLove_S_RELATION_LOVE_Void__Delegate", this, msg);
    const bool received = msg.targetid() == MainPlayerId();
    SystemTip(msg, received);
    // The other party is whoever the main player is not. If player 7 gives to player 9, then 9's
    // client updates the love of 7 and 7's client that of 9.
    const int32_t other = received ? msg.playerid() : msg.targetid();
    if (SocialData* social = Social()) social->UpdateFriendLove(msg.love(), other);
    PostUi(kUpdateLove, msg.love(), other);
    EffectFlowers(msg);
    // The refresh callback is optional and is called only when one has been set; it gets the item
    // id, not a count.
    if (RefreshPanelBagNum) RefreshPanelBagNum(msg.itemid());
}

void FlowersData::SystemTip(const Com::Message::S_RELATION_LOVE& msg, bool isSelf) {
    CORV_HOTFIX_HOOK(void, "__FlowersData__SystemTip_S_RELATION_LOVE_Boolean_Void__Delegate", this, msg, isSelf);
    const int64_t me = MainPlayerId();
    // Names start from the main player's own and are then overridden from the friend list. A party
    // that is neither the main player nor a friend keeps an empty name, and the texts are still
    // printed with it.
    std::string giver = msg.playerid() == me ? MainPlayerName() : std::string();
    std::string receiver = msg.playerid() == me ? std::string() : (msg.targetid() == me ? MainPlayerName() : std::string());
    if (std::string n = FriendName(msg.playerid()); !n.empty()) giver = n;
    if (std::string n = FriendName(msg.targetid()); !n.empty()) receiver = n;
    // An item missing from the table leaves an empty name instead of stopping the message.
    const T_base_item* item = LoadConfigManager::GetItemBaseConfig(std::to_string(msg.itemid()));
    const std::string itemName = item ? item->NAME : std::string();
    const std::string num = std::to_string(msg.totalnum()), love = std::to_string(msg.loveadd()),
                      charm = std::to_string(msg.charmadd());
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    auto line = [&](const std::string& text) {
        if (chat) chat->SendMsg(0, text, false, false);
    };
    if (!config::GeneralValues::HasCommonConstant(kShortLineFromLove))
        engine::LogWarningF("common constant {} is missing: every gift is told in short", kShortLineFromLove);
    // The comparison is strict. With a limit of 100, a gain of 99 gives a detailed chat line plus
    // a tip in the middle of the screen, while 100 gives a single chat line without the amounts
    // and no tip. Below the limit the texts also depend on the side: the receiver's line includes
    // the charm gained, the giver's does not.
    if (msg.loveadd() < config::GeneralValues::GetCommonConstant(kShortLineFromLove)) {
        if (isSelf) {
            line(DebugTrace::Printf(Text("systemtips01"), giver, receiver, num, itemName, giver, love, charm));
            MidTip(DebugTrace::Printf(Text("systemtips05"), giver, love));
        } else {
            line(DebugTrace::Printf(Text("systemtips03"), giver, receiver, num, itemName, receiver, love));
            MidTip(DebugTrace::Printf(Text("systemtips04"), love));
        }
    } else {
        line(DebugTrace::Printf(Text("systemtips02"), giver, receiver, num, itemName, receiver));
    }
}

void FlowersData::EffectFlowers(const Com::Message::S_RELATION_LOVE& msg) {
    CORV_HOTFIX_HOOK(void, "__FlowersData__EffectFlowers_S_RELATION_LOVE_Void__Delegate", this, msg);
    const auto* table = LoadConfigManager::GiveFlowersContainer;
    // The table is looked up by the gift's item id, and an item that is not a listed flower ends
    // here without a warning.
    const T_base_give_flowers* kind = table ? table->dict.Get(msg.itemid()) : nullptr;
    if (!kind) return;
    if (!config::GeneralValues::HasCommonConstant(kind->COST_VALUE)) {
        // Without its threshold the kind shows no tip.
        engine::LogWarningF("flower {}: common constant {} is missing", msg.itemid(), kind->COST_VALUE);
        return;
    }
    // COST_VALUE names a common constant that holds the needed quantity. If that constant is 99, a
    // gift of 98 shows nothing and one of 99 goes on.
    if (msg.totalnum() < config::GeneralValues::GetCommonConstant(kind->COST_VALUE)) return;
    // Only the receiver gets the display; on the giver's client the open panels are left as they
    // are.
    if (msg.targetid() != MainPlayerId()) return;
    PadBase::CloseAllPanel(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowFlowers(true, &msg);
}
