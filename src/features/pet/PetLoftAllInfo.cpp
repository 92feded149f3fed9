/*
 * Turns a per mille home rate into percent text, dividing as float so the tenth survives.
 */
#include "features/pet/PetLoftAllInfo.h"

#include "common/NumberFormat.h"
#include "hotfix/Hook.h"

std::string PetLoftAllInfo::FormatRate(int32_t homeMu) {
    CORV_HOTFIX_HOOK(std::string, "__PetLoftAllInfo__FormatRate_Int32_String__Delegate", nullptr, homeMu);
    return common::NumberFormat::Format(float(homeMu) / 10.0f, "###0.#") + "%";
}
