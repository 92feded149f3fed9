// The role record's updates after login: currencies, experience, level, transfers, single values,
// the treasure-map switch and the numbered properties of S_SYN_PROPERTY_NEW.
#include <algorithm>
#include <string>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/WrapInt.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_player.h"
#include "engine/Log.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/TitleShow.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/role/RolePosts.h"
#include "features/role/RoleUiEvents.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/task/MissionData.h"
#include "features/welfare/Pad_WelFareData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/role.pb.h"
#include "ui/FeaturePadCalls.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolPopTip.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using namespace Com::Message;
using RolePosts::BonusText;

// Takes values the server sends into the role record, then tells the UI through posted events and
// the optional hooks of RoleLinks, which are tested before they are called. Methods that show a
// gain measure it against the stored value, so they compare first and overwrite afterwards.
// Numbered properties come as a list: UpdateSynPropertyNew passes the entries to
// BaseUpdateSynOnePropertyNew, which tries UpdateSynOnePropertyNew and then looks in a sorted
// table. A table entry either changes the record itself or leaves the value to a feature's
// receiver.
UIToolPopTip* PopArea() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    return tips && tips->ToolPopTip ? tips->ToolPopTip.get() : nullptr;
}

// Without a pop area the call is dropped quietly, so a money update still goes through when no tip
// can be shown.
void ShowItemPop(std::string_view specialId, int32_t count) {
    if (UIToolPopTip* pop = PopArea()) pop->ShowItemPop(ExtensionMethods::GetSpecialId(specialId), count);
}

// Answers false while there is no main screen, which makes OnExpChange restart its running total.
bool AutoFighting() {
    Pad_MainGUI* main = Pad_MainGUI::Instance();
    return main && main->isAutoFight();
}

// "k,v;k,v" into pairs, in text order; a piece that is not exactly two parts is skipped and a
// part that is no number reads 0.
std::vector<IntIntPair> ParsePairs(std::string_view text) {
    std::vector<IntIntPair> out;
    for (const auto& [k, v] : config::ConfigTextForms::ExactPairs(text)) out.push_back({k, v});
    return out;
}

