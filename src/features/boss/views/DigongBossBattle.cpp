/*
 * Fills and runs the page of an underground boss map and its per-boss entries. Show opens the page
 * and asks the server for the map's bosses; UpdateData later reads them from the Pad_BossData
 * cache, and AddBossInfoData clones entries into the grid and gives each its message through
 * SetData. From then on Update drives Tick, which steps the countdowns about once a second without
 * new server data. An entry keeps only ids and looks its message up again when it needs it, so the
 * cache stays the one place where a revival time is stored.
 */
#include "features/boss/views/DigongBossBattle.h"

#include <memory>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossViewKit.h"
#include "features/boss/views/Pad_BossNew.h"
#include "features/instance/CServicesInstance.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIWidget.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/scene/Astar.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;

// Only the widget references and the click handler are registered; hasMsg, the two ids and
// reliveTime are run-time state that SetData fills.
CORV_TYPE(template_DigongBoss, engine::Behaviour, Field("bossLevel", &template_DigongBoss::bossLevel),
          Field("bossName", &template_DigongBoss::bossName), Field("bossReliveTime", &template_DigongBoss::bossReliveTime),
          Field("GotoBtn", &template_DigongBoss::GotoBtn), Method("OnClickGotoBtn", &template_DigongBoss::OnClickGotoBtn));
CORV_TYPE(DigongBossBattle, PageBase, Field("Name", &DigongBossBattle::Name), Field("Tips", &DigongBossBattle::Tips),
          Field("LeaveBtn", &DigongBossBattle::LeaveBtn), Field("Info", &DigongBossBattle::Info),
          Field("DigongTemplate", &DigongBossBattle::DigongTemplate), Field("DigongInfoGrid", &DigongBossBattle::DigongInfoGrid),
          Field("newLeftInfoTween", &DigongBossBattle::newLeftInfoTween), Field("LeftTogWgt", &DigongBossBattle::LeftTogWgt),
          Method("OnClickExitBtn", &DigongBossBattle::OnClickExitBtn), Method("OnClickAddBtn", &DigongBossBattle::OnClickAddBtn));

namespace {

// The main screen's auto-fight start and stop.
constexpr auto kDigongAutoGame = MainGuiEvents::AutoGame;
constexpr auto kDigongStopAutoGame = MainGuiEvents::StopAutoGame;

}  // namespace

Com::Message::WorldBossMsg* template_DigongBoss::WorldBossMsgInfo() const {
    CORV_HOTFIX_HOOK(Com::Message::WorldBossMsg*, "__template_DigongBoss__WorldBossMsgInfo_Object__Delegate", this);
    // An entry that was given no message skips the lookup, since its boss id 0 names no boss.
    // Callers must still check the result for null.
    return hasMsg ? Pad_BossData::Instance().FindDigongBoss(msgMapId, msgBossId) : nullptr;
}

// Reached from SetData when less than a second is left, and from UpdateTime on each step while
// reliveTime is 0. It therefore runs again and again for a boss that is already up and must stay
// harmless when repeated.
void template_DigongBoss::ShowRefreshed() {
    CORV_HOTFIX_HOOK(void, "__template_DigongBoss__ShowRefreshed_Void__Delegate", this);
    reliveTime = 0;
    // SetData reads a revival time of 0 or less as refreshed, so clearing it in the cache makes a
    // later refill show this boss as up without comparing clocks.
    if (Com::Message::WorldBossMsg* msg = WorldBossMsgInfo()) msg->set_revialtime(0);
    if (bossReliveTime) {
        bossReliveTime->SetText(bossview::Text("copyguide", "haverefresh"));
        UIUtility::ChangeFontStyle(*bossReliveTime, "C13");
    }
}

