#include "features/welfare/Pad_LoginGiftData.h"

#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_LoginGiftData> kRegistration("_logingiftData");
}
