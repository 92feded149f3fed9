#pragma once
// Fixed numbers of the instances.
#include <cstdint>
#include <vector>

struct CopyMapConst {
    // The instance type of the single-player experience (guide) instance.
    static constexpr int32_t ExperienceCopyMapType = 29;
    // The instance type of the guild's single boss.
    static constexpr int32_t GUILD_SINGBOSS_TYPE = 17;
    // The experience maps of the general value "tiyan_map_id" (ids joined by ","), read once it
    // has any; empty while the value is missing.
    static const std::vector<int32_t>& ExperienceCopyMapId();
    // The job-transfer trial instance: the common constant "1510", 20010 without it.
    static int32_t TransferInstanceID();

private:
    static inline std::vector<int32_t> _ExperienceCopyMapId;
};
