#pragma once
// The resource-download panel shown during play: network state, overall and per-file progress
// of the background download, start and pause; it also waits for the files a text link or a
// map needs and offers to open the link or travel to the map once they are all there. One
// instance, held by the UI manager; template "Pad_LoadResPanel" beside this file.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "resources/downloads/LoadResPanelState.h"
#include "ui/PadBase.h"
#include "uikit/UIEventReceiver.h"

class UILabel;
class UIRoot;
class UISlider;
class UISprite;
namespace engine {
class Collider;
}

// UI messages the panel takes (UpdateData: current file progress, size text, file name, count).
enum class PadLoadResEvents : uint16_t { Initial = 40309, SetActive = 40310, UpdateData = 40311, MaxValue = 40316 };

class Pad_LoadResPanel : public PadBase, public LoadResPanelState {
public:
    static Pad_LoadResPanel* Instance();
    // Runs act on the panel now, or when it starts if it is still loading.
    static void WithPanel(std::function<void(Pad_LoadResPanel&)> act);

    std::string mapName;
    int mapID = 0;
    engine::Ref<UISprite> downLoad_Progress;
    engine::Ref<UILabel> downLoad_Progress_Lable, prompt;
    engine::Ref<engine::GameObject> loadResPanel_, BTLoad;
    engine::Ref<UILabel> networkStatus, resFileName, ResourceDownloadProgress, DownloadSize;
    engine::Ref<UISlider> DownloadProgressSlider;
    engine::Ref<engine::GameObject> openIcon, startDownload, pauseDownload, hiddenPanel, closePanel;
    engine::Ref<UILabel> titleName, NetworkStatus_left, ResourceDownloadProgress_left, Prompt_left, pausePrompt,
        resFileName_left, resFileName_right, HiddenPanelLable, startDownloadLable, pauseDownloadLable;
    std::map<std::string, std::vector<std::string>> resDependences;
    std::string currentDownLoadFime;
    float totalProgress = 0;

    // The network state text of the device's connection.
    static std::string Sta();

    void addResDependences(const std::vector<std::string>& value);
    void ShowMapName_DownLoad(const std::string& promptText, int _mapID);
    void OpenIcon();
    void StartDownload();
    void PauseDownload();
    void HiddenPanel();
    void ClosePanel();
    void closeThisPanel();
    void App1();
    void App2();
    void SetValueToChangeData(float sliderValue, const std::string& downloadSize, const std::string& fileName,
                              int currentDownloadsCount);
    // The ready check: the waited-for key's files all present -> its offer.
    void openUi();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void InitLanguage() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;

    // Resets the shared state (tests, leaving the map step).
    static void ResetStatics();

private:
    void HideWindow();
    bool started_ = false;
};

// Lets the player move the panel's floating element: the collider is off while dragging, the
// position follows the drag in UI-root pixels.
class LoadRes_DragAndDrop : public engine::Behaviour, public UIEventReceiver {
public:
    engine::Ref<UIRoot> uiRoot_;
    engine::Ref<engine::Collider> collider_;

    void Awake() override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragEnd() override;
    // The drop target hook; nothing of its own.
    void DropRelease(engine::Ref<engine::GameObject> surface) {
        CORV_HOTFIX_HOOK(void, "__LoadRes_DragAndDrop__DropRelease_GameObject_Void__Delegate", this, surface);
        (void)surface;
    }
};
