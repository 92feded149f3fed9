/*
 * Runs the life of a UI panel: reading its declared resources, loading and releasing them, showing
 * and hiding it, and finding the way back to the panel it replaced. LoadResource leads to
 * CheckResource, which counts the loads; their answers meet in FinishOrFail, and LoadFinish runs
 * the opener's follow-up once. ShowPadFun switches the game object, whose enable and disable
 * callbacks keep the shared active list and back stack, and then settles the main screen, joystick
 * and camera. Because that state is shared by the panels, the order of pushing, hiding and listing
 * in BaseOnEnable matters.
 */
#include "ui/PadBase.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/CorvaneObjectDictionaryField.h"
#include "common/GameEvents.h"
#include "common/KrellActionUtils.h"
#include "common/LoggerHelper.h"
#include "common/eGameEventTypes.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "world/entity/CacheExtralTransformCodec.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pannel_guild.h"
#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "resources/BuiltinAssets.h"
#include "resources/DynamicUIManager.h"
#include "session/GameServices.h"
#include "ui/CallBackType.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"
#include "uikit/UIPopupList.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"

namespace {

// A declared atlas or font is named like the asset: templates list the names. With dynamic
// loads the name is a placeholder the panel's load fills; without them it is the atlas the
// package ships, shared with whatever else names it (an empty placeholder when none ships, as
// a panel package of tests has). An atlas
// the panel carries itself (an asset reference) is the loaded atlas, shared the same way.
std::shared_ptr<UIAtlas> DeclaredAtlas(const std::string& name) {
    // An empty name gives null instead of being dropped, so the list keeps its length and the
    // field's getter can write the slot back as an empty string.
    if (name.empty()) return nullptr;
    if (PadHost::disableDynamicLoadAtlas)
        if (std::shared_ptr<UIAtlas> shipped = ShippedBundleAtlas(name)) return shipped;
    return std::make_shared<UIAtlas>(name);
}

// Accepts either a value the string-list codec can read or a list mixing names and asset
// references. With a null out it only checks the shape. On failure out may already hold the
// earlier items, so a caller passes a temporary list.
bool ReadAtlasList(const engine::FieldValue& v, std::vector<std::shared_ptr<UIAtlas>>* out,
                   engine::FieldContext& ctx) {
    if (v.kind != engine::FieldValue::Kind::List) {
        std::vector<std::string> names;
        if (!engine::FieldCodec<std::vector<std::string>>::Read(v, names, ctx)) return false;
        if (out)
            for (const std::string& n : names) out->push_back(DeclaredAtlas(n));
        return true;
    }
    for (const engine::FieldValue& item : v.list) {
        std::shared_ptr<UIAtlas> atlas;
        // A string is a declared name; an item of another kind goes through the atlas codec, which
        // resolves the reference or fails the whole list.
        if (item.kind == engine::FieldValue::Kind::String) {
            if (out) atlas = DeclaredAtlas(item.s);
        } else if (!engine::FieldCodec<std::shared_ptr<UIAtlas>>::Read(item, atlas, ctx)) {
            return false;
        }
        if (out) out->push_back(std::move(atlas));
    }
    return true;
}

engine::TypeMember AtlasListField() {
    engine::TypeMember m;
    m.field.name = "allAtlas";
    m.field.set = [](engine::Object& o, const engine::FieldValue& v, engine::FieldContext& ctx) {
        // Read into a local first, so a bad value leaves the panel's present atlases as they were.
        std::vector<std::shared_ptr<UIAtlas>> atlases;
        if (!ReadAtlasList(v, &atlases, ctx)) return false;
        static_cast<PadBase&>(o).allAtlas = std::move(atlases);
        return true;
    };
    m.field.get = [](const engine::Object& o) {
        // An empty placeholder is written by its name; an atlas with content is the atlas itself.
        std::vector<engine::FieldValue> items;
        for (const auto& a : static_cast<const PadBase&>(o).allAtlas) {
            // Null becomes the empty string, which DeclaredAtlas turns into null again when the
            // value is read back.
            if (!a) items.push_back(engine::FieldValue::String(std::string()));
            else if (a->spriteList().empty() && !a->texture) items.push_back(engine::FieldValue::String(a->name()));
            else items.push_back(engine::FieldCodec<std::shared_ptr<UIAtlas>>::Write(a));
        }
        return engine::FieldValue::List(std::move(items));
    };
    // The null list makes this a check only: no placeholder atlas is made for a name.
    m.field.check = [](const engine::FieldValue& v, engine::FieldContext& ctx) { return ReadAtlasList(v, nullptr, ctx); };
    return m;
}

// allFonts: [{"font": "NumFont", "IsDynamicFont": false}, ...]; a missing or null font is skipped.
bool ReadFonts(const engine::FieldValue& v, std::vector<UIFontInfo>& out, engine::FieldContext& ctx) {
    // Cleared before the kind is looked at, so null means no fonts, and a failed read leaves just
    // the entries accepted up to that point.
    out.clear();
    if (v.kind == engine::FieldValue::Kind::Null) return true;
    if (v.kind != engine::FieldValue::Kind::List) {
        ctx.error = "allFonts: a list of fonts";
        return false;
    }
    for (const engine::FieldValue& item : v.list) {
        if (item.kind != engine::FieldValue::Kind::Map) {
            ctx.error = "allFonts: each entry is {\"font\": name, \"IsDynamicFont\": bool}";
            return false;
        }
        // Both keys are optional; an entry without IsDynamicFont keeps the default of UIFontInfo.
        UIFontInfo info;
        std::string name;
        if (const engine::FieldValue* f = item.Find("font"))
            if (!engine::FieldCodec<std::string>::Read(*f, name, ctx)) return false;
        if (const engine::FieldValue* d = item.Find("IsDynamicFont"))
            if (!engine::FieldCodec<bool>::Read(*d, info.IsDynamicFont, ctx)) return false;
        // An entry without a name still takes its place in the list, with a null font.
        // CheckResource and UnLoadAllAtlas pass over such entries.
        if (!name.empty()) info.font = std::make_shared<UIFont>(name);
        out.push_back(std::move(info));
    }
    return true;
}

engine::TypeMember FontListField() {
    engine::TypeMember m;
    m.field.name = "allFonts";
    m.field.set = [](engine::Object& o, const engine::FieldValue& v, engine::FieldContext& ctx) {
        return ReadFonts(v, static_cast<PadBase&>(o).allFonts, ctx);
    };
    m.field.get = [](const engine::Object& o) {
        engine::FieldValue list;
        list.kind = engine::FieldValue::Kind::List;
        for (const UIFontInfo& f : static_cast<const PadBase&>(o).allFonts) {
            engine::FieldValue item;
            item.kind = engine::FieldValue::Kind::Map;
            // A missing font is written as null rather than as an empty name, and the entry itself
            // stays, so the list written has as many entries as allFonts.
            item.map.emplace_back("font", f.font ? engine::FieldValue::String(f.font->name()) : engine::FieldValue::Null());
            item.map.emplace_back("IsDynamicFont", engine::FieldValue::Bool(f.IsDynamicFont));
            list.list.push_back(std::move(item));
        }
        return list;
    };
    m.field.check = [](const engine::FieldValue& v, engine::FieldContext& ctx) {
        // The check runs the full read into a throwaway list, so it accepts and refuses exactly
        // what the setter does without touching a panel.
        std::vector<UIFontInfo> probe;
        return ReadFonts(v, probe, ctx);
    };
    return m;
}

}  // namespace

CORV_STRUCT(PopListFont, engine::Member("poplist", &PopListFont::poplist),
            engine::Member("dynamicfontName", &PopListFont::dynamicfontName));

