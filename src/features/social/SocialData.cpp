/*
 * Keeps the player's relation lists, recent contacts and private chats, and posts events to the
 * panels that show them. The lists hold shared records, so one record may stand in a relation list
 * and in the recent list at once, and a mark set through one shows in the other. A request method
 * sends to the server and leaves the lists alone; they change when the server's message reaches
 * the matching update method. Chats take one path: a received message and one built by SendMsg
 * both end in SaveChatData, which stores the line and updates the recent list.
 */
#include "features/social/SocialData.h"

#include <algorithm>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "ui/MainGuiEvents.h"
#include "ui/TipsIconType.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesRelation.h"
#include "features/social/MailData.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {
// The name must match the one passed to PadDataManager::Get, here and in the message handlers.
const PadDataManager::Registration<SocialData> kRegistration("_socialData");

// The social panel's and the main screen's messages this object posts.
constexpr uint16_t kUpdateAddFriendPanel = 39303, kUpdateTalk = 39307, kUpdateFriendPanel = 39311;
constexpr auto kShowBottomTip = MainGuiEvents::ShowBottomTip;
constexpr auto kUpdateSocialBtnNotice = MainGuiEvents::UpdateSocialBtnNotice;

// The relations data of the running role at the time a button is pressed (a new role brings a
// new object).
SocialData* Current() { return PadDataManager::Get<SocialData>("_socialData"); }

// Before the tips layer exists the text is simply dropped, and the calling method carries on.
void Tip(const char* group, const std::string& key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language(group, key), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}

void PostFriendPanel() { PostUi<MsgOneParam<int>>(kUpdateFriendPanel, 1); }
void PostFriendTipIcon() { PostUi<MsgTwoParam<TipsIconType, int32_t>>(kShowBottomTip, TipsIconType::Friend, 0); }
// The requests followed by the recommendations, as the add-friend page lists them.
void PostAddFriendPanel(const SocialData& s, bool search, bool recommend) {
    // The panel gets a list of its own, so it cannot reorder the stored ones, but the records in
    // it are shared.
    BuddyList both = s.buddy_askfriend_list;
    both.insert(both.end(), s.becomeBuddy_list.begin(), s.becomeBuddy_list.end());
    PostUi<MsgThreeParam<BuddyList, bool, bool>>(kUpdateAddFriendPanel, std::move(both), search, recommend);
}

int32_t ServerSeconds() { return int32_t(TimerManager::Main().GetServerMilliseconds() / 1000); }
// Gives 0 while no character info is set.
uint32_t OwnCid() { return PlayerManager::characterInfo ? PlayerManager::characterInfo->cid : 0; }

// Reads each entry without a null test, as Find does, so the lists must hold real records.
bool Has(const BuddyList& list, uint32_t id) {
    return std::any_of(list.begin(), list.end(), [id](const BuddyPtr& b) { return b->fcid == id; });
}
BuddyList::iterator Find(BuddyList& list, uint32_t id) {
    return std::find_if(list.begin(), list.end(), [id](const BuddyPtr& b) { return b->fcid == id; });
}
// Takes out one entry at most, and an id that is not in the list changes nothing, so callers need
// not look first.
void RemoveFirst(BuddyList& list, uint32_t id) {
    if (auto it = Find(list, id); it != list.end()) list.erase(it);
}
// A request joins the head of the list once per player.
void AddRequest(BuddyList& requests, BuddyPtr b) {
    // For a player already listed the old record is kept and the new one dropped. With 7, 5 in the
    // list, another 5 changes nothing, while 9 gives 9, 7, 5.
    if (!Has(requests, b->fcid)) requests.insert(requests.begin(), std::move(b));
}

// The higher online value comes first, then the lower level: (online 0, level 10), (1, 50) and (1,
// 20) come out as levels 20, 50, 10. Equal records compare false both ways, as the sort requires.
bool OnlineThenLevel(const BuddyPtr& a, const BuddyPtr& b) {
    if (a->online != b->online) return a->online > b->online;
    return a->lvl < b->lvl;
}
// Ascending time, so the latest contact ends up last.
bool OldestFirst(const BuddyPtr& a, const BuddyPtr& b) { return a->timeStamp < b->timeStamp; }
void SortRecent(BuddyList& recent) { std::stable_sort(recent.begin(), recent.end(), OldestFirst); }

}  // namespace

// ---------------------------------------------------------------- msg_buddy

int32_t msg_buddy::GetMakeFriendTime() const {
    // Whole days since AddTime, with the rest cut off: 200000 seconds make 2 days (200000 / 86400
    // = 2.3). The server time is widened to 64 bits before the subtraction, so the difference
    // cannot overflow 32 bits.
    CORV_HOTFIX_HOOK(int32_t, "__msg_buddy__GetMakeFriendTime_Int32__Delegate", this);
    return int32_t((int64_t(TimerManager::Main().GetServerSeconds()) - AddTime) / 86400);
}

