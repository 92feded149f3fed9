#pragma once
// Base of every feature panel: the lifecycle hooks, showing and hiding with main-screen
// coordination, the list of open panels, the way-back stack of text links, mass closing,
// delayed actions and the loading of the panel's declared resources.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/CorvEventFrame/UIBase.h"
#include "common/CorvaneObjectDictionary.h"
#include "common/KrellActionUtils.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadConst.h"
#include "world/entity/CacheExtralTransform.h"

class CallBackType;
class UIAtlas;
class UIFont;
class UIPopupList;
class UITexture;
class UIToggle;
class UIWidget;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A font a panel declares: a placeholder named like the font asset to load into it.
struct UIFontInfo {
    std::shared_ptr<UIFont> font;
    bool IsDynamicFont = false;
};

// The font a popup list of the panel gets.
struct PopListFont {
    engine::Ref<UIPopupList> poplist;
    std::string dynamicfontName;
};

class PadBase : public engine::Behaviour, public CorvEventFrame::UIBase {
public:
    PadBase();
    ~PadBase() override;

    // --- virtual operations, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDestroy() override;
    void HandleDisable() override;
    virtual void InitGameObject();
    virtual void InitLanguage();
    virtual void InitUiEvents();
    virtual void OnPadEvent(const std::string& text, const std::string& p1, const std::string& p2,
                            const std::string& p3);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void InitData();
    virtual void CheckToggleShow();
    virtual void SetCurrentToggle(int index);
    virtual std::string GetCallBackUrl();
    virtual void ShowPad(bool isShow);
    virtual void ShowPad(bool isShow, int _type);
    virtual void TogglePad();
    virtual void CheckRedPoint();
    virtual void RefreshCurPadGoldAndItem();

    // --- instance operations ---
    void BaseShowPad(bool isShow);
    void ShowPadFun(bool isShow);
    bool IsShow() const;
    void CheckOpenType(bool isShow);
    void CheckTitleObj(bool isShow);
    void CheckDofobj();
    void DoGuild();
    void ShowHideMainCamer(bool isShow);
    void PanelBloomEffectControl(bool isShow);
    void PushNeedCallbackUrl();
    void PushCallBack(const std::string& url, PadConst::OpenUiType type);
    void PopCallBack();
    void InitExtralData();
    virtual void OnUnload() { CORV_HOTFIX_HOOK(void, "__PadBase__OnUnload_Void__Delegate", this); }
    void BaseCheckRedPoint();
    virtual bool NeedCheckSelfRedPoint();

    // Delayed actions. The frame-count form runs on a runner that outlives the panel and acts
    // only while the panel's object exists; the others run on the panel and stop with it.
    void DelayAction(int framTimes, std::function<void()> action);
    // After an engine wait: game or real seconds, the next frame or the end of this frame.
    void DelayAction(KrellActionUtils::YieldDelay yieldDelay, std::function<void()> action);
    // inTimeAction every frame from now while the wait runs, then onTimeAction once.
    void DelayAction(KrellActionUtils::YieldDelay yieldDelay, std::function<void()> inTimeAction,
                     std::function<void()> onTimeAction);
    // The seconds forms of the two above.
    void DelayActionSeconds(float seconds, std::function<void()> action);
    void DelayActionSeconds(float seconds, std::function<void()> inTimeAction, std::function<void()> onTimeAction);
    void DelayAction(std::function<bool()> funcBool, std::function<void()> action);
    void DelayAction(engine::Ref<engine::GameObject> go, std::function<bool()> funcBool,
                     std::function<void()> action);
    // The routine of each DelayAction form, one form each, built and not yet started.
    engine::Routine DoAction(int framTimes, std::function<void()> action);
    engine::Routine DoAction(KrellActionUtils::YieldDelay yieldDelay, std::function<void()> action);
    engine::Routine DoAction(KrellActionUtils::YieldDelay yieldDelay, std::function<void()> inTimeAction,
                             std::function<void()> onTimeAction);
    engine::Routine DoAction(std::function<bool()> funcBool, std::function<void()> action);
    engine::Routine DoAction(engine::Ref<engine::GameObject> go, std::function<bool()> funcBool,
                             std::function<void()> action);