// The names given here are the keys under which templates set the fields, so renaming one breaks
// the templates that use it. ShowPad is overloaded; the cast picks the form with one bool.
CORV_TYPE(PadBase, engine::Behaviour, engine::Field("isPanelHideCamer", &PadBase::isPanelHideCamer),
          AtlasListField(), FontListField(), engine::Field("allPopFont", &PadBase::allPopFont),
          engine::Field("isHaveBloomEffect", &PadBase::isHaveBloomEffect),
          engine::Field("needCallBackUrl", &PadBase::needCallBackUrl),
          engine::Field("TextureNames", &PadBase::TextureNames), engine::Field("Textures", &PadBase::Textures),
          engine::Field("Toggles", &PadBase::Toggles), engine::Field("LeftReds", &PadBase::LeftReds),
          engine::Field("ChildPanel", &PadBase::ChildPanel), engine::Field("LeftTogWgt", &PadBase::LeftTogWgt),
          engine::Field("RightPanleWgt", &PadBase::RightPanleWgt),
          engine::Field("_isFixationDepth", &PadBase::_isFixationDepth),
          engine::Field("ExtralTransforms", &PadBase::ExtralTransforms),
          engine::Field("corvaneObjects", &PadBase::corvaneObjects),
          engine::Method("ShowPad", static_cast<void (PadBase::*)(bool)>(&PadBase::ShowPad)));

namespace {

using OpenUiType = PadConst::OpenUiType;

// Game UI message ids the base sends.
constexpr auto kShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
constexpr auto kSetHeadMenu = MainGuiEvents::SetHeadMenu;
// The UI manager's message that shows or hides the title bar.
namespace GuiManagerEvents {
constexpr uint16_t ShowTitleShow = 39038;
}  // namespace GuiManagerEvents
constexpr auto kSendCheckRedMsg = MainGuiEvents::SendCheckRedMsg;

// Greatest depth of the back stack; PushCallBack drops the oldest entry when a push goes past it.
constexpr int kMaxCallBacks = 3;

// Makes the key under which atlases, fonts and remembered prefabs are loaded and unloaded; both
// sides must use it or the names no longer match. Texture names are passed on unchanged. The
// unsigned char parameter matters because tolower is undefined for negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

void RaiseBool(eGameEventTypes type, bool v) { GameEvents::TriggerCheckEvent<bool>(type, v); }

// Runs action after framTimes frames, unless target has been destroyed by then. Only the state at
// the end counts: a target that is merely hidden still gets its action. The parameters are taken
// by value because they must outlive the caller's arguments across the waits.
engine::Routine FrameDelay(engine::Ref<engine::GameObject> target, int framTimes, std::function<void()> action) {
    while (framTimes >= 1) {
        co_await engine::NextFrame{};
        --framTimes;
    }
    if (target && action) action();
}

// The way back does not hang on the closed panel: a panel the cache drops on its hide is gone
// before the third frame, and the link it leaves must still be followed.
engine::Routine FollowLinkAfterFrames(int framTimes, std::string url, PadConst::OpenUiType type) {
    while (framTimes >= 1) {
        co_await engine::NextFrame{};
        --framTimes;
    }
    // Linkfun is tested after the wait, so a handler removed in the meantime is simply not called.
    if (PadHost::Linkfun) PadHost::Linkfun(url, type);
}

// Waits once, in the way the variant holds, then runs action. What is neither of the two timed
// waits nor the next frame falls to the end of the current frame.
engine::Routine YieldDelayThen(KrellActionUtils::YieldDelay wait, std::function<void()> action) {
    if (const auto* s = std::get_if<engine::WaitForSeconds>(&wait)) co_await *s;
    else if (const auto* r = std::get_if<engine::WaitForSecondsRealtime>(&wait)) co_await *r;
    else if (std::holds_alternative<engine::NextFrame>(wait)) co_await engine::NextFrame{};
    else co_await engine::EndOfFrame{};
    if (action) action();
}

// Polls funcBool once a frame and runs action when it turns true; an empty funcBool counts as
// true. The test comes before the first wait, so a condition already met costs no frame. watchGo
// is a separate flag because an empty go alone could mean either no object to watch or one that
// was destroyed.
engine::Routine ConditionDelay(engine::Ref<engine::GameObject> go, bool watchGo, std::function<bool()> funcBool,
                               std::function<void()> action) {
    for (;;) {
        if (watchGo && !go) co_return;
        if (!funcBool || funcBool()) break;
        co_await engine::NextFrame{};
    }
    // Asked again because funcBool itself may have destroyed the object.
    if (watchGo && !go) co_return;
    if (action) action();
}

}  // namespace

PadBase::PadBase() = default;
PadBase::~PadBase() = default;

// The game object's name is the panel's identity: the PadConst lists, the guide table and the
// special cases such as Pad_Npc compare against it. Renaming the object changes how the panel
// behaves. The result is a reference into the object, so copy it if the object may go away.
const std::string& PadBase::padName() const {
    CORV_HOTFIX_HOOK(const std::string&, "__PadBase__padName_String__Delegate", this);
    return gameObject()->name();
}

// ---------------------------------------------------------------- virtual hooks

void PadBase::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__PadBase__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
}

// The camera mask is put back here as well as on hiding, since a panel that set it to 0 may be
// destroyed without passing through ShowPadFun.
void PadBase::HandleDestroy() {
    CORV_HOTFIX_HOOK(void, "__PadBase__HandleDestroy_Void__Delegate", this);
    BaseOnDestroy();
    if (PadHost::SetMainCameraCullingMask) PadHost::SetMainCameraCullingMask(SceneCullingMask(PadHost::ShowEffectOnModel));
}

void PadBase::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__PadBase__HandleDisable_Void__Delegate", this);
    // The qualified call goes straight to the event base; unqualified it would call this method
    // again.
    CorvEventFrame::UIBase::HandleDisable();
}

// These three are empty steps for a panel to fill. CheckResource runs them in the order objects,
// language, events, after the load requests are made; panels in NeedAwakePanel get objects and
// events from BaseAwake instead. CheckResource can run again on a later show, so an implementation
// must bear being called more than once.
void PadBase::InitGameObject() { CORV_HOTFIX_HOOK(void, "__PadBase__InitGameObject_Void__Delegate", this); }
void PadBase::InitLanguage() { CORV_HOTFIX_HOOK(void, "__PadBase__InitLanguage_Void__Delegate", this); }
void PadBase::InitUiEvents() { CORV_HOTFIX_HOOK(void, "__PadBase__InitUiEvents_Void__Delegate", this); }

void PadBase::OnPadEvent(const std::string& text, const std::string& p1, const std::string& p2, const std::string& p3) {
    CORV_HOTFIX_HOOK(void, "__PadBase__OnPadEvent_String_Object_Object_Object_Void__Delegate", this, text, p1, p2, p3);
    engine::LogDebug(fmt::format("OnPadEvent {}, {}, {}, {}", text, p1, p2, p3));
}

void PadBase::Awake() {
    CORV_HOTFIX_HOOK(void, "__PadBase__Awake_Void__Delegate", this);
    BaseAwake();
}

void PadBase::Start() {
    CORV_HOTFIX_HOOK(void, "__PadBase__Start_Void__Delegate", this);
    BaseStart();
}

void PadBase::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__PadBase__OnEnable_Void__Delegate", this);
    // The other panels are hidden and the back stack is settled before InitData fills this one.
    // BaseOnEnable rethrows its exceptions, so after a failure InitData is not reached.
    BaseOnEnable();
    InitData();
}

void PadBase::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__PadBase__OnDisable_Void__Delegate", this);
    BaseOnDisable();
}

void PadBase::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PadBase__OnDestroy_Void__Delegate", this);
    HandleDestroy();
}

void PadBase::InitData() { CORV_HOTFIX_HOOK(void, "__PadBase__InitData_Void__Delegate", this); }


// The link that leads back to this panel, recorded when another panel replaces it. An empty one
// makes PopCallBack drop the entry without following anything.
std::string PadBase::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__PadBase__GetCallBackUrl_String__Delegate", this);
    return needCallBackUrl;
}

void PadBase::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PadBase__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
}

// Here _type reaches the hook only; a panel that has several pages must override this form to make
// use of it.
void PadBase::ShowPad(bool isShow, int _type) {
    CORV_HOTFIX_HOOK(void, "__PadBase__ShowPad_Boolean_Int32_Void__Delegate", this, isShow, _type);
    BaseShowPad(isShow);
}

