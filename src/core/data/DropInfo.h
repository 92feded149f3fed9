#pragma once
// Model and pickup sound of one kind of dropped item. Partial: the drop code completes it.
#include <cstdint>
#include <string>
#include <utility>

class DropInfo {
public:
    DropInfo() = default;
    DropInfo(int32_t dropIID_, std::string dropAudioName_) : dropIID(dropIID_), dropAudioName(std::move(dropAudioName_)) {}

    int32_t dropIID = 0;
    std::string dropAudioName;
};
