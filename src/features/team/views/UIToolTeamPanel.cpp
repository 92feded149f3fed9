/*
 * Lists the other teams found among the players in view. Each Show gathers them anew:
 * _getNearbyData reduces the players to one team_info per team and RefreshNearTeambyData puts
 * these into rows. The rows are given addresses inside teaminfoArr, so this vector has to stay
 * unchanged while they are in use; the row objects themselves are kept in items.
 */
#include "features/team/views/UIToolTeamPanel.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/TeamTipRows.h"
#include "features/team/views/teamItem.h"
#include "hotfix/Hook.h"
#include "protocol/proto/team_records.pb.h"
#include "ui/UIToolTipManager.h"
#include "world/objects/RemotePlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(UIToolTeamPanel, engine::Behaviour, Field("listPos", &UIToolTeamPanel::listPos),
          Field("listItem", &UIToolTeamPanel::listItem), Field("noLabel", &UIToolTeamPanel::noLabel),
          Method("OnClickClose", &UIToolTeamPanel::OnClickClose));

using namespace teamtips;

void UIToolTeamPanel::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamPanel__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    if (isShow) _getNearbyData();
}

bool UIToolTeamPanel::IsShow() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolTeamPanel__IsShow_Boolean__Delegate", this);
    return gameObject()->activeSelf();
}

bool UIToolTeamPanel::_shouldSetTeamPanel() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolTeamPanel___shouldSetTeamPanel_Boolean__Delegate", this);
    return IsShow();
}

void UIToolTeamPanel::_getNearbyData() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamPanel___getNearbyData_Void__Delegate", this);
    // Both lists are cleared together, since teamId records which teams already have an entry in
    // teaminfoArr.
    teaminfoArr.clear();
    teamId.clear();
    const int32_t own = Pad_TeamData::Instance().TeamId;
    if (RemotePlayerManager* remotes = RemotePlayerManager::Instance()) {
        for (const auto& [id, p] : remotes->DicViewInfo) {
            // The ids are widened to 64 bits because a plain comparison of int32_t with uint32_t
            // would make an own id of -1 equal to 4294967295. The leader record is tested before
            // the team id is noted, so a player without one does not use up the team's entry and a
            // later player who carries it can still supply the row.
            if (p.teamid == 0 || int64_t(p.teamid) == int64_t(own) || !p.TeamLeaderMsg) continue;
            // Further players of a team already listed are skipped. Players with leader records in
            // teams 7, 7 and 9 give two rows, 7 and 9.
            if (std::find(teamId.begin(), teamId.end(), p.teamid) != teamId.end()) continue;
            teamId.push_back(p.teamid);
            const Com::Message::TeamLeaderMsg& leader = *p.TeamLeaderMsg;
            team_info row;
            row.tid = p.teamid;
            row.curcnt = uint32_t(leader.teamnum());
            row.llevel = uint32_t(leader.level());
            row.lname = leader.playername();
            row.PlayerId = leader.playerid();
            // The head shown is that of the player in view who carries the leader record.
            row.lsex = p.sex;
            row.lcarr = uint32_t(p.CAREER);
            teaminfoArr.push_back(std::move(row));
        }
    }
    // The member vector is passed rather than a local one, because its entries must still exist
    // after this method for rows that keep their address.
    if (teaminfoArr.empty()) HideListPos();
    else RefreshNearTeambyData(&teaminfoArr);
}

void UIToolTeamPanel::RefreshNearTeambyData(const std::vector<team_info>* list) {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamPanel__RefreshNearTeambyData_List_Void__Delegate", this, list);
    // A null list hides all rows, as _getNearbyData does when it finds no team.
    if (!list) {
        HideListPos();
        return;
    }
    ShowRows(items, *list, listPos, [this] { return CreatTeamItem(); },
             [](teamItem& row, const team_info& e, size_t) { row.SetData(&e); });
}

engine::Ref<teamItem> UIToolTeamPanel::CreatTeamItem() {
    CORV_HOTFIX_HOOK(engine::Ref<teamItem>, "__UIToolTeamPanel__CreatTeamItem_teamItem__Delegate", this);
    engine::Ref<teamItem> row = MakeRow<teamItem>(listItem, listPos);
    // The row is added to items here so that HideListPos can reach it later; a failed creation
    // adds nothing and returns a null Ref.
    if (row) items.push_back(row);
    return row;
}

void UIToolTeamPanel::HideListPos() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamPanel__HideListPos_Void__Delegate", this);
    HideRows(items);
}

void UIToolTeamPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamPanel__OnClickClose_Void__Delegate", this);
    // Closing goes through the tip manager instead of deactivating this object directly, and does
    // nothing when there is no manager.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}