void PadBase::TogglePad() {
    CORV_HOTFIX_HOOK(void, "__PadBase__TogglePad_Void__Delegate", this);
    // Goes through ShowPad rather than BaseShowPad, so a panel's own ShowPad takes part in
    // toggling too.
    ShowPad(!IsShow());
}

void PadBase::CheckRedPoint() {
    CORV_HOTFIX_HOOK(void, "__PadBase__CheckRedPoint_Void__Delegate", this);
    BaseCheckRedPoint();
}

void PadBase::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__PadBase__RefreshCurPadGoldAndItem_Void__Delegate", this);
}

void PadBase::BaseCheckRedPoint() {
    CORV_HOTFIX_HOOK(void, "__PadBase__BaseCheckRedPoint_Void__Delegate", this);
    // Without a UI manager there is nobody to refresh, so the message is not posted.
    if (!GUIManager::Instance()) return;
    PostUi(kSendCheckRedMsg);
}

// ---------------------------------------------------------------- lifecycle

void PadBase::BaseAwake() {
    CORV_HOTFIX_HOOK(void, "__PadBase__BaseAwake_Void__Delegate", this);
    // Panels on this list need their objects and events before any resource load. CheckResource
    // tests the same list the other way round, so the two places must change together.
    if (PadConst::Contains(PadConst::NeedAwakePanel, padName())) {
        InitGameObject();
        InitUiEvents();
    }
    // Texts are set here for panels of both kinds; those outside NeedAwakePanel get them again in
    // CheckResource, once InitGameObject has run.
    InitLanguage();
    InitExtralData();
}

void PadBase::InitExtralData() {
    CORV_HOTFIX_HOOK(void, "__PadBase__InitExtralData_Void__Delegate", this);
    CacheExtralTransforms.clear();
    // try_emplace keeps the first entry of a name: with two entries called "A", the second is
    // ignored.
    for (const CacheExtralTransform& e : ExtralTransforms) CacheExtralTransforms.try_emplace(e.Name, e);
}

void PadBase::BaseStart() {
    CORV_HOTFIX_HOOK(void, "__PadBase__BaseStart_Void__Delegate", this);
    if (!PadHost::isAppleX) return;
    // Shifts the left anchors inwards by 100: an offset of 20 becomes 120 on the left widget, and
    // -20 becomes -120 on the right one. The change adds to the present value, so it belongs in
    // Start; done on each show it would reach 200 the second time.
    if (UIWidget* w = LeftTogWgt.get()) w->leftAnchor.absolute += 100;
    if (UIWidget* w = RightPanleWgt.get()) w->leftAnchor.absolute -= 100;
}

void PadBase::BaseOnEnable() {
    CORV_HOTFIX_HOOK(void, "__PadBase__BaseOnEnable_Void__Delegate", this);
    if (!gameObject()) return;
    try {
        // Cleared on each show and set again below only for Pad_Npc, so an earlier answer does not
        // linger.
        IsNpcClosePanel = false;
        const std::string& name = padName();
        // Panels never unloaded take their resources again on each show while they come
        // from bundles.
        if (!PadHost::disableDynamicLoadAtlas && PadConst::Contains(PadConst::DontUnLoadPanels, name) && !isLoading) {
            // The empty follow-up means LoadFinish only marks the panel loaded and takes the
            // loading logo down. A load already under way is left alone, since starting over would
            // replace its follow-up.
            CheckResource({});
        }
        // Panels on NoHidePanels skip this block: they hide nothing, record no way back and do not
        // enter the active list.
        if (!PadConst::Contains(PadConst::NoHidePanels, name)) {
            // Must come first. It reads the front of the active list, which the hides below
            // remove, and that panel's open type, which the next step overwrites with DoNothing.
            if (HasCallBack) PushNeedCallbackUrl();
            // The panel this one replaces hides leaving the screen's faces to this one; with a way
            // back its open type rides on the back stack and comes back with it. (Hiding it with
            // its own type would bring back the head menu it was opened from under this panel.)
            if (!activePadBaseList.empty())
                if (PadBase* first = activePadBaseList.front().get()) first->OpenType = OpenUiType::DoNothing;
            // Tells BaseOnDisable that the coming hides are replacements, not the player closing a
            // panel. Without it each hidden panel would pop the back stack and follow a link.
            isAutoDisable = true;
            int counter = 0;
            // Hiding a panel erases it from activePadBaseList through BaseOnDisable, so the loop
            // walks a copy.
            const std::vector<engine::Ref<PadBase>> snapshot = activePadBaseList;
            for (const engine::Ref<PadBase>& ref : snapshot) {
                PadBase* other = ref.get();
                if (!other) {
                    std::erase(activePadBaseList, ref);
                    continue;
                }
                const std::string& otherName = other->padName();
                // Persistent panels stay open and listed, and do not count as something the NPC
                // dialog covered.
                if (PadConst::Contains(PadConst::PersistPanels, otherName)) continue;
                if (!PadConst::Contains(PadConst::DontNeedBackPanels, otherName) && other->IsShow()) ++counter;
                if (otherName == name) continue;
                // Taken before the hide below. With several panels open, the last one visited
                // leaves its link here, even if that link is empty.
                if (name == "Pad_Npc") PadHost::NpcCallbackUrl = other->GetCallBackUrl();
                if (other->IsShow()) other->ShowPad(false);
            }
            isAutoDisable = false;
            // True when the NPC dialog opened over at least one shown panel that counted. With one
            // ordinary panel open the counter is 1 and the flag is set; with only persistent
            // panels it stays 0.
            IsNpcClosePanel = counter >= 1 && name == "Pad_Npc";
            engine::Ref<PadBase> self(this);
            // Added after the loop, so the panels being replaced are gone by then, and only if
            // absent, so a repeated enable makes no second entry.
            if (std::find(activePadBaseList.begin(), activePadBaseList.end(), self) == activePadBaseList.end())
                activePadBaseList.push_back(self);
        }
        CheckToggleShow();
    } catch (const std::exception& e) {
        // The flag is shared by all panels: left set after an exception, it would keep later
        // closings from popping the back stack.
        isAutoDisable = false;
        engine::LogError(fmt::format("PadBase OnEnable {}: {}", padName(), e.what()));
        throw;
    }
}

void PadBase::BaseOnDisable() {
    CORV_HOTFIX_HOOK(void, "__PadBase__BaseOnDisable_Void__Delegate", this);
    if (!gameObject()) return;
    HandleDisable();
    // Must happen during the disable: after SetActive(false), ShowPadFun and CheckOpenType ask
    // whether the list is empty to decide if the main screen and joystick come back.
    std::erase(activePadBaseList, engine::Ref<PadBase>(this));
    if (NeedCheckSelfRedPoint()) CheckRedPoint();
    // The other half of CheckDofobj, placed here so that a hide which bypasses ShowPadFun also
    // switches it off.
    if (PadConst::Contains(PadConst::ShowDofCamera, padName())) RaiseBool(eGameEventTypes::ShowHideDofCamera, false);
    // Only a panel closed for its own sake leads back. One hidden by a replacement, CloseAllPanel
    // or ClosePanelByName leaves the stack as it is.
    if (!isAutoDisable) PopCallBack();
    if (!PadConst::Contains(PadConst::DontUnLoadPanels, padName())) {
        // Textures are cleared at once only when the manager's cache limit is 0, and not for
        // panels that stay loaded.
        if (GUIManager* ui = GUIManager::Instance(); ui && ui->CacheMaxCount() == 0) ui->ClearAllTextureCache();
    }
}

// ---------------------------------------------------------------- show and hide

bool PadBase::IsShow() const {
    CORV_HOTFIX_HOOK(bool, "__PadBase__IsShow_Boolean__Delegate", this);
    // Asks for the object's own active flag, so a panel under an inactive parent still counts as
    // shown.
    return gameObject() && gameObject()->activeSelf();
}

void PadBase::BaseShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PadBase__BaseShowPad_Boolean_Void__Delegate", this, isShow);
    if (!gameObject()) return;
    // Asking for the state the panel is already in does nothing, so the messages, sound and camera
    // changes of ShowPadFun are not repeated.
    if (isShow == gameObject()->activeSelf()) return;
    ShowPadFun(isShow);
}

