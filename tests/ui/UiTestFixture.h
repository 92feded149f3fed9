/*
 * Gives a UI test its own package and data folders on disk, freshly reset UI managers and lists of
 * what the panels sent, and puts the replaced globals back afterwards. SetUp saves the asset
 * resolver and both folder paths, redirects them, resets the static managers and then builds the
 * bundle manager, the UI root and the recorders on top. A test writes templates or bundles with
 * the Write helpers and opens them through `ui` or the managers, which read from the redirected
 * folders. The shipped-asset functions read the source tree instead and feed the resolver. All of
 * this state is process-wide, so the resets must come before the hooks and TearDown must undo
 * them.
 */
#pragma once
// A UI root with the UI manager, a temporary package folder holding panel templates and
// bundles, and recorders of the main-screen messages and game events panels send.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameEvents.h"
#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/asset/AssetKind.h"
#include "engine/asset/ImageCodec.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "hotfix/GeneralPadManager.h"
#include "resources/AssetBundleManager.h"
#include "resources/DynamicUIManager.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "world/entity/EntityManager.h"
#include "world/entity/OtherEntityGroups.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"

namespace uitest {

// Records every UI message id it is registered for.
class MsgRecorder : public CorvEventFrame::KrellBase {
public:
    // Keeps the id alone, in order of arrival and with repeats, so a test can check both the
    // sequence and the number of messages after the message object is gone.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

// A template of a panel: PadBase and a UIPanel on the root, extra JSON for PadBase's fields
// and the root's children.
inline std::string PanelJson(const std::string& name, const std::string& padFields = "{}",
                             const std::string& children = "[]") {
    // The pieces are pasted in unescaped: padFields must be a JSON object, children a JSON array,
    // and name must hold no quote or backslash. The root is written inactive, so a loaded panel
    // does not show until something activates it.
    return R"({"root": {"name": ")" + name + R"(", "active": false, "components": [{"type": "UIPanel"}, {"type": "PadBase", "fields": )" +
           padFields + R"(}], "children": )" + children + "}}";
}

// An asset the package ships (assets/bundles/KIND/NAME.corvpak, described in NAME.KIND.json),
// decoded from its description; null when there is none.
template <class T>
std::shared_ptr<T> ShippedAsset(const char* kind, std::string_view name) {
    // Empty names and those IsSafeRelativeName refuses are answered with null before a path is
    // built from them.
    if (name.empty() || !engine::paths::IsSafeRelativeName(std::string(name))) return nullptr;
    // Without the variable the tree is looked for in the working directory.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    const std::string n(name);
    // The .corvpak here is a folder of the source tree, not a packed file: kind "font" and name
    // "num" give assets/bundles/font/num.corvpak/num.font.json.
    const std::filesystem::path file =
        std::filesystem::path(src ? src : ".") / "assets/bundles" / kind / (n + ".corvpak") / (n + "." + kind + ".json");
    // A missing asset is an ordinary answer, so it is told by null and not by a test failure; the
    // resolvers below rely on that to try the next source.
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    auto bytes = engine::files::ReadAllBytes(file);
    std::string error;
    return bytes ? T::Decode(n, std::move(*bytes), error) : nullptr;
}

// A bitmap font the package ships.
inline std::shared_ptr<UIFont> ShippedFont(std::string_view name) { return ShippedAsset<UIFont>("font", name); }

// An atlas the package ships, named in any case: its own bundle (assets/bundles/atlas), else
// the UI bundle the dynamic loads read (assets/bundles_ui/texture/NAME.prefab).
inline std::shared_ptr<UIAtlas> ShippedAtlas(std::string_view name) {
    // Tries the name as written first, then in lower case, then the UI bundle, whose folder and
    // file are looked up in lower case only.
    if (auto atlas = ShippedAsset<UIAtlas>("atlas", name)) return atlas;
    std::string lower(name);
    // The cast matters for bytes above 127: std::tolower is undefined for a negative char.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (lower.empty() || !engine::paths::IsSafeRelativeName(lower)) return nullptr;
    if (auto atlas = ShippedAsset<UIAtlas>("atlas", lower)) return atlas;
    const char* src = std::getenv("CORV_SOURCE_DIR");
    // For "AllIcon_Atlas" this is
    // assets/bundles_ui/texture/allicon_atlas.prefab.corvpak/allicon_atlas.atlas.json.
    const std::filesystem::path file = std::filesystem::path(src ? src : ".") / "assets/bundles_ui/texture" /
                                       (lower + ".prefab.corvpak") / (lower + ".atlas.json");
    if (!std::filesystem::is_regular_file(file)) return nullptr;
    auto bytes = engine::files::ReadAllBytes(file);
    std::string error;
    // Decoded under the name the caller used, capitals included, although the file was found by
    // the lowered one.
    return bytes ? UIAtlas::Decode(std::string(name), std::move(*bytes), error) : nullptr;
}

// Makes templates instantiated from now on take the package's atlases (the resolver before it
// answers everything else); gives that previous resolver back, to restore.
inline engine::AssetResolver ResolveShippedAtlases() {
    // The capture is evaluated before SetAssetResolver runs, so `outer` is the resolver being
    // replaced and not this lambda, which would call itself without end.
    return engine::SetAssetResolver(
        [outer = engine::GetAssetResolver()](std::string_view kind, std::string_view path,
                                             std::type_index wanted) -> std::shared_ptr<void> {
            // The result travels as shared_ptr<void>, so the wanted type is compared exactly
            // before a UIAtlas is handed out. An atlas the package lacks falls through to the
            // outer resolver.
            if (kind == "atlas" && wanted == std::type_index(typeid(UIAtlas)))
                if (auto atlas = ShippedAtlas(path)) return atlas;
            return outer ? outer(kind, path, wanted) : nullptr;
        });
}

// Base of tests that open panels. `rt` is the first member, so it is constructed before the others
// and destroyed after them; the object references below it never outlive the runtime.
class UiFixture : public ::testing::Test {
protected:
    // The lambda needs the resolver it replaces, which is known only when SetAssetResolver
    // returns. It therefore captures a shared holder that is still empty, and the assignment fills
    // it.
    void SetUp() override {
        // Templates get the package's digit fonts and atlases, as the game's built-in assets give them.
        auto previous = std::make_shared<engine::AssetResolver>();
        *previous = engine::SetAssetResolver(
            [previous](std::string_view kind, std::string_view path, std::type_index wanted) -> std::shared_ptr<void> {
                // A font the package lacks ends here as null, while a missing atlas goes on to the
                // previous resolver.
                if (kind == "font" && wanted == std::type_index(typeid(UIFont))) return ShippedFont(path);
                if (kind == "atlas" && wanted == std::type_index(typeid(UIAtlas)))
                    if (auto atlas = ShippedAtlas(path)) return atlas;
                return *previous ? (*previous)(kind, path, wanted) : nullptr;
            });
        previousResolver_ = previous;
        previousPackage_ = engine::paths::PackageFolder();
        previousData_ = engine::paths::DataFolder();
        // The process id keeps test processes running side by side apart. The test's name comes
        // without its suite, so tests of the same name in one process share the folder, one after
        // the other.
        root_ = std::filesystem::temp_directory_path() /
                ("corv_ui_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier test of the same name may have left, so old templates cannot be
        // loaded by mistake.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "package" / "UIPrefabs");
        std::filesystem::create_directories(root_ / "data");
        engine::paths::SetPackageFolder(root_ / "package");
        engine::paths::SetDataFolder(root_ / "data");
        // Reset before the two hooks below are set, so that it cannot undo them. They capture this
        // fixture and must be gone before it is; TearDown resets the host again for that.
        PadHost::Reset();
        PadHost::PlayUISound = [this] { ++sounds; };
        PadHost::Linkfun = [this](const std::string& url, PadConst::OpenUiType t) { links.emplace_back(url, t); };
        PadBase::ResetStatics();
        // Tests reuse panel names with different JSON; a template cached by an earlier test would
        // hide the one written here.
        GUIManager::ClearTemplateCache();
        ILH::GeneralPadManager::Reset();
        DynamicUIManager::Reset();
        // Dynamic UI copies are entities of an entity manager, as in the game.
        entities_ = std::make_unique<EntityManager>();
        DynamicUIEntityManager::LinkDynamicUILoads();
        // Bundle panels and models load through a bundle manager, as in the game (empty
        // manifests: the test bundles have no dependencies).
        AssetBundles::AssetBundleManager::ResetForTests();
        bundles_ = engine::GameObject::Create("GameManager");
        bundles_->AddComponent<AssetBundles::AssetBundleManager>();
        AssetBundles::AssetBundleManager::SetManifest(
            std::make_shared<engine::AssetBundleManifest>("assetbundles_androidui",
                                                          std::vector<engine::AssetBundleManifest::Entry>{}),
            AssetBundles::eAssetbundleType::UI);
        AssetBundles::AssetBundleManager::SetManifest(
            std::make_shared<engine::AssetBundleManifest>("assetbundles_android",
                                                          std::vector<engine::AssetBundleManifest::Entry>{}),
            AssetBundles::eAssetbundleType::Normal);
        AssetBundles::AssetBundleManager::SetSourceAssetBundleDirectory();
        // Adapts a bundle load to the three calls GeneralPadManager wants: is it done, the
        // instance, release. With no manager or no load handle the panel has no load at all. The
        // three closures share one raw handle, so the release has to be the last one called.
        ILH::GeneralPadManager::CreatePanel = [](const std::string& path) -> std::optional<ILH::GeneralPadManager::PanelLoad> {
            AssetBundles::AssetBundleManager* m = AssetBundles::AssetBundleManager::Instance();
            AssetBundles::ABLoadInfo* h = m ? m->CreatePanel(path, "", false, false) : nullptr;
            if (!h) return std::nullopt;
            return ILH::GeneralPadManager::PanelLoad{
                [h] { return h->IsDone(); },
                [h] { return h->AssetOjbect ? h->AssetOjbect->instance : engine::Ref<engine::GameObject>(); },
                [h] {
                    // The asset object is reached through the load info, so it is released first.
                    if (h->AssetOjbect) AssetBundles::LoadedAssetOjbect::Release(h->AssetOjbect);
                    AssetBundles::ABLoadInfo::Release(h);
                }};
        };

        // The bundle manager polls bundle loads once per frame in the game.
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::bundle::PollAll(); });
        uiRoot = engine::GameObject::Create("UI Root");
        ui = uiRoot->AddComponent<GUIManager>();
        // Both panel managers hang their panels under this one object, wherever a panel was opened
        // from.
        engine::Ref<engine::GameObject> camera = engine::GameObject::Create("Camera", uiRoot->transform());
        ui->UIParent = camera->transform();
        ILH::GeneralPadManager::SetPanelParent(camera->transform());
        // These ids must stay the same as the list in TearDown, or the recorder stays registered
        // after it is destroyed.
        static constexpr uint16_t kMain[] = {39121, 39118, 39038};
        CorvEventFrame::UIBase::RegistSelf(&mainScreen, kMain);
        // Kept as a member because the same callback is needed again to remove the event.
        logo_ = GameCallBack<bool>([this](bool v) { logo.push_back(v); });
        GameEvents::AddGameEvent(eGameEventTypes::ShowPadLoadResouseLogo, logo_);
    }

