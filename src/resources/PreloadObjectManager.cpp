/*
 * Runs the start-up preload as one coroutine chain and a per-frame check that meet through flags.
 * The chain loads the scene model, the language database, the config tables, the bundle manifests,
 * shared resources, shaders, language variants and dynamic UI, then the map scene; later steps use
 * what earlier ones set up, so the order matters. Load callbacks fill the atlas, font and texture
 * slots that Awake and PreloadDynamicUI lay out. Update polls those slots and the flags, and once
 * everything has arrived it disarms the watchdog and calls the caller's done action a single time.
 */
#include "resources/PreloadObjectManager.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/asset/TextAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/BuiltinAssets.h"
#include "resources/DynamicUIManager.h"
#include "resources/ResourceHooks.h"
#include "resources/bundles/AssetInstances.h"
#include "resources/caches/ObjectCacheManager.h"
#include "resources/downloads/DLManager.h"
#include "resources/update/UpdateManager.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"
#include "world/effects/ShaderEfectManagerN.h"

CORV_STRUCT(PreLoadShaderInfo, engine::Member("ShaderModeType", &PreLoadShaderInfo::ShaderModeType),
            engine::Member("ShaderName", &PreLoadShaderInfo::ShaderName));
CORV_STRUCT(PreDownloadAtlas, engine::Member("Name", &PreDownloadAtlas::Name),
            engine::Member("atlas", &PreDownloadAtlas::atlas));

// The registered names "allAtlas" and "allFonts" are bound to the name lists, not to the members
// allAtlas and allFonts: data supplies strings, and Awake builds the slots from them.
CORV_TYPE(PreloadObjectManager, engine::Behaviour,
          engine::Field("WarmUpShaderVariantNames", &PreloadObjectManager::WarmUpShaderVariantNames),
          engine::Field("SharedResNames", &PreloadObjectManager::SharedResNames),
          engine::Field("allAtlas", &PreloadObjectManager::allAtlasNames),
          engine::Field("allFonts", &PreloadObjectManager::allFontNames),
          engine::Field("allTextureNames", &PreloadObjectManager::allTextureNames),
          engine::Field("allPreloadShader", &PreloadObjectManager::allPreloadShader),
          engine::Field("AllSceneModelDataName", &PreloadObjectManager::AllSceneModelDataName));

namespace {

// Set in Awake and cleared in OnDestroy and the destructor, each time only if it still points at
// the object going away, so an older manager's end does not clear its successor.
PreloadObjectManager* gInstance = nullptr;

using AssetBundles::AssetbundleConst;
using AssetBundles::AssetbundlePath;
using AssetBundles::AssetBundleManager;
using AssetBundles::eAssetbundleType;

// Both strings serve as the settings key and as the event name in User_Dot, so changing one makes
// an install that has already reported send the event again.
constexpr const char* kFirstLaunchKey = "launchgame_new_firsttime";
constexpr const char* kLoadingScheduleKey = "loading_schedule";

// The parameter is unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A link that start-up has not set counts as off, so the manager then takes the bundle atlases
// directly.
bool DynamicAtlasOn() {
    const auto& f = resources::links().dynamicAtlasOn;
    return f && f();
}

// The data folder's copy when it is there, else the package's.
std::string BundleUrl(const std::string& folder, const std::string& name) {
    // The path keeps its scheme for the web loader; it is stripped just for the file test, since
    // the filesystem library needs a plain path. The error_code overload makes an unreadable path
    // count as absent instead of throwing.
    std::string persist = AssetbundlePath::GetPersistAssetBundlePath(folder, name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(AssetbundlePath::StripFileScheme(persist), ec)) return persist;
    // The engine's web loader always takes a file URL here.
    std::string pkg = AssetbundlePath::GetStreammingAssetsAssetBundlePath(folder, name);
    return pkg.rfind("file:", 0) == 0 ? pkg : "file:///" + pkg;
}

const char* LanguageName(LanguageType t) {
    switch (t) {
        case LanguageType::complexchinese: return "complexchinese";
        case LanguageType::simplychinese: return "simplychinese";
        case LanguageType::ChinaGovVer: return "chinagovver";
    }
    // Reached for a language value with no case above; it shares the name of complexchinese.
    return "complexchinese";
}

// The config tables' owner lives for the process; made here when start-up has none yet.
LoadConfigManager& ConfigManager() {
    if (LoadConfigManager* m = LoadConfigManager::Instance()) return *m;
    static LoadConfigManager* owned = new LoadConfigManager();
    return *owned;
}

// A dynamic slot is usable once a dynamic font has loaded into it; a bitmap slot once its
// atlas and the atlas's picture are there.
bool FontUsable(const PreloadFont& f) {
    // A slot without a font comes from an empty name; it counts as usable so that it cannot hold
    // up the preload.
    if (!f.font) return true;
    if (f.IsDynamicFont) return f.font->isDynamic;
    return f.font->atlas && f.font->atlas->texture;
}

}  // namespace

