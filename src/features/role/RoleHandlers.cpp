/*
 * Applies the server's replies on the role's career, camp, properties, transfer, points and ranks
 * to the role data, then tells the UI. Most handlers fetch the role through MainRole and drop the
 * message without one. Property changes arrive by two ways: BaseAction switches over numbered
 * values itself, while the newer message goes to the role, with Deliver passing single keys to
 * registered receivers. Base player info is routed by its source number to a second set of
 * receivers. Old values are read before they are overwritten wherever a gain or a step up has to
 * be worked out.
 */
#include "features/role/RoleHandlers.h"

#include <map>
#include <vector>

#include <optional>
#include <string>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/RewardTypeConstant.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/WrapInt.h"
#include "engine/Log.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleLinks.h"
#include "features/role/RolePosts.h"
#include "features/role/RoleUiEvents.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/stronger/Pad_StrongerData.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/FeaturePadCalls.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolPopTip.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/task/CServicesTask.h"
#include "features/task/MissionData.h"
#include "net/CServicesPlayer.h"
#include "net/MessageHandler.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

// Gives the current role, or null after logging an error under the handler's name. The result has
// to be tested before use, since messages can arrive before the role data exists.
RoleInfo* MainRole(const char* handler) {
    RoleInfo* r = PlayerManager::characterInfo;
    if (!r) engine::LogErrorF("{}: no role data yet, message dropped", handler);
    return r;
}

void SSelectCareerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectCareerHandler__action_Void__Delegate", this);
    RoleInfo* r = MainRole("SSelectCareerHandler");
    if (!r) return;
    r->CAREER = _msg->career();
    PostUi(RoleUiEvents::SetCharacterInfo);
    // Sent only after the career is stored; without role data the method has already returned and
    // the task is not submitted.
    CServicesTask::SendSubmitTask(MissionData::SELECT_CAREER);
}

void SSelectCampHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectCampHandler__action_Void__Delegate", this);
    if (RoleInfo* r = MainRole("SSelectCampHandler")) r->camp = static_cast<uint32_t>(_msg->camp());
    // Outside the role test, so the effect plays even when the camp could not be stored.
    if (PlayCampEffect) PlayCampEffect();
}

void SSynFighterPropertyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynFighterPropertyHandler__action_Void__Delegate", this);
    if (RoleInfo* r = MainRole("SSynFighterPropertyHandler")) r->UpDataFighterProperty(*_msg);
}

