#include "features/pet/PetLoftAllInfo.h"

#include "common/NumberFormat.h"

std::string PetLoftAllInfo::FormatRate(int32_t homeMu) {
    return common::NumberFormat::Format(float(homeMu) / 10.0f, "###0.#") + "%";
}
