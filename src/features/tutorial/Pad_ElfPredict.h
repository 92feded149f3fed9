#pragma once
// The elf-prediction panel (template "Pad_ElfPredict"). So far: the five state groups and
// showing the one of the data object's state.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class Pad_ElfPredict : public PadBase, public ElfStateCalls {
public:
    void UpdateState() override;

    // One group per state of Pad_ElfPredictData, in state order (template-set).
    std::vector<engine::Ref<engine::GameObject>> StateGroups;
};
