/*
 * Runs the one UI root that lives through scene changes and holds the references to the feature
 * panels. Awake publishes the manager in s_instacne, and the static accessors read and write panel
 * fields through that pointer, giving empty references while it is null. Panels are made from JSON
 * templates in the package, parsed once and cached, or opened from bundles by GeneralPadManager.
 * Other code finds a panel by name or enum, and calls for the skill pad, joystick, title display
 * and NPC dialog reach their panels through casts to the interfaces of FeaturePadCalls.h. A
 * separate bounded list, _cachePanel, destroys its oldest panel object when a new one needs room.
 */
#include "ui/GUIManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"
#include "hotfix/GeneralPadManager.h"
#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "ui/UIToolTipManager.h"
#include "engine/render/Bloom.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"

// Pairs each member with the name it is registered under. The names are plain strings, so renaming
// a member does not rename its entry.
CORV_TYPE(GUIManager, engine::Behaviour, engine::Field("UIParent", &GUIManager::UIParent),
          engine::Field("_cacheMaxCount", &GUIManager::_cacheMaxCount),
          engine::Field("titleShow", &GUIManager::titleShow), engine::Field("Bloom_Panel", &GUIManager::Bloom_Panel),
          engine::Field("headsText", &GUIManager::headsText),
          engine::Field("_MainGUIPanel", &GUIManager::_MainGUIPanel),
          engine::Field("_TimeLinePanel", &GUIManager::_TimeLinePanel),
          engine::Field("_pad_Tutorial", &GUIManager::_pad_Tutorial), engine::Field("pad_Bag", &GUIManager::pad_Bag),
          engine::Field("_pad_QorxJoyStick", &GUIManager::_pad_QorxJoyStick),
          engine::Field("_effectManager", &GUIManager::_effectManager),
          engine::Field("_npcPanel", &GUIManager::_npcPanel),
          engine::Field("pad_LoadResPanel", &GUIManager::pad_LoadResPanel));

