/*
 * Runs one UI layer that holds the game's tip panels and passes each request to show or hide on to
 * the panel concerned. CreateLayer builds the layer from its template, Start publishes it as the
 * shared instance, and OnDestroy withdraws it; the script doors and other callers reach it through
 * Instance. Many Show methods share a course: check the argument, switch on the dim background and
 * the layer, hide the pop area, then call the panel through an interface that Tip casts to.
 * SetToolTipsHide is the common way to close. The reconnect box and the system box at the end are
 * panels with their own state.
 */
#include "ui/UIToolTipManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_title.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "engine/Paths.h"
#include "engine/template/Template.h"
#include "engine/object/Objects.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolFlop.h"
#include "ui/UIToolHelpTip.h"
#include "ui/UIToolLoadPanel.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/tips/TipServices.h"
#include "ui/tips/ToolCountDown.h"
#include "ui/tips/ToolItemDialogTip.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/tips/UIToolDialogBuyTip.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/tips/UIToolInputTips.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui/tips/UIToolPreview.h"
#include "ui/widgets/NewShowPower.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"

namespace {
// The item source tip: only the scripts open it, for the item and at the place they give.
void ScriptShowLinkFuncTips(bool isShow, int itemId, engine::Vector3 pos) {
    // The instance can be null before the layer's Start and after its OnDestroy; a script call at
    // such a time leaves only a log line.
    if (UIToolTipManager* m = UIToolTipManager::Instance())
        m->ShowLinkFuncTips(isShow, itemId, pos);
    else
        engine::LogError("UIToolTipManager door: no tip manager for ShowLinkFuncTips");
}

// The chapter tip: its object template or the scripts open it, never the client's own code.
void ScriptShowOpenChapter(bool isShow, int taskid) {
    if (UIToolTipManager* m = UIToolTipManager::Instance())
        m->ShowOpenChapter(isShow, taskid);
    else
        engine::LogWarning("UIToolTipManager: no tip manager for ShowOpenChapter");
}

// The pay tip of the team: the scripts (or a control binding) open it.
void ScriptShowJiaoFei() {
    if (UIToolTipManager* m = UIToolTipManager::Instance())
        m->ShowJiaoFei();
    else
        engine::LogError("UIToolTipManager door: no tip manager for ShowJiaoFei");
}

// Only the scripts announce a new title; they name it by its id in the title table.
void ScriptShowGetTitleTips(bool isShow, int titleId, std::function<void()> DoneAct) {
    UIToolTipManager* m = UIToolTipManager::Instance();
    if (!m) {
        engine::LogWarning("UIToolTipManager: no tip manager for ShowGetTitleTips");
        return;
    }
    const T_base_title* title = nullptr;
    // The table is consulted only for showing. An unknown id is logged and passed on as null, on
    // which the manager's ShowGetTitleTips returns without touching the layer; when hiding, the
    // null title is not looked at.
    if (isShow) {
        const auto* table = LoadConfigManager::TitleContainer;
        title = table ? table->dict.Get(titleId) : nullptr;
        if (!title) engine::LogErrorF("ShowGetTitleTips: no title {} in the title table", titleId);
    }
    m->ShowGetTitleTips(isShow, title, std::move(DoneAct));
}
}  // namespace

using M = UIToolTipManager;
// Registers the fields, two methods and five static doors by name. The names are plain strings, so
// renaming a member does not change them, and whatever refers to the old string keeps using it.
// The ShowSelectBagItemTips door passes the address of its own parameter, so that list lives only
// as long as the call.
CORV_TYPE(UIToolTipManager, PadBase, engine::Field("ToolBossAttention", &M::ToolBossAttention),
          engine::Field("ToolPredictEffect", &M::ToolPredictEffect), engine::Field("ToolPvpMate", &M::ToolPvpMate),
          engine::Field("ToolActivityTip", &M::ToolActivityTip), engine::Field("ToolCountDown", &M::ToolCountDown),
          engine::Field("ToolNumKeyBoard", &M::ToolNumKeyBoard), engine::Field("ToolKingdomHorn", &M::ToolKingdomHorn),
          engine::Field("ToolOpenNewSkill", &M::ToolOpenNewSkill), engine::Field("ToolBuyGold", &M::ToolBuyGold),
          engine::Field("ToolFlop", &M::ToolFlop), engine::Field("ToolOpenFunction", &M::ToolOpenFunction),
          engine::Field("ToolTipQiuZhu", &M::ToolTipQiuZhu), engine::Field("ToolPublicSale", &M::ToolPublicSale),
          engine::Field("ToolTipOpenChapter", &M::ToolTipOpenChapter), engine::Field("ToolTipItem", &M::ToolTipItem),
          engine::Field("ToolUseItems", &M::ToolUseItems), engine::Field("ToolPopTip", &M::ToolPopTip),
          engine::Field("ToolDialogTip", &M::ToolDialogTip), engine::Field("ToolItemDialogTip", &M::ToolItemDialogTip),
          engine::Field("ToolHelpTip", &M::ToolHelpTip), engine::Field("ToolJiaoFeiTip", &M::ToolJiaoFeiTip),
          engine::Field("ToolCheckInfoTip", &M::ToolCheckInfoTip), engine::Field("ToolChangePk", &M::ToolChangePk),
          engine::Field("ToolSystemTip", &M::ToolSystemTip), engine::Field("ToolRightBottonTip", &M::ToolRightBottonTip),
          engine::Field("ToolSkillUseTip", &M::ToolSkillUseTip), engine::Field("ToolRollTip", &M::ToolRollTip),
          engine::Field("ToollinkbagTip", &M::ToollinkbagTip), engine::Field("ToolReconnect", &M::ToolReconnect),
          engine::Field("ToolTeamTip", &M::ToolTeamTip), engine::Field("ToolBuffTip", &M::ToolBuffTip),
          engine::Field("bg", &M::bg), engine::Field("ToolDeathTip", &M::ToolDeathTip),
          engine::Field("ToolMultiplayerDeathTip", &M::ToolMultiplayerDeathTip),
          engine::Field("ToolApplyPanelTip", &M::ToolApplyPanelTip),
          engine::Field("ToolInvitePanelTip", &M::ToolInvitePanelTip),
          engine::Field("ToolJctSaodangTip", &M::ToolJctSaodangTip), engine::Field("ToolTeamPanelTip", &M::ToolTeamPanelTip),
          engine::Field("ToolVerifiedPanel", &M::ToolVerifiedPanel), engine::Field("ToolLinkFuncTips", &M::ToolLinkFuncTips),
          engine::Field("ToolInputTips", &M::ToolInputTips), engine::Field("TipSpriteGrid", &M::TipSpriteGrid),
          engine::Field("activeTips", &M::activeTips), engine::Field("savingPowerTip", &M::savingPowerTip),
          engine::Field("pauseAutoGameTip", &M::pauseAutoGameTip), engine::Field("touchSprite", &M::touchSprite),
          engine::Field("touchEff", &M::touchEff), engine::Field("ToolShowPartner", &M::ToolShowPartner), engine::Field("ToolShowReward", &M::ToolShowReward),
          engine::Field("showPower", &M::showPower),
          engine::Field("newShowPower", &M::newShowPower), engine::Field("PowerList", &M::PowerList),
          engine::Field("TipPanel", &M::TipPanel), engine::Field("SelectBagItem", &M::SelectBagItem),
          engine::Field("previewTpis", &M::previewTpis),
          engine::Field("itemShow", &M::itemShow),
          engine::Field("ToolChapter", &M::ToolChapter), engine::Field("ToolOpenBox", &M::ToolOpenBox),
          engine::Field("LoadLogo", &M::LoadLogo), engine::Field("LoadChildLogo", &M::LoadChildLogo),
          engine::Field("ToolTipFlowers", &M::ToolTipFlowers), engine::Field("TooltipGetPet", &M::TooltipGetPet),
          engine::Field("ToolMarryTip", &M::ToolMarryTip), engine::Field("ToolBuyTip", &M::ToolBuyTip),
          engine::Field("toolAttrTip", &M::toolAttrTip), engine::Field("ToolEnterTeamTip", &M::ToolEnterTeamTip),
          engine::Field("ToolNormanBuyTip", &M::ToolNormanBuyTip),
          engine::Field("ToolShowSkillInfoTips", &M::ToolShowSkillInfoTips),
          engine::Field("ToolShowGetNewTitleTips", &M::ToolShowGetNewTitleTips),
          engine::Field("ToolStrongTips", &M::ToolStrongTips), engine::Field("PetHelpTip", &M::PetHelpTip),
          engine::Field("ToolRepeatDialogTips", &M::ToolRepeatDialogTips), engine::Field("toolShowRank", &M::toolShowRank),
          engine::Field("ToolRobPacket", &M::ToolRobPacket), engine::Field("toolShowVipBuyNum", &M::toolShowVipBuyNum),
          engine::Field("InstancePetTip", &M::InstancePetTip), engine::Field("FashionDue", &M::FashionDue),
          engine::Field("BossReliveList", &M::BossReliveList), engine::Field("toolDialogBuyTip", &M::toolDialogBuyTip),
          engine::Field("TempBossNotice", &M::TempBossNotice), engine::Method("OnClick", &M::OnClick),
          engine::Method("SetToolTipsHide", &M::SetToolTipsHide), engine::StaticMethod("ShowGetTitleTips", &ScriptShowGetTitleTips),
          engine::StaticMethod("ShowLinkFuncTips", &ScriptShowLinkFuncTips),
          engine::StaticMethod("ShowOpenChapter", &ScriptShowOpenChapter),
          engine::StaticMethod("ShowJiaoFei", &ScriptShowJiaoFei),
          // The script names the bag ids the tool offers; without a list the tool hides.
          engine::StaticMethod("ShowSelectBagItemTips", +[](bool isShow, std::function<void(int)> act, engine::Vector3 pos, std::vector<int32_t> bagItems) { if (auto* m = M::Instance()) m->ShowSelectBagItemTips(isShow, std::move(act), pos, &bagItems); else engine::LogWarning("UIToolTipManager: no tip manager for ShowSelectBagItemTips"); }));

