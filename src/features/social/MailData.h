#pragma once
// The mail data object (inbox). Partial: the mail feature completes it.
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class MailData : public PadData_base {
public:
    MailData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
};
