// The end of the update step starts the script load.
#include "hotfix/manager/HFLinks.h"

#include "engine/Log.h"
#include "hotfix/HFManager.h"
#include "resources/ResourceHooks.h"

void InstallHFLinks() {
    resources::links().startScriptLoad = [] {
        if (ILH::HFManager* hf = ILH::HFManager::Instance()) hf->Load();
        else engine::LogError("update end: no hot-fix manager to load the scripts");
    };
}