PreloadObjectManager::PreloadObjectManager() = default;
PreloadObjectManager::~PreloadObjectManager() {
    if (gInstance == this) gInstance = nullptr;
}

PreloadObjectManager* PreloadObjectManager::Instance() {
    CORV_HOTFIX_HOOK(PreloadObjectManager*, "__PreloadObjectManager__get_Instance_Object__Delegate", nullptr);
    return gInstance;
}

void PreloadObjectManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__Awake_Void__Delegate", this);
    // A second manager takes over from the first: the old one's caches are emptied and its done
    // action is dropped before its object is destroyed, so the old preload can no longer report
    // completion.
    if (gInstance && gInstance != this) {
        if (gInstance->objectCacheMgr) gInstance->objectCacheMgr->ClearAllCaches();
        gInstance->objectCacheMgr = nullptr;
        gInstance->_cacheDoneAction = nullptr;
        engine::Destroy(gInstance->gameObject());
    }
    // Assigned after the old object's destruction is requested. If the old OnDestroy has already
    // run, its clearing is overwritten here; if it runs later, it finds another instance and
    // leaves the pointer alone.
    gInstance = this;
    preloadOver = false;
    objectCacheMgr = ObjectCacheManager::Instance();
    engine::DontDestroyOnLoad(gameObject());
    // With dynamic loading off nothing fills a placeholder later: each slot is its bundle's atlas
    // at once, and a missing bundle leaves the slot empty (its error logged) rather than a slot
    // the preload would wait on for good. With it on, the slot is the placeholder its load fills,
    // the same object a template naming that atlas is given.
    const bool dynamic = DynamicAtlasOn();
    for (const std::string& n : allAtlasNames) {
        // An empty name still takes up a null slot, so slot i keeps matching name i, and
        // index-based replacement in IECreatePrefabAssetbundle hits the right entry.
        if (n.empty()) allAtlas.push_back(nullptr);
        else allAtlas.push_back(dynamic ? SharedAtlasSlot(n) : BundleAtlas(n));
    }
    // The name is copied by value because the prefix is cut off it below; the registered list
    // stays as it was.
    for (std::string n : allFontNames) {
        PreloadFont f;
        // The prefix marks a dynamic font: "dyn:main" gives IsDynamicFont = true and the font name
        // "main", while "main" alone gives a bitmap font slot. FontUsable tests the two kinds
        // differently.
        if (n.rfind("dyn:", 0) == 0) {
            f.IsDynamicFont = true;
            n = n.substr(4);
        }
        // The slot's font starts empty (no dynamic font yet); its load fills it.
        if (!n.empty()) f.font = std::make_shared<UIFont>(n);
        allFonts.push_back(std::move(f));
    }
}

void PreloadObjectManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__OnDestroy_Void__Delegate", this);
    preloadOver = false;
    // The held pointer is used only while it is still the current cache manager, so one that has
    // been replaced in the meantime is not touched.
    if (objectCacheMgr && ObjectCacheManager::Instance() == objectCacheMgr) objectCacheMgr->ClearAllCaches();
    objectCacheMgr = nullptr;
    _cacheDoneAction = nullptr;
    DataObj = {};
    if (auto& f = resources::links().disarmPreloadWatchdog) f();
    if (gInstance == this) gInstance = nullptr;
}

ObjectCacheManager* PreloadObjectManager::ObjectCacheManager_() const {
    CORV_HOTFIX_HOOK(ObjectCacheManager*, "__PreloadObjectManager__ObjectCacheManager__Object__Delegate", this);
    return ObjectCacheManager::Instance();
}
AssetBundles::AssetBundleManager* PreloadObjectManager::Assetbundmenew() const {
    CORV_HOTFIX_HOOK(AssetBundles::AssetBundleManager*,
                     "__PreloadObjectManager__Assetbundmenew_AssetBundleManager__Delegate", this);
    return AssetBundleManager::Instance();
}

// Without an update manager the progress is dropped. The amounts added over a full run come to
// 1.0: database 0.1, shared resources 0.1, shader variants 0.2, UI 0.2, config tables 0.2 and map
// scene 0.2. With no shader variants listed, that 0.2 is missing.
void PreloadObjectManager::AddProgress(float add, const char* label) {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__AddProgress_Single_String_Void__Delegate", this, add, label);
    if (UpdateManager* up = UpdateManager::Instance()) up->UpdateLoadResStep(add, label);
}