namespace {
// A plain pointer that owns nothing. Start and SetInstance set it; OnDestroy and the destructor
// clear it, but only if it still points at the layer that is going away.
UIToolTipManager* g_instance = nullptr;

// Decimal integer of a whole piece, or nothing.
std::optional<int> ReadInt(std::string_view s) {
    // The whole piece has to be a number that fits an int: "15" and "-3" are read, while "15x", "
    // 15", "+3", an empty piece and an overflowing value give nothing.
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Keeps empty pieces and returns at least one: "a,,3" gives "a", "" and "3", and an empty text
// gives one empty piece. The pieces are views into s, so the text behind s has to outlive them.
std::vector<std::string_view> SplitComma(std::string_view s) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t c = s.find(',', start);
        parts.push_back(s.substr(start, c == std::string_view::npos ? std::string_view::npos : c - start));
        if (c == std::string_view::npos) return parts;
        start = c + 1;
    }
}
}  // namespace

// May return null, so callers test the result. A layer made by CreateLayer is not found here until
// its Start has run or SetInstance has named it.
UIToolTipManager* UIToolTipManager::Instance() {
    CORV_HOTFIX_HOOK(UIToolTipManager*, "__UIToolTipManager__get_Instance_UIToolTipManager__Delegate", nullptr);
    return g_instance;
}
void UIToolTipManager::SetInstance(UIToolTipManager* instance) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__SetInstance_Object_Void__Delegate", nullptr, instance);
    // Replaces the pointer without a check and leaves the reference kept in MadeLayer alone, so
    // the two can name different layers.
    g_instance = instance;
}

namespace {
// Holds the layer that CreateLayer made, apart from g_instance, which is set later. As a static
// inside a function it is constructed on first use and needs no order among the program's globals.
engine::Ref<UIToolTipManager>& MadeLayer() {
    static engine::Ref<UIToolTipManager> layer;
    return layer;
}
}  // namespace

// Returns the layer made earlier if there is one, and otherwise makes it under the UI root or
// under a root of its own. On failure the reference is empty and nothing is remembered, so a later
// call tries again; the caller has to be ready for an empty result.
engine::Ref<UIToolTipManager> UIToolTipManager::CreateLayer() {
    CORV_HOTFIX_HOOK(engine::Ref<UIToolTipManager>, "__UIToolTipManager__CreateLayer_Object__Delegate", nullptr);
    if (MadeLayer()) return MadeLayer();
    engine::Ref<engine::Transform> parent;
    // The start scene's UI root may not be active yet (its roots come alive in scene order,
    // after the game manager that makes the layer): its UI manager is found in the scene then,
    // and the layer wakes with it.
    engine::Ref<GUIManager> ui(GUIManager::Instance());
    if (!ui) ui = engine::FindObjectOfType<GUIManager>(true);
    if (ui) {
        parent = ui->transform();
    } else {
        // No UI root yet: the layer brings its own, kept across scene loads like the UI root.
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("ToolTipsRoot");
        root->SetLayer(5);
        root->AddComponent<UIRoot>();
        root->AddComponent<UIPanel>();
        engine::DontDestroyOnLoad(root);
        parent = root->transform();
    }
    try {
        // A path that Confine refuses and a template that does not load both end in a null t, so
        // the one branch below reports both.
        std::optional<std::filesystem::path> file =
            engine::paths::Confine(engine::paths::PackageFolder() / "UIPrefabs", "ToolTipsManager.json");
        std::shared_ptr<const engine::Template> t = file ? engine::Template::Load(*file) : nullptr;
        if (!t) {
            engine::LogError("the tips layer's template UIPrefabs/ToolTipsManager is missing; no tip will show");
            return {};
        }
        engine::Ref<engine::GameObject> go = t->Instantiate(parent, false);
        // Named before it comes alive: the panel framework knows the layer by this name and
        // leaves the other panels open when it shows.
        go->SetName("ToolTipsManager");
        go->SetActive(true);
        // The reference is stored at once, so a second call returns this layer even if its Start
        // has not run yet. If the component is missing, the stored reference stays empty and so
        // does the result.
        MadeLayer() = go->GetComponent<UIToolTipManager>();
        if (!MadeLayer()) engine::LogError("the tips layer's template has no UIToolTipManager");
        return MadeLayer();
    } catch (const std::exception& e) {
        // An exception from the template or from building the objects ends here as a log line and
        // an empty reference, so a game without its tips layer can go on starting.
        engine::LogErrorF("making the tips layer failed: {}", e.what());
        return {};
    }
}

// These item ids are not offered in the corner list when their AvoidTime is positive:
// ShowRightBottonTip hands such items to AutoItem instead.
UIToolTipManager::UIToolTipManager() : autoItem{523301, 523302, 523303, 523304, 523305, 523306} {}

UIToolTipManager::~UIToolTipManager() {
    // The test matters when another layer has taken over in the meantime: its pointer must not be
    // wiped by the old one. This also covers a layer that is freed without OnDestroy having run.
    if (g_instance == this) g_instance = nullptr;
}

// Finds the interface a panel implements, given only the general Behaviour reference. The result
// is null for an empty field and for a panel that does not implement I, so each caller tests it
// and a missing panel simply shows nothing.
template <class I>
I* UIToolTipManager::Tip(const engine::Ref<engine::Behaviour>& field) const {
    return dynamic_cast<I*>(field.get());
}

void UIToolTipManager::Start() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__Start_Void__Delegate", this);
    PadBase::Start();
    // The last layer to start becomes the shared one, whatever was set before. From here on the
    // script doors reach this object.
    g_instance = this;
    transform()->SetLocalPosition(engine::Vector3(0, 0, -1200));
}

void UIToolTipManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__OnDestroy_Void__Delegate", this);
    PadBase::OnDestroy();
    ActiveTipsRecord.clear();
    // Cleared only if it is this layer, so that tearing down an old layer does not cut off a newer
    // one.
    if (g_instance == this) g_instance = nullptr;
}

// The pop area is advanced on each frame. The activity and offline checks need role level 20 and
// run on every fifth frame, for example 100 and 105. Without a role level service the level counts
// as 0 and they do not run.
void UIToolTipManager::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__Update_Void__Delegate", this);
    if (ToolPopTip) ToolPopTip->UpdateTime();
    const TipServices& s = TipServices::Get();
    int level = s.roleLevel ? s.roleLevel() : 0;
    if (level >= 20 && engine::Time().frameCount() % 5 == 0) {
        UpdateActivityTime();
        CheckOffLine();
    }
}

// ---------------------------------------------------------------- shared steps

void UIToolTipManager::Background() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__Background_Void__Delegate", this);
    if (bg) bg->SetActive(true);
}
// A tip that refused to show (nothing to fill it with) leaves no dim background behind.
void UIToolTipManager::KeepBackgroundFor(const engine::Ref<engine::Behaviour>& tip) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__KeepBackgroundFor_Behaviour_Void__Delegate", this, tip);
    // Reads the tip's own active flag, so this has to be called after the tip's Show. Called
    // earlier it would find a tip that is not open yet and take the background away from it.
    if (bg && tip && tip->gameObject() && !tip->gameObject()->activeSelf()) bg->SetActive(false);
}
// Switches the layer on without a condition. tipPanelShown follows the active flag here and in
// LayerAsAsked, so a change to one belongs with a change to the other.
void UIToolTipManager::Layer() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__Layer_Void__Delegate", this);
    gameObject()->SetActive(true);
    tipPanelShown = true;
}
// Can also switch the whole layer off, and then whatever hangs under it disappears with it. The
// objects below keep their own active flags, so a tip that was open is visible again when the
// layer returns, unless it was closed in between.
void UIToolTipManager::LayerAsAsked(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__LayerAsAsked_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    tipPanelShown = isShow;
}
void UIToolTipManager::PopHide() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__PopHide_Void__Delegate", this);
    if (ToolPopTip) ToolPopTip->Hide();
}

