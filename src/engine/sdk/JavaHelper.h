#pragma once
// Stand-in for the app's own Java code: the helper class's CPU text, the activity's
// notch and CPU-name queries, the server-login check and the new-package download.
// Hardware answers come from engine::Device; calls are recorded by the bridge.
#include <string>
#include <vector>

#include "engine/sdk/JavaBridge.h"

namespace engine::sdk {

struct JavaHelperConfig {
    // Answer of "CheckServerCanLogin"; "1" lets the server entry go on.
    std::string checkServerAnswer = "1";
};

class JavaHelper {
public:
    static JavaHelper& Instance();
    explicit JavaHelper(JavaBridge& bridge);

    JavaHelperConfig& Config() { return config_; }
    void Reset();

    // The picture picker: the activity-result listener last passed to "setListener" (the name
    // of the scene object that takes "Message"), empty when none.
    const std::string& Listener() const { return listener_; }
    // The player picked FILE of the gallery folder ("gallery/" in the data folder): it is
    // copied into the data folder; the listener gets the activity result "OnActivityResult"
    // as "REQUEST,-1,FILE" (the request code the picker was started with) and then the name
    // as "Message". False (with *error) for a name with a path in it, a missing file or no
    // listener.
    bool Pick(const std::string& file, std::string* error);
    // The player left the picker: the listener gets "OnActivityResult" as "REQUEST,0," (the
    // system's cancel code) and is dropped; no file is handed over.
    void CancelPick();

    // Package addresses passed to "DownLoadNewApk", oldest first.
    const std::vector<std::string>& ApkDownloads() const { return apkDownloads_; }

private:
    JavaHelperConfig config_;
    std::vector<std::string> apkDownloads_;
    std::string listener_;
    std::string pickRequest_ = "0";
    JavaBridge& bridge_;
};

}  // namespace engine::sdk