void PreloadObjectManager::ReportFailure(const std::string& reason) {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__ReportFailure_String_Void__Delegate", this, reason);
    // Update can arrive here on every frame while a table has failed, so only the first reason is
    // logged and passed on; later ones, even different ones, are dropped.
    if (failureReported) return;
    failureReported = true;
    engine::LogError("preload cannot finish: " + reason);
    if (auto& f = resources::links().preloadFailed) f(reason);
}

// Sends two start-up events, each once for as long as the settings keep its flag. A missing flag
// reads as 0, which means not yet sent.
void PreloadObjectManager::User_Dot() {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__User_Dot_Void__Delegate", this);
    if (engine::Settings::GetInt(kFirstLaunchKey, 0) == 0) {
        PlatformSdkManager::SDKEventPoint("custom_loss", kFirstLaunchKey, "1");
        engine::Settings::SetInt(kFirstLaunchKey, 1);
    }
    if (engine::Settings::GetInt(kLoadingScheduleKey, 0) == 0) {
        PlatformSdkManager::SDKEventPoint("custom_loss", kLoadingScheduleKey, "1");
        engine::Settings::SetInt(kLoadingScheduleKey, 1);
    }
}

void PreloadObjectManager::StartPreloadObject(std::function<void()> doneAction) {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__StartPreloadObject_Action_Void__Delegate", this, doneAction);
    User_Dot();
    engine::LogInfo(fmt::format("StartPreloadObject Start Time = {}", engine::Time().realtimeSinceStartup()));
    // Kept even when no object cache is up: the preload then still ends and the login goes on,
    // rather than waiting on a cache that never reports.
    _cacheDoneAction = std::move(doneAction);
    // Armed before the chain starts, so that a stall in the very first step is timed too. Update
    // disarms it at the end of the preload, and OnDestroy if the manager goes first.
    if (auto& f = resources::links().armPreloadWatchdog) f(kPreloadTimeout);
    StartCoroutine(_StartPreloadObject());
}

engine::Routine PreloadObjectManager::_StartPreloadObject() {
    co_await PreLoadSceneModel();
    co_await DownLoadDatabase();
    // The failure is reported but the chain runs on. Update does nothing while DataObj is empty,
    // so the done action is not called in this case.
    if (!DataObj) ReportFailure("the language database did not load");
    AddProgress(0.1f, "DownLoadDatabase");
    LoadConfigManager& cfg = ConfigManager();
    // The tables get their download queue before loading starts; Update renews it each frame until
    // they are complete.
    if (DLManager* dl = DLManager::Instance()) cfg.SetFetcher(dl);
    cfg.LoadFromLocal();
    // The manifests come before the shared resources, shaders and panels, which are requested
    // through the bundle manager. The scene model and database above fetch their bundles by direct
    // web requests and so can run earlier.
    co_await InitializeAssetbundleNew();
    co_await _LoadSharedRes();
    AddProgress(0.1f, "LoadMapScene");
    // Starts a separate coroutine and returns at once; the loop below waits for the flag that
    // coroutine sets last.
    WarmUpShader();
    while (!ShaderWarmUpOver) co_await engine::NextFrame{};
    // Has to finish before PreloadDynamicUI, which reads the slots and the replace list that the
    // variant loads change.
    PreloadUIPrefabWhenEnableMutiLanguage();
    while (replaceUIPrefabLoadingCount != 0) co_await engine::NextFrame{};
    engine::LogInfo("-----------> PreloadUIPrefabWhenEnableMutiLanguage  Done!");
    // The wait that follows is released by Update, which looks at the UI slots only after the
    // config tables and shaders are done. With dynamic loading on, this point therefore waits for
    // the tables as well.
    PreloadDynamicUI();
    while (DynamicAtlasOn() && !isAllUIDownLoadedOver) co_await engine::NextFrame{};
    // Not awaited, so the panels load alongside the map scene; Update waits for this coroutine's
    // own flag before it ends the preload.
    StartCoroutine(PreloadLoadingPadAndBagItem());
    // The map scene's managers read the config tables as they wake (the map manager its general
    // values), so the scene loads once the tables are complete; a failed table is reported by
    // the per-frame check.
    while (!LoadCfgOver) co_await engine::NextFrame{};
    co_await LoadMapScene();
    engine::LogInfo("-----------> LoadMapScene Done");
    loadMapSceneDone = true;
    AddProgress(0.2f, "LoadMapScene");
}

