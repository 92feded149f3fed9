/*
 * Collects players who could be invited to the team and shows them as rows. Friends, guild members
 * and players in view come in different record types, so each source has a method that filters its
 * players and converts them to team_join_reqs. All three hand the result to
 * RefreshNearbyPlayerData, which alone fills the rows and switches the empty-list notice.
 * ToggleIndex remembers the chosen tab and UpdateData picks the source from it. The rows stay in
 * items for reuse, so code that walks items has to tell shown rows from hidden ones.
 */
#include "features/team/views/UIToolInvitePanel.h"

#include <array>
#include <string_view>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesRelation.h"
#include "features/team/views/TeamTipRows.h"
#include "features/team/views/inviteItem.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/RemotePlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(UIToolInvitePanel, engine::Behaviour, Field("closeBtn", &UIToolInvitePanel::closeBtn),
          Field("togCamp", &UIToolInvitePanel::togCamp), Field("togFriend", &UIToolInvitePanel::togFriend),
          Field("togNearby", &UIToolInvitePanel::togNearby), Field("togFather", &UIToolInvitePanel::togFather),
          Field("listPos", &UIToolInvitePanel::listPos), Field("listItem", &UIToolInvitePanel::listItem),
          Field("btnLab", &UIToolInvitePanel::btnLab), Field("TitleName", &UIToolInvitePanel::TitleName),
          Field("nolable", &UIToolInvitePanel::nolable), Field("_isFirst", &UIToolInvitePanel::_isFirst),
          Field("ToggleIndex", &UIToolInvitePanel::ToggleIndex),
          Method("ChangeToggleIndex", &UIToolInvitePanel::ChangeToggleIndex),
          Method("InviteJoinTeam", &UIToolInvitePanel::InviteJoinTeam),
          Method("OnClickClose", &UIToolInvitePanel::OnClickClose),
          Method("SetFriendList", &UIToolInvitePanel::SetFriendList),
          Method("UpdateData", &UIToolInvitePanel::UpdateData));

using namespace teamtips;

namespace {

// The tabs by their objects' names.
constexpr std::array<std::string_view, 4> kTabNames = {"toggleA", "toggleB", "toggleC", "toggleD"};

// A toggle's label is on its second child.
void SetTabLabel(const engine::Ref<UIToggle>& tab, std::string_view key) {
    // GetChild(1) needs at least two children, so a toggle built with fewer keeps its text.
    if (!tab || tab->transform()->childCount() < 2) return;
    SetText(tab->transform()->GetChild(1)->gameObject()->GetComponent<UILabel>(), TeamText(key));
}

ClanData* Clan() {
    // Null comes back both when the lookup function is not set and when the object found is not a
    // ClanData; callers have to test for it.
    return DataRedCheckCommond::GameDataObject ? dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
                                               : nullptr;
}

SocialData* Social() { return PadDataManager::Get<SocialData>("_socialData"); }

}  // namespace

void UIToolInvitePanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__Awake_Void__Delegate", this);
    if (nolable && nolable->transform()->childCount() > 0)
        SetText(nolable->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>(), TeamText("invitetip7"));
    SetTabLabel(togNearby, "invitetip3");
    SetTabLabel(togFriend, "invitetip4");
    SetTabLabel(togCamp, "invitetip5");
    SetTabLabel(togFather, "invitetip6");
    SetText(btnLab, TeamText("invitetip8"));
    SetText(TitleName, TeamText("invitetitle"));
}

void UIToolInvitePanel::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__Show_Boolean_Void__Delegate", this, isShow);
    if (!isShow) {
        gameObject()->SetActive(false);
        return;
    }
    // Rebuilding for the current tab happens only when the panel goes from hidden to shown. The
    // first opening just clears _isFirst and leaves UpdateData out.
    if (!IsShow()) {
        gameObject()->SetActive(true);
        if (_isFirst) _isFirst = false;
        else UpdateData();
    }
    _getNearbyData();
    // The guild is tested for null and for membership before its position is read; the request
    // goes out only while that position is 0.
    if (ClanData* clan = Clan(); clan && clan->hasClan() && clan->myGuild.position == 0) CServicesGuild::SendGuildGetInfo();
}

bool UIToolInvitePanel::IsShow() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolInvitePanel__IsShow_Boolean__Delegate", this);
    return gameObject()->activeSelf();
}

void UIToolInvitePanel::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__UpdateData_Void__Delegate", this);
    switch (ToggleIndex) {
        case 0:
            // The friends already held are drawn right away, without waiting for the answer to
            // this request. SetFriendList is also registered by name, so it can be run again for
            // newer data.
            CServicesRelation::SendRelationGetList();
            SetFriendList();
            break;
        case 2: SetClanPlayerList(); break;
        case 3: _getNearbyData(); break;
        default: break;  // the list keeps its rows
    }
}

void UIToolInvitePanel::ChangeToggleIndex() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__ChangeToggleIndex_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    // Switching tabs changes two toggles, the one going off and the one coming on. Testing the
    // value lets only the latter through, so the list is rebuilt once, and the group test keeps
    // out toggles that are not tabs.
    if (!toggle || !toggle->value() || toggle->group != kTabGroup) return;
    const std::string& name = toggle->gameObject()->name();
    // A name that is not in the table leaves ToggleIndex unchanged, and the current tab is then
    // simply rebuilt.
    for (size_t i = 0; i < kTabNames.size(); ++i)
        if (name == kTabNames[i]) ToggleIndex = int(i);
    UpdateData();
}

