/*
 * Runs the pop-up menu of actions on one player. Show stores who the player is, then sizes the
 * frame and makes one button per requested action number; the number picks a label and a member
 * function from a fixed table. A click calls that member, which works on the stored Current
 * values, so these must be set before a button can be pressed. Promoting and kicking ask in a
 * dialog first, and finished actions hide all tips.
 */
#include "features/social/UIToolCheckInfoTip.h"

#include <algorithm>
#include <iterator>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/role/Pad_lookInfoData.h"
#include "features/social/OperatePadCtr.h"
#include "features/social/SocialData.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

CORV_TYPE(UIToolCheckInfoTip, engine::Behaviour, engine::Field("Name", &UIToolCheckInfoTip::Name),
          engine::Field("List", &UIToolCheckInfoTip::List), engine::Field("ListGrid", &UIToolCheckInfoTip::ListGrid),
          engine::Field("Btn", &UIToolCheckInfoTip::Btn), engine::Field("bg", &UIToolCheckInfoTip::bg),
          engine::Method("close", &UIToolCheckInfoTip::close));

namespace {

using Self = UIToolCheckInfoTip;

// Indexed by UIToolTipManager::TipsEnum; the labels are the tip's own texts.
constexpr Self::Entry kEntries[] = {
    {"查看资料", &Self::lookInfo},     {"添加好友", &Self::addFriendMessage}, {"私聊", &Self::privateChat},
    {"邀请入队", &Self::addTeam},      {"提为队长", &Self::promoteToCap},     {"踢出队伍", &Self::kickteam},
    {"拉黑", &Self::addBlackFirend},   {"同意", &Self::Agree},                {"拒绝", &Self::Refuse},
    {"发送消息", &Self::SendMsg},      {"踢出战队", &Self::kickWarBand},      {"返回", &Self::close},
};
constexpr int kTeamWithoutTarget = 1001;

void Click() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// What every finished action does: all tips go, the click sounds.
void Done() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
    Click();
}

// Looked up on every call and possibly null, so callers test the result.
SocialData* Social() { return PadDataManager::Get<SocialData>("_socialData"); }

// The closing tag keeps the colour off the rest of the sentence: "Ann" becomes "[ffff00]Ann[-]".
std::string Yellow(const std::string& name) { return "[ffff00]" + name + "[-]"; }

}  // namespace

Self::Entry UIToolCheckInfoTip::EntryOf(int value) {
    CORV_HOTFIX_HOOK(Self::Entry, "__UIToolCheckInfoTip__EntryOf_Int32_Entry__Delegate", nullptr, value);
    // The table has 12 rows, so 0 to 11 pass, while -1 or 12 is logged and gets the row of
    // TipsEnum::back. A new enum value needs its row at the same position, or the labels and
    // actions after it shift.
    if (value >= 0 && value < int(std::size(kEntries))) return kEntries[value];
    engine::LogError("UIToolTipManager.TipsEnum doesn't contain this key !!  this key is " + std::to_string(value));
    return kEntries[int(UIToolTipManager::TipsEnum::back)];
}

// Hiding ignores the other arguments. Showing replaces the stored player as a whole, since the
// actions read these members at click time and must not mix two players.
void UIToolCheckInfoTip::Show(const std::vector<int>* BtnName, const std::string& name, uint32_t cid, bool IsShow,
                              std::function<void()> OnClose, uint32_t lvl, uint32_t carr, uint32_t sex) {
    CORV_HOTFIX_HOOK(void,
                     "__UIToolCheckInfoTip__Show_List_String_UInt32_Boolean_Action_UInt32_UInt32_UInt32_Void__Delegate",
                     this, BtnName, name, cid, IsShow, OnClose, lvl, carr, sex);
    (void)OnClose;
    if (!IsShow) {
        close();
        return;
    }
    CurrentName = name;
    CurrentCid = cid;
    CurrentLvl = lvl;
    CurrentCarr = carr;
    CurrentSex = sex;
    gameObject()->SetActive(true);
    static const std::vector<int> kNone;
    // A null list counts as empty: the tip still opens with the name and no buttons. The static
    // vector lets the reference bind without a copy.
    const std::vector<int>& list = BtnName ? *BtnName : kNone;
    _setBgSize(int(list.size()));
    _setName(name);
    _setBtnName(list);
}

