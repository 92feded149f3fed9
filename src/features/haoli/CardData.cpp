/*
 * Loads recharge and consumption reward tiers from a web service, rates them against stored totals
 * and gives them to the activity page through hooks. GetCardData posts a request and routes the
 * answer: handlers of totals store a number and ask for a list, handlers of lists turn JSON into
 * msg_cards, file them by type and rebuild sorted copies. Flags record which groups have arrived;
 * updataUngetTpawds checks them and fun_cards_confs then sets _init_flag once, before which
 * several groups refuse a second list. onRadioClk and onChargeRefresh drive the page. The last
 * part opens chosen operations to scripts.
 */
#include "features/haoli/CardData.h"

#include <algorithm>
#include <any>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "common/DateTime.h"
#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_level_invest.h"
#include "engine/Log.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/CservicesRebateHall.h"
#include "features/role/RoleInfo.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/PlainRecord.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

using nlohmann::json;

namespace carddata {

// An integer member as the web service sends it (a number or its text); 0 when absent or none.
int64_t Int(const json& node, const char* key) {
    // An array, a text or a null answer has no members, so it reads as 0 here instead of making
    // find fail.
    if (!node.is_object()) return 0;
    auto it = node.find(key);
    if (it == node.end()) return 0;
    if (it->is_number_integer() || it->is_number_unsigned()) return it->get<int64_t>();
    if (it->is_number_float()) {
        // Out of range (or not a number) reads as 0 rather than an undefined conversion.
        const double d = it->get<double>();
        return d > -9.0e18 && d < 9.0e18 ? int64_t(d) : 0;
    }
    if (it->is_string()) {
        try {
            // stoll reads the leading number and ignores the rest, so "12abc" gives 12. Text
            // without a leading number, or with one too large for 64 bits, throws and ends as 0.
            return std::stoll(it->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    // Booleans, null, arrays and objects are not numbers and read as 0.
    return 0;
}

// Read as a signed 32-bit value, kept in the unsigned field as the game does.
uint32_t U32(const json& node, const char* key) { return uint32_t(int32_t(Int(node, key))); }

// A text comes back without its JSON quotes, and a number or boolean as it is written in JSON: 123
// gives "123". Null, an array or an object gives an empty text.
std::string Text(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number() || v.is_boolean()) return v.dump();
    return {};
}

// The message is dropped when there is no tooltip manager yet.
void Tip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Only the presence of the key counts, not its value. A tier list comes as an array and so is not
// an error by this test.
bool HasError(const json& answer) { return answer.is_object() && answer.contains("error"); }

// Investment steps and their cap.
constexpr uint32_t kInvestSteps[] = {1000, 3000, 5000, 10000};
// Equal to the last step above: at 10000 InvestNumbers finds no further step and the room left is
// 0. Change the two together.
constexpr uint32_t kInvestCap = 10000;

}  // namespace carddata

namespace cd = carddata;

// The slots are shared by the whole program and are reached through a mutable reference, so
// another layer can fill them in. They may still be empty, so test a slot before calling it.
CardDataLinks& CardDataLinks::links() {
    CORV_HOTFIX_HOOK(CardDataLinks&, "__CardDataLinks__links_CardDataLinks__Delegate", nullptr);
    static CardDataLinks l;
    return l;
}

// The page's callbacks. Card data tests each slot before calling it and so also works while no
// page has filled them in.
LGUINewKfActivityDataHooks& LGUINewKfActivityDataHooks::hooks() {
    CORV_HOTFIX_HOOK(LGUINewKfActivityDataHooks&,
                     "__LGUINewKfActivityDataHooks__hooks_LGUINewKfActivityDataHooks__Delegate", nullptr);
    static LGUINewKfActivityDataHooks h;
    return h;
}

// The mail layer's functions: canMail and addCardMail serve the methods of those names, and
// awardOf turns a script's value into an award for the script door.
CardMailLinks& CardMailLinks::links() {
    CORV_HOTFIX_HOOK(CardMailLinks&, "__CardMailLinks__links_CardMailLinks__Delegate", nullptr);
    static CardMailLinks l;
    return l;
}

// Exactly one of the two arguments picks the request and the other must be 0. tcyb 1 to 3 asks for
// a total, cust 1 for the self-defined tiers and cust 3 to 6 for one of the four lists. The call
// returns at once; the chosen handler runs when the answer comes.
void CardData::GetCardData(uint32_t cust, int32_t tcyb) {
    CORV_HOTFIX_HOOK(void, "__CardData__GetCardData_UInt32_Int32_Void__Delegate", this, cust, tcyb);
    using Handler = void (CardData::*)(const json&);
    CardDataLinks::Form form;
    Handler answer = nullptr;
    if (cust == 0 && tcyb >= 1 && tcyb <= 3) {
        form = {{"tcyb", std::to_string(tcyb)}};
        answer = tcyb == 1 ? &CardData::ResTcyb : tcyb == 2 ? &CardData::ResTcybDay : &CardData::ResTcybKf;
    } else if (tcyb == 0 && cust == 1) {
        form = {{"cust", "1"}};
        answer = &CardData::on_selfdefine_req;
    } else if (tcyb == 0 && cust >= 3 && cust <= 6) {
        form = {{"cust", std::to_string(cust)}};
        // Indexed by cust - 3, so the order is fixed: cust 5 gives index 2, the timed consumption
        // list. The range test above keeps the index within the four entries.
        static constexpr Handler kLists[] = {&CardData::on_kfChargeCumulate_req, &CardData::on_ConsumeCumulate_req,
                                             &CardData::on_TimeConsumeCumulate_req,
                                             &CardData::on_DayConsumeCumulate_req};
        answer = kLists[cust - 3];
    } else {
        // Other pairs send no request. This includes cust 2, which ResTcybKf passes.
        return;
    }
    const auto& post = CardDataLinks::links().postPaycard;
    if (!post) {
        engine::LogError("CardData: no web post for the card activities");
        return;
    }
    // The callback holds a bare this, which may be gone when the answer comes. The weak copy of
    // life_ tells this, so it must be tested before a member is touched.
    post(form, [this, life = std::weak_ptr<const char>(life_), answer](const json& node) {
        if (life.expired()) return engine::LogInfo("CardData: an answer for card data since rebuilt is dropped");
        (this->*answer)(node);
    });
}

void CardData::php_get_card_id(uint32_t tp) {
    CORV_HOTFIX_HOOK(void, "__CardData__php_get_card_id_UInt32_Void__Delegate", this, tp);
    const RoleInfo* role = PlayerManager::characterInfo;
    const auto& post = CardDataLinks::links().postCard;
    if (!post) {
        engine::LogError("CardData: no web post for the card codes");
        return;
    }
    // Without a role the request carries id 0. The answer goes to on_url_req_handler, which only
    // reports a failure; no code is stored here.
    post(role ? int32_t(role->cid) : 0, int32_t(tp), [this, life = std::weak_ptr<const char>(life_)](const json& node) {
        if (life.expired()) return engine::LogInfo("CardData: an answer for card data since rebuilt is dropped");
        on_url_req_handler(node);
    });
}

// Sends the three requests for totals without waiting in between, so the answers may come in a
// different order and no handler may rely on another having run.
void CardData::refresh_tcyb() {
    CORV_HOTFIX_HOOK(void, "__CardData__refresh_tcyb_Void__Delegate", this);
    GetCardData(0, 1);
    GetCardData(0, 2);
    GetCardData(0, 3);
}

void CardData::ResTcyb(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__ResTcyb_JsonData_Void__Delegate", this, &answer);
    _tcyb = uint32_t(cd::Int(answer, "tcyb"));
    // Rebuilds the sorted recharge tiers from the list already held, as the fresh list asked for
    // below comes only later.
    refreshCardsConf(_cumlativeRechargeData, _cumlativeRechargeConfArr, TYPE_CUMULATE_CHARGE);
    // fun_cards_confs fills the group record only once, so a later total has to be copied into it
    // here.
    _data_chargeFirst.tcyb = _tcyb;
    GetCardData(1, 0);
    firstChargeShow();
}

void CardData::ResTcybDay(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__ResTcybDay_JsonData_Void__Delegate", this, &answer);
    // An answer without the member stores 0, so a malformed answer resets the day total.
    _tcyb_day = uint32_t(cd::Int(answer, "tcyb_day"));
    _data_dayChargeCumulate.tcyb_day = _tcyb_day;
    GetCardData(3, 0);
}

void CardData::ResTcybKf(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__ResTcybKf_JsonData_Void__Delegate", this, &answer);
    // An answer that is not an object, or that lacks the member, sets this total to 0.
    // ResKfChargeCumulate also passes its first answer through here.
    _tcyb_kf = uint32_t(cd::Int(answer, "tcyb_kf"));
    _data_kfchargeCumulate.tcyb_kf = _tcyb_kf;
    GetCardData(2, 0);
}

// Turns the service's array into tier records. No value means the answer was not an array or was
// empty, so a caller that gets a list can count on at least one entry.
std::optional<std::vector<msg_cards>> CardData::deepCloneMsgCards(const json& answer) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<msg_cards>>, "__CardData__deepCloneMsgCards_Object_List__Delegate",
                     nullptr, &answer);
    if (!answer.is_array() || answer.empty()) return std::nullopt;
    std::vector<msg_cards> list;
    // The count is capped before the reserve, so an oversized answer cannot ask for a huge block.
    // The same limit caps the codes of each tier below.
    const size_t count = std::min(answer.size(), kMaxTiers);
    if (answer.size() > kMaxTiers)
        engine::LogErrorF("CardData: a tier list of {} entries is cut to {}", answer.size(), kMaxTiers);
    list.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const json& e = answer[i];
        msg_cards t;
        // An entry that is not an object still adds a default tier, so the list keeps the
        // positions and the capped count of the answer. Members that are missing read as 0.
        if (e.is_object()) {
            if (auto c = e.find("cards"); c != e.end() && c->is_array() && !c->empty()) {
                const size_t codes = std::min(c->size(), kMaxTiers);
                // A code that is not a text, number or boolean is kept as an empty text and still
                // counts as an entry.
                for (size_t k = 0; k < codes; ++k) t.cards.push_back(cd::Text((*c)[k]));
            }
            t.tp = cd::U32(e, "tp");
            t.functp = cd::U32(e, "functp");
            t.compare_etm = cd::U32(e, "compare_etm");
            t.compare_stm = cd::U32(e, "compare_stm");
            t.comparetp = cd::U32(e, "comparetp");
            t.funcetm = cd::U32(e, "funcetm");
            t.funcpar = cd::U32(e, "funcpar");
            t.funcpar1 = cd::U32(e, "funcpar1");
            t.funcstm = cd::U32(e, "funcstm");
            t.maxcnt = cd::U32(e, "maxcnt");
            t.oldply = cd::U32(e, "oldply");
            t.tcyb = cd::U32(e, "tcyb");
        }
        list.push_back(std::move(t));
    }
    return list;
}

