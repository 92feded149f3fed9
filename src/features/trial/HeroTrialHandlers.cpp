/*
 * Routes the hero trial's server messages. Seven handlers pass their message to Pad_HeroTestData,
 * which owns the resulting state; the card reward and the monster waves skip it and are posted to
 * the UI as events. The table near the end maps message ids to factories, and a static object
 * registers it before main's work starts. A new message needs a handler class, a row in that table
 * and a consumer.
 */
#include "features/trial/HeroTrialHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "features/trial/Pad_HeroTestData.h"
#include "hotfix/Hook.h"

namespace {
// The in-instance guide's hero-trial waves.
constexpr uint16_t kOnSynHeroMonsterDetail = 39715;
}  // namespace

namespace NetSocket::Handler {

namespace {

// The hero-trial data object; none (logged) before the data manager made it.
Pad_HeroTestData* HeroData(const char* reply) {
    // Looked up anew for each reply rather than cached, so a data object created later is found by
    // the next message.
    Pad_HeroTestData* data = Pad_HeroTestData::Get();
    if (!data) engine::LogErrorF("{}: no hero-trial data, reply dropped", reply);
    return data;
}

}  // namespace

void SInitHeroDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SInitHeroDataHandler__action_Void__Delegate", this);
    // The message is tested first, so HeroData and its error log are reached only when there is
    // something to apply. The handlers below follow the same pattern.
    if (auto* data = _msg ? HeroData("SInitHeroDataHandler") : nullptr) data->HandleInitHeroData(*_msg);
}

void SGetHeroRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetHeroRankHandler__action_Void__Delegate", this);
    if (auto* data = _msg ? HeroData("SGetHeroRankHandler") : nullptr) data->HandleGetHeroRank(*_msg);
}

void SBuyHeroCntHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBuyHeroCntHandler__action_Void__Delegate", this);
    if (auto* data = _msg ? HeroData("SBuyHeroCntHandler") : nullptr) data->HandleBuyHeroCnt(*_msg);
}

void SSweepHeroHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSweepHeroHandler__action_Void__Delegate", this);
    if (auto* data = _msg ? HeroData("SSweepHeroHandler") : nullptr) data->HandleSweepHero(*_msg);
}

void SEnterHeroHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterHeroHandler__action_Void__Delegate", this);
    if (auto* data = _msg ? HeroData("SEnterHeroHandler") : nullptr) data->HandleEnterHero(*_msg);
}

void SExchangeHeroAchivementHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SExchangeHeroAchivementHandler__action_Void__Delegate", this);
    if (auto* data = _msg ? HeroData("SExchangeHeroAchivementHandler") : nullptr) data->HandleExchangeHeroAchivement(*_msg);
}

void SGetHeroAchivementAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetHeroAchivementAwdHandler__action_Void__Delegate", this);
    if (auto* data = _msg ? HeroData("SGetHeroAchivementAwdHandler") : nullptr) data->HandleGetHeroAchivementAwd(*_msg);
}

void SGetHeroCardRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetHeroCardRewardHandler__action_Void__Delegate", this);
    // The end panel's hero page turns the card (FlogHeroCard).
    PostUi<const Com::Message::S_GET_HERO_CARDREWARD*>(uint16_t(39602), _msg.get());
}

// The class name ends in Req while its message is S_SYN_HERO_MONS_SEQ. The event carries a raw
// pointer, which does not keep the message alive; a listener that needs the data later must copy
// it. The same holds for the card reward above.
void SSynHeroMonsReqHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynHeroMonsReqHandler__action_Void__Delegate", this);
    PostUi<const Com::Message::S_SYN_HERO_MONS_SEQ*>(kOnSynHeroMonsterDetail, _msg.get());
}

namespace {

// The id must belong to the message type that the handler class parses. The numbers are not
// contiguous, so take a new one from the protocol, not by counting on.
constexpr HandlerEntry kEntries[] = {
    {3319, "SInitHeroDataHandler", &MakeHandler<SInitHeroDataHandler>},
    {3321, "SGetHeroRankHandler", &MakeHandler<SGetHeroRankHandler>},
    {3323, "SBuyHeroCntHandler", &MakeHandler<SBuyHeroCntHandler>},
    {3325, "SSweepHeroHandler", &MakeHandler<SSweepHeroHandler>},
    {3327, "SEnterHeroHandler", &MakeHandler<SEnterHeroHandler>},
    {3330, "SExchangeHeroAchivementHandler", &MakeHandler<SExchangeHeroAchivementHandler>},
    {3332, "SGetHeroAchivementAwdHandler", &MakeHandler<SGetHeroAchivementAwdHandler>},
    {3334, "SGetHeroCardRewardHandler", &MakeHandler<SGetHeroCardRewardHandler>},
    {3335, "SSynHeroMonsReqHandler", &MakeHandler<SSynHeroMonsReqHandler>},
};

}  // namespace

std::span<const HandlerEntry> HeroTrialHandlerEntries() { return kEntries; }

namespace {
// The unnamed namespace keeps kEntries and kRegistered private to this source, which lets the
// other handler sources use the same names.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