namespace {

using PanelField = engine::Ref<PadBase> GUIManager::*;

// What GetPanelObj asks of a panel before it hands out the object. Only WhenLoaded adds a test, on
// IsDone; a panel that does not exist gives an empty reference under any of the three values.
enum class Presence { Always, WhenExists, WhenLoaded };

// The field is a pointer to member, so the table is a compile-time constant and the panel is read
// from the manager at the moment of the lookup.
struct PanelObjEntry {
    std::string_view name;
    PanelField field;
    Presence when;
};

// The panels GetPanelObj answers for, matched exactly.
constexpr PanelObjEntry kPanelObjs[] = {
    {"Pad_Bag", &GUIManager::pad_Bag, Presence::Always},
    {"Pad_MainGUI", &GUIManager::_MainGUIPanel, Presence::WhenExists},
    {"Pad_CopyMapNew", &GUIManager::_pad_CopyMap, Presence::WhenLoaded},
    {"Pad_NewSkill", &GUIManager::_pad_NewSkill, Presence::WhenLoaded},
    {"Pad_Prestige", &GUIManager::_pad_Prestige, Presence::WhenLoaded},
    {"Pad_Pet", &GUIManager::_pad_Pet, Presence::WhenLoaded},
    {"Pad_BuildEquip", &GUIManager::_pad_buildEquip, Presence::WhenLoaded},
    {"Pad_Pvp", &GUIManager::_pad_Pvp, Presence::WhenLoaded},
    {"Pad_Transform", &GUIManager::_pad_Transform, Presence::WhenLoaded},
    {"Pad_Challenge", &GUIManager::_pad_Challenge, Presence::WhenLoaded},
    {"Pad_Tutorial", &GUIManager::_pad_Tutorial, Presence::WhenExists},
    {"Pad_TimeLine", &GUIManager::_TimeLinePanel, Presence::WhenExists},
    {"Pad_Mount", &GUIManager::_pad_Mount, Presence::WhenLoaded},
    {"Pad_Achievement", &GUIManager::_pad_Achievement, Presence::WhenLoaded},
    {"Pad_NewWellFare", &GUIManager::_pad_NewWellFare, Presence::WhenLoaded},
    {"Pad_LoginGift", &GUIManager::_pad_LoginGift, Presence::WhenLoaded},
    {"Pad_Treasure", &GUIManager::_pad_Treasure, Presence::WhenLoaded},
    {"Pad_WarLetter", &GUIManager::_pad_WarLetter, Presence::WhenLoaded},
    {"Pad_Divine", &GUIManager::_pad_Divine, Presence::WhenLoaded},
    {"Pad_Active", &GUIManager::_pad_Active, Presence::WhenLoaded},
    {"Pad_Fashion", &GUIManager::_pad_Fashion, Presence::WhenLoaded},
    {"Pad_Task", &GUIManager::_pad_Task, Presence::WhenLoaded},
    {"Pad_ShenQi", &GUIManager::_pad_ShenQi, Presence::WhenLoaded},
    {"Pad_PlayCraps", &GUIManager::_pad_PlayCraps, Presence::WhenLoaded},
    {"Pad_LotteryNormal", &GUIManager::_pad_LotteryNormal, Presence::WhenLoaded},
};

// The name must be written in lower case here: the lookup lowers only the caller's text, so an
// entry with a capital letter would never match.
struct ShowByNameEntry {
    std::string_view lowerName;
    PanelField field;
};

// The panels GetPanelIsShowByName answers for, by lower-cased name.
constexpr ShowByNameEntry kShowByName[] = {
    {"pad_bag", &GUIManager::pad_Bag},       {"pad_tail", &GUIManager::_pad_Tail},
    {"pad_tutorial", &GUIManager::_pad_Tutorial}, {"pad_chat", &GUIManager::_pad_Chat},
    {"pad_ghua", &GUIManager::_pad_GHua},    {"pad_pvp", &GUIManager::_pad_Pvp},
    {"pad_systemset", &GUIManager::_pad_SystemSet}, {"pad_glove", &GUIManager::_pad_Glove},
};

// Works on its own copy of the text. The characters go through unsigned char because std::tolower
// is undefined for negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A function-local static is built on first use, so it does not depend on the order in which
// static objects are initialised. The entries are shared pointers: clearing the map drops only the
// cache's own hold on a template.
std::unordered_map<std::string, std::shared_ptr<const engine::Template>>& TemplateCache() {
    static std::unordered_map<std::string, std::shared_ptr<const engine::Template>> cache;
    return cache;
}

// Parsed once per file; a missing file is looked for again on the next request (it may be
// installed by a later download).
std::shared_ptr<const engine::Template> PackageTemplate(const std::string& relative) {
    // The key is the name without its extension, the same text a caller passes in.
    auto& cache = TemplateCache();
    if (auto it = cache.find(relative); it != cache.end()) return it->second;
    // The path is confined to the package folder, and a name for which Confine yields no path is
    // treated like a missing file.
    auto file = engine::paths::Confine(engine::paths::PackageFolder(), relative + ".json");
    if (!file) return nullptr;
    std::error_code ec;
    // The error_code overload reports a file system error as false instead of throwing, so an
    // unreadable path also counts as missing.
    if (!std::filesystem::is_regular_file(*file, ec)) return nullptr;
    auto t = engine::Template::Load(*file);
    // Only a successful load is stored; a null result is returned but leaves no entry, so the next
    // request tries the file again.
    if (t) cache.emplace(relative, t);
    return t;
}

}  // namespace

GUIManager::GUIManager() = default;
// The test matters when a second root is destroyed: it must not clear the pointer to the manager
// that is still running. HandleDestroy makes the same test, and the two may run one after the
// other without harm.
GUIManager::~GUIManager() {
    if (s_instacne == this) s_instacne = nullptr;
}

// After this the next request for a template reads its file again, which is how a file replaced on
// disk comes into use.
void GUIManager::ClearTemplateCache() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ClearTemplateCache_Void__Delegate", nullptr);
    TemplateCache().clear();
}

void GUIManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__Awake_Void__Delegate", this);
    // One UI root for the whole run: the start-up scene loaded again brings a second one.
    if (s_instacne && s_instacne != this) {
        // Returning here leaves the second root without message ids and without a refresh
        // listener, so events are not handled twice. Start and OnEnable recognise it by s_instacne
        // pointing elsewhere.
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    s_instacne = this;
    // Panels loaded from bundles go where this manager keeps its panels.
    if (UIParent) ILH::GeneralPadManager::SetPanelParent(UIParent);
    // Without a range of that name the manager simply registers no ids.
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange("GuiManagerEvents")) RegistMsgId(*r);
    _cachePanel.clear();
    // The bound callback is kept in a member because HandleDestroy needs the same one to
    // unsubscribe.
    refreshListener_ = GameCallBack<>::Bind<&GUIManager::RefreshCurPadGoldAndItem>(this);
    GameEvents::AddGameEvent(eGameEventTypes::RefreshCurPadGoldAndItem, refreshListener_);
}