std::optional<std::vector<msg_cards>> CardData::ReadTierList(std::string_view text) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<msg_cards>>, "__CardData__ReadTierList_String_List__Delegate", nullptr,
                     text);
    // The last argument turns parse exceptions off: bad text comes back as a discarded value,
    // which is tested next.
    json node = json::parse(text.begin(), text.end(), nullptr, false);
    if (node.is_discarded()) {
        engine::LogError("CardData: a tier list answer that is not JSON reads as none");
        return std::nullopt;
    }
    return deepCloneMsgCards(node);
}

// Merges by type instead of replacing the map: a type missing from the new list keeps its old
// record, and of two entries with one type the later wins. Without a list the map is left as it
// is, possibly still unset.
void CardData::SetPaycardData(const std::optional<std::vector<msg_cards>>& list) {
    CORV_HOTFIX_HOOK(void, "__CardData__SetPaycardData_List_Void__Delegate", this, list);
    if (!list) return;
    if (!_payCardConfs) _payCardConfs.emplace();
    for (const msg_cards& t : *list) (*_payCardConfs)[t.tp] = t;
}

// Keeps one record for each type in _card, which is where getCardsByTp looks for codes.
void CardData::updateCard(const msg_cards& tier) {
    CORV_HOTFIX_HOOK(void, "__CardData__updateCard_Object_Void__Delegate", this, &tier);
    if (!_card.cards) _card.cards.emplace();
    for (const std::shared_ptr<msg_cards>& c : *_card.cards)
        if (c && c->tp == tier.tp) {
            *c = tier;
            return;
        }
    _card.cards->push_back(std::make_shared<msg_cards>(tier));
}

void CardData::on_selfdefine_req(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__on_selfdefine_req_JsonData_Void__Delegate", this, &answer);
    if (cd::HasError(answer)) return;
    std::optional<std::vector<msg_cards>> list = deepCloneMsgCards(answer);
    // An empty answer stops here, so _init_flag_selfdefine stays unset and loading cannot complete
    // on it. The consumption groups differ: they count an empty answer as loaded.
    if (!list) return;
    SetPaycardData(list);
    // Codes are found only through _card, so the tiers are filed there before ResSelfDefineReq
    // rebuilds the lists.
    for (const msg_cards& t : *list) updateCard(t);
    ResSelfDefineReq(*list);
    if (const auto& refresh = LGUINewKfActivityDataHooks::hooks().RefreshActivityInfo) refresh(0, "", 0);
}

void CardData::on_url_req_handler(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__on_url_req_handler_JsonData_Void__Delegate", this, &answer);
    // 1 means success and shows nothing. Another value picks the error text by number, and an
    // answer without r reads as 0 and is reported too. The text "1" passes as well, since Int
    // reads numbers in texts.
    const int64_t r = cd::Int(answer, "r");
    if (r == 1) return;
    cd::Tip(common::GameTexts::Language("ServerErrorCode", std::to_string(r)));
}

