#pragma once
// The update steps' common base: the shared context, the driver's static events and the
// address of the bundle directory on the resource server.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class UpdateManager;
namespace engine {
class WebRequest;
}

// The context every step reads; copied from the update manager when an update starts.
struct StepInfor {
    std::string LocalAssetsPath;
    std::string StreamingAssetsPath;
    std::string StreamingAssetsDirectoryPath;
    std::string ABDir = "/assetbundles_android/";
    int ReleaseVersion = 0;
    // Host of the steps' routines.
    UpdateManager* Krell = nullptr;
    std::string VersionNumberFileName = "version.txt";
    std::string CurDownLoadFileInfor = "CurDownLoad.txt";
    std::string head = "filename,md5text,fileSize,priority\r\n";
};

class UpdateStep_Base {
public:
    enum class Step : int32_t {
        GetServerIp = 0,
        LoadPlatform = 1,
        CheckVersionNumber = 2,
        CompareAndLoadFiles = 3,
        WaitForDownLoadFiles = 4,
        DownLoadFiles = 5,
        End = 6,
        Decompression = 7,
    };
    static const char* StepName(Step s);

    virtual ~UpdateStep_Base() = default;

    static inline const std::string LocalRRAssetbundleName = "rrlocal.corvpak";
    static inline const std::string LocalRRFileName = "rr.dat";
    static inline const std::string ReleaseVersionName = "ReleaseVersion.txt";
    // The server's list bundle: the low-resolution one for low-memory devices that take
    // low textures.
    static std::string ServerRRAssetbundleName(bool lowMemoryDevice, bool useLowTextureOnLowDevice) {
        return lowMemoryDevice && useLowTextureOnLowDevice ? "rrall_low.corvpak" : "rrall.corvpak";
    }

    Step CurStep = Step::GetServerIp;
    std::string GameConfigPath;
    std::string assetIp;

    // Set by the driver before the first step runs.
    static inline ::StepInfor StepInfor;
    static inline std::function<void(Step)> Event_CurStepInfor;
    static inline std::function<void(Step)> Event_SkipToStep;
    static inline std::function<void(bool)> Event_AllComplete;
    static inline std::function<void()> Event_UpdateTips;
    static void InitState(const ::StepInfor& infor) { StepInfor = infor; }
    // Drops every handler (a restarted update binds them again).
    static void ClearEvents();

    // "http://" + asset address + bundle directory.
    std::string ServerPath() const;

    // Stores both texts and reports this step as begun.
    virtual void Operation(const std::string& gameConfigPath, const std::string& ip);

    // Logs the last text as a warning and shows the update dialog (texts already looked up).
    static void ShowConfirm(const std::string& title, const std::string& content, const std::string& confirmText,
                            std::function<void()> confirmAction, const std::string& str_logContent);
    // The same with the title, content and button given as keys of the update texts.
    static void ShowConfirmKeys(const char* title, const char* content, const char* button,
                                std::function<void()> confirmAction, const std::string& str_logContent);
    static void ShowWWWError(const engine::WebRequest& www);
    // The text of an update-text key.
    static std::string Txt(const char* key);
    // Writes a file the step reads back at once. A failed write shows the local-file failure
    // (its button logs buttonLog and restarts with the first address) and gives false, so the
    // caller ends instead of reading the missing file again and again.
    static bool WriteOrShowFailure(const std::string& path, std::string_view bytes, const char* buttonLog);
    // Why a finished request gave nothing: its error, or an HTTP answer that is no 2xx.
    static std::optional<std::string> RequestFault(const engine::WebRequest& www);

    // Each update run has its number: a routine of an abandoned run stops at its next wait.
    static inline int currentRun = 0;
    int run = 0;
    bool Live() const { return run == currentRun && StepInfor.Krell != nullptr; }
};
