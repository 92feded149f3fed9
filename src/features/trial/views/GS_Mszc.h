#pragma once
// The instance guide's page of the Mszc event: the event's time left, the waiting room or the
// room's title and counts, the commander's tip of each step with its countdown, the step's PK,
// boss and door texts, the reward preview, help and leave. The waiting room's door tip opens the
// portals when it closes; at the event's end the client leaves the map by itself.
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "ui/PageBase.h"

class UIGrid;
class UILabel;
class UITexture;
class UITweener;
class UIWidget;

class GS_Mszc : public PageBase, public GS_MszcCalls {
public:
    // The waiting room's home and the event's daily activity.
    static constexpr int32_t kWaitRoom = 10000;
    static constexpr int32_t kMszcActivity = 28;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void OnEnterMszcWaitRoom() override;
    void OnEnterMszcRoom(int32_t state, int32_t monstCount, int32_t playerCount, int32_t bossId, int32_t time) override;
    void OnUpdateMszcRoomStep(int32_t state, int32_t time, const std::string& killBossName) override;
    void UpdateMonstNum(int32_t monstCount) override;
    void UpdatePlayerNum(int32_t playerCount) override;
    void ShowBattleInfo(bool isShow) override;
    void SetDisable(bool dis) override;
    void TweenPos(bool isShow) override;
    void OnClickHelp(engine::Ref<engine::GameObject> go);
    void OnClickExit();
    void SetTexture(const std::string& txtName);

    // The numeral of a home's floor: 1-6 one, 7-9 two, 10 three, any other one.
    static std::string GetStrByHomeId(int32_t homeId);
    // The home the map manager holds (0 without one).
    static int32_t HomeId();

    // ---- set by the template ----
    engine::Ref<UILabel> TipsDes;
    engine::Ref<UITweener> TipsTween;
    engine::Ref<engine::GameObject> InfobgObj;
    engine::Ref<UILabel> TimeLabel, WaitInfoObj;
    engine::Ref<engine::GameObject> HomeInfoObj;
    engine::Ref<UILabel> MuBiaoDes, PkModeDes, DoorStateDes, BossStateDes;
    engine::Ref<engine::GameObject> BagItem;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<UILabel> ZhuiTitle;
    engine::Ref<engine::GameObject> LeaveBtn, HelpObj;
    engine::Ref<UITweener> newLeftInfoTween;
    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<UITexture> TipTexture;

    // ---- state ----
    int32_t _State = 0;
    float _remainTime = 0;
    float countDown = 0;
    int32_t _curStepTime = 0;
    int32_t _curPlayerCount = 0, _curMonstCount = 0;
    std::string helpTip;
    std::string _curnTipDes;
    bool _tipIsShowTime = false;
    float cacheTime = 0;
    bool isAllCounting = false, isTipCounting = false;

private:
    void SetTips(const std::string& des, int32_t time, bool isShowTime);
    void UpdateStep(int32_t state, int32_t time);
    void UpdateInfo();
    void UpdateState(const std::string& pk, const std::string& boss, const std::string& door);
    static void OpenPortals();
};
