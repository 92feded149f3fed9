/*
 * Runs the battle page of the three-against-three fights. Awake builds one view record per slot,
 * Show stores the player's side and the fight type, and UpdateData, which depends on both, gives
 * each shown player a view and notes it in _allplayer. Later HP and transformation updates find
 * their view there by player id. Views are addressed by their index in _players, team-mates first
 * and enemies after them, so that order must hold. The transformation slots share one cool-down,
 * which a tap starts and Update runs down.
 */
#include "features/pvp/panel/GS_PVP3V3.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/extras/TransformData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/login/HeadControl.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/MainGuiEvents.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/BuffState.h"
#include "world/entity/controller/Components.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(GS_PVP3V3, MatchedPvpPage, Field("TeamMates", &GS_PVP3V3::TeamMates), Field("Enemys", &GS_PVP3V3::Enemys),
          Field("TransGo", &GS_PVP3V3::TransGo));

namespace pvp3v3 {

constexpr uint16_t kShowPvp3v3Result = 39600;
constexpr auto kUpdateBuffCount = MainGuiEvents::UpdateBuffCount;
constexpr auto kShowChangeTips = MainGuiEvents::ShowChangeTips;
constexpr int32_t kWudiBuff = 1501;
// The fight types passed to Show: the transformation slots, icons and cool-down work only with 3,
// and 2 hides what an earlier fight left on the page.
constexpr int kTransformTypeTrans = 3, kTransformTypePlain = 2;

// Gives an empty Ref when the object or the named child is missing, so a slot without one of its
// widgets still yields a usable record and callers must test the result.
template <class W>
Ref<W> ChildOf(const Ref<engine::GameObject>& go, std::string_view name) {
    if (!go) return {};
    Ref<engine::Transform> t = go->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<W>() : Ref<W>();
}

void Grey(const Ref<UISprite>& sprite, bool gray) {
    if (sprite) ExtensionMethods::SetGray(Ref<UIWidget>(sprite), gray);
}

}  // namespace pvp3v3

using namespace pvp3v3;

// ---------------------------------------------------------------- the view records

GS_PVP3V3::PlayerInfo::PlayerInfo(const Ref<engine::GameObject>& go) : Go(go) {
    // An empty slot leaves the fields empty, but the record still takes its place in _players,
    // which keeps the indices of the views after it right.
    if (!go) return;
    Head = go->GetComponent<HeadControl>();
    if (Ref<engine::GameObject> lvl = FindChild(go, "lvl")) Lvl = lvl->GetComponentInChildren<UILabel>(true);
    Blood = ChildOf<UIProgressBar>(go, "blood");
    if (Blood) BloodLab = Blood->gameObject()->GetComponentInChildren<UILabel>(true);
    TransShow = ChildOf<GuiBagItem>(go, "transshow");
    SetVisible(TransShow, false);
    Carr = ChildOf<UISprite>(go, "carr");
}

void GS_PVP3V3::PlayerInfo::SetInfo(const Com::Message::BasePlayerMsg1& data, int type) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_PlayerInfo__SetInfo_BasePlayerMsg1_Int32_Void__Delegate", this, &data, type);
    _type = type;
    // The maximum has to be stored before UpdateBlood below, which divides by nothing passed in
    // but works from this field; later HP updates bring only the current value.
    _maxhp = data.maxhp();
    if (Head)
        Head->SetIcon(&data);
    if (Carr) Carr->SetSpriteName("Carr_" + std::to_string(data.career()));
    SetLabel(Lvl, std::to_string(data.level()));
    UpdateBlood(data.hp());
}

void GS_PVP3V3::PlayerInfo::UpdateBlood(int hp) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_PlayerInfo__UpdateBlood_Int32_Void__Delegate", this, hp);
    const float rate = HpRate(hp, _maxhp);
    if (Blood) Blood->SetValue(rate);
    SetLabel(BloodLab, Percent(rate));
}

