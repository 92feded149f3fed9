#pragma once
// The rules the transfer pages share: whether a star can be lit now, whether a star, a step,
// a whole chart's small stars or its big stars are lit. A missing server list is nothing lit.
#include <cstdint>
#include <vector>

#include "features/role/Pad_TransferData.h"

class TransferExtralMethed {
public:
    using StepStars = Pad_TransferData::StarMap;  // star level -> star of one step
    using Chart = Pad_TransferData::StepMap;       // step -> its stars
    using ServerSteps = Pad_TransferData::StepStars;  // step -> lit star levels

    // The bag holds the star's item count, or experience plus pool reach its NEED_EXP.
    static bool CheckCanOpen(const TranferStarData& star);
    static bool CheckHasOpenTransferStar(const std::vector<int32_t>* serverStar, int32_t starLevel);
    static bool CheckHasOpenBigStar(const std::vector<int32_t>* serverBigStar, int32_t starLevel);
    // Every star level of the step is lit.
    static bool CheckCanTransferStarUpStep(const StepStars& localStar, const std::vector<int32_t>* serverStar);
    // Every small star of every step of the chart is lit.
    static bool CheckCanTransferStarUpLevel(const Chart& localStar, const ServerSteps* serverStar);
    // Every step of the chart has its big star lit.
    static bool CheckCanTransferStar(const Chart& localStar, const std::vector<int32_t>* serverBigStar);
};
