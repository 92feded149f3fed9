/*
 * Drives one slot of the team view, which is either empty with an add button or filled by a
 * player, an applicant or a hired robot. SetData copies the record into teamdata, and the name,
 * level and power shown depend on IsSelf, which reads that copy. SetModel is called separately and
 * may first have to ask the server for the player's look. OnClick chooses which menu to open, and
 * actions such as kickTeam send a request for the stored cid, then hide the tip.
 */
#include "features/team/views/teamprefab.h"

#include <string>

#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "features/role/RoleInfo.h"
#include "features/social/SocialData.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/TeamViewTools.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "session/LoginSession.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace teamviews;

CORV_TYPE(teamprefab, engine::Behaviour, Field("ClearBtnName", &teamprefab::ClearBtnName),
          Field("namelab", &teamprefab::namelab), Field("lvl", &teamprefab::lvl), Field("carr", &teamprefab::carr),
          Field("CpSprite", &teamprefab::CpSprite), Field("captain", &teamprefab::captain),
          Field("modelbag", &teamprefab::modelbag), Field("powerValue", &teamprefab::powerValue),
          Field("ClearRobot", &teamprefab::ClearRobot), Field("ClearBg", &teamprefab::ClearBg),
          Field("LockObj", &teamprefab::LockObj), Field("addBtnGo", &teamprefab::addBtnGo),
          Field("msgGo", &teamprefab::msgGo), Field("state", &teamprefab::state),
          Method("OnClick", &teamprefab::OnClick), Method("OnClickRemoveRobot", &teamprefab::OnClickRemoveRobot),
          Method("addfiend", &teamprefab::addfiend), Method("kickTeam", &teamprefab::kickTeam),
          Method("promoteToCap", &teamprefab::promoteToCap), Method("privateChat", &teamprefab::privateChat),
          Method("check", &teamprefab::check), Method("SendTestMsg", &teamprefab::SendTestMsg));

namespace {
void HideTips() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}
// A part that has no entry gets style 0.
int32_t Style(const Pad_TeamData::StyleMap& styles, eModelPositionType pos) {
    auto it = styles.find(pos);
    return it == styles.end() ? 0 : it->second;
}
}  // namespace

void teamprefab::Awake() {
    CORV_HOTFIX_HOOK(void, "__teamprefab__Awake_Void__Delegate", this);
    // Both handlers hold a reference to the row and test it on each click, so a click does nothing
    // once the reference is empty.
    engine::Ref<teamprefab> self(this);
    if (addBtnGo)
        UIEventListener::Get(addBtnGo)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickAddPl(go);
        };
    if (ClearBg)
        UIEventListener::Get(ClearBg)->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickCloseBg(go);
        };
    SetLabel(ClearBtnName, TeamText("buyplayerclearbtnname"));
}

bool teamprefab::IsSelf() const {
    CORV_HOTFIX_HOOK(bool, "__teamprefab__IsSelf_Boolean__Delegate", this);
    // A robot is ruled out before the ids are compared, since its cid is an offset robot number
    // (see OnClickRemoveRobot). An empty slot is not the own player either.
    return teamdata && !teamdata->isRobot && int32_t(teamdata->cid) == OwnPlayerId();
}

void teamprefab::SetData(const team_teammate* data, bool isApply) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SetData_team_teammate_Boolean_Void__Delegate", this, data, isApply);
    // Stored before the setters run, because SetName, SetLvl and the power line call IsSelf. It is
    // a copy, so data need not outlive the call.
    teamdata = data ? std::optional<team_teammate>(*data) : std::nullopt;
    isApplyItem = isApply;
    playerId.clear();
    if (!data) {
        // An empty slot offers the add button except in the applicant list. cid and Name keep
        // their earlier values here, so teamdata is what tells whether the slot is filled; OnClick
        // relies on that.
        SetVisible(addBtnGo, !isApply);
        SetVisible(msgGo, false);
        SetVisible(CpSprite, false);
        return;
    }
    SetVisible(addBtnGo, false);
    SetVisible(msgGo, true);
    cid = data->cid;
    playerId.push_back(int32_t(cid));
    Name = data->name;
    SetName(data->name);
    SetLvl(std::to_string(data->level));
    SetCaption(data->FighterId);
    SetCarr(data->carr);
    SetLabel(state, data->online == 1 ? "在线" : "离线");
    // The own row takes its power from the role and falls back to the record when there is no
    // role; other rows show data->combat.
    SetPoweValue(IsSelf() && Role() ? Role()->combpt : data->combat);
    // Must follow SetCaption, which may have just shown the captain mark.
    if (isApply) SetVisible(captain, false);
}

