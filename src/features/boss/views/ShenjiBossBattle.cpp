/*
 * Drives the page shown on a Shenji floor and the boss entries listed in it. The server's enter
 * message comes in through Show, which looks up the floor's row and hands on to InitBattleInfo;
 * that works out the length of the stay, resets the counters and has UpdateData and
 * AddBossInfoData rebuild the list. From then on Update feeds the real time to Tick, which moves
 * the gauge, the bubble and the entries' countdowns. MaxTime, CurrentTime and offset are all in
 * minutes, while StartTime and the server's end times are in seconds. UpdataEndTime measures
 * against the StartTime and MaxTime that InitBattleInfo sets, so it has to come after it.
 */
#include "features/boss/views/ShenjiBossBattle.h"

#include <algorithm>
#include <memory>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossViewKit.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIWidget.h"
#include "common/UtilityTools.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;

CORV_TYPE(template_ShenjiBoss, engine::Behaviour, Field("bossLevel", &template_ShenjiBoss::bossLevel),
          Field("bossName", &template_ShenjiBoss::bossName), Field("bossReliveTime", &template_ShenjiBoss::bossReliveTime),
          Field("GotoBtn", &template_ShenjiBoss::GotoBtn), Method("OnClickGotoBtn", &template_ShenjiBoss::OnClickGotoBtn));
CORV_TYPE(ShenjiBossBattle, PageBase, Field("Name", &ShenjiBossBattle::Name), Field("Tips", &ShenjiBossBattle::Tips),
          Field("LeaveBtn", &ShenjiBossBattle::LeaveBtn), Field("Info", &ShenjiBossBattle::Info),
          Field("ShenjiTemplate", &ShenjiBossBattle::ShenjiTemplate), Field("ShenjiInfoGrid", &ShenjiBossBattle::ShenjiInfoGrid),
          Field("newLeftInfoTween", &ShenjiBossBattle::newLeftInfoTween), Field("ProgressBar", &ShenjiBossBattle::ProgressBar),
          Field("progressLabel", &ShenjiBossBattle::progressLabel), Field("BossSpeekObj", &ShenjiBossBattle::BossSpeekObj),
          Field("BossSpeekEvent", &ShenjiBossBattle::BossSpeekEvent), Field("BossSpeak", &ShenjiBossBattle::BossSpeak),
          Field("TipsInfo", &ShenjiBossBattle::TipsInfo), Field("TipsPanel", &ShenjiBossBattle::TipsPanel),
          Field("TipPanelCloseEvent", &ShenjiBossBattle::TipPanelCloseEvent), Field("LeftTogWgt", &ShenjiBossBattle::LeftTogWgt),
          Method("OnClickExitBtn", &ShenjiBossBattle::OnClickExitBtn), Method("OnClickTipsShow", &ShenjiBossBattle::OnClickTipsShow),
          Method("OnProgressBarChange", &ShenjiBossBattle::OnProgressBarChange));

namespace {

// Constant row of the VIP levels' extra seconds on a Shenji floor.
constexpr int32_t kVipStayRow = 104;

// Null means that the table is not loaded or has no such row, and callers test for it. The key has
// to pass through DecKey, as in the other lookups by id here.
const T_base_zldt* FloorRow(int32_t id) {
    const auto* table = LoadConfigManager::ZldtContainer;
    return table ? table->dict.Get(config::DecKey(id)) : nullptr;
}

const T_base_scene_monster* SceneRow(int32_t id) {
    const auto* table = LoadConfigManager::SceneMonsterContainer;
    return table ? table->dict.Get(config::DecKey(id)) : nullptr;
}

void StyledText(const engine::Ref<UILabel>& lab, const std::string& text, const char* style) {
    if (!lab) return;
    lab->SetText(text);
    UIUtility::ChangeFontStyle(*lab, style);
}

// A walk that fights at the boss's cell.
void FightAt(int32_t posX, int32_t posY) {
    AImgr* ai = AImgr::MajorAI();
    if (!ai) return;
    // The running act is stopped first, so that the new one does not compete with it.
    ai->stop();
    // Dividing by Astar::Scale turns a position into a cell, and the cast drops the fraction: were
    // the scale 2, a posX of 7 would give cell 3.
    ai->doAct(std::make_unique<AIActAutoGame>(int32_t(float(posX) / Astar::Scale), int32_t(float(posY) / Astar::Scale),
                                              std::vector<engine::Vector2>{}, 0, false));
}

}  // namespace