// Does nothing for a second root, nor when a bag panel is already there, either from the
// registered field or from set_Pad_Bag. A failed load is only logged, so users of pad_Bag must be
// ready for an empty reference.
void GUIManager::Start() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__Start_Void__Delegate", this);
    if (s_instacne != this || pad_Bag) return;
    // The bag panel is one of the panels that live under the UI root for the whole run.
    pad_Bag = LoadPrefeb<PadBase>("Pad_Bag");
    if (!pad_Bag) engine::LogWarning("the UI root has no bag panel: the package holds no UIPrefabs/Pad_Bag");
}

// Hiding the UI root (the capture tool's "关闭UI") unregisters the manager; showing it again must
// let messages open panels again, so the manager's ids come back with it.
void GUIManager::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__OnEnable_Void__Delegate", this);
    // Ids that are still present mean Awake has registered them or nothing was unregistered, and
    // registering the range again would double it. Before Awake has run, s_instacne is not this
    // object and the call ends here.
    if (s_instacne != this || !msgIds().empty()) return;
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange("GuiManagerEvents")) RegistMsgId(*r);
}

// The base class does the unregistering. OnEnable relies on the id list being empty afterwards, as
// that is its sign to register again.
void GUIManager::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__OnDisable_Void__Delegate", this);
    CorvEventFrame::UIBase::HandleDisable();
}

// The engine's destroy event only forwards; the teardown itself is in HandleDestroy.
void GUIManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__OnDestroy_Void__Delegate", this);
    HandleDestroy();
}

// Undoes what Awake set up: first the base class teardown, then the refresh listener, last the
// shared pointer, and that only if it still points to this manager.
void GUIManager::HandleDestroy() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__HandleDestroy_Void__Delegate", this);
    CorvEventFrame::UIBase::HandleDestroy();
    // The listener would call a destroyed manager; a new UI root subscribes its own.
    GameEvents::RemoveGameEvent(eGameEventTypes::RefreshCurPadGoldAndItem, refreshListener_);
    if (s_instacne == this) s_instacne = nullptr;
}

void GUIManager::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    DispatchGuiMessage(msg);
}

void GUIManager::Update() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__Update_Void__Delegate", this);
    if (!PadBase::isOldCloseNpc) return;
    delayed += engine::Time().deltaTime();
    if (delayed >= 0.5f) {
        PadBase::isOldCloseNpc = false;
        delayed = 0;
    }
}

// ---------------------------------------------------------------- cache

void GUIManager::SetCachePanelCount(int count) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__SetCachePanelCount_Int32_Void__Delegate", this, count);
    if (count == _cacheMaxCount) return;
    _cacheMaxCount = count;
    // Nothing is destroyed here. The new limit takes effect when AddCache next compares the list
    // with it, and ClearAllTextureCache lowers this flag again.
    ChangeCacheMaxCount = true;
}

// Keeps panel objects in order of arrival, the oldest in front. A null object is ignored, and one
// already in the list keeps its old place instead of moving to the back. With a limit of 3 and
// three objects held, a fourth destroys the first and the list is back at three.
void GUIManager::AddCache(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__AddCache_GameObject_Void__Delegate", this, go);
    if (!go) return;
    if (std::find(_cachePanel.begin(), _cachePanel.end(), go) != _cachePanel.end()) return;
    // Room is made before the new object is appended, so the object just handed in cannot be the
    // one chosen for destruction.
    if (int(_cachePanel.size()) >= _cacheMaxCount) DestroyFirstPad();
    _cachePanel.push_back(go);
}

namespace {
// Hides a panel object, takes its panel out of the list of active ones and destroys it. The caller
// must pass a live object, since go is used before any test.
void HideAndDestroy(engine::Ref<engine::GameObject> go) {
    // The panel is fetched before hiding, because hiding can run callbacks after which the object
    // may no longer be there to ask.
    engine::Ref<PadBase> pad = go->GetComponent<PadBase>();
    go->SetActive(false);
    // The static list would otherwise keep an entry for a panel that is about to be destroyed.
    if (pad) std::erase(PadBase::activePadBaseList, pad);
    // Tested again, as hiding may already have led to the object's destruction.
    if (go) engine::Destroy(engine::Ref<engine::Object>(go));
}
}  // namespace

void GUIManager::DestroyFirstPad() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__DestroyFirstPad_Void__Delegate", this);
    if (_cachePanel.empty()) return;
    // A copy, not a reference into the vector: callbacks during hiding can change the list, and a
    // reference would then dangle.
    engine::Ref<engine::GameObject> first = _cachePanel.front();
    // The object was destroyed elsewhere and only its slot is left. Dropping the slot already
    // makes the room AddCache needs, so no further panel is destroyed.
    if (!first) {
        _cachePanel.erase(_cachePanel.begin());
        return;
    }
    HideAndDestroy(first);
    // Hiding may have emptied the cache already.
    if (!_cachePanel.empty()) _cachePanel.erase(_cachePanel.begin());
}