// SetData hides this icon for an empty slot but never shows it, so the caller decides for a filled
// one.
void teamprefab::SetCpIconShow(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SetCpIconShow_Boolean_Void__Delegate", this, isShow);
    SetVisible(CpSprite, isShow);
}

void teamprefab::SetName(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SetName_String_Void__Delegate", this, txt);
    SetLabel(namelab, IsSelf() ? "[00ff00]" + txt + "[-]" : txt);
}

void teamprefab::SetLvl(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SetLvl_String_Void__Delegate", this, txt);
    // Level 42 reads LV.42, or [00ff00]LV.42[-] on the own row.
    SetLabel(lvl, IsSelf() ? "[00ff00]LV." + txt + "[-]" : "LV." + txt);
}

void teamprefab::SetCaption(const std::string& fightId) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SetCaption_String_Void__Delegate", this, fightId);
    // The comparison is made once per call, so a change of leader shows only after another call.
    SetVisible(captain, fightId == Data().LeaderFighterId());
}

void teamprefab::SetCarr(uint32_t carr_) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SetCarr_UInt32_Void__Delegate", this, carr_);
    SetSprite(carr, "Carr_" + std::to_string(carr_));
}

void teamprefab::SetPoweValue(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SetPoweValue_Int32_Void__Delegate", this, value);
    SetLabel(powerValue, common::StringFormat::Format(Text("common", "PowerNum"), {value}));
}

// SetData does not touch the lock, so a reused slot keeps it until this is called again.
void teamprefab::SetLock(bool isLock) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SetLock_Boolean_Void__Delegate", this, isLock);
    SetVisible(LockObj, isLock);
}

// Robots and players take different paths. A robot's model comes from the config table on every
// call, whatever isAllrefresh says; a player's is spawned only with isAllrefresh and needs the
// cached look.
void teamprefab::SetModel(const team_teammate& data, bool isAllrefresh) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SetModel_team_teammate_Boolean_Void__Delegate", this, &data, isAllrefresh);
    if (!modelbag) return;
    if (data.isRobot) {
        const auto* table = LoadConfigManager::ModelShowContainer;
        if (const T_base_modelshow* row = table ? table->dic.Get(data.robotStyle) : nullptr)
            modelbag->SpawnNuiModel(modelbag->transform(), row->ID, float(row->UISCALE), 0, {}, 0, 0, {});
        return;
    }
    if (!isAllrefresh) return;
    const Pad_TeamData::StyleMap* styles = Data().FindMateFacade(int32_t(data.cid));
    // With no look cached yet, it is requested and the method ends; this slot's model has to wait
    // for another SetModel call after the look has arrived.
    if (!styles) {
        const std::vector<int32_t> ids{int32_t(data.cid)};
        CServicesPlayer::SendSelectPlayerFacade(ids, Pad_TeamData::kFromTeamModels);
        return;
    }
    // Comes after the cache test, so a missing look is still requested during a map change; only
    // the spawning is skipped.
    if (LoginSession::IsChangingMap) return;
    ModelEquipInfo info;
    info.Job = int32_t(data.carr);
    info.Sex = int32_t(data.sex);
    info.ClothStyle = Style(*styles, eModelPositionType::Cloth);
    info.LeftWeaponStyle = Style(*styles, eModelPositionType::LeftWeapon);
    info.RightWeaponStyle = Style(*styles, eModelPositionType::RightWeapon);
    info.WingsStyle = Style(*styles, eModelPositionType::Wing);
    info.ToufaStyle = Style(*styles, eModelPositionType::Hair);
    info.TailStyle = Style(*styles, eModelPositionType::Tail);
    info.GloveStyle = Style(*styles, eModelPositionType::RightGlove);
    info.WarSoul = Style(*styles, eModelPositionType::WarSoul);
    modelbag->SpawnGuiCharModel(info, 150, {}, 0, 0);
}

void teamprefab::OnClickAddPl(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__OnClickAddPl_GameObject_Void__Delegate", this, go);
    if (!isClick) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowInvitePanelTip();
}

void teamprefab::OnClickCloseBg(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__OnClickCloseBg_GameObject_Void__Delegate", this, go);
    SetVisible(ClearRobot, false);
}

