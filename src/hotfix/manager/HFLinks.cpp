// The end of the update step starts the script load; the hosts know the behaviour classes
// compiled into the program.
#include "hotfix/manager/HFLinks.h"

#include <memory>

#include "engine/Log.h"
#include "hotfix/HFManager.h"
#include "hotfix/manager/GeneralFixed.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"
#include "hotfix/manager/GeneralPadBase.h"
#include "resources/ResourceHooks.h"

void InstallHFLinks() {
    // A scene object naming one of these gets the compiled class, never a script class of that name.
    ILH::GeneralKrellBehaviour::RegisterCompiled("ILH.GeneralScriptBehaviour",
                                                 [] { return std::make_unique<ILH::GeneralScriptBehaviour>(); });
    ILH::GeneralKrellBehaviour::RegisterCompiled("ILH.GeneralScriptBehaviourFixed",
                                                 [] { return std::make_unique<ILH::GeneralScriptBehaviourFixed>(); });
    ILH::GeneralPadBase::RegisterCompiled("ILH.GeneralPadScriptBehaviour",
                                          [] { return std::make_unique<ILH::GeneralPadScriptBehaviour>(); });
    ILH::GeneralPadBase::RegisterCompiled("ILH.GeneralPadScriptBehaviourFixed",
                                          [] { return std::make_unique<ILH::GeneralPadScriptBehaviourFixed>(); });
    resources::links().startScriptLoad = [] {
        if (ILH::HFManager* hf = ILH::HFManager::Instance()) hf->Load();
        else engine::LogError("update end: no hot-fix manager to load the scripts");
    };
}
