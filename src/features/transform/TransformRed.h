#pragma once
// The transformation panel's red dots: one entry per transformation and the three tab questions.
// A snapshot: the data object replaces it whole on each recomputation.
#include <cstdint>

#include "common/OrderedMap.h"
#include "features/transform/TransfromSimpleRed.h"

class TransformRed {
public:
    common::OrderedMap<int32_t, TransfromSimpleRed> AllReds;
    // The proficiency mark of the model view.
    bool shulianRed = false;

    // The star tab.
    bool CanUpStarRed() const;
    // The advance tab.
    bool CanpGradeRed() const;
    // The talent tab: never below the talent opening level.
    bool CanTalentRed(int32_t playerLevel) const;
    // The talent tab for the main player.
    bool CanTalentRed() const;
};
