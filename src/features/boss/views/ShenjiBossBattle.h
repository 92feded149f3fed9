#pragma once
// The guide panel's page on a floor of the Shenji boss tower: the floor's map name, the role's
// kill allowance, the floor's bosses with their revival countdowns and a walk to each, a gauge of
// the minutes spent on the floor against the stay's budget, the boss's bubble counting the last
// 30 seconds, the rules and the leave button. Its entries are template_ShenjiBoss.
#include <cstdint>
#include <vector>

#include <utility>
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "protocol/proto/boss_hall.pb.h"
#include "protocol/proto/boss_records.pb.h"
#include "ui/PageBase.h"

namespace engine {
class GameObject;
}
class UIButton;
class UIEventListener;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIWidget;
class TweenPosition;
struct T_base_scene_monster;
struct T_base_zldt;

class template_ShenjiBoss : public engine::Behaviour {
public:
    void SetData(const Com::Message::ZldtBossMsg* msg);
    void UpdateTime();
    void OnClickGotoBtn();

    engine::Ref<UILabel> bossLevel, bossName, bossReliveTime;
    engine::Ref<UIButton> GotoBtn;
    // The boss's state as the server last told it (none until set).
    bool hasMsg = false;
    Com::Message::ZldtBossMsg zldtBossMsgInfo;
    int32_t reliveTime = 0;
    const T_base_scene_monster* sceneMons = nullptr;

private:
    void ShowRefreshed();
    void ShowCountdown();
};

class ShenjiBossBattle : public PageBase, public ShenjiBossBattleCalls {
public:
    ShenjiBossBattle();
    void Awake() override;
    void Start() override;
    void Update() override;
    void InitLanguage() override;

    void Show(bool isshow, const Com::Message::S_ENTER_ZLDT* msg) override;
    void ShowBattleInfo(bool isShow) override;
    void SetDisable(bool dis) override;
    void UpdateData(int32_t zlmapId) override;
    void UpdataEndTime(int32_t endTime) override;
    void StartShenjiTimeCount() override;
    void InitBattleInfo(const Com::Message::S_ENTER_ZLDT& msg);
    using BossList = std::vector<std::pair<int32_t, Com::Message::ZldtBossMsg>>;
    void AddBossInfoData(const BossList& info,
                         engine::Ref<template_ShenjiBoss> Template, engine::Ref<UIGrid> grid);
    void TweenPos(bool isShow);
    void OnTimeOver();
    void OnProgressBarChange();
    void OnClickExitBtn();
    void OnClickTipsShow();
    void OnClickCloseTipPanel(engine::Ref<engine::GameObject> go);
    void OnClickBossSpeek(engine::Ref<engine::GameObject> go);
    // The three clocks at a real time (seconds since start-up): the minute, the bubble's second
    // and the entries' second.
    void Tick(float now);
    // The gauge: minutes counted over the stay's minutes, full for a stay of none.
    float Gauge() const;

    engine::Ref<UILabel> Name, Tips;
    engine::Ref<engine::GameObject> LeaveBtn, Info;
    engine::Ref<template_ShenjiBoss> ShenjiTemplate;
    engine::Ref<UIGrid> ShenjiInfoGrid;
    engine::Ref<TweenPosition> newLeftInfoTween;
    engine::Ref<UIProgressBar> ProgressBar;
    engine::Ref<UILabel> progressLabel;
    engine::Ref<engine::GameObject> BossSpeekObj;
    engine::Ref<UIEventListener> BossSpeekEvent;
    engine::Ref<UILabel> BossSpeak;
    std::vector<engine::Ref<UILabel>> TipsInfo;
    engine::Ref<engine::GameObject> TipsPanel;
    engine::Ref<UIEventListener> TipPanelCloseEvent;
    engine::Ref<UIWidget> LeftTogWgt;

    int32_t zlMapId = 0;
    const T_base_zldt* zldtMap = nullptr;
    std::vector<engine::Ref<template_ShenjiBoss>> ShenjiBossInfoList;
    float MaxTime = 10;
    int32_t StartTime = 0;
    // The entries shown, in display order.
    BossList tempBossData;
    float offset = 0;
    bool bStartShenjiTimeCount = false;
    int32_t timeLimit = 30;
    float CurrentTime = 0;
    float CacheTime = 0;
    float speekTime = 0;
    float cacheSpeekTime = 0;
    float timeTemp = 0;
    bool movedForNotch = false;
};
