/*
 * Keeps the camp war guide's labels, rank rows and sliding left part in step with the server's
 * messages and the player's clicks. Entering the war and each later refresh copy the message into
 * the fields and redraw from them; only entering sets the end time. Every frame then redraws the
 * time left and moves the left part one step. A fold click only sets leftState, which SlideStep
 * carries out and resets, while before remembers the last finished slide and so decides what the
 * next click does.
 */
#include "features/pvp/panel/FightGuide.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/campwar/template_score_rank.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace pvppanel;

// Registers the members under string names that do not follow a renamed C++ member by themselves.
// OnClickLeftFadeOut, OnClickLeftFadeIn and OnClickQuict are left out, as the code below calls
// them directly.
CORV_TYPE(FightGuide, engine::Behaviour, Field("myRank", &FightGuide::myRank), Field("mySorce", &FightGuide::mySorce),
          Field("scoreRankParent", &FightGuide::scoreRankParent), Field("goRankPrefab", &FightGuide::goRankPrefab),
          Field("leftState", &FightGuide::leftState), Field("LeftContainer1", &FightGuide::LeftContainer1),
          Field("btn_arrow", &FightGuide::btn_arrow), Field("timeLabel", &FightGuide::timeLabel),
          Field("closeTime", &FightGuide::closeTime), Field("GoodSide", &FightGuide::GoodSide),
          Field("BadSide", &FightGuide::BadSide), Field("before", &FightGuide::before),
          Field("open", &FightGuide::open), Field("close", &FightGuide::close), Field("info", &FightGuide::info),
          Method("OnClickClose", &FightGuide::OnClickClose), Method("OnClickOpen", &FightGuide::OnClickOpen),
          Method("OnClickInfo", &FightGuide::OnClickInfo), Method("OnClickLeftFade", &FightGuide::OnClickLeftFade),
          Method("OnClickExit", &FightGuide::OnClickExit));

namespace {
constexpr const char* kNoTime = "00:00:00";
}  // namespace

// Assumes a left part resting outside, whatever value the registered field held: the first fold
// click goes to OnClickLeftFadeOut, which reacts only if the part is at exactly kLeftOut.
void FightGuide::Awake() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__Awake_Void__Delegate", this);
    before = kSlidingOut;
}

// Each enabling starts over in the state that OnClickOpen sets, so an information box left open
// does not come back.
void FightGuide::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnEnable_Void__Delegate", this);
    SetVisible(open, false);
    SetVisible(close, true);
    SetVisible(info, false);
}

void FightGuide::Update() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__Update_Void__Delegate", this);
    UpdateTime();
    SlideStep();
}

// A template because both messages offer the same accessors without sharing a base that declares
// them. The list is replaced, not appended to, so a message without ranks empties _rankList.
template <class Msg>
void FightGuide::TakeRanks(const Msg& msg) {
    _myRank = msg.myrank();
    _myPoint = msg.mypoint();
    _camp0Point = msg.camp0point();
    _camp1Point = msg.camp1point();
    _rankList.assign(msg.rankmsg().begin(), msg.rankmsg().end());
}

void FightGuide::InitData(const Com::Message::S_ENTER_CAMP_WAR& msg) {
    CORV_HOTFIX_HOOK(void, "__FightGuide__InitData_S_ENTER_CAMP_WAR_Void__Delegate", this, &msg);
    TakeRanks(msg);
    _endTime = msg.endtime();
    UpdateRankDara();
}

void FightGuide::OnRefreshCampWarRank(const Com::Message::S_REFRESH_CAMP_WAR_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnRefreshCampWarRank_S_REFRESH_CAMP_WAR_RANK_Void__Delegate", this, &msg);
    TakeRanks(msg);
    UpdateRankDara();
}

void FightGuide::OnCampActOver(const Com::Message::S_CAMP_ACT_OVER& msg) {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnCampActOver_S_CAMP_ACT_OVER_Void__Delegate", this, &msg);
    // The end shows nothing here: the map quit that follows closes the guide.
    engine::LogInfo("camp war guide: the war is over, result " + std::to_string(msg.result()));
}

void FightGuide::UpdateRankDara() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__UpdateRankDara_Void__Delegate", this);
    SetLabel(myRank, std::to_string(_myRank));
    SetLabel(mySorce, std::to_string(_myPoint));
    SetLabel(GoodSide, std::to_string(_camp0Point));
    SetLabel(BadSide, std::to_string(_camp1Point));
    // Without entries the rows shown last stay.
    if (_rankList.empty()) return;
    if (!scoreRankParent) {
        engine::LogError("camp war guide: no parent for the rank rows");
        return;
    }
    const Ref<engine::Transform> parent = scoreRankParent->transform();
    const int count = int(_rankList.size());
    // Child i shows entry i, so the parent must hold nothing but rank rows. With 3 children and 5
    // entries, rows 0 to 2 are reused and 3 and 4 are created; if 2 entries follow later, rows 2
    // to 4 are hidden.
    for (int i = 0; i < count; ++i) {
        Ref<engine::GameObject> row;
        if (i < parent->childCount()) {
            row = parent->GetChild(i)->gameObject();
        } else if (goRankPrefab) {
            row = engine::Instantiate(goRankPrefab, parent);
            row->transform()->SetLocalScale({1, 1, 1});
        } else {
            // Rows already reused keep their new values; with 5 entries and 3 children the loop
            // stops at i = 3 and reports 2 rows.
            engine::LogError("camp war guide: no rank row template, " + std::to_string(count - i) + " rows not shown");
            break;
        }
        // A reused row may have been hidden by an earlier, shorter list.
        row->SetActive(true);
        const Com::Message::CampWarPointRankMsg& r = _rankList[size_t(i)];
        if (Ref<template_score_rank> rank = row->GetComponent<template_score_rank>())
            rank->InitRank(r.playername(), r.rank(), r.point(), r.camp());
        else
            engine::LogError("camp war guide: rank row " + std::to_string(i) + " has no rank widget");
    }
    // Rows are kept for later refreshes; the surplus ones are hidden.
    for (int i = count; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
}