void teamprefab::OnClick() {
    CORV_HOTFIX_HOOK(void, "__teamprefab__OnClick_Void__Delegate", this);
    // An empty slot and the own row have no menu.
    if (!teamdata || IsSelf()) return;
    const bool leader = Data().IsLeader();
    if (teamdata->isRobot) {
        if (leader) SetVisible(ClearRobot, true);
    } else {
        // The slot may have shown a robot before, so its remove button is put away.
        SetVisible(ClearRobot, false);
        using E = UIToolTipManager::TipsEnum;
        std::vector<int> buttons;
        // A member's menu has lookInfo and addFriend, plus kickTeam and promoteToCap if the user
        // leads the team: two or four entries. An applicant's has agree and refuse for the leader,
        // and the list stays empty for others.
        if (!isApplyItem) {
            buttons = {int(E::lookInfo), int(E::addFriend)};
            if (leader) buttons.insert(buttons.end(), {int(E::kickTeam), int(E::promoteToCap)});
        } else if (leader) {
            buttons = {int(E::agree), int(E::refuse)};
        }
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowCheckTip(&buttons, Name, cid, true, {}, 0, 0, 0);
    }
    PlayClick();
}

void teamprefab::OnClickRemoveRobot() {
    CORV_HOTFIX_HOOK(void, "__teamprefab__OnClickRemoveRobot_Void__Delegate", this);
    SetVisible(ClearRobot, false);
    // A robot's cid carries an offset that is taken off before sending: with an offset of 1000,
    // cid 1003 sends 3.
    CServicesTeam::SendEmployRobotRemove(int32_t(cid) - Data().EmployeeOffIndex());
}

void teamprefab::addfiend() {
    CORV_HOTFIX_HOOK(void, "__teamprefab__addfiend_Void__Delegate", this);
    // Without social data no request is made, but the tip still closes.
    if (SocialData* social = PadDataManager::Get<SocialData>("_socialData")) social->add_buddy(cid, 1);
    HideTips();
}

void teamprefab::kickTeam() {
    CORV_HOTFIX_HOOK(void, "__teamprefab__kickTeam_Void__Delegate", this);
    // Acts on the cid of the last filled SetData; the slot itself is not changed here.
    CServicesTeam::SendRemoveTeamPlayer(int32_t(cid));
    HideTips();
}

void teamprefab::promoteToCap() {
    CORV_HOTFIX_HOOK(void, "__teamprefab__promoteToCap_Void__Delegate", this);
    CServicesTeam::SendChangeTeamLeader(int32_t(cid));
    HideTips();
}

void teamprefab::privateChat() {
    CORV_HOTFIX_HOOK(void, "__teamprefab__privateChat_Void__Delegate", this);
    HideTips();
}

void teamprefab::check() {
    CORV_HOTFIX_HOOK(void, "__teamprefab__check_Void__Delegate", this);
    HideTips();
}

// Works on the passed tree alone and uses no row state, so the hook gets nullptr in place of an
// instance. The queue is set material by material, and null entries are skipped.
void teamprefab::setFinalQueu(engine::Ref<engine::Transform> trans, int32_t finalQuee) {
    CORV_HOTFIX_HOOK(void, "__teamprefab__setFinalQueu_Transform_Int32_Void__Delegate", nullptr, trans, finalQuee);
    if (!trans) return;
    engine::Ref<engine::GameObject> root = trans->gameObject();
    if (!root) return;
    for (const auto& r : root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        for (const auto& m : r->materials())
            if (m) m->SetRenderQueue(finalQuee);
    for (const auto& r : root->GetComponentsInChildren<engine::MeshRenderer>(true))
        for (const auto& m : r->materials())
            if (m) m->SetRenderQueue(finalQuee);
    // Renderers found here may be met again in the particle system pass below; setting the same
    // queue twice gives the same result.
    for (const auto& r : root->GetComponentsInChildren<engine::ParticleSystemRenderer>(true))
        for (const auto& m : r->materials())
            if (m) m->SetRenderQueue(finalQuee);
    // A particle system draws through the renderer on its own object.
    for (const auto& ps : root->GetComponentsInChildren<engine::ParticleSystem>(true))
        if (auto r = ps->gameObject()->GetComponent<engine::ParticleSystemRenderer>())
            for (const auto& m : r->materials())
                if (m) m->SetRenderQueue(finalQuee);
}

void teamprefab::SendTestMsg() {
    CORV_HOTFIX_HOOK(void, "__teamprefab__SendTestMsg_Void__Delegate", this);
    // Sends the same request as SetModel, without first checking for a cached look.
    const std::vector<int32_t> ids{int32_t(cid)};
    CServicesPlayer::SendSelectPlayerFacade(ids, Pad_TeamData::kFromTeamModels);
}
