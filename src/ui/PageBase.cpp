/*
 * Loads a page's declared textures, sets the page up and runs the caller's action once every
 * texture has answered. LoadResource raises the loading mark and calls LoadTex, which gives the
 * load its own LoadState; the texture callbacks count into it and Step decides when it ends.
 * IsDone then lets later calls skip the loading. LoadTextureUi and RememberPrefab note what was
 * requested, and OnDestroy ends open loads and gives those resources back.
 */
#include "ui/PageBase.h"

#include <algorithm>
#include <exception>

#include "common/GameEvents.h"
#include "common/LoggerHelper.h"
#include "common/eGameEventTypes.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "world/entity/CacheExtralTransformCodec.h"
#include "hotfix/Hook.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadHost.h"
#include "uikit/UITexture.h"

CORV_TYPE(PageBase, engine::Behaviour, engine::Field("TextureName", &PageBase::TextureName),
          engine::Field("Textures", &PageBase::Textures),
          engine::Field("ExtralTransforms", &PageBase::ExtralTransforms));

// One LoadResource call: its own counters, as each call starts its own load.
struct PageBase::LoadState {
    // The load can end when completed reaches this number; completed counts failures as well as
    // successes.
    int expected = 0;
    int completed = 0;
    std::vector<std::string> failed;
    std::function<void()> act;
    // Every texture is requested and the page set up; only then can the load end.
    bool requested = false;
    // Set by Step or by OnDestroy, whichever comes first; Step ignores any answer that arrives
    // afterwards.
    bool finished = false;
};

namespace {
void RaiseChildLogo(bool v) { GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowChildLoadResouseLogo, v); }
}  // namespace

PageBase::PageBase() = default;
PageBase::~PageBase() = default;

void PageBase::InitUiEvents() { CORV_HOTFIX_HOOK(void, "__PageBase__InitUiEvents_Void__Delegate", this); }
void PageBase::InitLanguage() { CORV_HOTFIX_HOOK(void, "__PageBase__InitLanguage_Void__Delegate", this); }
void PageBase::InitGameObject() { CORV_HOTFIX_HOOK(void, "__PageBase__InitGameObject_Void__Delegate", this); }
void PageBase::Enable() { CORV_HOTFIX_HOOK(void, "__PageBase__Enable_Void__Delegate", this); }
void PageBase::SendOpenMsg() { CORV_HOTFIX_HOOK(void, "__PageBase__SendOpenMsg_Void__Delegate", this); }
void PageBase::Disable() { CORV_HOTFIX_HOOK(void, "__PageBase__Disable_Void__Delegate", this); }

// The order is fixed for overriding pages: objects first, then language, then events, so each hook
// can use what the earlier ones prepared.
void PageBase::InitPage() {
    CORV_HOTFIX_HOOK(void, "__PageBase__InitPage_Void__Delegate", this);
    InitGameObject();
    InitLanguage();
    InitUiEvents();
}

void PageBase::Awake() {
    CORV_HOTFIX_HOOK(void, "__PageBase__Awake_Void__Delegate", this);
    InitExtralData();
}

void PageBase::InitExtralData() {
    CORV_HOTFIX_HOOK(void, "__PageBase__InitExtralData_Void__Delegate", this);
    CacheExtralTransforms.clear();
    // When two entries share a name, try_emplace keeps the first. Clearing beforehand lets a
    // repeated call pick up a changed list.
    for (const CacheExtralTransform& e : ExtralTransforms) CacheExtralTransforms.try_emplace(e.Name, e);
}

bool PageBase::IsShow() const {
    CORV_HOTFIX_HOOK(bool, "__PageBase__IsShow_Boolean__Delegate", this);
    // A page without a node counts as hidden.
    return gameObject() && gameObject()->activeSelf();
}

void PageBase::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PageBase__ShowPage_Boolean_Void__Delegate", this, isShow);
    // An exception from the switch ends here with a debug line, so the caller carries on; the
    // overload with a type lets it through.
    try {
        if (engine::Ref<engine::GameObject> go = gameObject()) go->SetActive(isShow);
    } catch (const std::exception&) {
        Tavik::Util::LoggerHelper::Debug("showpageerror !!!!!!!!!!!!!!!!!!!!!! ");
    }
}

void PageBase::ShowPage(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__PageBase__ShowPage_Boolean_Int32_Void__Delegate", this, isShow, type);
    if (engine::Ref<engine::GameObject> go = gameObject()) go->SetActive(isShow);
}

void PageBase::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__PageBase__LoadResource_Action_Void__Delegate", this, act);
    try {
        // A finished page runs the action at once, inside this call. A failed load leaves IsDone
        // false, so the next call requests the textures again.
        if (IsDone) {
            if (act) act();
            return;
        }
        RaiseChildLogo(true);
        LoadTex(std::move(act));
    } catch (const std::exception& e) {
        engine::LogError(fmt::format("PageBase LoadResource {}: {}", gameObject() ? gameObject()->name() : "", e.what()));
        throw;
    }
}