// The numbered properties: key -> what the entry does. Keys whose data object lives above the
// role go to the receiver its home installs (SSynPropertyNewHandler); every other key of the
// numbered ranges does nothing.
using NumberedAction = void (*)(RoleInfo&, const IntIntStringMsg&, int32_t type);
// act is a plain function pointer, so the lambdas in the table must capture nothing; they get the
// record, the entry and the type as arguments instead. This also lets the table be constexpr and
// its order be checked at compile time.
struct NumberedKey {
    int32_t key;
    NumberedAction act;  // null: the feature's receiver
};
// Stores the entry's number as it comes, with no comparison, event or regard for the type. A
// property that needs a UI reaction gets its own lambda instead.
#define CORV_V(k, field) {k, [](RoleInfo& r, const IntIntStringMsg& d, int32_t) { r.field = d.value(); }}
#define CORV_R(k) {k, nullptr}
// Keep the keys in ascending order when adding one. A key that is absent here, such as 43 or 229,
// is ignored when it arrives; 410 is absent because UpdateSynOnePropertyNew takes it before the
// table is searched.
constexpr NumberedKey kNumberedKeys[] = {
    CORV_R(32), CORV_R(33), CORV_R(34), CORV_R(35), CORV_R(36), CORV_R(37), CORV_R(38), CORV_R(39), CORV_R(40),
    CORV_R(41), CORV_R(42), CORV_R(44), CORV_R(45), CORV_R(46), CORV_R(47), CORV_R(48), CORV_R(49), CORV_R(50),
    CORV_R(51), CORV_R(52), CORV_R(55), CORV_R(56), CORV_R(57), CORV_R(58), CORV_R(59), CORV_R(60),
    {61, [](RoleInfo& r, const IntIntStringMsg& d, int32_t type) { r.UpdateWingEnergy(d.value(), type); }},
    {63, [](RoleInfo&, const IntIntStringMsg& d, int32_t) {
         if (Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance()) shop->UpdatePrivilege(d.strvalue());
     }},
    CORV_V(65, RedNameValue),
    CORV_V(201, yabiaoEndTime), CORV_V(202, yabiaoPathID), CORV_V(203, saveBiaoCheId), CORV_V(204, yabiaoNum),
    CORV_V(205, refreshYabiaoNum),
    {206, [](RoleInfo&, const IntIntStringMsg& d, int32_t) {
         if (auto* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData")) welfare->UpdateReceiveReward(d.strvalue());
     }},
    CORV_R(207), CORV_R(208), CORV_R(209), CORV_R(210),
    CORV_V(211, jieBiaoHuoBi), CORV_R(212), CORV_V(213, jieBiaoNum),
    {214, [](RoleInfo& r, const IntIntStringMsg& d, int32_t) {
         // The state is stored before the hook is called, so a head redraw that reads the record
         // finds the new value.
         r.jieBiaoState = d.value();
         if (const auto& heads = RoleLinks::links().updateMainHeadDisplay) heads();
     }},
    CORV_V(215, biaoCheDeadNum), CORV_R(216),
    {219, [](RoleInfo& r, const IntIntStringMsg& d, int32_t type) { r.UpdateDigongBossKillNum(d.value(), type); }},
    CORV_V(220, ActivityPayDiamond), CORV_R(221), CORV_R(222),
    {223, [](RoleInfo& r, const IntIntStringMsg& d, int32_t) {
         r.Merit = d.value();
         PostUi(RoleUiEvents::SendCheckRedMsg);
     }},
    CORV_R(224), CORV_R(225), CORV_R(226), CORV_R(227), CORV_R(228), CORV_R(230), CORV_R(231), CORV_R(232),
    CORV_R(233), CORV_R(234), CORV_R(235), CORV_R(236), CORV_R(237), CORV_R(238),
    CORV_V(239, PetExpeditionFreeCnt), CORV_R(240), CORV_R(242), CORV_R(243), CORV_R(244), CORV_R(245),
    CORV_V(246, totalCostDiamond), CORV_V(247, PetVipCompleteExpeditionCnt),
    {402, [](RoleInfo& r, const IntIntStringMsg& d, int32_t) { r.SetZzPointConf(d.strvalue()); }},
    {403, [](RoleInfo& r, const IntIntStringMsg& d, int32_t) { r.UpDatePetExpeditionCnt(d.strvalue()); }},
    CORV_V(404, MarryCopyBuyCnt), CORV_R(405), CORV_R(406),
    {408, [](RoleInfo&, const IntIntStringMsg& d, int32_t) {
         if (auto* transfer = Pad_TransferData::Get()) transfer->InitServerTransferStarData(d.strvalue());
     }},
    CORV_R(409),
};
#undef CORV_V
#undef CORV_R

// The comparison is strict, so a duplicate key stops the build just as a misplaced one does: 61
// followed by 61 fails because 61 >= 61.
constexpr bool KeysAscend() {
    for (size_t i = 1; i < std::size(kNumberedKeys); ++i)
        if (kNumberedKeys[i - 1].key >= kNumberedKeys[i].key) return false;
    return true;
}
static_assert(KeysAscend(), "numbered keys are looked up by binary search");

const NumberedKey* FindNumbered(int32_t key) {
    // The search yields the first key not below the wanted one, which need not be equal. Key 43
    // lands on 44 and key 500 on the end, so both tests below are needed to turn these into null.
    const auto* it = std::lower_bound(std::begin(kNumberedKeys), std::end(kNumberedKeys), key,
                                      [](const NumberedKey& k, int32_t v) { return k.key < v; });
    return it != std::end(kNumberedKeys) && it->key == key ? it : nullptr;
}

}  // namespace

// Derives the list from the null actions in the table, so it cannot drift from what
// BaseUpdateSynOnePropertyNew delivers: 32 is listed, 61 is not.
std::vector<int32_t> NetSocket::Handler::SSynPropertyNewHandler::FeatureKeys() {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__NetSocket_Handler_SSynPropertyNewHandler__FeatureKeys_List__Delegate",
                     nullptr);
    std::vector<int32_t> keys;
    for (const NumberedKey& k : kNumberedKeys)
        if (!k.act) keys.push_back(k.key);
    return keys;
}

// Nothing is cached: each call asks for the time left, and an unset hook counts as no red card.
bool RoleInfo::isRedVip() const {
    CORV_HOTFIX_HOOK(bool, "__RoleInfo__get_isRedVip_Boolean__Delegate", this);
    const auto& left = RoleLinks::links().redCardLeftTime;
    return left && left() > 0;
}