// Null means that no tier of this type is known, while an empty list means a known tier without
// codes. The pointer leads into the live record, whose codes change with the next updateCard of
// that type.
const std::vector<std::string>* CardData::getCardsByTp(uint32_t tp) const {
    CORV_HOTFIX_HOOK(const std::vector<std::string>*, "__CardData__getCardsByTp_UInt32_List__Delegate", this, tp);
    if (!_card.cards) return nullptr;
    for (const std::shared_ptr<msg_cards>& c : *_card.cards)
        if (c && c->tp == tp) return &c->cards;
    return nullptr;
}

// Null covers both a map not loaded yet and an unknown type.
const msg_cards* CardData::GetPayconf(uint32_t tp) const {
    CORV_HOTFIX_HOOK(const msg_cards*, "__CardData__GetPayconf_UInt32_Object__Delegate", this, tp);
    if (!_payCardConfs) return nullptr;
    auto it = _payCardConfs->find(tp);
    return it == _payCardConfs->end() ? nullptr : &it->second;
}

// The pointer leads into _selfDefineCards and is void once ResSelfDefineReq replaces that list, so
// do not keep it.
const msg_cards* CardData::GetSelfDefineCard(uint32_t tp) const {
    CORV_HOTFIX_HOOK(const msg_cards*, "__CardData__GetSelfDefineCard_UInt32_Object__Delegate", this, tp);
    for (const msg_cards& c : _selfDefineCards)
        if (c.tp == tp) return &c;
    return nullptr;
}

// Returns the stored time of fetching, not a plain yes or no; 0 stands for a type that is not in
// the fetched list.
uint32_t CardData::is_card_fetched(uint32_t tp) const {
    CORV_HOTFIX_HOOK(uint32_t, "__CardData__is_card_fetched_UInt32_UInt32__Delegate", this, tp);
    if (!_card.fetched_cards) return 0;
    for (const std::shared_ptr<msg_fetched_cards>& f : *_card.fetched_cards)
        if (f && f->tp == tp) return f->tm;
    return 0;
}

bool CardData::canMail(const msg_tpawds& award) const {
    CORV_HOTFIX_HOOK(bool, "__CardData__canMail_msg_tpawds_Boolean__Delegate", this, &award);
    const auto& hook = CardMailLinks::links().canMail;
    // Without the mail layer's function the answer is no.
    return hook && hook(*this, award);
}

void CardData::addCardMail(const msg_tpawds& award) {
    CORV_HOTFIX_HOOK(void, "__CardData__addCardMail_msg_tpawds_Void__Delegate", this, &award);
    if (const auto& hook = CardMailLinks::links().addCardMail) hook(*this, award);
}

// Gives 1 when the total is reached and a code is there, -1 when it is reached without a code, and
// 0 when it is not reached. With funcpar 500, a total of 500 gives 1 or -1 by the codes, and 499
// gives 0.
int32_t CardData::ButtonState(const msg_cards& tier, uint32_t total) const {
    CORV_HOTFIX_HOOK(int32_t, "__CardData__ButtonState_Object_UInt32_Int32__Delegate", this, &tier, total);
    const std::vector<std::string>* codes = getCardsByTp(tier.tp);
    const bool reached = total >= tier.funcpar;
    if (reached && codes && !codes->empty()) return 1;
    return reached ? -1 : 0;
}

// The flag picks the total to rate against: the day's for daily tiers, else the overall one.
void CardData::set_btn_state(msg_cards& tier, bool isDayCumulate) const {
    CORV_HOTFIX_HOOK(void, "__CardData__set_btn_state_Object_Boolean_Void__Delegate", this, &tier, isDayCumulate);
    tier.btn_state = ButtonState(tier, isDayCumulate ? _tcyb_day : _tcyb);
}

// Makes dst a copy of src ordered by rising threshold and rates each copied tier by the rule of
// its type; src is not changed. A type without a branch below, such as TYPE_KF_CUMULATE, is only
// copied and sorted, so its tiers keep the btn_state they had in src.
void CardData::refreshCardsConf(const std::vector<msg_cards>& src, std::vector<msg_cards>& dst, int type) const {
    CORV_HOTFIX_HOOK(void, "__CardData__refreshCardsConf_List_List_Int32_Void__Delegate", this, src, dst, type);
    dst = src;
    std::sort(dst.begin(), dst.end(), [](const msg_cards& a, const msg_cards& b) { return a.funcpar < b.funcpar; });
    for (msg_cards& t : dst) {
        if (type == TYPE_DAY_CUMULATE) set_btn_state(t, true);
        else if (type == TYPE_CUMULATE_CHARGE) _set_CumlativeRechargeBtn_state(t);
        else if (type == TYPE_CUMULATE_TIME_CHARGE) _set_TimeCumlativeRechargeBtn_state(t, 0);
        else if (type == TYPE_COM_CUMULATE_TIME_CHARGE) _set_TimeCumlativeRechargeBtn_state(t, _tcyb_com_setltiem);
    }
}

// Returns a new list ordered by type number, not by threshold, and leaves the stored list as it
// is.
std::vector<msg_cards> CardData::dataToArr(const std::vector<msg_cards>& list) {
    CORV_HOTFIX_HOOK(std::vector<msg_cards>, "__CardData__dataToArr_List_List__Delegate", nullptr, list);
    std::vector<msg_cards> out = list;
    std::sort(out.begin(), out.end(), [](const msg_cards& a, const msg_cards& b) { return a.tp < b.tp; });
    return out;
}

// Splits the self-defined tiers by functp: 1 goes to _functpCards and 4 to _cumulativeRechargeArr.
// Other values stay in _selfDefineCards only. Both lists are emptied first, so a second run does
// not double them.
void CardData::updateFunctpCards() {
    CORV_HOTFIX_HOOK(void, "__CardData__updateFunctpCards_Void__Delegate", this);
    _functpCards.clear();
    _cumulativeRechargeArr.clear();
    for (const msg_cards& t : _selfDefineCards) {
        if (t.functp == 1) _functpCards.push_back(t);
        else if (t.functp == 4) _cumulativeRechargeArr.push_back(t);
    }
    const auto byPar = [](const msg_cards& a, const msg_cards& b) { return a.funcpar < b.funcpar; };
    std::sort(_functpCards.begin(), _functpCards.end(), byPar);
    std::sort(_cumulativeRechargeArr.begin(), _cumulativeRechargeArr.end(), byPar);
    // Handed on only after sorting. The callee may refuse the list, so _cumulativeRechargeArr can
    // be newer than _cumlativeRechargeData, the stored copy that the page is shown.
    _refresCumulativeRecharge(_cumulativeRechargeArr);
    refreshCardsConf(_commsg_cards, _commsg_cards_sort, TYPE_COM_CUMULATE_TIME_CHARGE);
}

std::string CardData::DateText(uint32_t seconds) {
    CORV_HOTFIX_HOOK(std::string, "__CardData__DateText_UInt32_String__Delegate", nullptr, seconds);
    // Widened before the multiplication: present-day seconds times 1000 do not fit in 32 bits.
    const common::DateTime t = common::DateTime::LocalFromUtcMillis(int64_t(seconds) * 1000);
    // Parts are not padded, and two spaces part date and time: five past nine on 5 March 2024
    // reads "2024/3/5  9:5".
    return std::to_string(t.Year()) + "/" + std::to_string(t.Month()) + "/" + std::to_string(t.Day()) + "  " +
           std::to_string(t.Hour()) + ":" + std::to_string(t.Minute());
}