void GUIManager::ClearAllTextureCache() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ClearAllTextureCache_Void__Delegate", this);
    // Hiding a panel can call back in here; work on a moved-out list so nothing runs twice.
    std::vector<engine::Ref<engine::GameObject>> list = std::move(_cachePanel);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    // Objects that callbacks add during the loop land in this fresh list and are not destroyed by
    // it.
    _cachePanel.clear();
    for (const engine::Ref<engine::GameObject>& go : list)
        if (go) HideAndDestroy(go);
    ChangeCacheMaxCount = false;
}

// A diagnostic: logs the node count PadBase::CountNodes finds from the UI root and changes
// nothing.
void GUIManager::CountGoNum() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__CountGoNum_Void__Delegate", this);
    engine::LogInfo(fmt::format("GUIManager nodes: {}", PadBase::CountNodes(*gameObject())));
}

// ---------------------------------------------------------------- lookups

engine::Ref<engine::GameObject> GUIManager::GetPanelObj(const std::string& panelName) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__GUIManager__GetPanelObj_String_GameObject__Delegate", this,
                     panelName);
    // These two names are answered before the table because neither has a panel field: the title
    // display is a plain object, found under the main screen, and the tooltip manager has its own
    // instance.
    if (panelName == "TitleShow") return TitleShowObject();
    if (panelName == "ToolTipsManager") {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        return tips ? tips->gameObject() : engine::Ref<engine::GameObject>();
    }
    for (const PanelObjEntry& e : kPanelObjs) {
        if (e.name != panelName) continue;
        // Applies the entry's pointer to member to this manager, which gives the panel held right
        // now.
        const engine::Ref<PadBase>& pad = this->*e.field;
        PadBase* p = pad.get();
        if (!p) return {};
        // A panel that exists but is still loading is reported like a missing one, so the caller
        // gets no half-prepared object. Asking again later can succeed.
        if (e.when == Presence::WhenLoaded && !p->IsDone) return {};
        return p->gameObject();
    }
    // An unknown name gives an empty reference without a log entry. Case counts here: "pad_bag"
    // finds nothing, although GetPanelIsShowByName accepts it.
    return {};
}

// Ignores case, so "Pad_Bag" and "pad_bag" both match. False has three meanings the caller cannot
// tell apart: the panel is hidden, it does not exist, or its name is not in the table, which is
// much shorter than the one for GetPanelObj.
bool GUIManager::GetPanelIsShowByName(const std::string& panel) {
    CORV_HOTFIX_HOOK(bool, "__GUIManager__GetPanelIsShowByName_String_Boolean__Delegate", this, panel);
    const std::string lower = Lower(panel);
    for (const ShowByNameEntry& e : kShowByName) {
        if (e.lowerName != lower) continue;
        PadBase* p = (this->*e.field).get();
        return p && p->IsShow();
    }
    return false;
}

// The clan panel has no entry in kShowByName, so this is the way to ask for it. A panel not made
// yet counts as hidden.
bool GUIManager::GetClanIsShow() {
    CORV_HOTFIX_HOOK(bool, "__GUIManager__GetClanIsShow_Boolean__Delegate", this);
    PadBase* p = _pad_Clan.get();
    return p && p->IsShow();
}

// Takes the player to be in an instance while the guide panel or the end panel is active. It reads
// the active flag of the panel objects rather than IsShow, and a missing panel counts as inactive.
bool GUIManager::CheckInstanceOn() {
    CORV_HOTFIX_HOOK(bool, "__GUIManager__CheckInstanceOn_Boolean__Delegate", this);
    PadBase* guide = _pad_CopyGuide.get();
    PadBase* end = _pad_EndCopy.get();
    return (guide && guide->gameObject()->activeSelf()) || (end && end->gameObject()->activeSelf());
}

// Only the NPC dialog and the main screen can be had this way; any other type gives an empty
// reference, as does a panel not made yet.
engine::Ref<engine::GameObject> GUIManager::GetPanelByEnum(open_window_type type) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__GUIManager__GetPanelByEnum_open_window_type_GameObject__Delegate",
                     this, type);
    PadBase* p = nullptr;
    if (type == open_window_type::NPCPanel) p = _npcPanel.get();
    if (type == open_window_type::MainGUIPanel) p = _MainGUIPanel.get();
    return p ? p->gameObject() : engine::Ref<engine::GameObject>();
}