namespace {

// A rise of one of the role's counters shows the language text (group "common") with the gain.
using RolePosts::BonusText;

// Callers pass new minus old and must do so before storing the new value. Prestige going from 100
// to 130 shows a gain of 30; going down to 80 gives -20 and shows nothing, as does an unchanged
// value.
void PopGain(int32_t gain, std::string_view key) {
    if (gain < 1) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::StringFormat::Format(common::GameTexts::Language("common", key), gain),
                                UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

// All currency reports go out under one event name; the key carries the currency and direction,
// the value a code for the source.
void MoneyReport(std::string_view key, std::string_view value) {
    PlatformSdkManager::SDKEventPoint("custom_money_change", std::string(key), std::string(value));
}

// The pet opening level: the first number of condition group 4 of the "Pad_Pet" system-open row.
std::optional<int64_t> PetOpenLevel() {
    // An unset hook, a missing group and an empty group all give no level, and OnLevel then leaves
    // the pet red dot alone.
    if (!PadHost::GetSplitData) return std::nullopt;
    const std::vector<int>* group = PadHost::GetSplitData("pad_pet", 4);
    if (!group || group->empty()) return std::nullopt;
    return (*group)[0];
}

void OnLevel(RoleInfo& role, int32_t v) {
    // Must run before SetPlayerLevel, while role.level is still the old level. With an opening
    // level of 30, a change from 29 to 30 calls the hook, and a repeated 30 does not, because the
    // old level is no longer below it.
    if (const auto open = PetOpenLevel(); open && int64_t(role.level) < *open && int64_t(v) == *open)
        if (SSynPropertyHandler::PetLevelRed) SSynPropertyHandler::PetLevelRed();
    // Everything from here on follows the level change, so the requests and checks below have to
    // stay after this call.
    role.SetPlayerLevel(v);
    // Asked for at each multiple of ten: level 40 sends the request, level 41 does not.
    if (v % 10 == 0) CServicesWelfareHall::SendGetReceiveFcLevel();
    // A team id of 0 means no team, so there is no team data to ask for again.
    if (Pad_TeamData::Instance().TeamId != 0) CServicesTeam::SendReqTeamData();
    // The milliseconds are divided before the cast, since a present-day value such as
    // 1,700,000,000,000 does not fit 32 bits, while 1,700,000,000 seconds does.
    if (const auto& levelTime = RoleLinks::links().setLevelTime)
        levelTime(v, int32_t(TimerManager::Main().GetServerMilliseconds() / 1000));
    if (Pad_StrongerData* stronger = Pad_StrongerData::Get()) stronger->RefreshAllFightValue();
    PostUi(RoleUiEvents::SendCheckRedMsg);
    if (Pad_LuckyBagData* bag = Pad_LuckyBagData::Get()) bag->CheckShow();
    PostUi(RoleUiEvents::CheckWarLetter);
    PostUi(RoleUiEvents::UpDateDailyReward);
    if (const auto& appTip = RoleLinks::links().checkAppTip) appTip();
    if (const auto& fish = RoleLinks::links().checkAutoFish) fish();
    if (const auto& bag = RoleLinks::links().bagCheckHighQuality) bag();
}

void OnExpPool(RoleInfo& role, int64_t v) {
    // Taken before the pool is overwritten. A pool going from 500 to 650 gives 150 and pops
    // "+150"; a pool that shrinks changes the value without a pop.
    const int64_t d = common::WrapInt::Sub(v, role.exp_pool);
    role.exp_pool = v;
    if (d > 0)
        if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolPopTip)
            tips->ToolPopTip->ShowMoney(common::StringFormat::Format("+{0}", d), TipType::TYPE_EXP, BonusText(role.ExpAdd));
    // The online total grows only while the main screen exists and auto-fight is on. With 300
    // collected, a change of 150 makes it 450; the same change without auto-fight sets it back to
    // 0. A negative change during auto-fight lowers the total.
    Pad_MainGUI* main = Pad_MainGUI::Instance();
    role.Online_Exp = main && main->isAutoFight() ? common::WrapInt::Add(role.Online_Exp, d) : 0;
    PostUi<int64_t>(RoleUiEvents::RefreshOnlineExpInfo, role.Online_Exp);
}

}  // namespace

void SSynPropertyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyHandler__action_Void__Delegate", this);
    BaseAction();
}

// BaseAction calls this once for each entry, after its own switch, and also for keys the switch
// does not know. The body holds nothing but the hook.
void SSynPropertyHandler::DoAct(const IntObjMapMsg& m) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyHandler__DoAct_IntObjMapMsg_Void__Delegate", this, m);
}

