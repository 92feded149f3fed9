/*
 * Builds the buttons that act on one player and assembles them into menus. A menu method calls the
 * one-button methods in display order, and each of those returns an OperateData holding a label, a
 * copy of the player and a lambda to run on press. The lambdas capture values, not the SocialData
 * object, and look up shared data through Current() when pressed, so a menu may outlive the object
 * that built it. The three-argument GetOperateData3 also stores the tapped player's record in
 * _playerinfo, which the position and return buttons read later, so it has to run before they are
 * pressed.
 */
#include "features/social/SocialData.h"

// The operation menus of a player row: the buttons and what each one does.

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesRelation.h"
#include "features/team/CServicesTeam.h"
#include "features/guild/ClanData.h"
#include "features/guild/CServicesGuild.h"
#include "ui/DataRedCheckCommonds.h"
#include "items/BagItem.h"
#include "ui/MainGuiEvents.h"
#include "uikit/UIButton.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "features/role/Pad_lookInfoData.h"
#include "features/trade/CServicesDeal.h"
#include "config/LoadConfigManager.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadBase.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {
// UI messages the buttons post.
constexpr uint16_t kShowPadSocial = 39013, kShowPadGiveFlowers = 39080, kShowLayerOne = 40194, kUpdateFriendPanel = 39311, kNeedHoldChat = 39312, kSelectFriendByID = 39309, kSetCurrentToggle = 39313;
// Unlike the numeric ids above, these are declared events of their own type, which is why PostBool
// takes its id as a template parameter.
constexpr auto kSetHeadMenu = MainGuiEvents::SetHeadMenu;
constexpr auto kCloseOtherPlayer = MainGuiEvents::OnClickOtherPlayerMask;

// The relations data of the running role at the time a button is pressed (a new role brings a
// new object).
SocialData* Current() { return PadDataManager::Get<SocialData>("_socialData"); }

// An id, or a declared event (whose post is checked against its declaration).
template <class Id>
void PostBool(Id id, bool v) {
    PostUi(id, v);
}

// The parameter fixes the payload type as int, so a literal such as 0 or 1 cannot reach PostUi as
// some other type.
void PostInt(uint16_t id, int v) {
    PostUi(id, v);
}

// Looks the text up by group and key and shows it as a middle-of-screen message. Without a tooltip
// manager nothing is shown, and the caller carries on.
void Tip(const char* group, const char* key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language(group, key), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}

// Fills only the first "{0}" mark, whose three characters are replaced by the name. A text without
// the mark comes back unchanged. The guild texts use "%s" marks instead and go through GuildText.
std::string WithName(const char* group, const char* key, const std::string& name) {
    std::string text = common::GameTexts::Language(group, key);
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
    return text;
}

// A question with its cancel button; without one the dialog shows the confirm button alone.
void Confirm(const std::string& text, std::function<void()> sure, bool withCancel = true) {
    // The empty lambda still counts as a callback, so the cancel button appears and simply does
    // nothing more. A null one becomes an empty std::function, which stands for no cancel button.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(text, std::move(sure), withCancel ? std::function<void()>([] {}) : nullptr, false, false);
}

void ConfirmSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// Common base of nearly all the buttons. typeIndex stays 0 and showAction stays empty, so a button
// that needs a highlight or its own look sets them on the result afterwards.
OperateData Button(const char* group, const char* key, const msg_buddy& buddy, std::function<void()> act) {
    OperateData d;
    d.BtnLab = common::GameTexts::Language(group, key);
    d.DoAction = std::move(act);
    d.Buddy = buddy;
    return d;
}

}  // namespace


// ---------------------------------------------------------------- operate menus

std::vector<OperateData> SocialData::GetOperateData(const msg_buddy& BUDDY, bool isFriend) {
    CORV_HOTFIX_HOOK(std::vector<OperateData>, "__SocialData__GetOperateData_msg_buddy_Boolean_List__Delegate", this,
                     &BUDDY, isFriend);
    // Menu and button methods share names and differ only in their arguments: with the player
    // alone, GetOperateData2 to GetOperateData4 make one button, while the versions with further
    // arguments make a whole menu.
    return {GetOperateData1(BUDDY), GetOperateData2(BUDDY), GetOperateData3(BUDDY), GetOperateData4(BUDDY),
            GetOperateData5(isFriend, BUDDY), GetOperateData6(BUDDY), GetOperateData18(BUDDY, isFriend)};
}

