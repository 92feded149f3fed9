/*
 * Fills and runs the hire window: SetData turns the robots offered for one instance into rows,
 * reusing row objects from earlier fills, and the buy button turns the ticked rows into a hire
 * request behind a confirmation. Rows are hidden here rather than destroyed, so the active flag is
 * what tells a current row from a leftover one. SetData has to come before Show, as Show changes
 * nothing but visibility.
 */
#include "features/team/views/BuyPlayer.h"

#include <string>

#include "common/StringFormat.h"
#include "config/tables/T_base_team_employee.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/TeamViewTools.h"
#include "features/team/views/buyPlayerItem.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITools.h"

using engine::Field;
using namespace teamviews;

CORV_TYPE(BuyPlayer, engine::Behaviour, Field("BuyItem", &BuyPlayer::BuyItem), Field("ItemParent", &BuyPlayer::ItemParent),
          Field("BuyButton", &BuyPlayer::BuyButton), Field("CloseButton", &BuyPlayer::CloseButton),
          Field("BuyDes", &BuyPlayer::BuyDes), Field("Title", &BuyPlayer::Title), Field("MsgTitle", &BuyPlayer::MsgTitle),
          Field("BtnName", &BuyPlayer::BtnName));

namespace {
// Without a role it counts 0 hires used, so the window shows the full kMaxEmploy of 10 as left.
int32_t EmployCount() { return Role() ? Role()->employCount : 0; }
}  // namespace

void BuyPlayer::Awake() {
    CORV_HOTFIX_HOOK(void, "__BuyPlayer__Awake_Void__Delegate", this);
    engine::Ref<BuyPlayer> self(this);
    if (BuyButton)
        UIEventListener::Get(BuyButton)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnBuyPlayer(go);
        };
    if (CloseButton)
        UIEventListener::Get(CloseButton)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClose(go);
        };
    SetLabel(MsgTitle, TeamText("buyplayertitle"));
    SetLabel(BtnName, TeamText("buyplayerbtnname"));
}

// Takes an empty list when id has no robots, so rows of an earlier instance don't stay up. The
// copied entries are still pointers to config rows owned elsewhere.
void BuyPlayer::SetData(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__BuyPlayer__SetData_Int32_Void__Delegate", this, id);
    Pad_TeamData& data = Data();
    const auto* robots = data.RandomRobotByInstanceidList(id);
    _robotList = robots ? *robots : std::vector<const T_base_team_employee*>{};
    SetLabel(Title, SrcName(data.TeamMuBiaoId));
    SetLabel(BuyDes, common::StringFormat::Format(TeamText("buyplayerbtnbuydes"), {kMaxEmploy - EmployCount()}));
    UpdateList(int(_robotList.size()), ItemParent, BuyItem);
    if (!ItemParent) return;
    // Rows start ticked from the top up to the number of free places: with TeamPlayNum at 3 of 5,
    // free is 2, so rows 0 and 1 are ticked and the others aren't.
    const int free = kMaxTeam - data.TeamPlayNum();
    for (int i = 0; i < int(_robotList.size()) && i < ItemParent->childCount(); ++i) {
        const T_base_team_employee* r = _robotList[i];
        engine::Ref<engine::GameObject> go = ItemParent->GetChild(i)->gameObject();
        if (engine::Ref<buyPlayerItem> row = go->GetComponent<buyPlayerItem>(); row && r)
            row->SetData(r->NAME, r->ID, r->LEVEL, r->CAREER, r->MARK, r->MONEY, i < free);
        go->SetActive(true);
    }
}

void BuyPlayer::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BuyPlayer__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

// Hides rows from index count on and clones templ until there are enough. A null templ adds none,
// which is why SetData also bounds its loop by childCount.
void BuyPlayer::UpdateList(int count, engine::Ref<engine::Transform> parent, engine::Ref<engine::GameObject> templ) {
    CORV_HOTFIX_HOOK(void, "__BuyPlayer__UpdateList_Int32_Transform_GameObject_Void__Delegate", this, count, parent,
                     templ);
    if (!parent) return;
    for (int i = count; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
    while (templ && parent->childCount() < count) {
        engine::Ref<engine::GameObject> go = UITools::AddChild(parent->gameObject(), templ);
        go->transformRef().SetLocalPosition({0, 0, 0});
        go->transformRef().SetLocalScale({1, 1, 1});
    }
    if (engine::Ref<UIGrid> grid = parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

std::vector<engine::Ref<buyPlayerItem>> BuyPlayer::GetPlayerIds() const {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<buyPlayerItem>>, "__BuyPlayer__GetPlayerIds_List__Delegate", this);
    std::vector<engine::Ref<buyPlayerItem>> out;
    if (!ItemParent) return out;
    for (int i = 0; i < ItemParent->childCount(); ++i) {
        engine::Ref<engine::GameObject> go = ItemParent->GetChild(i)->gameObject();
        // A hidden row can still hold the tick of an earlier, longer list; counting it would hire
        // a robot no longer on screen.
        if (!go->activeSelf()) continue;
        if (engine::Ref<buyPlayerItem> row = go->GetComponent<buyPlayerItem>(); row && row->IsCheck()) out.push_back(row);
    }
    return out;
}

void BuyPlayer::OnBuyPlayer(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__BuyPlayer__OnBuyPlayer_GameObject_Void__Delegate", this, go);
    players = GetPlayerIds();
    tempId.clear();
    int64_t total = 0;
    for (const auto& row : players) {
        tempId.push_back(row->PlayerId());
        total += row->BuyGold();
    }
    const int64_t gold = Role() ? Role()->gold : 0;
    // Gold is tested ahead of the hire limit, so a player short of both sees the gold message.
    // With 500 gold and two ticked rows of 300, the total of 600 stops here.
    if (!players.empty() && gold < total) {
        Float(TeamText("buyplayernogold"));
    } else if (EmployCount() < kMaxEmploy) {
        const std::string text = common::StringFormat::Format(
            TeamText("buyplayertips"), {kMaxEmploy - EmployCount(), UIUtility::GetSuitBagItemNum(total)});
        // The dialog answers later, so it keeps its own copy of the ids; tempId is cleared and
        // refilled by the next click.
        std::vector<int32_t> ids = tempId;
        Dialog(text, [ids] { CServicesTeam::SendEmployRobot(ids); });
    } else {
        Float(TeamText("buyplayernocount"));
    }
    Show(false);
}

void BuyPlayer::OnClose(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__BuyPlayer__OnClose_GameObject_Void__Delegate", this, go);
    Show(false);
}