void template_DigongBoss::SetData(int32_t mapId, const Com::Message::WorldBossMsg* msg) {
    CORV_HOTFIX_HOOK(void, "__template_DigongBoss__SetData_Int32_WorldBossMsg_Void__Delegate", this, mapId, msg);
    // The ids are replaced before the null return, so an entry that loses its boss no longer finds
    // the old one through WorldBossMsgInfo.
    hasMsg = msg != nullptr;
    msgMapId = mapId;
    msgBossId = msg ? msg->mapmonsterid() : 0;
    if (!msg) {
        gameObject()->SetActive(false);
        return;
    }
    bossview::SetText(bossLevel, "lv." + std::to_string(msg->bosslevel()));
    bossview::SetText(bossName, bossview::Text("MonsterName", std::to_string(msg->mapmonsterid())));
    // The revival time is an absolute server time in milliseconds. A time 90,500 ms ahead gives 90
    // whole seconds; one 999 ms ahead gives 0 and a past one gives 0 or less, and both count as
    // refreshed.
    const int64_t seconds = msg->revialtime() <= 0 ? 0 : (msg->revialtime() - TimerManager::Main().GetServerMilliseconds()) / 1000;
    if (seconds < 1) {
        ShowRefreshed();
        return;
    }
    // The value is at least 1 here, so the conversion to unsigned cannot turn a negative number
    // into a huge countdown.
    reliveTime = uint32_t(seconds);
    if (bossReliveTime) {
        bossReliveTime->SetText(UIUtility::FormatTotalSeconds2(reliveTime));
        UIUtility::ChangeFontStyle(*bossReliveTime, "C17");
    }
}

// One step of the countdown. Zero is still shown as a time for one step: from 3 the calls show 2,
// 1 and 0, and the fourth call switches to the refreshed text.
void template_DigongBoss::UpdateTime() {
    CORV_HOTFIX_HOOK(void, "__template_DigongBoss__UpdateTime_Void__Delegate", this);
    if (reliveTime != 0) {
        --reliveTime;
        if (bossReliveTime) {
            bossReliveTime->SetText(UIUtility::FormatTotalSeconds2(reliveTime));
            UIUtility::ChangeFontStyle(*bossReliveTime, "C17");
        }
        return;
    }
    ShowRefreshed();
}

void template_DigongBoss::OnClickGotoBtn() {
    CORV_HOTFIX_HOOK(void, "__template_DigongBoss__OnClickGotoBtn_Void__Delegate", this);
    const Com::Message::WorldBossMsg* msg = WorldBossMsgInfo();
    if (!msg) return;
    AImgr* ai = AImgr::MajorAI();
    if (!ai) return;
    // The current act is stopped first, so the walk to the boss does not compete with what the AI
    // was doing.
    ai->stop();
    // The position is divided by Astar::Scale in float and truncated to whole numbers only
    // afterwards.
    ai->doAct(std::make_unique<AIActAutoGame>(int32_t(float(msg->posx()) / Astar::Scale),
                                              int32_t(float(msg->posy()) / Astar::Scale),
                                              std::vector<engine::Vector2>{}, 0, false));
}

void DigongBossBattle::Start() {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__Start_Void__Delegate", this);
    PageBase::Start();
    // The shift is relative, so a second run of Start would push the widget out by another 100;
    // movedForNotch limits it to once.
    if (PadHost::isAppleX && !movedForNotch && LeftTogWgt) {
        LeftTogWgt->leftAnchor.absolute += 100;
        movedForNotch = true;
    }
}

void DigongBossBattle::Show(bool isshow, int32_t mapId) {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__Show_Boolean_Int32_Void__Delegate", this, isshow, mapId);
    if (isshow) {
        MapID = mapId;
        gameObject()->SetActive(true);
        // This only sends the request. The grid keeps its present entries until UpdateData is
        // called for the map.
        CServicesInstance::SendReqWorldBossData(mapId);
        PostUi(kDigongAutoGame);
    } else {
        gameObject()->SetActive(false);
        PostUi(kDigongStopAutoGame);
    }
    // SetDisable may have hidden the button on its own, so showing the page also brings it back.
    bossview::SetActive(LeaveBtn, isshow);
}

void DigongBossBattle::ShowBattleInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__ShowBattleInfo_Boolean_Void__Delegate", this, isShow);
    if (Info) UtilityTools::MoveOutOrBack(Info, isShow);
}

void DigongBossBattle::TweenPos(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__TweenPos_Boolean_Void__Delegate", this, isShow);
    if (!newLeftInfoTween) return;
    // The tween's forward direction is the hiding one, which is why showing plays it in reverse.
    if (isShow)
        newLeftInfoTween->PlayReverse();
    else
        newLeftInfoTween->PlayForward();
}

void DigongBossBattle::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__SetDisable_Boolean_Void__Delegate", this, dis);
    bossview::SetActive(Info, !dis);
    bossview::SetActive(LeaveBtn, !dis);
}

