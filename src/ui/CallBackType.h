#pragma once
// One entry of the panels' way-back stack: the text link that re-opens a panel and the open
// type to re-open it with. Entries are recycled through a pool made with room for 20.
#include <string>

#include "ui/PadConst.h"

class CallBackType {
public:
    std::string CallBackUrl;
    PadConst::OpenUiType NeedCallBackOpenType = PadConst::OpenUiType::NODE;

    // Never null; both fields are overwritten, so a recycled entry never carries old values.
    static CallBackType* Allocate(const std::string& url, PadConst::OpenUiType type);
    // Gives the entry back without clearing it; null and entries the pool did not make are ignored.
    static void Release(CallBackType* type);
};