void PadBase::ShowPadFun(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PadBase__ShowPadFun_Boolean_Void__Delegate", this, isShow);
    engine::Ref<engine::GameObject> go = gameObject();
    // A copy, because the hide below may let the cache drop the panel while the name is still
    // needed for the tests that follow.
    const std::string name = padName();
    if (isShow) {
        if (!go->activeSelf()) go->SetActive(true);
        // SetActive(true) runs the panel's enable code, which may destroy the object; the
        // remaining steps need it alive.
        if (!go) return;
        // Comes after SetActive on purpose: BaseOnEnable may have turned OpenType into one of its
        // callback forms, and this must act on the new value.
        CheckOpenType(true);
        CheckDofobj();
        static constexpr std::string_view kKeepJoystick[] = {"Pad_MainGUI", "Pad_CutScene", "EffectManager",
                                                             "Pad_CopyGuide"};
        // A tutorial that is only a mission tip leaves the joystick in the player's hands, like
        // the names listed above.
        const bool missionTip =
            name == "Pad_Tutorial" && PadHost::TutorialIsMissionTip && PadHost::TutorialIsMissionTip();
        if (std::find(std::begin(kKeepJoystick), std::end(kKeepJoystick), name) == std::end(kKeepJoystick) &&
            !missionTip && PadHost::ShowJoyStick)
            PadHost::ShowJoyStick(false);
        // The tooltip manager keeps its own place in the drawing order; the other panels move to
        // the front when shown.
        if (name != "ToolTipsManager") BringForward(go);
        DoGuild();
        CheckTitleObj(true);
        PanelBloomEffectControl(true);
        return;
    }
    // The sound plays only when an active panel is really hidden. SetActive(false) runs
    // BaseOnDisable, so the active list and the back stack are settled before the checks below.
    if (go->activeSelf()) {
        if (PadHost::PlayUISound) PadHost::PlayUISound();
        go->SetActive(false);
    }
    CheckOpenType(false);
    // The joystick returns once no listed panel is open and the app view is off. During a
    // replacement the list can be empty for a moment, as the new panel is added after its hides;
    // that panel's own ShowPadFun then puts the joystick away again.
    if (name != "Pad_MainGUI" && name != "Pad_CutScene" && activePadBaseList.empty() && !PadHost::IsShowApp &&
        PadHost::ShowJoyStick)
        PadHost::ShowJoyStick(true);
    if (name == "Pad_Npc") isOldCloseNpc = true;
    CheckTitleObj(false);
    // A panel being replaced restores the scene here; if the new panel hides the camera, it does
    // so later, when its load finishes.
    ShowHideMainCamer(false);
    PanelBloomEffectControl(false);
}

void PadBase::SendShowMainGuiParts(bool show, const std::vector<int>* parts) {
    CORV_HOTFIX_HOOK(void, "__PadBase__SendShowMainGuiParts_Boolean_List_Void__Delegate", nullptr, show, parts);
    // The part list travels as a pointer: delivery is synchronous and null means "all parts".
    PostUi(kShowMainGuiParts, show, parts);
}

void PadBase::SendSetHeadMenu(bool show) {
    CORV_HOTFIX_HOOK(void, "__PadBase__SendSetHeadMenu_Boolean_Void__Delegate", nullptr, show);
    PostUi(kSetHeadMenu, show);
}

// Decides by OpenType what happens to the main screen and the head menu. The plain types bring a
// face back on hiding; the callback types only hide faces, on show and hide alike, because closing
// such a panel leads to another panel and not to the main screen.
void PadBase::CheckOpenType(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PadBase__CheckOpenType_Boolean_Void__Delegate", this, isShow);
    const bool inInstance = PadHost::CheckInInstance && PadHost::CheckInInstance();
    // Inside an instance only the groups in ShowMainGUIIndex come back. Null stands for all of
    // them, which is also the case when that list is empty.
    const std::vector<int>* parts = inInstance && !ShowMainGUIIndex.empty() ? &ShowMainGUIIndex : nullptr;
    // Read once before any message goes out, so the tests below see the head menu as it was on
    // entry.
    const bool head = PadHost::HeadMenuIsShow;
    switch (OpenType) {
        case OpenUiType::NODE:
            // Restores a face only when nothing else is on screen: no main screen, no head menu
            // and no listed panel. IsShowApp then picks which of the two returns.
            if (!isShow && !PadHost::MainGuiIsShow && !head && activePadBaseList.empty()) {
                if (PadHost::IsShowApp)
                    SendSetHeadMenu(true);
                else
                    SendShowMainGuiParts(true, parts);
            }
            break;
        case OpenUiType::OPENTYPE_DEFAULT:
            if (isShow)
                SendShowMainGuiParts(false, nullptr);
            else
                SendShowMainGuiParts(true, parts);
            break;
        case OpenUiType::OPENTYPE_HEADMENU:
            if (isShow && head) SendSetHeadMenu(false);
            // The head menu comes back only as the face the player chose: a panel of this kind
            // opened over another panel (the marriage panel's matchmaker) leaves the main screen.
            if (!isShow && !head && PadHost::IsShowApp) SendSetHeadMenu(true);
            break;
        case OpenUiType::OPENTYPE_NEEDCALLBACK:
            // Sent on hiding too, so the main screen does not show for the few frames before the
            // back link opens the earlier panel.
            SendShowMainGuiParts(false, nullptr);
            break;
        case OpenUiType::OPENTYPE_HEADMENU_NEEDCALLBACK:
            if (head) SendSetHeadMenu(false);
            break;
        case OpenUiType::OPENTYPE_HEADANDMAIN_NEEDCALLBACK:
            if (head) SendSetHeadMenu(false);
            SendShowMainGuiParts(false, nullptr);
            break;
        // Set on panels that are replaced or closed by force, so that their hide sends nothing.
        case OpenUiType::DoNothing:
            break;
    }
}

void PadBase::CheckTitleObj(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PadBase__CheckTitleObj_Boolean_Void__Delegate", this, isShow);
    if (!PadConst::Contains(PadConst::ShowTitleObjNames, padName())) return;
    PostUi(GuiManagerEvents::ShowTitleShow, isShow);
}

void PadBase::CheckDofobj() {
    CORV_HOTFIX_HOOK(void, "__PadBase__CheckDofobj_Void__Delegate", this);
    // Switched on here after the panel is shown; BaseOnDisable switches it off for the same list
    // of names.
    if (PadConst::Contains(PadConst::ShowDofCamera, padName())) RaiseBool(eGameEventTypes::ShowHideDofCamera, true);
}

void PadBase::DoGuild() {
    CORV_HOTFIX_HOOK(void, "__PadBase__DoGuild_Void__Delegate", this);
    const auto* table = LoadConfigManager::PannelGuildContainer;
    // The row is looked up by the object's name. A table that is not loaded, or a panel without a
    // row, simply has no guide.
    const T_base_pannel_guild* row = table && gameObject() ? table->dict.Get(gameObject()->name()) : nullptr;
    if (!row) return;
    GUIManager* ui = GUIManager::Instance();
    // The cast reaches the guide calls without this code knowing the tutorial panel's class; a
    // panel that does not offer them ends the method.
    auto* guide = ui ? dynamic_cast<TutorialCalls*>(ui->Tutorial()) : nullptr;
    if (!guide) return;
    std::vector<std::string> ids;
    size_t start = 0;
    for (size_t p; (p = row->GUILD_ID.find(',', start)) != std::string::npos; start = p + 1)
        ids.push_back(row->GUILD_ID.substr(start, p - start));
    // Adds what follows the last comma: "12,15" gives "12" and "15", and a text without a comma
    // gives itself as the single id.
    ids.push_back(row->GUILD_ID.substr(start));
    guide->DoGuildById(ids);
}