std::vector<OperateData> SocialData::GetOperateData3(const msg_buddy& BUDDY, const Com::Message::BasePlayerMsg& info,
                                                     bool isFriend) {
    CORV_HOTFIX_HOOK(std::vector<OperateData>,
                     "__SocialData__GetOperateData3_msg_buddy_BasePlayerMsg_Boolean_List__Delegate", this, &BUDDY,
                     &info, isFriend);
    // The six entries every viewer gets, whatever the guild positions. Those that depend on
    // position are appended after them.
    std::vector<OperateData> list{GetOperateData1(BUDDY),         GetOperateData5(isFriend, BUDDY),
                                  GetOperateData2(BUDDY),         GetOperateData3(BUDDY),
                                  GetOperateData6(BUDDY),         GetOperateData18(BUDDY, isFriend)};
    const int32_t own = SelfGuildPosition();
    // Only positions 1 and 2 see the change-position and expel buttons. For example, a viewer at 2
    // tapping the member at 1 gets six common entries, these two and the impeachment, nine in all;
    // a viewer at 4 tapping another at 5 gets just the six.
    if (own == 1 || own == 2) {
        list.push_back(GetOperateData10(BUDDY));
        list.push_back(GetOperateData11(BUDDY));
    }
    // The entry depends on the tapped player being the chief (1) and the viewer not being him.
    // Whether it can be pressed is decided separately by CheckButton.
    if (BUDDY.clanPosition == 1 && own != 1) list.push_back(GetOperateData17(BUDDY));
    // A copy is kept because info is only a reference for the length of this call, while
    // GetOperateData10 and GetOperateData16 post the record when they are pressed. Each new member
    // menu replaces the one before.
    _playerinfo = std::make_shared<Com::Message::BasePlayerMsg>(info);
    return list;
}

std::vector<OperateData> SocialData::GetOperateData4(const msg_buddy& BUDDY, bool isFriend) {
    CORV_HOTFIX_HOOK(std::vector<OperateData>, "__SocialData__GetOperateData4_msg_buddy_Boolean_List__Delegate", this,
                     &BUDDY, isFriend);
    std::vector<OperateData> list;
    // Handing over position 1 is offered only to the one who holds it, so the chief sees five
    // entries and others four. Position 3 has no button here.
    if (SelfGuildPosition() == 1) list.push_back(GetOperateData12(BUDDY));
    list.push_back(GetOperateData13(BUDDY));
    list.push_back(GetOperateData14(BUDDY));
    list.push_back(GetOperateData15(BUDDY));
    list.push_back(GetOperateData16(BUDDY));
    return list;
}

std::vector<OperateData> SocialData::GetOperateData2(const msg_buddy& BUDDY, bool isFriend) {
    CORV_HOTFIX_HOOK(std::vector<OperateData>, "__SocialData__GetOperateData2_msg_buddy_Boolean_List__Delegate", this,
                     &BUDDY, isFriend);
    return {GetOperateData1(BUDDY), GetOperateData2(BUDDY),           GetOperateData3(BUDDY), GetOperateData4(BUDDY),
            GetOperateData5(isFriend, BUDDY), GetOperateData6(BUDDY), GetOperateData7(BUDDY)};
}