void GS_PVP3V3::PlayerInfo::UpdateTransShow(int transid) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_PlayerInfo__UpdateTransShow_Int32_Void__Delegate", this, transid);
    const auto* transforms = LoadConfigManager::TransformContainer;
    // The icon needs a transformation fight, a configured transformation and the widget itself; an
    // unknown id, such as one with no row in the table, hides it.
    if (_type != kTransformTypeTrans || !transforms || !transforms->dict.Get(transid) || !TransShow) {
        SetVisible(TransShow, false);
        return;
    }
    // The item shown is the first number of the transformation's split data at index 0; it stays 0
    // when there is no such data.
    int32_t item = 0;
    if (const ConfigStringDataBase* first = transforms->SplitData ? transforms->SplitData->GetSplitData(transid, 0) : nullptr;
        first && !first->data.empty())
        item = first->data.front();
    SetVisible(TransShow, true);
    TransShow->SetIntValue(item);
    // The icon only shows what the player wears.
    TransShow->SetClickAction([](RewardCell&) {});
}

GS_PVP3V3::TeamMate::TeamMate(const Ref<engine::GameObject>& go, GS_PVP3V3* parent) : Go(go), _parent(parent) {
    if (!go) return;
    Name = go->GetComponent<UILabel>();
    Fight = ChildOf<UILabel>(go, "fight");
}

void GS_PVP3V3::TeamMate::SetInfo(const Com::Message::BasePlayerMsg1& data, int type) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_TeamMate__SetInfo_BasePlayerMsg1_Int32_Void__Delegate", this, &data, type);
    SetLabel(Name, WithServer(data.playerid(), data.name()));
    SetLabel(Fight, common::StringFormat::Format(Text("pvp_1v1", "fight"), data.combat()));
    // Name and fighting power belong to this row, while head, level and HP belong to the view in
    // _players. It is reached by index because records are copied into their vectors, and a
    // pointer would not survive a vector that grows.
    if (_parent && PlayerInfoIndex < _parent->_players.size()) _parent->_players[PlayerInfoIndex].SetInfo(data, type);
}

GS_PVP3V3::TransformInfo::TransformInfo(const Ref<engine::GameObject>& go, GS_PVP3V3* parent)
    : Go(go), _parent(parent) {
    if (!go) return;
    Face = ChildOf<UISprite>(go, "face");
    if (Ref<engine::Transform> e = go->transform()->Find("effect")) Effect = e->gameObject();
    Sp1 = go->GetComponent<UISprite>();
    Sp2 = ChildOf<UISprite>(go, "bg");
    Ref<GS_PVP3V3> page(parent);
    // While emplace_back constructs this record, the vector's size is still the index the record
    // will get: the third slot sees 2. The tap handler keeps that index and looks the record up on
    // each tap, so it does not depend on the record's address. The parent must not be null when
    // the slot exists.
    const size_t at = parent->_transInfo.size();
    OnTap(go, [page, at, go] {
        if (page && at < page->_transInfo.size()) page->_transInfo[at].OnClick(go);
    });
    // Slots stay hidden until UpdateTransInfo decides how many of them the fight uses.
    go->SetActive(false);
}

// Greys the sprites, switches the effect off and picks the matching icon for a dead
// transformation, and undoes all of it for a living one. Without data for the id the face keeps
// its sprite.
void GS_PVP3V3::TransformInfo::ShowLook(bool dead) {
    Grey(Sp1, dead);
    Grey(Sp2, dead);
    Grey(Face, dead);
    SetVisible(Effect, !dead);
    Pad_TransformData* data = Pad_TransformData::Get();
    if (Pad_TransformData::TransData* t = data ? data->GetTransData(_transid) : nullptr)
        if (Face) Face->SetSpriteName(t->GetIcon(!dead));
}

void GS_PVP3V3::TransformInfo::SetInfo(int transid) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_TransformInfo__SetInfo_Int32_Void__Delegate", this, transid);
    _transid = transid;
    // OnClick reads this stored state, so it is set together with the id it belongs to.
    _isdead = TranIsDead(transid);
    if (Go) ExtensionMethods::SetGray(Go->GetComponent<UIButton>(), _isdead);
    ShowLook(_isdead);
}

