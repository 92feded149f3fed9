#pragma once
// The operator card activities: reward tiers that unlock when the role's recharge or consumption
// total reaches a threshold, read from the game server's web service (JSON answers of form posts),
// turned into sorted tier lists with a button state per tier, with their time texts; the level
// investment's amounts; and the gift-code redemption's result.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "features/card/item_card_data.h"
#include "hotfix/Hook.h"

namespace Com::Message {
class S_ACT_CODE_USE;
}

struct cards_data {
    uint32_t funcpar = 0;
    uint32_t tp = 0;
    // 1 reached with a code listed, 0 below the threshold, -1 reached without a code.
    int32_t btn_state = 0;
};

struct msg_cards : cards_data {
    std::string cardid;
    std::vector<std::string> cards;
    uint32_t compare_etm = 0, compare_stm = 0, comparetp = 0, funcetm = 0, funcpar1 = 0, funcstm = 0, functp = 0,
             maxcnt = 0, oldply = 0, tcyb = 0;
    uint32_t num = 0;
    int32_t st = 0;
    std::string lasttm;
};

// The recharge card record (`item_card_data`) and its fetched cards are the card subsystem's:
// features/card/item_card_data.h.

struct msg_retbndyb {
    uint32_t level = 0;
    uint32_t bndyb = 0;
};
struct msg_noretbndyb : msg_retbndyb {};

// An award configuration of the mail feature, by tier type; the layer that owns it fills
// CardData::_cardConfs.
struct msg_tpawds;

// One record per tier group once loading is complete; the lists are CardData's own.
struct charge_first {
    uint32_t tcyb = 0;
    const std::vector<msg_cards>* cards = nullptr;
};
struct day_charge_cumulate {
    uint32_t tcyb_day = 0;
    const std::vector<msg_cards>* cards = nullptr;
    const std::vector<msg_cards>* c_confSort = nullptr;
    uint32_t tp = 0;
};
struct _kf_charge_cumulate {
    uint32_t tcyb_kf = 0;
    const std::vector<msg_cards>* cards = nullptr;
    const std::vector<msg_cards>* c_confSort = nullptr;
};
struct consume_cumulate {
    uint32_t tcyb_xf = 0;
    const std::vector<msg_cards>* cards = nullptr;
    const std::vector<msg_cards>* c_confSort = nullptr;
};
struct time_consume_cumulate {
    int32_t tcyb_xf2 = 0;
    const std::vector<msg_cards>* cards = nullptr;
    const std::vector<msg_cards>* c_confSort = nullptr;
};
struct day_consume_cumulate {
    int32_t tcyb_day_xf = 0;
    const std::vector<msg_cards>* cards = nullptr;
    const std::vector<msg_cards>* c_confSort = nullptr;
};

// What the card activities hand the operator-activity panel (that panel's home sets them).
struct CardDataLinks {
    // The web form posts: "paycard" with its fields, and "card" for a tier's code.
    using Form = std::vector<std::pair<std::string, std::string>>;
    using Answer = std::function<void(const nlohmann::json&)>;
    std::function<void(const Form& form, Answer answer)> postPaycard;
    std::function<void(int32_t cid, int32_t tp, Answer answer)> postCard;
    static CardDataLinks& links();
};

// The operator-activity panel's side that the card activities call.
struct LGUINewKfActivityDataHooks {
    std::function<void(int32_t type, const std::string& text, int32_t value)> RefreshActivityInfo;
    std::function<void(uint32_t invest, uint32_t left)> SetInvestInfo;
    std::function<void(const std::vector<uint32_t>& amounts)> SetInvestNumber;
    std::function<void(bool canBuy)> SetBuySjTzBtnState;
    std::function<void(const std::vector<msg_cards>& tiers, int32_t tab)> _setShowData;
    std::function<void(int32_t tab)> hideRadio;
    // The first claimable daily tier, or null when none is.
    std::function<void(const msg_cards* tier)> OpenRemind;
    std::function<void(const std::vector<std::string>& codes)> OpenRemindOne;
    std::function<void(const msg_cards* tier)> OnGetAwardRes;
    std::function<void(const std::vector<msg_noretbndyb>& levels, uint32_t invest)> setUpLvlAwdList;
    static LGUINewKfActivityDataHooks& hooks();
};

class CardData;