// ---------------------------------------------------------------- operations

void UIToolTipManager::ShowPad(bool isShow, BagItemPtr bi, bool isShowBtn) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPad_Boolean_BagItem_Boolean_Void__Delegate", this, isShow, bi,
                     isShowBtn);
    if (isShow) {
        // Returns before LayerAsAsked, so a show request without an item leaves the layer in the
        // state it had. A hide request needs no item and skips the whole block.
        if (!bi) return;
        Background();
        ShowTip(bi, isShowBtn);
        PopHide();
    }
    LayerAsAsked(isShow);
}

// Fills the item tip and dims the background but does not switch the layer on; ShowPad does that
// itself after this call.
void UIToolTipManager::ShowTip(BagItemPtr bi, bool isShowBtn) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowTip_BagItem_Boolean_Void__Delegate", this, bi, isShowBtn);
    if (auto* t = Tip<ItemTipCalls>(ToolTipItem)) t->Show(bi, true, isShowBtn);
    Background();
}

void UIToolTipManager::OpenOrCloseChildPanel(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__OpenOrCloseChildPanel_GameObject_Void__Delegate", this, go);
    if (!go) return;
    // Turns on the object's own flag, not on whether it can be seen: an object that is active
    // under a hidden parent is switched off. The sound plays for opening and for closing.
    go->SetActive(!go->activeSelf());
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void UIToolTipManager::ChangeAlpha(float value) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ChangeAlpha_Single_Void__Delegate", this, value);
    // The panel is taken from the layer's own object, so the value fades the layer as a whole and
    // not a single tip. It is passed on as given, without limiting it to a range.
    if (auto panel = GetComponent<UIPanel>()) panel->SetAlpha(value);
}

void UIToolTipManager::ShowOpenChapter(bool isShow, int taskid) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowOpenChapter_Boolean_Int32_Void__Delegate", this, isShow, taskid);
    if (isShow) {
        // Task 0 means no task when showing, and the layer keeps its state. When hiding, the id is
        // not looked at, so callers may pass anything.
        if (taskid == 0) return;
        if (auto* t = Tip<OpenChapterTipCalls>(ToolTipOpenChapter)) t->Show(taskid, true);
        PopHide();
    }
    LayerAsAsked(isShow);
}

void UIToolTipManager::ShowLinkFuncTips(bool isShow, int ItemID, engine::Vector3 Pos) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowLinkFuncTips_Boolean_Int32_Vector3_Void__Delegate", this, isShow,
                     ItemID, Pos);
    if (isShow) {
        if (ItemID == 0) return;
        Background();
        // Places the tip relative to its parent before it is filled and shown, so it does not
        // appear at the previous spot first.
        if (ToolLinkFuncTips) ToolLinkFuncTips->transform()->SetLocalPosition(Pos);
        if (auto* t = Tip<LinkFuncTipCalls>(ToolLinkFuncTips)) t->Show(true, ItemID);
        PopHide();
    }
    LayerAsAsked(isShow);
}

void UIToolTipManager::ShowInputTips(bool isShow, std::function<void(const std::string&)> act,
                                     std::function<void()> DoneAct, engine::Vector3 Pos, int maxValue) {
    if (isShow) {
        // The box is not opened without a receiver for the text. The check comes before the
        // background, so a refused call changes nothing on screen.
        if (!act) return;
        Background();
        if (ToolInputTips) ToolInputTips->Show(true, std::move(act), std::move(DoneAct), Pos, maxValue);
        PopHide();
    }
    LayerAsAsked(isShow);
}

void UIToolTipManager::ShowSkillInfoTips(bool isShow, int skillID, std::function<void()> DoneAct, engine::Vector3 Pos) {
    // The hook line has to stay above the std::move below: it is given the same arguments, and a
    // callback that has been moved from no longer has a known content.
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowSkillInfoTips_Boolean_Int32_Action_Vector3_Void__Delegate", this,
                     isShow, skillID, DoneAct, Pos);
    if (isShow) {
        if (skillID == 0) return;
        Background();
        if (auto* t = Tip<SkillInfoTipCalls>(ToolShowSkillInfoTips)) t->Show(true, skillID, std::move(DoneAct), Pos);
        PopHide();
    }
    LayerAsAsked(isShow);
}

void UIToolTipManager::ShowGetTitleTips(bool isShow, const T_base_title* title, std::function<void()> DoneAct) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowGetTitleTips_Boolean_T_base_title_Action_Void__Delegate", this,
                     isShow, title, DoneAct);
    if (isShow) {
        // A null title is what the script door passes for an unknown id; returning here keeps the
        // background and the layer as they were.
        if (!title) return;
        Background();
        if (auto* t = Tip<NewTitleTipCalls>(ToolShowGetNewTitleTips)) t->Show(true, title, std::move(DoneAct));
        PopHide();
    }
    LayerAsAsked(isShow);
}

void UIToolTipManager::ShowSelectBagItemTips(bool isShow, std::function<void(int)> act, engine::Vector3 pos,
                                             const std::vector<int>* bagItems) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowSelectBagItemTips_Boolean_Action_Vector3_List_Void__Delegate",
                     this, isShow, act, pos, bagItems);
    if (isShow) {
        // The callback is required, while bagItems may be null and is handed on as it is. The tip
        // gets only a pointer, so the list still belongs to the caller.
        if (!act) return;
        if (auto* t = Tip<SelectBagItemTipCalls>(SelectBagItem)) t->Show(true, std::move(act), pos, bagItems);
        PopHide();
    }
    LayerAsAsked(isShow);
}

void UIToolTipManager::ShowVerifiedPanel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowVerifiedPanel_Boolean_Void__Delegate", this, isShow);
    // Switches only the panel's own flag. The layer and the background are left alone, so under a
    // switched-off layer the panel becomes visible only once the layer is on.
    if (ToolVerifiedPanel) ToolVerifiedPanel->gameObject()->SetActive(isShow);
}

void UIToolTipManager::ShowPreviewTips(const T_base_menu_advance* data) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPreviewTips_T_base_menu_advance_Void__Delegate", this, data);
    if (previewTpis) previewTpis->SetPanel(data);
}

void UIToolTipManager::ShowPK() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPK_Void__Delegate", nullptr);
    // Works on the shared instance and not on this, which is why each member is reached through m
    // and nothing happens while no layer is published.
    UIToolTipManager* m = Instance();
    if (!m) return;
    if (m->bg) m->bg->SetActive(false);
    if (auto* t = m->Tip<ChangePkTipCalls>(m->ToolChangePk)) t->showPad(true);
}

// Looks for a worn piece in the slot this item would take and shows the two side by side. If the
// slot is unknown, the list of worn equipment is unavailable or the slot is empty, the plain item
// tip opens instead.
void UIToolTipManager::ShowCompareTip(BagItemPtr item) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowCompareTip_BagItem_Void__Delegate", this, item);
    if (!item) return;
    const TipServices& s = TipServices::Get();
    // Goes in two steps, from SUB_TYPE to the server's position and from there to the slot. The
    // result is empty when the item has no table row or one of the two services is not set.
    auto slotOf = [&s](BagItemPtr b) -> std::optional<int> {
        if (!b || !b->ItemConfig || !s.equipSvrPos || !s.equipPosBySvrPos) return std::nullopt;
        return s.equipPosBySvrPos(s.equipSvrPos(b->ItemConfig->SUB_TYPE, false));
    };
    std::optional<int> slot = slotOf(item);
    if (slot && s.wornEquipment) {
        for (BagItemPtr worn : s.wornEquipment()) {
            // slot holds a value at this point, so a worn piece whose own slot cannot be found
            // compares unequal and is passed over. The first match ends the search.
            if (slotOf(worn) != slot) continue;
            // Has to come before ShowCompareItem, because it closes ToolTipItem, the very panel
            // that is opened next.
            SetToolTipsHide();
            if (auto* t = Tip<ItemTipCalls>(ToolTipItem)) t->ShowCompareItem(item, worn);
            return;
        }
    }
    ShowTip(item, true);
}

