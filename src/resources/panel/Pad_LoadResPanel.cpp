/*
 * Runs the download panel and makes the offer that follows once the awaited files are present.
 * Requests made through WithPanel wait in a shared list until Start, while UpdateData messages
 * pass through ProcessEvent to SetValueToChangeData, which redraws the progress. Update keeps
 * calling openUi while a file list is stored; openUi compares that list with the loaded resources,
 * hides the window and opens the matching dialog. The download key, the total count, the start or
 * pause state and the travel flag are static, so they outlive a single panel and must be set
 * before the calls that read them.
 */
#include "resources/panel/Pad_LoadResPanel.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/eGameEventTypes.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/sdk/JavaBridge.h"
#include "hotfix/Hook.h"
#include "resources/downloads/BackGroundDownLoad.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;

// The strings are the names under which widgets and handlers are registered, so renaming a C++
// member need not change its string. Waiting and progress data such as resDependences, mapID and
// totalProgress are not registered; code alone fills them.
CORV_TYPE(Pad_LoadResPanel, PadBase, Field("downLoad_Progress", &Pad_LoadResPanel::downLoad_Progress),
          Field("downLoad_Progress_Lable", &Pad_LoadResPanel::downLoad_Progress_Lable),
          Field("prompt", &Pad_LoadResPanel::prompt), Field("loadResPanel_", &Pad_LoadResPanel::loadResPanel_),
          Field("BTLoad", &Pad_LoadResPanel::BTLoad), Field("networkStatus", &Pad_LoadResPanel::networkStatus),
          Field("resFileName", &Pad_LoadResPanel::resFileName),
          Field("ResourceDownloadProgress", &Pad_LoadResPanel::ResourceDownloadProgress),
          Field("DownloadSize", &Pad_LoadResPanel::DownloadSize),
          Field("DownloadProgressSlider", &Pad_LoadResPanel::DownloadProgressSlider),
          Field("openIcon", &Pad_LoadResPanel::openIcon), Field("startDownload", &Pad_LoadResPanel::startDownload),
          Field("pauseDownload", &Pad_LoadResPanel::pauseDownload),
          Field("hiddenPanel", &Pad_LoadResPanel::hiddenPanel), Field("closePanel", &Pad_LoadResPanel::closePanel),
          Field("titleName", &Pad_LoadResPanel::titleName),
          Field("NetworkStatus_left", &Pad_LoadResPanel::NetworkStatus_left),
          Field("ResourceDownloadProgress_left", &Pad_LoadResPanel::ResourceDownloadProgress_left),
          Field("Prompt_left", &Pad_LoadResPanel::Prompt_left), Field("pausePrompt", &Pad_LoadResPanel::pausePrompt),
          Field("resFileName_left", &Pad_LoadResPanel::resFileName_left),
          Field("resFileName_right", &Pad_LoadResPanel::resFileName_right),
          Field("HiddenPanelLable", &Pad_LoadResPanel::HiddenPanelLable),
          Field("startDownloadLable", &Pad_LoadResPanel::startDownloadLable),
          Field("pauseDownloadLable", &Pad_LoadResPanel::pauseDownloadLable),
          Method("OpenIcon", &Pad_LoadResPanel::OpenIcon), Method("StartDownload", &Pad_LoadResPanel::StartDownload),
          Method("PauseDownload", &Pad_LoadResPanel::PauseDownload),
          Method("HiddenPanel", &Pad_LoadResPanel::HiddenPanel), Method("ClosePanel", &Pad_LoadResPanel::ClosePanel),
          Method("closeThisPanel", &Pad_LoadResPanel::closeThisPanel), Method("App1", &Pad_LoadResPanel::App1),
          Method("App2", &Pad_LoadResPanel::App2));

CORV_TYPE(LoadRes_DragAndDrop, engine::Behaviour);