// Copies what a player message carries and no more: online, type, red and timeStamp stay as the
// new record has them, and a caller that needs them sets them afterwards.
std::shared_ptr<msg_buddy> msg_buddy::FromPlayer(const Com::Message::BasePlayerMsg& p) {
    CORV_HOTFIX_HOOK(std::shared_ptr<msg_buddy>, "__msg_buddy__FromPlayer_BasePlayerMsg_Object__Delegate", nullptr, &p);
    auto b = std::make_shared<msg_buddy>();
    b->fcid = uint32_t(p.playerid());
    b->name = p.name();
    b->lvl = uint32_t(p.level());
    b->carr = uint32_t(p.career());
    b->sex = uint32_t(p.gender());
    b->camp = uint32_t(p.camp());
    b->TeamNum = p.teamnum();
    b->Power = p.combat();
    b->havecustomhead = p.playercustomheadshow() == 1;
    b->headicon = p.wearheadshowid();
    b->headframe = p.wearheadshowframid();
    return b;
}

// Builds on FromPlayer, then adds the relation's own fields; red is still left to the caller.
std::shared_ptr<msg_buddy> msg_buddy::FromRelation(const Com::Message::PlayerRelationMsg& r) {
    CORV_HOTFIX_HOOK(std::shared_ptr<msg_buddy>, "__msg_buddy__FromRelation_Object_Object__Delegate", nullptr, &r);
    std::shared_ptr<msg_buddy> b = FromPlayer(r.playermsg());
    b->online = r.online();
    b->type = uint32_t(r.type());
    b->AddTime = r.addrelationtime();
    b->love = r.love();
    b->hatred = r.hatred();
    b->flag = r.flag();
    // The first entry with key 1 holds the UserName. Later ones with that key are ignored, and
    // without one UserName stays as created.
    for (const Com::Message::ExtralDataMapMsg& e : r.extraldatamap())
        if (e.key() == 1) {
            b->UserName = e.strvalue();
            break;
        }
    return b;
}

// ---------------------------------------------------------------- queries

BuddyList* SocialData::getBuddyList(int type) {
    // Sorts the stored list in place and returns a pointer to it, not a copy: the caller can
    // change the list itself, and must not call this in the middle of a loop over the same list. A
    // selector without a case gives null.
    CORV_HOTFIX_HOOK(BuddyList*, "__SocialData__getBuddyList_Int32_List__Delegate", this, type);
    BuddyList* list = nullptr;
    switch (type) {
    case kFriendList: list = &buddy_friend_list; break;
    case kEnemyList: list = &buddy_enemy_list; break;
    case kBlackList: list = &buddy_badFriend_list; break;
    case kApplyList: list = &buddy_askfriend_list; break;
    // Recent contacts go by time, so they return before the online and level sort below would undo
    // that order.
    case kRecentList: SortRecent(buddy_currentfriend_list); return &buddy_currentfriend_list;
    default: return nullptr;
    }
    std::stable_sort(list->begin(), list->end(), OnlineThenLevel);
    return list;
}

// A separate list of the same records, in their stored order; unlike getBuddyList it sorts nothing
// and so can stay const.
BuddyList SocialData::GetOnlineFriends() const {
    CORV_HOTFIX_HOOK(BuddyList, "__SocialData__GetOnlineFriends_List__Delegate", this);
    BuddyList out;
    for (const BuddyPtr& b : buddy_friend_list)
        if (b->online == 1) out.push_back(b);
    return out;
}

namespace {
// The lists the counting selectors name: 1 friends, 2 enemies, 3 blacklist.
const BuddyList* CountedList(const SocialData& s, uint32_t type) {
    // The request and recent lists have no case here, so both counting methods give 0 for them.
    switch (type) {
    case SocialData::kFriendList: return &s.buddy_friend_list;
    case SocialData::kEnemyList: return &s.buddy_enemy_list;
    case SocialData::kBlackList: return &s.buddy_badFriend_list;
    default: return nullptr;
    }
}
}  // namespace

int SocialData::getBuddyCnt(uint32_t type) const {
    CORV_HOTFIX_HOOK(int, "__SocialData__getBuddyCnt_UInt32_Int32__Delegate", this, type);
    const BuddyList* list = CountedList(*this, type);
    return list ? int(list->size()) : 0;
}

