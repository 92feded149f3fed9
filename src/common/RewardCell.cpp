#include "common/RewardCell.h"

namespace {

RewardCell::Services& S() {
    static RewardCell::Services s;
    return s;
}

}  // namespace

void RewardCell::SetServices(Services s) { S() = std::move(s); }
const RewardCell::Services& RewardCell::services() { return S(); }
