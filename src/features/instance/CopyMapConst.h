#pragma once
// Fixed numbers of the instances.
#include <cstdint>

struct CopyMapConst {
    // The instance type of the single-player experience (guide) instance.
    static constexpr int32_t ExperienceCopyMapType = 29;
    // The job-transfer trial instance: the common constant "1510", 20010 without it.
    static int32_t TransferInstanceID();
};