int SocialData::getOLBuddyCnt(uint32_t type) const {
    CORV_HOTFIX_HOOK(int, "__SocialData__getOLBuddyCnt_UInt32_Int32__Delegate", this, type);
    const BuddyList* list = CountedList(*this, type);
    if (!list) return 0;
    return int(std::count_if(list->begin(), list->end(), [](const BuddyPtr& b) { return b->online == 1; }));
}

bool SocialData::isBuddyInList(uint32_t type, uint32_t fcid) const {
    CORV_HOTFIX_HOOK(bool, "__SocialData__isBuddyInList_UInt32_UInt32_Boolean__Delegate", this, type, fcid);
    // CountedList does not know the recommendations, so they are looked up here.
    if (type == kRecommendList) return Has(becomeBuddy_list, fcid);
    const BuddyList* list = CountedList(*this, type);
    return list && Has(*list, fcid);
}

// Drops null entries and players who are already friends; repeats within arr itself stay. With
// player 5 a friend, 5, 7, 7 gives 7, 7.
BuddyList SocialData::removeDuplicateFriend(const BuddyList& arr) const {
    CORV_HOTFIX_HOOK(BuddyList, "__SocialData__removeDuplicateFriend_List_List__Delegate", this, &arr);
    BuddyList out;
    for (const BuddyPtr& b : arr)
        if (b && !Has(buddy_friend_list, b->fcid)) out.push_back(b);
    return out;
}

bool SocialData::CheckIsFriend(uint32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__SocialData__CheckIsFriend_UInt32_Boolean__Delegate", this, id);
    return Has(buddy_friend_list, id);
}

bool SocialData::IsBadFriend(uint32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__SocialData__IsBadFriend_UInt32_Boolean__Delegate", this, id);
    return Has(buddy_badFriend_list, id);
}

// 0 means either a friend whose flag is 0 or a player who is no friend; CheckIsFriend tells them
// apart. The flag comes with the relation data and is set to 1 by prompt 7.
int32_t SocialData::CheckFriendFlag(uint32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__SocialData__CheckFriendFlag_UInt32_Int32__Delegate", this, id);
    for (const BuddyPtr& b : buddy_friend_list)
        if (b->fcid == id) return b->flag;
    return 0;
}

// The order of the lists decides for a player who is in several: one who is both friend and enemy
// yields the friend record. Recent contacts and recommendations are not searched. The result is
// the stored record itself, so changing it changes the list's entry.
BuddyPtr SocialData::GetBuddyBy(uint32_t id) const {
    CORV_HOTFIX_HOOK(BuddyPtr, "__SocialData__GetBuddyBy_UInt32_msg_buddy__Delegate", this, id);
    for (const BuddyList* list : {&buddy_friend_list, &buddy_enemy_list, &buddy_askfriend_list, &buddy_badFriend_list})
        for (const BuddyPtr& b : *list)
            if (b->fcid == id) return b;
    return nullptr;
}

// Sets the red mark on one player's request, or on none for -1, and then tells whether any request
// is waiting, whatever the marks say.
bool SocialData::CheckApplyList(int playerid, bool isRed) {
    CORV_HOTFIX_HOOK(bool, "__SocialData__CheckApplyList_Int32_Boolean_Boolean__Delegate", this, playerid, isRed);
    if (playerid != -1)
        for (const BuddyPtr& b : buddy_askfriend_list)
            if (b->fcid == uint32_t(playerid)) b->red = isRed;
    return !buddy_askfriend_list.empty();
}

// The -1 makes both checks plain queries that alter no mark. A marked recent contact or a waiting
// request is enough; the mail is asked last, and counts as none before its data exists.
bool SocialData::CheckFriendRed() {
    CORV_HOTFIX_HOOK(bool, "__SocialData__CheckFriendRed_Boolean__Delegate", this);
    if (CheckCurrentList(-1, false) || CheckApplyList(-1, false)) return true;
    const MailData* mail = GameDataManager::mailData.get();
    return mail && mail->HaveUnreceive();
}

// ---------------------------------------------------------------- relation requests

void SocialData::add_buddy(uint32_t fcid, uint32_t type) {
    CORV_HOTFIX_HOOK(void, "__SocialData__add_buddy_UInt32_UInt32_Void__Delegate", this, fcid, type);
    // Friend requests share one lock for all players: a second one made before the delay ends
    // shows a tip and is not sent, even if it is for someone else. Other types neither test nor
    // take the lock.
    if (type == Friend) {
        if (_addFriendLock) {
            Tip("textmsg", "text59");
            return;
        }
        _addFriendLock = true;
        const int lock = config::GeneralValues::GetCommonConstant(2450);
        // A delay below 1 starts no timer, so the lock has to be opened here or it would stay
        // shut.
        if (lock < 1) _addFriendLock = false;
        else TimerManager::Main().doOnce(lock, [] {
            // Looks the object up again instead of holding this: a role change may have replaced
            // it while the timer ran, and the new object has a lock of its own.
            if (SocialData* data = Current()) data->_addFriendLock = false;
        });
    }
    // No list changes here: a new friend is entered when the server's message reaches
    // OnAddFriends.
    CServicesRelation::SendRelationAdd(int32_t(type), int32_t(fcid));
}