void PreloadObjectManager::Update() {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__Update_Void__Delegate", this);
    // Without the database nothing below runs, and after the end nothing runs again, so the done
    // action cannot fire twice.
    if (preloadOver || !DataObj) return;
    if (!LoadCfgOver) {
        LoadConfigManager* cfg = LoadConfigManager::Instance();
        // The tables' queue is the living download manager (none: no queue), never one that is gone.
        if (cfg) cfg->SetFetcher(DLManager::Instance());
        // Completion is tested before failure, so tables that do complete on a later frame let the
        // preload go on even after a failure was reported. Without a config manager the flag stays
        // false.
        LoadCfgOver = cfg && cfg->isLoadComplate();
        if (!LoadCfgOver) {
            // hasLoadFailed is asked first because front() on an empty list is undefined.
            if (cfg && cfg->hasLoadFailed())
                ReportFailure("config tables failed to load: " + cfg->failedTables().front());
            return;
        }
        AddProgress(0.2f, "LoadConfigOver");
    }
    if (!ShaderWarmUpOver) return;
    // Worked out afresh each frame because load callbacks fill the slots at any time. The stored
    // result also releases the wait in _StartPreloadObject.
    isAllUIDownLoadedOver = IsAllUIDownLoadedOver();
    // A missing object cache counts as zero objects in progress and so does not block the end.
    const int caching = objectCacheMgr ? objectCacheMgr->cachingObjNum() : 0;
    if (!isAllUIDownLoadedOver || !isPreloadLoadingPadAndBagItemDone || !loadMapSceneDone || caching >= 1) return;
    // Set before the done action is called, so that the action cannot lead back into this block
    // through another Update.
    preloadOver = true;
    engine::LogInfo(fmt::format("PreloadObjects end Time = {}", engine::Time().realtimeSinceStartup()));
    if (auto& f = resources::links().disarmPreloadWatchdog) f();
    if (_cacheDoneAction) {
        // The action is moved to a local and the member cleared before the call, so the action may
        // start a new preload, and store a new callback, without that being wiped afterwards. The
        // explicit nullptr is needed because a moved-from std::function has an unspecified value.
        auto done = std::move(_cacheDoneAction);
        _cacheDoneAction = nullptr;
        done();
    }
}

engine::Routine PreloadObjectManager::PreLoadSceneModel() {
    // No name means no scene model: the step ends with a logged error and the chain continues with
    // the database.
    if (AllSceneModelDataName.empty()) {
        engine::LogError("Dont Load AllSceneModelDataName");
        co_return;
    }
    // The bundle file carries suffixes that the asset inside does not: for the name "town" the
    // file is "town.prefab.corvpak" and the asset asked for is "town".
    const std::string bundleName = AllSceneModelDataName + ".prefab.corvpak";
    const std::string url = BundleUrl(AssetbundleConst::DirSceneModel, bundleName);
    auto req = engine::WebRequest::Get(url);
    req->Send();
    co_await req;
    std::shared_ptr<engine::AssetBundle> bundle = req->error().empty() ? req->assetBundle() : nullptr;
    if (!req->error().empty()) engine::LogError("can not download SceneModel url =" + url);
    else if (!bundle) engine::LogError(bundleName + " asset is not exist");
    if (bundle) {
        engine::AssetPtr asset = bundle->LoadAsset(AllSceneModelDataName);
        // The instance goes under this manager's object, which Awake keeps across scene loads, so
        // it is still there once the map scene is in.
        engine::Ref<engine::GameObject> obj = AssetBundles::InstantiateAsset(asset, gameObject()->transform());
        // What the map reads of it is its festival-skin component: without one, nothing skins.
        if (obj && obj->GetComponentByTypeName("FestivaAlllData")) festivaAlllData = obj;
        else engine::LogError("SceneModel 加载失败");
        bundle->Unload(false);
    }
    req->Dispose();
}

// An ordinary function that returns the routine made by DownLoadDatabaseSteps. The split matters
// because a body that uses co_await cannot contain a plain return statement.
engine::Routine PreloadObjectManager::DownLoadDatabase() {
    CORV_HOTFIX_HOOK(engine::Routine, "__PreloadObjectManager__DownLoadDatabase_IEnumerator__Delegate", this);
    return DownLoadDatabaseSteps();
}