// The award mail: the award and mail records belong to the social layer, whose installer sets
// these. Without them no award is mailable and nothing is queued.
struct CardMailLinks {
    std::function<bool(const CardData& cards, const msg_tpawds& award)> canMail;
    std::function<void(CardData& cards, const msg_tpawds& award)> addCardMail;
    // The award a script handed over (that layer reads its own record), null when it is none.
    std::function<const msg_tpawds*(const std::any& value)> awardOf;
    static CardMailLinks& links();
};

class CardData {
public:
    static constexpr int TYPE_FIRST_CHARGE = 0, TYPE_DAY_CUMULATE = 1, TYPE_KF_CUMULATE = 2, TYPE_CUMULATE_CHARGE = 3,
                         TYPE_CONSUME_CUMULATE = 4, TYPE_CONSUME_TIME_CUMULATE = 5, TYPE_COMMUTE_DAY_CONSUME = 6,
                         TYPE_CUMULATE_TIME_CHARGE = 7, TYPE_Hf_CUMULATE_TIME_CHARGE = 8,
                         TYPE_COM_CUMULATE_TIME_CHARGE = 9;
    // A tier list beyond this many entries is cut (logged).
    static constexpr size_t kMaxTiers = 1000;

    // The one instance of the game data (the data manager's cardData), or null before it exists.
    static inline std::function<CardData*()> Current;

    // --- web requests ---
    void GetCardData(uint32_t cust, int32_t tcyb);
    void php_get_card_id(uint32_t tp);
    void refresh_tcyb();

    // --- answers ---
    void ResTcyb(const nlohmann::json& answer);
    void ResTcybDay(const nlohmann::json& answer);
    void ResTcybKf(const nlohmann::json& answer);
    void on_selfdefine_req(const nlohmann::json& answer);
    void on_url_req_handler(const nlohmann::json& answer);
    void on_kfChargeCumulate_req(const nlohmann::json& answer);
    void on_ConsumeCumulate_req(const nlohmann::json& answer);
    void on_TimeConsumeCumulate_req(const nlohmann::json& answer);
    void on_DayConsumeCumulate_req(const nlohmann::json& answer);
    void ResSelfDefineReq(const std::vector<msg_cards>& list);
    void ResKfChargeCumulate(const nlohmann::json& answer);
    void _setKfCumulateChargeData(const nlohmann::json& answer);
    void ResConsumeCumulate(const std::optional<std::vector<msg_cards>>& list);
    void ResTimeConsumeCumulate(const std::optional<std::vector<msg_cards>>& list);
    using ConsumeSetter = void (CardData::*)(const std::optional<std::vector<msg_cards>>&);
    void ResConsumeGroup(const std::optional<std::vector<msg_cards>>& list, bool& loaded, ConsumeSetter set,
                         const std::vector<msg_cards>& tiers, std::vector<msg_cards>& sorted, int type);
    // Filled only by the hot-fix layer.
    void firstChargeShow() { CORV_HOTFIX_HOOK(void, "__CardData__firstChargeShow_Void__Delegate", this); }
    void _charge() { CORV_HOTFIX_HOOK(void, "__CardData___charge_Void__Delegate", this); }
    void setCumulateConsumeData(const std::optional<std::vector<msg_cards>>& arg0) {
        CORV_HOTFIX_HOOK(void, "__CardData__setCumulateConsumeData_List_Void__Delegate", this, arg0);
    }
    void setTimeCumulateConsumeData(const std::optional<std::vector<msg_cards>>& arg0) {
        CORV_HOTFIX_HOOK(void, "__CardData__setTimeCumulateConsumeData_List_Void__Delegate", this, arg0);
    }
    void refreshKfAwdCnt() { CORV_HOTFIX_HOOK(void, "__CardData__refreshKfAwdCnt_Void__Delegate", this); }
    // The tiers of an answer: a JSON array of at least one element, else none; cut at kMaxTiers.
    static std::optional<std::vector<msg_cards>> deepCloneMsgCards(const nlohmann::json& answer);
    // The same from the answer's text (not JSON: none).
    static std::optional<std::vector<msg_cards>> ReadTierList(std::string_view text);
    void SetPaycardData(const std::optional<std::vector<msg_cards>>& list);
    void updateCard(const msg_cards& tier);

