#pragma once
// The resource-download panel's shared state, read and written by the bundle manager, the
// section update and the background download. The panel itself (resources/panel/, above the
// UI layer) derives from this; the calls into its view go through the resource hooks.
#include <map>
#include <string>
#include <vector>

enum class Download_States : int { pause = 0, start = 1 };

class LoadResPanelState {
public:
    // On: a request for a bundle that is not on the device opens this panel instead of a
    // background download.
    static inline bool backGroundDownloadRes_s_IsOpen = false;
    // The main screen chose a map whose scene is missing; cleared after the map offer.
    static inline bool isGoWorldMap = false;
    // Files of the background download (the total of the file count), filled once by the
    // section update.
    static inline int AllCount = 0;
    // The key waited for: a text link ("openui...") or a map scene name ("...land...").
    static inline std::string currentDownLoadKey;
    static inline Download_States state = Download_States::pause;

    // The view calls (no-ops while the panel is not loaded).
    static void ShowPad(bool show);
    static void ShowMapName(const std::string& prompt, int mapID);
    static void AddDependences(const std::vector<std::string>& list);
    static void ShowIcon();
    // The download window closed and the panel hidden.
    static void ClosePad();
};
