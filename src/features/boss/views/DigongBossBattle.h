#pragma once
// The guide panel's page on an underground boss map: the map's name, the kills left, one entry
// per boss of the map with its level, name and revival countdown and a walk to it, the item that
// adds kills and the leave button. Showing it starts auto-fight, hiding it stops auto-fight.
// Its entries are template_DigongBoss, filled from the map's world-boss data.
#include <cstdint>
#include <map>
#include <vector>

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
    // The message is the boss data's own (its revival time is cleared there once refreshed).
    void SetData(Com::Message::WorldBossMsg* msg);
    void UpdateTime();
    void OnClickGotoBtn();

    engine::Ref<UILabel> bossLevel, bossName, bossReliveTime;
    engine::Ref<UIButton> GotoBtn;
    Com::Message::WorldBossMsg* WorldBossMsgInfo = nullptr;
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
    void AddBossInfoData(std::map<int32_t, Com::Message::WorldBossMsg>& info, engine::Ref<template_DigongBoss> Template,
                         engine::Ref<UIGrid> grid);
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
