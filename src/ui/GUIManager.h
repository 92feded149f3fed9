#pragma once
// The UI manager: the one behaviour on the UI root through which the client reaches panels.
// It holds one reference per panel kind, loads panels from the package's "UIPrefabs/" folder
// or from bundles, keeps a bounded cache of loaded panels (destroying the oldest when full)
// and answers lookups by panel name.
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/UIBase.h"
#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"

namespace engine {
class Bloom;
class Template;
}
struct TitleShowCalls;
struct SkillPadCalls;
class UIAtlas;
class UISprite;

enum class open_window_type : int32_t { MainGUIPanel = 1, NPCPanel = 7, TaskPanel = 24 };

class HeadsDisplay;
class GUIManager : public engine::Behaviour, public CorvEventFrame::UIBase {
public:
    GUIManager();
    ~GUIManager() override;

    static GUIManager* Instance() {
        CORV_HOTFIX_HOOK(GUIManager*, "__GUIManager__get_Instance_GUIManager__Delegate", nullptr);
        return s_instacne;
    }

    void Awake() override;
    // Makes the bag panel under the UI root once (it stays for the run).
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDestroy() override;

    // --- cache ---
    int CacheMaxCount() const {
        CORV_HOTFIX_HOOK(int, "__GUIManager__CacheMaxCount_Int32__Delegate", this);
        return _cacheMaxCount;
    }
    void SetCachePanelCount(int count);
    void AddCache(engine::Ref<engine::GameObject> go);
    void DestroyFirstPad();
    void ClearAllTextureCache();
    void CountGoNum();
    const std::vector<engine::Ref<engine::GameObject>>& cachePanels() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<engine::GameObject>>&,
                         "__GUIManager__cachePanels_List__Delegate", this);
        return _cachePanel;
    }

    // --- lookups ---
    engine::Ref<engine::GameObject> GetPanelObj(const std::string& panelName);
    // The resident guide panel, or null before it is made.
    PadBase* Tutorial() const {
        CORV_HOTFIX_HOOK(PadBase*, "__GUIManager__get_Tutorial_PadBase__Delegate", this);
        return _pad_Tutorial.get();
    }
    // Makes the guide panel from its template under the UI root, once.
    PadBase* MakeTutorial();
    bool GetPanelIsShowByName(const std::string& panel);
    bool GetClanIsShow();
    bool CheckInstanceOn();
    engine::Ref<engine::GameObject> GetPanelByEnum(open_window_type type);
    static bool OpenWindow(open_window_type wt, bool isShow);
    engine::Ref<PadBase> GetPad_Npc() const {
        CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__GetPad_Npc_PadBase__Delegate", this);
        return _npcPanel;
    }
    // The cutscene panel (its skip buttons), none when the UI has none.
    engine::Ref<PadBase> TimelLinePanel() const {
        CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_TimelLinePanel_PadBase__Delegate", this);
        return _TimeLinePanel;
    }
    void HideUIRoot(bool show);
    void RefreshCurPadGoldAndItem();
    void OnUIEvent(const std::string& text, const std::string& p1, const std::string& p2, const std::string& p3);

    // --- loading ---
    // The component T of a new object made from "UIPrefabs/<path>" (or "UIPrefabs/<root>/<path>")
    // of the package; none with a logged error when the template is missing or malformed.
    template <class T>
    engine::Ref<T> LoadPrefeb(const std::string& path) {
        return ComponentOf<T>(LoadPrefebObj("UIPrefabs/" + path, path, UIParent, true));
    }
    template <class T>
    engine::Ref<T> LoadPrefeb(const std::string& path, const std::string& rootName) {
        return ComponentOf<T>(LoadPrefebObj("UIPrefabs/" + rootName + "/" + path, path, {}, false));
    }
    template <class T>
    engine::Ref<T> LoadPrefeb(const std::string& path, engine::Ref<engine::Transform> parent, const std::string& rootName) {
        return ComponentOf<T>(LoadPrefebObj("UIPrefabs/" + rootName + "/" + path, path, parent, false));
    }

    template <class T>
    static engine::Ref<T> ComponentOf(engine::Ref<engine::GameObject> go) {
        return go ? go->GetComponent<T>() : engine::Ref<T>();
    }

    // Hands over the held panel or loads it (bundles through the general pad manager when
    // dynamic loading is on, the package otherwise); doneAct gets the panel.
    template <class T>
    void LoadPadAsync(const std::string& path, bool isShow, engine::Ref<T> pad, bool playAudio,
                      std::function<void(engine::Ref<T>)> doneAct, bool needAddCache = true);

    // The same without a parent.
    template <class T>
    void LoadPageAsync(const std::string& path, engine::Ref<T> page, const std::string& rootName,
                       std::function<void(engine::Ref<T>)> doneAct) {
        LoadPageAsync<T>(path, page, engine::Ref<engine::Transform>(), rootName, std::move(doneAct));
    }
    // Hands over the held page or makes it: from the bundle item "<rootName>_<path>" with
    // dynamic loading on, else from "UIPrefabs/<rootName>/<path>" of the package; under parent,
    // at the rank of the panel it is made in.
    template <class T>
    void LoadPageAsync(const std::string& path, engine::Ref<T> page, engine::Ref<engine::Transform> parent,
                       const std::string& rootName, std::function<void(engine::Ref<T>)> doneAct) {
        if (!page) {
            if (!PadHost::disableDynamicLoadAtlas) {
                // A page of a bundle: the item "<root>_<page>" of the dynamic UI loader.
                DynamicUIManager::LoadPanel(
                    rootName + "_" + path, path, parent,
                    [path, doneAct](int, engine::Ref<engine::GameObject> obj, const std::string&) {
                        engine::Ref<T> loaded = ComponentOf<T>(obj);
                        if (!loaded) {
                            engine::LogError(fmt::format("Loaded page '{}' is not a page of the kind asked for", path));
                            return;
                        }
                        obj->SetName(path);
                        PadBase::RankNewPage(obj);
                        if (doneAct) doneAct(loaded);
                    });
                return;
            }
            page = LoadPrefeb<T>(path, parent, rootName);
            if (!page) {
                engine::LogError(fmt::format("Can not Load Page '{}' from UIPrefabs in Resources !!!!", path));
                return;
            }
            PadBase::RankNewPage(page->gameObject());
        }
        if (doneAct) doneAct(page);
    }

    // Panel objects whose component is not of the type asked for (by template name).
    engine::Ref<engine::GameObject> LoadPrefebObj(const std::string& file, const std::string& name,
                                                  engine::Ref<engine::Transform> parent, bool underParent);
    // Opens a bundle-loaded panel through the general pad manager (dynamic loading).
    void OpenPadFromBundle(const std::string& path, std::function<void(engine::Ref<PadBase>)> done);

    // --- UI messages ---
    // Asked before every message; a hot-fix replacement can filter the manager's messages.
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void DispatchGuiMessage(CorvEventFrame::MsgBase& msg);
    // The elf-prediction message: an open panel is refreshed instead of opened again.
    void OnShowPadElfPredict(bool show, bool needback, std::function<void()> action, PadConst::OpenUiType openType);
    // The title display's behaviour on titleShow, or null.
    TitleShowCalls* TitleDisplay();
    // titleShow; the UI root's scenes carry no main screen, so the title display is taken from the
    // main screen's "TitleShow" child once that panel exists.
    engine::Ref<engine::GameObject> TitleShowObject();
    // The main screen's skill pad, or null.
    SkillPadCalls* SkillPad() const;
    // The social panel and the mall panel of the single instance; none without the instance or
    // before the panel is loaded. A setter without the instance is ignored.
    static engine::Ref<PadBase> _Pad_SocialInfo();
    static void set__Pad_SocialInfo(engine::Ref<PadBase> pad);
    static engine::Ref<PadBase> pad_ShopMall();
    static void set_pad_ShopMall(engine::Ref<PadBase> pad);
    // Panels of the single instance by their game names; none without the instance.
    static engine::Ref<PadBase> _Pad_CrossShop();
    static void set__Pad_CrossShop(engine::Ref<PadBase> pad);
    static engine::Ref<PadBase> Pad_Bag();
    static void set_Pad_Bag(engine::Ref<PadBase> pad);
    static engine::Ref<PadBase> MapPanel();
    static void set_MapPanel(engine::Ref<PadBase> pad);
    static engine::Ref<PadBase> pad_LoginGift();
    static void set_pad_LoginGift(engine::Ref<PadBase> pad);
    static engine::Ref<PadBase> pad_Photograph();
    static void set_pad_Photograph(engine::Ref<PadBase> pad);
    static engine::Ref<PadBase> Pad_CopyGuide();
    static engine::Ref<PadBase> Pad_GiveFlowers();
    static engine::Ref<PadBase> Pad_LoadResPanel();
    static engine::Ref<PadBase> Pad_NewServer();
    static engine::Ref<PadBase> Pad_RedPacket();
    static engine::Ref<PadBase> Pad_SocialInfo();
    // The head displays over the world's entities (the display registers itself on the UI root).
    static engine::Ref<::HeadsDisplay> HeadsDisplay();
    // The main screen panel, or null before it is made.
    PadBase* MainGUIPanel() const {
        CORV_HOTFIX_HOOK(PadBase*, "__GUIManager__get_MainGUIPanel_PadBase__Delegate", this);
        return _MainGUIPanel.get();
    }

    // --- skill-pad relays (neutral answers without a main screen) ---
    int GetSKillPosBySkid(int skillID);
    int GetNormalAttackID();
    bool IsSkillInCdStateBySkillId(int skillID);
    void InitSkillPadCdTime(int index, float CoolTime);
    void InitMultistageSkillPadCdTime(int SkillPos, float MultistageCoolTime);
    void ShowSkillPadActionCD(int index, float hideTime);
    void ShowSkillMultistagePadActionID(int skillPos, float hideTime);
    void ShowSkillMult(int skillPos, bool isShow);
    void SkilltoBlack(bool isOpen);

    // --- display switches ---
    static void SetQorxJoystickEnable(bool show);
    // The preloaded UI atlas of that name, or null.
    std::shared_ptr<UIAtlas> GetPreloadedAtlas(const std::string& name);
    void LoadIconTexture(const std::string& spriteName, engine::Ref<UISprite> sprite, bool needperf,
                         const std::string& atlas);
    // Head displays and head texts at alpha 1 (show) or 0.
    void HideHeadUi(bool show);
    // A talk of a timeline in the NPC dialog: pauses the timeline and shows the model and text.
    void ShowTimelineTalk(int id, const std::string& str);
    void CloseTimelineTalk();

    // --- openers: load the panel on first use, pass the back flag and open type, prepare its
    // resources, show or hide it, then run doneAct ---
    // Every table-driven opener with the template it loads.
    static std::vector<std::pair<std::string_view, std::string_view>> OpenerTemplates();
    // showType: the number an opener with a type or page passes on (any value, negative too);
    // kNoShowType for the openers that have none.
    static constexpr int kNoShowType = std::numeric_limits<int>::min();
    void RunOpener(std::string_view opener, bool isShow, bool needback, std::function<void()> doneAct,
                   PadConst::OpenUiType openType, int showType = kNoShowType, int cid = 0);
    void ShowPad_Presige(bool isShow, int type = 0, bool needBack = false, std::function<void()> doneAct = {},
                         PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_GetMarry(bool isShow, int index, bool needBack, std::function<void()> doneAct = {},
                          PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_ScreenCapture(bool isShow, std::function<void()> doneAct = {});
    void ShowPad_LookInfo(bool isShow, int cid, bool needBack, int type = 0, std::function<void()> doneAct = {},
                          PadConst::OpenUiType uitype = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Achievement(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Active(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_BaBieTa(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Boss(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_BuildEquip(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Card(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Challenge(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_ChangeJob(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_ChapterEffectPanel(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Chat(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Clan(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_CollectWord(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_ComnposePanel(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_CopyGuide(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_CopyMap(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_CrossShop(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_DailyCharge(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Divine(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_DriftingBottle(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_ElfPredict(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_EndCopy(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Exchange(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Fashion(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Features(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Festival(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Firework(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_FirstCharge(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Fish(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_FishActivity(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_FlashSale(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_GhuaEquip(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_GiveFlowers(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Glove(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_GuildFreight(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                              PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Haoli(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_HeroTest(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_HolyEquip(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_KaDian(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_LoadChapterPanel(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_LoadResPanel(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_LogiGift(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_LotteryNormal(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_LotteryPanel(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_LuckyBag(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_LuckyEgg(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Map(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Market(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Marry(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Mount(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_NewServer(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_NewWellfare(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Notice(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Offline(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Pet(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_PlayCraps(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Pvp(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Question(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Rank(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_RedPacket(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_RichPanel(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_ShengZhuang(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_ShenQi(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_ShopMall(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_SilverCoin(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Skill(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_SocialInfo(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Strong(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_SystemSet(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Tail(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_TanBao(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_TanBaoShop(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Task(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Team(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Transfer(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Transform(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_Treasure(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Trees(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_WarLetter(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Wing(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                    PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);
    void ShowPad_WorldMap(bool isShow, bool needback = false, std::function<void()> doneAct = {});
    void ShowPad_Bag(bool isShow, bool needback = false, std::function<void()> doneAct = {},
                     PadConst::OpenUiType isFromHeadMenu = PadConst::OpenUiType::OPENTYPE_DEFAULT);

    // --- fields ---
    engine::Ref<engine::Transform> UIParent;
    float delayed = 0;
    bool ChangeCacheMaxCount = false;
    int _cacheMaxCount = 0;

    // The game reaches these through properties named without the first underscore
    // (pad_GHua, pad_QorxJoyStick, pad_lookinfo; pad_LoginGift and pad_Photograph above) and
    // headsText below through HeadsText.
    // Panels supplied with the UI root.
    engine::Ref<PadBase> _MainGUIPanel, _TimeLinePanel, _pad_Tutorial, pad_Bag, _pad_QorxJoyStick, _effectManager,
        _npcPanel, pad_LoadResPanel;
    // Panels filled by the openers once loaded.
    engine::Ref<PadBase> _pad_GHua, _pad_Chat, _pad_Task, _Pad_Fish, _pad_Stronger, _pad_SystemSet, _pad_NewSkill,
        _pad_KaDian, _pad_Clan, _pad_ElfPredict, _pad_Fashion, _pad_ShenQi, _pad_ChangeJob, _pad_DriftingBottle,
        _pad_WorldMap, _pad_Trees, _pad_Divine, _pad_Treasure, _pad_NewServer, _pad_SilverCoin, _pad_Achievement,
        _pad_Active, _pad_BaBieTa, _pad_CopyMap, _pad_Boss, _pad_ShengZhuang, _pad_CopyGuide, _pad_Team, _pad_Notice,
        _pad_buildEquip, _pad_Challenge, _pad_ShopMall, _pad_DailyCharge, _pad_Market, _pad_Haoli, _pad_HeroTest,
        _pad_Card, _pad_Wing, _pad_Tail, _pad_HolyEquip, _pad_Prestige, _pad_Glove, _pad_Pet, _pad_Pvp, _rankPanel,
        _pad_LuckyBag, _pad_CollectWord, _pad_Transform, _pad_Transfer, _pad_lookinfo, _pad_TanBaoShop, _pad_TanBao,
        _pad_Question, _pad_NewWellFare, _pad_WarLetter, _pad_Mount, _pad_RedPacket, _pad_FirstCharge, _pad_Exchange,
        _pad_GetMarryPanel, _pad_Marry, _pad_LoadResPanel, _pad_EndCopy, _padComnpose, _pad_Offline, _pad_Lottery,
        _pad_Rich, Pad_ChapterEffect, _pad_LuckyEgg, _pad_Firework, _pad_Festival, _pad_FlashSale, _pad_Features,
        _pad_LotteryNormal, _pad_PlayCraps, m_Pad_SocialInfo, m_Pad_CrossShop, _mapPanel, _pad_LoginGift,
        _pad_Photograph, _pad_GiveFlowers, _pad_FishActivity, pad_chapter, _pad_WelFare;
    engine::Ref<PadBase> _pad_GuildFreight;
    engine::Ref<engine::GameObject> titleShow;
    // The UI camera's bloom, switched by the graphics settings while a panel with a bloom effect
    // is shown; may be absent.
    engine::Ref<engine::Bloom> Bloom_Panel;
    // The head text panel (floating words and head HP bars) while a map is played.
    engine::Ref<PadBase> headsText;
    engine::Ref<::HeadsDisplay> headsDisplay;

    // Compiled templates by file, parsed once.
    static void ClearTemplateCache();

private:
    static inline GUIManager* s_instacne = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _cachePanel;
    GameCallBack<> refreshListener_;
};

template <class T>
void GUIManager::LoadPadAsync(const std::string& path, bool isShow, engine::Ref<T> pad, bool playAudio,
                              std::function<void(engine::Ref<T>)> doneAct, bool /*needAddCache*/) {
    if (!isShow && !pad) return;
    if (playAudio && PadHost::PlayUISound) PadHost::PlayUISound();
    if (isShow) GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowPadLoadResouseLogo, true);
    if (!pad) {
        if (!PadHost::disableDynamicLoadAtlas) {
            OpenPadFromBundle(path, [doneAct](engine::Ref<PadBase> loaded) {
                if (doneAct) doneAct(loaded.template as<T>());
            });
            return;
        }
        pad = LoadPrefeb<T>(path);
        if (!pad) {
            engine::LogError(fmt::format("Can not Load '{}' from UIPrefabs in Resources !!!!", path));
            // The loading indicator was raised above; nothing will lower it now.
            if (isShow) GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowPadLoadResouseLogo, false);
            return;
        }
    }
    if (doneAct) doneAct(pad);
}

template <class T>
void PadBase::LoadPageAsync(const std::string& path, engine::Ref<T> page, engine::Ref<engine::Transform> parent,
                            const std::string& rootName, std::function<void(engine::Ref<T>)> doneAct) {
    if (GUIManager* ui = GUIManager::Instance()) ui->LoadPageAsync<T>(path, page, parent, rootName, std::move(doneAct));
    RememberPrefab(rootName + "_" + path);
}
