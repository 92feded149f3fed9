#pragma once
// The update panel's manager (partial: the switches of the update scene, the language, the
// resource server address and the progress bar the preload reports to).
#include <string>

#include "config/DataBase.h"
#include "engine/object/Behaviour.h"

class UpdateManager : public engine::Behaviour {
public:
    UpdateManager();
    ~UpdateManager() override;
    static UpdateManager* Instance();

    bool _EnableDynamicMutilanguage = false;
    LanguageType curLanguageType = LanguageType::complexchinese;
    bool EnableUpdateResource = false;
    bool EnableDynamicDownloadResFile = false;
    bool EnableShieldedLoadingProcess = false;
    std::string assetIp;
    // The progress bar's value, 0..1.
    float loadResProgress = 0;

    void SetAssetIp(const std::string& ip);

    // The version line "App v.. Res v.. Spt v.." (the script version from the hot-fix
    // manager) and the current-progress text.
    std::string releaseVersion;
    std::string resVersion;
    std::string sptVersion;
    std::string versionTip;
    std::string currentProgressText;
    void SetSptVersion(const std::string& v) { sptVersion = v; }
    void SetVersionTip();
    // Changes the text only when it differs.
    void ShowCurrentProgressLabel(const std::string& text);
    // Adds to the progress bar (capped at 1); the label is not shown.
    void UpdateLoadResStep(float add, const std::string& label);

    void Awake() override;
    void OnDestroy() override;
};