// ---------------------------------------------------------------- entry

void template_ShenjiBoss::ShowRefreshed() {
    CORV_HOTFIX_HOOK(void, "__template_ShenjiBoss__ShowRefreshed_Void__Delegate", this);
    // Zero keeps UpdateTime on its refreshed branch until SetData brings a new revival time.
    reliveTime = 0;
    StyledText(bossReliveTime, bossview::Text("copyguide", "haverefresh"), "C13");
}

// The cast to unsigned relies on reliveTime not being negative: SetData calls this from 1 upwards,
// and UpdateTime only after taking one from a positive value, so 0 is the lowest.
void template_ShenjiBoss::ShowCountdown() {
    CORV_HOTFIX_HOOK(void, "__template_ShenjiBoss__ShowCountdown_Void__Delegate", this);
    StyledText(bossReliveTime, UIUtility::FormatTotalSeconds2(uint32_t(reliveTime)), "C17");
}

// Fills the entry from one boss message; null hides it. Entries are reused for other bosses, so
// whatever depends on the boss has to be set again here.
void template_ShenjiBoss::SetData(const Com::Message::ZldtBossMsg* msg) {
    CORV_HOTFIX_HOOK(void, "__template_ShenjiBoss__SetData_ZldtBossMsg_Void__Delegate", this, msg);
    hasMsg = msg != nullptr;
    if (!msg) {
        gameObject()->SetActive(false);
        return;
    }
    // The entry keeps its own copy because msg points into the page's tempBossData, which
    // UpdateData clears and refills. The copy supplies the position for a later click.
    zldtBossMsgInfo = *msg;
    sceneMons = SceneRow(msg->bossid());
    // Without a scene row the labels stay as they are, and the null sceneMons turns both
    // UpdateTime and the go-to button into no-ops.
    if (!sceneMons) return;
    bossview::SetText(bossName, bossview::Text("MonsterName", std::to_string(msg->bossid())));
    const auto* monsters = LoadConfigManager::MonsterContainer;
    const T_base_monster* mon = monsters ? monsters->dict.Get(config::DecKey(sceneMons->MONSTER_ID)) : nullptr;
    if (!mon) return;
    bossview::SetText(bossLevel, "lv." + std::to_string(mon->LEVEL));
    // TYPE 4 uses the time label for a number of living bosses instead of a countdown. With three
    // ids listed under the scene and no death time it reads 3 plus the unit text; with a death
    // time of 1 or more it reads 0.
    if (sceneMons->TYPE == 4) {
        int32_t count = 0;
        const auto& living = Pad_BossData::Instance().ShengNvBossNum;
        if (msg->deadtime() < 1)
            if (auto it = living.find(sceneMons->SCENE_ID); it != living.end()) count = int32_t(it->second.size());
        StyledText(bossReliveTime, std::to_string(count) + bossview::Text("copyguide", "ge"), "C13");
        return;
    }
    // From here on the remaining seconds are counted down locally by UpdateTime, without asking
    // for the revival time again.
    reliveTime = Pad_BossData::GetBossReviveTime(*sceneMons, msg->deadtime());
    if (reliveTime < 1)
        ShowRefreshed();
    else
        ShowCountdown();
}