// Closes the listed tips with neutral arguments and then leaves the layer itself active. Code that
// wants to open a tip calls this first and opens afterwards. A tip without a line here stays open,
// as ToolItemDialogTip and ToolDeathTip do, so a new tip that should close with the others needs
// its own line.
void UIToolTipManager::SetToolTipsHide() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__SetToolTipsHide_Void__Delegate", this);
    if (auto* t = Tip<ItemTipCalls>(ToolTipItem)) t->Show(nullptr, false, true);
    if (auto* t = Tip<UseItemTipCalls>(ToolUseItems)) t->Show(nullptr, false, UseItemType::None);
    if (auto* t = Tip<OpenChapterTipCalls>(ToolTipOpenChapter)) t->Show(0, false);
    if (ToolDialogTip) ToolDialogTip->Show(false);
    if (auto* t = Tip<TipShowCalls>(ToolMarryTip)) t->Show(false);
    if (ToolHelpTip) ToolHelpTip->show("", false, false, engine::Vector3(0, 0, 0));
    if (auto* t = Tip<TipShowCalls>(ToolJiaoFeiTip)) t->Show(false);
    if (auto* t = Tip<CheckInfoTipCalls>(ToolCheckInfoTip)) t->Show(nullptr, "", 0, false, nullptr, 0, 0, 0);
    if (auto* t = Tip<ChangePkTipCalls>(ToolChangePk)) t->showPad(false);
    if (ToolSystemTip) ToolSystemTip->Show(false);
    if (auto* t = Tip<TipShowCalls>(ToolApplyPanelTip)) t->Show(false);
    if (auto* t = Tip<TipShowCalls>(ToolInvitePanelTip)) t->Show(false);
    if (auto* t = Tip<EnterTeamTipCalls>(ToolEnterTeamTip)) t->Show(false, 0, 0);
    if (auto* t = Tip<TipShowCalls>(ToolTeamPanelTip)) t->Show(false);
    // The hiding branch of BuffPad returns before it reaches Background, so this call does not
    // switch the dim background on again.
    ShowBuffPad(false, "", 0);
    if (bg) bg->SetActive(false);
    if (auto* t = Tip<LinkFuncTipCalls>(ToolLinkFuncTips)) t->Show(false, 0);
    if (ToolInputTips) ToolInputTips->Show(false, nullptr, nullptr, engine::Vector3(0, 0, 0), 0);
    if (auto* t = Tip<ItemsShowTipCalls>(itemShow)) t->Show(false, nullptr, nullptr, "", "", "", false);
    if (auto* t = Tip<OpenBoxTipCalls>(ToolOpenBox)) t->Show(false, 0, 0, 0, false, false);
    if (auto* t = Tip<TipShowDataCalls>(ToolTipFlowers)) t->Show(false, nullptr);
    if (auto* t = Tip<BuyTipCalls>(ToolBuyTip)) t->Show(false, 0, false);
    if (auto* t = Tip<AttriBuyTipCalls>(toolAttrTip)) t->Show(false, 0, false, nullptr);
    if (auto* t = Tip<TipShowDataCalls>(ToolNormanBuyTip)) t->Show(false, nullptr);
    if (auto* t = Tip<SkillInfoTipCalls>(ToolShowSkillInfoTips)) t->Show(false, 0, nullptr, engine::Vector3(0, 0, 0));
    if (auto* t = Tip<NewTitleTipCalls>(ToolShowGetNewTitleTips)) t->Show(false, nullptr, nullptr);
    if (auto* t = Tip<StrongTipCalls>(ToolStrongTips)) t->ShowStrongTip(false);
    if (auto* t = Tip<TipShowIdCalls>(toolShowRank)) t->Show(false, 0);
    if (auto* t = Tip<TipShowIdCalls>(ToolRobPacket)) t->Show(false, 0);
    if (auto* t = Tip<TipShowCalls>(ToolBuyGold)) t->Show(false);
    if (auto* t = Tip<VipBuyNumTipCalls>(toolShowVipBuyNum)) t->Show(false, nullptr, false);
    if (auto* t = Tip<TipShowCalls>(BossReliveList)) t->Show(false);
    if (toolDialogBuyTip) toolDialogBuyTip->Show(false, "", 0, 0, 0, nullptr);
}

void UIToolTipManager::ShowTip(BagItemPtr item, BagItemPtr myItem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowTip_BagItem_BagItem_Void__Delegate", this, item, myItem);
    // This order is needed twice over: the call closes ToolTipItem and switches the background
    // off, so both the comparison and Background have to follow it.
    SetToolTipsHide();
    if (auto* t = Tip<ItemTipCalls>(ToolTipItem)) t->ShowCompareItem(item, myItem);
    Background();
}

void UIToolTipManager::ShowToolUseItem(BagItemPtr bi, UseItemType useType) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowToolUseItem_BagItem_UseItemType_Void__Delegate", this, bi, useType);
    if (!bi) return;
    Background();
    if (auto* t = Tip<UseItemTipCalls>(ToolUseItems)) t->Show(bi, true, useType);
}

void UIToolTipManager::ShowToolShowRank(bool isShow, int rankID) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowToolShowRank_Boolean_Int32_Void__Delegate", this, isShow, rankID);
    if (rankID == 0) return;
    if (auto* t = Tip<TipShowIdCalls>(toolShowRank)) t->Show(true, rankID);
}

// The common part of the two buff tips, which differ only in the anchor they pass. Hiding tells
// just the buff tip; the background, the anchor and the pop area are not touched, which lets
// SetToolTipsHide use it in the middle of its list.
void UIToolTipManager::BuffPad(bool isShow, const std::string& desc, int64_t endtime, engine::Vector3 anchor) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__BuffPad_Boolean_String_Int64_Object_Void__Delegate", this, isShow, desc,
                     endtime, anchor);
    auto* buff = Tip<BuffTipCalls>(ToolBuffTip);
    if (!isShow) {
        if (buff) buff->ShowData(false, "", 0);
        return;
    }
    Background();
    if (auto* rb = Tip<RightBottonTipCalls>(ToolRightBottonTip)) rb->SetShowData();
    if (buff) {
        buff->ShowData(true, desc, endtime);
        // Anchor may return nothing, and then the tip stays where it is. The position is relative
        // to the anchor's parent.
        if (auto p = buff->Anchor()) p->SetLocalPosition(anchor);
    }
    PopHide();
}

void UIToolTipManager::ShowBuffPad(bool isShow, const std::string& desc_, int64_t _endtime) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowBuffPad_Boolean_String_Int64_Void__Delegate", this, isShow, desc_,
                     _endtime);
    // Shows the buff tip at (-530, 232), while ShowPvpBuffPad uses (285, -90). On hiding the
    // anchor is ignored, so either method closes a tip the other one opened.
    BuffPad(isShow, desc_, _endtime, engine::Vector3(-530, 232, 0));
}

void UIToolTipManager::ShowPvpBuffPad(bool isShow, const std::string& desc_, int64_t _endtime) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPvpBuffPad_Boolean_String_Int64_Void__Delegate", this, isShow,
                     desc_, _endtime);
    BuffPad(isShow, desc_, _endtime, engine::Vector3(285, -90, 0));
}

void UIToolTipManager::OnClick() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__OnClick_Void__Delegate", this);
    // While the dialog is open a click beside it closes nothing, so the dialog has to be answered
    // with its own buttons. Otherwise the click closes the tips in SetToolTipsHide.
    if (!ToolDialogTip || !ToolDialogTip->gameObject()->activeSelf()) SetToolTipsHide();
    // The joystick comes back only when no pad is active any more, so closing a tip above an open
    // pad does not bring it up over that pad.
    if (PadBase::ActivePads().empty() && PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}

