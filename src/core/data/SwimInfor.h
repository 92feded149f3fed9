#pragma once
// The buff and sound of swimming for one sex, read from the general config ("id,sound"): the
// world objects take the buff while they swim, and the main player runs with the sound.
#include <cstdint>
#include <string>
#include <utility>

class SwimInfor {
public:
    SwimInfor() = default;
    SwimInfor(int32_t swimBuffID, std::string swimSoundName)
        : SwimBuffID(swimBuffID), SwimSoundName(std::move(swimSoundName)) {}

    int32_t SwimBuffID = 0;
    std::string SwimSoundName;
};