    // --- resources ---
    // Entry point of every opener: loads the declared textures, then runs act (normally the
    // show), caches the panel and checks the running guide. A load that fails ends the open
    // with a logged error; a close asked for while loading is applied when the load ends.
    void LoadResource(std::function<void()> act, std::function<void()> befact = {});
    void LoadFinish(std::function<void()> act);
    void LoadTextrue(const std::string& textName, engine::Ref<UITexture> widget, bool needMakePerfect);
    void UnLoadAllAtlas();
    void DelTexture();
    void BaseOnDestroy();
    // The first declared atlas of that name (exact), or null.
    std::shared_ptr<UIAtlas> GetSelfUIAtlas(const std::string& aName) const;
    // Loads a sub-page template under parent and remembers its item for release (defined
    // with the UI manager, ui/GUIManager.h).
    template <class T>
    void LoadPageAsync(const std::string& path, engine::Ref<T> page, engine::Ref<engine::Transform> parent,
                       const std::string& rootName, std::function<void(engine::Ref<T>)> doneAct);
    // Diagnostics: the declared atlases and textures (error log), the nodes under the panel.
    void getAtlasAndTextureNum();
    void CountGoNum();
    // Nodes under root, inactive ones included.
    static size_t CountNodes(engine::GameObject& root);

    // --- static operations ---
    static void CloseAllPanel(bool needRestMainGUI);
    static void ClosePanelByName(const std::string& padname, bool needRestMainGUI);
    static PadBase* CurrentPad();
    static void RefreshCurPad();
    static bool CheckHasCallbackUrl(const std::string& url);
    static bool CheckContainsCallbackUrl(const std::string& url);
    static bool IsAutoDisable() {
        CORV_HOTFIX_HOOK(bool, "__PadBase__IsAutoDisable_Boolean__Delegate", nullptr);
        return isAutoDisable;
    }
    static void SetIsAutoDisable(bool v) {
        CORV_HOTFIX_HOOK(void, "__PadBase__SetIsAutoDisable_Boolean_Void__Delegate", nullptr, v);
        isAutoDisable = v;
    }
    // The panels now shown, in the order they were shown; destroyed entries count as absent.
    static std::vector<engine::Ref<PadBase>>& ActivePads() {
        CORV_HOTFIX_HOOK(std::vector<engine::Ref<PadBase>>&, "__PadBase__ActivePads_List__Delegate", nullptr);
        return activePadBaseList;
    }
    // Clears every static list and flag (leaving the map step, tests).
    static void ResetStatics();

    // The camera mask with the 3D scene drawn, by the settings' effects-on-models switch.
    static int SceneCullingMask(bool showEffectOnModel);

    // --- instance fields ---
    PadConst::OpenUiType OpenType = PadConst::OpenUiType::NODE;
    bool IsDone = false;
    bool isLoading = false;
    bool NeedCallBack = false;
    std::string needCallBackUrl;
    bool isPanelHideCamer = false;
    bool isHaveBloomEffect = false;
    // Declared resources, loaded before the first show (atlases and fonts only with dynamic
    // loading on); null entries are skipped.
    std::vector<std::shared_ptr<UIAtlas>> allAtlas;
    std::vector<UIFontInfo> allFonts;
    std::vector<PopListFont> allPopFont;
    std::vector<std::string> TextureNames;
    std::vector<engine::Ref<UITexture>> Textures;
    std::map<std::string, int> _unloadtextureNamesFormPrefab;
    std::map<std::string, int> _unloadTextureByCodeCreateDic;
    std::vector<std::string> _unloadPrefabListByCodeCreateDic;
    int CurrentToggleIndex = 0;
    std::vector<engine::Ref<UIToggle>> Toggles;
    std::vector<engine::Ref<engine::GameObject>> LeftReds;
    std::vector<engine::Ref<engine::GameObject>> ChildPanel;
    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<UIWidget> RightPanleWgt;
    std::vector<CacheExtralTransform> ExtralTransforms;
    std::map<std::string, CacheExtralTransform> CacheExtralTransforms;
    bool _isFixationDepth = false;
    // Named objects authored on the panel's template, read by name ("." stands for the panel's
    // own object in the hot-fix lookups).
    CorvaneObjectDictionary corvaneObjects;
    int _depth = 0;
    // The depth the template gave the root panel, taken at the first rank; the pages made under
    // the panel later were laid against it.
    std::optional<int> _templateDepth;
    // The pages RankNewPage has placed (a bundle's page item can come back as the same object).
    std::vector<engine::Ref<engine::GameObject>> _rankedPages;

