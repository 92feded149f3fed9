#pragma once
// The guide panel's page on an underground boss map: the map's name, the kills left, one entry
// per boss of the map with its level, name and revival countdown and a walk to it, the item that
// adds kills and the leave button. Showing it starts auto-fight, hiding it stops auto-fight.
// Its entries are template_DigongBoss, filled from the map's world-boss data.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "protocol/proto/world_boss.pb.h"
#include "ui/PageBase.h"

namespace engine {
class GameObject;
}
class UIButton;
class UIGrid;
class UILabel;
class UIWidget;
class TweenPosition;

class template_DigongBoss : public engine::Behaviour {
public:
    // Shows a boss of a map as the boss data caches it (null: none, the entry hides). The entry
    // keeps the boss's ids, not the message: the cache moves its entries as bosses are added.
    void SetData(int32_t mapId, const Com::Message::WorldBossMsg* msg);
    void UpdateTime();
    void OnClickGotoBtn();
    // The boss's message in the boss data's cache (its revival time is cleared there once the
    // boss is refreshed); nullptr without one.
    Com::Message::WorldBossMsg* WorldBossMsgInfo() const;

    engine::Ref<UILabel> bossLevel, bossName, bossReliveTime;
    engine::Ref<UIButton> GotoBtn;
    bool hasMsg = false;
    int32_t msgMapId = 0, msgBossId = 0;
    uint32_t reliveTime = 0;

private:
    void ShowRefreshed();
};

class DigongBossBattle : public PageBase, public DigongBossBattleCalls {
public:
    void Start() override;
    void Update() override;

    void Show(bool isshow, int32_t mapId) override;
    void ShowBattleInfo(bool isShow) override;
    void TweenPos(bool isShow) override;
    void SetDisable(bool dis) override;
    void UpdateData(int32_t mapID) override;
    // The bosses of map MapID, in the cache's order.
    void AddBossInfoData(const common::OrderedMap<int32_t, Com::Message::WorldBossMsg>& info,
                         engine::Ref<template_DigongBoss> Template, engine::Ref<UIGrid> grid);
    void OnClickExitBtn();
    void OnClickAddBtn();
    // The entries' second at a real time (seconds since start-up).
    void Tick(float now);

    engine::Ref<UILabel> Name, Tips;
    engine::Ref<engine::GameObject> LeaveBtn, Info;
    engine::Ref<template_DigongBoss> DigongTemplate;
    engine::Ref<UIGrid> DigongInfoGrid;
    engine::Ref<TweenPosition> newLeftInfoTween;
    engine::Ref<UIWidget> LeftTogWgt;

    int32_t MapID = 1;
    std::vector<engine::Ref<template_DigongBoss>> DigongBossInfoList;
    float timeTemp = 0;
    bool movedForNotch = false;
};
