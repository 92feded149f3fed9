// The hooks the asset layer provides: bundle panels for script panels, the resource server's
// address for the push notices and its change.
#include "resources/ResourceLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "hotfix/GeneralPadManager.h"
#include "platform/PushMesManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/bundles/AssetbundlePath.h"
#include "resources/update/UpdateManager.h"

void InstallResourceLinks() {
    // Bundle panels come through the game manager's bundle manager: an instance of the panel's
    // template, the bundle closed again once the instance is made (the caller owns the panel).
    ILH::GeneralPadManager::CreatePanel = [](const std::string& path) -> std::optional<ILH::GeneralPadManager::PanelLoad> {
        AssetBundles::AssetBundleManager* bundles = AssetBundles::AssetBundleManager::Instance();
        AssetBundles::ABLoadInfo* h = bundles ? bundles->CreatePanel(path, "", false, false) : nullptr;
        if (!h) return std::nullopt;
        // A bundle manager that goes away (the return to the update step) never finishes its
        // loads: the wait ends then, without a panel.
        return ILH::GeneralPadManager::PanelLoad{
            [h] { return h->IsDone() || !AssetBundles::AssetBundleManager::Instance(); },
            [h] {
                return h->IsDone() && h->AssetOjbect ? h->AssetOjbect->instance : engine::Ref<engine::GameObject>();
            },
            [h] {
                // An unfinished handle may still be written by its load: it is not given back.
                if (!h->IsDone()) return;
                if (h->AssetOjbect) AssetBundles::LoadedAssetOjbect::Release(h->AssetOjbect);
                AssetBundles::ABLoadInfo::Release(h);
            }};
    };
    PushMesManager::links().assetIp = [] { return AssetBundles::AssetbundlePath::ServerAssetIp; };
    // Each new resource server address loads the push notices again.
    UpdateManager::GetAssetIpCallBack = [] {
        if (PushMesManager* push = PushMesManager::Instance()) push->LoadPushContent();
    };
}
