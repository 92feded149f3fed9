/*
 * Fills the list of players who can be invited and sends the invitations. The chosen tab picks a
 * source, and each source is filtered and converted into the same team_join_reqs records, which
 * RefreshNearbyPlayerData puts into reused rows. A row counts its own cool-down in Update, while
 * the send times are also kept per player in a map shared by the rows, so a row that receives
 * another player can take over that player's remaining wait. The list is rebuilt when the panel is
 * enabled and when a tab is switched on.
 */
#include "features/warband/WarInvitePanel.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/login/HeadControl.h"
#include "features/role/RoleInfo.h"
#include "features/warband/WarbandTempItem.h"
#include "hotfix/Hook.h"
#include "protocol/proto/guild.pb.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "uikit/UITweener.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/objects/RemotePlayerManager.h"

using engine::Field;
using engine::Method;

// The quoted names are plain strings which the compiler does not compare with the members, so
// renaming a member leaves the old name registered until its string is changed too.
CORV_TYPE(warInviteItem, engine::Behaviour, Field("itembg", &warInviteItem::itembg),
          Field("lableCarr", &warInviteItem::lableCarr), Field("headIcon", &warInviteItem::headIcon),
          Field("teamName", &warInviteItem::teamName), Field("playerLevel", &warInviteItem::playerLevel),
          Field("comptLab", &warInviteItem::comptLab), Field("CheckBoxTween", &warInviteItem::CheckBoxTween),
          Field("needLevel", &warInviteItem::needLevel), Field("CheckBoxGo", &warInviteItem::CheckBoxGo),
          Field("Button", &warInviteItem::Button), Field("ButtonLab", &warInviteItem::ButtonLab),
          Method("InviteJoinTeam", &warInviteItem::InviteJoinTeam),
          Method("CheckInviteJoinTeam", &warInviteItem::CheckInviteJoinTeam));

CORV_TYPE(WarInvitePanel, engine::Behaviour, Field("closeBtn", &WarInvitePanel::closeBtn),
          Field("listPos", &WarInvitePanel::listPos), Field("listItem", &WarInvitePanel::listItem),
          Field("nolable", &WarInvitePanel::nolable), Field("TextDes", &WarInvitePanel::TextDes),
          Method("ChangeToggleIndex", &WarInvitePanel::ChangeToggleIndex),
          Method("InviteJoinTeam", &WarInvitePanel::InviteJoinTeam), Method("OnClickClose", &WarInvitePanel::OnClickClose));

namespace {

using warband::ClickSound;
using warband::Lang;

// The position is the tab index: "toggleC" sits at 2, which UpdateData treats as the guild tab.
// Reordering the names would swap the lists behind the tabs.
constexpr std::array<std::string_view, 4> kTabNames = {"toggleA", "toggleB", "toggleC", "toggleD"};

std::string PowerNum(int32_t power) {
    return common::StringFormat::Format(common::GameTexts::Language("common", "PowerNum"), std::to_string(power));
}

// When each player was last invited (real time): the cool-down belongs to the player, whichever
// row shows them after a refill.
std::map<uint32_t, float>& InvitedAt() {
    // Built on first use and kept until the program ends, so the times survive closing the panel.
    // An entry is removed when CoolDownLeft finds its wait over.
    static std::map<uint32_t, float> at;
    return at;
}

// The whole seconds of cool-down the player has left, as a row counts them.
float CoolDownLeft(uint32_t cid, float now) {
    const auto it = InvitedAt().find(cid);
    if (it == InvitedAt().end()) return 0;
    // Only whole elapsed ticks are taken off. Invited at 10.0 and asked at 12.7, floor(2.7) is 2
    // and 3 seconds are left; at 15.0 nothing is left and the entry is erased.
    const float left = warInviteItem::kInviteCd - std::floor((now - it->second) / warInviteItem::kTick) * warInviteItem::kTick;
    // A stamp later than now would give more than the full wait (one second ahead gives 6), so
    // such an entry is dropped as well.
    if (left > 0 && now >= it->second) return left;
    InvitedAt().erase(it);
    return 0;
}

// Null when the lookup function is not set or the object it returns is not a ClanData, so callers
// have to test the result.
ClanData* Clan() {
    return DataRedCheckCommond::GameDataObject ? dynamic_cast<ClanData*>(DataRedCheckCommond::GameDataObject("clanData"))
                                               : nullptr;
}

}  // namespace

void warInviteItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__warInviteItem__Awake_Void__Delegate", this);
    if (ButtonLab) ButtonLab->SetText(Lang("InviteBtnName"));
}

void warInviteItem::Update() {
    CORV_HOTFIX_HOOK(void, "__warInviteItem__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // Does at most one step per kTick. From 5 the fifth step brings _cd to 0, which already lets
    // InviteJoinTeam send again; the sixth only clears isCounting.
    if (now - cacheTime <= kTick || !isCounting) return;
    if (_cd > 0)
        _cd -= kTick;
    else
        isCounting = false;
    cacheTime = now;
}

void warInviteItem::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__warInviteItem__OnDisable_Void__Delegate", this);
    // Only the check mark is dropped. _cd and isCounting stay as they are, so hiding a row does
    // not lift its wait.
    isCheck = false;
}

void warInviteItem::SetData(const team_join_reqs* record, int index) {
    CORV_HOTFIX_HOOK(void, "__warInviteItem__SetData_team_join_reqs_Int32_Void__Delegate", this, record, index);
    if (!record) return;
    isCheck = false;
    if (CheckBoxTween) CheckBoxTween->PlayReverse();
    // Copied, because the pointer leads into a vector local to the method that built the list,
    // which is gone once that method returns.
    _data = *record;
    // Has to run before cid is overwritten below. A refill with the same player keeps the running
    // countdown; a different player gets the wait the shared map still holds for them, or 0.
    if (record->cid != cid) {
        const float now = engine::Time().realtimeSinceStartup();
        _cd = CoolDownLeft(record->cid, now);
        isCounting = _cd > 0;
        // Starts the tick from here, so the whole seconds just computed are not shortened at once
        // by an older cacheTime.
        cacheTime = now;
    }
    cid = record->cid;
    // Alternates two backgrounds by position: rows 0, 2, 4 get one sprite, rows 1, 3, 5 the other.
    if (itembg) itembg->SetSpriteName(index % 2 != 0 ? "侧标签_未选中" : "侧标签_选中");
    if (teamName) teamName->SetText(record->name);
    if (lableCarr) lableCarr->SetSpriteName("Carr_" + std::to_string(record->carr));
    if (comptLab) comptLab->SetText(PowerNum(record->compt));
    if (playerLevel) playerLevel->SetText("Lv." + std::to_string(record->level));
    if (headIcon)
        headIcon->SetIcon(record);
}

void warInviteItem::InviteJoinTeam() {
    CORV_HOTFIX_HOOK(void, "__warInviteItem__InviteJoinTeam_Void__Delegate", this);
    if (_cd <= 0) {
        // A cid of 0 means the row has no player: nothing is sent or stamped, though the row's own
        // countdown still starts below.
        if (cid != 0) {
            CservicesDailyActivity::SendInviteJoinWar(int(cid));
            // The stamp is what lets another row continue this wait if the player moves there
            // after a refill.
            InvitedAt()[cid] = engine::Time().realtimeSinceStartup();
        }
        _cd = kInviteCd;
        isCounting = true;
        return;
    }
    // Still cooling down: no request goes out, and the tip names the seconds left, so a _cd of 3
    // is shown as "3".
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::StringFormat::Format(Lang("inviteReptTip"), std::to_string(int(std::trunc(_cd)))),
                                PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void warInviteItem::CheckInviteJoinTeam() {
    CORV_HOTFIX_HOOK(void, "__warInviteItem__CheckInviteJoinTeam_Void__Delegate", this);
    const bool was = isCheck;
    isCheck = !isCheck;
    // !was equals the new isCheck, so the tween runs forward when the box is ticked and backward
    // when it is cleared.
    if (CheckBoxTween) CheckBoxTween->Play(!was);
    ClickSound();
}

void WarInvitePanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__Awake_Void__Delegate", this);
    // The index is part of the text key, so label 2 shows "WarInviteTextDes_2". An empty entry is
    // skipped without shifting the labels after it.
    for (size_t i = 0; i < TextDes.size(); ++i)
        if (TextDes[i]) TextDes[i]->SetText(Lang("WarInviteTextDes_" + std::to_string(i)));
    if (closeBtn) {
        // The click comes after Awake has returned, so the handler carries its own reference and
        // tests it before use.
        engine::Ref<WarInvitePanel> self(this);
        UIEventListener::Get(closeBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickClose();
        };
    }
}

void WarInvitePanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__OnEnable_Void__Delegate", this);
    // ToggleIndex is not reset, so a reopened panel lists the tab that was last chosen, from the
    // data present at that moment.
    UpdateData();
}

void WarInvitePanel::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    // clan is tested first, so without guild data the request is simply not sent.
    if (ClanData* clan = Clan(); clan && clan->hasClan() && clan->myGuild.position == 0) CServicesGuild::SendGuildGetInfo();
}

bool WarInvitePanel::IsShow() const {
    CORV_HOTFIX_HOOK(bool, "__WarInvitePanel__IsShow_Boolean__Delegate", this);
    return gameObject()->activeSelf();
}

void WarInvitePanel::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__UpdateData_Void__Delegate", this);
    switch (ToggleIndex) {
        case 0: SetFriendList(); break;
        case 2: SetClanPlayerList(); break;
        case 3: _getNearbyData(); break;
        default: break;  // the second tab has no list: the rows stay as they were
    }
}

void WarInvitePanel::ChangeToggleIndex() {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__ChangeToggleIndex_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    // A tab change notifies the toggle that goes off as well as the one that comes on. Accepting
    // only the one that is on, within this panel's group, keeps it to one rebuild.
    if (!toggle || !toggle->value() || toggle->group != kTabGroup) return;
    const std::string& name = toggle->gameObject()->name();
    // A name that is not in the table leaves ToggleIndex unchanged, and the current tab is then
    // rebuilt.
    for (size_t i = 0; i < kTabNames.size(); ++i)
        if (name == kTabNames[i]) ToggleIndex = int(i);
    UpdateData();
}

void WarInvitePanel::SetFriendList() {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__SetFriendList_Void__Delegate", this);
    SocialData* social = PadDataManager::Get<SocialData>("_socialData");
    BuddyList* buddies = social ? social->getBuddyList(1) : nullptr;
    // Cleared even when there is no buddy list, so the tab then shows as empty instead of keeping
    // earlier friends.
    list.clear();
    if (buddies)
        for (const BuddyPtr& b : *buddies)
            if (b) list.push_back(*b);
    std::vector<team_join_reqs> rows;
    for (const msg_buddy& b : list) {
        // Keeps friends who are online and have no band yet.
        if (b.online != 1 || b.warId != 0) continue;
        team_join_reqs r;
        r.cid = b.fcid;
        r.carr = b.carr;
        r.sex = b.sex;
        r.level = b.lvl;
        r.name = b.name;
        r.compt = b.Power;
        r.type = b.type;
        r.IsCustom = b.havecustomhead;
        r.FrameID = b.headframe;
        r.HeadID = b.headicon;
        // A TeamNum of 0 gives 2, a TeamNum of 3 gives 1. The other two sources set 2 directly, as
        // their players are treated as having no team.
        r.sameteam = b.TeamNum < 1 ? 2 : 1;
        r.warId = b.warId;
        r.carrlvl = b.carrlvl;
        r.camp = b.camp;
        rows.push_back(std::move(r));
    }
    RefreshNearbyPlayerData(&rows);
}

