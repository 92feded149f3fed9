#include "features/card/StrongCard.h"

#include "common/GameTexts.h"
#include "features/role/Pad_RoleInfoData.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {
constexpr const char* kLimitId = "10";
}  // namespace

bool StrongCard::IsWork() {
    auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    return role && role->CheckStrongLimit(kLimitId);
}

std::string StrongCard::GetBtnName() { return common::GameTexts::Language("StrongBtnName", kLimitId); }

void StrongCard::LinkFun() {
    if (PadHost::Linkfun) PadHost::Linkfun("openui_card", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