    // Runs in two halves: first whatever points into this fixture is taken out of the globals,
    // then the folders and the resolver go back. The temporary folder is deleted last, when the
    // package path no longer names it.
    void TearDown() override {
        static constexpr uint16_t kMain[] = {39121, 39118, 39038};
        CorvEventFrame::UIBase::UnRegistSelf(&mainScreen, kMain);
        GameEvents::RemoveGameEvent(eGameEventTypes::ShowPadLoadResouseLogo, logo_);
        PadBase::ResetStatics();
        PadHost::Reset();
        ILH::GeneralPadManager::CreatePanel = nullptr;
        DynamicUIManager::Reset();
        entities_.reset();
        AssetBundles::AssetBundleManager::ResetForTests();
        engine::paths::SetPackageFolder(previousPackage_);
        engine::paths::SetDataFolder(previousData_);
        if (previousResolver_) engine::SetAssetResolver(*previousResolver_);
        std::error_code ec;
        // The error_code form does not throw, so a file that cannot be deleted does not fail the
        // test.
        std::filesystem::remove_all(root_, ec);
    }

    void WriteTemplate(const std::string& name, const std::string& json) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete when the caller loads it.
        std::ofstream(root_ / "package" / "UIPrefabs" / (name + ".json")) << json;
    }
    void WritePanel(const std::string& name, const std::string& padFields = "{}", const std::string& children = "[]") {
        WriteTemplate(name, PanelJson(name, padFields, children));
    }