// Takes one second off per call, so it must be called once a second, as Tick does. A reliveTime of
// 2 shows 1, then 0, and the third call switches to the refreshed text.
void template_ShenjiBoss::UpdateTime() {
    CORV_HOTFIX_HOOK(void, "__template_ShenjiBoss__UpdateTime_Void__Delegate", this);
    // For TYPE 4 the label holds the count written by SetData, which a countdown would overwrite.
    if (!sceneMons || sceneMons->TYPE == 4) return;
    if (reliveTime > 0) {
        --reliveTime;
        ShowCountdown();
    } else {
        ShowRefreshed();
    }
}

void template_ShenjiBoss::OnClickGotoBtn() {
    CORV_HOTFIX_HOOK(void, "__template_ShenjiBoss__OnClickGotoBtn_Void__Delegate", this);
    if (!hasMsg || !sceneMons) return;
    // TYPE 4 entries only answer with a tip. The message UpdateData builds for the ShengNvBossNum
    // entry carries an id but no posx or posy to walk to.
    if (sceneMons->TYPE == 4) {
        bossview::Tip("shengNvBossTips", "copyguide");
        return;
    }
    FightAt(zldtBossMsgInfo.posx(), zldtBossMsgInfo.posy());
}

// ---------------------------------------------------------------- page

ShenjiBossBattle::ShenjiBossBattle() = default;

void ShenjiBossBattle::Awake() {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__Awake_Void__Delegate", this);
    PageBase::Awake();
    // MaxTime still has its initial value here, so these texts are provisional; InitBattleInfo
    // calls InitLanguage again once the real stay is known.
    InitLanguage();
}

void ShenjiBossBattle::Start() {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__Start_Void__Delegate", this);
    PageBase::Start();
    // The shift is added to the anchor's current value, so movedForNotch makes sure it is applied
    // only once.
    if (PadHost::isAppleX && !movedForNotch && LeftTogWgt) {
        LeftTogWgt->leftAnchor.absolute += 100;
        movedForNotch = true;
    }
    // The handlers hold a Ref and test it on each click, instead of relying on a bare this
    // pointer.
    engine::Ref<ShenjiBossBattle> self(this);
    if (TipPanelCloseEvent)
        TipPanelCloseEvent->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickCloseTipPanel(go);
        };
    if (BossSpeekEvent)
        BossSpeekEvent->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickBossSpeek(go);
        };
}

void ShenjiBossBattle::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__InitLanguage_Void__Delegate", this);
    const float minutes = MaxTime;
    for (size_t i = 0; i < TipsInfo.size(); ++i) {
        // The text keys count from 1 and the labels from 0. Only index 3, the text shenjiTips_4,
        // takes the minutes as its argument; the others are shown as they come.
        const std::string text = bossview::Text("copyguide", "shenjiTips_" + std::to_string(i + 1));
        bossview::SetText(TipsInfo[i], i == 3 ? common::StringFormat::Format(text, minutes) : text);
    }
    bossview::SetText(BossSpeak, common::StringFormat::Format(bossview::Text("copyguide", "BossSpeak"), minutes));
}

// A null message or an unknown floor hides the page whatever isshow says. With a valid message the
// floor's data is loaded even if isshow is false.
void ShenjiBossBattle::Show(bool isshow, const Com::Message::S_ENTER_ZLDT* msg) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__Show_Boolean_S_ENTER_ZLDT_Void__Delegate", this, isshow, msg);
    if (!msg) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(isshow);
    if (isshow && ProgressBar) ProgressBar->SetValue(0);
    zlMapId = msg->zldtid();
    zldtMap = FloorRow(zlMapId);
    if (!zldtMap) {
        gameObject()->SetActive(false);
        return;
    }
    bossview::SetActive(LeaveBtn, isshow);
    InitBattleInfo(*msg);
}