// A zero time means that the side is open. Start and end give both dates, a start alone gives the
// date and the forever text, an end alone gives the start text and the date, and neither gives the
// forever text alone.
std::string CardData::GetActTimeStr(const msg_cards& tier) const {
    CORV_HOTFIX_HOOK(std::string, "__CardData__GetActTimeStr_Object_String__Delegate", this, &tier);
    const std::string forever = common::GameTexts::Language("chargeBack", "forever");
    const std::string pattern = common::GameTexts::Language("chargeBack", "timeto2");
    if (tier.funcstm != 0)
        return DebugTrace::Printf(pattern, DateText(tier.funcstm), tier.funcetm == 0 ? forever : DateText(tier.funcetm));
    if (tier.funcetm == 0) return forever;
    return DebugTrace::Printf(pattern, common::GameTexts::Language("chargeBack", "starttime"), DateText(tier.funcetm));
}

std::string CardData::getKfTimeStr2(const msg_cards& tier) const {
    CORV_HOTFIX_HOOK(std::string, "__CardData__getKfTimeStr2_Object_String__Delegate", this, &tier);
    // A tier without an end is formatted from a fixed 1, while one whose end has passed is
    // formatted from 0, so the two calls differ.
    if (tier.funcetm == 0) return TimerManager::time_ydms(1, false);
    const int64_t now = TimerManager::Main().GetServerMilliseconds() / 1000;
    // After the end nothing is left (the unsigned difference would wrap to years).
    const int64_t left = int64_t(tier.funcetm) - now;
    return TimerManager::time_ydms(left > 0 ? uint32_t(left) : 0u, false);
}

std::string CardData::getKfTimeStr(const std::string& key) const {
    CORV_HOTFIX_HOOK(std::string, "__CardData__getKfTimeStr_String_String__Delegate", this, key);
    auto at = [](uint32_t seconds) {
        return UIUtility::strGetFormatTime(TimerManager::Main().ConvertIntDateTime(double(seconds)));
    };
    // A zero start is worded as since the server opened. The text under key goes between start and
    // end, so key picks the joining words.
    const std::string start = kf_starttm == 0 ? common::GameTexts::Language("chargeBack", "fromstartsever") : at(kf_starttm);
    return start + common::GameTexts::Language("chargeBack", key) + at(kf_endtm);
}

std::vector<uint32_t> CardData::InvestNumbers(uint32_t invest) {
    CORV_HOTFIX_HOOK(std::vector<uint32_t>, "__CardData__InvestNumbers_UInt32_List__Delegate", nullptr, invest);
    std::vector<uint32_t> out;
    // Offers the amounts that lift the investment to each higher step: 0 gives 1000, 3000, 5000
    // and 10000, and 3000 gives 2000 and 7000. The strict test also keeps the unsigned difference
    // from wrapping.
    for (uint32_t step : cd::kInvestSteps)
        if (step > invest) out.push_back(step - invest);
    // At or above the last step a single 0 is returned, so the page does not get an empty list.
    if (out.empty()) out.push_back(0);
    return out;
}

void CardData::_setUpLvlInvestInfo() {
    CORV_HOTFIX_HOOK(void, "__CardData___setUpLvlInvestInfo_Void__Delegate", this);
    const auto& h = LGUINewKfActivityDataHooks::hooks();
    std::vector<msg_noretbndyb> levels;
    // Without the table the page gets an empty level list; the calls below still run. Only the
    // level is filled in for each row.
    if (const auto* table = LoadConfigManager::LevelInvestContainer)
        for (const T_base_level_invest& row : table->list) {
            msg_noretbndyb l;
            l.level = uint32_t(row.LEVEL);
            levels.push_back(l);
        }
    // The test guards the unsigned difference: 4000 leaves 6000, while an investment above the cap
    // leaves 0 instead of wrapping.
    if (h.SetInvestInfo) h.SetInvestInfo(invest, invest < cd::kInvestCap ? cd::kInvestCap - invest : 0);
    if (h.SetInvestNumber) h.SetInvestNumber(InvestNumbers(invest));
    // Buying is open up to 9999 and closed from 10000 on.
    if (h.SetBuySjTzBtnState) h.SetBuySjTzBtnState(invest <= cd::kInvestCap - 1);
    if (h.setUpLvlAwdList) h.setUpLvlAwdList(levels, invest);
}

// Only 0 and 1 are refusals, an invalid or used code and a second code of one kind. Other values,
// negative ones too, give the text that the reward was mailed.
std::string CardData::CodeResultText(int32_t result) {
    CORV_HOTFIX_HOOK(std::string, "__CardData__CodeResultText_Int32_String__Delegate", nullptr, result);
    if (result == 0) return "激活码无效或已使用";
    if (result == 1) return "同种类型激活码只能使用一个";
    return "激活码奖励已发送至邮箱";
}

void CardData::UseCodeResult(const Com::Message::S_ACT_CODE_USE& msg) {
    CORV_HOTFIX_HOOK(void, "__CardData__UseCodeResult_S_ACT_CODE_USE_Void__Delegate", this, &msg);
    cd::Tip(CodeResultText(msg.result()));
}

// --- the since-opening and consumption groups ---

void CardData::ResSelfDefineReq(const std::vector<msg_cards>& list) {
    CORV_HOTFIX_HOOK(void, "__CardData__ResSelfDefineReq_List_Void__Delegate", this, list);
    // Set before updataUngetTpawds runs below, which returns at once while this flag is missing.
    _init_flag_selfdefine = true;
    _selfDefineCards = list;
    // Reads _selfDefineCards, so the new list must already be in place.
    refresh_selfdefinecards_confs();
    updataUngetTpawds();
}

void CardData::refresh_selfdefinecards_confs() {
    CORV_HOTFIX_HOOK(void, "__CardData__refresh_selfdefinecards_confs_Void__Delegate", this);
    updateFunctpCards();
    // Shown after the split, as onRadioClk gives the page _functpCards for the first tab.
    onChargeRefresh(true);
}

// The first list is always taken. Later ones are taken only once _init_flag is set; one that comes
// in between is dropped, and the old tiers with their sorted copy stay.
void CardData::_refresCumulativeRecharge(const std::vector<msg_cards>& list) {
    CORV_HOTFIX_HOOK(void, "__CardData___refresCumulativeRecharge_List_Void__Delegate", this, list);
    if (!_isInitCumlativeRecharge) {
        _isInitCumlativeRecharge = true;
        setCumlativeRechargeData(list);
        updataUngetTpawds();
    } else if (_init_flag) {
        setCumlativeRechargeData(list);
    } else {
        return;
    }
    refreshCardsConf(_cumlativeRechargeData, _cumlativeRechargeConfArr, TYPE_CUMULATE_CHARGE);
}

