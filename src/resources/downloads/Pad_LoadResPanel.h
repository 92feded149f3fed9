#pragma once
// The resource-download panel's shared state (its template and view live with the UI; the
// view calls go through the resource hooks).
#include <string>
#include <vector>

enum class Download_States : int { pause = 0, start = 1 };

class Pad_LoadResPanel {
public:
    // On: a request for a bundle that is not on the device opens this panel instead of a
    // background download.
    static inline bool backGroundDownloadRes_s_IsOpen = false;
    static inline int AllCount = 0;
    static inline std::string currentDownLoadKey;
    static inline Download_States state = Download_States::pause;
    static inline std::vector<std::string> lastDependences;

    static void ShowPad(bool show);
    static void ShowMapName_DownLoad(const std::string& prompt, int mapID);
    static void addResDependences(const std::vector<std::string>& list);
    static void OpenIcon();
};
