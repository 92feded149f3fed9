/*
 * Runs the battle page of the team modes 1 to 3 and the result part that follows a bout. SetTip
 * lays the page out for the mode, fixes the end time and starts the opening pictures, while Update
 * keeps the clock. Scores, kills and team-mates are read from Pad_CopyBattleData whenever the
 * matching update method is called. ShowGameEnd hands over to PvpMultiplayerEachgame, which fills
 * team columns that in turn fill player rows. In round mode its break counter ends with a map
 * transfer and calls ResettingPvpMultiplayer for the next bout.
 */
#include "features/pvp/panel/GS_PvpMultiplayer.h"

#include <string>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/arena/tempPlayerIcon.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/FightStartPictures.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "features/transform/transformIconTeam.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(multiPvpPlayerItem, engine::Behaviour, Field("ItemBg", &multiPvpPlayerItem::ItemBg),
          Field("PlayerName", &multiPvpPlayerItem::PlayerName),
          Field("PlayerKillCount", &multiPvpPlayerItem::PlayerKillCount),
          Field("PlayerDieCount", &multiPvpPlayerItem::PlayerDieCount));
CORV_TYPE(multiPvpTeamItem, engine::Behaviour, Field("Win", &multiPvpTeamItem::Win), Field("Grid", &multiPvpTeamItem::Grid),
          Field("PlayerLists", &multiPvpTeamItem::PlayerLists));
CORV_TYPE(PvpMultiplayerEachgame, PageBase, Field("NextTime", &PvpMultiplayerEachgame::NextTime),
          Field("timeLab", &PvpMultiplayerEachgame::timeLab), Field("Bg", &PvpMultiplayerEachgame::Bg),
          Field("winTexture", &PvpMultiplayerEachgame::winTexture),
          Field("ourTexture", &PvpMultiplayerEachgame::ourTexture),
          Field("enemyTexture", &PvpMultiplayerEachgame::enemyTexture),
          Field("PvpTeamItems", &PvpMultiplayerEachgame::PvpTeamItems));
CORV_TYPE(GS_PvpMultiplayer, PageBase, Field("VsTowObj", &GS_PvpMultiplayer::VsTowObj),
          Field("VsThreeObj", &GS_PvpMultiplayer::VsThreeObj), Field("VsTowLeftNum", &GS_PvpMultiplayer::VsTowLeftNum),
          Field("VsTowLRightNum", &GS_PvpMultiplayer::VsTowLRightNum),
          Field("VsThreeLeftNum", &GS_PvpMultiplayer::VsThreeLeftNum),
          Field("VsThreeCnterNum", &GS_PvpMultiplayer::VsThreeCnterNum),
          Field("VsThreeRightNum", &GS_PvpMultiplayer::VsThreeRightNum),
          Field("TransformIconObj", &GS_PvpMultiplayer::TransformIconObj),
          Field("TransformIcons", &GS_PvpMultiplayer::TransformIcons), Field("KillNum", &GS_PvpMultiplayer::KillNum),
          Field("DieNum", &GS_PvpMultiplayer::DieNum), Field("OpenTime", &GS_PvpMultiplayer::OpenTime),
          Field("Box", &GS_PvpMultiplayer::Box), Field("TipTexture", &GS_PvpMultiplayer::TipTexture),
          Field("CloseBtn", &GS_PvpMultiplayer::CloseBtn), Field("CloseBtnLab", &GS_PvpMultiplayer::CloseBtnLab),
          Field("myTeamIconObj", &GS_PvpMultiplayer::myTeamIconObj),
          Field("myTeamlist", &GS_PvpMultiplayer::myTeamlist),
          Field("enemyTeamlistOne", &GS_PvpMultiplayer::enemyTeamlistOne),
          Field("enemyTeamlistTwo", &GS_PvpMultiplayer::enemyTeamlistTwo),
          Field("IconArrow", &GS_PvpMultiplayer::IconArrow), Field("IconsTween", &GS_PvpMultiplayer::IconsTween),
          Field("MultiplayerPvpEnd", &GS_PvpMultiplayer::MultiplayerPvpEnd),
          // The fold arrow of the team icons calls it from the page's template.
          Method("OnClickArrow", &GS_PvpMultiplayer::OnClickArrow));