// Works out the stay in seconds from the floor's MAX_ENERGY plus the VIP extra, then restarts the
// count. With MAX_ENERGY 600, an extras row of "60,120,180" and VIP level 2, the stay is 600 + 120
// = 720 seconds and MaxTime is 12.
void ShenjiBossBattle::InitBattleInfo(const Com::Message::S_ENTER_ZLDT& msg) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__InitBattleInfo_S_ENTER_ZLDT_Void__Delegate", this, &msg);
    if (!zldtMap) return;
    int32_t seconds = zldtMap->MAX_ENERGY;
    const int32_t vip = BossLinks::Role().viplvl;
    if (vip > 0) {
        // Without the VIP row the stay's length is unknown: the budget, list and rule texts keep
        // what they showed.
        if (!config::GeneralValues::HasCommonConstantExt(kVipStayRow)) {
            engine::LogError("Shenji floor: constant row 104 is missing, the stay budget is left as it was");
            return;
        }
        const auto extra = ExtensionMethods::StringSplit(config::GeneralValues::GetCommonConstantExt(kVipStayRow), ",");
        // Level 1 reads the first number. A level beyond the end of the row gets no extra time,
        // and vip being above 0 keeps the index from wrapping.
        if (size_t(vip - 1) < extra.size()) seconds += ExtensionMethods::ToInt(extra[size_t(vip - 1)]);
    }
    MaxTime = float(seconds) / 60.0f;
    // The start is reckoned back from the server's end time: an end at 10000 and a stay of 720
    // give 9280. UpdataEndTime later measures new end times from this point.
    StartTime = msg.endtime() - seconds;
    CurrentTime = 0;
    offset = 0;
    bStartShenjiTimeCount = false;
    UpdateData(zlMapId);
    // Must follow the assignment of MaxTime, since the rule and bubble texts quote it.
    InitLanguage();
}

// Refreshes the title, the kill allowance and the list. An unknown floor changes no text and keeps
// the previous zldtMap; a floor without cached bosses gets its texts but keeps the old list.
void ShenjiBossBattle::UpdateData(int32_t zlmapId) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__UpdateData_Int32_Void__Delegate", this, zlmapId);
    zlMapId = zlmapId;
    const T_base_zldt* floor = FloorRow(zlmapId);
    if (!floor) return;
    zldtMap = floor;
    bossview::SetText(Name, bossview::Text("MiniName", std::to_string(floor->MAP_ID)));
    bossview::SetText(Tips, bossview::Text("copyguide", "digongBossNumLimit") + std::to_string(BossLinks::Role().DigongBossKillLimitNum));
    const Pad_BossData& data = Pad_BossData::Instance();
    auto cached = data.CacheShenjiBossInfo.find(floor->ZLDT_ID);
    if (cached == data.CacheShenjiBossInfo.end()) return;
    tempBossData.clear();
    for (const auto& [id, boss] : cached->second) tempBossData.emplace_back(id, boss);
    // The whole group of ids is shown as a single entry under its first id. Its message has no
    // death time set, which lets SetData show the group's count.
    if (auto saints = data.ShengNvBossNum.find(floor->ZLDT_ID); saints != data.ShengNvBossNum.end() && !saints->second.empty()) {
        Com::Message::ZldtBossMsg saint;
        saint.set_bossid(saints->second.front());
        tempBossData.emplace_back(saints->second.front(), saint);
    }
    auto type = [](int32_t id) {
        const T_base_scene_monster* row = SceneRow(id);
        return row ? row->TYPE : 0;
    };
    // Higher TYPE comes first, and an id without a scene row counts as 0. Types 1, 4, 2 become 4,
    // 2, 1; being stable, the sort leaves bosses of equal type in the order they were added.
    std::stable_sort(tempBossData.begin(), tempBossData.end(),
                     [&type](const auto& a, const auto& b) { return type(a.first) > type(b.first); });
    AddBossInfoData(tempBossData, ShenjiTemplate, ShenjiInfoGrid);
}

