/*
 * The update steps share this plumbing: it holds the run's context, reports the current step
 * through static handlers, and turns a failed request or write into a dialog whose button decides
 * how to go on. A step first calls Operation, which stores the address ServerPath() needs, then
 * puts finished requests through RequestFault and file writes through WriteOrShowFailure.
 */
#include "resources/update/UpdateStep_Base.h"

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/web/WebRequest.h"
#include "resources/update/ConfirmDialogUpdate.h"
#include "resources/update/UpdateManager.h"

const char* UpdateStep_Base::StepName(Step s) {
    switch (s) {
        case Step::GetServerIp: return "GetServerIp";
        case Step::LoadPlatform: return "LoadPlatform";
        case Step::CheckVersionNumber: return "CheckVersionNumber";
        case Step::CompareAndLoadFiles: return "CompareAndLoadFiles";
        case Step::WaitForDownLoadFiles: return "WaitForDownLoadFiles";
        case Step::DownLoadFiles: return "DownLoadFiles";
        case Step::End: return "End";
        case Step::Decompression: return "Decompression";
    }
    return "?";
}

void UpdateStep_Base::ClearEvents() {
    // Just the four handlers declared in the base are dropped; those a derived step declares, such
    // as Event_SetServerVersionNum, keep their binding.
    Event_CurStepInfor = nullptr;
    Event_SkipToStep = nullptr;
    Event_AllComplete = nullptr;
    Event_UpdateTips = nullptr;
}

std::string UpdateStep_Base::ServerPath() const { return "http://" + assetIp + StepInfor.ABDir; }

void UpdateStep_Base::Operation(const std::string& gameConfigPath, const std::string& ip) {
    GameConfigPath = gameConfigPath;
    assetIp = ip;
    if (Event_CurStepInfor) Event_CurStepInfor(CurStep);
}

void UpdateStep_Base::ShowConfirm(const std::string& title, const std::string& content, const std::string& confirmText,
                                  std::function<void()> confirmAction, const std::string& str_logContent) {
    engine::LogWarning(str_logContent);
    if (ConfirmDialogUpdate* d = ConfirmDialogUpdate::Instance())
        d->ShowConfirm(title, content, confirmText, std::move(confirmAction));
    else engine::LogError("UpdateStep: no update dialog in the scene for \"" + title + "\"");
}

void UpdateStep_Base::ShowConfirmKeys(const char* title, const char* content, const char* button,
                                      std::function<void()> confirmAction, const std::string& str_logContent) {
    ShowConfirm(Txt(title), Txt(content), Txt(button), std::move(confirmAction), str_logContent);
}

void UpdateStep_Base::ShowWWWError(const engine::WebRequest& www) { engine::LogInfo(www.url() + "\n" + www.error()); }

std::string UpdateStep_Base::Txt(const char* key) {
    UpdateManager* um = UpdateManager::Instance();
    return um ? um->GetLangueTxtValue(key) : std::string();
}

bool UpdateStep_Base::WriteOrShowFailure(const std::string& path, std::string_view bytes, const char* buttonLog) {
    if (engine::files::WriteAtomically(path, bytes)) return true;
    ShowConfirmKeys("YC", "JZBDWJSB", "CS",
                    [buttonLog] {
                        engine::LogWarning(buttonLog);
                        if (UpdateManager* um = UpdateManager::Instance()) um->ReUpdate(true);
                    },
                    "写入本地文件失败==>localVersionPath:" + path);
    return false;
}

std::optional<std::string> UpdateStep_Base::RequestFault(const engine::WebRequest& www) {
    if (!www.error().empty()) return www.error();
    const std::string& u = www.url();
    // Local files are loaded through the same request class, so a URL of another scheme is judged
    // by its error text alone. Over HTTP, a 404 with an empty error still becomes "HTTP status
    // 404", while 204 passes.
    const bool http = u.rfind("http://", 0) == 0 || u.rfind("https://", 0) == 0;
    if (http && (www.responseCode() < 200 || www.responseCode() > 299))
        return "HTTP status " + std::to_string(www.responseCode());
    return std::nullopt;
}
