#include "features/holyequip/Pad_ShengZhuangData.h"

#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_ShengZhuangData> kRegistration("_ShengZhuangData");
}
