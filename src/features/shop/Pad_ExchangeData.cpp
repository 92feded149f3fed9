#include "features/shop/Pad_ExchangeData.h"

#include <utility>

#include "hotfix/Hook.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_ExchangeData> kRegistration("ExchangeData");
}

Pad_ExchangeData::Pad_ExchangeData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_ExchangeData* Pad_ExchangeData::Get() { return PadDataManager::Get<Pad_ExchangeData>("ExchangeData"); }

void Pad_ExchangeData::SetShopInfo(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_ExchangeData__SetShopInfo_S_SHOP_GET_EXCHANGE_LOG_Void__Delegate", this, &msg);
    ExchangeLog.clear();
    for (const auto& pair : msg.logmsg()) ExchangeLog[pair.key()] = pair.value();
}
