/*
 * Runs a matching window in two phases that share _countTime: it counts up while waiting and down
 * once a match is found. ShowTimeCount is the entry for showing, switching phase and hiding; it
 * stores the mode, callbacks and limits, and Update then acts on _countType each frame.
 * _canSendMateMsg means a matching request is still waiting to be sent, so cancelling then only
 * hides the window. Player cards are built in Start, which has to run before UpdatePlayers can
 * fill them.
 */
#include "features/arena/ToolPvpMate.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/login/HeadControl.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/team/PadTeamEvents.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;
using MatchType = ToolPvpMateTypes::MatchType;

CORV_TYPE(ToolPvpMate, PageBase, Field("TimeCountDes", &ToolPvpMate::TimeCountDes),
          Field("TimeCountNum", &ToolPvpMate::TimeCountNum), Field("TimeCountAnim", &ToolPvpMate::TimeCountAnim),
          Field("TimeCountBg", &ToolPvpMate::TimeCountBg), Field("CancelBtn", &ToolPvpMate::CancelBtn),
          Field("CancelBtnLab", &ToolPvpMate::CancelBtnLab), Field("PlayerGo", &ToolPvpMate::PlayerGo),
          Field("Pvp1v1", &ToolPvpMate::Pvp1v1), Field("Pvp3v3", &ToolPvpMate::Pvp3v3),
          Field("TimeCountNum2", &ToolPvpMate::TimeCountNum2), Field("Tex1", &ToolPvpMate::Tex1),
          Field("Tex2", &ToolPvpMate::Tex2),
          engine::Method("OnClickCancelSignupBtn", &ToolPvpMate::OnClickCancelSignupBtn));