namespace multipvppage {

constexpr auto kShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
constexpr auto kSetPlayerCamera = MainGuiEvents::SetPlayerCamera;
constexpr auto kShowUpAppObj = MainGuiEvents::ShowUpAppObj;
constexpr auto kHideAllexceptBase = MainGuiEvents::HideAllexceptBase;
constexpr auto kShowChangeTips = MainGuiEvents::ShowChangeTips;
constexpr int32_t kWudiBuff = 1501;
// Mode 1 is played in rounds with a break between them. Modes 2 and 3 share the bout length and
// the kill scores, and mode 3 adds the transformation icons.
constexpr int kRoundMode = 1, kTeamMode = 2, kTransMode = 3;
// Passed to Transfer together with the current map's id, so the player is moved within the map he
// is already on.
constexpr int kTransferInMap = 6;

// A plain range test, which holds only while the three mode numbers are consecutive: 0 and 4 are
// refused. A further mode has to widen the upper bound here and get its own branches in SetTip,
// UpdataScore and the result part.
bool IsMode(int type) { return type >= kRoundMode && type <= kTransMode; }

}  // namespace multipvppage



// ---------------------------------------------------------------- the result rows

void multiPvpPlayerItem::SetData(const Com::Message::MatePlayerResultMsg& data) {
    CORV_HOTFIX_HOOK(void, "__multiPvpPlayerItem__SetData_MatePlayerResultMsg_Void__Delegate", this, &data);
    SetLabel(PlayerName, data.name());
    // The table text is a format and the number its argument, so each language can place the
    // number where it needs it.
    SetLabel(PlayerKillCount, common::StringFormat::Format(Text("Pvp", "KillNum"), data.killnum()));
    SetLabel(PlayerDieCount, common::StringFormat::Format(Text("Pvp", "DeadNum"), data.deadnum()));
}

// Uses the rows already present under PlayerLists and creates none. With four rows, two players
// leave the last two hidden, while five players fill all four and the fifth is logged and dropped.
// Without a PlayerLists there are no rows and nothing is filled.
void multiPvpTeamItem::SetData(int32_t arg0, const std::vector<Com::Message::MatePlayerResultMsg>& playerdata) {
    CORV_HOTFIX_HOOK(void, "__multiPvpTeamItem__SetData_Int32_List_Void__Delegate", this, arg0, playerdata);
    const int rows = PlayerLists ? PlayerLists->childCount() : 0;
    if (int(playerdata.size()) > rows)
        engine::LogWarning(fmt::format("multi-player result: {} players for {} rows, the rest left out",
                                       playerdata.size(), rows));
    for (int i = 0; i < rows; ++i) {
        Ref<engine::GameObject> row = PlayerLists->GetChild(i)->gameObject();
        if (i < int(playerdata.size())) {
            if (Ref<multiPvpPlayerItem> item = row->GetComponent<multiPvpPlayerItem>()) item->SetData(playerdata[size_t(i)]);
            row->SetActive(true);
        } else {
            row->SetActive(false);
        }
    }
    // Done after the loop, when it is settled which rows are active, so the grid is laid out for
    // the final set.
    if (Grid) Grid->Reposition();
}

// ---------------------------------------------------------------- the result part

