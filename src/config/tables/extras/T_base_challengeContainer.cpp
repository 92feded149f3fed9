#include "config/tables/T_base_challenge.h"
#include "config/tables/extras/ChallengeData.h"

std::shared_ptr<ChallengeData> T_base_challengeContainer::NewSplitData() { return std::make_shared<ChallengeData>(); }

void T_base_challengeContainer::OnRow(const T_base_challenge& row) { SplitData->SetData(row); }