void DigongBossBattle::UpdateData(int32_t mapID) {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__UpdateData_Int32_Void__Delegate", this, mapID);
    // Must be set before AddBossInfoData, which passes MapID on to the entries as half of their
    // lookup key.
    MapID = mapID;
    bossview::SetText(Name, bossview::Text("MiniName", std::to_string(MapID)));
    bossview::SetText(Tips, bossview::Text("copyguide", "digongBossNumLimit") + std::to_string(BossLinks::Role().DigongBossKillLimitNum));
    auto& cache = Pad_BossData::Instance().CacheDigongBossInfo;
    // A map that is not in the cache updates the name and the tip but leaves the grid as it is.
    if (auto it = cache.find(MapID); it != cache.end()) AddBossInfoData(it->second, DigongTemplate, DigongInfoGrid);
}

// Reuses the grid's children and clones only what is lacking: with 3 children and 5 bosses it adds
// 2, and with 2 bosses on the next call the last 3 children stay hidden. Nothing is destroyed
// here.
void DigongBossBattle::AddBossInfoData(const common::OrderedMap<int32_t, Com::Message::WorldBossMsg>& info,
                                       engine::Ref<template_DigongBoss> Template, engine::Ref<UIGrid> grid) {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__AddBossInfoData_Dictionary_Object_Object_Void__Delegate", this, info,
                     Template, grid);
    if (!grid) return;
    engine::Ref<engine::Transform> parent = grid->transform();
    while (Template && parent->childCount() < int(info.size())) {
        engine::Ref<template_DigongBoss> entry = engine::Instantiate(Template, parent);
        // A failed clone adds no child, so without this break the loop condition would stay true
        // for good.
        if (!entry) break;
        entry->transform()->SetLocalPosition({0, 0, 0});
        entry->transform()->SetLocalScale({1, 1, 1});
        DigongBossInfoList.push_back(entry);
    }
    auto boss = info.begin();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = parent->GetChild(i)->gameObject();
        // Each child is hidden first and shown again only once it is filled, which leaves the
        // surplus children hidden.
        child->SetActive(false);
        if (boss == info.end()) continue;
        if (engine::Ref<template_DigongBoss> entry = child->GetComponent<template_DigongBoss>()) {
            entry->SetData(MapID, &boss->second);
            // SetData hides an entry on null but does not show one, so the activation has to
            // happen here.
            child->SetActive(true);
        }
        ++boss;
    }
    grid->Reposition();
    grid->SetRepositionNow(true);
    // The scroll view is looked for on the grid's parent, and reset after the layout so that it
    // starts from the new cell positions.
    if (engine::Ref<engine::Transform> up = parent->parent())
        if (engine::Ref<UIScrollView> sv = up->gameObject()->GetComponent<UIScrollView>()) sv->ResetPosition();
}

void DigongBossBattle::Tick(float now) {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__Tick_Single_Void__Delegate", this, now);
    if (now - timeTemp < 1.0f) return;
    // The time is set to now, not advanced by one second, so a long frame is not caught up: after
    // a 2.5 s gap each entry loses one second. SetData derives the countdown from server time
    // again at the next fill.
    timeTemp = now;
    for (const engine::Ref<template_DigongBoss>& entry : DigongBossInfoList)
        if (entry) entry->UpdateTime();
}

void DigongBossBattle::Update() {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__Update_Void__Delegate", this);
    Tick(engine::Time().realtimeSinceStartup());
}

void DigongBossBattle::OnClickAddBtn() {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__OnClickAddBtn_Void__Delegate", this);
    // The position is stored before the tip is opened below. Without a tooltip item of this type
    // the tip is still opened, just without a position set here.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (auto* item = tips->ToolTipItem ? dynamic_cast<UIToolTipBase*>(tips->ToolTipItem.get()) : nullptr)
            item->CacheShowPos = {-130, -22, 0};
    Pad_BossNew::ShowKillCountItem();
}

void DigongBossBattle::OnClickExitBtn() {
    CORV_HOTFIX_HOOK(void, "__DigongBossBattle__OnClickExitBtn_Void__Delegate", this);
    bossview::Click();
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(bossview::Text("common", "leaveworldbossmap"),
                            [] {
                                if (AImgr* ai = AImgr::MajorAI()) ai->stop();
                                CServicesMap::Transfer(1, 1, 0, 0, 0, false);
                            },
                            {});
}