void GS_PVP3V3::TransformInfo::UpdateInfo() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_TransformInfo__UpdateInfo_Void__Delegate", this);
    ShowLook(TranIsDead(_transid));
}

void GS_PVP3V3::TransformInfo::OnClick(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3_TransformInfo__OnClick_Object_Void__Delegate", this, go);
    if (_isdead) {
        Float(Text("pvp_3v3", "dead"));
        return;
    }
    if (!_parent) return;
    // The cool-down lives on the page and not in the slot, so using one transformation blocks the
    // others too.
    if (_parent->_transCD <= 0) {
        CservicesDailyActivity::SendRyjjBianShen(_transid);
        // The small deduction keeps the message below from starting one too high: a constant of 10
        // gives 9.999, and int(9.999 + 1) is 10. The cool-down starts with the request, without
        // waiting for an answer.
        _parent->_transCD = float(config::GeneralValues::GetCommonConstant(kTransCdKey)) - 0.001f;
        return;
    }
    Float(common::StringFormat::Format(Text("pvp_3v3", "transcd"), int(_parent->_transCD + 1)));
}

// ---------------------------------------------------------------- the page

void GS_PVP3V3::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__Awake_Void__Delegate", this);
    PageBase::Awake();
    Ref<GS_PVP3V3> self(this);
    InitMatchedPage(Text("pvp_3v3", "title"), [self] {
        if (self) self->OnClickExit();
    });
    _teammates.clear();
    _players.clear();
    _transInfo.clear();
    _teammates.reserve(10);
    _players.reserve(10);
    _transInfo.reserve(10);
    for (const Ref<engine::GameObject>& slot : TeamMates) {
        TeamMate mate(slot, this);
        // Taken before the view is appended, so it is the index that the emplace_back below fills.
        // A slot without a "Head" child still appends an empty view.
        mate.PlayerInfoIndex = _players.size();
        Ref<engine::GameObject> head;
        if (slot)
            if (Ref<engine::Transform> h = slot->transform()->Find("Head")) head = h->gameObject();
        _players.emplace_back(head);
        _teammates.push_back(mate);
    }
    // Enemies follow the team-mates, so enemy e is at _teammates.size() + e, which UpdateData
    // relies on: with two team-mates the first enemy has index 2.
    for (const Ref<engine::GameObject>& slot : Enemys) _players.emplace_back(slot);
    for (const Ref<engine::GameObject>& slot : TransGo) _transInfo.emplace_back(slot, this);
}

void GS_PVP3V3::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__Start_Void__Delegate", this);
    ApplyNotch();
}

void GS_PVP3V3::Show(bool isshow, int32_t endtime, int32_t opt, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__Show_Boolean_Int32_Int32_Int32_Void__Delegate", this, isshow, endtime, opt,
                     type);
    if (!isshow) {
        ShowPage(false);
        return;
    }
    StartFightClock(endtime);
    _opt = opt;
    _type = type;
    ShowPage(true);
    GetOffShownBed();
    // A plain fight has no transformations, so slots and icons are hidden here; in the other case
    // UpdateTransInfo and UpdateData set them.
    if (type != kTransformTypePlain) return;
    for (const TransformInfo& t : _transInfo) SetVisible(t.Go, false);
    for (const auto& [id, view] : _allplayer) SetVisible(_players[view].TransShow, false);
}

void GS_PVP3V3::SetDiable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__SetDiable_Boolean_Void__Delegate", this, dis);
    ShowInfo(dis);
}

