#include "features/marry/MarryData.h"

#include <utility>

#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<MarryData> kRegistration("Pad_MarryData");
}

MarryData::MarryData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

MarryData::~MarryData() = default;