void SSynPropertyHandler::BaseAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyHandler__BaseAction_Void__Delegate", this);
    RoleInfo* r = MainRole("SSynPropertyHandler");
    if (!r) return;
    RoleInfo& role = *r;
    using K = RewardTypeConstant;
    // The flag is a member and would otherwise keep the answer of the previous message; experience
    // without an EXPFROM entry therefore counts as not from a monster.
    fromMonster = false;
    // One source number for the whole message; the currency reports below turn it into their
    // codes.
    const int32_t from = _msg->from();
    // Entries are applied in message order. If a key comes twice, the second difference is
    // measured against the value the first one stored.
    for (const IntObjMapMsg& e : _msg->mapmsg()) {
        const int32_t v = static_cast<int32_t>(e.intvalue());  // the low 32 bits, but for EXP, EXPFROM, EXP_POOL
        switch (e.key()) {
            case K::MONEY:
                // The first argument tells the currencies apart: 1 here, 2 for YB, 3 for BINDYB
                // and 7 for REDYB.
                role.OnMoneyChange(1, v);
                PostUi(RoleUiEvents::RefreshPrice);
                PostUi(RoleUiEvents::SendCheckRedMsg);
                GameEvents::TriggerCheckEvent(eGameEventTypes::RefreshCurPadGoldAndItem);
                break;
            case K::EXP: {
                // The message's first EXPFROM decides, wherever it stands.
                for (const IntObjMapMsg& f : _msg->mapmsg())
                    if (f.key() == K::EXPFROM) {
                        // A source of 0 stands for a monster; any other number clears the flag.
                        // The search ahead is needed because EXP may come before its EXPFROM in
                        // the list.
                        fromMonster = f.intvalue() == 0;
                        break;
                    }
                // Uses the entry's full value and not v, since experience may exceed 32 bits.
                role.OnExpChange(e.intvalue(), fromMonster);
                break;
            }
            case K::WUXUN: role.wuxun = v; break;
            case K::SHENGWANG:
                // The old prestige is read here, so this line has to stay above the assignment;
                // the other PopGain calls follow the same order.
                PopGain(common::WrapInt::Sub(v, role.prestige), "getwuxun");
                role.prestige = v;
                PostUi(RoleUiEvents::SendCheckRedMsg);
                PostUi(RoleUiEvents::CheckWarLetter);
                break;
            case K::XUNSHOU: role.xunshou = v; break;
            case K::HUNLI: role.OnSetHunliValue(v); break;
            case K::NENGLIANG:
                PopGain(common::WrapInt::Sub(v, role.Energy), "getenergy");
                role.Energy = v;
                PostUi(RoleUiEvents::RefreshPrice);
                PostUi(RoleUiEvents::SendCheckRedMsg);
                break;
            case K::GEMNENGLIANG: {
                PopGain(common::WrapInt::Sub(v, role.GemEnergy), "getstoneenergy");
                role.GemEnergy = v;
                PostUi(RoleUiEvents::RefreshPrice);
                PostUi(RoleUiEvents::SendCheckRedMsg);
                PostUi(RoleUiEvents::SetStoneUpLevelData);
                break;
            }
            case K::XINFANENGLIANG:
                PopGain(common::WrapInt::Sub(v, role.XinFaEnergy), "getxinfaenergy");
                role.XinFaEnergy = v;
                PostUi(RoleUiEvents::RefreshPrice);
                PostUi(RoleUiEvents::RefreshXinSkillPoint);
                break;
            case K::BINDYB: {
                // The stored amount is cut to 32 bits like v, so that both sides compare alike,
                // and it is read before OnMoneyChange. From 500 to 620 gives 120 and reports a
                // gain; a difference of 0 or less takes the cost branch.
                const int32_t d = common::WrapInt::Sub(v, common::WrapInt::ToInt32(role.bndyb));
                role.OnMoneyChange(3, v);
                PostUi(RoleUiEvents::SendCheckRedMsg);
                if (d >= 1)
                    UsesDot_Gold_get(from);
                else
                    UsesDot_Gold_cost(from);
                break;
            }
            case K::YB: {
                // The same rule as for BINDYB: the old amount is read first, and its difference
                // picks the report after the change.
                const int32_t d = common::WrapInt::Sub(v, common::WrapInt::ToInt32(role.yb));
                role.OnMoneyChange(2, v);
                PostUi<bool>(RoleUiEvents::UpdateVipInfo, false);
                if (d >= 1)
                    UsersDot_Goldingot_Get(from);
                else
                    UsersDot_Goldingot_cost(from);
                break;
            }
            case K::SKILLPOINT:
                role.SkillPoint = v;
                PostUi(RoleUiEvents::RefreshSkillPoint);
                PostUi(RoleUiEvents::SendCheckRedMsg);
                break;
            case K::HONOR_GOLD:
                role.Honor_Gold = v;
                PostUi<int32_t>(RoleUiEvents::RefreshShopHonor, 0);
                break;
            case K::SACRED_GOLD:
                // A rise pops as an item with its count instead of a language text, and needs the
                // pop-tip object as well as the manager. The new value is stored below in either
                // case.
                if (const int32_t d = common::WrapInt::Sub(v, role.Sacred_Gold); d >= 1)
                    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolPopTip)
                        tips->ToolPopTip->ShowItemPop(142114, d);
                role.Sacred_Gold = v;
                // The argument tells the shop which honor currency changed: 0 for HONOR_GOLD, 1
                // for SACRED_GOLD.
                PostUi<int32_t>(RoleUiEvents::RefreshShopHonor, 1);
                break;
            case K::RANKSACRED_GOLD: role.RankSacred_Gold = v; break;
            case K::LEVEL: OnLevel(role, v); break;
            // Sets the flag in messages that carry no EXP entry too, where the search above never
            // runs.
            case K::EXPFROM: fromMonster = e.intvalue() == 0; break;
            case K::ATTRIBUTE_POINT: role.SetPlayerAttPoint(v); break;
            case K::ZZ_SKILL_POINT: role.ZzSkillPoint = v; break;
            case K::HOME_PET_NUM: role.HomePetNum = v; break;
            case K::REDYB: {
                const int32_t d = common::WrapInt::Sub(v, common::WrapInt::ToInt32(role.redyb));
                role.OnMoneyChange(7, v);
                // Only a drop is reported for this currency; a rise changes the amount without a
                // report.
                if (d < 0) UsesDot_Goldingot_cost(from);
                break;
            }
            case K::BLOODPOOL: {
                PopGain(common::WrapInt::Sub(v, role.BloodPool), "getbloodpool");
                role.BloodPool = v;
                PostUi(RoleUiEvents::UpDataReserveHp);
                break;
            }
            // Passes the full 64-bit value, as OnExpPool computes in that width.
            case K::EXP_POOL: OnExpPool(role, e.intvalue()); break;
            default: break;
        }
        DoAct(e);
    }
}