void SocialData::OpenStrangerChatByID(const Com::Message::BasePlayerMsg& playerInfo) {
    CORV_HOTFIX_HOOK(void, "__SocialData__OpenStrangerChatByID_BasePlayerMsg_Void__Delegate", this, &playerInfo);
    msg_buddy buddy;
    buddy.fcid = playerInfo.playerid();
    buddy.name = playerInfo.name();
    buddy.lvl = playerInfo.level();
    buddy.carr = playerInfo.career();
    buddy.sex = playerInfo.gender();
    buddy.camp = playerInfo.camp();
    buddy.TeamNum = playerInfo.teamnum();
    buddy.Power = playerInfo.combat();
    buddy.GuildName = playerInfo.guildname();
    buddy.type = CheckIsFriend(playerInfo.playerid()) ? 1 : 0;
    buddy.online = playerInfo.online();
    buddy.timeStamp = TimerManager::Main().GetServerSeconds();
    (void)buddy;
}

// ---------------------------------------------------------------- guild buttons

int32_t SocialData::SelfGuildPosition() {
    CORV_HOTFIX_HOOK(int32_t, "__SocialData__SelfGuildPosition_Int32__Delegate", nullptr);
    // GameDataObject may be unset, so it is tested before the call. The dynamic_cast gives null
    // both for a null object and for one of another type, and either case ends as position 0,
    // which matches none of the officer checks that compare with 1 or 2.
    const auto* clan = DataRedCheckCommond::GameDataObject
                           ? dynamic_cast<const ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
                           : nullptr;
    return clan ? clan->myGuild.position : 0;
}

namespace {
constexpr auto kShowClanOperatePanel = MainGuiEvents::ShowClanOperatePanel;
constexpr auto kShowClanPositionPanel = MainGuiEvents::ShowClanPositionPanel;
// Two and five days plus one second (2 * 86400 + 1 and 5 * 86400 + 1). Compared with "<" and ">=",
// they make exactly 172800 seconds offline still too early and 172801 the first that counts.
constexpr int64_t kImpeachAfter = 172801, kImpeachAnyOfficerAfter = 432001;  // seconds offline

template <class Event>
void PostPlayer(Event event, const Com::Message::BasePlayerMsg& info) {
    PostUi(event, info);
}

// The guild's texts take their arguments at "%s" marks, in order.
std::string GuildText(const char* key, const std::string& a) {
    return DebugTrace::Printf(common::GameTexts::Language("guild", key), a);
}

// The server clock is in seconds and onlineTime in milliseconds, hence the division: a clock of
// 1200000 and an onlineTime of 1000000000 give 200000 seconds. The clock is widened to 64 bits
// before subtracting. A record whose onlineTime is still 0 yields the whole clock value.
int64_t OfflineSeconds(const msg_buddy& buddy) {
    return int64_t(TimerManager::Main().GetServerSeconds()) - buddy.onlineTime / 1000;
}

// Shared body of the four position buttons. The label is the job title of the new position, and
// the press asks with the member's name and that title, in this order, before the change is sent.
// Id, name and position are captured by value because both the press and the confirmation come
// after this call has returned.
OperateData ChangePositionTo(const msg_buddy& buddy, int32_t position) {
    OperateData d;
    d.BtnLab = ExtensionMethods::GetClanJob(position);
    d.Buddy = buddy;
    const int32_t id = int32_t(buddy.fcid);
    const std::string name = buddy.name;
    d.DoAction = [id, name, position] {
        Confirm(DebugTrace::Printf(common::GameTexts::Language("guild", "changejob"), name,
                                   ExtensionMethods::GetClanJob(position)),
                [id, position] { CServicesGuild::SendGuildChangePosition(id, position); }, false);
    };
    return d;
}
}  // namespace

OperateData SocialData::GetOperateData10(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData10_msg_buddy_Object__Delegate", this, &buddy);
    return Button("social", "changework", buddy, [] {
        // The position is read again at the press because it may have changed since the menu was
        // built. Anything above 2 gets the tip instead of the position panel.
        if (SelfGuildPosition() > 2) {
            Tip("guild", "noAuthority");
            return;
        }
        if (SocialData* data = Current(); data && data->_playerinfo) PostPlayer(kShowClanPositionPanel, *data->_playerinfo);
    });
}