// The layers the main camera draws while no panel hides it: all but 23 and 27, which is
// 0xF77FFFFF. Without showEffectOnModel layer 16 goes too, which leaves 0xF77EFFFF. The bits are
// worked out unsigned and converted to int only at the end.
int PadBase::SceneCullingMask(bool showEffectOnModel) {
    CORV_HOTFIX_HOOK(int, "__PadBase__SceneCullingMask_Boolean_Int32__Delegate", nullptr, showEffectOnModel);
    uint32_t mask = ~0u & ~(1u << 23) & ~(1u << 27);
    if (!showEffectOnModel) mask &= ~(1u << 16);
    return int(mask);
}

// isShow speaks of the panel, not of the camera: true may blank the scene, false brings it back.
void PadBase::ShowHideMainCamer(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PadBase__ShowHideMainCamer_Boolean_Void__Delegate", this, isShow);
    if (!PadHost::SetMainCameraCullingMask) return;
    if (isShow) {
        // A mask of 0 draws no layer, which spares the scene behind a panel that covers it. Panels
        // without the flag leave the mask alone.
        if (isPanelHideCamer) PadHost::SetMainCameraCullingMask(0);
        return;
    }
    // Done for any panel that hides, whether or not it blanked the scene itself.
    PadHost::SetMainCameraCullingMask(SceneCullingMask(PadHost::ShowEffectOnModel));
}

void PadBase::PanelBloomEffectControl(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PadBase__PanelBloomEffectControl_Boolean_Void__Delegate", this, isShow);
    if (!PadHost::ControlBloom_Panel) return;
    // Switching on depends on the panel's flag, switching off does not: hiding a panel without
    // bloom also ends the bloom of another one.
    if (isShow) {
        if (isHaveBloomEffect) PadHost::ControlBloom_Panel(true);
    } else {
        PadHost::ControlBloom_Panel(false);
    }
}

// ---------------------------------------------------------------- back stack

void PadBase::PushNeedCallbackUrl() {
    CORV_HOTFIX_HOOK(void, "__PadBase__PushNeedCallbackUrl_Void__Delegate", this);
    // With no earlier panel there is nothing to lead back to, and OpenType keeps its plain form,
    // so closing restores the main screen or head menu.
    if (activePadBaseList.empty()) return;
    PadBase* previous = activePadBaseList.front().get();
    if (!previous) return;
    // Only the first entry keeps the real open type; deeper ones get NODE. If A of
    // OPENTYPE_DEFAULT opens B and B opens C, the stack holds A with OPENTYPE_DEFAULT and B with
    // NODE, so the main screen is restored when the chain is back at A and that closes.
    const OpenUiType recorded = CallBackTypes.empty() ? previous->OpenType : OpenUiType::NODE;
    // This panel takes the callback form of its type, so its closing does not bring back a face
    // over which the previous panel is about to open. Types without a form of their own hide both
    // faces.
    switch (OpenType) {
        case OpenUiType::OPENTYPE_DEFAULT: OpenType = OpenUiType::OPENTYPE_NEEDCALLBACK; break;
        case OpenUiType::OPENTYPE_HEADMENU: OpenType = OpenUiType::OPENTYPE_HEADMENU_NEEDCALLBACK; break;
        default: OpenType = OpenUiType::OPENTYPE_HEADANDMAIN_NEEDCALLBACK; break;
    }
    PushCallBack(previous->GetCallBackUrl(), recorded);
}

void PadBase::PushCallBack(const std::string& url, PadConst::OpenUiType type) {
    CORV_HOTFIX_HOOK(void, "__PadBase__PushCallBack_String_OpenUiType_Void__Delegate", this, url, type);
    // A link already on the stack is not added again, which keeps two panels that open each other
    // from filling it. The older entry stays where it is.
    if (CheckHasCallbackUrl(url)) return;
    CallBackTypes.push_back(CallBackType::Allocate(url, type));
    if (int(CallBackTypes.size()) > kMaxCallBacks) {
        // The bottom keeps the open type of the panel that started the chain.
        const OpenUiType bottomType = CallBackTypes.front()->NeedCallBackOpenType;
        // With A, B and C stored, pushing D leaves B, C and D; B becomes the bottom and takes over
        // the type A had, so the chain still ends at the right face.
        CallBackTypes.erase(CallBackTypes.begin());
        CallBackTypes.front()->NeedCallBackOpenType = bottomType;
    }
}

void PadBase::PopCallBack() {
    CORV_HOTFIX_HOOK(void, "__PadBase__PopCallBack_Void__Delegate", this);
    if (!CallBackTypes.empty()) {
        CallBackType* top = CallBackTypes.back();
        // Taken off before the link is followed: Linkfun may run right here and open a panel that
        // pushes an entry of its own.
        CallBackTypes.pop_back();
        if (!top->CallBackUrl.empty() && PadHost::Linkfun) {
            if (PadHost::GraphicLevel != 0) {
                // Read the entry's values now: the entry goes back to the pool below.
                std::string url = top->CallBackUrl;
                OpenUiType type = top->NeedCallBackOpenType;
                // Started on the shared runner because this panel is being disabled, and a routine
                // of its own would end with it.
                engine::SharedRoutineRunner().StartCoroutine(FollowLinkAfterFrames(3, std::move(url), type));
            } else {
                // With GraphicLevel 0 the link is followed at once, inside the closing of this
                // panel.
                PadHost::Linkfun(top->CallBackUrl, top->NeedCallBackOpenType);
            }
        }
        // Only now, as the branches above still read the entry; after this the pool may hand it
        // out again.
        CallBackType::Release(top);
    }
    // Tested last, since following the link may have pushed new entries. On an already empty stack
    // it just clears the flag.
    if (CallBackTypes.empty()) HasCallBack = false;
}

bool PadBase::CheckHasCallbackUrl(const std::string& url) {
    CORV_HOTFIX_HOOK(bool, "__PadBase__CheckHasCallbackUrl_String_Boolean__Delegate", nullptr, url);
    // Compares the whole link; CheckContainsCallbackUrl is the looser test.
    return std::any_of(CallBackTypes.begin(), CallBackTypes.end(),
                       [&](const CallBackType* e) { return e->CallBackUrl == url; });
}

bool PadBase::CheckContainsCallbackUrl(const std::string& url) {
    CORV_HOTFIX_HOOK(bool, "__PadBase__CheckContainsCallbackUrl_String_Boolean__Delegate", nullptr, url);
    // Matches a part of a stored link: "10" is found in "102". An empty url therefore matches as
    // soon as the stack holds one entry.
    return std::any_of(CallBackTypes.begin(), CallBackTypes.end(),
                       [&](const CallBackType* e) { return e->CallBackUrl.find(url) != std::string::npos; });
}

// ---------------------------------------------------------------- closing

namespace {
// Forgets the way back without following it. The entries return to their pool before the list is
// cleared, as the list holds bare pointers.
void EmptyBackStack() {
    PadHost::NpcCallbackUrl.clear();
    for (CallBackType* e : PadBase::CallBackTypes) CallBackType::Release(e);
    PadBase::CallBackTypes.clear();
    PadBase::HasCallBack = false;
}
}  // namespace

void PadBase::CloseAllPanel(bool needRestMainGUI) {
    CORV_HOTFIX_HOOK(void, "__PadBase__CloseAllPanel_Boolean_Void__Delegate", nullptr, needRestMainGUI);
    // Emptied before the first hide, so no closing panel finds a link to follow.
    EmptyBackStack();
    isAutoDisable = true;
    // Each hide erases from the active list, so the loop needs its own copy.
    const std::vector<engine::Ref<PadBase>> snapshot = activePadBaseList;
    for (const engine::Ref<PadBase>& ref : snapshot) {
        if (PadBase* p = ref.get()) {
            // Keeps the hide from bringing back the main screen or head menu once per panel.
            p->OpenType = OpenUiType::DoNothing;
            p->ShowPad(false);
        }
    }
    isAutoDisable = false;
    // Drops the entries whose panel was destroyed; living ones removed themselves when they were
    // disabled.
    std::erase_if(activePadBaseList, [](const engine::Ref<PadBase>& r) { return !r; });
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(true);
    // After the loop, because the last hide may have brought the joystick back once the list ran
    // empty.
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(false);
    if (needRestMainGUI) PadHost::SetIsShowApp(false);
}

