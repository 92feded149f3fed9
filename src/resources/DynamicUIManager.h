#pragma once
// Loads the UI's dynamic resources (textures for now) from bundles, shares each loaded asset
// among the widgets that ask for it and counts the references panels hold, so an asset is
// released when the last panel using it closes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

class UITexture;
namespace engine {
class Texture2D;
}

enum class eUnLoadSource : int32_t { PanelClose = 0, ReleaseResource = 1 };

class DynamicUIManager {
public:
    // Loads texture uiName (lower-cased) into target in a later frame, or at once when it is
    // loaded already; every call adds one reference. onLoaded runs when the texture is set;
    // onFailed (after the logged error) when it cannot be loaded, so no caller waits for ever.
    static void LoadTexture(const std::string& uiName, engine::Ref<UITexture> target, std::function<void()> onLoaded,
                            bool needMakePerfect, std::function<void()> onFailed);

    // PanelClose drops one reference (the asset goes with the last); ReleaseResource drops it now.
    static void UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource);
    // PanelClose only: drops count references at once.
    static void UnLoadDynamicUI(const std::string& uiName, eUnLoadSource unloadSource, int count);

    // "texture/<name>.corvpak" in the data folder (downloaded) or else in the package.
    static std::string BundleFile(const std::string& lowerName);

    // References held for a loaded item; 0 when it is not loaded.
    static int RefCount(const std::string& uiName);
    static bool IsLoading(const std::string& uiName);
    static void Reset();
};
