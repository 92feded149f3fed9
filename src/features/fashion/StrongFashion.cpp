#include "features/fashion/StrongFashion.h"

#include "common/GameTexts.h"
#include "features/role/Pad_RoleInfoData.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {
constexpr const char* kLimitId = "5";
}  // namespace

bool StrongFashion::IsWork() {
    auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData");
    return role && role->CheckStrongLimit(kLimitId);
}

std::string StrongFashion::GetBtnName() { return common::GameTexts::Language("StrongBtnName", kLimitId); }

void StrongFashion::LinkFun() {
    if (PadHost::Linkfun) PadHost::Linkfun("openui_fashion", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