void CardData::setCumlativeRechargeData(const std::vector<msg_cards>& list) {
    CORV_HOTFIX_HOOK(void, "__CardData__setCumlativeRechargeData_List_Void__Delegate", this, list);
    _cumlativeRechargeData.clear();
    // A later duplicate of a type wins.
    for (const msg_cards& t : list) {
        // Type 0 is what a missing or unreadable tp gives, so such a tier is left out.
        if (t.tp == 0) continue;
        updateCard(t);
        auto same = std::find_if(_cumlativeRechargeData.begin(), _cumlativeRechargeData.end(),
                                 [&t](const msg_cards& c) { return c.tp == t.tp; });
        if (same != _cumlativeRechargeData.end()) *same = t;
        else _cumlativeRechargeData.push_back(t);
    }
    // Rated after the loop, when duplicates are settled and updateCard has filed the codes of each
    // tier kept.
    for (msg_cards& t : _cumlativeRechargeData) _set_CumlativeRechargeBtn_state(t);
    refreshKfAwdCnt();
}

void CardData::on_kfChargeCumulate_req(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__on_kfChargeCumulate_req_JsonData_Void__Delegate", this, &answer);
    if (cd::HasError(answer)) return;
    SetPaycardData(deepCloneMsgCards(answer));
    // Gets the raw answer, not the tier list, because the activity's start and end are read from
    // the answer's own members.
    ResKfChargeCumulate(answer);
}

// The first answer marks the group as loaded. Later ones take effect only after loading is
// complete, and one that comes between the two is ignored.
void CardData::ResKfChargeCumulate(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__ResKfChargeCumulate_Object_Void__Delegate", this, &answer);
    if (!_init_flag_KfCumulateCharge) {
        _setKfCumulateChargeData(answer);
        // Must come before the completion check on the next line, which returns while this flag is
        // unset.
        _init_flag_KfCumulateCharge = true;
        updataUngetTpawds();
        ResTcybKf(answer);
    } else if (_init_flag) {
        _setKfCumulateChargeData(answer);
        refreshCardsConf(_kfmsg_cards, _kfcards_conf_sort, TYPE_KF_CUMULATE);
        onChargeRefresh(false);
    }
}

void CardData::_setKfCumulateChargeData(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData___setKfCumulateChargeData_Object_Void__Delegate", this, &answer);
    // For a text, json's empty() is false even when it holds no characters, so that case needs a
    // test of its own. Such answers leave the stored tiers and times alone.
    if (answer.is_null() || answer.empty() || (answer.is_string() && answer.get_ref<const std::string&>().empty()))
        return;
    _kfmsg_cards.clear();
    // Each time is taken only when the answer has it; otherwise the old one stays, and
    // getKfTimeStr goes on showing it.
    if (answer.is_object() && answer.contains("funcetm")) kf_endtm = cd::U32(answer, "funcetm");
    if (answer.is_object() && answer.contains("funcstm")) kf_starttm = cd::U32(answer, "funcstm");
    refreshKfAwdCnt();
}

void CardData::on_ConsumeCumulate_req(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__on_ConsumeCumulate_req_JsonData_Void__Delegate", this, &answer);
    if (cd::HasError(answer)) return;
    std::optional<std::vector<msg_cards>> list = deepCloneMsgCards(answer);
    SetPaycardData(list);
    // Called even without a list, so that an empty answer still marks the group as loaded. An
    // error answer returned earlier and leaves it unloaded, which holds up completion.
    ResConsumeCumulate(list);
}

void CardData::ResConsumeCumulate(const std::optional<std::vector<msg_cards>>& list) {
    CORV_HOTFIX_HOOK(void, "__CardData__ResConsumeCumulate_List_Void__Delegate", this, list);
    // Hands over the group's own flag, setter and lists; the timed group below does the same with
    // its set, so both follow one load rule.
    ResConsumeGroup(list, _init_flag_ConsumeCharge, &CardData::setCumulateConsumeData, _consumemsg_cards,
                    _consumecards_conf_sort, TYPE_CONSUME_CUMULATE);
}

// A consumption group's answer: the first marks the group loaded; later ones re-rate and show it
// only once loading is complete.
void CardData::ResConsumeGroup(const std::optional<std::vector<msg_cards>>& list, bool& loaded, ConsumeSetter set,
                               const std::vector<msg_cards>& tiers, std::vector<msg_cards>& sorted, int type) {
    if (!loaded) {
        (this->*set)(list);
        // loaded refers to the group's member flag, so setting it here is what updataUngetTpawds
        // sees on the next line.
        loaded = true;
        updataUngetTpawds();
        // tiers refers to the group's member list and is read only after the setter ran. Copying
        // from it earlier would sort the old tiers.
        refreshCardsConf(tiers, sorted, type);
    } else if (_init_flag) {
        (this->*set)(list);
        refreshCardsConf(tiers, sorted, type);
        // Only a later answer redraws the page; the first one just fills the data.
        onChargeRefresh(true);
    }
}

void CardData::on_TimeConsumeCumulate_req(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__on_TimeConsumeCumulate_req_JsonData_Void__Delegate", this, &answer);
    if (cd::HasError(answer)) return;
    std::optional<std::vector<msg_cards>> list = deepCloneMsgCards(answer);
    SetPaycardData(list);
    ResTimeConsumeCumulate(list);
}

void CardData::ResTimeConsumeCumulate(const std::optional<std::vector<msg_cards>>& list) {
    CORV_HOTFIX_HOOK(void, "__CardData__ResTimeConsumeCumulate_List_Void__Delegate", this, list);
    ResConsumeGroup(list, _init_flag_TimeConsumeCharge, &CardData::setTimeCumulateConsumeData, _time_consumemsg_cards,
                    _time_consumecards_conf_sort, TYPE_CONSUME_TIME_CUMULATE);
}

void CardData::on_DayConsumeCumulate_req(const json& answer) {
    CORV_HOTFIX_HOOK(void, "__CardData__on_DayConsumeCumulate_req_JsonData_Void__Delegate", this, &answer);
    if (cd::HasError(answer)) return;
    // Files the records for GetPayconf only. This list sets no group flag, and the completion
    // check does not wait for one.
    SetPaycardData(deepCloneMsgCards(answer));
}

// --- load completion ---

const msg_tpawds* CardData::get_tpawd(uint32_t tp) const {
    CORV_HOTFIX_HOOK(const msg_tpawds*, "__CardData__get_tpawd_UInt32_Object__Delegate", this, tp);
    // A null result stands for no table, an unknown type or an empty entry, so one test is enough
    // for the caller.
    if (!_cardConfs) return nullptr;
    auto it = _cardConfs->find(tp);
    return it == _cardConfs->end() ? nullptr : it->second.get();
}