// The result says whether the type is one of the two handled here, not whether a panel changed:
// the main screen type returns true even with no manager, and the NPC type returns true without
// touching the dialog.
bool GUIManager::OpenWindow(open_window_type wt, bool isShow) {
    CORV_HOTFIX_HOOK(bool, "__GUIManager__OpenWindow_open_window_type_Boolean_Boolean__Delegate", nullptr, wt, isShow);
    if (wt == open_window_type::MainGUIPanel) {
        if (s_instacne)
            if (PadBase* p = s_instacne->_MainGUIPanel.get()) p->ShowPad(isShow);
        return true;
    }
    return wt == open_window_type::NPCPanel;
}

// Despite the name, true makes the root visible and false hides it. Only the alpha changes, to
// 0.001 rather than 0, and the objects stay active. So OnDisable does not run and the message ids
// stay registered, unlike when the root object is deactivated.
void GUIManager::HideUIRoot(bool show) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__HideUIRoot_Boolean_Void__Delegate", this, show);
    if (engine::Ref<UIPanel> panel = gameObject()->GetComponent<UIPanel>()) panel->SetAlpha(show ? 1.0f : 0.001f);
}

namespace {
// The component of go that offers calls C (feature behaviours the framework does not know).
template <class C>
C* FindCalls(engine::GameObject* go) {
    // Accepting null lets callers pass the result of a lookup straight in.
    if (!go) return nullptr;
    // The call interfaces do not derive from Component, so this is a cast across the object's base
    // classes, which only dynamic_cast can do. The first component that offers the interface wins.
    for (engine::Component* c : go->components())
        if (auto* calls = dynamic_cast<C*>(c)) return calls;
    return nullptr;
}
}  // namespace

// Looks the child up once and keeps it in titleShow. While there is no main screen the field stays
// empty and each call tries again, so asking too early does no lasting harm.
engine::Ref<engine::GameObject> GUIManager::TitleShowObject() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__GUIManager__TitleShowObject_GameObject__Delegate", this);
    if (!titleShow && _MainGUIPanel) {
        if (engine::Ref<engine::Transform> t = _MainGUIPanel->transform()->Find("TitleShow")) titleShow = t->gameObject();
    }
    return titleShow;
}

// The pointer is not owned and is good only while the component lives. Fetch it anew for each use
// and test it for null.
TitleShowCalls* GUIManager::TitleDisplay() {
    CORV_HOTFIX_HOOK(TitleShowCalls*, "__GUIManager__TitleDisplay_Object__Delegate", this);
    return FindCalls<TitleShowCalls>(TitleShowObject().get());
}

// Casts the main screen panel itself and, unlike FindCalls, does not search the other components
// of its object. The result is null without a main screen or when the panel does not offer these
// calls, so each forwarding method below tests it.
SkillPadCalls* GUIManager::SkillPad() const {
    CORV_HOTFIX_HOOK(SkillPadCalls*, "__GUIManager__SkillPad_Object__Delegate", this);
    return dynamic_cast<SkillPadCalls*>(_MainGUIPanel.get());
}

int GUIManager::GetSKillPosBySkid(int skillID) {
    CORV_HOTFIX_HOOK(int, "__GUIManager__GetSKillPosBySkid_Int32_Int32__Delegate", this, skillID);
    SkillPadCalls* pad = SkillPad();
    // Position 0 could be a real button, so a missing pad is reported as -1.
    return pad ? pad->GetSKillPosBySkid(skillID) : -1;
}

int GUIManager::GetNormalAttackID() {
    CORV_HOTFIX_HOOK(int, "__GUIManager__GetNormalAttackID_Int32__Delegate", this);
    SkillPadCalls* pad = SkillPad();
    // The fallback here is 0, not the -1 of GetSKillPosBySkid; callers must test for the right
    // one.
    return pad ? pad->GetNormalAttackID() : 0;
}

bool GUIManager::IsSkillInCdStateBySkillId(int skillID) {
    CORV_HOTFIX_HOOK(bool, "__GUIManager__IsSkillInCdStateBySkillId_Int32_Boolean__Delegate", this, skillID);
    SkillPadCalls* pad = SkillPad();
    return pad && pad->IsSkillInCdStateBySkillId(skillID);
}

// Like the other forwards down to SkilltoBlack, this drops the call when there is no pad. Nothing
// is stored, so a cooldown started before the main screen exists is not shown later.
void GUIManager::InitSkillPadCdTime(int index, float CoolTime) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__InitSkillPadCdTime_Int32_Single_Void__Delegate", this, index, CoolTime);
    if (SkillPadCalls* pad = SkillPad()) pad->InitCDTime(index, CoolTime);
}