void GS_PVP3V3::UpdateData(const std::vector<Com::Message::BasePlayerMsg1>& data) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__UpdateData_List_Void__Delegate", this, &data);
    // The list replaces the whole mapping, so updates for players who are no longer in it find no
    // view and are dropped.
    _allplayer.clear();
    size_t t = 0, e = 0;
    const size_t mates = _teammates.size();
    for (const Com::Message::BasePlayerMsg1& record : data) {
        // The page has no view for the main player, whose own transformations are shown in the
        // slots instead.
        if (IsSelf(record.playerid())) continue;
        if (record.opt() == _opt) {
            if (t >= mates) {
                engine::LogWarning(fmt::format("3v3 page: team-mate {} has no slot; not shown", record.playerid()));
                continue;
            }
            TeamMate& mate = _teammates[t++];
            mate.SetInfo(record, _type);
            _allplayer[record.playerid()] = mate.PlayerInfoIndex;
        } else {
            // With two team-mates and five views, enemies take 2, 3 and 4; a fourth would need
            // index 5 and is logged and left out of the mapping.
            if (mates + e >= _players.size()) {
                engine::LogWarning(fmt::format("3v3 page: enemy {} has no slot; not shown", record.playerid()));
                continue;
            }
            const size_t view = mates + e++;
            _players[view].SetInfo(record, _type);
            _allplayer[record.playerid()] = view;
        }
    }
    if (_type == kTransformTypeTrans) {
        const std::vector<int32_t>& order = PvpData::Instance().MultiplayerPvpTransformOrder;
        // Zero marks an empty place in the chosen order: 0, 12, 7 asks for 12. When all places are
        // empty, nothing is sent.
        auto first = std::find_if(order.begin(), order.end(), [](int32_t id) { return id != 0; });
        if (first != order.end()) CservicesDailyActivity::SendRyjjBianShen(*first);
    }
    // Transformations already recorded are applied last, since they need the mapping and each
    // view's type from the loops above.
    for (const auto& [player, trans] : PvpData::Instance().Pvp3v3TransData)
        if (auto it = _allplayer.find(player); it != _allplayer.end()) _players[it->second].UpdateTransShow(trans);
}

void GS_PVP3V3::UpdateBlood(int32_t playerid, int32_t hp) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__UpdateBlood_Int32_Int32_Void__Delegate", this, playerid, hp);
    if (auto it = _allplayer.find(playerid); it != _allplayer.end()) _players[it->second].UpdateBlood(hp);
}

void GS_PVP3V3::UpdateTransInfo(int32_t playerid, int32_t transid) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__UpdateTransInfo_Int32_Int32_Void__Delegate", this, playerid, transid);
    if (IsSelf(playerid)) {
        UpdateTransInfo();
        return;
    }
    if (auto it = _allplayer.find(playerid); it != _allplayer.end()) _players[it->second].UpdateTransShow(transid);
}

void GS_PVP3V3::UpdateTransInfo() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__UpdateTransInfo_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    const int n = pvp.GetSetTransformNum();
    for (size_t i = 0; i < _transInfo.size(); ++i)
        SetVisible(_transInfo[i].Go, int(i) < n - 1 && _type == kTransformTypeTrans);
    Pad_TransformData* data = Pad_TransformData::Get();
    const int32_t worn = data ? data->CurEquipTransformID : 0;
    size_t slot = 0;
    // Fills the slots in the chosen order without gaps: with the order 5, 8, 3 and 8 worn, the
    // first slot gets 5 and the second 3.
    for (int32_t id : pvp.MultiplayerPvpTransformOrder) {
        if (slot >= _transInfo.size()) break;
        if (id == 0 || id == worn) continue;
        _transInfo[slot++].SetInfo(id);
    }
}

bool GS_PVP3V3::TranIsDead(int transid) {
    CORV_HOTFIX_HOOK(bool, "__GS_PVP3V3__TranIsDead_Int32_Boolean__Delegate", nullptr, transid);
    const std::vector<int32_t>& dead = PvpData::Instance().Pvp3v3TransDeadData;
    return std::find(dead.begin(), dead.end(), transid) != dead.end();
}

void GS_PVP3V3::SetCountDown(int32_t horntype, const Com::Message::BattleResultMsg* msg) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__SetCountDown_Int32_BattleResultMsg_Void__Delegate", this, horntype, msg);
    BeginCountDown(horntype, msg);
}

void GS_PVP3V3::ShowHorn(bool isshow, const std::string& content, bool needmask) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__ShowHorn_Boolean_String_Boolean_Void__Delegate", this, isshow, content, needmask);
    ShowHornView(isshow, content, needmask);
}