OperateData SocialData::GetOperateData11(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData11_msg_buddy_Object__Delegate", this, &buddy);
    const int32_t id = int32_t(buddy.fcid);
    const std::string name = buddy.name;
    // The request goes out only from the dialog's confirm callback. The null argument leaves the
    // dialog without a cancel button, as in Confirm with withCancel false.
    return Button("social", "firemember", buddy, [id, name] {
        ConfirmSound();
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(GuildText("kick", name), [id] { CServicesGuild::SendGuildDeleteMember(id); },
                                nullptr, false, false);
    });
}

OperateData SocialData::GetOperateData12(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData12_msg_buddy_Object__Delegate", this, &buddy);
    return ChangePositionTo(buddy, 1);
}
OperateData SocialData::GetOperateData13(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData13_msg_buddy_Object__Delegate", this, &buddy);
    return ChangePositionTo(buddy, 2);
}
OperateData SocialData::GetOperateData14(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData14_msg_buddy_Object__Delegate", this, &buddy);
    return ChangePositionTo(buddy, 4);
}
OperateData SocialData::GetOperateData15(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData15_msg_buddy_Object__Delegate", this, &buddy);
    return ChangePositionTo(buddy, 5);
}

OperateData SocialData::GetOperateData16(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData16_msg_buddy_Object__Delegate", this, &buddy);
    // Reopens the member menu from the record saved when that menu was built. If none was saved,
    // the press does nothing.
    OperateData d = Button("social", "return", buddy, [] {
        if (SocialData* data = Current(); data && data->_playerinfo) PostPlayer(kShowClanOperatePanel, *data->_playerinfo);
    });
    d.typeIndex = 1;
    return d;
}

OperateData SocialData::GetOperateData17(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData17_msg_buddy_Object__Delegate", this, &buddy);
    // A full copy, since the press needs both the chief's name and his last online time. That time
    // is as old as the menu, while the server clock it is compared with is read at the press.
    const msg_buddy chief = buddy;
    OperateData d = Button("guild", "btn_tanhe", buddy, [chief] {
        // Checks the two-day limit itself at the press, apart from the look that CheckButton gave
        // the button earlier.
        if (OfflineSeconds(chief) < kImpeachAfter) {
            Tip("guild", "tanhetip");
            return;
        }
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (!tips) return;
        // The item tip keeps the list while it shows.
        static std::vector<BagItemPtr> cost;
        // assign replaces the contents of the static list, so repeated presses leave one item in
        // it instead of adding more. The item is built anew from the common constant each time,
        // and the impeachment is sent only from the tip's callback.
        cost.assign(1, BagItem::Create(BagItemType::Generic, LoadConfigManager::GetCommonConstant("1436")));
        tips->ShowItem(true, &cost, [] { CServicesGuild::SendGuildImpeachment(); },
                       common::GameTexts::Language("guildContribution", "tanhetitle"),
                       GuildText("tanhe", chief.name), common::GameTexts::Language("guild", "quedingtanhe"),
                       false);
        ConfirmSound();
    });
    // Fits the showAction signature because CheckButton is static, so no SocialData object is tied
    // to the button.
    d.showAction = &SocialData::CheckButton;
    return d;
}

void SocialData::CheckButton(engine::GameObject& go, const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(void, "__SocialData__CheckButton_GameObject_Object_Void__Delegate", nullptr, &go, &buddy);
    engine::Ref<UIButton> btn = go.GetComponent<UIButton>();
    if (!btn) return;
    const int64_t offline = OfflineSeconds(buddy);
    // This test comes first and applies to every position: up to and including exactly two days
    // the button is greyed even for a deputy.
    if (offline < kImpeachAfter) {
        btn->SetIsEnabled(false);
        ExtensionMethods::SetGray(btn, true);
        return;
    }
    const int32_t own = SelfGuildPosition();
    // With 200000 seconds offline, a viewer at 2 gets the button enabled and one at 4 does not
    // reach the branch; from 432001 on, both do. Positions 0 and 1 match neither half. When
    // nothing matches, the button keeps the state it was made with.
    if ((offline >= kImpeachAnyOfficerAfter && own >= 2) || own == 2) {
        btn->SetIsEnabled(true);
        ExtensionMethods::SetGray(btn, false);
    }
}

