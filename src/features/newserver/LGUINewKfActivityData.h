#pragma once
// The server-opening recharge-rebate and investment pages' data (GameDataManager's
// lguiNewKfActivityData). The pages are drawn by the script layer: this class gives it the
// selected activity, the red-tip counters, the server time and time texts, and turns the pages'
// events into balance checks, dialogs and requests. The drawing slots have no compiled body.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct first_mode;
struct msg_cards;

class LGUINewKfActivityData {
public:
    // Index 2 daily cumulative recharge, 3 level-up investment, 4 cumulative recharge tab.
    std::array<int32_t, 6> ChargeBackRedTips{};
    int64_t _oneDay = 86400000;
    uint32_t _curSelectActMode = 0;
    std::string _curSelectActType;
    int32_t _curSelectActId = 0;
    std::string ItemsStr;
    uint32_t _awdInfoIdx = 0;
    int32_t canInvest = 0, nowLevel = 0, meiri = 0;
    int32_t danbi = 0;
    int32_t kaifu = 0;
    std::optional<std::string> aaaadd;  // kept for the script layer; absent, not empty

    // Server seconds (the connection's server milliseconds / 1000).
    int64_t getServerTime() const;
    // With the year: "y-m-d hh:mm:ss"; without: the stamp as a duration with unit words.
    std::string TimeStampToTime(int64_t stamp, bool isNeedYear) const;
    void SendTitleMessage(uint32_t mode, const std::string& type, int32_t id);
    void RefreshActivityInfo(uint32_t mode, const std::string& type, int32_t id);
    void _setItemStr(const std::string& text);
    const std::string& GetItemStr() const;
    // A page event: records the amount, then dispatches the type.
    void evtCallBack(const std::string& type, int32_t amount);
    void GetMeiri();
    void GetDanbi();
    void GetKaifu();
    void GetWeekAward();
    void Buytouzi();
    void setUpLvlAwdList(const std::vector<int32_t>& levels, int32_t investAmount);
    // The chosen tab's cards (only the tab decides the red tip; the cards are for the script layer).
    void _setShowData(const std::vector<msg_cards>& cards, int32_t tab);

    // Slots of the script layer (nothing without a script).
    void refreshFirModeInfo(const std::vector<first_mode>& arr);
    void SetGetBtnEnable(int32_t state, int32_t index);
    void GotoShop();
    void setTzBtnState(int32_t index, int32_t state);
    void SetBuyTzBtnState(int32_t state);
    void SetDay(int32_t day);
    void SetInvestInfo(int32_t invested, int32_t remaining);
    void SetInvestNumber(const std::vector<int32_t>& amounts);
    void SetBuySjTzBtnState(bool state);
    void hideRadio(int32_t tab);
    // The reward reply's tier and the reminders after a recharge refresh (null: no tier).
    void OnGetAwardRes(const msg_cards* card);
    void OpenRemind(const msg_cards* card);
    void OpenRemindOne(const std::vector<std::string>& cardIds);

private:
    void NotEnough();

    // Expires with the object: the dialogs it raised act only while it lives (the game data
    // replaces it on a renewal).
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