// Asks the server to end the relation; the entry goes when OnRelationDelete runs. rmvBuddy, with
// nearly the same name, is the local half: it drops the entry and sends nothing. The type goes to
// the server as it is here, while rmvBuddy takes a list selector such as kFriendList.
void SocialData::rmv_buddy(uint32_t fcid, uint32_t type) {
    CORV_HOTFIX_HOOK(void, "__SocialData__rmv_buddy_UInt32_UInt32_Void__Delegate", this, fcid, type);
    CServicesRelation::SendRelationDelete(int32_t(type), int32_t(fcid));
}

// Sends all the ids in one batch. The requests stay listed until OnAddFriends removes each player
// the server reports as a friend.
void SocialData::AgreeAllAsk() {
    CORV_HOTFIX_HOOK(void, "__SocialData__AgreeAllAsk_Void__Delegate", this);
    if (buddy_askfriend_list.empty()) return;
    std::vector<int32_t> ids;
    for (const BuddyPtr& b : buddy_askfriend_list) ids.push_back(int32_t(b->fcid));
    CServicesRelation::SendRelationAddBatch(ids);
}

// Goes out as a batch of one id, which neither tests nor takes the lock in add_buddy.
void SocialData::AddFriendFromRecommend(int id) {
    CORV_HOTFIX_HOOK(void, "__SocialData__AddFriendFromRecommend_Int32_Void__Delegate", this, id);
    CServicesRelation::SendRelationAddBatch({int32_t(id)});
}

void SocialData::GetRecommedBuddy() {
    CORV_HOTFIX_HOOK(void, "__SocialData__GetRecommedBuddy_Void__Delegate", this);
    add_buddy(OwnCid(), 4);
}

// Runs when the player accepts in the window that OnOtherAddMeShow opened, for the notice kept in
// currentOtherMsg. The window closes even when the lock in add_buddy held the request back.
void SocialData::AddOtherToFriend() {
    CORV_HOTFIX_HOOK(void, "__SocialData__AddOtherToFriend_Void__Delegate", this);
    if (currentOtherMsg) add_buddy(uint32_t(currentOtherMsg->playerid()), Friend);
    CloseSystemTip();
}

// ---------------------------------------------------------------- local changes

void SocialData::rmvBuddy(uint32_t fcid, uint32_t type) {
    CORV_HOTFIX_HOOK(void, "__SocialData__rmvBuddy_UInt32_UInt32_Void__Delegate", this, fcid, type);
    switch (type) {
    case kFriendList: RemoveFirst(buddy_friend_list, fcid); break;
    case kEnemyList: RemoveFirst(buddy_enemy_list, fcid); break;
    case kBlackList: RemoveFirst(buddy_badFriend_list, fcid); break;
    default: break;
    }
}

// Works on the local list alone: the requests vanish from it and no message is sent.
void SocialData::RefuseAllAsk() {
    CORV_HOTFIX_HOOK(void, "__SocialData__RefuseAllAsk_Void__Delegate", this);
    buddy_askfriend_list.clear();
}

// Id 0 stands for everyone and empties the list; any other id removes that player's request.
void SocialData::RemoveApplyList(uint32_t fcid) {
    CORV_HOTFIX_HOOK(void, "__SocialData__RemoveApplyList_UInt32_Void__Delegate", this, fcid);
    if (fcid == 0) buddy_askfriend_list.clear();
    else RemoveFirst(buddy_askfriend_list, fcid);
}

void SocialData::ClearReqList() {
    CORV_HOTFIX_HOOK(void, "__SocialData__ClearReqList_Void__Delegate", this);
    becomeBuddy_list.clear();
}

void SocialData::UpdateFriendLove(int love, int fcid) {
    CORV_HOTFIX_HOOK(void, "__SocialData__UpdateFriendLove_Int32_Int32_Void__Delegate", this, love, fcid);
    // A negative id would turn into a large unsigned one in the comparison below: -1 becomes
    // 4294967295.
    if (fcid < 0) return;
    for (const BuddyPtr& b : buddy_friend_list)
        if (b && b->fcid == uint32_t(fcid)) b->love = love;
}

// ---------------------------------------------------------------- server updates