void SocialData::OpenPrivateChat(const msg_buddy& buddy, bool needBack) {
    CORV_HOTFIX_HOOK(void, "__SocialData__OpenPrivateChat_Object_Boolean_Void__Delegate", nullptr, &buddy, needBack);
    // Once the panel is up: the player is a recent contact (without the unread mark), the recent
    // list shows him selected and the chat view stays open.
    std::function<void()> opened = [buddy] {
        // The contact is entered before the messages below, so the refreshed panel already finds
        // him when it is told to select his id. The copy passed as the stranger serves when he is
        // in none of the relation lists.
        if (SocialData* data = Current()) data->UpdateCurrentList(buddy.fcid, false, std::make_shared<msg_buddy>(buddy));
        PostInt(kUpdateFriendPanel, 0);
        PostBool(kNeedHoldChat, true);
        PostUi(kSelectFriendByID, 0, int(buddy.fcid));
        PostInt(kSetCurrentToggle, 1);
    };
    // The follow-up work travels with the open message as a callback. It owns a copy of the player
    // because the caller's reference may be gone by the time it runs.
    PostUi(kShowPadSocial, true, needBack, std::move(opened), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

OperateData SocialData::GetOperateData1(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData1_msg_buddy_Object__Delegate", this, &buddy);
    return Button("social", "sendmsg", buddy, [buddy] {
        // needBack is the negated check: when the callback URLs already contain "openui_social",
        // the panel is opened without the way back.
        OpenPrivateChat(buddy, !PadBase::CheckContainsCallbackUrl("openui_social"));
        PostBool(kSetHeadMenu, false);
        PostUi(kCloseOtherPlayer);
    });
}

OperateData SocialData::GetOperateData2(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData2_msg_buddy_Object__Delegate", this, &buddy);
    const int32_t id = int32_t(buddy.fcid);
    return Button("social", "look", buddy, [id] {
        // Only the lookup depends on the data object being there; the tapped player's menu is
        // closed in either case.
        if (auto* look = PadDataManager::Get<Pad_lookInfoData>("LookInfoData")) look->GetPlayerInfoByCid(id, true);
        PostUi(kCloseOtherPlayer);
    });
}

OperateData SocialData::GetOperateData3(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData3_msg_buddy_Object__Delegate", this, &buddy);
    const int32_t id = int32_t(buddy.fcid);
    // Sends the invitation at once, with no question first; the sound is the only local feedback
    // given here. The apply button that follows works the same way.
    return Button("social", "inviteteam", buddy, [id] {
        CServicesTeam::SendInviteJoinTeam(id);
        ConfirmSound();
        PostUi(kCloseOtherPlayer);
    });
}

OperateData SocialData::GetOperateData4(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData4_msg_buddy_Object__Delegate", this, &buddy);
    const int32_t id = int32_t(buddy.fcid);
    return Button("social", "askteam", buddy, [id] {
        CServicesTeam::SendApplyJoinTeam(id);
        ConfirmSound();
        PostUi(kCloseOtherPlayer);
    });
}

OperateData SocialData::GetOperateData5(bool isFriend, const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData5_Boolean_msg_buddy_Object__Delegate", this, isFriend,
                     &buddy);
    const int64_t id = buddy.fcid;
    // isFriend picks the label and is captured with it, so the press does what the label says even
    // if the relation changed while the menu was open.
    return Button("social", isFriend ? "deletefriend" : "addfriend", buddy, [id, isFriend] {
        if (SocialData* data = Current()) {
            if (isFriend) {
                data->rmv_buddy(id, 1);
            } else {
                data->add_buddy(id, 1);
                // Clears the red mark of any request this player has waiting, since asking him
                // back deals with it. The request itself stays in the list.
                data->CheckApplyList(id, false);
            }
        }
        PostUi(kCloseOtherPlayer);
    });
}

OperateData SocialData::GetOperateData6(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData6_msg_buddy_Object__Delegate", this, &buddy);
    const int64_t id = buddy.fcid;
    // The 2 is the server's type BadFriend. The local list selectors number things differently,
    // with 3 for the blacklist and 2 for enemies, so the two sets must not be mixed. The result is
    // fixed here and decides the label, the question and the request alike.
    const bool listed = buddy.type == 2;
    const std::string name = buddy.name;
    return Button("social", listed ? "deletebad" : "addbad", buddy, [id, listed, name] {
        Confirm(WithName("social", listed ? "deletebadtip" : "addbadtip", name), [id, listed] {
            if (SocialData* data = Current()) {
                if (listed) data->rmv_buddy(id, 2);
                else data->add_buddy(id, 2);
            }
        });
        // Posted outside the confirm callback, so the menu closes whatever the answer to the
        // question is.
        PostUi(kCloseOtherPlayer);
    });
}

OperateData SocialData::GetOperateData18(const msg_buddy& buddy, bool isFriend) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData18_msg_buddy_Boolean_Object__Delegate", this, &buddy,
                     isFriend);
    return Button("giveflowers", "MainHead01", buddy, [buddy, isFriend] {
        const RoleInfo* role = PlayerManager::characterInfo;
        const int own = role ? int(role->level) : 0;
        // Without the constants the least level is 0 and both level checks pass. Without the
        // role's information the own level counts as 0, which is refused as soon as a least level
        // above 0 is set.
        const int least = GameServices::GameConst ? GameServices::GameConst->GiveFlowersLevel() : 0;
        // The first reason that applies is the one shown, so a stranger who is also offline gets
        // "MainHead02". Only an explicit 0 refuses on flag and online; the -1 of an unreported
        // value passes. With a least level of 40, a role at 45 and a friend at 30 end at
        // "otherLevel". The cast on lvl keeps the comparison signed.
        const char* refused = !isFriend            ? "MainHead02"
                              : buddy.flag == 0    ? "flag"
                              : buddy.online == 0  ? "online"
                              : own < least        ? "level"
                              : int64_t(buddy.lvl) < least ? "otherLevel"
                                                   : nullptr;
        if (refused) {
            Tip("giveflowers", refused);
            return;
        }
        auto opened = [buddy] {
            PostUi(kShowLayerOne, buddy);
        };
        // The player is handed over by the callback once the pad is open. Wrapping the lambda
        // gives the message a std::function payload, as in OpenPrivateChat, instead of the
        // lambda's own type.
        PostUi(kShowPadGiveFlowers, true, false, std::function<void()>(opened));
        PostUi(kCloseOtherPlayer);
    });
}