    // A panel made directly from its template, as if already loaded by its opener.
    engine::Ref<PadBase> MakePanel(const std::string& name) {
        // Writes a default template over one of the same name, then loads it. Any line the load
        // logs becomes a test failure, so a broken template shows up here and not later in the
        // test.
        WritePanel(name);
        engine::LogCapture cap;
        engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>(name);
        for (auto& l : cap.Lines()) ADD_FAILURE() << l.message;
        // Hidden but done is the state of a panel whose load has finished and which has not been
        // opened yet.
        p->gameObject()->SetActive(false);
        p->IsDone = true;
        return p;
    }

    std::filesystem::path packageDir() const { return root_ / "package"; }
    // The package's bundle folder, where the dynamic UI loader finds its bundles.
    std::filesystem::path bundleDir() const { return packageDir() / "assetbundles_android"; }

    // A bundle file holding one asset.
    void WriteBundle(const std::filesystem::path& file, const std::string& asset, engine::AssetKind kind,
                     std::vector<uint8_t> bytes, const std::string& path) {
        // The writer takes the file's stem as its name, "a" for a.corvpak. A failed ASSERT leaves
        // this helper only; the calling test goes on.
        engine::BundleWriter w(file.stem().string());
        std::string error;
        ASSERT_TRUE(w.Add(path, kind, std::move(bytes), asset, error)) << error;
        ASSERT_TRUE(w.WriteTo(file, error)) << error;
    }
    void WriteJsonBundle(const std::string& folder, const std::string& asset, engine::AssetKind kind,
                         const std::string& json, const std::string& extension) {
        // Folder "x", asset "a" and extension ".atlas.json" give the file x/a.corvpak with the
        // entry path a.atlas.json.
        WriteBundle(bundleDir() / folder / (asset + ".corvpak"), asset, kind,
                    std::vector<uint8_t>(json.begin(), json.end()), asset + extension);
    }
    // A panel bundle as the bundle manager opens it: "panel/<lower name>.prefab.corvpak".
    void WritePanelBundle(const std::string& lowerName, const std::string& json) {
        // Nothing here lowers the name, so the caller must pass it in lower case. Unlike
        // WriteBundle, the writer's name includes the folder and the extension.
        const std::string rel = "panel/" + lowerName + ".prefab.corvpak";
        std::filesystem::create_directories(bundleDir() / "panel");
        engine::BundleWriter w(rel);
        std::string error;
        ASSERT_TRUE(w.Add(lowerName + ".prefab.json", engine::AssetKind::Template,
                          std::vector<uint8_t>(json.begin(), json.end()), lowerName, error))
            << error;
        ASSERT_TRUE(w.WriteTo(bundleDir() / rel, error)) << error;
    }
    void WriteTexture(const std::string& name) {
        // One opaque red pixel, the smallest picture that still goes through the real PNG encoder.
        engine::image::Image img{1, 1, {255, 0, 0, 255}};
        std::string error;
        std::vector<uint8_t> png = engine::image::EncodePng(img, error);
        ASSERT_FALSE(png.empty()) << error;
        WriteBundle(bundleDir() / "texture" / (name + ".corvpak"), name, engine::AssetKind::Texture, png,
                    name + ".png");
    }

    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> uiRoot;
    engine::Ref<GUIManager> ui;
    MsgRecorder mainScreen;
    std::vector<bool> logo;
    int sounds = 0;
    std::vector<std::pair<std::string, PadConst::OpenUiType>> links;

private:
    std::filesystem::path root_, previousPackage_, previousData_;
    // Null until SetUp has replaced the resolver; TearDown restores only when it is set.
    std::shared_ptr<engine::AssetResolver> previousResolver_;
    engine::Ref<engine::GameObject> bundles_;
    std::unique_ptr<EntityManager> entities_;
    GameCallBack<bool> logo_;
};

}  // namespace uitest
