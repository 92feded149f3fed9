#include "features/trial/Pad_HeroTestData.h"

#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_HeroTestData> kRegistration("HeroTestData");
}  // namespace

Pad_HeroTestData* Pad_HeroTestData::Get() { return PadDataManager::Get<Pad_HeroTestData>("HeroTestData"); }
