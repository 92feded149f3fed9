#pragma once
// The rows of the festival pages: continuous-recharge days, consumption and cumulative-recharge
// tiers, exchange recipes and login days, each with its rewards and claim button; the double-drop
// instance rows; the active-point page's two row components (layout only).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/festival.pb.h"

class GuiBagItem;
class Pad_Festival;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;

// The widgets a continuous-recharge day and a consumption tier share.
class FestivalClaimRow : public engine::Behaviour {
public:
    // Set by the row template.
    engine::Ref<UILabel> desc, needNum;
    engine::Ref<UISprite> diamondSprite;
    engine::Ref<engine::GameObject> getBtn;
    engine::Ref<UILabel> getBtnLab;
    std::vector<engine::Ref<GuiBagItem>> bagItems;
    engine::Ref<UIGrid> grid;
};

class FestivalContinuousRechargeItem : public FestivalClaimRow {
public:
    void SetInfo(const Com::Message::ContinuousRechargeMsg& msg);
    void SetItem(const std::string& reward);
    void SetCntDesc();
    void SetBtn();
    void OnClickGet();

    Com::Message::ContinuousRechargeMsg _continuousRechargeMsg;
    std::optional<Com::Message::ContinuousRechargeStateMsg> _continuousRechargeState;
    bool _fitst = true;
};

class FestivalTotalConsumeItem : public FestivalClaimRow {
public:
    void SetInfo(const Com::Message::TotalRechargeMsg& msg, int32_t appid);
    void SetCntDesc(int32_t need);
    void SetBtnState();
    void OnClickGet();

    Com::Message::TotalRechargeMsg _totalConsumeMsg;
    int32_t appid = 0;
    bool _fitst = true;
};

class FestivalTotalRechargeItem : public engine::Behaviour {
public:
    void SetInfo(const Com::Message::TotalRechargeMsg& msg, int32_t appid);
    void SetCntDesc(int32_t need);
    void SetBtnState();
    void OnClickGet();

    engine::Ref<UILabel> TotalRechargeLab, TotalRechargeCnt;
    engine::Ref<engine::GameObject> getBtn;
    engine::Ref<UILabel> getBtnLab;
    engine::Ref<UITexture> gotTex;
    std::vector<engine::Ref<GuiBagItem>> bagItems;
    engine::Ref<UIGrid> grid;

    Com::Message::TotalRechargeMsg _totalRechargeMsg;
    int32_t appid = 0;
    bool _fitst = true;
};

class FestivalExchangeItem : public engine::Behaviour {
public:
    void SetInfo(const Com::Message::CommonComposeMsg& msg);
    void SetCntDesc();
    void SetItem();
    void SetCost();
    void SetBtn();
    void OnClickExchange();

    engine::Ref<GuiBagItem> bagItem;
    engine::Ref<UILabel> itemName;
    engine::Ref<GuiBagItem> needItem;
    engine::Ref<UILabel> needItemCnt, canExchangeCnt;
    engine::Ref<engine::GameObject> exchangeBtn;
    engine::Ref<UILabel> exchangeBtnLab;

    int32_t LeftCnt = 0;
    Com::Message::CommonComposeMsg _commonComposeMsg;
    bool _fitst = true;
};

class FestivalLoginAwdItem : public engine::Behaviour {
public:
    void OnEnable() override;
    void SetInfo(const Com::Message::LoginAwdMsg& msg);
    void SetDate(int32_t start);
    void SetItem(const std::string& reward);
    void SetBtn(int32_t id);
    void OnClickGet();

    engine::Ref<UILabel> desc;
    engine::Ref<engine::GameObject> getBtn;
    engine::Ref<UILabel> getBtnLab;
    engine::Ref<UITexture> receivedTex;
    std::vector<engine::Ref<GuiBagItem>> items;
    engine::Ref<UIGrid> grid;

    std::optional<Com::Message::LoginAwdMsg> _loginAwdMsg;
    bool _fitst = true;
};

class FestivalDoubleDropItem : public engine::Behaviour {
public:
    // The text link of an instance type's panel; empty for types without one.
    static std::string LinkOf(int32_t type);

    void OnEnable() override;
    void SetData(int32_t type);
    void OnClickGo();

    engine::Ref<Pad_Festival> GrandFather;
    engine::Ref<UILabel> CopyLevelName, LeftCnt;
    engine::Ref<UITexture> Flag;
    engine::Ref<engine::GameObject> GoBtn;
    engine::Ref<UILabel> GoBtnLab;
    int32_t _type = 0;

private:
    bool _bound = false;
};

// The active-point page's rows: what they show is their template's.
class FestivalActivePointTargetItem : public engine::Behaviour {
public:
    engine::Ref<UILabel> targetDesc, targetNum;
    engine::Ref<UISprite> targetSprite;
    engine::Ref<engine::GameObject> goTargetBtn;
    engine::Ref<UILabel> goTargetBtnLab;
};

class FestivalActivePointAwdItem : public engine::Behaviour {
public:
    engine::Ref<UILabel> needPointDesc;
    engine::Ref<UIGrid> grid;
    std::vector<engine::Ref<GuiBagItem>> items;
    engine::Ref<engine::GameObject> getBtn;
    engine::Ref<UILabel> getBtnLab;
    engine::Ref<engine::GameObject> NotReach;
};

namespace festivalrows {
// The reward slots of a row: the items of the reward text in the grid's slots, topped up with
// copies of the first slot; cells becomes every slot under the grid.
void ShowRewards(const std::string& reward, const engine::Ref<UIGrid>& grid, std::vector<engine::Ref<GuiBagItem>>& cells);
// The progress text of group "Festival" under enoughKey when done reaches need, else under
// notEnoughKey, with the done count (at most need unless capDone is false) and need.
std::string CntText(const char* notEnoughKey, const char* enoughKey, int32_t done, int32_t need, bool capDone = true);
// "start----end" of an activity window, each as month, day and time.
std::string DateRange(int32_t start, int32_t end);
void ClickSound();
}  // namespace festivalrows