// Fills the grid by reusing its children: missing ones are created, surplus ones hidden and none
// destroyed. With five children and three bosses, the last two end up inactive.
void ShenjiBossBattle::AddBossInfoData(const BossList& info, engine::Ref<template_ShenjiBoss> Template, engine::Ref<UIGrid> grid) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__AddBossInfoData_List_Object_Object_Void__Delegate", this, info,
                     Template, grid);
    if (!grid) return;
    engine::Ref<engine::Transform> parent = grid->transform();
    while (Template && parent->childCount() < int(info.size())) {
        engine::Ref<template_ShenjiBoss> entry = engine::Instantiate(Template, parent);
        // A failed copy leaves childCount unchanged, so without this break the loop would never
        // end.
        if (!entry) break;
        entry->transform()->SetLocalPosition({0, 0, 0});
        entry->transform()->SetLocalScale({1, 1, 1});
        // Tick counts down the entries in this list, so a new entry has to be added to it to have
        // a running countdown.
        ShenjiBossInfoList.push_back(entry);
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = parent->GetChild(i)->gameObject();
        // Each child is hidden first and shown again only once it has its data, so surplus
        // children and those without the component stay hidden.
        child->SetActive(false);
        if (i >= int(info.size())) continue;
        if (engine::Ref<template_ShenjiBoss> entry = child->GetComponent<template_ShenjiBoss>()) {
            entry->SetData(&info[size_t(i)].second);
            child->SetActive(true);
        }
    }
    // The layout comes after the loop, when it is settled which children are active.
    grid->Reposition();
    grid->SetRepositionNow(true);
    if (engine::Ref<engine::Transform> up = parent->parent())
        if (engine::Ref<UIScrollView> sv = up->gameObject()->GetComponent<UIScrollView>()) sv->ResetPosition();
}

float ShenjiBossBattle::Gauge() const {
    CORV_HOTFIX_HOOK(float, "__ShenjiBossBattle__Gauge_Single__Delegate", this);
    // A stay of no length is full at once.
    if (MaxTime <= 0) return 1.0f;
    // The offset counts as time already spent: 3 minutes counted plus an offset of 2 in a stay of
    // 10 gives 0.5. The result is not clamped and passes 1 once the stay is exceeded.
    return (CurrentTime + offset) / MaxTime;
}

// Each clock has its own time stamp, set to now when it fires. A gap longer than the period
// therefore counts as one step, not several.
void ShenjiBossBattle::Tick(float now) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__Tick_Single_Void__Delegate", this, now);
    if (now - CacheTime >= 60.0f) {
        CacheTime = now;
        CurrentTime += 1;
        if (ProgressBar) ProgressBar->SetValue(Gauge());
        // This holds again at each minute step for as long as the stay is exceeded, so OnTimeOver
        // has to bear repeated calls.
        if (MaxTime <= CurrentTime + offset) OnTimeOver();
    }
    if (now - cacheSpeekTime >= 1.0f) {
        cacheSpeekTime = now;
        speekTime += 1;
        // Every 20 seconds the bubble is hidden. This has to stand before the countdown block,
        // which switches the bubble back on in the same step while a countdown runs.
        if (speekTime >= 20) {
            speekTime = 0;
            bossview::SetActive(BossSpeekObj, false);
        }
        if (bStartShenjiTimeCount) {
            // The count drops before it is shown: from 30 the bubble first reads 29. At 0 it is
            // hidden in the same step, so 1 is the last number left on view, and the limit returns
            // to 30 for the next start.
            --timeLimit;
            bossview::SetActive(BossSpeekObj, true);
            bossview::SetText(BossSpeak, common::StringFormat::Format(bossview::Text("copyguide", "BossSpeakTimeCount"), timeLimit));
            if (timeLimit < 1) {
                timeLimit = 30;
                bStartShenjiTimeCount = false;
                bossview::SetActive(BossSpeekObj, false);
            }
        }
    }
    if (now - timeTemp >= 1.0f) {
        timeTemp = now;
        // Entries that AddBossInfoData has hidden are counted down as well, since this direct call
        // does not look at their active state.
        for (const engine::Ref<template_ShenjiBoss>& entry : ShenjiBossInfoList)
            if (entry) entry->UpdateTime();
    }
}