void GUIManager::InitMultistageSkillPadCdTime(int SkillPos, float MultistageCoolTime) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__InitMultistageSkillPadCdTime_Int32_Single_Void__Delegate", this, SkillPos,
                     MultistageCoolTime);
    if (SkillPadCalls* pad = SkillPad()) pad->InitMultistageCDTime(SkillPos, MultistageCoolTime);
}

void GUIManager::ShowSkillPadActionCD(int index, float hideTime) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowSkillPadActionCD_Int32_Single_Void__Delegate", this, index, hideTime);
    if (SkillPadCalls* pad = SkillPad()) pad->ShowActionCd(index, hideTime);
}

// Passes on a button position and a time; in spite of the name no id is involved.
void GUIManager::ShowSkillMultistagePadActionID(int skillPos, float hideTime) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowSkillMultistagePadActionID_Int32_Single_Void__Delegate", this, skillPos,
                     hideTime);
    if (SkillPadCalls* pad = SkillPad()) pad->ShowAcitonMultistageCd(skillPos, hideTime);
}

// Switches the delay image of the button at this position, through OpenDelayImg.
void GUIManager::ShowSkillMult(int skillPos, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowSkillMult_Int32_Boolean_Void__Delegate", this, skillPos, isShow);
    if (SkillPadCalls* pad = SkillPad()) pad->OpenDelayImg(skillPos, isShow);
}

void GUIManager::SkilltoBlack(bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__SkilltoBlack_Boolean_Void__Delegate", this, isOpen);
    if (SkillPadCalls* pad = SkillPad()) pad->SkilltoBlack(isOpen);
}

// Static, so it can be called before the UI root exists and then does nothing. The joystick calls
// are searched among all components of the panel's object, since they need not be on the panel
// component held in the field.
void GUIManager::SetQorxJoystickEnable(bool show) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__SetQorxJoystickEnable_Boolean_Void__Delegate", nullptr, show);
    if (!s_instacne) return;
    PadBase* joystick = s_instacne->_pad_QorxJoyStick.get();
    if (auto* calls = FindCalls<JoystickCalls>(joystick ? joystick->gameObject().get() : nullptr))
        calls->SetQorxJoyStickEnable(show);
}

// The loader is a function set from outside; until it is set, every name gives null.
std::shared_ptr<UIAtlas> GUIManager::GetPreloadedAtlas(const std::string& name) {
    CORV_HOTFIX_HOOK(std::shared_ptr<UIAtlas>, "__GUIManager__GetPreloadedAtlas_String_UIAtlas__Delegate", this, name);
    return PadHost::GetPreloadUI ? PadHost::GetPreloadUI(name) : nullptr;
}

// The order matters: the atlas first, then the name that is looked up in it, and the pixel-perfect
// size last, because that size comes from the sprite chosen by the other two. A missing sprite
// component is logged and ends the call.
void GUIManager::LoadIconTexture(const std::string& spriteName, engine::Ref<UISprite> sprite, bool needperf,
                                 const std::string& atlas) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__LoadIconTexture_String_UISprite_Boolean_String_Void__Delegate", this,
                     spriteName, sprite, needperf, atlas);
    UISprite* s = sprite.get();
    if (!s) {
        engine::LogError("split  error !!!!!!!!!!!!!!!!!!    spriteName " + spriteName);
        return;
    }
    try {
        // A throwing lookup is logged and the old atlas stays, yet the name is still set below. A
        // null atlas does not throw, so it is handed on without a log entry.
        s->SetAtlas(GetPreloadedAtlas(atlas));
    } catch (const std::exception&) {
        engine::LogError("split  error !!!!!!!!!!!!!!!!!!    spriteName " + spriteName);
    }
    s->SetSpriteName(spriteName);
    if (needperf) s->MakePixelPerfect();
}

// True shows the heads and their texts, false makes them fully transparent. Each of the two
// functions is optional and is tested separately.
void GUIManager::HideHeadUi(bool show) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__HideHeadUi_Boolean_Void__Delegate", this, show);
    if (PadHost::HeadsDisplayChangeAlpha) PadHost::HeadsDisplayChangeAlpha(show ? 1.0f : 0.0f);
    if (PadHost::HeadTextChangeAlpha) PadHost::HeadTextChangeAlpha(show ? 1.0f : 0.0f);
}