// Called after a group loads and does nothing until the last condition holds: five group flags are
// set, and each tier in the nine lists has an award record. One tier type without a record stops
// completion until a later call finds it.
void CardData::updataUngetTpawds() {
    CORV_HOTFIX_HOOK(void, "__CardData__updataUngetTpawds_Void__Delegate", this);
    if (!_init_flag_selfdefine || !_init_flag_DayCumulateCharge || !_init_flag_KfCumulateCharge ||
        !_init_flag_ConsumeCharge || !_init_flag_TimeConsumeCharge)
        return;
    for (const std::vector<msg_cards>* list :
         {&_hfdaymsg_cards, &_commsg_cards, &_comdaymsg_cards, &_daymsg_cards, &_selfDefineCards, &_kfmsg_cards,
          &_consumemsg_cards, &_time_consumemsg_cards, &_day_consumemsg_cards})
        for (const msg_cards& t : *list)
            if (!get_tpawd(t.tp)) return;
    // Also needs the first charge flag, which is tested there, so reaching this line does not yet
    // mean completion.
    fun_cards_confs();
}

void CardData::fun_cards_confs() {
    CORV_HOTFIX_HOOK(void, "__CardData__fun_cards_confs_Void__Delegate", this);
    // Runs to the end once: _init_flag makes later calls return here.
    if (_init_flag || !_init_flag_FirstCharge || !_init_flag_DayCumulateCharge || !_init_flag_KfCumulateCharge ||
        !_init_flag_ConsumeCharge || !_init_flag_TimeConsumeCharge)
        return;
    _init_flag = true;
    // The records copy the totals but point at the member lists. Refilling a list in place
    // therefore shows through them, while a changed total must be copied in again, as ResTcyb
    // does.
    _data_chargeFirst = {_tcyb, &_cards_chargeFirst};
    _data_dayChargeCumulate.tcyb_day = _tcyb_day;
    _data_dayChargeCumulate.cards = &_daymsg_cards;
    _data_dayChargeCumulate.c_confSort = &_daycards_conf_sort;
    _data_kfchargeCumulate = {_tcyb_kf, &_kfmsg_cards, &_kfcards_conf_sort};
    _data_ConsumeCumulate = {_tcyb_day, &_consumemsg_cards, &_consumecards_conf_sort};
    _data_TimeConsumeCumulate = {_tcyb_xf2, &_time_consumemsg_cards, &_time_consumecards_conf_sort};
    _data_DayConsumeCumulate = {_tcyb_day_xf, &_day_consumemsg_cards, &_day_consumecards_conf_sort};
}

// --- tabs and reminders ---

void CardData::onChargeRefresh(bool isdayorkf) {
    CORV_HOTFIX_HOOK(void, "__CardData__onChargeRefresh_Boolean_Void__Delegate", this, isdayorkf);
    // Replays the current tab, which also sends that tab's requests again, so each refresh costs
    // network traffic.
    onRadioClk(_curIndex);
    const auto& h = LGUINewKfActivityDataHooks::hooks();
    const auto claimable = [](const msg_cards& t) { return t.btn_state == 1; };
    if (isdayorkf) {
        auto it = std::find_if(_daycards_conf_sort.begin(), _daycards_conf_sort.end(), claimable);
        // Called even when no daily tier can be claimed; null then tells the page so. The pointer
        // leads into the sorted list, which the next refresh rebuilds, so the page must not keep
        // it.
        if (h.OpenRemind) h.OpenRemind(it == _daycards_conf_sort.end() ? nullptr : &*it);
        return;
    }
    // A claimable since-opening tier ends the call without a reminder. Otherwise only the first
    // functp tier with codes is offered, in order of threshold.
    if (std::any_of(_kfcards_conf_sort.begin(), _kfcards_conf_sort.end(), claimable)) return;
    for (const msg_cards& t : _functpCards) {
        const std::vector<std::string>* codes = getCardsByTp(t.tp);
        if (codes && !codes->empty()) {
            if (h.OpenRemindOne) h.OpenRemindOne(*codes);
            return;
        }
    }
}

void CardData::onRadioClk(int32_t idx) {
    CORV_HOTFIX_HOOK(void, "__CardData__onRadioClk_Int32_Void__Delegate", this, idx);
    const auto& h = LGUINewKfActivityDataHooks::hooks();
    // Sent on each call, also for an index without a tab of its own and for replays from
    // onChargeRefresh.
    CservicesRebateHall::SendRebateHallOpenSumPayInfo();
    // Stored before the switch, since onGetAwardRes and the next onChargeRefresh go by it.
    _curIndex = idx;
    switch (idx) {
        case 0:
            CservicesRebateHall::SendGetPlayerWealthExt();
            if (h._setShowData) h._setShowData(_functpCards, 0);
            break;
        case 1:
            // Shown by type number, not by threshold; tab 0 instead gets _functpCards, which is
            // sorted by threshold.
            if (h._setShowData) h._setShowData(dataToArr(_daymsg_cards), 1);
            break;
        case 2:
            CservicesRebateHall::SendGetPlayerWealthExt();
            if (h._setShowData) h._setShowData(dataToArr(_cumlativeRechargeData), 2);
            break;
        case 3: RefreshTouzi(); break;
        case 4: RefreshUplvl(); break;
        default: break;
    }
    // The cumulative recharge tab stays while a tier is still to claim and its activity runs.
    const std::vector<msg_cards> arr = dataToArr(_cumlativeRechargeData);
    // State 0, not reached yet, counts as open just as 1 does; only when all tiers are at -1 is
    // the tab finished.
    const bool open = std::any_of(arr.begin(), arr.end(), [](const msg_cards& t) { return t.btn_state != -1; });
    // The list is ordered by type, so the tier with the lowest type number decides the end time
    // for all. Its seconds are widened before becoming milliseconds. An end of 0 counts as over
    // and hides the tab.
    if (!arr.empty() && open && TimerManager::Main().GetServerMilliseconds() < int64_t(arr.front().funcetm) * 1000)
        return;
    if (h.hideRadio) h.hideRadio(2);
}

void CardData::onGetAwardRes(uint32_t tp) {
    CORV_HOTFIX_HOOK(void, "__CardData__onGetAwardRes_UInt32_Void__Delegate", this, tp);
    const auto& h = LGUINewKfActivityDataHooks::hooks();
    if (_curIndex < 0 || _curIndex > 6) {
        // An index outside 0 to 6 is no tab, and the page gets null. Inside the range, a type that
        // is not found makes no call at all.
        if (h.OnGetAwardRes) h.OnGetAwardRes(nullptr);
        return;
    }
    const msg_cards* tier = nullptr;
    if (_curIndex == 0) {
        tier = GetSelfDefineCard(tp);
    } else if (_curIndex == 1 || _curIndex == 3) {
        // Tabs 1 and 3 both search the daily tiers. The loop does not stop at a match, so of two
        // tiers with one type the later is used.
        for (const msg_cards& t : _daymsg_cards)
            if (t.tp == tp) tier = &t;
    }
    if (tier && h.OnGetAwardRes) h.OnGetAwardRes(tier);
}