    // --- tiers ---
    const std::vector<std::string>* getCardsByTp(uint32_t tp) const;
    const msg_cards* GetPayconf(uint32_t tp) const;
    const msg_cards* GetSelfDefineCard(uint32_t tp) const;
    uint32_t is_card_fetched(uint32_t tp) const;
    // --- award mail (through CardMailLinks) ---
    bool canMail(const msg_tpawds& award) const;
    void addCardMail(const msg_tpawds& award);
    // Awards queued for mailing, by tier type; absent until the first is queued.
    std::optional<std::map<uint32_t, std::shared_ptr<const msg_tpawds>>> _compensateCards;
    // The state of a tier against a total (reached counts an equal total).
    int32_t ButtonState(const msg_cards& tier, uint32_t total) const;
    void set_btn_state(msg_cards& tier, bool isDayCumulate) const;
    void _set_CumlativeRechargeBtn_state(msg_cards& tier) const {
        CORV_HOTFIX_HOOK(void, "__CardData___set_CumlativeRechargeBtn_state_Object_Void__Delegate", this, &tier);
        tier.btn_state = ButtonState(tier, _tcyb);
    }
    void _set_kfBtn_state(msg_cards& tier) const {
        CORV_HOTFIX_HOOK(void, "__CardData___set_kfBtn_state_Object_Void__Delegate", this, &tier);
        tier.btn_state = ButtonState(tier, _tcyb_kf);
    }
    void _set_TimeCumlativeRechargeBtn_state(msg_cards& tier, uint32_t ybnum) const {
        CORV_HOTFIX_HOOK(void, "__CardData___set_TimeCumlativeRechargeBtn_state_Object_UInt32_Void__Delegate", this,
                         &tier, ybnum);
        tier.btn_state = ButtonState(tier, ybnum);
    }
    void refreshCardsConf(const std::vector<msg_cards>& src, std::vector<msg_cards>& dst, int type) const;
    static std::vector<msg_cards> dataToArr(const std::vector<msg_cards>& list);
    void updateFunctpCards();
    void refresh_selfdefinecards_confs();
    void _refresCumulativeRecharge(const std::vector<msg_cards>& list);
    void setCumlativeRechargeData(const std::vector<msg_cards>& list);

    // --- load completion, tabs, reminders ---
    const msg_tpawds* get_tpawd(uint32_t tp) const;
    // Once every group has loaded and each tier has its award configuration: fun_cards_confs.
    void updataUngetTpawds();
    void fun_cards_confs();
    void onChargeRefresh(bool isdayorkf);
    void onRadioClk(int32_t idx);
    void onGetAwardRes(uint32_t tp);
    void eventFstChargeCB(const std::string* type);

    // --- texts ---
    std::string GetActTimeStr(const msg_cards& tier) const;
    // The time left to the tier's end; 0 left once it has passed.
    std::string getKfTimeStr2(const msg_cards& tier) const;
    static std::string DateText(uint32_t seconds);

