#include "features/stronger/StrongMount.h"

#include "common/GameTexts.h"
#include "ui/PadHost.h"

std::string StrongMount::GetBtnName() { return common::GameTexts::Language("StrongBtnName", "2"); }

void StrongMount::LinkFun() {
    if (PadHost::Linkfun) PadHost::Linkfun("openui_mount", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