void PvpMultiplayerEachgame::SetData(bool isShow, uint16_t type, Ref<GS_PvpMultiplayer> gsmultiplayer) {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayerEachgame__SetData_Boolean_UInt16_GS_PvpMultiplayer_Void__Delegate", this,
                     isShow, type, gsmultiplayer);
    // Hiding returns before anything is stored or loaded, so the page reference and the type of
    // the last showing are kept.
    if (!isShow) {
        ShowPage(false);
        return;
    }
    // Kept for BreakStep, which calls back into the battle page when the break is over.
    _gsmultiplayer = std::move(gsmultiplayer);
    _type = type;
    LoadTextureUi(Bg, "pvpbattleinfobg", false, {});
    LoadTextureUi(ourTexture, "wofangzhandoushuju", false, {});
    LoadTextureUi(enemyTexture, "difangzhandoushuju", false, {});
    const Pad_CopyBattleData& battle = Pad_CopyBattleData::Instance();
    const auto& teams = battle.PvpPlayerData();
    if (!teams.empty()) {
        const RoleInfo* role = Role();
        // The teams are keyed by side number, and the player's own side is role->opt. Both a
        // missing entry and an empty list must be ruled out before the first element is read
        // below.
        const Pad_CopyBattleData::Results* own = role ? teams.Find(role->opt) : nullptr;
        if (!own || own->empty()) {
            engine::LogWarning("multi-player result: no result of the own team, the picture is kept");
        } else {
            // The first player's result stands for the whole team: 1 loads the win picture, 0 the
            // lose picture and 2 a third one. Another value leaves the present picture in place.
            switch ((*own)[0].result()) {
                case 1: LoadTextureUi(winTexture, "pvpbattleinfowin", true, {}); break;
                case 2: LoadTextureUi(winTexture, "pvpbattleinfoping", true, {}); break;
                case 0: LoadTextureUi(winTexture, "pvpbattleinfolose", true, {}); break;
                default: break;
            }
        }
    }
    // The first two columns are shown and further ones hidden, however many teams the result
    // holds.
    for (size_t i = 0; i < PvpTeamItems.size(); ++i) SetVisible(PvpTeamItems[i], i < 2);
    if (type == multipvppage::kTransMode) {
        if (Bg) Bg->SetHeight(418);
    } else if (type == multipvppage::kTeamMode) {
        if (Bg) Bg->SetHeight(418);
        SetLabel(NextTime, Text("Pvp", "PvpMultipEnd"));
    } else if (type == multipvppage::kRoundMode) {
        if (Bg) Bg->SetHeight(284);
        // Only round mode sets the break counter here. While remainTime is zero BreakStep returns
        // at once, so in the other modes this call starts no countdown.
        remainTime = kBreakSeconds;
        // From step 3 on the closing text is shown instead of a next round. At step 1 the label is
        // formatted with 2.
        if (battle.CurnStep() >= 3) {
            SetLabel(NextTime, Text("Pvp", "PvpMultipEnd"));
        } else {
            nextStep = battle.CurnStep() + 1;
            SetLabel(NextTime, common::StringFormat::Format(Text("Pvp", "PvpMultipNext"), nextStep));
            // Written at once, because BreakStep first touches this label a full second later.
            SetLabel(timeLab, std::to_string(int(remainTime)));
        }
    }
    size_t i = 0;
    for (const auto& team : teams) {
        // Columns are fixed in the template, so surplus teams are logged once and the loop ends.
        if (i >= PvpTeamItems.size()) {
            engine::LogWarning(fmt::format("multi-player result: {} teams for {} columns, the rest left out",
                                           teams.size(), PvpTeamItems.size()));
            break;
        }
        if (PvpTeamItems[i]) PvpTeamItems[i]->SetData(type, team.second);
        ++i;
    }
    // Shown last, when the texts and rows already hold the new result.
    ShowPage(true);
}

void PvpMultiplayerEachgame::Update() {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayerEachgame__Update_Void__Delegate", this);
    BreakStep(engine::Time().deltaTime());
}

