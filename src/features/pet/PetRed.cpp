/*
 * Answers the panel's red-dot questions by scanning the maps up to the first hit.
 */
#include "features/pet/PetRed.h"

#include "hotfix/Hook.h"

void PetRed::Clear() {
    CORV_HOTFIX_HOOK(void, "__PetRed__Clear_Void__Delegate", this);
    PetReds.Clear();
    Recs.Clear();
    HankBook = false;
}

bool PetRed::CanAptitudeRed() const {
    CORV_HOTFIX_HOOK(bool, "__PetRed__CanAptitudeRed_Boolean__Delegate", this);
    for (const auto& [tab, red] : PetReds)
        if (red.CanRed()) return true;
    return false;
}

bool PetRed::HasRecPet() const {
    CORV_HOTFIX_HOOK(bool, "__PetRed__HasRecPet_Boolean__Delegate", this);
    // A help type may stand in the map with no ids, so its key alone proves nothing.
    for (const auto& [type, ids] : Recs)
        if (!ids.empty()) return true;
    return false;
}