void UIToolTipManager::ShowPopTipMessage(const std::string& msg, PopTipMsgType type, TipType TipsType, int CodeId) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate",
                     this, msg, type, TipsType, CodeId);
    // Noted before the pop area is checked, so the last message and its code are kept even when
    // there is nothing to show it on. Only plain, non-empty messages are noted; money and item
    // texts leave the earlier entry in place.
    if (TipsType == TipType::TYPE_NONE && !msg.empty()) {
        lastPopTip = msg;
        lastPopTipCode = CodeId;
        engine::LogF(engine::LogLevel::Debug, "pop tip {}: {}", CodeId, msg);
    }
    if (!ToolPopTip) {
        engine::LogWarningF("tips layer has no pop area; message \"{}\" is not shown", msg);
        return;
    }
    switch (TipsType) {
        case TipType::TYPE_NONE:
            if (!msg.empty()) ToolPopTip->Show(msg, CodeId);
            return;
        case TipType::TYPE_GOLD:
        case TipType::TYPE_YB:
        case TipType::TYPE_BNDYB:
        case TipType::TYPE_EXP:
        case TipType::TYPE_HONGZUAN:
            // The five kinds share one display and are told apart by the type that is passed
            // along. Unlike the plain case, msg is not tested for being empty here.
            ToolPopTip->ShowMoney(msg, TipsType, "");
            return;
        case TipType::TYPE_ITEM: {
            // A malformed text is the caller's fault: logged here, so none of the many callers
            // has to catch it, and nothing is shown.
            std::vector<std::string_view> parts = SplitComma(msg);
            // The text is name, id and count: "Sword,1001,2" gives "Sword", 1001 and 2. Pieces
            // after the third are ignored. A comma inside the name shifts the rest, so
            // "A,B,1001,2" tries to read "B" as the id and is refused.
            std::optional<int> id = parts.size() >= 3 ? ReadInt(parts[1]) : std::nullopt;
            std::optional<int> count = parts.size() >= 3 ? ReadInt(parts[2]) : std::nullopt;
            if (!id || !count) {
                engine::LogErrorF("item pop text \"{}\" is not name,id,count", msg);
                return;
            }
            ToolPopTip->ShowItem(std::string(parts[0]), *id, *count, false, UIToolPopTip::ShowPopItemType::ShowFly);
            return;
        }
        case TipType::TYPE_ITEM6: {
            std::vector<std::string_view> parts = SplitComma(msg);
            // The shorter form has no name: "1001,5" is item 1001 five times. With a single piece
            // neither value is read, and the text is logged and not shown.
            std::optional<int> id = parts.size() >= 2 ? ReadInt(parts[0]) : std::nullopt;
            std::optional<int> count = parts.size() >= 2 ? ReadInt(parts[1]) : std::nullopt;
            if (!id || !count) {
                engine::LogErrorF("item bubble text \"{}\" is not id,count", msg);
                return;
            }
            ToolPopTip->ShowItemPop(*id, *count);
            return;
        }
        default:
            return;  // experience-book and bonus lines come through the pop area's own calls
    }
}

void UIToolTipManager::ShowRollTipMessage(const std::string& msg, int times, const std::string& sender) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowRollTipMessage_String_Int32_String_Void__Delegate", this, msg,
                     times, sender);
    if (auto* t = Tip<RollTipCalls>(ToolRollTip)) t->Show(msg, times, sender);
}

void UIToolTipManager::ShowHelpTip(const std::string& str, bool resizeBg, engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowHelpTip_String_Boolean_Vector3_Void__Delegate", this, str, resizeBg,
                     pos);
    Background();
    // Hides the pop area before the help text appears. The layer is not switched on here, so the
    // tip relies on it being active already.
    PopHide();
    if (ToolHelpTip) ToolHelpTip->show(str, true, resizeBg, pos);
}

void UIToolTipManager::ShowJiaoFei() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowJiaoFei_Void__Delegate", this);
    if (auto* t = Tip<TipShowCalls>(ToolJiaoFeiTip)) t->Show(true);
}

void UIToolTipManager::ShowTipPanel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowTipPanel_Boolean_Void__Delegate", this, isShow);
    // Switches the TipPanel object alone; tipPanelShown belongs to the layer and does not change.
    if (TipPanel) TipPanel->SetActive(isShow);
}

void UIToolTipManager::ShowSavingPowerTip(bool isShow, bool showtext) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowSavingPowerTip_Boolean_Boolean_Void__Delegate", this, isShow,
                     showtext);
    if (auto* t = Tip<SavingPowerTipCalls>(savingPowerTip)) t->ShowOrHide(isShow, showtext);
}

void UIToolTipManager::ShowPauseAutoGameTip(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPauseAutoGameTip_Boolean_Void__Delegate", this, isShow);
    if (auto* t = Tip<PauseAutoGameTipCalls>(pauseAutoGameTip)) t->ShowOrHide(isShow);
}

void UIToolTipManager::ShowDialogTip(const std::string& title, std::function<void()> sure, std::function<void()> cancel,
                                     std::function<void(bool)> ToggleAct, const std::string& ToggleName, bool showtip,
                                     bool defaultColor, const std::string& sureBtnName,
                                     const std::string& cancelBtnName) {
    Background();
    // The layer is switched on before the dialog is filled, because a dialog opened under an
    // inactive layer would not be visible. The background is a separate object and is switched on
    // separately.
    Layer();
    PopHide();
    if (ToolDialogTip)
        ToolDialogTip->Show(title, std::move(sure), std::move(cancel), std::move(ToggleAct), ToggleName, showtip,
                            defaultColor, sureBtnName, cancelBtnName);
}

void UIToolTipManager::ShowDialogTip(const std::string& title, std::function<void()> sure, std::function<void()> cancel,
                                     bool showtips, bool diycolor) {
    // Nine arguments select the full overload above, with no toggle and with empty button names.
    // The diycolor flag goes into the place of defaultColor unchanged.
    ShowDialogTip(title, std::move(sure), std::move(cancel), nullptr, "", showtips, diycolor, "", "");
}

// This form names its buttons and carries a time and a type, which are passed to the dialog as
// they are. It uses the same ToolDialogTip as the other overloads, so only one such dialog can be
// open at a time.
void UIToolTipManager::ShowDialogTip(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
                                     std::function<void()> sure, std::function<void()> cancel, float Timecount,
                                     int type, bool diycolor) {
    Background();
    Layer();
    PopHide();
    if (ToolDialogTip)
        ToolDialogTip->Show(desc, btn_ok, btn_cancel, std::move(sure), std::move(cancel), Timecount, type, diycolor);
}

void UIToolTipManager::ShowDialogTip(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
                                     std::function<void()> sure, std::function<void()> cancel,
                                     std::function<void(bool)> ToggleAct, const std::string& ToggleName) {
    Background();
    Layer();
    PopHide();
    if (ToolDialogTip)
        ToolDialogTip->Show(desc, btn_ok, btn_cancel, std::move(sure), std::move(cancel), std::move(ToggleAct),
                            ToggleName);
}

void UIToolTipManager::ShowItemDialogTip(const std::string& title, const std::string& items, std::function<void()> sure,
                                         std::function<void()> cancel, bool defaultColor) {
    // Switches the layer on but leaves the shared background as it is, unlike ShowDialogTip.
    // SetToolTipsHide has no line for this tip either.
    Layer();
    PopHide();
    if (ToolItemDialogTip) ToolItemDialogTip->Show(title, items, std::move(sure), std::move(cancel), defaultColor);
}

void UIToolTipManager::ShowEnterTeamTip(int instanceid, int num) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowEnterTeamTip_Int32_Int32_Void__Delegate", this, instanceid, num);
    Layer();
    if (auto* t = Tip<EnterTeamTipCalls>(ToolEnterTeamTip)) t->Show(true, instanceid, num);
}

void UIToolTipManager::ShowMarryDialogTip(const std::string& desc, const std::string& second, const std::string& suretxt,
                                          const std::string& cancetxt, std::function<void()> sure,
                                          std::function<void()> cancel, bool oneBtn, int alignment) {
    // Uses ToolMarryTip through two interfaces: MarryTipCalls to fill it here and TipShowCalls to
    // close it in SetToolTipsHide. The panel has to implement both.
    Background();
    Layer();
    PopHide();
    if (auto* t = Tip<MarryTipCalls>(ToolMarryTip))
        t->Show(desc, second, suretxt, cancetxt, std::move(sure), std::move(cancel), oneBtn, alignment);
}

void UIToolTipManager::ShowBossReliveList(int bossType) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowBossReliveList_BossType_Void__Delegate", this, bossType);
    if (auto* t = Tip<BossReliveListCalls>(BossReliveList)) t->ShowBoss(bossType);
}

void UIToolTipManager::ShowOpenTaskQiuZhu(const Com::Message::S_CAN_GIVE_HELP_ITEM& _msg) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowOpenTaskQiuZhu_S_CAN_GIVE_HELP_ITEM_Void__Delegate", this, &_msg);
    Layer();
    PopHide();
    if (auto* t = Tip<QiuZhuTipCalls>(ToolTipQiuZhu)) t->Show(_msg);
}

void UIToolTipManager::ShowBuyTipPad(bool isShow, int ItemId, bool isShop) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowBuyTipPad_Boolean_Int32_Boolean_Void__Delegate", this, isShow,
                     ItemId, isShop);
    // Only opens the tip: a call with false returns at once and changes nothing. Closing goes
    // through SetToolTipsHide.
    if (!isShow) return;
    Background();
    if (auto* t = Tip<BuyTipCalls>(ToolBuyTip)) t->Show(true, ItemId, isShop);
    // Has to follow Show, because only then is it known whether the tip opened; if it did not, the
    // background switched on above goes off again.
    KeepBackgroundFor(ToolBuyTip);
}