// Takes the frame time as an argument and gathers it in tempTime until a second is full. Four
// calls of 0.25 s therefore lower remainTime by one and rewrite the label once.
void PvpMultiplayerEachgame::BreakStep(float dt) {
    CORV_HOTFIX_HOOK(void, "__PvpMultiplayerEachgame__BreakStep_Single_Void__Delegate", this, dt);
    // Also the guard after the break has ended: remainTime is zero then, so the transfer below is
    // not sent again on later frames.
    if (remainTime <= 0) return;
    tempTime += dt;
    if (tempTime >= 1.f) {
        tempTime = 0;
        remainTime -= 1;
        SetLabel(timeLab, std::to_string(int(remainTime)));
    }
    if (remainTime > 0) return;
    if (_type == multipvppage::kRoundMode) {
        const MapManager* maps = MapManager::Instance();
        // The transfer request goes out first and the page is reset after it, so the new bout's
        // clock starts only once the move has been asked for. Without a map manager the id sent is
        // 0.
        CServicesMap::Transfer(maps ? maps->currentId : 0, multipvppage::kTransferInMap, 0, 0, 0, false);
        if (_gsmultiplayer) _gsmultiplayer->ResettingPvpMultiplayer();
    }
    ShowPage(false);
    remainTime = 0;
}

// ---------------------------------------------------------------- the battle page

void GS_PvpMultiplayer::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // BoxBtn is what InitUiEvents connects the box tap to, so it has to be found before that runs.
    if (Box) BoxBtn = Box->GetComponent<UIButton>();
}

void GS_PvpMultiplayer::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Ref<GS_PvpMultiplayer> self(this);
    // The handler holds a Ref and tests it, so a tap that finds the page gone does nothing.
    if (BoxBtn) OnTap(BoxBtn->gameObject(), [self] {
            if (self) self->OnClickShowBoxTip();
        });
    if (CloseBtn) OnTap(CloseBtn->gameObject(), [self] {
            if (self) self->OnClickExit();
        });
}

void GS_PvpMultiplayer::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetLabel(CloseBtnLab, Text("Pvp", "AwayFormPvp"));
}

void GS_PvpMultiplayer::Disable() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__Disable_Void__Delegate", this);
    PageBase::Disable();
    ShowPage(false);
    // The result part is a page of its own, so hiding the battle page is followed by hiding it
    // explicitly.
    if (MultiplayerPvpEnd) MultiplayerPvpEnd->ShowPage(false);
}

// Opens the page for a mode. _type has to be stored first, since the layout here and later
// UpdataScore and ResettingPvpMultiplayer go by it.
void GS_PvpMultiplayer::SetTip(uint16_t type) {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__SetTip_UInt16_Void__Delegate", this, type);
    _type = type;
    InitNum();
    if (multipvppage::IsMode(_type)) {
        // Mode 1 gets the round length, modes 2 and 3 the team length.
        _Time = _type == multipvppage::kRoundMode ? kRoundSeconds : kTeamSeconds;
        if (IconArrow)
            IconArrow->transform()->SetLocalPosition({-614.f, _type == multipvppage::kRoundMode ? 61.f : -49.f, 0.f});
        // The score board for two sides serves all three modes; the one for three sides is
        // switched off.
        SetVisible(VsTowObj, true);
        SetVisible(VsThreeObj, false);
        SetVisible(myTeamIconObj, true);
        SetVisible(TransformIconObj, _type == multipvppage::kTransMode);
        if (_type == multipvppage::kTransMode) {
            // Puts the fold state back to its start, so the next OnClickArrow plays the tween
            // forward.
            _flip = false;
            SetTransformData();
        }
    } else {
        // An unknown type is not refused: the layout stays as it was, and the clock and the
        // countdown still start with the length held in _Time.
        engine::LogWarning(fmt::format("multi-player page: type {} has no layout, the bout length stays {} s", type, _Time));
    }
    isCounting = true;
    ShowPage(true);
    CServicesMap::SendChangePkMode(4);
    PostUi<bool>(multipvppage::kSetPlayerCamera, true);
    PostUi<bool, const std::vector<int>*>(multipvppage::kShowMainGuiParts, true, nullptr);
    PostUi<bool>(multipvppage::kShowUpAppObj, false);
    PostUi<bool>(multipvppage::kHideAllexceptBase, false);
    // Off while the start pictures run; StarTimeTip turns it on again after them.
    GUIManager::SetQorxJoystickEnable(false);
    // Fixed before the pictures begin, so the time they take counts as part of the bout.
    _endTime = TimerManager::Main().GetServerSeconds() + _Time;
    StartCountdown();
}