void GUIManager::ShowTimelineTalk(int id, const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowTimelineTalk_Int32_String_Void__Delegate", this, id, str);
    if (PadHost::PauseTimeline) PadHost::PauseTimeline();
    // The NPC dialog is made from its template the first time anything shows it, a cutscene's
    // line too (a new role's first cutscene may come before any NPC talk).
    if (!_npcPanel) _npcPanel = LoadPrefeb<PadBase>("Pad_Npc");
    // A null result covers two cases at once: the template did not load, or the loaded panel does
    // not offer the dialog calls.
    auto* npc = dynamic_cast<NpcTalkCalls*>(_npcPanel.get());
    if (!npc) {
        engine::LogError("cutscene line " + std::to_string(id) + ": no NPC dialog to show it");
        return;
    }
    // The dialog is shown in its lower layout first and is then given the line, so the text
    // arrives at a panel that is already open.
    npc->ShowPad(true, NpcTalkType::TALK_TYPE_DOWN);
    npc->OnOpenTimelineTalk(id, str);
}

// Hiding needs only the common ShowPad of PadBase, so no cast is made. The timeline that
// ShowTimelineTalk paused is not resumed here.
void GUIManager::CloseTimelineTalk() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__CloseTimelineTalk_Void__Delegate", this);
    if (PadBase* npc = _npcPanel.get()) npc->ShowPad(false);
}

// The listener bound in Awake. PadBase itself decides which panel is the current one.
void GUIManager::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__GUIManager__RefreshCurPadGoldAndItem_Void__Delegate", this);
    PadBase::RefreshCurPad();
}

// Only writes the event and its three parameters to the log.
void GUIManager::OnUIEvent(const std::string& text, const std::string& p1, const std::string& p2,
                           const std::string& p3) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__OnUIEvent_String_Object_Object_Object_Void__Delegate", this, text, p1, p2, p3);
    engine::LogInfo(fmt::format("OnUIEvent {}, {}, {}, {}", text, p1, p2, p3));
}

// ---------------------------------------------------------------- loading

engine::Ref<engine::GameObject> GUIManager::LoadPrefebObj(const std::string& file, const std::string& name,
                                                          engine::Ref<engine::Transform> parent, bool underParent) {
    // Exceptions from parsing or instantiating end here as a log entry, so callers have a single
    // failure to test for: an empty reference.
    try {
        std::shared_ptr<const engine::Template> t = PackageTemplate(file);
        // A missing template is not logged at this level; Start and MakeTutorial write their own
        // message.
        if (!t) return {};
        // With underParent set, the parent argument is ignored and the panel goes under UIParent.
        engine::Ref<engine::GameObject> go = t->Instantiate(underParent ? UIParent : parent);
        if (!go) return {};
        go->SetName(name);
        // Overwrites the position and scale the template gave its root, so the panel sits at its
        // parent's origin at normal size.
        go->transformRef().SetLocalPosition({0, 0, 0});
        go->transformRef().SetLocalScale({1, 1, 1});
        return go;
    } catch (const std::exception& e) {
        engine::LogError(fmt::format("LoadPrefeb {}: {}", file, e.what()));
        return {};
    }
}

// Returns a copy of the reference, as the static getters below do. Assigning to the result does
// not change the manager's field; that takes the setter.
engine::Ref<PadBase> GUIManager::_Pad_SocialInfo() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get__Pad_SocialInfo_PadBase__Delegate", nullptr);
    return s_instacne ? s_instacne->m_Pad_SocialInfo : engine::Ref<PadBase>();
}

// Without a manager the panel is dropped silently, and the same holds for the other static
// setters. Call them only after Awake has run.
void GUIManager::set__Pad_SocialInfo(engine::Ref<PadBase> pad) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__set__Pad_SocialInfo_PadBase_Void__Delegate", nullptr, pad);
    if (s_instacne) s_instacne->m_Pad_SocialInfo = pad;
}

namespace {
// Reads one panel field for the static getters and turns a missing manager into an empty
// reference, so those getters need no test of their own.
engine::Ref<PadBase> FieldOf(GUIManager* ui, engine::Ref<PadBase> GUIManager::*field) {
    return ui ? ui->*field : engine::Ref<PadBase>();
}
}  // namespace

engine::Ref<PadBase> GUIManager::Pad_Bag() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_Pad_Bag_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::pad_Bag);
}

engine::Ref<PadBase> GUIManager::MapPanel() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_MapPanel_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::_mapPanel);
}

void GUIManager::set_MapPanel(engine::Ref<PadBase> pad) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__set_MapPanel_PadBase_Void__Delegate", nullptr, pad);
    if (s_instacne) s_instacne->_mapPanel = pad;
}

// Returns the panel even while it is still loading, whereas GetPanelObj("Pad_LoginGift") waits for
// IsDone.
engine::Ref<PadBase> GUIManager::pad_LoginGift() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_pad_LoginGift_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::_pad_LoginGift);
}