void PadBase::ClosePanelByName(const std::string& padname, bool needRestMainGUI) {
    CORV_HOTFIX_HOOK(void, "__PadBase__ClosePanelByName_String_Boolean_Void__Delegate", nullptr, padname,
                     needRestMainGUI);
    // The back stack is lost even when no open panel has this name.
    EmptyBackStack();
    isAutoDisable = true;
    const std::vector<engine::Ref<PadBase>> snapshot = activePadBaseList;
    for (const engine::Ref<PadBase>& ref : snapshot) {
        PadBase* p = ref.get();
        // The loop goes on after a match, so several open panels of the same name are all closed.
        if (!p || p->padName() != padname) continue;
        p->OpenType = OpenUiType::DoNothing;
        p->ShowPad(false);
    }
    isAutoDisable = false;
    if (needRestMainGUI) PadHost::SetIsShowApp(false);
}

// The panel at the front, which is the one listed longest. Null when none is listed or when that
// panel has been destroyed.
PadBase* PadBase::CurrentPad() {
    CORV_HOTFIX_HOOK(PadBase*, "__PadBase__CurrentPad_PadBase__Delegate", nullptr);
    return activePadBaseList.empty() ? nullptr : activePadBaseList.front().get();
}

void PadBase::RefreshCurPad() {
    CORV_HOTFIX_HOOK(void, "__PadBase__RefreshCurPad_Void__Delegate", nullptr);
    // A copy, so a panel may open or close others while it refreshes.
    const std::vector<engine::Ref<PadBase>> snapshot = activePadBaseList;
    for (const engine::Ref<PadBase>& ref : snapshot)
        if (PadBase* p = ref.get()) p->RefreshCurPadGoldAndItem();
}

// Puts the state shared by the panels back to its starting values. Panels still shown are not
// hidden, only forgotten, so this suits a full restart of the UI and not an ordinary close.
void PadBase::ResetStatics() {
    CORV_HOTFIX_HOOK(void, "__PadBase__ResetStatics_Void__Delegate", nullptr);
    EmptyBackStack();
    HasCallBack = false;
    IsNpcClosePanel = false;
    ShowMainGUIIndex.clear();
    isOldCloseNpc = false;
    isAutoDisable = false;
    isSetNpcParam = true;
    activePadBaseList.clear();
    ListPads.clear();
    FocusPad.reset();
}

// ---------------------------------------------------------------- delayed actions

void PadBase::DelayAction(int framTimes, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__PadBase__DelayAction_Int32_Action_Void__Delegate", this, framTimes, action);
    // Zero or negative counts run the action inside this call, not in a later frame.
    if (framTimes < 1) {
        if (action) action();
        return;
    }
    // Uses the shared runner, so the count goes on while the panel is hidden; FrameDelay drops the
    // action if the panel's object is gone. The overloads below start the routine on the panel
    // itself, where StopAllCoroutines in BaseOnDestroy ends it.
    engine::SharedRoutineRunner().StartCoroutine(DoAction(framTimes, std::move(action)));
}

void PadBase::DelayAction(KrellActionUtils::YieldDelay yieldDelay, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__PadBase__DelayAction_YieldInstruction_Action_Void__Delegate", this, yieldDelay, action);
    StartCoroutine(DoAction(yieldDelay, std::move(action)));
}

void PadBase::DelayAction(KrellActionUtils::YieldDelay yieldDelay, std::function<void()> inTimeAction,
                          std::function<void()> onTimeAction) {
    CORV_HOTFIX_HOOK(void, "__PadBase__DelayAction_YieldInstruction_Action_Action_Void__Delegate", this, yieldDelay,
                     inTimeAction, onTimeAction);
    StartCoroutine(DoAction(yieldDelay, std::move(inTimeAction), std::move(onTimeAction)));
}

void PadBase::DelayActionSeconds(float seconds, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__PadBase__DelayActionSeconds_Single_Action_Void__Delegate", this, seconds, action);
    DelayAction(engine::WaitForSeconds{seconds}, std::move(action));
}

void PadBase::DelayActionSeconds(float seconds, std::function<void()> inTimeAction,
                                 std::function<void()> onTimeAction) {
    CORV_HOTFIX_HOOK(void, "__PadBase__DelayActionSeconds_Single_Action_Action_Void__Delegate", this, seconds,
                     inTimeAction, onTimeAction);
    DelayAction(engine::WaitForSeconds{seconds}, std::move(inTimeAction), std::move(onTimeAction));
}

void PadBase::DelayAction(std::function<bool()> funcBool, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__PadBase__DelayAction_Func_Action_Void__Delegate", this, funcBool, action);
    // The condition is polled for as long as the panel's routines run; there is no time limit.
    StartCoroutine(DoAction(std::move(funcBool), std::move(action)));
}

void PadBase::DelayAction(engine::Ref<engine::GameObject> go, std::function<bool()> funcBool,
                          std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__PadBase__DelayAction_GameObject_Func_Action_Void__Delegate", this, go, funcBool, action);
    // Here the wait also ends, without running the action, when go is destroyed.
    StartCoroutine(DoAction(go, std::move(funcBool), std::move(action)));
}

engine::Routine PadBase::DoAction(int framTimes, std::function<void()> action) {
    CORV_HOTFIX_HOOK(engine::Routine, "__PadBase__DoAction_Int32_Action_IEnumerator__Delegate", this, framTimes,
                     action);
    // An ordinary call, not a coroutine: the panel's object is fetched now, while the panel surely
    // exists, and handed to the routine.
    return FrameDelay(gameObject(), framTimes, std::move(action));
}

engine::Routine PadBase::DoAction(KrellActionUtils::YieldDelay yieldDelay, std::function<void()> action) {
    CORV_HOTFIX_HOOK(engine::Routine, "__PadBase__DoAction_YieldInstruction_Action_IEnumerator__Delegate", this,
                     yieldDelay, action);
    return YieldDelayThen(yieldDelay, std::move(action));
}

engine::Routine PadBase::DoAction(KrellActionUtils::YieldDelay yieldDelay, std::function<void()> inTimeAction,
                                  std::function<void()> onTimeAction) {
    CORV_HOTFIX_HOOK(engine::Routine, "__PadBase__DoAction_YieldInstruction_Action_Action_IEnumerator__Delegate", this,
                     yieldDelay, inTimeAction, onTimeAction);
    return KrellActionUtils::InTimeDelay(yieldDelay, std::move(inTimeAction), std::move(onTimeAction));
}

engine::Routine PadBase::DoAction(std::function<bool()> funcBool, std::function<void()> action) {
    CORV_HOTFIX_HOOK(engine::Routine, "__PadBase__DoAction_Func_Action_IEnumerator__Delegate", this, funcBool, action);
    // The empty object goes with watchGo false; with true the routine would take it for a
    // destroyed one and end at once.
    return ConditionDelay({}, false, std::move(funcBool), std::move(action));
}

engine::Routine PadBase::DoAction(engine::Ref<engine::GameObject> go, std::function<bool()> funcBool,
                                  std::function<void()> action) {
    CORV_HOTFIX_HOOK(engine::Routine, "__PadBase__DoAction_GameObject_Func_Action_IEnumerator__Delegate", this, go,
                     funcBool, action);
    return ConditionDelay(go, true, std::move(funcBool), std::move(action));
}

// ---------------------------------------------------------------- resources

void PadBase::GuideCheck() {
    CORV_HOTFIX_HOOK(void, "__PadBase__GuideCheck_Void__Delegate", this);
    GUIManager* ui = GUIManager::Instance();
    if (!ui || !PadHost::CurrentGuideAllowedPanels) return;
    PadBase* tutorial = ui->Tutorial();
    // The limit holds only while the tutorial panel is shown; a null list below means the present
    // step sets none.
    if (!tutorial || !tutorial->IsShow()) return;
    const std::vector<std::string>* allowed = PadHost::CurrentGuideAllowedPanels();
    if (allowed && std::find(allowed->begin(), allowed->end(), padName()) == allowed->end())
        ClosePanelByName(padName(), false);
}