// Starts the next bout on the page as it stands. Neither InitNum nor the layout of SetTip is run
// again, so the scores shown stay until UpdataScore or UpdataKillDieNum replaces them.
void GS_PvpMultiplayer::ResettingPvpMultiplayer() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__ResettingPvpMultiplayer_Void__Delegate", this);
    if (multipvppage::IsMode(_type)) _Time = _type == multipvppage::kRoundMode ? kRoundSeconds : kTeamSeconds;
    // ClockStep clears this when a bout's time is up, so it must be set again or the new bout's
    // time would not be shown.
    isCounting = true;
    // The next bout is a round of its own length whatever the mode.
    _endTime = TimerManager::Main().GetServerSeconds() + kRoundSeconds;
    PostUi<bool>(multipvppage::kSetPlayerCamera, true);
    StartCountdown();
}

void GS_PvpMultiplayer::StartCountdown() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__StartCountdown_Void__Delegate", this);
    // On the long-lived system behaviour: the countdown runs on while the page is hidden.
    if (LoginSession* runner = LoginSession::instance) runner->StartCoroutine(StarTimeTip(Ref<GS_PvpMultiplayer>(this)));
    else engine::LogError("multi-player page: no system behaviour to run the start countdown on");
}

// Static, with the page held by value, so the routine keeps its own reference across the wait and
// needs no valid this afterwards.
engine::Routine GS_PvpMultiplayer::StarTimeTip(Ref<GS_PvpMultiplayer> page) {
    co_await ShowFightStartPictures(page);
    GUIManager::SetQorxJoystickEnable(true);
}

void GS_PvpMultiplayer::InitNum() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__InitNum_Void__Delegate", this);
    // Resets the labels only; the counts in Pad_CopyBattleData are left alone and come back with
    // the next update call.
    for (const Ref<UILabel>& lab : {KillNum, DieNum, VsTowLeftNum, VsTowLRightNum, VsThreeLeftNum, VsThreeCnterNum,
                                    VsThreeRightNum})
        SetLabel(lab, "0");
}

void GS_PvpMultiplayer::UpdataKillDieNum() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__UpdataKillDieNum_Void__Delegate", this);
    const Pad_CopyBattleData& battle = Pad_CopyBattleData::Instance();
    // Totals are read and not added up here, so calling this twice for one change does no harm.
    SetLabel(KillNum, std::to_string(battle.KillCount()));
    SetLabel(DieNum, std::to_string(battle.DieCount()));
}

void GS_PvpMultiplayer::UpdataScore() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__UpdataScore_Void__Delegate", this);
    const Pad_CopyBattleData& battle = Pad_CopyBattleData::Instance();
    // Rounds are scored by the 2v2 values, modes 2 and 3 by the team kills. Other types leave the
    // labels alone and return before the tip.
    if (_type == multipvppage::kRoundMode) {
        SetLabel(VsTowLeftNum, std::to_string(battle.My2v2Score()));
        SetLabel(VsTowLRightNum, std::to_string(battle.Enemy2V2Score()));
    } else if (_type == multipvppage::kTeamMode || _type == multipvppage::kTransMode) {
        SetLabel(VsTowLeftNum, std::to_string(battle.MyTeamKill4V4Score()));
        SetLabel(VsTowLRightNum, std::to_string(battle.EnemyTeamKill4V4Score()));
    } else {
        return;
    }
    // Each call in mode 3 floats a tip, so this method should run once per score change and not as
    // a general refresh.
    if (_type == multipvppage::kTransMode) Float(Text("Pvp", battle.EnemyTeamKill4V4ScoreAdd() ? "scoretipsadd" : "scoretips"));
}