void GS_PVP3V3::SetTexture(const std::string& txtName) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__SetTexture_String_Void__Delegate", this, txtName);
    LoadHornTexture(txtName);
}

void GS_PVP3V3::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__Update_Void__Delegate", this);
    // Unscaled time keeps the clock and the cool-down running at real speed whatever the game's
    // time scale is.
    const float dt = engine::Time().unscaledDeltaTime();
    ClockAndHornStep(dt);
    CoolDownStep(dt);
}

void GS_PVP3V3::CoolDownStep(float dt) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__CoolDownStep_Single_Void__Delegate", this, dt);
    if (_type != kTransformTypeTrans || _transCD <= 0) return;
    // Stops at zero, which is the value at which OnClick lets the next transformation through.
    _transCD = std::max(0.f, _transCD - dt);
}

void GS_PVP3V3::Pvp3v3Result(const Com::Message::BattleResultMsg& msg, int type, int opt) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__Pvp3v3Result_BattleResultMsg_Int32_Int32_Void__Delegate", this, &msg, type, opt);
    // The message is copied: closing the panels may destroy this page and its kept result.
    const Com::Message::BattleResultMsg result = msg;
    // The lambda refers to the local copy, so HandOver has to call it before this method returns.
    HandOver([&result, type, opt] {
        PostUi<Com::Message::BattleResultMsg, int32_t, int32_t>(kShowPvp3v3Result, result, type, opt);
    });
}

void GS_PVP3V3::RemoveTransformBuff() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__RemoveTransformBuff_Void__Delegate", nullptr);
    Pad_TransformData* data = Pad_TransformData::Get();
    // Without transformation data the id is -1, and a skill id with no row in the table ends the
    // method before anything is touched.
    const int32_t skill = data ? data->GetCurTransformMakeUpSkillID() : -1;
    const auto* skills = LoadConfigManager::FzSkillContainer;
    const T_base_fz_skill* row = skills ? skills->dict.Get(skill) : nullptr;
    if (!row) return;
    // The buff id is the first part of the skill's effect text: "1501,1,0" gives 1501.
    const int32_t buff = ExtensionMethods::ToInt(ExtensionMethods::StringSplit(row->SKILL_EFFECT, ",").front());
    const RoleInfo* role = Role();
    PlayerManager* pm = PlayerManager::Instance();
    // Find gives a pointer to the stored controller pointer, so both levels are tested before use.
    BaseController* const* bc = role && pm ? pm->Recipients.Find(role->fighterId) : nullptr;
    if (!bc || !*bc) return;
    if ((*bc)->components && (*bc)->components->buffmgr) (*bc)->components->buffmgr->RemoveBuff(buff);
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) {
        // The list is taken by reference, so the erasing below changes the main screen's own list.
        auto& list = gui->BuffSkillList();
        for (auto it = list.begin(); it != list.end();) {
            if (*it && (*it)->BuffId == buff) {
                // The tip's id is ten times the buff's, 15010 for 1501; false takes the tip down.
                if (buff == kWudiBuff) PostUi<bool, int32_t>(kShowChangeTips, false, buff * 10);
                // erase returns the element after the removed one, so the iterator moves on only
                // in the other branch; otherwise an entry would be skipped.
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Posted after the list is changed, so that whoever handles it counts the buffs that remain.
    PostUi(kUpdateBuffCount);
}

void GS_PVP3V3::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP3V3__OnClickExit_Void__Delegate", this);
    // The lambda captures nothing and calls only static or free functions, so the answer to the
    // confirmation does not need this page to exist any more.
    ConfirmExit([] {
        BaseController* bc = BaseController::MainCharacter;
        // With no valid main character there is nobody to take the buff from, so the battle is
        // left at once.
        if (!bc || !bc->IsValid()) {
            LeavePvpBattle();
            return;
        }
        // The buff goes first, because its removal looks up the player's controller, which belongs
        // to the battle being left.
        RemoveTransformBuff();
        LeavePvpBattle();
    });
}