void UIToolCheckInfoTip::_setBgSize(int cnt) {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip___setBgSize_Int32_Void__Delegate", this, cnt);
    // Buttons stand two to a row, with 58 for each row on top of a fixed 78. Five buttons need (5
    // + 1) / 2 = 3 rows, so 78 + 174 = 252; an empty list still gets one row, 136.
    if (bg) bg->SetHeight(78 + 58 * std::max(1, (cnt + 1) / 2));
}

void UIToolCheckInfoTip::_setName(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip___setName_String_Void__Delegate", this, txt);
    if (Name) Name->SetText(txt);
}

engine::Ref<engine::GameObject> UIToolCheckInfoTip::MakeButton(const std::string& label) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__UIToolCheckInfoTip__MakeButton_String_GameObject__Delegate",
                     this, label);
    // Without the template or the parent there is nothing to copy, and the empty result tells the
    // caller so.
    if (!Btn || !List) return {};
    engine::Ref<engine::GameObject> go = engine::Instantiate(Btn, List);
    if (!go) return {};
    // Makes the copy visible even if the template itself is kept switched off.
    go->SetActive(true);
    go->transform()->SetLocalScale({1, 1, 1});
    if (engine::Ref<engine::Transform> lab = go->transform()->Find("Label"))
        if (engine::Ref<UILabel> text = lab->gameObject()->GetComponent<UILabel>()) text->SetText(label);
    // Remembered so that the next _setBtnName can remove it.
    BtnList.push_back(go);
    return go;
}

// Rebuilds the buttons from nothing: the old ones go first, then each number gets a copy of the
// template with its own click action.
void UIToolCheckInfoTip::_setBtnName(const std::vector<int>& BtnName) {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip___setBtnName_List_Void__Delegate", this, &BtnName);
    for (auto& b : BtnList)
        if (b && b->transform()->parent() == List) {
            // The old button is hidden and taken out of List before Destroy, so the grid below
            // lays out the new buttons only, whenever the destruction itself takes effect.
            b->SetActive(false);
            b->transform()->SetParent({}, false);
            engine::Destroy(engine::Ref<engine::Object>(b));
        }
    BtnList.clear();
    for (int value : BtnName) {
        const Entry entry = EntryOf(value);
        engine::Ref<engine::GameObject> go = MakeButton(entry.label);
        // The usual cause, a missing template or parent, would fail for every later number too, so
        // the loop ends here.
        if (!go) break;
        if (engine::Ref<UIButton> btn = go->GetComponent<UIButton>()) {
            engine::Ref<UIToolCheckInfoTip> self(this);
            // The member pointer is copied for the callback because entry lives for one pass of
            // the loop only. The tip itself is held by a Ref and tested at the click.
            auto action = entry.action;
            EventDelegate::Add(btn->onClick, EventDelegate([self, action] {
                                   if (self) ((*self).*action)();
                               }));
        }
    }
    if (ListGrid) {
        ListGrid->SetEnabled(true);
        // Laid out once after the loop, when all buttons are in place.
        ListGrid->Reposition();
    }
}

void UIToolCheckInfoTip::_setBtnName2(const std::vector<std::string>& BtnName) {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip___setBtnName2_List_Void__Delegate", this, &BtnName);
    // Takes free labels instead of action numbers: the buttons are added after those already
    // there, and no action is attached to them here.
    for (const std::string& label : BtnName) MakeButton(label);
    if (ListGrid) {
        ListGrid->SetEnabled(true);
        ListGrid->Reposition();
    }
    Click();
}

void UIToolCheckInfoTip::close() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__close_Void__Delegate", this);
    gameObject()->SetActive(false);
    OperatePadCtr::DropChildren(List);
    // The children of List have just been dropped, so the references to them go as well.
    BtnList.clear();
    _setName("");
    // Four stands for two rows, a height of 78 + 116 = 194; the next Show sets the size again from
    // its own list.
    _setBgSize(4);
}

// ---------------------------------------------------------------- actions