// Fetches the database bundle, copies each text resource into a DataBase and hands that on through
// the bindDatabase link. On failure DataObj stays empty, which is how the caller learns of it.
engine::Routine PreloadObjectManager::DownLoadDatabaseSteps() {
    std::string asset = "database";
    std::string bundleName = "database.corvpak";
    // A language-specific bundle is chosen only when the feature is on and the language's value is
    // above 0. For simplychinese the bundle is then "database_simplychinese.corvpak" and the asset
    // "database_simplychinese"; otherwise the plain names stay.
    if (UpdateManager* up = UpdateManager::Instance();
        up && up->_EnableDynamicMutilanguage && static_cast<int>(up->curLanguageType) > 0) {
        const std::string lang = LanguageName(up->curLanguageType);
        bundleName = fmt::format("database_{0}.corvpak", lang);
        asset = fmt::format("database_{0}", lang);
    }
    const std::string url = BundleUrl(AssetbundleConst::DirTexture(), bundleName);
    engine::LogInfo("-----------> DownLoadDatabase :" + url);
    auto req = engine::WebRequest::Get(url);
    req->Send();
    co_await req;
    std::shared_ptr<engine::AssetBundle> bundle = req->error().empty() ? req->assetBundle() : nullptr;
    if (!req->error().empty() || !bundle) {
        if (!req->error().empty()) engine::LogError("can not download database url =" + url);
        else engine::LogError(bundleName + " asset is not exist");
        req->Dispose();
        co_return;
    }
    // The database object carries the text resources of the bundle, one per resource name.
    auto db = std::make_shared<DataBase>();
    int found = 0;
    for (const auto& [file, member] : DataBase::kAssetFiles) {
        std::string stem = file;
        // Cuts the file name at its first dot, so "items.csv" is looked up as "items". Without a
        // dot, find gives npos and the whole name is kept.
        stem = stem.substr(0, stem.find('.'));
        // A resource the bundle lacks is skipped without an error and its member stays at its
        // default.
        if (!bundle->Contains(stem)) continue;
        if (auto text = bundle->LoadAsset<engine::TextAsset>(stem)) {
            (*db).*member = text->text();
            ++found;
        }
    }
    // The language configuration, when the bundle carries one (a single-language data set has none).
    if (bundle->Contains(DataBase::kLanguageConfigName)) {
        if (auto text = bundle->LoadAsset<engine::TextAsset>(DataBase::kLanguageConfigName))
            db->LanguageAsset = DataBase::ParseLanguageConfig(text->text());
    }
    // A single resource found is enough to count the database as loaded; the language
    // configuration does not add to the count.
    if (found > 0) {
        // This object holds no table text, which sits in the DataBase; its existence is the sign
        // of success that _StartPreloadObject and Update test.
        DataObj = engine::GameObject::Create(asset, gameObject()->transform());
        database = db;
        database->disableCsvImporter = true;
    } else {
        engine::LogError("data base is load failed...");
    }
    bundle->Unload(false);
    req->Dispose();
    if (database) {
        if (auto& f = resources::links().bindDatabase) f(database);
        else engine::LogError("DownLoadDatabase: nothing binds the database");
    }
}

engine::Routine PreloadObjectManager::InitializeAssetbundleNew() {
    // The load path and source directory are set before either Initialize call, since both calls
    // start loading manifests.
    AssetBundleManager::LoadAssetbundleFromPersistPath = true;
    AssetBundleManager::SetSourceAssetBundleDirectory();
    auto normal = AssetBundleManager::Initialize(eAssetbundleType::Normal);
    // An empty handle means there is nothing to await, and the next test treats it as a failure. A
    // failure is logged and the steps below still run.
    if (normal) co_await normal;
    if (!normal || !AssetBundleManager::m_AssetBundleManifest) engine::LogError("Initial assetbundlenew failed");
    auto ui = AssetBundleManager::Initialize(eAssetbundleType::UI);
    if (ui) co_await ui;
    if (!ui || !AssetBundleManager::m_UIAssetbundleManifest) engine::LogError("Initial ui assetbundlenew failed");
    // The manifest bundles are let go only after both manifests have been read into the manager's
    // static members.
    AssetBundleManager::UnloadAssetBundle(AssetbundlePath::GetManifestName(eAssetbundleType::Normal), false, false, false);
    AssetBundleManager::UnloadAssetBundle(AssetbundlePath::GetManifestName(eAssetbundleType::UI), false, false, false);
    if (auto& f = resources::links().setBundlesInitialized) f(true);
}

// Loads the shared resources one after another: the next request is made only once the previous
// one is done and its handle released.
engine::Routine PreloadObjectManager::_LoadSharedRes() {
    const float start = engine::Time().realtimeSinceStartup();
    AssetBundleManager* m = AssetBundleManager::Instance();
    for (const std::string& name : SharedResNames) {
        if (!m) break;
        AssetBundles::ABLoadInfo* h = m->CreateSharedRes(name, true, true);
        while (h && !h->IsDone()) co_await engine::NextFrame{};
        AssetBundles::ABLoadInfo::Release(h);
    }
    engine::LogInfo(fmt::format("{} _LoadSharedRes {}", SharedResNames.size(), engine::Time().realtimeSinceStartup() - start));
}

void PreloadObjectManager::WarmUpShader() {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__WarmUpShader_Void__Delegate", this);
    // Once the shaders are finished a further call does nothing, so the warm-up progress is not
    // added again.
    if (!ShaderWarmUpOver) StartCoroutine(InitialShader());
}