// num_ is the new balance, not the change. A type outside the switch alters no balance and shows
// no gain, but still refreshes the money bars and the red dots.
void RoleInfo::OnMoneyChange(uint8_t type_, int32_t num_) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__OnMoneyChange_Byte_Int32_Void__Delegate", this, type_, num_);
    int64_t* held = nullptr;
    const char* special = nullptr;
    switch (type_) {
        case 1: held = &gold; special = "1"; break;
        case 2: held = &yb; special = "15"; break;
        case 3: held = &bndyb; special = "14"; break;
        case 7: held = &redyb; special = "30"; break;
        default: break;
    }
    if (held) {
        // The server sends the low 32 bits: an equal amount changes nothing and posts nothing.
        const int32_t old = static_cast<int32_t>(*held);
        // Leaves the whole method, so the bars and the red-dot check at the end are skipped too.
        if (old == num_) return;
        *held = num_;
        // Must use the balance from before the assignment. Going from 100 to 130 gives 30; going
        // back gives -30, which fails the gain >= 1 test for the types other than 1.
        const int32_t gain = common::WrapInt::Sub(num_, old);
        if (type_ == 1) {
            // Type 1 pops only above a configured threshold, and a gain exactly equal to it stays
            // silent. The other types pop from a gain of 1.
            if (gain > LoadConfigManager::GetCommonConstant("2387")) ShowItemPop(special, gain);
            PostUi(RoleUiEvents::UpdateCoin);
        } else if (gain >= 1) {
            ShowItemPop(special, gain);
        }
        PostUi(RoleUiEvents::RefreshCion);
    }
    // Each money bar rewrites itself (a hidden bar leaves its labels); the main screen's bar
    // follows even before the GUI manager has its own.
    if (GUIManager* gui = GUIManager::Instance())
        if (TitleShowCalls* bar = gui->TitleDisplay()) bar->UpdateMoney();
    if (Pad_MainGUI* main = Pad_MainGUI::Instance(); main && main->titleShow) main->titleShow->UpdateMoney();
    PostUi(RoleUiEvents::SendCheckRedMsg);
}

// num_ is the new experience total within the level. With exp 300, a total of 450 gives a delta of
// 150; with exp 900 and max_exp_ 1000, a total of 0 gives 100. A smaller total other than 0 leaves
// the delta at 0. The zero case needs the finished level's max_exp_, so it depends on running
// before SetMaxExp replaces that value.
void RoleInfo::OnExpChange(int64_t num_, bool fromMonsger) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__OnExpChange_Int64_Boolean_Void__Delegate", this, num_, fromMonsger);
    int64_t delta = 0;
    if (num_ == 0)
        delta = common::WrapInt::Sub(max_exp_, exp);  // the level was completed: the gain is what was missing
    else if (num_ >= exp)
        delta = common::WrapInt::Sub(num_, exp);
    exp = num_;
    const std::string amount = delta < 0 ? std::to_string(delta) : common::StringFormat::Format("+{0}", delta);
    const auto& cutScene = RoleLinks::links().isCurmapCutSceneMap;
    // An unset hook counts as no cut scene. The pop also stays away when the delta reaches
    // max_exp_ or more, while the quest message further down has neither limit.
    if (!(cutScene && cutScene()) && delta > 0 && delta < max_exp_)
        if (UIToolPopTip* pop = PopArea()) pop->ShowMoney(amount, TipType::TYPE_EXP, fromMonsger ? BonusText(ExpAdd) : "");
    PostUi(RoleUiEvents::UpdateExp);
    if (delta > 0) {
        std::string plain = amount;
        // The quest message takes the bare number, so "+150" is passed on as "150".
        std::erase(plain, '+');
        PostUi<std::string>(RoleUiEvents::AddQuestPopMsg, plain);
    }
    // Sums gains only while auto-fighting: 150 and then 40 make 190. The first change outside
    // auto-fight sets the sum back to 0, and the event below reports that as well.
    Online_Exp = AutoFighting() ? common::WrapInt::Add(Online_Exp, delta) : 0;
    PostUi<int64_t>(RoleUiEvents::RefreshOnlineExpInfo, Online_Exp);
}

// Here num_ is an amount to add, whereas the int64 overload takes a new total, so the argument's
// type decides the meaning. Online_Exp and the quest message are left alone.
void RoleInfo::OnExpChange(int32_t num_) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__OnExpChange_Int32_Void__Delegate", this, num_);
    exp = common::WrapInt::Add(exp, int64_t(num_));
    if (UIToolPopTip* pop = PopArea()) pop->ShowMoney(common::StringFormat::Format("+{0}", num_), TipType::TYPE_EXP, "");
    PostUi(RoleUiEvents::UpdateExp);
}