// Gives entry i of the chosen line-up to icon i. An absent entry counts as 0, and ids below 1 hide
// their icon: a line-up of 12, 0, 7 on four icons shows the first and third and hides the other
// two.
void GS_PvpMultiplayer::SetTransformData() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__SetTransformData_Void__Delegate", this);
    const std::vector<int32_t>& order = PvpData::Instance().MultiplayerPvpTransformOrder;
    for (size_t i = 0; i < TransformIcons.size(); ++i) {
        const Ref<transformIconTeam>& icon = TransformIcons[i];
        if (!icon) continue;
        const int32_t id = i < order.size() ? order[i] : 0;
        if (id < 1) {
            SetVisible(icon, false);
            // The hidden icon's id is reset as well, because the search below and
            // UpdataTransformCount go by TranId and not by visibility.
            icon->SetData(0);
        } else {
            SetVisible(icon, true);
            icon->SetData(id);
            // One use is left for each shown icon; UpdataTransformCount takes it away again.
            icon->SetCount(1);
        }
    }
    if (order.size() > TransformIcons.size())
        engine::LogWarning(fmt::format("multi-player page: {} line-up entries for {} icons, the rest left out",
                                       order.size(), TransformIcons.size()));
    // A separate pass, so that all icons are filled before one of them is clicked. With a line-up
    // of 0, 7 it is the second icon that gets the click.
    for (const Ref<transformIconTeam>& icon : TransformIcons) {
        if (icon && icon->TranId() >= 1) {
            // The first of the line-up is taken at once.
            icon->OnClickBianShen(gameObject());
            break;
        }
    }
    // Laid out last, when it is settled which icons are hidden.
    if (TransformIconObj)
        if (Ref<UIGrid> grid = TransformIconObj->GetComponent<UIGrid>()) grid->Reposition();
}

void GS_PvpMultiplayer::SetTexture(const std::string& txtName) {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__SetTexture_String_Void__Delegate", this, txtName);
    LoadTextureUi(TipTexture, txtName, true, {});
}

// Spreads the team-mates over the icons in list order. Three mates on four icons hide the last
// one; five mates leave the fifth out with a warning.
void GS_PvpMultiplayer::SetAllPlayerIconData() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__SetAllPlayerIconData_Void__Delegate", this);
    const std::vector<team_teammate>& mates = Pad_CopyBattleData::Instance().MyTeamPlayerData();
    if (mates.size() > myTeamlist.size())
        engine::LogWarning(fmt::format("multi-player page: {} team-mates for {} icons, the rest left out", mates.size(),
                                       myTeamlist.size()));
    for (size_t i = 0; i < myTeamlist.size(); ++i) {
        const Ref<tempPlayerIcon>& icon = myTeamlist[i];
        if (!icon) continue;
        if (i < mates.size()) {
            // Filled before it is made visible, so the icon does not appear with an earlier
            // player's data.
            icon->SetData(mates[i]);
            SetVisible(icon, true);
        } else {
            SetVisible(icon, false);
        }
    }
}

void GS_PvpMultiplayer::UpDataTeamPlayerHp(int32_t PlayerId, int32_t hp) {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__UpDataTeamPlayerHp_Int32_Int32_Void__Delegate", this, PlayerId, hp);
    for (const Ref<tempPlayerIcon>& icon : myTeamlist) {
        // An icon that has not been filled has no data and is passed over. The cid is cast to the
        // signed type of PlayerId so that both sides compare alike; an id that is not in the team
        // changes nothing.
        if (icon && icon->Data() && int32_t(icon->Data()->cid) == PlayerId) {
            icon->SetPlayerHp(hp);
            return;
        }
    }
}

