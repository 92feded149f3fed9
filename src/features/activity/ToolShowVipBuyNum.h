#pragma once
// The VIP buy-count tip: the price, how many purchases the VIP level allows and how many are
// used, and the next VIP level that allows more with a button to raise the level; confirming
// buys one (or opens the bulk purchase), the caller's action gets the number bought.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/Delegate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/widgets/ShowVipBuyData.h"

class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class ToolShowVipBuyNum : public engine::Behaviour, public VipBuyNumTipCalls {
public:
    struct TempReturnVipData {
        int32_t NextVipLevel = 1;
        bool CanUpBuyNum = true;  // false: no higher VIP level allows more
    };
    // The link to raise the VIP level.
    static constexpr int kVipLink = 314;

    void Awake() override;
    void Show(bool isShow, const ShowVipBuyData* data, bool showlot) override;
    void ShowPanel(int32_t type, int32_t needMoney);
    TempReturnVipData GetNextCanBuyNumVipLevel(int32_t nowBuyNum, const std::vector<int32_t>& list) const;
    void SetVipLevel(bool now, const std::string& number);
    void OnClickSureBtn();
    void OnClickCancelBtn();
    void Close();
    void Sure(int32_t num);
    void InitLanbase();

    std::vector<engine::Ref<UISprite>> nowVipLevel;
    std::vector<engine::Ref<UISprite>> nextVipLevel;
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> nowCanBuyNum;
    engine::Ref<UILabel> nextCanBuyNum;
    engine::Ref<engine::GameObject> nowVipShow;
    engine::Ref<engine::GameObject> nextVipShow;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> BuyVipBtn;
    engine::Ref<engine::GameObject> ConfirmBtn;
    engine::Ref<UIGrid> VipShowGrid;
    engine::Ref<UIGrid> BtnGrid;
    // The confirm and cancel callbacks: events a caller adds to and removes from; a shown
    // request with its own action replaces them with that one.
    std::vector<common::Delegate<int>> OnClickSure;
    std::vector<common::Action> OnClickCancel;
    void AddOnClickSure(common::Delegate<int> d) {
        CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__AddOnClickSure_Delegate_Void__Delegate", this, d);
        OnClickSure.push_back(std::move(d));
    }
    void RemoveOnClickSure(const common::Delegate<int>& d) {
        CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__RemoveOnClickSure_Delegate_Void__Delegate", this, d);
        std::erase(OnClickSure, d);
    }
    void AddOnClickCancel(common::Action d) {
        CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__AddOnClickCancel_Action_Void__Delegate", this, d);
        OnClickCancel.push_back(std::move(d));
    }
    void RemoveOnClickCancel(const common::Action& d) {
        CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__RemoveOnClickCancel_Action_Void__Delegate", this, d);
        std::erase(OnClickCancel, d);
    }
    // The request shown; none while hidden.
    bool hasData = false;
    ShowVipBuyData CacheData;
    int32_t NowInstanceId = 0;
    std::vector<engine::Ref<UILabel>> Lanbase;
    bool _showlot = false;
    std::vector<int32_t> CacheInstanceVipBuyNum;

private:
    // The allowance of a VIP level for the shown type: the privilege's ARENA_NUM, or the
    // instance list's entry; 0 without a row or past the list (a level beyond the data allows
    // nothing).
    int32_t Allowance(int32_t level) const;
};