OperateData SocialData::GetOperateData7(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData7_msg_buddy_Object__Delegate", this, &buddy);
    const int64_t id = buddy.fcid;
    // Again the server's type: 4 is Enemy there, while the local selector for enemies is 2. Any
    // other type is treated as a recent contact.
    const bool enemy = buddy.type == 4;
    const std::string name = buddy.name;
    return Button("social", enemy ? "deleteenemy" : "deletelist", buddy, [id, enemy, name] {
        if (enemy) {
            Confirm(WithName("social", "deleteenemytip", name), [id] {
                if (SocialData* data = Current()) data->rmv_buddy(id, 4);
            });
        } else {
            // A contact is dropped without a question, unlike an enemy. This only sends the
            // request; the local list is left untouched here.
            CServicesRelation::SendRelationDeleteContact(int32_t(id));
        }
        PostUi(kCloseOtherPlayer);
    });
}

OperateData SocialData::GetOperateData8(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData8_msg_buddy_Object__Delegate", this, &buddy);
    const int id = int(buddy.fcid);
    return Button("social", "askdeal", buddy, [id] {
        CServicesDeal::SendTradeRequest(id);
        PostUi(kCloseOtherPlayer);
    });
}

OperateData SocialData::GetOperateData9(const msg_buddy& buddy) {
    CORV_HOTFIX_HOOK(OperateData, "__SocialData__GetOperateData9_msg_buddy_Object__Delegate", this, &buddy);
    return Button("social", "sendflower", buddy, [] {});
}