engine::Routine PreloadObjectManager::InitialShader() {
    const float start = engine::Time().realtimeSinceStartup();
    AssetBundleManager* m = AssetBundleManager::Instance();
    // Divides 0.2 of the progress among the collections: 4 names give 0.05 each. The empty case is
    // handled apart to avoid dividing by zero.
    const float step = WarmUpShaderVariantNames.empty() ? 0.0f : 0.2f / float(WarmUpShaderVariantNames.size());
    for (const std::string& name : WarmUpShaderVariantNames) {
        AssetBundles::ABLoadInfo* h = m ? m->CreatShaderV(name, true, true) : nullptr;
        while (h && !h->IsDone()) co_await engine::NextFrame{};
        // The asset is taken into a shared pointer before the handle is released, because the
        // handle is not to be read after that.
        engine::AssetPtr asset = h && h->AssetOjbect ? h->AssetOjbect->asset : nullptr;
        AssetBundles::ABLoadInfo::Release(h);
        if (auto svc = std::dynamic_pointer_cast<engine::ShaderVariantCollection>(asset)) {
            if (!svc->isWarmedUp()) svc->WarmUp();
        } else {
            // What a warm-up bundle that holds no collection means is not settled: it is logged.
            engine::LogError("shader variants not loaded: " + name);
        }
        // Added for failed collections too, so the bar still gains its full 0.2.
        AddProgress(step, "InitialShader");
    }
    engine::LogInfo(fmt::format("{} shader warm end {}", WarmUpShaderVariantNames.size(),
                                engine::Time().realtimeSinceStartup() - start));
    for (const PreLoadShaderInfo& info : allPreloadShader) {
        AssetBundles::ABLoadInfo* h = m ? m->CreatShader(info.ShaderName, true, false) : nullptr;
        while (h && !h->IsDone()) co_await engine::NextFrame{};
        engine::AssetPtr asset = h && h->AssetOjbect ? h->AssetOjbect->asset : nullptr;
        AssetBundles::ABLoadInfo::Release(h);
        // A shader that failed to load gets no entry, and GetShaderByType then returns null for
        // it. Two entries of the same type leave the later one in place.
        if (auto shader = std::dynamic_pointer_cast<engine::Shader>(asset)) allShader[info.ShaderModeType] = shader;
    }
    engine::LogInfo("PreLoad Shader End ");
    // allShader is keyed by int, while InitAllShader takes the enum, so the map is rebuilt with
    // converted keys.
    std::map<eShaderModeType, std::shared_ptr<engine::Shader>> byType;
    for (const auto& [type, shader] : allShader) byType[eShaderModeType(type)] = shader;
    ShaderEfectManagerN::Create()->InitAllShader(byType);
    // Set last, after the shaders have been handed over, because it lets both the chain and Update
    // move on.
    ShaderWarmUpOver = true;
}

void PreloadObjectManager::PreloadUIPrefabWhenEnableMutiLanguage() {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__PreloadUIPrefabWhenEnableMutiLanguage_Void__Delegate", this);
    UpdateManager* up = UpdateManager::Instance();
    // Returning here leaves the loading count at zero, so the chain's wait ends at once and the
    // slots keep their default atlases and fonts.
    if (!up || !up->_EnableDynamicMutilanguage || !DynamicAtlasOn() || up->curLanguageType == LanguageType::complexchinese)
        return;
    engine::LogInfo("----------->Start PreloadUIPrefabWhenEnableMutiLanguage");
    hasReplaceList = true;
    needReplaceUIList.clear();
    replaceUIPrefabLoadingCount = 0;
    const DataBase* db = LoadConfigManager::languageDatabase;
    // Without a language database each name maps to itself, so the loops below replace nothing.
    auto mapped = [db](const std::string& n) { return db ? db->GetCurrentLanguageFileName(n) : n; };
    for (size_t i = 0; i < allAtlas.size(); ++i) {
        if (!allAtlas[i]) continue;
        const std::string name = Lower(allAtlas[i]->name());
        if (mapped(name) == name) continue;
        // Counted before the coroutine starts, so the count is right even if the load finishes
        // immediately.
        ++replaceUIPrefabLoadingCount;
        StartCoroutine(IECreatePrefabAssetbundle(name, int(i), false));
    }
    // Starts at 1: the font in slot 0 is not replaced by a language variant.
    for (size_t i = 1; i < allFonts.size(); ++i) {
        if (!allFonts[i].font) continue;
        const std::string name = Lower(allFonts[i].font->name());
        if (mapped(name) == name) continue;
        ++replaceUIPrefabLoadingCount;
        StartCoroutine(IECreatePrefabAssetbundle(name, int(i), true));
    }
}

