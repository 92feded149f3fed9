#include "resources/update/UpdateStep_Base.h"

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