// Reads level and CAREER from the record, so both must be current before the call. On failure
// max_exp_ keeps its previous value.
void RoleInfo::SetMaxExp() {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__SetMaxExp_Void__Delegate", this);
    const auto* table = LoadConfigManager::PlayerContainer;
    const T_base_player* row = nullptr;
    if (table) {
        // A row for the exact career wins over the shared one: level 50 with career 2 tries "50_2"
        // first and then "50_0".
        row = table->dict.Get(std::to_string(level) + "_" + std::to_string(CAREER));
        if (!row) row = table->dict.Get(std::to_string(level) + "_0");
    }
    if (!row) {
        // Reached when both keys are missing and also when the player table itself is not loaded.
        engine::LogError(common::StringFormat::Format("Player配置表有问题level:{0},carr:{1}", level, CAREER));
        return;
    }
    // A text that is no number keeps the old value rather than a zero that would end every level.
    const std::optional<int64_t> next = common::NumberFormat::ParseInt64(row->EXP);
    if (!next) {
        engine::LogErrorF("player table row {}: EXP '{}' is not a number; the next-level experience stays {}",
                          std::to_string(level) + "_" + std::to_string(CAREER), row->EXP, max_exp_);
        return;
    }
    max_exp_ = *next;
}

// The order matters: the level is stored first because SetMaxExp builds its row key from it, and
// the limit is renewed before events and hooks tell others of the new level.
void RoleInfo::SetPlayerLevel(int32_t level_) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__SetPlayerLevel_Int32_Void__Delegate", this, level_);
    const RoleLinks& links = RoleLinks::links();
    level = static_cast<uint32_t>(level_);
    SetMaxExp();
    SetMenuAuthority();
    GameEvents::TriggerCheckEvent<uint32_t>(eGameEventTypes::MainPlayerLevelUp, level);
    if (links.bagRefreshWhenLevelUp) links.bagRefreshWhenLevelUp();
    PostUi(RoleUiEvents::CheckLevelOrMission);
    PostUi(RoleUiEvents::SetCharacterInfo);
    PostUi(RoleUiEvents::ShowLevelUp);
    MissionData::Instance().GetUnopenedTask(level_, true);
    if (links.showUpGradeEffect) links.showUpGradeEffect();
    if (links.shakeCamera) links.shakeCamera(42);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("levelup", {}, 0);
    if (links.checkTutorial) links.checkTutorial();
    if (links.sendPlayerInfoPoint) links.sendPlayerInfoPoint(0, cid, 0, "", "");
    if (links.onLevelSet) links.onLevelSet();
    PostUi(RoleUiEvents::UpdateTransformBtn);
}

// Both transfer fields are set before the posts, so a listener reading the record sees the
// finished transfer. The mission data's flag is cleared only after them.
void RoleInfo::OnTransferFirst(const S_TRANSFER_FIRST& msg) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__OnTransferFirst_S_TRANSFER_FIRST_Void__Delegate", this, msg);
    ZzLevel = msg.zzlevel();
    ZzCAREER = msg.zzcareer();
    PostUi(RoleUiEvents::SetCharacterInfo);
    PostUi(RoleUiEvents::handleChangeJobOver);
    PostUi(RoleUiEvents::CheckLevelOrMission);
    MissionData::Instance().IsCanTransfer = false;
}

// Stores the same fields as OnTransferFirst but announces them with other events, and does not
// post CheckLevelOrMission.
void RoleInfo::OnTransferLevel(const S_TRANSFER_LEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__OnTransferLevel_S_TRANSFER_LEVEL_Void__Delegate", this, msg);
    ZzLevel = msg.zzlevel();
    ZzCAREER = msg.zzcareer();
    PostUi(RoleUiEvents::SetCharacterInfo);
    PostUi(RoleUiEvents::OnTransferLevelMsgReturn);
    PostUi(RoleUiEvents::OnTransferOver);
    MissionData::Instance().IsCanTransfer = false;
}

void RoleInfo::OnSetHunliValue(int32_t value_) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__OnSetHunliValue_Int32_Void__Delegate", this, value_);
    fhpt = value_;
}

void RoleInfo::SetPlayerAttPoint(int32_t attPoint) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__SetPlayerAttPoint_Int32_Void__Delegate", this, attPoint);
    AttributePoint = attPoint;
}

void RoleInfo::SetStorageInfo(int32_t zise_, int32_t flag_) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__SetStorageInfo_Int32_Int32_Void__Delegate", this, zise_, flag_);
    StorageSize = zise_;
    GetValueByPosition(flag_, 1);
}