// The path for a panel whose resources are already in. It repeats what a finished load does,
// without the requests.
void PadBase::RunLoadedSteps(const std::function<void()>& act) {
    ShowHideMainCamer(true);
    if (act) act();
    // The follow-up may have destroyed the panel, and the cache and guide steps need its object.
    if (!gameObject()) return;
    if (!PadConst::Contains(PadConst::DontUnLoadPanels, padName()))
        if (GUIManager* ui = GUIManager::Instance()) ui->AddCache(gameObject());
    // Last, because it may close the panel again.
    GuideCheck();
}

void PadBase::LoadResource(std::function<void()> act, std::function<void()> befact) {
    CORV_HOTFIX_HOOK(void, "__PadBase__LoadResource_Action_Action_Void__Delegate", this, act, befact);
    try {
        // Loaded already: act runs inside this call, and befact is not called at all.
        if (IsDone) {
            RunLoadedSteps(act);
            RaiseBool(eGameEventTypes::ShowPadLoadResouseLogo, false);
            return;
        }
        if (isLoading) {
            // The earlier request keeps the load; this one is dropped. The stack says who asked.
            // The panel as its object prints itself: its name and, in brackets, its class.
            Tavik::Util::LoggerHelper::Error(
                fmt::format("LoadResource when pad is Loading,Return!:{} ({})", padName(), GetTypeName()));
            // Neither act nor befact of the dropped request is run.
            return;
        }
        engine::Ref<PadBase> self(this);
        // Worked out now and captured by value, since the panel may no longer exist when the chain
        // runs.
        const bool cacheable = !PadConst::Contains(PadConst::DontUnLoadPanels, padName());
        const bool isTutorial = padName() == "Pad_Tutorial";
        std::function<void()> chain = [self, act = std::move(act), cacheable, isTutorial] {
            // Runs even if the panel has been destroyed, so the opener can go on; only the steps
            // after it need a living panel.
            if (act) act();
            PadBase* p = self.get();
            if (!p) return;
            if (cacheable)
                if (GUIManager* ui = GUIManager::Instance()) ui->AddCache(p->gameObject());
            // The tutorial does not check itself against the list of panels its own step allows.
            if (!isTutorial) p->GuideCheck();
        };
        // Must precede CheckResource, which can finish the load and run the chain before it
        // returns.
        if (befact) befact();
        CheckResource(std::move(chain));
    } catch (const std::exception& e) {
        engine::LogError(fmt::format("PadBase.LoadResource {}: {}", padName(), e.what()));
        throw;
    }
}

void PadBase::CheckResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__PadBase__CheckResource_Action_Void__Delegate", this, act);
    // Held by a shared pointer so that WatchLoad can still reach it after the panel is destroyed.
    // Whoever runs the chain empties it first, so it runs once.
    loadChain_ = std::make_shared<std::function<void()>>(std::move(act));
    engine::Ref<PadBase> self(this);
    isLoading = true;
    loadExpected_ = 0;
    loadCompleted_ = 0;
    loadFailed_.clear();
    // Numbers this load. Answers carry the number, and those of an earlier load are ignored
    // instead of being added to the new count.
    const int generation = ++loadGeneration_;
    // Holds a reference that turns empty with the panel, so an answer arriving after its
    // destruction does nothing.
    auto loaded = [self, generation] {
        if (PadBase* p = self.get()) p->OnResourceLoaded(generation);
    };
    // Builds one failure callback per asset, with its own copy of the name for the error message.
    auto failed = [self, generation](std::string name) {
        return [self, generation, name] {
            if (PadBase* p = self.get()) p->OnResourceFailed(generation, name);
        };
    };
    // Every expected load is counted before the first request: a cached asset answers inside
    // its request.
    const bool dynamic = !PadHost::disableDynamicLoadAtlas;
    if (dynamic) {
        // The conditions here must match those of the request loops below. One load counted but
        // not requested would leave the total out of reach.
        for (const auto& a : allAtlas) loadExpected_ += a ? 1 : 0;
        for (const UIFontInfo& f : allFonts) loadExpected_ += f.font ? 1 : 0;
        for (const PopListFont& f : allPopFont) loadExpected_ += f.poplist ? 1 : 0;
    }
    _unloadtextureNamesFormPrefab.clear();
    // Names and widgets are paired by index; with 3 names and 2 widgets the third name is ignored.
    const size_t n = std::min(TextureNames.size(), Textures.size());
    for (size_t i = 0; i < n; ++i) {
        if (!Textures[i]) continue;
        ++loadExpected_;
        // Counts uses of a name: one texture on two widgets is requested twice, gives 2 here, and
        // DelTexture releases it with that count.
        ++_unloadtextureNamesFormPrefab[TextureNames[i]];
    }
    if (dynamic) {
        // The placeholder atlas itself is passed along to be filled, so whatever already points to
        // it sees the loaded content.
        for (const auto& a : allAtlas)
            if (a) DynamicUIManager::LoadAtlas(Lower(a->name()), a, loaded, failed(a->name()));
        for (const UIFontInfo& f : allFonts)
            if (f.font) DynamicUIManager::LoadUIFont(Lower(f.font->name()), f.font, loaded, f.IsDynamicFont, failed(f.font->name()));
        for (const PopListFont& f : allPopFont)
            if (f.poplist)
                DynamicUIManager::LoadPopListFont(Lower(f.dynamicfontName), f.poplist, loaded, failed(f.dynamicfontName));
    }
    for (size_t i = 0; i < n; ++i) {
        if (!Textures[i]) continue;
        DynamicUIManager::LoadTexture(TextureNames[i], Textures[i], loaded, false, failed(TextureNames[i]));
    }
    if (!PadConst::Contains(PadConst::NeedAwakePanel, padName())) {
        InitGameObject();
        InitLanguage();
        InitUiEvents();
    }
    // Needed when nothing was requested: no answer will come, and 0 of 0 finishes at once. If the
    // requests were all answered inside their calls, the load is over and this does nothing.
    FinishOrFail();
    // The generation is compared too, since the follow-up may already have started a new load,
    // which has its own watcher.
    if (isLoading && loadGeneration_ == generation)
        engine::SharedRoutineRunner().StartCoroutine(WatchLoad(self, generation, loadChain_));
}

// Looks at the load once a frame until it ends. It is needed because a failed download gives no
// callback, and because a destroyed panel can no longer run its opener's follow-up. It works
// through self alone, so it can outlive the panel.
engine::Routine PadBase::WatchLoad(engine::Ref<PadBase> self, int generation,
                                   std::shared_ptr<std::function<void()>> chain) {
    // Copied now, since the name cannot be asked for once the panel is gone.
    const std::string name = self ? self->padName() : std::string();
    for (;;) {
        co_await engine::NextFrame{};
        PadBase* p = self.get();
        if (!p) {
            // Destroyed while loading: the opener still gets its follow-up; its show finds no
            // panel, the cache skips the dead object, and the loading indicator comes down.
            if (chain && *chain) {
                // Moved out and then reset, because a moved-from function is not guaranteed to be
                // empty and the chain must not run twice.
                std::function<void()> rest = std::move(*chain);
                *chain = {};
                engine::LogWarning(fmt::format(
                    "Panel {} was destroyed while loading its resources; its opener goes on without it", name));
                RaiseBool(eGameEventTypes::ShowPadLoadResouseLogo, false);
                rest();
            }
            co_return;
        }
        // Ends when the load is finished or when a newer one has taken over.
        if (p->loadGeneration_ != generation || !p->isLoading) co_return;
        // Checks again without a new answer; this is how DownLoadErrorFlag gets noticed.
        p->FinishOrFail();
    }
}

void PadBase::OnResourceLoaded(int generation) {
    CORV_HOTFIX_HOOK(void, "__PadBase__OnResourceLoaded_Int32_Void__Delegate", this, generation);
    // Drops answers of an older load and those arriving after this one was finished early.
    if (generation != loadGeneration_ || !isLoading) return;
    ++loadCompleted_;
    FinishOrFail();
}