void UIToolTipManager::ShowBuyAttrTipPad(bool isShow, int ItemId, bool isShop, std::function<void()> shopBuyCall) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowBuyAttrTipPad_Boolean_Int32_Boolean_Action_Void__Delegate", this,
                     isShow, ItemId, isShop, shopBuyCall);
    // As with ShowBuyTipPad, false does not close the tip. An empty shopBuyCall is allowed and is
    // what the source page passes.
    if (!isShow) return;
    Background();
    if (auto* t = Tip<AttriBuyTipCalls>(toolAttrTip)) t->Show(true, ItemId, isShop, std::move(shopBuyCall));
    KeepBackgroundFor(toolAttrTip);
}

void UIToolTipManager::ShowMarryBuyTipPad(bool isShow, const T_base_marry_shop* marryShop) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowMarryBuyTipPad_Boolean_T_base_marry_shop_Void__Delegate", this,
                     isShow, marryShop);
    if (!isShow) return;
    Background();
    // The marriage shop uses the same panel as the ordinary purchase, so one replaces the other
    // and the line for ToolBuyTip in SetToolTipsHide closes both.
    if (auto* t = Tip<BuyTipCalls>(ToolBuyTip)) t->ShowMarryShop(true, marryShop);
}

void UIToolTipManager::ShowSystemTip(const std::string& desc, std::function<void()> sure, std::function<void()> cancel) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowSystemTip_String_Action_Action_Void__Delegate", this, desc, sure,
                     cancel);
    PopHide();
    // The empty names make the box fall back to the texts for confirm and cancel. Neither the
    // layer nor the background is switched on here.
    if (ToolSystemTip) ToolSystemTip->Show(desc, std::move(sure), std::move(cancel), "", "");
}

void UIToolTipManager::ShowDeathTip(std::function<void()> sure, std::function<void()> cancel,
                                    const std::string& atkerName_, int type) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowDeathTip_Action_Action_String_Int32_Void__Delegate", this, sure,
                     cancel, atkerName_, type);
    // Switches the layer on but not the background. The death tip has no line in SetToolTipsHide,
    // so a click beside it does not close it through that path.
    Layer();
    PopHide();
    if (auto* t = Tip<DeathTipCalls>(ToolDeathTip)) t->Show(std::move(sure), std::move(cancel), atkerName_, type);
}

void UIToolTipManager::ShowInvitePanelTip() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowInvitePanelTip_Void__Delegate", this);
    Layer();
    PopHide();
    if (auto* t = Tip<TipShowCalls>(ToolInvitePanelTip)) t->Show(true);
}

void UIToolTipManager::ShowJctSaoDangPanelTip(const std::vector<SaoDangData>* dropItems, std::function<void()> closeAc) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowJctSaoDangPanelTip_List_Action_Void__Delegate", this, dropItems,
                     closeAc);
    Layer();
    PopHide();
    if (auto* t = Tip<SaoDangTipCalls>(ToolJctSaodangTip)) {
        // The rewards are handed over before the window is shown, so it does not open with the
        // content of an earlier run. The list is passed as a pointer and stays the caller's.
        t->ShowAwardItemWindow(dropItems, std::move(closeAc));
        t->Show(true);
    }
}

void UIToolTipManager::ShowTeamPanelTip() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowTeamPanelTip_Void__Delegate", this);
    Layer();
    PopHide();
    if (auto* t = Tip<TipShowCalls>(ToolTeamPanelTip)) t->Show(true);
}

void UIToolTipManager::ShowApplyPanelTip() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowApplyPanelTip_Void__Delegate", this);
    Layer();
    PopHide();
    if (auto* t = Tip<TipShowCalls>(ToolApplyPanelTip)) t->Show(true);
}

void UIToolTipManager::ShowToolDialogBuyTip(bool isShow, const std::string& _itemName, int _costType, int _singlePrice,
                                            int maxCnt, std::function<void(int)> buyCallBack) {
    if (toolDialogBuyTip)
        toolDialogBuyTip->Show(isShow, _itemName, _costType, _singlePrice, maxCnt, std::move(buyCallBack));
}

void UIToolTipManager::ShowItem(bool show, const std::vector<BagItemPtr>* items, std::function<void()> act,
                                const std::string& title, const std::string& desc, const std::string& button,
                                bool gray) {
    // The layer is switched on whatever show says; show only decides what the panel does with the
    // call. The items are passed by pointer and stay the caller's.
    Layer();
    PopHide();
    if (auto* t = Tip<ItemsShowTipCalls>(itemShow)) t->Show(show, items, std::move(act), title, desc, button, gray);
}

void UIToolTipManager::ShowCheckTip(const std::vector<int>* BtnName, const std::string& name, uint32_t cid,
                                    bool IsShow, std::function<void()> OnClose, uint32_t lvl, uint32_t carr,
                                    uint32_t sex) {
    Background();
    PopHide();
    if (auto* t = Tip<CheckInfoTipCalls>(ToolCheckInfoTip))
        t->Show(BtnName, name, cid, IsShow, std::move(OnClose), lvl, carr, sex);
}

// Sorts a batch of new items: those meant for automatic use go to AutoItem at once, the rest are
// added to the corner panel's list. Existing entries stay, and the panel is refreshed once, after
// the loop, not for each item.
void UIToolTipManager::ShowRightBottonTip(const std::vector<BagItemPtr>* Sisterdata, bool IsShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowRightBottonTip_List_Boolean_Void__Delegate", this, Sisterdata,
                     IsShow);
    if (!Sisterdata || Sisterdata->empty()) return;
    auto* rb = Tip<RightBottonTipCalls>(ToolRightBottonTip);
    for (BagItemPtr item : *Sisterdata) {
        if (!item) continue;
        // Both conditions are needed: one of the listed ids with an AvoidTime of 0 is offered in
        // the corner like any other item.
        if (item->AvoidTime > 0 && std::find(autoItem.begin(), autoItem.end(), item->ItemId) != autoItem.end()) {
            AutoItem(item);
            continue;
        }
        // Tested only after the automatic case, so items for automatic use are handled even when
        // there is no corner panel.
        if (!rb) continue;
        std::vector<BagItemPtr>& list = rb->ItemList();
        // list is the panel's own list, so push_back below changes it directly. The comparison is
        // between item pointers: the same object is not added twice, but two stacks with the same
        // ItemId both get an entry.
        if (std::find(list.begin(), list.end(), item) != list.end()) continue;
        // Items without a table row or of TYPE 6200 are not offered. The row is tested first,
        // since TYPE is read through it.
        if (!item->ItemConfig || item->ItemConfig->TYPE == 6200) continue;
        list.push_back(item);
    }
    if (rb) rb->SetShowData();
}

// Uses an item or puts it on without asking the player. Equipment goes by the bag it lies in;
// anything else is used, either the whole stack or a single piece.
void UIToolTipManager::AutoItem(BagItemPtr _curItem) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__AutoItem_BagItem_Void__Delegate", this, _curItem);
    if (!_curItem || !_curItem->ItemConfig) return;
    const T_base_item& row = *_curItem->ItemConfig;
    const bool equipment = row.TYPE == 6000 || row.TYPE == 750 || row.TYPE == 11000;
    // Decides between the stack and one piece. With USE_TYPE 2 and Num 12 all 12 are used at once;
    // a TYPE 4000 item uses 1 even with USE_TYPE 2, and so does an item with another USE_TYPE.
    const bool batch = !equipment && row.USE_TYPE == 2 && row.TYPE != 4000;
    const TipServices& s = TipServices::Get();
    // Checked by the id of the stack and not of the item kind, so a stack that has left the bag in
    // the meantime is not used. Without the service nothing is done.
    if (!s.bagHasItem || !s.bagHasItem(_curItem->PlayerBackpackID)) return;
    if (!equipment) {
        if (s.useItem) s.useItem(_curItem, batch ? _curItem->Num : 1);
        return;
    }
    int slot = -1, putOnType = 0;
    // The bag decides two things: the flag for the position lookup and the kind of putting on,
    // which is 0 for Bag, 2 for SignetBag and 1 for SuitBag. An item lying elsewhere is left
    // alone.
    switch (_curItem->posType) {
        case PositionType::Bag:
            slot = s.equipSvrPos ? s.equipSvrPos(row.SUB_TYPE, false) : -1;
            putOnType = 0;
            break;
        case PositionType::SignetBag:
            slot = s.equipSvrPos ? s.equipSvrPos(row.SUB_TYPE, true) : -1;
            putOnType = 2;
            break;
        case PositionType::SuitBag:
            slot = s.equipSvrPos ? s.equipSvrPos(row.SUB_TYPE, true) : -1;
            putOnType = 1;
            break;
        default: return;
    }
    // -1 stands for a missing lookup service and 0 is refused as well, so a request goes out only
    // with a usable position.
    if (slot != -1 && slot != 0 && s.equipPutOn) s.equipPutOn(_curItem->PlayerBackpackID, slot, putOnType);
}

