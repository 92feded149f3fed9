#pragma once
// The instance guide's page of the wedding instance: a fixed title, goal and two descriptions
// with a row of reward items under each, the progress table of the waves (boss, monster kinds,
// the wave's text), the end countdown and the leave button.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UILabel;
class UITable;
class UITweener;
class UIWidget;

class GS_MarryTip : public PageBase, public GS_MarryTipCalls {
public:
    // The wedding instances' type and the common reward of the second row.
    static constexpr int32_t kMarryType = 350;
    static constexpr int32_t kDifferentReward = 1452;

    void Start() override;
    void Update() override;

    void OpenSingelPanel(const InstancePageOpening& opening) override;
    void ShowBattleInfo(bool isShow) override;
    void SetDisable(bool dis) override;
    void TweenPos(bool isShow);
    void OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data) override;
    void OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data) override;
    void OnClickLeave();
    void QuitMap();
    // What a script gives it.
    void UpdateKillCount(int32_t kiiled);

    void SetInfo(const std::vector<Com::Message::MonsterMsg>& MonsTotalNum, int32_t killBossNum);
    void Init();
    // Fills the cells from a reward text (records joined by ";"); every cell is hidden first and
    // records beyond the cells are left out (logged).
    static void FillRewardRow(const std::vector<engine::Ref<GuiBagItem>>& cells, const std::string& rewards);

    // ---- set by the template ----
    engine::Ref<UILabel> Ttile, Target, SameLab, DifferentLab;
    std::vector<engine::Ref<GuiBagItem>> SameBagItems, DifferentBagItems;
    engine::Ref<UITable> Table;
    std::vector<engine::Ref<UILabel>> TableArr;
    engine::Ref<UILabel> open_time;
    engine::Ref<engine::GameObject> InfobgObj;
    engine::Ref<UITweener> leftInfoTween;
    engine::Ref<UILabel> LeaveBtnName;
    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<engine::GameObject> LeaveBtn;

    // ---- state ----
    int32_t curnMaxMonsCount = 0, curnMaxBossCount = 0, curnBossId = 0, curnSeq = 0;
    int32_t _endTime = 0;
    const T_base_instance* _instanceInfo = nullptr;
    int32_t _MaxSeq = 0;
    bool isToggle = false;
    size_t index = 0;
    float cacheTime = 0;
    bool isCounting = false;

private:
    void WriteRow(std::string text);
};