void RoleInfo::AutoUseTreasureMap(bool v) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__set_AutoUseTreasureMap_Boolean_Void__Delegate", this, v);
    // Tests the old flag, so it has to come before the assignment. The offer is made only on the
    // change from on to off; switching off twice offers once.
    if (!v && _autoTreasure)
        if (const auto& offer = RoleLinks::links().offerTreasureMap) offer();
    _autoTreasure = v;
    PostUi<bool>(RoleUiEvents::ShowTreatureTip, v);
}

// type is the message's login value when called from the property table. With type 1 the energy is
// stored silently, so the amount already owned is not announced as a gain.
void RoleInfo::UpdateWingEnergy(int32_t num, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__UpdateWingEnergy_Int32_Int32_Void__Delegate", this, num, type);
    if (type != 1) {
        // Measured against the energy still stored: from 20 to 50 the tip reports 30, and a drop
        // or an equal value shows no tip.
        const int32_t gain = common::WrapInt::Sub(num, WingEnergy);
        if (gain >= 1)
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(common::StringFormat::Format(common::GameTexts::Language("wing", "getwingenergy"), gain),
                                        UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
        PostUi(RoleUiEvents::UpdateBallUpgrade);
    }
    WingEnergy = num;
}

void RoleInfo::UpdateDigongBossKillNum(int32_t num, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__UpdateDigongBossKillNum_Int32_Int32_Void__Delegate", this, num, type);
    // An unchanged number ends here, so neither the tip nor the two events below are repeated.
    if (num == DigongBossKillLimitNum) return;
    // Only a rise outside type 1 brings the tip. A drop, or a change with type 1, is still stored
    // and posted.
    if (type != 1 && num > DigongBossKillLimitNum)
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("boss", "addBossKillNum"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                    UIToolTipManager::TYPE_NONE, 0);
    DigongBossKillLimitNum = num;
    const auto& mapId = RoleLinks::links().currentMapId;
    // Posts map id 0 when no map hook is set.
    PostUi<int32_t>(RoleUiEvents::UpdateDigongBossInfo, mapId ? mapId() : 0);
    PostUi(RoleUiEvents::UpdateKillBossNum);
}

// An empty text empties the list, unlike UpDatePetExpeditionCnt, where it leaves the old pairs in
// place.
void RoleInfo::SetZzPointConf(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__SetZzPointConf_String_Void__Delegate", this, value);
    ZzPointConf.clear();
    if (value.empty()) return;
    ZzPointConf = ParsePairs(value);
}

void RoleInfo::UpDatePetExpeditionCnt(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__UpDatePetExpeditionCnt_String_Void__Delegate", this, value);
    // Returns before the assignment, so an empty text keeps the counts already held.
    if (value.empty()) return;
    PetExpeditionCnt = ParsePairs(value);
}

void RoleInfo::UpdateSynPropertyNew(const S_SYN_PROPERTY_NEW& msg) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__UpdateSynPropertyNew_S_SYN_PROPERTY_NEW_Void__Delegate", this, msg);
    // Entries are applied in message order, so if a plain value key occurs twice the later one
    // stays. The message's login value travels along as the type.
    for (const IntIntStringMsg& e : msg.propertylist()) BaseUpdateSynOnePropertyNew(e, msg.login());
}

// True means the entry is used up and the caller must not look further; for any key but 410 the
// record is untouched.
bool RoleInfo::UpdateSynOnePropertyNew(const IntIntStringMsg& data, int32_t type) {
    CORV_HOTFIX_HOOK(bool, "__RoleInfo__UpdateSynOnePropertyNew_IntIntStringMsg_Int32_Boolean__Delegate", this, data, type);
    if (data.key() != 410) return false;
    useOffineTm = data.value();
    return true;
}

void RoleInfo::BaseUpdateSynOnePropertyNew(const IntIntStringMsg& data, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__RoleInfo__BaseUpdateSynOnePropertyNew_IntIntStringMsg_Int32_Void__Delegate", this, data,
                     type);
    if (UpdateSynOnePropertyNew(data, type)) return;
    const NumberedKey* k = FindNumbered(data.key());
    // A key outside the table is dropped without a log line, so an unknown property does not
    // disturb the rest of the list.
    if (!k) return;
    // A null act is a valid entry, not a missing one: it sends the value to the feature's
    // receiver, for instance key 32, while key 65 is stored here.
    if (k->act)
        k->act(*this, data, type);
    else
        NetSocket::Handler::SSynPropertyNewHandler::Deliver(data, type);
}
