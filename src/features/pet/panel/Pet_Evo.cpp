#include "features/pet/panel/Pet_Evo.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/FeedOrEvoPetInfo.h"
#include "features/pet/panel/EvoSimple.h"
#include "hotfix/Hook.h"

CORV_TYPE(Pet_Evo, Pet_EvoBase, engine::Field("EvoOne", &Pet_Evo::EvoOne));

std::vector<engine::Ref<EvoSimple>> Pet_Evo::Widgets() const { return {EvoOne}; }

void Pet_Evo::ShowPaths(const FeedOrEvoPetInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pet_Evo__ShowPaths_FeedOrEvoPetInfo_Void__Delegate", this, info);
    if (!info) return;
    if (!EvoOne) {
        engine::LogError("Pet_Evo: no preview widget");
        return;
    }
    EvoOne->SetEvoInfo(*info, 0);
}
