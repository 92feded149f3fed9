#include "features/partner/NewPartnerData.h"

#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<NewPartnerData> kRegistration("PartnerDataTemp");
}
