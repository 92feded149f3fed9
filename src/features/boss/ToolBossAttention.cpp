/*
 * Runs the notice as a small state machine driven by Update. At intervals CheckAttention looks for
 * a followed boss close to reviving and, on a hit, fills _leftTime, _mon and _curAttendBoss.
 * Update then counts _leftTime down once a second and shows the notice while it is 1 or more. The
 * countdown and the close button both end a notice by bringing _leftTime to 0, and the next Update
 * does the cleanup. _haveAttendBoss keeps an ended notice from coming straight back.
 */
#include "features/boss/ToolBossAttention.h"

#include <algorithm>
#include <string>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/Pad_BossData.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/tips/TipServices.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(ToolBossAttention, engine::Behaviour, engine::Field("time", &ToolBossAttention::time),
          engine::Field("Bg", &ToolBossAttention::Bg), engine::Field("Name", &ToolBossAttention::Name),
          engine::Field("FunBtnLab", &ToolBossAttention::FunBtnLab), engine::Field("Icon", &ToolBossAttention::Icon),
          engine::Field("FunBtn", &ToolBossAttention::FunBtn), engine::Field("CloseBtn", &ToolBossAttention::CloseBtn));

void ToolBossAttention::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolBossAttention__Awake_Void__Delegate", this);
    if (FunBtnLab) FunBtnLab->SetText(common::GameTexts::Language("common", "goto"));
    // The click handlers capture a Ref and test it when the click comes, instead of capturing
    // this, so a click does nothing once the Ref no longer resolves.
    engine::Ref<ToolBossAttention> self(this);
    if (FunBtn)
        UIEventListener::Get(FunBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnCLickFunBtn();
        };
    if (CloseBtn)
        UIEventListener::Get(CloseBtn)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnCLickCloseBtn();
        };
}

void ToolBossAttention::Update() {
    CORV_HOTFIX_HOOK(void, "__ToolBossAttention__Update_Void__Delegate", this);
    const float now = engine::Time().time();
    const Pad_BossData& data = Pad_BossData::Instance();
    if (!data.AttendBoss.empty()) {
        // With checks 5 seconds apart, a boss can be noticed a little late, so a countdown may
        // start at 56 rather than 60.
        if (now - _time >= float(_refreshcheck)) {
            _time = now;
            CheckAttention();
        }
    } else if (Bg && Bg->activeSelf()) {
        Bg->SetActive(false);
    }
    if (_leftTime < 1) {
        if (time && !time->text().empty()) time->SetText("");
        if (Bg && Bg->activeSelf()) Bg->SetActive(false);
        // CheckAttention returns at once while this id is not 0, so clearing it is what lets the
        // next boss be announced.
        _curAttendBoss = 0;
        return;
    }
    if (Bg && !Bg->activeSelf()) Bg->SetActive(true);
    // _timetwo stands still while no notice is up, so a new one usually gets its first number in
    // the frame it starts. The number is written before the decrement: a start at 60 shows 60,
    // then 59 a second later.
    if (now - _timetwo >= float(_refreshtime)) {
        if (time) time->SetText(std::to_string(_leftTime) + common::GameTexts::Language("ToolPanel", "timelab"));
        _timetwo = now;
        --_leftTime;
    }
}

void ToolBossAttention::CheckAttention() {
    CORV_HOTFIX_HOOK(void, "__ToolBossAttention__CheckAttention_Void__Delegate", this);
    if (const auto& inLevel = TipServices::Get().inLevel; inLevel && inLevel()) return;
    const Pad_BossData& data = Pad_BossData::Instance();
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    for (int id : data.AttendBoss) {
        if (_curAttendBoss != 0) return;
        if (std::find(_haveAttendBoss.begin(), _haveAttendBoss.end(), id) != _haveAttendBoss.end()) continue;
        auto dead = data.BossDeadTime.find(id);
        const T_base_scene_monster* row = table ? table->dict.Get(config::DecKey(id)) : nullptr;
        if (dead == data.BossDeadTime.end() || !row) continue;
        const int left = Pad_BossData::GetBossReviveTime(*row, dead->second);
        // Accepts 1 to 60 seconds. A boss at 61 is not recorded, so a later check can still
        // announce it.
        if (left < 1 || left > 60) continue;
        _leftTime = left;
        _mon = row;
        _curAttendBoss = id;
        _haveAttendBoss.push_back(id);
        // Announced once per window: the boss has revived when it leaves the list.
        engine::Ref<ToolBossAttention> self(this);
        // 60 * 1000 + 10000 gives 70,000 milliseconds, longer than the 60 seconds a notice can
        // last. The id therefore stays listed until its window is over, and closing the notice
        // early does not bring it back.
        TimerManager::Main().doOnce(_totalTime * 1000 + 10000, [self, id] {
            if (self) self->RemoveHaveAttendBoss(id);
        });
        UpdateBossInfo();
        return;
    }
}

void ToolBossAttention::UpdateBossInfo() {
    CORV_HOTFIX_HOOK(void, "__ToolBossAttention__UpdateBossInfo_Void__Delegate", this);
    if (!_mon) return;
    if (Name) Name->SetText(common::GameTexts::Language("MonsterName", std::to_string(_mon->SCENE_MONSTER_ID)));
    if (Icon) Icon->SetSpriteName("BOSS_" + _mon->BOSS_HEAD);
}

void ToolBossAttention::RemoveHaveAttendBoss(int id) {
    CORV_HOTFIX_HOOK(void, "__ToolBossAttention__RemoveHaveAttendBoss_Int32_Void__Delegate", this, id);
    auto it = std::find(_haveAttendBoss.begin(), _haveAttendBoss.end(), id);
    if (it != _haveAttendBoss.end()) _haveAttendBoss.erase(it);
}

void ToolBossAttention::OnCLickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolBossAttention__OnCLickFunBtn_Void__Delegate", this);
    // For scene monster 1201 the link is "openui_boss_3_1201". _mon is null until the first
    // notice.
    if (_mon) PadHost::Linkfun("openui_boss_3_" + std::to_string(_mon->SCENE_MONSTER_ID), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void ToolBossAttention::OnCLickCloseBtn() {
    CORV_HOTFIX_HOOK(void, "__ToolBossAttention__OnCLickCloseBtn_Void__Delegate", this);
    _leftTime = 0;
}
