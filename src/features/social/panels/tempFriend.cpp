/*
 * Drives a row of the relation lists. Awake binds the clicks, and SetInfo stores the shared record
 * and paints the row from it; the other methods read that stored record, so they show or send
 * little of use before SetInfo has run. Selection is kept in the owning panel's CurSelect, through
 * which a newly selected row resets the one before it. Clicks end in the panel's chat, in a query
 * for the player's details, or in the flowers page once the conditions are met.
 */
#include "features/social/panels/tempFriend.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "core/data/GameConst.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/role/RoleInfo.h"
#include "features/social/panels/Pad_SocialInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "session/GameServices.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using R = tempFriend;

CORV_TYPE(tempFriend, engine::Behaviour, Field("social", &R::social), Field("Bg", &R::Bg),
          Field("HeadIcon", &R::HeadIcon), Field("Carr", &R::Carr), Field("Name", &R::Name), Field("Lvl", &R::Lvl),
          Field("Red", &R::Red), Field("IconBg", &R::IconBg), Field("Love", &R::Love),
          Field("GiveFlowersBtn", &R::GiveFlowersBtn));

namespace {

// The player's details reply of this purpose opens the operation menu.
constexpr int kHeadQueryFrom = 102;
// Message ids for PostUi; OnClickGiveFlowers posts the first at once and the second from the
// callback it hands over.
constexpr uint16_t kShowPadGiveFlowers = 39080, kShowLayerOne = 40194;

void Style(const engine::Ref<UILabel>& lab, const char* style) {
    if (lab) UIUtility::ChangeFontStyle(*lab, style);
}

void Tip(const std::string& key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("giveflowers", key), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}

}  // namespace

void tempFriend::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempFriend__Awake_Void__Delegate", this);
    // The handlers capture a Ref and test it at click time rather than hold a bare this, so a
    // click with no row behind it does nothing.
    engine::Ref<tempFriend> self(this);
    if (Bg)
        UIEventListener::Get(Bg->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClick(go);
        };
    if (IconBg)
        UIEventListener::Get(IconBg)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickHead(go);
        };
    if (GiveFlowersBtn)
        UIEventListener::Get(GiveFlowersBtn->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickGiveFlowers(go);
        };
}

// Null data leaves the row as it was. Otherwise the row shares the record, and UpdateLove and
// SetOnlineState can be called later to repaint from its current values.
void tempFriend::SetInfo(std::shared_ptr<msg_buddy> data, int type) {
    CORV_HOTFIX_HOOK(void, "__tempFriend__SetInfo_msg_buddy_Int32_Void__Delegate", this, data.get(), type);
    if (!data) return;
    MyBuddy = std::move(data);
    // Read through MyBuddy from here on: data was moved from and is now null.
    const msg_buddy& b = *MyBuddy;
    // The id is narrowed to int here; OnClickHead sends this value.
    FriendCid = int(b.fcid);
    _type = type;
    if (HeadIcon) HeadIcon->SetIcon(&b);
    if (Carr) Carr->SetSpriteName("Carr_" + std::to_string(b.carr));
    if (Name) Name->SetText(b.name);
    if (Lvl) Lvl->SetText("Lv." + std::to_string(b.lvl));
    // This and SetOnlineState read MyBuddy, so they must follow its assignment.
    UpdateLove(kNoLove);
    SetOnlineState();
    if (Red) Red->SetActive(b.red);
    // The test uses the record's own type, not the type argument, which is kept in _type for
    // OnClick.
    if (GiveFlowersBtn) GiveFlowersBtn->gameObject()->SetActive(b.type == 1);
}