void WarInvitePanel::SetClanPlayerList() {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__SetClanPlayerList_Void__Delegate", this);
    ClanData* clan = Clan();
    // Copies the shared pointers, so the members stay alive here even if the guild data replaces
    // its own list.
    tempclan = clan ? clan->myGuildPlayers : decltype(tempclan){};
    const uint32_t self = PlayerManager::characterInfo ? PlayerManager::characterInfo->cid : 0;
    std::vector<team_join_reqs> rows;
    for (const auto& m : tempclan) {
        // An onlinetime of 0 is what counts as online. The player's own entry and members with a
        // band id of 1 or more are left out.
        if (!m || m->onlinetime() != 0 || uint32_t(m->playerid()) == self || m->warbandid() >= 1) continue;
        team_join_reqs r;
        r.cid = uint32_t(m->playerid());
        r.carr = uint32_t(m->career());
        r.sex = uint32_t(m->sex());
        r.IsCustom = m->playercustomheadshow() == 1;
        r.FrameID = m->wearheadshowframid();
        r.HeadID = m->wearheadshowid();
        r.compt = m->combat();
        r.sameteam = 2;
        r.level = uint32_t(m->playerlevel());
        r.name = m->playername();
        rows.push_back(std::move(r));
    }
    RefreshNearbyPlayerData(&rows);
}

void WarInvitePanel::_getNearbyData() {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel___getNearbyData_Void__Delegate", this);
    std::vector<team_join_reqs> rows;
    const std::string self = PlayerManager::characterInfo ? PlayerManager::characterInfo->fighterId : std::string();
    if (RemotePlayerManager* remotes = RemotePlayerManager::Instance())
        for (const auto& [id, p] : remotes->DicViewInfo) {
            // Skips the player's own entry; here a player counts as free when teamid is 0.
            if (p.fighterId == self || p.teamid != 0) continue;
            team_join_reqs r;
            r.sameteam = 2;
            r.cid = p.cid;
            r.level = p.level;
            r.name = p.name;
            r.carr = uint32_t(p.CAREER);
            r.sex = p.sex;
            r.carrlvl = uint32_t(p.ZzLevel);
            r.camp = p.camp;
            r.type = 2;
            rows.push_back(std::move(r));
        }
    RefreshNearbyPlayerData(&rows);
}

void WarInvitePanel::RefreshNearbyPlayerData(const std::vector<team_join_reqs>* records) {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__RefreshNearbyPlayerData_List_Void__Delegate", this, records);
    const size_t n = records ? records->size() : 0;
    // Surplus rows are hidden, not destroyed: with 8 rows and 5 records, rows 5 to 7 go dark and
    // wait for a longer list. Null records count as none and hide them all.
    for (size_t i = n; i < rows_.size(); ++i)
        if (rows_[i]) rows_[i]->gameObject()->SetActive(false);
    if (records) {
        // Testing the template and the parent in the condition ends the loop when either is
        // missing; otherwise the row count could never reach n.
        while (rows_.size() < n && listItem && listPos) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(listItem, listPos);
            go->transform()->SetLocalScale({1, 1, 1});
            // Stored even if the component is absent, so the count still grows and the loop ends.
            // The other loops skip null rows.
            rows_.push_back(go->GetComponent<warInviteItem>());
        }
        // The second bound matters when the rows could not be created and there are fewer of them
        // than records.
        for (size_t i = 0; i < n && i < rows_.size(); ++i) {
            if (!rows_[i]) continue;
            // Filled before it is activated, so the row does not appear with its previous player.
            rows_[i]->SetData(&(*records)[i], int(i));
            rows_[i]->gameObject()->SetActive(true);
        }
        if (listPos)
            if (engine::Ref<UIGrid> grid = listPos->GetComponent<UIGrid>()) {
                grid->SetEnabled(true);
                grid->Reposition();
            }
    }
    // Also covers null records, for which n is 0.
    if (nolable) nolable->SetActive(n < 1);
}

void WarInvitePanel::InviteJoinTeam() {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__InviteJoinTeam_Void__Delegate", this);
    // Hidden rows still hold the player they last showed, so only active ones may send. A row that
    // is cooling down shows its tip instead.
    for (const auto& row : rows_)
        if (row && row->gameObject()->activeSelf()) row->InviteJoinTeam();
}

void WarInvitePanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__WarInvitePanel__OnClickClose_Void__Delegate", this);
    Show(false);
}