    // --- level investment ---
    // The amounts still investable: each step of 1000, 3000, 5000, 10000 above invest, less
    // invest; the single 0 when none is.
    static std::vector<uint32_t> InvestNumbers(uint32_t invest);
    void _setUpLvlInvestInfo();
    void setRefresh(bool v) {
        CORV_HOTFIX_HOOK(void, "__CardData__setRefresh_Boolean_Void__Delegate", this, v);
        isRefresh = v;
    }
    // Plain accessors, left for patches to call (nothing in the client does).
    uint32_t getTcyb() const {
        CORV_HOTFIX_HOOK(uint32_t, "__CardData__getTcyb_UInt32__Delegate", this);
        return _tcyb;
    }
    bool IsFirstChargeGet() const {
        CORV_HOTFIX_HOOK(bool, "__CardData__IsFirstChargeGet_Boolean__Delegate", this);
        return _isFirChargeGetFlag;
    }
    int32_t get_endtm() const {
        CORV_HOTFIX_HOOK(int32_t, "__CardData__get_endtm_Int32__Delegate", this);
        return _endtm;
    }
    void set_endtm(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__CardData__set_endtm_Int32_Void__Delegate", this, v);
        _endtm = v;
    }
    const _kf_charge_cumulate& getDataKfchargeCumulate() const {
        CORV_HOTFIX_HOOK(const _kf_charge_cumulate&, "__CardData__getDataKfchargeCumulate_Object__Delegate", this);
        return _data_kfchargeCumulate;
    }
    const time_consume_cumulate& data_TimeConsumeCumulate() const {
        CORV_HOTFIX_HOOK(const time_consume_cumulate&, "__CardData__data_TimeConsumeCumulate_Object__Delegate", this);
        return _data_TimeConsumeCumulate;
    }
    const day_consume_cumulate& data_DayConsumeCumulate() const {
        CORV_HOTFIX_HOOK(const day_consume_cumulate&, "__CardData__data_DayConsumeCumulate_Object__Delegate", this);
        return _data_DayConsumeCumulate;
    }
    const std::vector<msg_cards>& GetFunctpCards() const {
        CORV_HOTFIX_HOOK(const std::vector<msg_cards>&, "__CardData__GetFunctpCards_List__Delegate", this);
        return _functpCards;
    }
    static int64_t getCardEndTm(const msg_cards& tier) {
        CORV_HOTFIX_HOOK(int64_t, "__CardData__getCardEndTm_Object_Int64__Delegate", nullptr, &tier);
        return int64_t(tier.funcetm);
    }
    void getAwardBytp(uint32_t arg0) {
        CORV_HOTFIX_HOOK(void, "__CardData__getAwardBytp_UInt32_Void__Delegate", this, arg0);
    }
    // The since-opening window: start (or "fromstartsever"), the text of key, the end.
    std::string getKfTimeStr(const std::string& key) const;
    void RefreshTouzi();
    void RefreshTouziState();
    void RefreshUplvl();
    void RefreshUplvlInvest() {
        CORV_HOTFIX_HOOK(void, "__CardData__RefreshUplvlInvest_Void__Delegate", this);
        _setUpLvlInvestInfo();
    }
    void initTZAwd();
    static void _sortArr(std::vector<msg_noretbndyb>& list);

    // --- gift code ---
    void UseCodeResult(const Com::Message::S_ACT_CODE_USE& msg);
    static std::string CodeResultText(int32_t result);

    uint32_t _tcyb = 0, _tcyb_day = 0, _tcyb_kf = 0;
    int32_t _tcyb_xf2 = 0, _tcyb_day_xf = 0;
    std::optional<std::map<uint32_t, msg_cards>> _payCardConfs;
    item_card_data _card;
    std::optional<std::map<uint32_t, std::shared_ptr<const msg_tpawds>>> _cardConfs;
    bool _init_flag = false;
    bool _init_flag_selfdefine = false;
    charge_first _data_chargeFirst;
    std::vector<msg_cards> _cards_chargeFirst;
    bool _init_flag_FirstCharge = false, _isFirChargeGetFlag = false;
    day_charge_cumulate _data_dayChargeCumulate;
    bool _init_flag_DayCumulateCharge = false;
    int32_t _endtm = 0;
    std::vector<msg_cards> _hfdaymsg_cards, _comdaymsg_cards;
    _kf_charge_cumulate _data_kfchargeCumulate;
    bool _init_flag_KfCumulateCharge = false;
    std::vector<msg_cards> _kfmsg_cards, _kfcards_conf_sort;
    uint32_t kf_starttm = 0, kf_endtm = 0;
    consume_cumulate _data_ConsumeCumulate;
    bool _init_flag_ConsumeCharge = false;
    std::vector<msg_cards> _consumemsg_cards, _consumecards_conf_sort;
    time_consume_cumulate _data_TimeConsumeCumulate;
    bool _init_flag_TimeConsumeCharge = false;
    std::vector<msg_cards> _time_consumemsg_cards, _time_consumecards_conf_sort;
    day_consume_cumulate _data_DayConsumeCumulate;
    std::vector<msg_cards> _day_consumemsg_cards, _day_consumecards_conf_sort;
    bool _isInitCumlativeRecharge = false;
    std::vector<msg_cards> _selfDefineCards;
    std::vector<msg_cards> _functpCards;
    std::vector<msg_cards> _cumulativeRechargeArr;
    std::vector<msg_cards> _cumlativeRechargeData, _cumlativeRechargeConfArr;
    std::vector<msg_cards> _daymsg_cards, _daycards_conf_sort;
    std::vector<msg_cards> _commsg_cards, _commsg_cards_sort;
    uint32_t _tcyb_com_setltiem = 0;
    int32_t _curIndex = -1;
    int32_t Weekday1 = 0;
    bool isRefresh = false;
    uint32_t invest = 0;
    // Held only by this object: a web answer that comes after the data was rebuilt (a return to
    // login) finds it gone and is dropped.
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};