void PageBase::LoadTex(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__PageBase__LoadTex_Action_Void__Delegate", this, act);
    // Names and widgets are paired by index, so the lists must have equal length before the loop
    // reads both.
    if (TextureName.size() != Textures.size()) {
        // Nothing could ever complete this load: say so and lower the indicator.
        engine::LogError(fmt::format("Page {}: {} texture names for {} texture widgets", gameObject()->name(),
                                     TextureName.size(), Textures.size()));
        RaiseChildLogo(false);
        return;
    }
    auto state = std::make_shared<LoadState>();
    state->expected = int(Textures.size());
    state->act = std::move(act);
    // The list holds weak pointers, because the callbacks own the state. Entries whose callbacks
    // are gone are dropped here, which keeps the list from growing with each load.
    std::erase_if(loads_, [](const std::weak_ptr<LoadState>& w) { return w.expired(); });
    loads_.push_back(state);
    // A texture may answer after the page is gone, so the callbacks go through this Ref and test
    // it before calling Step.
    engine::Ref<PageBase> self(this);
    for (size_t i = 0; i < Textures.size(); ++i) {
        const std::string name = TextureName[i];
        LoadTextureUi(
            Textures[i], name, false,
            [self, state] {
                ++state->completed;
                if (PageBase* p = self.get()) p->Step(state);
            },
            [self, state, name] {
                // A failure also counts as an answer; without that the load would wait forever and
                // the error naming the textures would never be logged.
                state->failed.push_back(name);
                ++state->completed;
                if (PageBase* p = self.get()) p->Step(state);
            });
    }
    // The page is set up right after the requests, before any of them is counted: a cached
    // texture answers inside its request, and the action must find the page set up.
    InitPage();
    // With two cached textures, completed is already 2 here, but both earlier Step calls returned
    // because requested was false. The Step below then ends the load. It also ends a load with no
    // textures, where 0 of 0 are awaited.
    state->requested = true;
    Step(state);
}

void PageBase::Step(const std::shared_ptr<LoadState>& s) {
    CORV_HOTFIX_HOOK(void, "__PageBase__Step_LoadState_Void__Delegate", this, s);
    if (s->finished || !s->requested || s->completed < s->expected) return;
    // Marked before anything else runs, so a Step or OnDestroy reached from the event or the
    // action cannot end this load a second time.
    s->finished = true;
    RaiseChildLogo(false);
    if (!s->failed.empty()) {
        std::string names;
        for (const std::string& n : s->failed) names += (names.empty() ? "" : ", ") + n;
        engine::LogError(fmt::format("Page {} cannot open: textures failed to load: {}", gameObject()->name(), names));
        return;
    }
    // Set before the action, so a LoadResource call made inside it runs its own action directly
    // instead of loading again.
    IsDone = true;
    if (s->act) s->act();
}

void PageBase::LoadTextureUi(engine::Ref<UITexture> widget, const std::string& txtName, bool needMakePerfect,
                             std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__PageBase__LoadTextureUi_UITexture_String_Boolean_Action_Void__Delegate", this, widget,
                     txtName, needMakePerfect, act);
    LoadTextureUi(std::move(widget), txtName, needMakePerfect, std::move(act), {});
}

void PageBase::LoadTextureUi(engine::Ref<UITexture> widget, const std::string& txtName, bool needMakePerfect,
                             std::function<void()> act, std::function<void()> onFailed) {
    CORV_HOTFIX_HOOK(void, "__PageBase__LoadTextureUi_UITexture_String_Boolean_Action_Action_Void__Delegate", this,
                     widget, txtName, needMakePerfect, act, onFailed);
    // This path also skips TextureList, since nothing was requested that would need giving back.
    if (!widget) {
        // No widget to fill: count it as done so the page does not wait for it.
        if (act) act();
        return;
    }
    DynamicUIManager::LoadTexture(txtName, widget, std::move(act), needMakePerfect, std::move(onFailed));
    // Counts requests per name, whether or not they succeed: two widgets using the same texture
    // give 2, and OnDestroy hands that 2 back in one call.
    ++TextureList[txtName];
}

void PageBase::RememberPrefab(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__PageBase__RememberPrefab_String_Void__Delegate", this, key);
    // Unlike textures, a prefab key is kept once however often it is loaded, so it is released
    // once.
    if (std::find(PrefabList.begin(), PrefabList.end(), key) == PrefabList.end()) PrefabList.push_back(key);
}

void PageBase::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PageBase__OnDestroy_Void__Delegate", this);
    // A load that has not ended never will (its textures are given back below): its loading
    // mark comes down now, and its action does not run.
    bool pending = false;
    // A state that can no longer be locked has no callback left to answer, so only states still
    // held and unfinished count as pending.
    for (const std::weak_ptr<LoadState>& w : loads_)
        if (std::shared_ptr<LoadState> s = w.lock(); s && !s->finished) {
            s->finished = true;
            pending = true;
        }
    loads_.clear();
    if (pending) RaiseChildLogo(false);
    for (const auto& [name, count] : TextureList) DynamicUIManager::UnLoadDynamicUI(name, eUnLoadSource::PanelClose, count);
    TextureList.clear();
    // Prefab keys are released only when panels and pages come from bundles; in package mode they
    // are left alone.
    if (!PadHost::disableDynamicLoadAtlas)
        for (const std::string& key : PrefabList) DynamicUIManager::UnLoadDynamicUI(key, eUnLoadSource::ReleaseResource);
}