void GS_PvpMultiplayer::UpdataTransformCount(int32_t tranId) {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__UpdataTransformCount_Int32_Void__Delegate", this, tranId);
    // Runs through all icons without stopping at the first hit, so an id that stands twice in the
    // line-up is set to 0 on both.
    for (const Ref<transformIconTeam>& icon : TransformIcons)
        if (icon && icon->TranId() == tranId) icon->SetCount(0);
}

void GS_PvpMultiplayer::ShowGameEnd(bool isShow, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__ShowGameEnd_Boolean_Int32_Void__Delegate", this, isShow, type);
    // Hands the part a reference to this page, which BreakStep uses to restart it after a round.
    // The type is narrowed to the 16 bits that SetData takes.
    if (MultiplayerPvpEnd) MultiplayerPvpEnd->SetData(isShow, uint16_t(type), Ref<GS_PvpMultiplayer>(this));
    else engine::LogError("multi-player page: no result part");
}

void GS_PvpMultiplayer::OnClickArrow() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__OnClickArrow_Void__Delegate", this);
    // _flip is true while the icons are in the tween's end position. The first press plays forward
    // and turns the arrow over, the second plays back and restores it.
    if (_flip) {
        if (IconsTween) IconsTween->PlayReverse();
        if (IconArrow) IconArrow->SetFlip(UIBasicSprite::Flip::Nothing);
    } else {
        if (IconsTween) IconsTween->PlayForward();
        if (IconArrow) IconArrow->SetFlip(UIBasicSprite::Flip::Vertically);
    }
    // Toggled even if the tween or the arrow is not set, so the state follows the number of
    // presses.
    _flip = !_flip;
}

void GS_PvpMultiplayer::OnClickShowBoxTip() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__OnClickShowBoxTip_Void__Delegate", this);
    Float(Text("Pvp", "CopyMapTip"));
}

void GS_PvpMultiplayer::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__OnClickExit_Void__Delegate", this);
    PlayClick();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("multi-player page: no dialog to confirm leaving");
        return;
    }
    // Captures nothing, so a single static callback serves every opening of the dialog and does
    // not depend on the page still being there. After the quit request it posts the change tip
    // with false and the number 15010, that is 1501 times 10.
    static const std::function<void()> sure = [] {
        CServicesMap::SendQuitMap();
        PostUi<bool, int32_t>(multipvppage::kShowChangeTips, false, multipvppage::kWudiBuff * 10);
    };
    tips->ShowDialogTip(Text("Pvp", "ExitCopyMap"), sure, {}, false, false);
}

void GS_PvpMultiplayer::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__Update_Void__Delegate", this);
    ClockStep(engine::Time().realtimeSinceStartup());
}

void GS_PvpMultiplayer::ClockStep(float now) {
    CORV_HOTFIX_HOOK(void, "__GS_PvpMultiplayer__ClockStep_Single_Void__Delegate", this, now);
    // A step needs a running clock and more than a second since the last one, so the label is not
    // rebuilt every frame.
    if (!isCounting || now - cacheTime <= 1.0f) return;
    // Divided as a double to keep the fraction of a second. With _endTime 1000 and the server at
    // 940.6, 59.4 seconds are left and the label is given 59.
    const double server = double(TimerManager::Main().GetServerMilliseconds()) / 1000.0;
    if (double(_endTime) > server) {
        SetLabel(OpenTime, UtilityTools::ConvertIntToTimeFormat(int32_t(double(_endTime) - server), 1));
    } else {
        SetLabel(OpenTime, "00:00");
        // Only the display stops here and no request is sent. SetTip or ResettingPvpMultiplayer
        // sets the clock going again.
        isCounting = false;
    }
    // Reached only by calls that did the work, so skipped frames do not push the next step further
    // away.
    cacheTime = now;
}