void SocialData::OnGetAllFriends(const Com::Message::S_RELATION_GET_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__SocialData__OnGetAllFriends_S_RELATION_GET_LIST_Void__Delegate", this, &msg);
    // The message replaces these four lists whole, so one without entries leaves them empty. The
    // recent list is not cleared, because it can also hold strangers who have no relation to the
    // player.
    buddy_friend_list.clear();
    buddy_badFriend_list.clear();
    buddy_enemy_list.clear();
    buddy_askfriend_list.clear();
    if (msg.msglist_size() > 0) {
        for (const Com::Message::PlayerRelationMsg& entry : msg.msglist()) {
            BuddyPtr b = msg_buddy::FromRelation(entry);
            // The whole list carries the last contact; an added relation's record has none.
            b->timeStamp = entry.contact();
            switch (entry.type()) {
            case Friend: buddy_friend_list.push_back(b); break;
            case BadFriend: buddy_badFriend_list.push_back(b); break;
            case Enemy: buddy_enemy_list.push_back(b); break;
            case Apply:
                b->red = true;
                AddRequest(buddy_askfriend_list, b);
                break;
            default: break;
            }
            // Anyone with a contact time also belongs in the recent list, even when the type had
            // no case above. An entry already there is swapped for the new record, so the recent
            // list does not keep outdated data.
            if (entry.contact() >= 1) {
                bool replaced = false;
                for (BuddyPtr& c : buddy_currentfriend_list)
                    if (c->fcid == b->fcid) {
                        c = b;
                        replaced = true;
                    }
                if (replaced) b->red = false;
                else buddy_currentfriend_list.insert(buddy_currentfriend_list.begin(), b);
            }
        }
        // New contacts went in at the head whatever their time, so the order is restored once,
        // after the loop.
        SortRecent(buddy_currentfriend_list);
    }
    if (RefreshInviteFriends) RefreshInviteFriends();
    PostFriendPanel();
}

void SocialData::OnAddFriends(const Com::Message::S_RELATION_SYN_ADD& msg) {
    CORV_HOTFIX_HOOK(void, "__SocialData__OnAddFriends_S_RELATION_SYN_ADD_Void__Delegate", this, &msg);
    // A message without entries ends here, and no panel is redrawn.
    if (msg.playerrelationlist_size() == 0) return;
    for (const Com::Message::PlayerRelationMsg& entry : msg.playerrelationlist()) {
        BuddyPtr b = msg_buddy::FromRelation(entry);
        switch (entry.type()) {
        case Enemy:
            // An enemy may be reported again; the new record then takes the old one's place, so he
            // is not listed twice.
            if (auto it = Find(buddy_enemy_list, b->fcid); it != buddy_enemy_list.end()) *it = b;
            else buddy_enemy_list.push_back(b);
            Tip("social", "HaveAddFriend4");
            break;
        case BadFriend:
            buddy_badFriend_list.push_back(b);
            // The friend list and the blacklist exclude each other: this case and the next each
            // take the player out of the other list.
            RemoveFirst(buddy_friend_list, b->fcid);
            Tip("social", "HaveAddFriend2");
            break;
        case Friend:
            buddy_friend_list.push_back(b);
            RemoveFirst(buddy_badFriend_list, b->fcid);
            // The request is settled once the player is a friend, whether it was accepted singly
            // or through AgreeAllAsk.
            RemoveFirst(buddy_askfriend_list, b->fcid);
            PlatformSdkManager::SDKEventPoint("custom_social", "add_friend", "1");
            Tip("social", "HaveAddFriend1");
            break;
        default: break;
        }
    }
    // The add-friend page lists the requests, and one may just have been settled, so it is redrawn
    // along with the friend panel.
    PostAddFriendPanel(*this, false, false);
    PostFriendPanel();
}

void SocialData::OnRelationDelete(const Com::Message::S_RELATION_DELETE& msg) {
    CORV_HOTFIX_HOOK(void, "__SocialData__OnRelationDelete_S_RELATION_DELETE_Void__Delegate", this, &msg);
    const uint32_t id = uint32_t(msg.playerid());
    switch (msg.type()) {
    // Ending a friendship also drops the player from the recent list; leaving the blacklist or the
    // enemies does not touch it.
    case Friend:
        RemoveFirst(buddy_friend_list, id);
        RemoveFirst(buddy_currentfriend_list, id);
        break;
    case BadFriend: RemoveFirst(buddy_badFriend_list, id); break;
    case Enemy: RemoveFirst(buddy_enemy_list, id); break;
    default: break;
    }
    PostFriendPanel();
    // The relation type picks the text: type 2 reads "HaveDelFriend2". The tip comes even if the
    // player was in no list.
    Tip("social", "HaveDelFriend" + std::to_string(msg.type()));
}