// Unlike the overload for a list, this one replaces what the corner panel shows with the one item.
// It also does not pass the item to AutoItem, even if its id is one of those listed.
void UIToolTipManager::ShowRightBottonTip(BagItemPtr Sisterdata, bool IsShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowRightBottonTip_BagItem_Boolean_Void__Delegate", this, Sisterdata,
                     IsShow);
    if (!Sisterdata) return;
    if (bg) bg->SetActive(false);
    auto* rb = Tip<RightBottonTipCalls>(ToolRightBottonTip);
    if (!rb) return;
    std::vector<BagItemPtr>& list = rb->ItemList();
    if (!list.empty()) {
        // list refers to the panel's own list, so clearing it empties the panel. The panel is then
        // switched off and, below, on again, so it starts anew for the new item.
        list.clear();
        ToolRightBottonTip->gameObject()->SetActive(false);
    }
    ToolRightBottonTip->gameObject()->SetActive(true);
    PopHide();
    if (std::find(list.begin(), list.end(), Sisterdata) == list.end()) list.push_back(Sisterdata);
    rb->SetShowData();
}

bool UIToolTipManager::isRepeatDialogShowTips(int tipType) {
    CORV_HOTFIX_HOOK(bool, "__UIToolTipManager__isRepeatDialogShowTips_Int32_Boolean__Delegate", this, tipType);
    // Types count from 1 and slots from 0: type 1 is slot 0, and with three tips type 3 is slot 2
    // while 0 and 4 are refused. The size is cast to int so that a negative type is compared as a
    // signed number.
    if (tipType < 1 || tipType > int(ToolRepeatDialogTips.size())) return false;
    auto* t = Tip<TeamTipCalls>(ToolRepeatDialogTips[size_t(tipType - 1)]);
    // An empty slot answers false just like an unknown type, so the caller cannot tell the two
    // apart.
    return t && t->ShowTips();
}

void UIToolTipManager::ClearRepeatDialogShowTips(int tipType) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ClearRepeatDialogShowTips_Int32_Void__Delegate", this, tipType);
    if (tipType < 1 || tipType > int(ToolRepeatDialogTips.size())) return;
    // Uses the same numbering as isRepeatDialogShowTips, so both reach the same tip for one type.
    // An unknown type is ignored.
    if (auto* t = Tip<TeamTipCalls>(ToolRepeatDialogTips[size_t(tipType - 1)])) t->ClearSwitch();
}

void UIToolTipManager::ShowRepeatDialogTip(int tipType, const std::string& title, std::function<void()> sure,
                                           std::function<void()> cancel, int time, bool openSwitch, int type) {
    // An unknown type drops the request together with its callbacks: neither sure nor cancel is
    // called, so the caller gets no answer.
    if (tipType < 1 || tipType > int(ToolRepeatDialogTips.size())) return;
    if (auto* t = Tip<TeamTipCalls>(ToolRepeatDialogTips[size_t(tipType - 1)]))
        t->SetData(title, std::move(sure), std::move(cancel), time, openSwitch, type);
}

void UIToolTipManager::ShowMainGuiTeamTip(const std::string& title, std::function<void()> sure,
                                          std::function<void()> cancel, int time, bool openSwitch, int type) {
    PopHide();
    // Works like ShowRepeatDialogTip, but on a tip of its own, so it is not reached by a tipType
    // number.
    if (auto* t = Tip<TeamTipCalls>(ToolTeamTip)) t->SetData(title, std::move(sure), std::move(cancel), time, openSwitch, type);
}

void UIToolTipManager::ShowOpenBox(bool isShow, int num, int leftMax, int eachPrice, bool bag, bool useyb) {
    Background();
    Layer();
    PopHide();
    if (auto* t = Tip<OpenBoxTipCalls>(ToolOpenBox)) t->Show(isShow, num, leftMax, eachPrice, bag, useyb);
}

void UIToolTipManager::ShowFlowers(bool isShow, const Com::Message::S_RELATION_LOVE* msg) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowFlowers_Boolean_S_RELATION_LOVE_Void__Delegate", this, isShow, msg);
    Layer();
    // msg is passed on as a plain pointer, and with isShow false it goes along too, while
    // SetToolTipsHide closes the same tip with null.
    if (auto* t = Tip<TipShowDataCalls>(ToolTipFlowers)) t->Show(isShow, msg);
}

void UIToolTipManager::ShowNormalBuyTip(bool isShow, const NormalBuyInfo* info) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowNormalBuyTip_Boolean_NormalBuyInfo_Void__Delegate", this, isShow,
                     info);
    auto* t = Tip<TipShowDataCalls>(ToolNormanBuyTip);
    // Hiding returns before the background and the layer are touched, so a request to close does
    // not wake a layer that is switched off.
    if (!isShow) {
        if (t) t->Show(false, nullptr);
        return;
    }
    Background();
    Layer();
    PopHide();
    if (t) t->Show(true, info);
}

void UIToolTipManager::ShowVipBuyNum(bool isShow, const ShowVipBuyData* showVipBuyData, bool showlot) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowVipBuyNum_Boolean_ShowVipBuyData_Boolean_Void__Delegate", this,
                     isShow, showVipBuyData, showlot);
    auto* t = Tip<VipBuyNumTipCalls>(toolShowVipBuyNum);
    // Separated from the opening path for the same reason: otherwise closing would switch on the
    // background and the layer.
    if (!isShow) {
        if (t) t->Show(false, nullptr, false);
        return;
    }
    Background();
    Layer();
    if (t) t->Show(true, showVipBuyData, showlot);
}

void UIToolTipManager::ShowGetPetTips(int model, bool isShow, const std::string& sceneName) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowGetPetTips_Int32_Boolean_String_Void__Delegate", this, model,
                     isShow, sceneName);
    if (auto* t = Tip<GetPetTipCalls>(TooltipGetPet)) t->Show(model, isShow, sceneName, nullptr);
}

void UIToolTipManager::ShowStrongTip(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowStrongTip_Boolean_Void__Delegate", this, isShow);
    // Only opening touches the background and the layer. Closing passes false to the tip and
    // leaves both as they are.
    if (isShow) {
        Background();
        Layer();
    }
    if (auto* t = Tip<StrongTipCalls>(ToolStrongTips)) t->ShowStrongTip(isShow);
}

void UIToolTipManager::ShowPadLoadResouseLogo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPadLoadResouseLogo_Boolean_Void__Delegate", this, isShow);
    // A loading logo takes the place of the pop message; when the logo goes away, the pop area is
    // not brought back.
    if (isShow) PopHide();
    if (LoadLogo) LoadLogo->gameObject()->SetActive(isShow);
}

void UIToolTipManager::ShowChildLoadResouseLogo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowChildLoadResouseLogo_Boolean_Void__Delegate", this, isShow);
    if (isShow) PopHide();
    // This logo is a separate object from LoadLogo, so the two loading states can overlap and each
    // needs its own call to end.
    if (LoadChildLogo) LoadChildLogo->gameObject()->SetActive(isShow);
}

void UIToolTipManager::ShowPetHelp(bool isShow, int tog) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPetHelp_Boolean_Int32_Void__Delegate", this, isShow, tog);
    auto* t = Tip<PetHelpTipCalls>(PetHelpTip);
    if (isShow) {
        Background();
        Layer();
        PopHide();
    } else if (bg) {
        // Closing also takes away the dim background that opening switched on. The layer stays
        // active, as other tips may still be using it.
        bg->SetActive(false);
    }
    if (t) t->ShowPetHelp(isShow, tog);
}

void UIToolTipManager::ShowPetHelpTip(bool isShow, const std::vector<int>* pets) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPetHelpTip_Boolean_List_Void__Delegate", this, isShow, pets);
    auto* t = Tip<InstancePetTipCalls>(InstancePetTip);
    if (!t) return;
    // t is set only if InstancePetTip is, so the field can be used without another test. A request
    // to hide reaches the tip only while its own flag is on, and then without a list.
    if (isShow) t->ShowPetHelp(true, pets);
    else if (InstancePetTip->gameObject()->activeSelf()) t->ShowPetHelp(false, nullptr);
}

void UIToolTipManager::ShowFahsion(bool isShow, const std::vector<int>* id, bool onlyModel) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowFahsion_Boolean_List_Boolean_Void__Delegate", this, isShow, id,
                     onlyModel);
    auto* t = Tip<FashionDueTipCalls>(FashionDue);
    if (!t) return;
    // Hiding asks for activeInHierarchy, not activeSelf as in ShowPetHelpTip: a tip that is on
    // under a switched-off parent is not told to close and keeps its flag.
    if (isShow) t->ShowFahison(true, id, onlyModel);
    else if (FashionDue->gameObject()->activeInHierarchy()) t->ShowFahison(false, nullptr, false);
}