void UIToolCheckInfoTip::lookInfo() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__lookInfo_Void__Delegate", this);
    if (auto* look = PadDataManager::Get<Pad_lookInfoData>("LookInfoData"))
        look->GetPlayerInfoByCid(int32_t(CurrentCid), false);
    Done();
}

void UIToolCheckInfoTip::addFriendMessage() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__addFriendMessage_Void__Delegate", this);
    if (SocialData* social = Social()) {
        // List 1 is the friend list; addBlackFirend passes 2 to the same call.
        social->add_buddy(CurrentCid, 1);
        social->CheckApplyList(CurrentCid, false);
    }
    Done();
}

void UIToolCheckInfoTip::privateChat() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__privateChat_Void__Delegate", this);
    Click();
}

void UIToolCheckInfoTip::addTeam() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__addTeam_Void__Delegate", this);
    auto* team = PadDataManager::Get<Pad_TeamData>("_teamData");
    // The create branch also covers missing team data. It sends no player id, so CurrentCid plays
    // no part there.
    if (team && team->SelfHasTeam()) CServicesTeam::SendApplyJoinTeam(int32_t(CurrentCid));
    else CServicesTeam::SendCreateTeam(kTeamWithoutTarget, 0);
    Done();
}

// Shared by the promote and kick actions: shows the question and sends the request from the
// dialog's callback. Without a tip manager nothing can be asked, so nothing is sent.
void UIToolCheckInfoTip::ConfirmThen(const std::string& title, void (*send)(int32_t)) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // Copied when the question is asked, so the answer still concerns the player named in it, even
    // if the tip has been opened for another one since.
    const int32_t cid = int32_t(CurrentCid);
    tips->ShowDialogTip(
        title,
        [send, cid] {
            send(cid);
            // Inside the callback, so the tips are cleared and the click sounds only after the
            // request has gone out.
            Done();
        },
        nullptr, false, false);
}

void UIToolCheckInfoTip::promoteToCap() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__promoteToCap_Void__Delegate", this);
    ConfirmThen("确定移交队长给 " + Yellow(CurrentName), &CServicesTeam::SendChangeTeamLeader);
}

void UIToolCheckInfoTip::kickteam() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__kickteam_Void__Delegate", this);
    ConfirmThen("确定将 " + Yellow(CurrentName) + " 踢出队伍", &CServicesTeam::SendRemoveTeamPlayer);
}

void UIToolCheckInfoTip::kickWarBand() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__kickWarBand_Void__Delegate", this);
    // ConfirmThen takes a plain function pointer. This lambda converts to one only as long as it
    // captures nothing.
    ConfirmThen("确定将 " + Yellow(CurrentName) + " 踢出战队",
                [](int32_t cid) { CservicesDailyActivity::SendDeleteWarBandPlayer(cid); });
}

void UIToolCheckInfoTip::addBlackFirend() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__addBlackFirend_Void__Delegate", this);
    // The same call as for adding a friend, with list 2 in place of 1.
    if (SocialData* social = Social()) social->add_buddy(CurrentCid, 2);
    Done();
}

void UIToolCheckInfoTip::Agree() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__Agree_Void__Delegate", this);
    // The id is stored unsigned but the team calls take a signed one; values up to 2147483647 pass
    // through unchanged.
    CServicesTeam::SendAgreeApplyTeam(int32_t(CurrentCid));
    Done();
}

void UIToolCheckInfoTip::Refuse() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__Refuse_Void__Delegate", this);
    CServicesTeam::SendRefuseApplyTeam(int32_t(CurrentCid));
    Done();
}

void UIToolCheckInfoTip::SendMsg() {
    CORV_HOTFIX_HOOK(void, "__UIToolCheckInfoTip__SendMsg_Void__Delegate", this);
    // The record is put together from the values given to Show, not looked up, so the chat can
    // open with a player who is in no list. Fields not set here keep their defaults.
    msg_buddy buddy;
    buddy.fcid = CurrentCid;
    buddy.name = CurrentName;
    buddy.lvl = int(CurrentLvl);
    buddy.carr = int(CurrentCarr);
    buddy.sex = int(CurrentSex);
    // Gets the local record and comes before Done, so hiding the tips cannot affect what the chat
    // is opened with.
    SocialData::OpenPrivateChat(buddy, false);
    Done();
}