void FightGuide::UpdateTime() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__UpdateTime_Void__Delegate", this);
    // The end time is on the server's clock, so it is compared with server time and not the
    // device's. Before InitData it is 0, which gives a negative rest and the zero text.
    const int64_t remaining = _endTime - TimerManager::Main().GetServerMilliseconds();
    if (remaining <= 0) {
        SetLabel(closeTime, kNoTime);
        SetLabel(timeLabel, kNoTime);
        return;
    }
    // Rounds down to whole seconds: 1999 ms left count as 1, the last 999 ms as 0. The cap is
    // applied in 64 bits, before the cast, so a far-off end time cannot overflow the int32_t.
    const int64_t seconds = std::min<int64_t>(remaining / 1000, std::numeric_limits<int32_t>::max());
    const std::string text = ExtensionMethods::TimeFormat(int32_t(seconds));
    SetLabel(closeTime, text);
    SetLabel(timeLabel, text);
}

void FightGuide::SlideStep() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__SlideStep_Void__Delegate", this);
    if (!LeftContainer1 || leftState == kStill) return;
    const Ref<engine::Transform> t = LeftContainer1->transform();
    engine::Vector3 p = t->localPosition();
    if (leftState == kSlidingOut) {
        p.x -= kSlideStep;
        t->SetLocalPosition(p);
        // The way from 24 to -339 is 363, no multiple of the step: after 36 frames the part is at
        // -336, and the 37th takes it to -346, past the end.
        if (p.x > kLeftOut) return;
        leftState = kStill;
        before = kSlidingOut;
        if (btn_arrow) btn_arrow->transform()->SetLocalEulerAngles({0, 0, 180});
        // Puts the overshot part exactly on its resting place. The click handlers compare x with
        // ==, so a part left at -346 would ignore every further click.
        t->SetLocalPosition({kLeftOut, 0, 0});
    } else if (leftState == kSlidingIn) {
        p.x += kSlideStep;
        t->SetLocalPosition(p);
        // The mirrored case: from -339 the part is at 21 after 36 frames and at 31 after the 37th,
        // then is set back to 24.
        if (p.x < kLeftIn) return;
        leftState = kStill;
        before = kSlidingIn;
        if (btn_arrow) btn_arrow->transform()->SetLocalEulerAngles({0, 0, 0});
        t->SetLocalPosition({kLeftIn, 0, 0});
    }
}

void FightGuide::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnClickClose_Void__Delegate", this);
    SetVisible(open, true);
    SetVisible(info, false);
    SetVisible(close, false);
}

void FightGuide::OnClickOpen() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnClickOpen_Void__Delegate", this);
    SetVisible(open, false);
    SetVisible(close, true);
    SetVisible(info, false);
}

void FightGuide::OnClickInfo() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnClickInfo_Void__Delegate", this);
    if (info) info->SetActive(!info->activeSelf());
}

// The suffix names the end where the part rests, not the movement: OnClickLeftFadeIn starts the
// slide out. During a slide, before still names the end just left, so the chosen handler finds the
// part elsewhere and does nothing.
void FightGuide::OnClickLeftFade() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnClickLeftFade_Void__Delegate", this);
    if (before == kSlidingIn) OnClickLeftFadeIn();
    else OnClickLeftFadeOut();
}

// A press is taken only while the part rests at the far end; a moving part ignores it.
void FightGuide::OnClickLeftFadeOut() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnClickLeftFadeOut_Void__Delegate", this);
    if (LeftContainer1 && LeftContainer1->transform()->localPosition().x == kLeftOut) leftState = kSlidingIn;
}

void FightGuide::OnClickLeftFadeIn() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnClickLeftFadeIn_Void__Delegate", this);
    if (LeftContainer1 && LeftContainer1->transform()->localPosition().x == kLeftIn) leftState = kSlidingOut;
}

void FightGuide::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnClickExit_Void__Delegate", this);
    PlayClick();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("camp war guide: no dialog to confirm leaving");
        return;
    }
    // The dialog may outlast this guide, so the callback holds a Ref and tests it again at the
    // moment of confirmation.
    Ref<FightGuide> self(this);
    tips->ShowDialogTip("是否确认退出势力战？", [self] {
        if (self) self->OnClickQuict();
    }, {}, false, false);
}

// Sends the request without asking; the question is put by OnClickExit, whose dialog calls this on
// confirmation.
void FightGuide::OnClickQuict() {
    CORV_HOTFIX_HOOK(void, "__FightGuide__OnClickQuict_Void__Delegate", this);
    CServicesMap::SendQuitMap();
}