namespace {

// Set in Awake and dropped in OnDestroy, so Instance() gives null outside that span.
engine::Ref<Pad_LoadResPanel> s_panel;
// Calls made while the panel's template is still loading, applied when it starts.
std::vector<std::function<void(Pad_LoadResPanel&)>> s_pending;

std::string Text(std::string_view key) { return common::GameTexts::Language("system", key); }

// A GameObject is switched directly, a component through the object it sits on, so hiding a label
// also hides whatever else that object carries. An empty reference is skipped.
template <class T>
void Show(const engine::Ref<T>& w, bool on) {
    if (!w) return;
    if constexpr (std::is_same_v<T, engine::GameObject>) w->SetActive(on);
    else w->gameObject()->SetActive(on);
}

void SetText(const engine::Ref<UILabel>& l, const std::string& text) {
    if (l) l->SetText(text);
}

// Without a tip manager the question is only logged and neither callback runs, so callers must not
// rely on an answer arriving.
void Dialog(const std::string& title, std::function<void()> sure, std::function<void()> cancel) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogWarning("resource panel: no tip manager for the dialog '" + title + "'");
        return;
    }
    tips->ShowDialogTip(title, std::move(sure), std::move(cancel));
}

// Matches anywhere in the text, not just at its start: "a_land_3" counts as a "land" key.
bool Contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

}  // namespace

Pad_LoadResPanel* Pad_LoadResPanel::Instance() {
    CORV_HOTFIX_HOOK(Pad_LoadResPanel*, "__Pad_LoadResPanel__get_Instance_Object__Delegate", nullptr);
    return s_panel.get();
}

// Instance() alone is not enough here: Awake publishes the panel before Start has run, and a call
// in that gap must still be queued.
void Pad_LoadResPanel::WithPanel(std::function<void(Pad_LoadResPanel&)> act) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__WithPanel_Action_Void__Delegate", nullptr, act);
    if (Pad_LoadResPanel* p = Instance(); p && p->started_) {
        act(*p);
        return;
    }
    // Kept in call order until a panel starts or ResetStatics drops it. The action may run much
    // later, so its captures must own their data; it sees the static state of that later moment,
    // not of the time of queuing.
    s_pending.push_back(std::move(act));
}

// Queued calls are discarded without running. The live panel and its own members, such as
// resDependences and mapID, are left as they are.
void Pad_LoadResPanel::ResetStatics() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__ResetStatics_Void__Delegate", nullptr);
    s_pending.clear();
    backGroundDownloadRes_s_IsOpen = false;
    isGoWorldMap = false;
    AllCount = 0;
    currentDownLoadKey.clear();
    state = Download_States::pause;
}

// Asks the device on each call. The default case covers having no connection as well as any state
// not listed.
std::string Pad_LoadResPanel::Sta() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_LoadResPanel__Sta_String__Delegate", nullptr);
    switch (engine::Device::Reachability()) {
        case engine::NetworkReachability::ViaLocalAreaNetwork: return Text("download1");
        case engine::NetworkReachability::ViaCarrierDataNetwork: return Text("download2");
        default: return Text("download3");
    }
}

void Pad_LoadResPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__Awake_Void__Delegate", this);
    if (s_panel && s_panel.get() != this) engine::LogWarning("Pad_LoadResPanel: a second panel replaces the first");
    // Published before the base Awake, so code run from there already finds this panel through
    // Instance().
    s_panel = engine::Ref<Pad_LoadResPanel>(this);
    PadBase::Awake();
}

void Pad_LoadResPanel::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__Start_Void__Delegate", this);
    PadBase::Start();
    Show(BTLoad, true);
    // Set before the queue is run, so that an action calling WithPanel again is carried out at
    // once instead of being queued behind a Start that has already happened.
    started_ = true;
    // The list is moved to a local first: an action that reaches s_pending, by queuing or through
    // ResetStatics, then cannot change the vector being looped over. The clear is needed because a
    // moved-from vector has no guaranteed content.
    auto pending = std::move(s_pending);
    s_pending.clear();
    for (auto& act : pending) act(*this);
}

void Pad_LoadResPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadLoadResEvents>();
}

void Pad_LoadResPanel::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__OnDestroy_Void__Delegate", this);
    // A panel that has been replaced may be destroyed after its successor woke; the comparison
    // keeps it from clearing the successor's entry.
    if (s_panel.get() == this) s_panel = {};
    PadBase::OnDestroy();
}