void PadBase::OnResourceFailed(int generation, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__PadBase__OnResourceFailed_Int32_String_Void__Delegate", this, generation, name);
    if (generation != loadGeneration_ || !isLoading) return;
    loadFailed_.push_back(name);
    // A failure counts as an answer: with 5 expected, 4 loaded and 1 failed make 5 and the panel
    // opens.
    ++loadCompleted_;
    FinishOrFail();
}

void PadBase::FinishOrFail() {
    CORV_HOTFIX_HOOK(void, "__PadBase__FinishOrFail_Void__Delegate", this);
    if (!isLoading) return;
    if (loadCompleted_ < loadExpected_) {
        // A background download that failed after its retries leaves its loads unanswered: the
        // panel takes the flag (so a second waiting panel keeps waiting) and finishes with what
        // it has.
        if (!GameServices::DownLoadErrorFlag) return;
        // Reset at once, so one failed download releases one waiting panel.
        GameServices::DownLoadErrorFlag = false;
        engine::LogWarning(fmt::format("Panel {} finishes its load after a failed download, {} of {} resources in",
                                       padName(), loadCompleted_, loadExpected_));
    }
    std::function<void()> chain;
    // Takes the chain and leaves an empty one in the shared holder, so WatchLoad finds nothing
    // left to run.
    if (loadChain_) chain = std::exchange(*loadChain_, {});
    if (!loadFailed_.empty()) {
        // A failed asset is left out: the panel opens without it and its opener goes on, as after
        // a failed background download.
        std::string names;
        // Joins the names with commas: "a" and "b" give "a, b".
        for (const std::string& s : loadFailed_) names += (names.empty() ? "" : ", ") + s;
        engine::LogError(fmt::format("Panel {} opens without resources that failed to load: {}", padName(), names));
        loadFailed_.clear();
    }
    // The last step, as the follow-up may destroy this panel or start another load.
    LoadFinish(std::move(chain));
}

void PadBase::LoadFinish(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__PadBase__LoadFinish_Action_Void__Delegate", this, act);
    // Both flags are set before act runs, so a LoadResource call made from within it takes the
    // already loaded path.
    IsDone = true;
    isLoading = false;
    RaiseBool(eGameEventTypes::ShowPadLoadResouseLogo, false);
    // A reload without a follow-up, as BaseOnEnable starts it, leaves the camera mask alone.
    if (act) {
        ShowHideMainCamer(true);
        // Nothing of the panel may be touched after this call.
        act();
    }
}

void PadBase::LoadTextrue(const std::string& textName, engine::Ref<UITexture> widget, bool needMakePerfect) {
    CORV_HOTFIX_HOOK(void, "__PadBase__LoadTextrue_String_UITexture_Boolean_Void__Delegate", this, textName, widget,
                     needMakePerfect);
    DynamicUIManager::LoadTexture(textName, widget, {}, needMakePerfect, {});
    // Counted when requested, not on arrival, so DelTexture gives back as many uses as were asked
    // for.
    ++_unloadTextureByCodeCreateDic[textName];
}

// Gives back what CheckResource, LoadTextrue and RememberPrefab recorded. The keys are built
// exactly as for loading.
void PadBase::UnLoadAllAtlas() {
    CORV_HOTFIX_HOOK(void, "__PadBase__UnLoadAllAtlas_Void__Delegate", this);
    // With dynamic loading off, CheckResource requested no atlases or fonts, so none are given
    // back.
    if (!PadHost::disableDynamicLoadAtlas) {
        for (const auto& a : allAtlas)
            if (a) DynamicUIManager::UnLoadDynamicUI(Lower(a->name()), eUnLoadSource::PanelClose);
        for (const UIFontInfo& f : allFonts)
            if (f.font) DynamicUIManager::UnLoadDynamicUI(Lower(f.font->name()), eUnLoadSource::PanelClose);
        for (const PopListFont& f : allPopFont)
            if (f.poplist) DynamicUIManager::UnLoadDynamicUI(Lower(f.dynamicfontName), eUnLoadSource::PanelClose);
        for (const std::string& key : _unloadPrefabListByCodeCreateDic)
            DynamicUIManager::UnLoadDynamicUI(Lower(key), eUnLoadSource::ReleaseResource);
    }
    // Outside the condition because textures are loaded in both modes.
    DelTexture();
    // Makes the next LoadResource request everything again instead of taking the short path.
    IsDone = false;
}

void PadBase::DelTexture() {
    CORV_HOTFIX_HOOK(void, "__PadBase__DelTexture_Void__Delegate", this);
    for (const auto& [name, count] : _unloadTextureByCodeCreateDic)
        DynamicUIManager::UnLoadDynamicUI(name, eUnLoadSource::PanelClose, count);
    for (const auto& [name, count] : _unloadtextureNamesFormPrefab) {
        if (count > 1)
            DynamicUIManager::UnLoadDynamicUI(name, eUnLoadSource::PanelClose, count);
        else
            DynamicUIManager::UnLoadDynamicUI(name, eUnLoadSource::PanelClose);
    }
    // Cleared so that a second call does not release the same uses twice.
    _unloadTextureByCodeCreateDic.clear();
    _unloadtextureNamesFormPrefab.clear();
}

void PadBase::BaseOnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PadBase__BaseOnDestroy_Void__Delegate", this);
    // Names the event base outright: PadBase::HandleDestroy is what called this method, and
    // calling it from here would not end.
    CorvEventFrame::UIBase::HandleDestroy();
    // Before the lists are cleared below, since the unload keys come from their names.
    UnLoadAllAtlas();
    StopAllCoroutines();
    // Answers still on their way carry the old number, so they no longer count for this panel.
    ++loadGeneration_;
    std::erase(activePadBaseList, engine::Ref<PadBase>(this));
    allAtlas.clear();
    allFonts.clear();
    allPopFont.clear();
}

// Finds one of the panel's own atlases by its exact name, upper and lower case included; null if
// there is none.
std::shared_ptr<UIAtlas> PadBase::GetSelfUIAtlas(const std::string& aName) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<UIAtlas>, "__PadBase__GetSelfUIAtlas_String_UIAtlas__Delegate", this, aName);
    for (const auto& a : allAtlas)
        if (a && a->name() == aName) return a;
    return nullptr;
}

// Notes a prefab for UnLoadAllAtlas to release. A key is kept once, so it is released once however
// often it was loaded.
void PadBase::RememberPrefab(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__PadBase__RememberPrefab_String_Void__Delegate", this, key);
    if (std::find(_unloadPrefabListByCodeCreateDic.begin(), _unloadPrefabListByCodeCreateDic.end(), key) ==
        _unloadPrefabListByCodeCreateDic.end())
        _unloadPrefabListByCodeCreateDic.push_back(key);
}

// Logs the panel's atlases and textures with their lowercase paths, each group numbered from 1.
// Null atlases take no number.
void PadBase::getAtlasAndTextureNum() {
    CORV_HOTFIX_HOOK(void, "__PadBase__getAtlasAndTextureNum_Void__Delegate", this);
    std::string text = padName() + "\n图集和图片：";
    int i = 0;
    for (const auto& a : allAtlas)
        if (a) text += "\n" + Lower(fmt::format("图集名称：{}.    /texture/{}.atlastex.corvpak", ++i, a->name()));
    i = 0;
    for (const std::string& t : TextureNames)
        text += "\n" + Lower(fmt::format("图片名称：{}.    /texture/{}.corvpak", ++i, t));
    engine::LogError(text);
}

void PadBase::CountGoNum() {
    CORV_HOTFIX_HOOK(void, "__PadBase__CountGoNum_Void__Delegate", this);
    engine::LogDebug(fmt::format("{} nodes: {}", padName(), CountNodes(*gameObject())));
}

// Counts Transform components, one per node, and so the nodes of the tree including the root.
size_t PadBase::CountNodes(engine::GameObject& root) {
    CORV_HOTFIX_HOOK(size_t, "__PadBase__CountNodes_GameObject_Int32__Delegate", nullptr, &root);
    size_t n = 0;
    root.VisitTree(true, [&](engine::Component& c) {
        if (dynamic_cast<engine::Transform*>(&c)) ++n;
        return true;
    });
    return n;
}
