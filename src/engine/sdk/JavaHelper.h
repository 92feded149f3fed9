#pragma once
// Stand-in for the app's own Java code: the helper class's CPU text, the activity's
// notch and CPU-name queries, the server-login check, the new-package download, the
// picture picker and the media scanner.
// Hardware answers come from engine::Device; calls are recorded by the bridge.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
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
    // copied into the data folder and becomes a row of the external image table (its "_data"
    // the gallery file's path); the listener gets the activity result "OnActivityResult" as
    // "REQUEST,-1,FILE" (the request code the picker was started with), then the result with
    // its data address as "OnActivityResultIntent" (see Answer), then the name as "Message".
    // Above SDK level 18 the address is the media provider's document, at 18 or below the
    // image table's row. False (with *error) for a name with a path in it, a missing file or
    // no listener.
    bool Pick(const std::string& file, std::string* error);
    // The picker answers ADDRESS as the result's data: the listener gets
    // "OnActivityResultIntent" as "REQUEST,-1,SDK_INT,ADDRESS". False (with *error) when no
    // listener waits.
    bool Answer(const std::string& address, std::string* error);
    // The player left the picker: the listener gets "OnActivityResult" as "REQUEST,0," and
    // "OnActivityResultIntent" as "REQUEST,0,SDK_INT," (the system's cancel code) and is
    // dropped; no file is handed over.
    void CancelPick();
    // The device's SDK level, read from the system's name ("... API-29"); 0 when it names none.
    static int32_t SdkInt();

    // The content resolver: ADDRESS is a row whose "_data" column is DATA.
    void AddContent(const std::string& address, const std::string& data);
    // The "_data" of the row at ADDRESS (empty SELECTION), or of the row SELECTION "_id=N"
    // picks in the table at ADDRESS; nothing for an unknown row or any other selection.
    // Any thread: the activity result is resolved on the Java side's thread.
    std::optional<std::string> QueryData(const std::string& address, const std::string& selection) const;

    // Paths handed to the media scanner ("scanFile"), oldest first.
    std::vector<std::string> ScannedPaths() const {
        const std::lock_guard<std::mutex> lock(contentLock_);
        return scanned_;
    }
    // Package addresses passed to "DownLoadNewApk", oldest first.
    const std::vector<std::string>& ApkDownloads() const { return apkDownloads_; }

private:
    JavaHelperConfig config_;
    std::vector<std::string> apkDownloads_;
    std::vector<std::string> scanned_;
    std::string listener_;
    std::string pickRequest_ = "0";
    mutable std::mutex contentLock_;
    std::map<std::string, std::string> content_;
    int64_t lastImageId_ = 0;
    JavaBridge& bridge_;
};

}  // namespace engine::sdk