// The name is taken by value because the coroutine can outlive the caller's loop variable; a
// reference would dangle after the first wait.
engine::Routine PreloadObjectManager::IECreatePrefabAssetbundle(std::string uiName, int index, bool font) {
    AssetBundleManager* m = AssetBundleManager::Instance();
    AssetBundles::ABLoadInfo* h = m ? m->CreatePersistentUIAtlas(uiName) : nullptr;
    if (!h) {
        engine::LogError("Create AB Failed :" + uiName);
        co_return;
    }
    while (!h->IsDone()) co_await engine::NextFrame{};
    engine::AssetPtr asset = h->AssetOjbect ? h->AssetOjbect->asset : nullptr;
    const std::string assetName = h->AssetName;
    AssetBundles::ABLoadInfo::Release(h);
    // Lowered before the asset test, so a load that ends without an asset does not hold up the
    // chain. Nothing below suspends, so the slot and list are updated before the waiting chain can
    // see the new count.
    --replaceUIPrefabLoadingCount;
    if (!asset) {
        engine::LogError("language variant not loaded: " + assetName);
        co_return;
    }
    if (font) {
        if (auto f = std::dynamic_pointer_cast<UIFont>(asset); f && index < int(allFonts.size())) allFonts[size_t(index)].font = f;
    } else if (auto a = std::dynamic_pointer_cast<UIAtlas>(asset); a && index < int(allAtlas.size())) {
        allAtlas[size_t(index)] = a;
    }
    needReplaceUIList.push_back(assetName);
    AssetBundleManager::MakeAssetbundlePersistent(AssetbundleConst::DirTexture() + assetName + AssetbundleConst::PrefabSuffix);
}

void PreloadObjectManager::PreloadDynamicUI() {
    CORV_HOTFIX_HOOK(void, "__PreloadObjectManager__PreloadDynamicUI_Void__Delegate", this);
    engine::LogInfo("----------->Start PreloadDynamicUI");
    // Tells whether a language load already put this asset in place and made its bundle
    // persistent. Its answer is captured by value in the callbacks below, because the list is
    // cleared at the end of this method while loads may end many frames later.
    auto replaced = [this](const std::string& n) {
        return hasReplaceList && std::find(needReplaceUIList.begin(), needReplaceUIList.end(), n) != needReplaceUIList.end();
    };
    if (DynamicAtlasOn()) {
        for (size_t i = 0; i < allAtlas.size(); ++i) {
            auto atlas = allAtlas[i];
            if (!atlas) continue;
            // An atlas that already has its texture needs no load; it is logged and skipped, and
            // IsAllUIDownLoadedOver counts it as ready.
            if (atlas->texture) {
                engine::LogError("图集不为空    " + atlas->name());
                continue;
            }
            const std::string name = Lower(atlas->name());
            // The content goes into the slot's atlas either way; replaced ones keep theirs.
            DynamicUIManager::LoadAtlas(
                name, atlas,
                [name, replaced = replaced(name)] {
                    if (!replaced)
                        AssetBundleManager::MakeAssetbundlePersistent(AssetbundleConst::DirTexture() + name +
                                                                      AssetbundleConst::PrefabSuffix);
                },
                [name] { engine::LogError("Atlas Load Failed:" + name); });
        }
        for (auto& f : allFonts) {
            if (!f.font) continue;
            if (FontUsable(f)) {
                engine::LogError("字体不为空  " + f.font->name());
                continue;
            }
            const std::string name = Lower(f.font->name());
            // A loaded font's bundle stays for the process, as the atlases' do; a replaced one
            // was made persistent by its language load.
            DynamicUIManager::LoadUIFont(
                name, f.font,
                [name, replaced = replaced(name)] {
                    if (!replaced)
                        AssetBundleManager::MakeAssetbundlePersistent(AssetbundleConst::DirTexture() + name +
                                                                      AssetbundleConst::PrefabSuffix);
                },
                f.IsDynamicFont, [name] { engine::LogError("Font Load Failed:" + name); });
        }
    }
    // Sized before the first load is requested, because a texture that is already loaded runs its
    // callback at once and writes to its index.
    allTexture.assign(allTextureNames.size(), nullptr);
    for (size_t i = 0; i < allTextureNames.size(); ++i) {
        const std::string name = Lower(allTextureNames[i]);
        // No widget is given as target: the load serves to bring the texture into the shared
        // cache, from which the callback takes it into its slot.
        DynamicUIManager::LoadTexture(
            name, {},
            [name, i] {
                // The manager is looked up again instead of captured, since it may be gone or
                // replaced by the time the load ends. The index is checked because a new manager's
                // list may be shorter.
                PreloadObjectManager* self = Instance();
                if (!self || i >= self->allTexture.size()) return;
                self->allTexture[i] = std::dynamic_pointer_cast<engine::Texture2D>(DynamicUIManager::LoadedAsset(name));
            },
            false, [name] { engine::LogError("Texture Load Failed:" + name); });
    }
    needReplaceUIList.clear();
    hasReplaceList = false;
    // Added when the loads have been requested, not when they have ended; the end is seen by
    // IsAllUIDownLoadedOver.
    AddProgress(0.2f, "CheckAtlas 1");
}