void UIToolInvitePanel::SetFriendList() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__SetFriendList_Void__Delegate", this);
    SocialData* social = Social();
    BuddyList* buddies = social ? social->getBuddyList(1) : nullptr;
    // Cleared before the null test, so that missing social data gives an empty list and the notice
    // instead of the previous friends.
    list.clear();
    if (buddies)
        for (const BuddyPtr& b : *buddies) list.push_back(*b);
    std::vector<team_join_reqs> rows;
    for (const msg_buddy& b : list) {
        // Keeps friends who are online and in no team. A friend with online 1 and TeamNum 0 is
        // listed; one with TeamNum 3 is left out.
        if (b.online != 1 || b.TeamNum >= 1) continue;
        team_join_reqs r;
        r.cid = uint32_t(b.fcid);
        r.carr = uint32_t(b.carr);
        r.sex = uint32_t(b.sex);
        r.level = uint32_t(b.lvl);
        r.name = b.name;
        r.type = uint32_t(b.type);
        r.sameteam = 2;
        r.carrlvl = b.carrlvl;
        r.camp = uint32_t(b.camp);
        rows.push_back(std::move(r));
    }
    // The rows vector ends with this method, so an item must not keep a pointer into it. The same
    // holds for the other two sources.
    RefreshNearbyPlayerData(&rows);
}

void UIToolInvitePanel::SetClanPlayerList() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__SetClanPlayerList_Void__Delegate", this);
    ClanData* clan = Clan();
    // Copies the shared pointers, not the records, so the member records stay alive here even if
    // ClanData replaces its list. Without guild data the list becomes empty.
    tempclan = clan ? clan->myGuildPlayers : decltype(tempclan){};
    const uint32_t self = PlayerManager::characterInfo ? PlayerManager::characterInfo->cid : 0;
    std::vector<team_join_reqs> rows;
    for (const auto& m : tempclan) {
        // An onlinetime of 0 counts as online; members with any other value are skipped, as is the
        // player himself.
        if (!m || m->onlinetime() != 0 || uint32_t(m->playerid()) == self) continue;
        team_join_reqs r;
        r.cid = uint32_t(m->playerid());
        r.carr = uint32_t(m->career());
        r.level = uint32_t(m->playerlevel());
        r.name = m->playername();
        r.sameteam = 2;
        rows.push_back(std::move(r));
    }
    RefreshNearbyPlayerData(&rows);
}

void UIToolInvitePanel::_getNearbyData() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel___getNearbyData_Void__Delegate", this);
    std::vector<team_join_reqs> rows;
    // Players in view are keyed by fighter id, so the own entry is recognised by that text and not
    // by cid as in the guild list.
    const std::string self = PlayerManager::characterInfo ? PlayerManager::characterInfo->fighterId : std::string();
    if (RemotePlayerManager* remotes = RemotePlayerManager::Instance()) {
        rows.reserve(remotes->DicViewInfo.size());
        for (const auto& [id, p] : remotes->DicViewInfo) {
            // A teamid of 0 means no team. Anyone already in a team, the own one included, is left
            // out.
            if (id == self || p.teamid != 0) continue;
            team_join_reqs r;
            r.cid = p.cid;
            r.carr = uint32_t(p.CAREER);
            r.sex = p.sex;
            r.level = p.level;
            r.name = p.name;
            r.type = 2;
            r.sameteam = 2;
            r.carrlvl = uint32_t(p.ZzLevel);
            r.camp = p.camp;
            rows.push_back(std::move(r));
        }
    }
    // Also reached without a RemotePlayerManager; the empty vector then clears the list and shows
    // the notice.
    RefreshNearbyPlayerData(&rows);
}

// It only ever read the guild's member count; nothing depends on it.
void UIToolInvitePanel::_getSelfClanMemberData() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel___getSelfClanMemberData_Void__Delegate", this);
}

void UIToolInvitePanel::RefreshNearbyPlayerData(const std::vector<team_join_reqs>* data) {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__RefreshNearbyPlayerData_List_Void__Delegate", this, data);
    // Null is handled before the list is dereferenced and gives the same view as an empty list: no
    // rows, and nolable shown.
    if (!data) {
        HideListPos();
        SetShown(nolable, true);
        return;
    }
    const bool any = ShowRows(items, *data, listPos, [this] { return CreatInviteItem(); },
                              [](inviteItem& row, const team_join_reqs& e, size_t i) { row.SetData(e, int(i)); });
    SetShown(nolable, !any);
}

void UIToolInvitePanel::InviteJoinTeam() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__InviteJoinTeam_Void__Delegate", this);
    for (const engine::Ref<inviteItem>& row : items)
        if (row && row->gameObject()->activeSelf()) row->InviteJoinTeam();
}

void UIToolInvitePanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__OnClickClose_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

engine::Ref<inviteItem> UIToolInvitePanel::CreatInviteItem() {
    CORV_HOTFIX_HOOK(engine::Ref<inviteItem>, "__UIToolInvitePanel__CreatInviteItem_inviteItem__Delegate", this);
    engine::Ref<inviteItem> row = MakeRow<inviteItem>(listItem, listPos);
    // Recording the row here keeps it available for later lists and for InviteJoinTeam. If no row
    // could be made, items is unchanged and the caller gets a null Ref.
    if (row) items.push_back(row);
    return row;
}

void UIToolInvitePanel::HideListPos() {
    CORV_HOTFIX_HOOK(void, "__UIToolInvitePanel__HideListPos_Void__Delegate", this);
    HideRows(items);
}