namespace {

constexpr int32_t kDelayMateConst = 2443;
constexpr int kMatchedBgHeight = 180, kWaitingBgHeight = 240;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetLabel(const Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void SetShown(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <class W>
Ref<W> Child(const Ref<engine::GameObject>& go, std::string_view name) {
    if (!go) return {};
    Ref<engine::Transform> t = go->transform()->FindDeep(name);
    return t ? t->gameObject()->GetComponent<W>() : Ref<W>();
}

}  // namespace

ToolPvpMate::PlayerInfo::PlayerInfo(Ref<engine::GameObject> go)
    : Go(go), Head(Child<HeadControl>(go, "head")), Carr(Child<UISprite>(go, "carr")), Lvl(Child<UILabel>(go, "lvl")),
      Warban(Child<UILabel>(go, "warban")), Stage(Child<UILabel>(go, "stage")), Server(Child<UILabel>(go, "server")),
      Name(Child<UILabel>(go, "name")), Fight(Child<UILabel>(go, "fight")) {}

// Fills one card, where type decides how duanwei is used: for PVP_3V3_Trans it is printed as
// points, for other modes it is turned into a stage row whose ID picks the text.
void ToolPvpMate::PlayerInfo::SetInfo(const Com::Message::BasePlayerMsg1& data, int type) {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate_PlayerInfo__SetInfo_BasePlayerMsg1_Int32_Void__Delegate", this, &data, type);
    if (Head)
        Head->SetIcon(&data);
    if (Carr) Carr->SetSpriteName("Carr_" + std::to_string(data.career()));
    SetLabel(Lvl, "LV." + std::to_string(data.level()));
    // Other modes write an empty string, which clears a name left by an earlier match.
    SetLabel(Warban, type == int(PvpPadBase::PvpType::PVP_3V3) ? data.warbandname() : std::string());
    if (type == int(PvpPadBase::PvpType::PVP_3V3_Trans)) {
        SetLabel(Stage, std::to_string(data.duanwei()) + Text("common", "Point"));
    } else {
        const T_base_rank_show* stage = PvpData::Instance().GetStageData(type, data.duanwei());
        if (!stage) engine::LogWarning(fmt::format("pvp mate card: no stage row for {} points", data.duanwei()));
        SetLabel(Stage, stage ? Text("PvpStage", std::to_string(stage->ID)) : std::string());
    }
    // Integer division takes the server number from the id. If CrossNum were 1000, id 12045 would
    // give 12, while id 45 would give 0 and fall back to LoginSession::sid.
    const int64_t server = int64_t(data.playerid()) / PvpData::CrossNum;
    SetLabel(Server, LoginSession::GetServerName(server != 0 ? int32_t(server) : LoginSession::sid));
    SetLabel(Name, data.name());
    SetLabel(Fight, common::StringFormat::Format(Text("pvp_1v1", "fight"), data.combat()));
}

// started_ makes this run once, whether ShowTimeCount or the engine calls it first.
void ToolPvpMate::Start() {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__Start_Void__Delegate", this);
    if (started_) return;
    started_ = true;
    SetLabel(CancelBtnLab, Text("pvp_1v1", "CancelMateBtnLab"));
    _players.clear();
    // Card order follows PlayerGo, and UpdatePlayers relies on it: own side from index 0, the
    // other side from 3.
    for (const Ref<engine::GameObject>& go : PlayerGo) _players.emplace_back(go);
    _delayMate = config::GeneralValues::GetCommonConstant(kDelayMateConst);
}

void ToolPvpMate::ShowTimeCount(bool isshow, int counttype, std::function<void()> matchSucAct,
                                std::function<void()> cancelMatchAct, int cancelWaitTime, int type,
                                int sucCountDown, const std::vector<Com::Message::BasePlayerMsg1>& players,
                                bool needSendMateMsg) {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__ShowTimeCount_Boolean_MatchType_Action_Action_Int32_PvpType_Int32_List_Boolean_Void__Delegate",
                     this, isshow, counttype, matchSucAct, cancelMatchAct, cancelWaitTime, type, sucCountDown,
                     &players, needSendMateMsg);
    // Read before SetActive, which would overwrite it; the waiting phase uses it to tell a fresh
    // opening from a repeated call.
    const bool wasShown = gameObject()->activeSelf();
    gameObject()->SetActive(isshow);
    // The card set-up and the request delay come first: a match can arrive in the first shown frame.
    if (isshow) Start();
    _countType = MatchType(counttype);
    _type = type;
    _matchSucAct = std::move(matchSucAct);
    _cancelMatchAct = std::move(cancelMatchAct);
    _cancelWaitTime = cancelWaitTime;
    _sucCountDown = sucCountDown;
    engine::LogDebug(fmt::format("PvpMate Show: {} refreshtime: {} type: {} counttype: {}", isshow,
                                 wasShown != isshow, type, counttype));
    if (!isshow) {
        // Hiding can interrupt the scale animation, so the scale goes back to one for the next
        // show.
        if (TimeCountAnim) {
            TimeCountAnim->SetEnabled(false);
            TimeCountAnim->transform()->SetLocalScale(engine::Vector3::one());
        }
        _canSendMateMsg = false;
        return;
    }
    PadBase::CloseAllPanel(true);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
    const bool matched = _countType == MatchType::MatchSuc;
    SetLabel(TimeCountDes, Text("pvp_1v1", "counttime" + std::to_string(matched ? 2 : 1)));
    if (matched) {
        const bool oneVsOne = type == int(PvpPadBase::PvpType::PVP_1V1);
        if (!oneVsOne) {
            LoadTextureUi(Tex1, "pvp3v3bg", false, {});
            LoadTextureUi(Tex2, "pipeichenggong", false, {});
        }
        SetShown(Pvp1v1, oneVsOne);
        SetShown(Pvp3v3, !oneVsOne);
        if (!oneVsOne) UpdatePlayers(&players);
        // The small offset makes the first number right: for 3, 2.999 truncates to 2 and gives 3,
        // while a plain 3.0 would show 4.
        _countTime = float(sucCountDown) - 0.001f;
        SetLabel(TimeCountNum, std::to_string(int(std::trunc(_countTime)) + 1));
        // Lets each number play its sound again in this countdown.
        _playedSoundNum.clear();
        SetShown(CancelBtn, false);
        if (TimeCountBg) TimeCountBg->SetHeight(kMatchedBgHeight);
        return;
    }
    SetShown(Pvp1v1, true);
    SetShown(Pvp3v3, false);
    // A repeated call while the window is open keeps the time already counted.
    if (!wasShown) _countTime = 1.0f;
    SetLabel(TimeCountNum, std::to_string(int(std::trunc(_countTime))));
    SetShown(CancelBtn, true);
    if (TimeCountBg) TimeCountBg->SetHeight(kWaitingBgHeight);
    if (needSendMateMsg) _canSendMateMsg = true;
}

// Each side has its own counter, so the order in data may mix them: sides own, other, own go to
// cards 0, 3, 1. With no character info, side 0 counts as own.
void ToolPvpMate::UpdatePlayers(const std::vector<Com::Message::BasePlayerMsg1>* data) {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__UpdatePlayers_List_Void__Delegate", this, data);
    if (!data) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t ownSide = role ? role->opt : 0;
    size_t own = 0, other = 3;
    for (const Com::Message::BasePlayerMsg1& p : *data) {
        size_t& cursor = p.opt() == ownSide ? own : other;
        const size_t index = cursor++;
        if (index >= _players.size()) {
            engine::LogWarning(fmt::format("pvp mate: no card {} for player {}", index, p.playerid()));
            continue;
        }
        _players[index].SetInfo(p, _type);
    }
}

// Goes through ShowTimeCount so hiding has a single path. That call also sets _countType to None
// and empties both callbacks, so code that needs a callback copies it first. The last argument is
// not acted on when isshow is false.
void ToolPvpMate::Hide() {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__Hide_Void__Delegate", this);
    ShowTimeCount(false, int(MatchType::None), {}, {}, 15, int(PvpPadBase::PvpType::PVP_1V1), 3, {}, true);
}

// Update has cleared _canSendMateMsg before this call, so an unknown mode is logged once and not
// retried each frame.
void ToolPvpMate::SendMate() {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__SendMate_Void__Delegate", this);
    switch (PvpPadBase::PvpType(_type)) {
    case PvpPadBase::PvpType::PVP_3V3_Trans: CservicesDailyActivity::SendRyjjMate(); break;
    case PvpPadBase::PvpType::PVP_3V3: CservicesDailyActivity::SendHzjjMate(); break;
    case PvpPadBase::PvpType::PVP_1V1: CservicesDailyActivity::SendHunDunMate(); break;
    default: engine::LogError(fmt::format("pvp mate: no matching request for mode {}", _type));
    }
}

void ToolPvpMate::Update() {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__Update_Void__Delegate", this);
    const float dt = engine::Time().unscaledDeltaTime();
    switch (_countType) {
    case MatchType::Mathing:
        _countTime += dt;
        SetLabel(TimeCountNum, std::to_string(int(std::trunc(_countTime))));
        // The count starts at 1, so with a _delayMate of 3 the request goes out about two seconds
        // after opening. The flag is cleared first so it is sent once.
        if (_canSendMateMsg && _countTime >= float(_delayMate)) {
            _canSendMateMsg = false;
            SendMate();
        }
        break;
    case MatchType::MatchSuc:
        // Stops stepping at zero, so the same countdown cannot run the match action twice.
        if (_countTime > 0) CountDownStep(dt);
        break;
    case MatchType::None: Hide(); break;
    }
}

void ToolPvpMate::CountDownStep(float dt) {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__CountDownStep_Single_Void__Delegate", this, dt);
    _countTime -= dt;
    // Rounds up to the number on show: 2.4 left gives 3, 0.2 gives 1, and slightly below zero
    // gives 0.
    const int n = int(std::trunc(_countTime + 1));
    SetLabel(TimeCountNum, std::to_string(n));
    SetLabel(TimeCountNum2, common::StringFormat::Format(Text("pvp_base", "suctime"), n));
    if (_countTime <= 0) {
        // Copied because the call itself may reach ShowTimeCount and replace _matchSucAct while it
        // is running.
        std::function<void()> done = _matchSucAct;
        if (done) done();
        Hide();
    }
    const bool oneVsOne = Pvp1v1 && Pvp1v1->activeSelf();
    // Many frames share one n, so the list limits the sound and animation to once per number; n
    // below 1 covers the last step.
    if (!oneVsOne || n < 1 || std::find(_playedSoundNum.begin(), _playedSoundNum.end(), n) != _playedSoundNum.end())
        return;
    _playedSoundNum.push_back(n);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("kuafupipei321");
    if (TimeCountAnim) {
        if (!TimeCountAnim->enabled()) TimeCountAnim->SetEnabled(true);
        TimeCountAnim->ResetToBeginning();
        TimeCountAnim->PlayForward();
    }
}

// Three outcomes: too early shows a tip, a request not yet sent just hides the window, and
// otherwise the cancel callback runs. In the last case this method does not hide the window
// itself.
void ToolPvpMate::OnClickCancelSignupBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__OnClickCancelSignupBtn_Void__Delegate", this);
    if (_countTime < float(_cancelWaitTime)) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::StringFormat::Format(Text("pvp_base", "cantcancel"), _cancelWaitTime),
                                    PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return;
    }
    if (_canSendMateMsg) {
        Hide();
        return;
    }
    std::function<void()> cancel = _cancelMatchAct;
    if (cancel) cancel();
}

// Unlike the cancel button, this ignores _cancelWaitTime and hides the window whenever it was
// shown. The callback is copied and called before Hide, which empties _cancelMatchAct.
void ToolPvpMate::Close() {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__Close_Void__Delegate", this);
    if (!gameObject()->activeSelf()) return;
    std::function<void()> cancel = _cancelMatchAct;
    if (!_canSendMateMsg && cancel) cancel();
    Hide();
}

// Opening posts false and closing posts true to both events, so OnEnable and OnDisable must stay a
// pair.
void ToolPvpMate::ModelEffect(bool show) {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__ModelEffect_Boolean_Void__Delegate", this, show);
    PostUi(PadPvpEvents::ShowPvpModelEffect, show);
    PostUi(PadTeamEvents::ShowModelEffect, show);
}

void ToolPvpMate::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__OnEnable_Void__Delegate", this);
    ModelEffect(false);
}

void ToolPvpMate::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolPvpMate__OnDisable_Void__Delegate", this);
    ModelEffect(true);
}