// Every gain is reported: sources 795 and 512 have codes of their own, and all others share "11".
void SSynPropertyHandler::UsesDot_Gold_get(int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyHandler__UsesDot_Gold_get_Int32_Void__Delegate", this, flag);
    MoneyReport("gold_get", flag == 795 ? "12" : flag == 512 ? "14" : "11");
}

// Only the listed sources are reported; a cost from another source sends nothing.
void SSynPropertyHandler::UsesDot_Gold_cost(int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyHandler__UsesDot_Gold_cost_Int32_Void__Delegate", this, flag);
    if (flag == 422 || flag == 908)
        MoneyReport("gold_cost", "1");
    else if (flag == 570)
        MoneyReport("gold_cost", "2");
}

void SSynPropertyHandler::UsersDot_Goldingot_Get(int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyHandler__UsersDot_Goldingot_Get_Int32_Void__Delegate", this,
                     flag);
    // Source 105 has its own code, and every other gain is reported as "2".
    MoneyReport("goldingot_get", flag == 105 ? "1" : "2");
}

void SSynPropertyHandler::UsersDot_Goldingot_cost(int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyHandler__UsersDot_Goldingot_cost_Int32_Void__Delegate", this,
                     flag);
    // The five sources in this range map to the codes 1 to 5 by subtraction, so 91503 is reported
    // as "3". Sources that match no branch end up as "7".
    if (flag >= 91501 && flag <= 91505)
        MoneyReport("goldingot_cost", std::to_string(flag - 91500));
    else if (flag == 808)
        MoneyReport("goldingot_cost", "8");
    else if (flag == 422)
        MoneyReport("gold_cost", "1");
    else
        MoneyReport("goldingot_cost", "7");
}

void SSynPropertyHandler::UsesDot_Goldingot_cost(int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyHandler__UsesDot_Goldingot_cost_Int32_Void__Delegate", this,
                     flag);
    if (flag == 422) MoneyReport("goldingot_cost", "10");
}

namespace {

// Receivers by numbered key; the keys stay within 32-65, 201-247 and 402-410.
std::map<int32_t, SSynPropertyNewHandler::Receiver>& Receivers() {
    // A function-local static is built on first use, so a receiver can be registered even from
    // another file's static initialisation.
    static std::map<int32_t, SSynPropertyNewHandler::Receiver> r;
    return r;
}

}  // namespace

// A later receiver for the same key replaces the earlier one. Storing an empty receiver switches
// the key off, because HasReceiver and Deliver treat it as absent.
void SSynPropertyNewHandler::SetReceiver(int32_t key, Receiver receiver) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyNewHandler__SetReceiver_Int32_Action_Void__Delegate",
                     nullptr, key, receiver);
    Receivers()[key] = std::move(receiver);
}
// After this, Deliver only logs its debug line for each key until receivers are set again.
void SSynPropertyNewHandler::ClearReceivers() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyNewHandler__ClearReceivers_Void__Delegate", nullptr);
    Receivers().clear();
}

bool SSynPropertyNewHandler::HasReceiver(int32_t key) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Handler_SSynPropertyNewHandler__HasReceiver_Int32_Boolean__Delegate", nullptr,
                     key);
    auto it = Receivers().find(key);
    // Being in the map is not enough, since the entry may hold an empty receiver.
    return it != Receivers().end() && it->second;
}

void SSynPropertyNewHandler::Deliver(const IntIntStringMsg& e, int32_t login) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyNewHandler__Deliver_IntIntStringMsg_Int32_Void__Delegate",
                     nullptr, &e, login);
    auto it = Receivers().find(e.key());
    if (it == Receivers().end() || !it->second) {
        engine::LogF(engine::LogLevel::Debug, "S_SYN_PROPERTY_NEW key {}: its feature data is not installed", e.key());
        return;
    }
    // Calls the receiver stored in the map itself, so a receiver must not replace or clear its own
    // entry while it runs.
    it->second(e.value(), e.strvalue(), login);
}

void SSynPropertyNewHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPropertyNewHandler__action_Void__Delegate", this);
    // The message goes to the role as a whole; the receivers above are reached through Deliver,
    // which this method does not call itself.
    if (RoleInfo* r = MainRole("SSynPropertyNewHandler")) r->UpdateSynPropertyNew(*_msg);
}

void STransferfirstHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STransferfirstHandler__action_Void__Delegate", this);
    if (RoleInfo* r = MainRole("STransferfirstHandler")) r->OnTransferFirst(*_msg);
}

void STransferLevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STransferLevelHandler__action_Void__Delegate", this);
    if (RoleInfo* r = MainRole("STransferLevelHandler")) r->OnTransferLevel(*_msg);
}

void SDoAttributePointHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDoAttributePointHandler__action_Void__Delegate", this);
    RoleInfo* r = MainRole("SDoAttributePointHandler");
    if (!r) return;
    r->AttributePointType = _msg->attributetype();
    // Cleared first, as the reply carries the whole assignment; without this, the pairs would be
    // added to those of the previous reply.
    r->AttributePointConf.clear();
    for (const auto& e : _msg->attributepointconf()) r->AttributePointConf.push_back({e.key(), e.value()});
    // The add-point page shows the server's assignment again (once the bag panel exists).
    GUIManager* gui = GUIManager::Instance();
    // The cast gives null both for a missing panel and for one without these calls. Only the
    // redraw is skipped then, as the points are already stored.
    if (auto* bag = gui ? dynamic_cast<BagRolePageCalls*>(gui->pad_Bag.get()) : nullptr) {
        bag->RefreshAddPoint();
        bag->RefreshPointAtt();
    }
}

void SWuxunUplevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWuxunUplevelHandler__action_Void__Delegate", this);
    RoleInfo* r = MainRole("SWuxunUplevelHandler");
    if (!r) return;
    const int32_t reached = _msg->wuxunid();
    // The effect only for a step up; the tables and panel follow every reply.
    if (reached > r->wuxunId) {
        PostUi(Pad_PrestigeData::kShowPrestigeUpLvLEffect, 1, reached);
    }
    // Must stay below the comparison, which needs the old id. With 12 stored, a reply of 13 posts
    // the effect, and a second reply of 13 does not.
    r->wuxunId = reached;
    r->wuxunExp = _msg->realmexp();
    Pad_PrestigeData& prestige = Pad_PrestigeData::Instance();
    prestige.RefreshShowTogData(reached);
    prestige.RefreshAll(reached);
    // Posted after both refreshes, so that the panel and its red dot are redrawn from the new
    // tables.
    PostUi(Pad_PrestigeData::kRefreshPrestige);
    PostUi(Pad_PrestigeData::kUpdateRed);
}

void SXunshouUplevelHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SXunshouUplevelHandler__action_Void__Delegate", this);
    if (RoleInfo* r = MainRole("SXunshouUplevelHandler")) r->xunshouId = _msg->xunshouid();
}

void SUseBloodHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUseBloodHandler__action_Void__Delegate", this);
    // The main screen's UpDataReserveCd: it restarts the blood-pool cooldown from BloodCdNew.
    constexpr auto kUpDataReserveCd = MainGuiEvents::UpDataReserveCd;
    RoleInfo* r = MainRole("SUseBloodHandler");
    if (!r) return;
    // Has to be stored before the message goes out, because the cooldown restarts from this field.
    r->BloodCdNew = _msg->cdtime();
    PostUi(kUpDataReserveCd);
}

namespace {

// Kept apart from the property receivers: the key here is the message's source number, not a
// property key.
std::map<int32_t, SSelectBasePlayerInfoHandler::Receiver>& BaseReceivers() {
    static std::map<int32_t, SSelectBasePlayerInfoHandler::Receiver> r;
    return r;
}

void RunReceiver(int32_t from, const BasePlayerMsg& msg) {
    auto it = BaseReceivers().find(from);
    // A source without a receiver is ignored silently, with no log line as in Deliver.
    if (it == BaseReceivers().end() || !it->second) return;
    it->second(msg);
}

}  // namespace