void CardData::eventFstChargeCB(const std::string* type) {
    CORV_HOTFIX_HOOK(void, "__CardData__eventFstChargeCB_String_Void__Delegate", this, type);
    if (!type) return;
    if (*type == "getgift") {
        // Needs a nonzero total and at least one first charge tier, and asks for a code of the
        // first tier only. Otherwise the click has no effect.
        if (_tcyb != 0 && !_cards_chargeFirst.empty()) php_get_card_id(_cards_chargeFirst.front().tp);
    } else if (*type == "charge") {
        _charge();
    }
}

// --- investments ---

void CardData::RefreshTouzi() {
    CORV_HOTFIX_HOOK(void, "__CardData__RefreshTouzi_Void__Delegate", this);
    RefreshTouziState();
}

void CardData::RefreshTouziState() {
    CORV_HOTFIX_HOOK(void, "__CardData__RefreshTouziState_Void__Delegate", this);
    // isRefresh skips exactly one request: when it is set, this call sends nothing and clears it,
    // and the next call asks again.
    if (!isRefresh) CservicesRebateHall::SendRebateHallWeekInvestInfo();
    isRefresh = false;
}

void CardData::RefreshUplvl() {
    CORV_HOTFIX_HOOK(void, "__CardData__RefreshUplvl_Void__Delegate", this);
    // The page is refreshed right after sending, without waiting for the answer, so it first works
    // with the data already held.
    CServicesHaoli::SendLevelInvestInfo();
    RefreshUplvlInvest();
}

void CardData::initTZAwd() {
    CORV_HOTFIX_HOOK(void, "__CardData__initTZAwd_Void__Delegate", this);
    RefreshTouzi();
    RefreshUplvl();
}

void CardData::_sortArr(std::vector<msg_noretbndyb>& list) {
    CORV_HOTFIX_HOOK(void, "__CardData___sortArr_List_Void__Delegate", nullptr, list);
    // Adding to pass instead of subtracting from the size keeps the unsigned test right for an
    // empty list.
    for (size_t pass = 0; pass + 1 < list.size(); ++pass) {
        bool swapped = false;
        for (size_t i = 0; i + 1 < list.size() - pass; ++i)
            if (list[i].level > list[i + 1].level) {
                std::swap(list[i], list[i + 1]);
                swapped = true;
            }
        if (!swapped) break;
    }
}

namespace {
// The operator-card operations no built-in code calls are left to the hot-fix layer: a static-call
// door of the data's name runs each on the game data's instance (a logged error without one).
class CardDataDoor : public engine::Object {};
CardData* CardsForScript(const char* op) {
    // Looked up anew on each call, so a script reaches the current card data and not an instance
    // that has since been replaced.
    CardData* cards = CardData::Current ? CardData::Current() : nullptr;
    if (!cards) engine::LogError(std::string("CardData door: no card data for ") + op);
    return cards;
}
// A tier or award type from a script: a negative one is no type.
bool TypeFromScript(int64_t tp, const char* op) {
    // Tested on the 64-bit value before the callers narrow it: -1 would become 4294967295, and
    // 4294967296 would become 0.
    if (tp >= 0 && tp <= int64_t(UINT32_MAX)) return true;
    engine::LogError(std::string("CardData door: ") + op + " got no type: " + std::to_string(tp));
    return false;
}
void ScriptRefreshTcyb() {
    if (CardData* c = CardsForScript("refresh_tcyb")) c->refresh_tcyb();
}
void ScriptEventFstChargeCB(std::string type) {
    // The pointer is to this call's own copy of the text and is valid only while the call runs.
    if (CardData* c = CardsForScript("eventFstChargeCB")) c->eventFstChargeCB(&type);
}
void ScriptOnGetAwardRes(int64_t tp) {
    // The type is tested before the card data is looked up, so a bad number logs one error and not
    // two.
    if (!TypeFromScript(tp, "onGetAwardRes")) return;
    if (CardData* c = CardsForScript("onGetAwardRes")) c->onGetAwardRes(uint32_t(tp));
}
void ScriptGetAwardBytp(int64_t tp) {
    if (!TypeFromScript(tp, "getAwardBytp")) return;
    if (CardData* c = CardsForScript("getAwardBytp")) c->getAwardBytp(uint32_t(tp));
}
void ScriptInitTZAwd() {
    if (CardData* c = CardsForScript("initTZAwd")) c->initTZAwd();
}
std::string ScriptGetKfTimeStr(std::string key) {
    CardData* c = CardsForScript("getKfTimeStr");
    // Without card data the script gets a plain default: an empty text here, and 0 or false from
    // the getters below.
    return c ? c->getKfTimeStr(key) : std::string();
}
int64_t ScriptGetTcyb() {
    CardData* c = CardsForScript("getTcyb");
    return c ? int64_t(c->getTcyb()) : 0;
}
bool ScriptIsFirstChargeGet() {
    CardData* c = CardsForScript("IsFirstChargeGet");
    return c && c->IsFirstChargeGet();
}
int ScriptGetEndtm() {
    CardData* c = CardsForScript("get_endtm");
    return c ? c->get_endtm() : 0;
}
void ScriptSetEndtm(int v) {
    if (CardData* c = CardsForScript("set_endtm")) c->set_endtm(v);
}

// A door whose one argument is an award record. The record is the mail layer's, which reads it
// out of the script's value (CardMailLinks::awardOf); a value that is no award is a logged error
// and the call does nothing (false for a question).
template <class R>
engine::TypeMember AwardStaticMethod(std::string name, R (*fn)(CardData&, const msg_tpawds&)) {
    engine::TypeMember m;
    m.kind = engine::TypeMember::Kind::StaticMethod;
    m.staticMethod.name = name;
    m.staticMethod.argCount = 1;
    // Holds its own copies of the function and the name, because the call happens long after this
    // builder has returned.
    m.staticMethod.call = [fn, name](std::span<const std::any> args) -> std::any {
        // A wrong count of arguments throws, unlike a wrong kind of value, which is logged and
        // skipped.
        if (args.size() != 1) throw std::invalid_argument(name + " takes 1 arguments");
        const auto& awardOf = CardMailLinks::links().awardOf;
        const msg_tpawds* award = awardOf ? awardOf(args[0]) : nullptr;
        if (!award) engine::LogError("CardData door: " + name + " got no award record");
        // Looked up only with a valid award, so one failed call logs one error.
        CardData* cards = award ? CardsForScript(name.c_str()) : nullptr;
        // Decided at compile time, as a void result cannot be put into an any: such a call returns
        // an empty value, and a question without an award or card data returns R's default.
        if constexpr (std::is_void_v<R>) {
            if (cards) fn(*cards, *award);
            return {};
        } else {
            return std::any(cards ? fn(*cards, *award) : R{});
        }
    };
    return m;
}
bool ScriptCanMail(CardData& c, const msg_tpawds& award) { return c.canMail(award); }
void ScriptAddCardMail(CardData& c, const msg_tpawds& award) { c.addCardMail(award); }

// The tier record of a type as a script's record; null without one.
std::any ScriptGetPayconf(int64_t tp) {
    if (!TypeFromScript(tp, "GetPayconf")) return {};
    CardData* c = CardsForScript("GetPayconf");
    const msg_cards* tier = c ? c->GetPayconf(uint32_t(tp)) : nullptr;
    // The script gets a copy, so changing it does not touch the stored configuration.
    return tier ? std::any(*tier) : std::any();
}
// The group records point at the card data's lists; the script gets them read out at the call.
std::any ScriptGetDataKfchargeCumulate() {
    CardData* c = CardsForScript("getDataKfchargeCumulate");
    return c ? std::any(c->getDataKfchargeCumulate()) : std::any();
}
std::any ScriptDataTimeConsumeCumulate() {
    CardData* c = CardsForScript("get_data_TimeConsumeCumulate");
    return c ? std::any(c->data_TimeConsumeCumulate()) : std::any();
}
std::any ScriptDataDayConsumeCumulate() {
    CardData* c = CardsForScript("get_data_DayConsumeCumulate");
    return c ? std::any(c->data_DayConsumeCumulate()) : std::any();
}
// A script's tier is its own copy: the door hands it back rated against the since-opening total.
std::any ScriptSetKfBtnState(msg_cards tier) {
    CardData* c = CardsForScript("_set_kfBtn_state");
    if (!c) return {};
    // Rates the local copy by value, so the tiers held by the card data keep their own state.
    c->_set_kfBtn_state(tier);
    return tier;
}
// The same for a level list: it comes back sorted.
std::vector<msg_noretbndyb> ScriptSortArr(std::vector<msg_noretbndyb> list) {
    // A static method, so this door works even when there is no card data.
    CardData::_sortArr(list);
    return list;
}

// A group record's lists are the card data's own (the record points at them): a script reads a
// copy of each and cannot set one.
template <class G>
hotfix::PlainRecordField SharedTiers(std::string name, const std::vector<msg_cards>* G::*member) {
    hotfix::PlainRecordField f;
    f.name = name;
    f.typeName = [] { return hotfix::RecordCodec<std::vector<msg_cards>>::TypeName(); };
    // The record comes in as an untyped pointer and must really be a G. A list pointer not filled
    // in yet, as before fun_cards_confs has run, reads as an empty list.
    f.get = [member](const void* r) {
        const std::vector<msg_cards>* list = static_cast<const G*>(r)->*member;
        return hotfix::RecordCodec<std::vector<msg_cards>>::Get(list ? *list : std::vector<msg_cards>());
    };
    // Refuses each write and gives the reason in why, since a write through the pointer would
    // change the card data's own tiers.
    f.set = [name](void*, const hotfix::RecordValue&, std::string& why) {
        why = name + " is the card data's own list";
        return false;
    };
    return f;
}
}  // namespace