// Polls for the awaited files each frame. The polling ends when openUi or HideWindow erases the
// stored list.
void Pad_LoadResPanel::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__Update_Void__Delegate", this);
    if (!resDependences.empty()) openUi();
}

void Pad_LoadResPanel::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__InitLanguage_Void__Delegate", this);
    SetText(titleName, Text("download4"));
    // The one text here that depends on the device; SetValueToChangeData refreshes it later, while
    // the others are fixed captions.
    SetText(networkStatus, Sta());
    SetText(NetworkStatus_left, Text("download7"));
    SetText(ResourceDownloadProgress_left, Text("download8"));
    SetText(Prompt_left, Text("download9"));
    SetText(pausePrompt, Text("download10"));
    SetText(resFileName_left, Text("download11"));
    SetText(resFileName_right, Text("download12"));
    SetText(HiddenPanelLable, Text("download13"));
    SetText(startDownloadLable, Text("download14"));
    SetText(pauseDownloadLable, Text("download15"));
}

void Pad_LoadResPanel::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (PadLoadResEvents(msg.msgId) != PadLoadResEvents::UpdateData) return;
    // The cast succeeds only for exactly these four types in this order. A sender using double for
    // the first value, for example, creates a different class and ends in the error below.
    auto* m = dynamic_cast<MsgFourParam<float, std::string, std::string, int>*>(&msg);
    if (!m) {
        engine::LogError("Pad_LoadResPanel: an UpdateData message without its four values");
        return;
    }
    SetValueToChangeData(m->Data(), m->DataTwo(), m->DataThree(), m->DataFour());
}

// One list is awaited at a time: a new one replaces the old, whatever its key. The current key
// must be set beforehand, since with an empty key the old list is still cleared and nothing is
// stored. An empty list counts as complete, so the next Update goes straight to the offer.
void Pad_LoadResPanel::addResDependences(const std::vector<std::string>& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__addResDependences_List_Void__Delegate", this, value);
    resDependences.clear();
    if (!currentDownLoadKey.empty()) resDependences[currentDownLoadKey] = value;
}

// Only a "land" key updates the name and the map number. For other keys the label is hidden and
// both members keep their earlier values.
void Pad_LoadResPanel::ShowMapName_DownLoad(const std::string& promptText, int _mapID) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__ShowMapName_DownLoad_String_Int32_Void__Delegate", this, promptText,
                     _mapID);
    if (Contains(currentDownLoadKey, "land")) {
        Show(resFileName, true);
        SetText(resFileName, promptText);
        mapName = promptText;
        mapID = _mapID;
    } else {
        Show(resFileName, false);
    }
}

void Pad_LoadResPanel::OpenIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__OpenIcon_Void__Delegate", this);
    BackGroundDownLoad* bg = BackGroundDownLoad::Instance();
    // With nothing left to download, or no downloader, the whole panel object is switched off.
    // Otherwise only the inner window and its title are shown.
    if (!bg || bg->UpdateCompleted()) {
        closeThisPanel();
        return;
    }
    Show(loadResPanel_, true);
    Show(titleName, true);
}

void Pad_LoadResPanel::StartDownload() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__StartDownload_Void__Delegate", this);
    // The state is static and changes only after this guard, so a repeated press neither restarts
    // the downloader nor touches the widgets. PauseDownload has the mirrored guard, and the two
    // must keep swapping the same widgets.
    if (state == Download_States::start) return;
    if (BackGroundDownLoad* bg = BackGroundDownLoad::Instance()) bg->StartDownload();
    Show(startDownload, false);
    Show(pauseDownload, true);
    state = Download_States::start;
    Show(DownloadProgressSlider, true);
    Show(DownloadSize, true);
    Show(pausePrompt, false);
}

void Pad_LoadResPanel::PauseDownload() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__PauseDownload_Void__Delegate", this);
    if (state == Download_States::pause) return;
    if (BackGroundDownLoad* bg = BackGroundDownLoad::Instance()) bg->DownLoadPaused();
    Show(pauseDownload, false);
    Show(startDownload, true);
    // Also makes SetValueToChangeData leave the file count label alone, so a message arriving
    // after the pause does not alter it.
    state = Download_States::pause;
    Show(DownloadProgressSlider, false);
    Show(DownloadSize, false);
    Show(pausePrompt, true);
}

