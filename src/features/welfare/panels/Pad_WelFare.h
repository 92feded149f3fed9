#pragma once
// The older welfare panel: seven tabs (sign-in calendar with make-up signs, other welfare with a
// gift-code box, level packs, month rebate, online rewards, resource retrieval, offline
// experience), filled from the welfare data by the operations a caller hands the lists to.
#include <cstdint>
#include <vector>

#include "common/DateTime.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class DailySignItem;
class GuiBagItem;
class OnlineRewardItem;
class ResBackItem;
class UIGrid;
class UIInput;
class UILabel;
class UITexture;
class UpgradePacksItem;
struct T_base_offline_exp;

class Pad_WelFare : public PadBase {
public:
    enum Tab { DailySign = 0, OtherWelFare = 1, UpgradePacks = 2, MonthRebate = 3, OnlineReward = 4, ResBack = 5, OfflineReward = 6 };
    static constexpr int kToggleGroup = 333;
    // The offline tab's toggle shows above this level.
    static constexpr uint32_t kOfflineLevel = 29;
    // The gauge is this many units high and full at ten hours.
    static constexpr float kGaugeHeight = 135.f;
    static constexpr int32_t kNoNextTime = 9999;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void OpenPanel(bool isShow, int num);
    void OnClickCloseBtn();
    void OnToggleValueChange();
    void InitDailySign(const std::vector<int32_t>& SignInfoList);
    void OnClickReplenish();
    void InitUpgradePacks(const std::vector<int32_t>& ReceivedPackList);
    void InitOnlineReward(const std::vector<int32_t>& ReceivedPackList);
    int GetNextTimeReq();
    void UpdateResBackPanel();
    void InitOtherWelFare();
    void InitMonthRebate();
    void InitSelectBg();
    void SetPanelsVisible();
    void SetRedMask();
    void SetDailySignRedMask();
    void SetUpgradePacksRedMask();
    void SetOnlineRewardRedMask();
    void SetResBackRedMask();
    void SetOffLineExpRedMask();
    void SetTabRedMask(int tab);
    void UpdateReplenishTimes(int times);
    void UpdateTotalSignDays(int days);
    void OnClickGetReward();
    void OnClickCloseCDKPanel();
    void InitOfflineReward();
    static int CalExpByTime(int offtime, const T_base_offline_exp* info);
    void OnClickPet(engine::Ref<engine::GameObject> go);
    void OnClickFreeReceive();
    void OnClickAddBtn();

    std::vector<engine::Ref<engine::GameObject>> Panels;
    engine::Ref<engine::GameObject> SelectBg;
    float TimeUpdateCD = 1.f;
    float tt = 0.f;
    engine::Ref<UITexture> TitleBg;
    engine::Ref<UIGrid> AwardGrid;
    engine::Ref<engine::GameObject> DailySignItem;
    engine::Ref<UILabel> SignedDay, RemainSuppleTime;
    int ReplenishTime = 0;
    int CurMonthDays = 0;
    int CurDay = 0;
    common::DateTime CurServerTime;
    int ReplenishTimes = 0;
    int TotalSignDays = 0;
    std::vector<int32_t> signinfolist;
    int OpenServerOffset = 0;
    engine::Ref<engine::GameObject> CDKPanel;
    engine::Ref<UIInput> CDKInput;
    engine::Ref<UIGrid> UpgradePackGrid;
    engine::Ref<engine::GameObject> UpgradePacksItem;
    float CurrentTotalDailyOnlineTime = 0.f;
    engine::Ref<UILabel> ShengjiTip;
    engine::Ref<UIGrid> OnlineRewardGrid;
    engine::Ref<engine::GameObject> OnlineRewardItem;
    engine::Ref<UILabel> ZaixianTip;
    int32_t NextTimeReq = kNoNextTime;
    engine::Ref<UIGrid> ResBackGrid;
    engine::Ref<engine::GameObject> ResBackItem;
    engine::Ref<UILabel> CurDiamond, BackTips;
    engine::Ref<UILabel> OfflineTime, Des1, Des2, Lvl, Map, Exp, PetDes, PetExp;
    engine::Ref<engine::GameObject> PetPanel;
    engine::Ref<UIGrid> OfflineGrid;
    engine::Ref<GuiBagItem> TempBagItem;
    engine::Ref<engine::GameObject> ContentPanel, Liquid;

private:
    // Grows grid with copies of row until it holds n children.
    static void Grow(UIGrid* grid, const engine::Ref<engine::GameObject>& row, size_t n, bool active);
    template <class Row>
    static engine::Ref<Row> RowAt(UIGrid* grid, int i);
};
