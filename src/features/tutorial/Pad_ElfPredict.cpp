#include "features/tutorial/Pad_ElfPredict.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

CORV_TYPE(Pad_ElfPredict, PadBase, engine::Field("StateGroups", &Pad_ElfPredict::StateGroups));

void Pad_ElfPredict::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__Pad_ElfPredict__UpdateState_Void__Delegate", this);
    const auto* data = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData");
    const int state = data ? int(data->ElfState) : -1;
    for (size_t i = 0; i < StateGroups.size(); ++i)
        if (engine::GameObject* g = StateGroups[i].get()) g->SetActive(int(i) == state);
}