void ShenjiBossBattle::Update() {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__Update_Void__Delegate", this);
    Tick(engine::Time().realtimeSinceStartup());
}

// An earlier end time is turned into minutes already spent. With a stay of 600 seconds from 1000,
// a new end at 1480 leaves 480, so offset is (600 - 480) / 60 = 2. It is worked out afresh each
// time, so repeating the same end time adds nothing.
void ShenjiBossBattle::UpdataEndTime(int32_t endTime) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__UpdataEndTime_Int32_Void__Delegate", this, endTime);
    offset = (MaxTime * 60.0f - float(endTime - StartTime)) / 60.0f;
    // For a later end time the offset is negative: it is stored, but the bar shows it only at the
    // next minute step.
    if (offset > 0) {
        if (ProgressBar) ProgressBar->SetValue(Gauge());
        if (offset + CurrentTime >= MaxTime) OnTimeOver();
    }
}

void ShenjiBossBattle::OnTimeOver() { CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__OnTimeOver_Void__Delegate", this); }

void ShenjiBossBattle::OnProgressBarChange() {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__OnProgressBarChange_Void__Delegate", this);
    // Uses the same sum as Gauge, in whole minutes: the cast drops the fraction, so 3.9 reads 3.
    bossview::SetText(progressLabel, bossview::Text("copyguide", "angervalue") + std::to_string(int32_t(CurrentTime + offset)));
}

void ShenjiBossBattle::StartShenjiTimeCount() {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__StartShenjiTimeCount_Void__Delegate", this);
    // Only raises the flag; the counting and the bubble belong to Tick, which picks it up at its
    // next bubble second.
    bStartShenjiTimeCount = true;
}

void ShenjiBossBattle::OnClickTipsShow() {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__OnClickTipsShow_Void__Delegate", this);
    bossview::SetActive(TipsPanel, true);
}

void ShenjiBossBattle::OnClickCloseTipPanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__OnClickCloseTipPanel_Object_Void__Delegate", this, go);
    (void)go;
    bossview::SetActive(TipsPanel, false);
}

void ShenjiBossBattle::OnClickBossSpeek(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__OnClickBossSpeek_Object_Void__Delegate", this, go);
    (void)go;
    bossview::SetActive(BossSpeekObj, false);
}

void ShenjiBossBattle::ShowBattleInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__ShowBattleInfo_Boolean_Void__Delegate", this, isShow);
    if (Info) UtilityTools::MoveOutOrBack(Info, isShow);
}

void ShenjiBossBattle::TweenPos(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__TweenPos_Boolean_Void__Delegate", this, isShow);
    if (!newLeftInfoTween) return;
    // The tween's start is the shown position, so showing plays it backwards and hiding plays it
    // forwards.
    if (isShow)
        newLeftInfoTween->PlayReverse();
    else
        newLeftInfoTween->PlayForward();
}

void ShenjiBossBattle::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__SetDisable_Boolean_Void__Delegate", this, dis);
    bossview::SetActive(Info, !dis);
    bossview::SetActive(LeaveBtn, !dis);
}

void ShenjiBossBattle::OnClickExitBtn() {
    CORV_HOTFIX_HOOK(void, "__ShenjiBossBattle__OnClickExitBtn_Void__Delegate", this);
    bossview::Click();
    // The click only opens the dialog. Leaving happens in its first callback; the second one is
    // empty.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(bossview::Text("common", "leaveShenjiBoss"),
                            [] {
                                // The AI is stopped before the request to leave goes out, so that
                                // it does not carry on with its act on this map.
                                if (AImgr* ai = AImgr::MajorAI()) ai->stop();
                                CServicesMap::SendQuitMap();
                            },
                            {});
}