void UIToolTipManager::OpenRidePanel() { CORV_HOTFIX_HOOK(void, "__UIToolTipManager__OpenRidePanel_Void__Delegate", this); }

void UIToolTipManager::ShowPowerChangeEff(int offset) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipManager__ShowPowerChangeEff_Int32_Void__Delegate", this, offset);
    if (newShowPower) newShowPower->ShowPower(offset);
}

// ---------------------------------------------------------------- reconnect tip

CORV_TYPE(UIToolReconnect, engine::Behaviour, engine::Field("wheel", &UIToolReconnect::wheel),
          engine::Field("reconnectTip", &UIToolReconnect::reconnectTip),
          engine::Field("LabelTime", &UIToolReconnect::LabelTime), engine::Field("Mask", &UIToolReconnect::Mask));

bool UIToolReconnect::IsShown() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolReconnect__IsShown_Boolean__Delegate", this);
    // Reports the object's own flag, so the answer can be true while a parent is switched off and
    // nothing is on screen.
    return gameObject() && gameObject()->activeSelf();
}

// The form for a single attempt to connect. It stores the numbers, shows a fixed text and ends a
// countdown that the other Show may have left running, so no seconds appear beside this text.
void UIToolReconnect::Show(int tryNumber, int maximum) {
    CORV_HOTFIX_HOOK(void, "__UIToolReconnect__Show_Int32_Int32_Void__Delegate", this, tryNumber, maximum);
    // Set together with the active flag, because Update switches the object to whatever ShowFlag
    // says; an activation without it would be undone on the next frame.
    ShowFlag = true;
    lastTry = tryNumber;
    lastMaximum = maximum;
    text = common::GameTexts::Language("uitooltipbase", "reconnecttip");
    if (reconnectTip) reconnectTip->SetText(text);
    // A try counts nothing down (the try number and the maximum are not shown): the count line
    // shows only with a countdown, never empty.
    if (timeRoutine_) StopCoroutine(timeRoutine_);
    // An empty handle marks that no countdown is running, so a later Show does not try to stop a
    // routine that has already been stopped.
    timeRoutine_ = {};
    if (LabelTime) LabelTime->gameObject()->SetActive(false);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    FollowScreen();
}

// The form with a countdown. It takes the text from the caller, shows the count line and starts
// Time, which writes the seconds left.
void UIToolReconnect::Show(int seconds, std::string t) {
    CORV_HOTFIX_HOOK(void, "__UIToolReconnect__Show_Int32_String_Void__Delegate", this, seconds, t);
    totalTime = seconds;
    ShowFlag = true;
    text = std::move(t);
    if (reconnectTip) reconnectTip->SetText(text);
    if (LabelTime) LabelTime->gameObject()->SetActive(true);
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    FollowScreen();
    // The old countdown has to stop before a new one starts: both would lower the same totalTime,
    // and the seconds would run down twice as fast.
    if (timeRoutine_) StopCoroutine(timeRoutine_);
    timeRoutine_ = StartCoroutine(Time());
}

// Writes the value first, then waits and lowers it. Started with 3 it shows 3, 2, 1 and 0, each
// for a second, and ends with totalTime at -1. A negative start shows no number. Reaching the end
// does not close the box; Hide does that.
engine::Routine UIToolReconnect::Time() {
    while (totalTime >= 0) {
        if (LabelTime) LabelTime->SetText(std::to_string(totalTime));
        co_await engine::WaitForSeconds{1.0f};
        --totalTime;
    }
}

void UIToolReconnect::Hide() {
    CORV_HOTFIX_HOOK(void, "__UIToolReconnect__Hide_Void__Delegate", this);
    // Cleared as well as the active flag, so that Update does not take the box for one that should
    // be shown.
    ShowFlag = false;
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void UIToolReconnect::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolReconnect__Update_Void__Delegate", this);
    if (wheel) {
        engine::Vector3 e = wheel->transform()->localEulerAngles();
        // Adds 2 degrees on each frame and not per second, so the speed follows the frame rate: at
        // 60 frames a second the wheel turns 120 degrees. The x and y angles are written back
        // unchanged.
        wheel->transform()->SetLocalEulerAngles(engine::Vector3(e.x, e.y, e.z + 2));
    }
    // Brings the object back in line with ShowFlag, for instance when something else activated it
    // while the flag was false.
    if (gameObject()->activeSelf() != ShowFlag) gameObject()->SetActive(ShowFlag);
    // Repeated on each frame because the player can enter or leave the role screen while the box
    // is open.
    FollowScreen();
}

// The mask keeps a finger off the map's screen and world while the link is down. On the role
// screen the player's enter makes a fresh connect that ends the tries (and the tip), so the
// role screen stays in reach there.
void UIToolReconnect::FollowScreen() {
    CORV_HOTFIX_HOOK(void, "__UIToolReconnect__FollowScreen_Void__Delegate", this);
    if (!Mask) return;
    engine::Ref<engine::GameObject> roles = engine::FindObject("UI Root/CharacterBuilder");
    // The mask is off only while the role screen exists and is really visible. If it is not found,
    // or is active under a hidden parent, the mask stays on.
    const bool on = !(roles && roles->activeInHierarchy());
    // SetActive is called only on a change, since this runs on each frame.
    if (Mask->activeSelf() != on) Mask->SetActive(on);
}

// ---------------------------------------------------------------- system tip

CORV_TYPE(UIToolSystemTip, engine::Behaviour, engine::Field("Title", &UIToolSystemTip::Title),
          engine::Field("labTitle", &UIToolSystemTip::labTitle), engine::Field("SureName", &UIToolSystemTip::SureName),
          engine::Field("CanelName", &UIToolSystemTip::CanelName),
          engine::Method("OnClickSure", &UIToolSystemTip::OnClickSure),
          engine::Method("OnClickCancel", &UIToolSystemTip::OnClickCancel));

bool UIToolSystemTip::IsShown() const {
    CORV_HOTFIX_HOOK(bool, "__UIToolSystemTip__IsShown_Boolean__Delegate", this);
    return gameObject() && gameObject()->activeSelf();
}

void UIToolSystemTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolSystemTip__Show_Boolean_Void__Delegate", this, isShow);
    // Touches nothing but visibility: the texts and the callbacks of the last full Show are kept,
    // also when SetToolTipsHide closes the box.
    gameObject()->SetActive(isShow);
}

// Fills the whole box for a question with two answers. The label fields may be missing and are
// then skipped, while title, confirmText and cancelText are still stored.
void UIToolSystemTip::Show(std::string t, std::function<void()> sure, std::function<void()> cancel,
                           std::string sureName, std::string canelName) {
    gameObject()->SetActive(true);
    title = std::move(t);
    if (labTitle) labTitle->SetText(title);
    if (Title) Title->SetText(common::GameTexts::Language("common", "tiptitle"));
    // An empty name stands for the usual game text, which is how ShowSystemTip gets its buttons; a
    // given name is used as it is.
    confirmText = sureName.empty() ? common::GameTexts::Language("common", "confirm") : std::move(sureName);
    cancelText = canelName.empty() ? common::GameTexts::Language("common", "cancel") : std::move(canelName);
    if (SureName) SureName->SetText(confirmText);
    if (CanelName) CanelName->SetText(cancelText);
    // assign(1, ...) replaces the old content instead of adding to it, so the action of an earlier
    // question does not run along with the new one.
    if (sure) ActionOnSure.assign(1, std::move(sure));
    if (cancel) ActionOnCancel.assign(1, std::move(cancel));
}

// The common end of both buttons. The box and the other tips are closed before the actions run, so
// a tip that an action opens is not closed again by this same press.
void UIToolSystemTip::Press(std::vector<std::function<void()>>& action) {
    CORV_HOTFIX_HOOK(void, "__UIToolSystemTip__Press_List_Void__Delegate", this, action);
    gameObject()->SetActive(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
    // Without an action the press ends here, after the closing and before the click sound.
    if (action.empty()) return;
    // A copy: an action may show the box again with new callbacks.
    std::vector<std::function<void()>> run = action;
    // An empty function is skipped, as calling it would throw std::bad_function_call. The sound
    // follows once the actions have returned.
    for (auto& f : run)
        if (f) f();
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void UIToolSystemTip::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__UIToolSystemTip__OnClickSure_Void__Delegate", this);
    // Hands over the list itself; Press makes the copy it runs, so an action may replace this
    // member while the loop is still going.
    Press(ActionOnSure);
}

void UIToolSystemTip::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__UIToolSystemTip__OnClickCancel_Void__Delegate", this);
    Press(ActionOnCancel);
}