    // --- depth, tabs, red dots, mask ---
    int Depth() const {
        CORV_HOTFIX_HOOK(int, "__PadBase__Depth_Int32__Delegate", this);
        return _depth;
    }
    void SetDepth(int value);
    bool IsFixationDepth() const {
        CORV_HOTFIX_HOOK(bool, "__PadBase__IsFixationDepth_Boolean__Delegate", this);
        return _isFixationDepth;
    }
    // Sets go's root panel to adjustment keeping nested offsets (1), or shifts every widget
    // under a panel-less go by it (2); 0 without an object.
    static int AdjustDepth(engine::Ref<engine::GameObject> go, int adjustment);
    // A page just made under a panel that the ranks have moved (pages load on a tab's first use,
    // after the show ranked the panel): the page's own panels move as far as the root did, so they
    // keep their place above the panel's root and its backdrop, as the panel's own sub-panels do.
    static void RankNewPage(engine::Ref<engine::GameObject> page);
    void BringForward(engine::Ref<engine::GameObject> go);
    static void DoDepth(PadBase* pad);
    void SetChildPanel(int index);
    void SetChildPanel();
    void CloseChildPanel(engine::Ref<engine::GameObject> go);
    // A tap on the panel's child at path (the close button its template gives it) hides the
    // panel (ShowPad(false)); a template without that child logs an error.
    void CloseOnTap(std::string_view path = "btn_close");
    void SetChildLayer();
    void AddRedMask(engine::Ref<engine::Transform> tm, bool State, float scale);
    void RemoveRedMask(engine::Ref<engine::Transform> tm);
    bool HaveRedMask(engine::Ref<engine::Transform> tm);
    // While a full-screen panel asks for it: the world's actors, head texts and health bars
    // are hidden (true) or shown again (false).
    void SetMask(bool isShow);
    void SetAlpha(float alpha);

    // --- static state ---
    static inline bool HasCallBack = false;
    static inline bool IsNpcClosePanel = false;
    static inline std::vector<int> ShowMainGUIIndex;
    static inline bool isOldCloseNpc = false;
    static inline bool isSetNpcParam = true;
    static inline bool isAutoDisable = false;
    static inline std::vector<engine::Ref<PadBase>> activePadBaseList;
    static inline std::vector<CallBackType*> CallBackTypes;
    static inline std::vector<engine::Ref<PadBase>> ListPads;
    static inline engine::Ref<PadBase> FocusPad;

    const std::string& padName() const;

protected:
    void BaseAwake();
    void BaseStart();
    void BaseOnEnable();
    void BaseOnDisable();

private:
    void RunLoadedSteps(const std::function<void()>& act);
    // Requests every declared resource and runs act (kept as loadChain_) when all have answered.
    void CheckResource(std::function<void()> act);
    void GuideCheck();
    void OnResourceLoaded(int generation);
    void OnResourceFailed(int generation, const std::string& name);
    void RememberPrefab(const std::string& key);
    void FinishOrFail();
    // Once a frame while the load waits: a failed background download ends the wait.
    // Also ends the opener's chain of a panel destroyed while it waits.
    static engine::Routine WatchLoad(engine::Ref<PadBase> self, int generation,
                                     std::shared_ptr<std::function<void()>> chain);
    static void SendShowMainGuiParts(bool show, const std::vector<int>* parts);
    static void SendSetHeadMenu(bool show);

    // Shared with the load's watch routine, which outlives a panel destroyed mid-load.
    std::shared_ptr<std::function<void()>> loadChain_;
    int loadExpected_ = 0;
    int loadCompleted_ = 0;
    int loadGeneration_ = 0;
    std::vector<std::string> loadFailed_;
};