// Common end of HiddenPanel and ClosePanel. The panel object stays active; only the window and
// title go.
void Pad_LoadResPanel::HideWindow() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__HideWindow_Void__Delegate", this);
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowPadLoadResouseLogo, false);
    Show(loadResPanel_, false);
    Show(titleName, false);
    // Hiding also ends the wait for the current key, so openUi makes no offer for it unless
    // addResDependences stores a list again.
    if (!currentDownLoadKey.empty()) resDependences.erase(currentDownLoadKey);
}

void Pad_LoadResPanel::HiddenPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__HiddenPanel_Void__Delegate", this);
    HideWindow();
}

void Pad_LoadResPanel::ClosePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__ClosePanel_Void__Delegate", this);
    HideWindow();
}

void Pad_LoadResPanel::closeThisPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__closeThisPanel_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void Pad_LoadResPanel::App1() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__App1_Void__Delegate", this);
    engine::LogError("App1");
    // A standard exception from the Java call is logged and goes no further, so a failed call does
    // not leave the button handler. App2 does the same.
    try {
        engine::sdk::JavaBridge::Instance().Call("OpenPropStore", std::initializer_list<std::string>{});
    } catch (const std::exception&) {
        engine::LogError("--------------------->javaObject.Call(App1) Error");
    }
}

void Pad_LoadResPanel::App2() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__App2_Void__Delegate", this);
    engine::LogError("App2");
    try {
        engine::sdk::JavaBridge::Instance().Call("OpenInfiniteResourceStore", std::initializer_list<std::string>{});
    } catch (const std::exception&) {
        engine::LogError("--------------------->javaObject.Call(App2) Error");
    }
}

// sliderValue is the progress of the current file, while the overall progress is counted in files.
// With 30 of 80 files, totalProgress is 0.375, the text "37.5%" and the count "30/80".
void Pad_LoadResPanel::SetValueToChangeData(float sliderValue, const std::string& downloadSize,
                                            const std::string& fileName, int currentDownloadsCount) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__SetValueToChangeData_Single_String_String_Int32_Void__Delegate", this,
                     sliderValue, downloadSize, fileName, currentDownloadsCount);
    (void)fileName;
    SetText(networkStatus, Sta());
    // Before the section update has counted the files there is no total to divide by.
    totalProgress = AllCount > 0 ? static_cast<float>(currentDownloadsCount) / static_cast<float>(AllCount) : 0.0f;
    // Only what is displayed is capped. At 90 of 80 files totalProgress stays 1.125, while the
    // fill gets 1.0 and the text reads "100.0%".
    if (downLoad_Progress) downLoad_Progress->SetFillAmount(std::min(totalProgress, 1.0f));
    const std::string percent = fmt::format("{:.1f}{}", std::min(totalProgress * 100.0f, 100.0f), "%");
    SetText(prompt, percent);
    SetText(downLoad_Progress_Lable, percent);
    if (prompt) prompt->UpdateAnchors();
    if (DownloadProgressSlider) DownloadProgressSlider->SetValue(sliderValue);
    SetText(DownloadSize, downloadSize);
    if (state == Download_States::start)
        SetText(ResourceDownloadProgress, fmt::format("{}{}{}", currentDownloadsCount, "/", AllCount));
}