void SocialData::OnGetRecommendFriend(const Com::Message::S_RELATION_RECOMMEND_FRIEND& msg) {
    CORV_HOTFIX_HOOK(void, "__SocialData__OnGetRecommendFriend_S_RELATION_RECOMMEND_FRIEND_Void__Delegate", this,
                     &msg);
    // Each reply replaces the former recommendations; none are carried over.
    becomeBuddy_list.clear();
    for (const Com::Message::BasePlayerMsg& p : msg.playermsglist()) becomeBuddy_list.push_back(msg_buddy::FromPlayer(p));
    PostAddFriendPanel(*this, false, true);
}

void SocialData::SearchFriendsList(const Com::Message::S_RELATION_FRIEND_SEARCH& msg) {
    CORV_HOTFIX_HOOK(void, "__SocialData__SearchFriendsList_S_RELATION_FRIEND_SEARCH_Void__Delegate", this, &msg);
    SearchMsg.clear();
    for (const Com::Message::BasePlayerMsg& p : msg.playermsg()) {
        BuddyPtr b = msg_buddy::FromPlayer(p);
        // FromPlayer sets no online state, so each result is marked online here.
        b->online = 1;
        SearchMsg.push_back(std::move(b));
    }
    // The results go out by themselves, without the requests and recommendations that
    // PostAddFriendPanel would send.
    PostUi<MsgThreeParam<BuddyList, bool, bool>>(kUpdateAddFriendPanel, SearchMsg, true, false);
}

void SocialData::OnOtherAddMe(const Com::Message::S_RELATION_NOTICE_ADD& msg) {
    CORV_HOTFIX_HOOK(void, "__SocialData__OnOtherAddMe_S_RELATION_NOTICE_ADD_Void__Delegate", this, &msg);
    // A full friend list drops the notice whole: no icon, request, dialog or sound. With a limit
    // of 50, 49 friends let it through and 50 do not.
    if (int64_t(buddy_friend_list.size()) >= config::GeneralValues::GetCommonConstant(2449)) return;
    PostFriendTipIcon();
    if (msg.has_playermsg()) {
        const Com::Message::BasePlayerMsg& p = msg.playermsg();
        // Queued as a copy, since it is read later, when OnOtherAddMeShow takes the oldest notice
        // from the front.
        OtherMsgs.push_back(std::make_shared<Com::Message::BasePlayerMsg>(p));
        BuddyPtr b = msg_buddy::FromPlayer(p);
        b->online = 1;
        b->type = Apply;
        b->red = true;
        // Read before the move below, which leaves b empty; the dialog's callback needs the id
        // later.
        const uint32_t fcid = b->fcid;
        AddRequest(buddy_askfriend_list, std::move(b));
        std::string text = common::GameTexts::Language("textmsg", "text42");
        // The first "{0}" is filled with the name, and a text without one is shown unchanged.
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, p.name());
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(
                text,
                [fcid] {
                    if (SocialData* data = Current()) data->add_buddy(fcid, Friend);
                },
                [] {}, false, true);
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("notice");
}

void SocialData::DeleteContact(const Com::Message::S_DELETE_CONTACT& msg) {
    CORV_HOTFIX_HOOK(void, "__SocialData__DeleteContact_S_DELETE_CONTACT_Void__Delegate", this, &msg);
    // Just the contact goes: a friend stays in the friend list, and the saved chat is not deleted
    // here.
    RemoveFirst(buddy_currentfriend_list, uint32_t(msg.playerid()));
}

// ---------------------------------------------------------------- friend notices

void SocialData::OnOtherAddMeShow() {
    CORV_HOTFIX_HOOK(void, "__SocialData__OnOtherAddMeShow_Void__Delegate", this);
    if (OtherMsgs.empty()) return;
    // Handles one notice per call, the oldest. CloseSystemTip raises the icon again while others
    // wait, so the player works through the queue one at a time.
    currentOtherMsg = OtherMsgs.front();
    OtherMsgs.pop_front();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    const std::string& name = currentOtherMsg->name();
    const auto close = [] {
        if (SocialData* data = Current()) data->CloseSystemTip();
    };
    // Someone who is a friend by now gets a plain message where both answers just close. Otherwise
    // the player is asked, and accepting leads to AddOtherToFriend.
    if (CheckIsFriend(uint32_t(currentOtherMsg->playerid()))) {
        if (tips->ToolDialogTip)
            tips->ToolDialogTip->Show(name + "添加我为好友，我们已经是好友", close, close, nullptr, "", false, false, "", "");
    } else if (tips->ToolSystemTip) {
        tips->ToolSystemTip->Show(
            name + "添加我为好友，是否添加其为好友?",
            [] {
                if (SocialData* data = Current()) data->AddOtherToFriend();
            },
            close, "", "");
    }
}