bool PreloadObjectManager::IsAllUIDownLoadedOver() {
    CORV_HOTFIX_HOOK(bool, "__PreloadObjectManager__IsAllUIDownLoadedOver_Boolean__Delegate", this);
    for (const auto& a : allAtlas) {
        // A null slot, from an empty name or a missing bundle, is passed over; only an atlas still
        // without its texture holds back the result. Update asks each frame, so the message
        // repeats while the load is under way.
        if (a && !a->texture) {
            engine::LogError("Missing Atlas Game Stop" + a->name());
            return false;
        }
    }
    for (const auto& f : allFonts)
        if (!FontUsable(f)) return false;
    // Unlike the atlas slots, a null texture does block, because null here means not loaded yet.
    // Before PreloadDynamicUI has run the list is empty and passes, and the map scene flag still
    // keeps Update from ending early.
    for (const auto& t : allTexture)
        if (!t) return false;
    return true;
}

engine::Routine PreloadObjectManager::PreloadLoadingPadAndBagItem() {
    // With dynamic loading off no panel is loaded: the template link is given null, and the flag
    // is set so that Update does not wait.
    if (!DynamicAtlasOn()) {
        if (auto& f = resources::links().setBagItemTemplate) f(nullptr);
        isPreloadLoadingPadAndBagItemDone = true;
        co_return;
    }
    engine::LogInfo("------------>>Start   PreloadLoadingPadAndBagItem!!");
    AssetBundleManager* m = AssetBundleManager::Instance();
    // Both requests are made before any waiting, so the two panels load side by side.
    AssetBundles::ABLoadInfo* pad = m ? m->CreatePanel("loadingpad", "", true, false) : nullptr;
    AssetBundles::ABLoadInfo* bag = m ? m->CreatePanel("template_bagitem", "", true, true) : nullptr;
    if (!pad || !bag) {
        // Every early exit sets the flag as well, so a missing panel is logged but does not stop
        // the preload from ending.
        isPreloadLoadingPadAndBagItemDone = true;
        engine::LogError("Preload LoadingPad Failed abinfo is NULL!");
        co_return;
    }
    while (!pad->IsDone() || !bag->IsDone()) co_await engine::NextFrame{};
    if (!pad->AssetOjbect || !bag->AssetOjbect) {
        isPreloadLoadingPadAndBagItemDone = true;
        AssetBundles::ABLoadInfo::Release(pad);
        AssetBundles::ABLoadInfo::Release(bag);
        engine::LogError("Preload LoadingPad and bagitem Failed TargetAsset or AssetOjbect isNULL");
        co_return;
    }
    if (auto& f = resources::links().replaceLoadingPanel) f(pad->AssetOjbect->asset);
    if (auto& f = resources::links().setBagItemTemplate) f(bag->AssetOjbect->asset);
    else engine::LogError("Preload bagitem: no cell factory link to take the template");
    // The handles are released only after the links have been given the assets read through them.
    AssetBundles::ABLoadInfo::Release(pad);
    AssetBundles::ABLoadInfo::Release(bag);
    isPreloadLoadingPadAndBagItemDone = true;
    engine::LogInfo("------------>> PreloadLoadingPadAndBagItem  Done!!");
}

std::shared_ptr<UIAtlas> PreloadObjectManager::GetPreloadUI(const std::string& atlasName) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<UIAtlas>, "__PreloadObjectManager__GetPreloadUI_String_UIAtlas__Delegate", this,
                     atlasName);
    // The match is exact, including case, and the first slot with the name wins; null slots are
    // skipped and an unknown name gives null.
    for (const auto& a : allAtlas)
        if (a && a->name() == atlasName) return a;
    return nullptr;
}

std::shared_ptr<engine::Shader> PreloadObjectManager::GetShaderByType(int type) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<engine::Shader>, "__PreloadObjectManager__GetShaderByType_Int32_Object__Delegate",
                     this, type);
    auto it = allShader.find(type);
    return it == allShader.end() ? nullptr : it->second;
}

engine::Routine PreloadObjectManager::LoadMapScene() {
    CORV_HOTFIX_HOOK(engine::Routine, "__PreloadObjectManager__LoadMapScene_IEnumerator__Delegate", nullptr);
    return LoadMapSceneSteps();
}

engine::Routine PreloadObjectManager::LoadMapSceneSteps() {
    const auto& load = resources::links().loadScene;
    if (!load) {
        // Used when no scene loader has been linked. Additive mode keeps the current scene loaded
        // beside the map instead of replacing it.
        co_await engine::SceneManager::LoadSceneAsync("Map", engine::LoadSceneMode::Additive);
        co_return;
    }
    engine::RoutineHandle h = load("Map", true);
    // An empty handle leaves nothing to wait for, so the step ends and the chain marks the map
    // scene as done.
    if (h) co_await h;
}
