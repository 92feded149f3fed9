#include "features/wing/Pad_WingData.h"

#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_WingData> kRegistration("WingData");
}  // namespace