void SocialData::CloseSystemTip() {
    CORV_HOTFIX_HOOK(void, "__SocialData__CloseSystemTip_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolSystemTip)
        tips->ToolSystemTip->Show(false);
    if (!OtherMsgs.empty()) PostFriendTipIcon();
}

// ---------------------------------------------------------------- private chats

std::string SocialData::ChatKey(int64_t other) {
    CORV_HOTFIX_HOOK(std::string, "__SocialData__ChatKey_Int64_String__Delegate", nullptr, other);
    // The own id comes first, so each of the player's roles has its own chats: role 12 with player
    // 34 uses "12_34".
    return std::to_string(OwnCid()) + "_" + std::to_string(other);
}

void SocialData::SaveChatData(const Com::Message::S_RELATION_CHAT& chat) {
    CORV_HOTFIX_HOOK(void, "__SocialData__SaveChatData_S_RELATION_CHAT_Void__Delegate", this, &chat);
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // Filed under the sender, so the time of an own line stands under the own id, not under the
    // receiver's.
    _saveChatTime[chat.sendplayerid()] = now;
    BuddyPtr sender = msg_buddy::FromPlayer(chat.playermsg());
    // SendMsg fills the player message without an id, so the sender's id is taken from the chat
    // itself.
    sender->fcid = uint32_t(chat.sendplayerid());
    sender->online = chat.online();
    TalkData talk;
    const uint32_t own = OwnCid();
    talk.isMyTalk = uint32_t(chat.sendplayerid()) == own;
    talk.time = ServerSeconds();
    talk.content = chat.content();
    const bool fromOther = uint32_t(chat.sendplayerid()) != own;
    // A chat is filed under the other side whichever way the line went: for own id 12, both 12 to
    // 34 and 34 to 12 give 34 and the key "12_34".
    const int32_t other = fromOther ? chat.sendplayerid() : chat.receiveplayerid();
    m_ChatDataServer.Save(ChatKey(other), talk);
    // For an own line no record is passed along, because the sender is the player himself and must
    // not become his own contact.
    UpdateCurrentList(uint32_t(other), fromOther, fromOther ? sender : nullptr);
    PostUi<MsgTwoParam<int, TalkData>>(kUpdateTalk, int(other), talk);
    PostUi<MsgOneParam<int>>(kUpdateSocialBtnNotice, 1);
    const int32_t ownPlayerId = PlayerManager::characterInfo ? PlayerManager::characterInfo->playerid : 0;
    if (chat.sendplayerid() != ownPlayerId && ShowOtherChat) ShowOtherChat(true);
}

void SocialData::SendTalkMsg(const std::string& content, int playerid) {
    CORV_HOTFIX_HOOK(void, "__SocialData__SendTalkMsg_String_Int32_Void__Delegate", this, content, playerid);
    // A blacklisted player gets a tip instead of a message, and nothing is sent. A line that does
    // go out is not stored here; that is the work of SaveChatData.
    if (IsBadFriend(uint32_t(playerid))) {
        Tip("social", "canttalk");
        return;
    }
    CServicesRelation::SendFriendChat(content, playerid);
}

void SocialData::SendTalkMsg2(const std::string& content, int playerid, const std::string& username,
                              const std::string& playername) {
    CORV_HOTFIX_HOOK(void, "__SocialData__SendTalkMsg2_String_Int32_String_String_Void__Delegate", this, content,
                     playerid, username, playername);
    if (IsBadFriend(uint32_t(playerid))) {
        Tip("social", "canttalk");
        return;
    }
    CServicesRelation::SendFriendChat2(content, playerid, username, playername, true);
}

// Sends nothing to the server: it builds a chat message and feeds it to SaveChatData, which puts
// the line into the local chat. A given buddy is the sender, so with own id 12, buddy 34 and
// receiveid 12 make a line from 34 under "12_34"; with null the player himself is the sender.
void SocialData::SendMsg(const std::string& content, int receiveid, const msg_buddy* buddy) {
    CORV_HOTFIX_HOOK(void, "__SocialData__SendMsg_String_Int32_msg_buddy_Void__Delegate", this, content, receiveid,
                     buddy);
    Com::Message::S_RELATION_CHAT chat;
    chat.set_receiveplayerid(receiveid);
    chat.set_content(content);
    Com::Message::BasePlayerMsg* p = chat.mutable_playermsg();
    if (buddy) {
        chat.set_sendplayerid(int32_t(buddy->fcid));
        chat.set_online(buddy->online);
        p->set_name(buddy->name);
        p->set_level(int32_t(buddy->lvl));
        p->set_career(int32_t(buddy->carr));
        p->set_gender(int32_t(buddy->sex));
        p->set_camp(int32_t(buddy->camp));
        p->set_teamnum(buddy->TeamNum);
        p->set_combat(int32_t(buddy->combpt));
        p->set_playercustomheadshow(buddy->havecustomhead ? 1 : 0);
        p->set_wearheadshowframid(buddy->headframe);
        p->set_wearheadshowid(buddy->headicon);
    } else {
        chat.set_sendplayerid(int32_t(OwnCid()));
        chat.set_online(1);
        // Without character info the name, level and the like stay unset; team size and worn head
        // come from other data objects and are set either way.
        if (const RoleInfo* role = PlayerManager::characterInfo) {
            p->set_name(role->name);
            p->set_level(int32_t(role->level));
            p->set_career(role->CAREER);
            p->set_gender(int32_t(role->sex));
            p->set_camp(int32_t(role->camp));
            p->set_combat(int32_t(role->combpt));
            p->set_playercustomheadshow(role->HaveCustomHead ? 1 : 0);
        }
        p->set_teamnum(Pad_TeamData::Instance().TeamPlayNum());
        p->set_wearheadshowframid(Pad_SystemSetData::Instance().CurHeadFrame);
        p->set_wearheadshowid(Pad_SystemSetData::Instance().CurHeadIcon);
    }
    SaveChatData(chat);
}

// Expects a key as ChatKey builds it, since SaveChatData stores under that.
std::optional<::SaveChatData> SocialData::GetChatData(const std::string& key) {
    CORV_HOTFIX_HOOK(std::optional<::SaveChatData>, "__SocialData__GetChatData_String_SaveChatData__Delegate", this,
                     key);
    return m_ChatDataServer.Load(key);
}

void SocialData::DeleteChatData(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__SocialData__DeleteChatData_String_Void__Delegate", this, key);
    m_ChatDataServer.DeleteFile(key);
}

// Server seconds of the last line saved from this sender, or 0 when this object has saved none.
int SocialData::GetSaveChatTime(int id) const {
    CORV_HOTFIX_HOOK(int, "__SocialData__GetSaveChatTime_Int32_Int32__Delegate", this, id);
    auto it = _saveChatTime.find(id);
    return it == _saveChatTime.end() ? 0 : it->second;
}

void SocialData::UpdateCurrentList(uint32_t playerid, bool isOther, BuddyPtr stranger) {
    CORV_HOTFIX_HOOK(void, "__SocialData__UpdateCurrentList_UInt32_Boolean_msg_buddy_Void__Delegate", this, playerid,
                     isOther, stranger);
    // An incoming line marks the contact red, and an own one clears the mark.
    if (auto it = Find(buddy_currentfriend_list, playerid); it != buddy_currentfriend_list.end()) {
        (*it)->timeStamp = ServerSeconds();
        (*it)->red = isOther;
        // The new time moves the entry behind the older ones: stamps 100, 200, 300 become 200,
        // 300, 400 when the first is refreshed at 400.
        SortRecent(buddy_currentfriend_list);
        return;
    }
    // A known player's stored record is preferred to the one passed in, so the recent list shares
    // it with his relation list and the red mark shows in both.
    BuddyPtr entry = GetBuddyBy(playerid);
    if (!entry) entry = std::move(stranger);
    // An own line to a player without a record ends here and adds no contact.
    if (!entry) return;
    entry->red = isOther;
    buddy_currentfriend_list.insert(buddy_currentfriend_list.begin(), std::move(entry));
}

void SocialData::RemoveCurrentList(uint32_t playerid) {
    CORV_HOTFIX_HOOK(void, "__SocialData__RemoveCurrentList_UInt32_Void__Delegate", this, playerid);
    RemoveFirst(buddy_currentfriend_list, playerid);
}

// With an id it sets that contact's mark first and then looks through the whole list; with -1 it
// just looks. Clearing the last marked contact returns false, while another marked one keeps the
// result true.
bool SocialData::CheckCurrentList(int playerid, bool isRed) {
    CORV_HOTFIX_HOOK(bool, "__SocialData__CheckCurrentList_Int32_Boolean_Boolean__Delegate", this, playerid, isRed);
    if (playerid != -1)
        for (const BuddyPtr& b : buddy_currentfriend_list)
            if (b->fcid == uint32_t(playerid)) b->red = isRed;
    return std::any_of(buddy_currentfriend_list.begin(), buddy_currentfriend_list.end(),
                       [](const BuddyPtr& b) { return b->red; });
}