// Does nothing until every file listed for the current key is loaded, then makes the offer once. A
// list stored under a different key is left untouched.
void Pad_LoadResPanel::openUi() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoadResPanel__openUi_Void__Delegate", this);
    if (currentDownLoadKey.empty()) return;
    auto it = resDependences.find(currentDownLoadKey);
    if (it == resDependences.end()) return;
    const bool textLink = Contains(currentDownLoadKey, "openui");
    for (const std::string& file : it->second) {
        currentDownLoadFime = file;
        // Names in a text link's list carry one leading character that the loaded set does not, so
        // "xabc" is looked up as "abc". The empty check matters because substr(1) on an empty
        // string throws.
        const std::string name = textLink && !file.empty() ? file.substr(1) : file;
        // The first absent file ends this pass and stays in currentDownLoadFime; the next Update
        // starts again from the top of the list.
        if (!SectionUpdateManager::allLoadedResource.count(name)) return;
    }
    // Must come before HiddenPanel: HideWindow erases the same key, which would leave this
    // iterator dangling. Its second erase then finds nothing and is harmless.
    resDependences.erase(it);
    HiddenPanel();
    // The dialog is answered later, when the static key may already have changed, so the callbacks
    // hold their own copy.
    const std::string key = currentDownLoadKey;
    if (textLink) {
        Dialog(
            Text("download6"),
            [key] {
                // The window hides as the link's completion, once the linked panel has loaded:
                // hiding it earlier would drop the loading indicator while that panel loads.
                auto hide = [] {
                    // The panel is looked up when the callback runs, not captured, since it may
                    // have been destroyed or replaced by then.
                    if (Pad_LoadResPanel* p = Instance()) p->HiddenPanel();
                };
                if (!PadHost::Linkfun) {
                    engine::LogWarning("resource panel: no link dispatcher for '" + key + "'");
                    hide();
                } else if (!PadHost::Linkfun(key, hide, PadConst::OpenUiType::OPENTYPE_DEFAULT)) {
                    hide();  // the link did not run: nothing will complete it
                }
            },
            [] {
                if (Pad_LoadResPanel* p = Instance()) p->HiddenPanel();
            });
    } else if (Contains(key, "land")) {
        Show(resFileName, false);
        // With the flag set the player is offered travel to the map; otherwise a plain notice
        // without callbacks appears. The flag is cleared afterwards, so it serves one offer.
        if (isGoWorldMap) {
            // Copied so that a later ShowMapName_DownLoad cannot redirect a dialog already open. A
            // value of 0 means no map, and confirming then sends nothing.
            const int target = mapID;
            Dialog(
                Text("download17"),
                [target] {
                    if (target != 0) CServicesMap::SendMapTransfer(target, 1, nullptr, 0, 0, 0);
                },
                [] {});
        } else {
            Dialog(Text("download18"), nullptr, nullptr);
        }
        isGoWorldMap = false;
    }
}

// ---- drag ----

void LoadRes_DragAndDrop::Awake() {
    CORV_HOTFIX_HOOK(void, "__LoadRes_DragAndDrop__Awake_Void__Delegate", this);
    uiRoot_ = gameObject()->GetComponentInParent<UIRoot>();
    collider_ = gameObject()->GetComponent<engine::Collider>();
}

void LoadRes_DragAndDrop::OnDragStart() {
    CORV_HOTFIX_HOOK(void, "__LoadRes_DragAndDrop__OnDragStart_Void__Delegate", this);
    if (enabled() && collider_) collider_->SetEnabled(false);
}

void LoadRes_DragAndDrop::OnDrag(engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__LoadRes_DragAndDrop__OnDrag_Object_Void__Delegate", this, delta);
    // Without a UI root there is no scale to convert the drag with, so the element stays put.
    if (!uiRoot_) return;
    const float adjust = uiRoot_->pixelSizeAdjustment();
    engine::Ref<engine::Transform> t = transform();
    // The drag is scaled from screen to UI units: a delta of (10, -4) with an adjustment of 1.5
    // moves the element by (15, -6). Depth is unchanged.
    t->SetLocalPosition(t->localPosition() + engine::Vector3{delta.x * adjust, delta.y * adjust, 0});
}

void LoadRes_DragAndDrop::OnDragEnd() {
    CORV_HOTFIX_HOOK(void, "__LoadRes_DragAndDrop__OnDragEnd_Void__Delegate", this);
    // The drop is reported while the collider is still off. Turning it back on does not depend on
    // enabled(), so a behaviour disabled during the drag still gets its collider back.
    DropRelease(UICamera::hoveredObject);
    if (collider_) collider_->SetEnabled(true);
}