// Accepts any number, but only 100 to 106 can ever run, because RunReceiver is called with just
// those. A second receiver for the same source replaces the first.
void SSelectBasePlayerInfoHandler::SetReceiver(int32_t from, Receiver receiver) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__SetReceiver_Int32_Action_Void__Delegate",
                     nullptr, from, receiver);
    BaseReceivers()[from] = std::move(receiver);
}

void SSelectBasePlayerInfoHandler::ClearReceivers() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__ClearReceivers_Void__Delegate", nullptr);
    BaseReceivers().clear();
}

void SSelectBasePlayerInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__action_Void__Delegate", this);
    using Reaction = void (SSelectBasePlayerInfoHandler::*)(const BasePlayerMsg&);
    // The position is the source number minus 100, so the order must not change: source 102 picks
    // index 2, which is DoType102.
    static constexpr Reaction kReactions[] = {
        &SSelectBasePlayerInfoHandler::DoType100, &SSelectBasePlayerInfoHandler::DoType101,
        &SSelectBasePlayerInfoHandler::DoType102, &SSelectBasePlayerInfoHandler::DoType103,
        &SSelectBasePlayerInfoHandler::DoType104, &SSelectBasePlayerInfoHandler::DoType105,
        &SSelectBasePlayerInfoHandler::DoType106,
    };
    const int32_t from = _msg->from();
    // Keeps the index inside the table; other sources are dropped without a log. A new source
    // needs a row above and a higher upper bound here.
    if (from < 100 || from > 106) return;
    (this->*kReactions[from - 100])(_msg->playermsg());
}

// Each source has a method of its own so that it can be hooked on its own; without a hook, they
// differ only in the receiver number they run.
void SSelectBasePlayerInfoHandler::DoType100(const BasePlayerMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__DoType100_BasePlayerMsg_Void__Delegate",
                     this, msg);
    RunReceiver(100, msg);
}

void SSelectBasePlayerInfoHandler::DoType101(const BasePlayerMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__DoType101_BasePlayerMsg_Void__Delegate",
                     this, msg);
    RunReceiver(101, msg);
}

void SSelectBasePlayerInfoHandler::DoType102(const BasePlayerMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__DoType102_BasePlayerMsg_Void__Delegate",
                     this, msg);
    RunReceiver(102, msg);
}

void SSelectBasePlayerInfoHandler::DoType103(const BasePlayerMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__DoType103_BasePlayerMsg_Void__Delegate",
                     this, msg);
    RunReceiver(103, msg);
}

void SSelectBasePlayerInfoHandler::DoType104(const BasePlayerMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__DoType104_BasePlayerMsg_Void__Delegate",
                     this, msg);
    RunReceiver(104, msg);
}

void SSelectBasePlayerInfoHandler::DoType105(const BasePlayerMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__DoType105_BasePlayerMsg_Void__Delegate",
                     this, msg);
    RunReceiver(105, msg);
}

void SSelectBasePlayerInfoHandler::DoType106(const BasePlayerMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectBasePlayerInfoHandler__DoType106_BasePlayerMsg_Void__Delegate",
                     this, msg);
    RunReceiver(106, msg);
}

namespace {

// Message numbers with the handler name and factory for each. A handler without a row here is not
// offered to the registry by this file, and a number should stand only once.
constexpr HandlerEntry kEntries[] = {
    {1006, "SSelectCareerHandler", &MakeHandler<SSelectCareerHandler>},
    {1008, "SSelectCampHandler", &MakeHandler<SSelectCampHandler>},
    {3056, "SDoAttributePointHandler", &MakeHandler<SDoAttributePointHandler>},
    {4001, "SSynFighterPropertyHandler", &MakeHandler<SSynFighterPropertyHandler>},
    {4002, "SSynPropertyHandler", &MakeHandler<SSynPropertyHandler>},
    {4004, "SSynPropertyNewHandler", &MakeHandler<SSynPropertyNewHandler>},
    {4014, "SSelectBasePlayerInfoHandler", &MakeHandler<SSelectBasePlayerInfoHandler>},
    {7102, "SXunshouUplevelHandler", &MakeHandler<SXunshouUplevelHandler>},
    {7202, "SWuxunUplevelHandler", &MakeHandler<SWuxunUplevelHandler>},
    {7312, "STransferLevelHandler", &MakeHandler<STransferLevelHandler>},
    {7318, "STransferfirstHandler", &MakeHandler<STransferfirstHandler>},
    {8622, "SUseBloodHandler", &MakeHandler<SUseBloodHandler>},
};

// Nothing in this file refers to it again; it hands the table over when it is constructed, at
// static initialisation.
const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
