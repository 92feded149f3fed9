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

    // Package addresses passed to "DownLoadNewApk", oldest first.
    const std::vector<std::string>& ApkDownloads() const { return apkDownloads_; }

private:
    JavaHelperConfig config_;
    std::vector<std::string> apkDownloads_;
};

}  // namespace engine::sdk