// A given value is shown as intimacy whatever the record's type: UpdateLove(50) shows 50 even for
// type 4. With kNoLove the record decides: type 4 with hatred 30 shows the enemy value 30, other
// types show their love, and a row without a record shows 0.
void tempFriend::UpdateLove(int love) {
    CORV_HOTFIX_HOOK(void, "__tempFriend__UpdateLove_Int32_Void__Delegate", this, love);
    if (!Love) return;
    if (love != kNoLove) {
        Love->SetText(common::GameTexts::Language("giveflowers", "love") + std::to_string(love));
    } else if (MyBuddy && MyBuddy->type == 4) {
        Love->SetText(common::GameTexts::Language("social", "enemyvalue") + std::to_string(MyBuddy->hatred));
    } else {
        Love->SetText(common::GameTexts::Language("giveflowers", "love") + std::to_string(MyBuddy ? MyBuddy->love : 0));
    }
}

void tempFriend::SetOnlineState() {
    CORV_HOTFIX_HOOK(void, "__tempFriend__SetOnlineState_Void__Delegate", this);
    // Just the value 1 counts as online; a row without a record takes the offline look.
    const bool online = MyBuddy && MyBuddy->online == 1;
    Style(Name, online ? "c2" : "c4");
    if (Bg) Bg->SetSpriteName(online ? "侧标签_未选中" : "侧标签_灰化");
    Style(Lvl, "c1");
}

void tempFriend::Select() {
    CORV_HOTFIX_HOOK(void, "__tempFriend__Select_Void__Delegate", this);
    Style(Name, "c2");
    if (Bg) Bg->SetSpriteName("侧标签_选中");
    if (!social) return;
    // The row itself is excluded, because UnSelect on it would undo the highlight painted above
    // when the selected row is selected again.
    if (social->CurSelect && social->CurSelect.get() != this) social->CurSelect->UnSelect();
    social->CurSelect = engine::Ref<tempFriend>(this);
}

// Going back to the unselected look means repainting by online state, so a row whose player went
// offline meanwhile turns grey here.
void tempFriend::UnSelect() {
    CORV_HOTFIX_HOOK(void, "__tempFriend__UnSelect_Void__Delegate", this);
    SetOnlineState();
}

void tempFriend::OnClick(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__tempFriend__OnClick_GameObject_Void__Delegate", this, go);
    // A friend request is answered from the check-info tip, not by a chat.
    if (_type == 5) return;
    // The panel opens the chat before its unread mark is refreshed. Without a panel the tap just
    // hides this row's dot; the record's own red value is not changed here.
    if (social) {
        social->SelectFriendAndChat(*this);
        social->UpdateCurrentRed();
    }
    if (Red) Red->SetActive(false);
}

void tempFriend::OnClickHead(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__tempFriend__OnClickHead_GameObject_Void__Delegate", this, go);
    CServicesPlayer::SendSelectBasePlayer(FriendCid, kHeadQueryFrom);
}

void tempFriend::OnClickGiveFlowers(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__tempFriend__OnClickGiveFlowers_GameObject_Void__Delegate", this, go);
    if (!MyBuddy) return;
    const msg_buddy& b = *MyBuddy;
    const RoleInfo* role = PlayerManager::characterInfo;
    // A missing role counts as level 0 and missing constants as a minimum of 0, in which case the
    // level tests refuse no level of 0 or more.
    const int own = role ? int(role->level) : 0;
    const int least = GameServices::GameConst ? GameServices::GameConst->GiveFlowersLevel() : 0;
    // The first failing test names the tip, so one reason is shown at a time. With a minimum of
    // 30, an own level of 25 and a friend of level 20, the tip is "level"; "otherLevel" appears
    // once the own level reaches 30.
    const char* refused = b.flag == 0        ? "flag"
                          : b.online == 0    ? "online"
                          : own < least      ? "level"
                          : int(b.lvl) < least ? "otherLevel"
                                               : nullptr;
    if (refused) {
        Tip(refused);
        return;
    }
    // The callback captures a copy, so it needs neither the row nor the shared record when it
    // runs; later changes to the record do not reach it.
    msg_buddy buddy = b;
    auto opened = [buddy] {
        PostUi(kShowLayerOne, buddy);
    };
    PostUi(kShowPadGiveFlowers, true, true, std::function<void()>(opened));
}