void GUIManager::set_pad_LoginGift(engine::Ref<PadBase> pad) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__set_pad_LoginGift_PadBase_Void__Delegate", nullptr, pad);
    if (s_instacne) s_instacne->_pad_LoginGift = pad;
}

engine::Ref<PadBase> GUIManager::pad_Photograph() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_pad_Photograph_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::_pad_Photograph);
}

void GUIManager::set_pad_Photograph(engine::Ref<PadBase> pad) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__set_pad_Photograph_PadBase_Void__Delegate", nullptr, pad);
    if (s_instacne) s_instacne->_pad_Photograph = pad;
}

// A panel set here before Start runs is kept, and Start then loads none of its own.
void GUIManager::set_Pad_Bag(engine::Ref<PadBase> pad) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__set_Pad_Bag_PadBase_Void__Delegate", nullptr, pad);
    if (s_instacne) s_instacne->pad_Bag = pad;
}

engine::Ref<PadBase> GUIManager::_Pad_CrossShop() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get__Pad_CrossShop_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::m_Pad_CrossShop);
}

void GUIManager::set__Pad_CrossShop(engine::Ref<PadBase> pad) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__set__Pad_CrossShop_PadBase_Void__Delegate", nullptr, pad);
    if (s_instacne) s_instacne->m_Pad_CrossShop = pad;
}

// The same panel CheckInstanceOn looks at to tell whether an instance is running.
engine::Ref<PadBase> GUIManager::Pad_CopyGuide() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_Pad_CopyGuide_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::_pad_CopyGuide);
}

engine::Ref<PadBase> GUIManager::Pad_GiveFlowers() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_Pad_GiveFlowers_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::_pad_GiveFlowers);
}

engine::Ref<PadBase> GUIManager::Pad_LoadResPanel() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_Pad_LoadResPanel_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::pad_LoadResPanel);
}

engine::Ref<PadBase> GUIManager::Pad_NewServer() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_Pad_NewServer_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::_pad_NewServer);
}

engine::Ref<PadBase> GUIManager::Pad_RedPacket() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_Pad_RedPacket_PadBase__Delegate", nullptr);
    return FieldOf(s_instacne, &GUIManager::_pad_RedPacket);
}

// Goes through _Pad_SocialInfo instead of reading the field, so both names give the same answer.
engine::Ref<PadBase> GUIManager::Pad_SocialInfo() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_Pad_SocialInfo_PadBase__Delegate", nullptr);
    return _Pad_SocialInfo();
}

// The method has the same name as the class and hides it inside GUIManager, hence the leading ::
// on the type.
engine::Ref<::HeadsDisplay> GUIManager::HeadsDisplay() {
    CORV_HOTFIX_HOOK(engine::Ref<::HeadsDisplay>, "__GUIManager__get_HeadsDisplay_HeadsDisplay__Delegate", nullptr);
    return s_instacne ? s_instacne->headsDisplay : engine::Ref<::HeadsDisplay>();
}

engine::Ref<PadBase> GUIManager::pad_ShopMall() {
    CORV_HOTFIX_HOOK(engine::Ref<PadBase>, "__GUIManager__get_pad_ShopMall_PadBase__Delegate", nullptr);
    return s_instacne ? s_instacne->_pad_ShopMall : engine::Ref<PadBase>();
}

void GUIManager::set_pad_ShopMall(engine::Ref<PadBase> pad) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__set_pad_ShopMall_PadBase_Void__Delegate", nullptr, pad);
    if (s_instacne) s_instacne->_pad_ShopMall = pad;
}

// Makes the guide panel on first use and keeps it in _pad_Tutorial, so later calls return the same
// one. After a failed load the field stays empty: the caller gets null and the next call tries,
// and logs, again. The pointer is not owned by the caller.
PadBase* GUIManager::MakeTutorial() {
    CORV_HOTFIX_HOOK(PadBase*, "__GUIManager__MakeTutorial_Object__Delegate", this);
    if (!_pad_Tutorial) {
        _pad_Tutorial = LoadPrefeb<PadBase>("Pad_Tutorial");
        if (!_pad_Tutorial) engine::LogError("GUIManager: the guide panel template Pad_Tutorial did not load");
    }
    return _pad_Tutorial.get();
}

// The panel is delivered through done and not as a return value, so the caller must not count on
// it being there when this returns. An empty done is allowed and the result is then ignored.
void GUIManager::OpenPadFromBundle(const std::string& path, std::function<void(engine::Ref<PadBase>)> done) {
    ILH::GeneralPadManager::OpenPad(
        path, [done = std::move(done)](engine::Ref<engine::Behaviour> b) { if (done) done(b.as<PadBase>()); }, false);
}