using hotfix::RecordField;
// The quoted names are what a script uses for the fields, so they must stay when a member is
// renamed, and a new member is out of a script's reach until it is listed here.
CORV_PLAIN_RECORD(msg_cards, RecordField<msg_cards, uint32_t>("funcpar", &msg_cards::funcpar),
                  RecordField<msg_cards, uint32_t>("tp", &msg_cards::tp),
                  RecordField<msg_cards, int32_t>("btn_state", &msg_cards::btn_state),
                  RecordField("cardid", &msg_cards::cardid), RecordField("cards", &msg_cards::cards),
                  RecordField("compare_etm", &msg_cards::compare_etm), RecordField("compare_stm", &msg_cards::compare_stm),
                  RecordField("comparetp", &msg_cards::comparetp), RecordField("funcetm", &msg_cards::funcetm),
                  RecordField("funcpar1", &msg_cards::funcpar1), RecordField("funcstm", &msg_cards::funcstm),
                  RecordField("functp", &msg_cards::functp), RecordField("maxcnt", &msg_cards::maxcnt),
                  RecordField("oldply", &msg_cards::oldply), RecordField("tcyb", &msg_cards::tcyb),
                  RecordField("num", &msg_cards::num), RecordField("st", &msg_cards::st),
                  RecordField("lasttm", &msg_cards::lasttm));
CORV_PLAIN_RECORD(msg_noretbndyb, RecordField<msg_noretbndyb, uint32_t>("level", &msg_noretbndyb::level),
                  RecordField<msg_noretbndyb, uint32_t>("bndyb", &msg_noretbndyb::bndyb));
// The total is an ordinary field, while the two lists go through SharedTiers because this record
// only points at them. The two records below follow the same pattern.
CORV_PLAIN_RECORD(_kf_charge_cumulate, RecordField("tcyb_kf", &_kf_charge_cumulate::tcyb_kf),
                  SharedTiers("cards", &_kf_charge_cumulate::cards),
                  SharedTiers("c_confSort", &_kf_charge_cumulate::c_confSort));
CORV_PLAIN_RECORD(time_consume_cumulate, RecordField("tcyb_xf2", &time_consume_cumulate::tcyb_xf2),
                  SharedTiers("cards", &time_consume_cumulate::cards),
                  SharedTiers("c_confSort", &time_consume_cumulate::c_confSort));
CORV_PLAIN_RECORD(day_consume_cumulate, RecordField("tcyb_day_xf", &day_consume_cumulate::tcyb_day_xf),
                  SharedTiers("cards", &day_consume_cumulate::cards),
                  SharedTiers("c_confSort", &day_consume_cumulate::c_confSort));

// Registered under the name CardData, not the door's own class name, so a script's static call on
// that name lands here. An operation must be listed to be reachable, and its quoted name and
// argument types are what existing scripts depend on.
CORV_TYPE_NAMED(CardDataDoor, engine::Object, "CardData", engine::StaticMethod("refresh_tcyb", &ScriptRefreshTcyb),
                engine::StaticMethod("eventFstChargeCB", &ScriptEventFstChargeCB),
                engine::StaticMethod("onGetAwardRes", &ScriptOnGetAwardRes),
                engine::StaticMethod("getAwardBytp", &ScriptGetAwardBytp),
                engine::StaticMethod("initTZAwd", &ScriptInitTZAwd),
                engine::StaticMethod("getKfTimeStr", &ScriptGetKfTimeStr),
                engine::StaticMethod("getTcyb", &ScriptGetTcyb),
                engine::StaticMethod("IsFirstChargeGet", &ScriptIsFirstChargeGet),
                engine::StaticMethod("get_endtm", &ScriptGetEndtm), engine::StaticMethod("set_endtm", &ScriptSetEndtm),
                AwardStaticMethod("canMail", &ScriptCanMail), AwardStaticMethod("addCardMail", &ScriptAddCardMail),
                engine::StaticMethod("GetPayconf", &ScriptGetPayconf),
                engine::StaticMethod("getDataKfchargeCumulate", &ScriptGetDataKfchargeCumulate),
                engine::StaticMethod("get_data_TimeConsumeCumulate", &ScriptDataTimeConsumeCumulate),
                engine::StaticMethod("get_data_DayConsumeCumulate", &ScriptDataDayConsumeCumulate),
                engine::StaticMethod("_set_kfBtn_state", &ScriptSetKfBtnState),
                engine::StaticMethod("_sortArr", &ScriptSortArr));
