// The hot-fix manager with the real runtime: the signed test script loads, runs its entry and
// fills slots; every damaged or foreign file loads nothing and the sequence still goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "hotfix/HFFile.h"
#include "hotfix/HFManager.h"
#include "hotfix/FillSlot.h"
#include "hotfix/Hook.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "scripthost/ScriptRuntime.h"

// Patchable functions of a stand-in class.
class HFProbe {
public:
    static int Add(int a, int b) {
        CORV_HOTFIX_HOOK(int, "__HFProbe__Add_Int32_Int32_Int32__Delegate", nullptr, a, b);
        return a + b;
    }
    std::string Name(int n) {
        CORV_HOTFIX_HOOK(std::string, "__HFProbe__Name_Int32_String__Delegate", this, n);
        return "compiled";
    }
    static engine::Vector3 Move(engine::Vector3 v) {
        CORV_HOTFIX_HOOK(engine::Vector3, "__HFProbe__Move_Vector3_Vector3__Delegate", nullptr, v);
        return v;
    }
    static int Odd(const std::map<int, int>& m) {
        CORV_HOTFIX_HOOK(int, "__HFProbe__Odd_map_Int32__Delegate", nullptr, m);
        return int(m.size());
    }
    // A panel's handling of UI messages.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) {
        CORV_HOTFIX_HOOK(void, "__HFProbe__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
        handled = msg.msgId;
    }
    int handled = 0;
};

// A compiled class that a script class shares its name with.
class HFStaticProbe : public engine::Object {
public:
    static int Which() { return 1; }
};
CORV_TYPE(HFStaticProbe, HFStaticProbe, engine::StaticMethod("Which", &HFStaticProbe::Which));

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const char* path) {
    auto b = engine::files::ReadAllBytes(path);
    return b ? *b : Bytes{};
}
// Real seconds a load may take on a loaded machine.
constexpr double kLoadWaitSeconds = 30;

std::string ReadText(const char* path) {
    auto t = engine::files::ReadAllText(path);
    return t ? *t : std::string();
}

class HFManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/corv_hf_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        fs::create_directories(tmp / "data" / "assetbundles_android");
        fs::create_directories(tmp / "package" / "assetbundles_android" / "texture");
        engine::paths::SetDataFolder(tmp / "data");
        engine::paths::SetPackageFolder(tmp / "package");
        engine::Settings::DeleteAll();
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] {
            engine::bundle::PollAll();
            engine::web::PollAll();
        });
        ILH::HFManager::ResetForTests();
        ILH::HFManager::AfterScripts = [this] { ++after; };
    }
    void TearDown() override {
        ILH::HFManager::AfterScripts = nullptr;
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
    void Put(const Bytes& file) {
        std::ofstream(tmp / "package" / "assetbundles_android" / "texture" / "hf.corvpak", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
    // Starts the manager (its start runs the load) and runs frames until what follows the
    // scripts has run `times` times in all, bounded by the wall clock (the file comes through a
    // web request).
    bool RunLoad(int times = 1) {
        if (!manager) manager = engine::GameObject::Create("HFManager")->AddComponent<ILH::HFManager>().get();
        else manager->Load();
        return engine::Runtime::PumpUntil([&] { return after >= times; }, kLoadWaitSeconds);
    }
    std::any Script(const std::string& method, std::vector<std::any> args = {}) {
        return manager->Invoke("SlotScript", method, args);
    }
    static Bytes Seal(const Bytes& bundle, const char* keyFile, const std::string& cryptKey = CORV_HF_CRYPT_KEY) {
        std::string error;
        Bytes out = ILH::SealHFFile(bundle, ReadText(keyFile), cryptKey, error);
        EXPECT_FALSE(out.empty()) << error;
        return out;
    }

    engine::testing::RuntimeFixture rt;
    fs::path tmp;
    int after = 0;
    ILH::HFManager* manager = nullptr;
};

TEST_F(HFManagerTest, SignedScriptRunsItsEntryReportsItsVersionAndPatchesTheProbe) {
    Put(ReadFile(CORV_HF_TEST_FILE));
    engine::LogCapture log;
    ASSERT_TRUE(RunLoad());
    EXPECT_EQ(ILH::HFManager::dllVer, "7.7.7-test");
    EXPECT_TRUE(log.Contains("ILH Begin Load"));
    EXPECT_TRUE(log.Contains("ILH Load From StreamingAsset"));
    EXPECT_TRUE(log.Contains("test script patched TestHF"));
    EXPECT_TRUE(log.Contains("ver 7.7.7-test"));
    EXPECT_FALSE(log.Contains("No ILH"));
    EXPECT_EQ(std::any_cast<int>(Script("Starts")), 1);

    // A second load neither reloads nor restarts the script; what follows runs again.
    ASSERT_TRUE(RunLoad(2));
    EXPECT_EQ(std::any_cast<int>(Script("Starts")), 1);
}

TEST_F(HFManagerTest, ScriptFillsStaticAndInstanceSlotsRefusesMismatchesAndClears) {
    Put(ReadFile(CORV_HF_TEST_FILE));
    ASSERT_TRUE(RunLoad());
    HFProbe probe;

    Script("FillAdd");
    EXPECT_EQ(HFProbe::Add(3, 4), 12);
    Script("FillName");
    EXPECT_EQ(probe.Name(5), "self:5");
    Script("FillMove");
    engine::Vector3 moved = HFProbe::Move({1, 2, 3});
    EXPECT_FLOAT_EQ(moved.x, 2);
    EXPECT_FLOAT_EQ(moved.y, 4);
    EXPECT_FLOAT_EQ(moved.z, -3);
    EXPECT_EQ(std::any_cast<std::string>(Script("Types", {std::string("__HFProbe__Add_Int32_Int32_Int32__Delegate")})),
              "System.Int32(System.Object,System.Int32,System.Int32)");
    EXPECT_TRUE(std::any_cast<bool>(Script("HasValue", {std::string("__HFProbe__Add_Int32_Int32_Int32__Delegate")})));

    // A script exception passes to the caller of the patched function.
    Script("FillAddThrowing");
    try {
        HFProbe::Add(1, 1);
        ADD_FAILURE() << "no exception";
    } catch (const scripthost::ScriptException& e) {
        EXPECT_EQ(e.typeName(), "System.InvalidOperationException");
        EXPECT_NE(std::string(e.what()).find("script says no"), std::string::npos);
    }

    {
        engine::LogCapture log;
        std::string wrong = std::any_cast<std::string>(Script("TryWrongShape"));
        EXPECT_NE(wrong.find("parameter 1 is System.String"), std::string::npos) << wrong;
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "refused the script delegate"));
        std::string odd = std::any_cast<std::string>(Script("TryOdd"));
        EXPECT_NE(odd.find("cannot carry"), std::string::npos) << odd;
    }
    // The refused delegate left the slot as it was (still the throwing one).
    EXPECT_THROW(HFProbe::Add(1, 1), scripthost::ScriptException);

    Script("Clear", {std::string("__HFProbe__Add_Int32_Int32_Int32__Delegate")});
    EXPECT_EQ(HFProbe::Add(3, 4), 7);
    EXPECT_FALSE(std::any_cast<bool>(Script("HasValue", {std::string("__HFProbe__Add_Int32_Int32_Int32__Delegate")})));
    Script("Clear", {std::string("__HFProbe__Name_Int32_String__Delegate")});
    EXPECT_EQ(probe.Name(5), "compiled");
    EXPECT_TRUE(std::any_cast<bool>(Script("Missing")));
    EXPECT_TRUE(std::any_cast<bool>(Script("Listed", {std::string("__ILH_HFManager__TestHF_Void__Delegate")})));
}

// A fix that takes a panel's message handling over reads the message's id and its values.
TEST_F(HFManagerTest, AScriptFillingAProcessEventSlotReadsTheMessagesValues) {
    Put(ReadFile(CORV_HF_TEST_FILE));
    ASSERT_TRUE(RunLoad());
    HFProbe probe;
    Script("FillEvent");
    auto* msg = MsgTwoParam<int32_t, std::string>::Allocate(40210, 8, "八");
    probe.ProcessEvent(*msg);
    MsgTwoParam<int32_t, std::string>::Release(msg);
    EXPECT_EQ(std::any_cast<std::string>(Script("EventSeen")), "40210:8:八");
    EXPECT_EQ(probe.handled, 0) << "the replacement ran instead";
    Script("Clear", {std::string("__HFProbe__ProcessEvent_MsgBase_Void__Delegate")});
    CorvEventFrame::MsgBase bare(40211);
    probe.ProcessEvent(bare);
    EXPECT_EQ(probe.handled, 40211);
}

TEST_F(HFManagerTest, InvokeStaticPrefersTheCompiledClass) {
    Put(ReadFile(CORV_HF_TEST_FILE));
    ASSERT_TRUE(RunLoad());
    EXPECT_EQ(std::any_cast<int>(ILH::HFManager::InvokeStatic("HFStaticProbe", "Which", {})), 1);
    EXPECT_EQ(std::any_cast<int>(Script("ViaInvokeStatic")), 1);
    EXPECT_FALSE(ILH::HFManager::InvokeStatic("NoSuchClass", "Start", {}).has_value());
}

TEST_F(HFManagerTest, BeforeTheDomainInvokeAndCreateInstanceGiveNothing) {
    manager = engine::GameObject::Create("HFManager")->AddComponent<ILH::HFManager>().get();
    engine::LogCapture log;
    EXPECT_FALSE(manager->Invoke("SlotScript", "Starts", {}).has_value());
    EXPECT_EQ(manager->CreateInstance<engine::Object>("SlotScript"), nullptr);
    EXPECT_TRUE(log.Contains("no script domain"));
}

// Every refused file loads nothing, keeps the compiled bodies and still reaches what follows.
TEST_F(HFManagerTest, RefusedFilesLoadNothingAndTheSequenceGoesOn) {
    const Bytes dll = ReadFile(CORV_HF_TEST_DLL);
    std::string error;
    const Bytes bundle = ILH::PackHFBundle(dll, error);
    ASSERT_FALSE(bundle.empty()) << error;
    Bytes flipped = bundle;
    flipped[flipped.size() / 2] ^= 0x01;
    Bytes signedFlipped = Seal(bundle, CORV_HF_TEST_KEY);
    // Flip a bundle byte after signing: decrypt, flip, encrypt again.
    {
        Bytes plain = ILH::DesCrypt(signedFlipped, CORV_HF_CRYPT_KEY, false);
        plain[plain.size() - 10] ^= 0x01;
        signedFlipped = ILH::DesCrypt(plain, CORV_HF_CRYPT_KEY, true);
    }
    engine::BundleWriter noText("texture/hf.corvpak");
    ASSERT_TRUE(noText.Add("hf.prefab.json", engine::AssetKind::Template,
                           Bytes{'{', '"', 'r', 'o', 'o', 't', '"', ':', '{', '}', '}'}, "hf", error))
        << error;
    noText.SetMainAsset("hf");
    Bytes noTextBundle = *noText.Finish(error);
    Bytes good = ReadFile(CORV_HF_TEST_FILE);
    // Cut inside a cipher block, so that no byte of chance can end it in valid padding.
    Bytes truncated(good.begin(), good.begin() + long(good.size() / 2 / 8 * 8 + 3));

    struct Case {
        const char* name;
        Bytes file;
        std::string cryptKey;  // empty: the build's
        const char* logged;
        const char* orLogged = nullptr;  // the other line that may say it
    };
    const Case cases[] = {
        {"unsigned", ILH::DesCrypt(bundle, CORV_HF_CRYPT_KEY, true), "", "ilh file error"},
        {"flipped byte", signedFlipped, "", "ilh file error"},
        {"other key", Seal(bundle, CORV_HF_OTHER_KEY), "", "ilh file error"},
        {"truncated", truncated, "", "CryptBytes error"},
        // Decrypted with another key, the file's last block ends in valid padding about once in
        // 256 builds (the signed file differs per build): its bytes are then refused as unsigned.
        {"wrong DES key", good, "wrongkey", "CryptBytes error", "ilh file error"},
        {"no text asset", Seal(noTextBundle, CORV_HF_TEST_KEY), "", "ilh data error"},
        {"garbage bundle", Seal(flipped, CORV_HF_TEST_KEY), "", "ilh file error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ILH::HFManager::ResetForTests();
        if (!c.cryptKey.empty()) engine::Settings::SetString("HotFix.CryptKey", c.cryptKey);
        else engine::Settings::DeleteKey("HotFix.CryptKey");
        Put(c.file);
        engine::LogCapture log;
        const int before = after;
        if (manager) manager->Load();
        else manager = engine::GameObject::Create("HFManager")->AddComponent<ILH::HFManager>().get();
        engine::Runtime::PumpUntil([&] { return after != before; }, kLoadWaitSeconds);
        EXPECT_EQ(after, before + 1);
        EXPECT_TRUE(log.Contains(c.logged) || (c.orLogged && log.Contains(c.orLogged)));
        EXPECT_TRUE(log.Contains("No ILH"));
        EXPECT_FALSE(log.Contains("script assembly loaded"));
        EXPECT_EQ(ILH::HFManager::dllVer, "");
        // The DES key is never logged.
        EXPECT_FALSE(log.Contains(CORV_HF_CRYPT_KEY));
    }
}

TEST_F(HFManagerTest, NoFileShowsItAndGoesOn) {
    engine::LogCapture log;
    ASSERT_TRUE(RunLoad());
    EXPECT_TRUE(log.Contains("No ILH"));
}

}  // namespace

namespace {

TEST_F(HFManagerTest, TheDataFolderCopyWinsOverThePackage) {
    Put(Bytes(100, 0x42));  // the package copy is garbage
    fs::create_directories(tmp / "data" / "assetbundles_android" / "texture");
    fs::copy_file(CORV_HF_TEST_FILE, tmp / "data" / "assetbundles_android" / "texture" / "hf.corvpak");
    engine::LogCapture log;
    ASSERT_TRUE(RunLoad());
    EXPECT_TRUE(log.Contains("ILH Load From Local"));
    EXPECT_EQ(ILH::HFManager::dllVer, "7.7.7-test");
}

}  // namespace

// A patched creation callback replaces the manager's own: the object is not kept across scene
// loads.
TEST(HFManagerSlots, ThePatchedCreationCallbackRunsInsteadOfTheManagersOwn) {
    engine::testing::RuntimeFixture rt;
    constexpr const char* kAwake = "__ILH_HFManager__Awake_Void__Delegate";
    ASSERT_NE(hotfix::ILHFieldDelegateName::Find(kAwake), nullptr);
    int calls = 0;
    void* seen = nullptr;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kAwake, [&](void* self) { ++calls, seen = self; }));
    auto go = engine::GameObject::Create("HFManager");
    auto m = go->AddComponent<ILH::HFManager>();
    hotfix::ClearSlot(kAwake);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, static_cast<void*>(m.get()));
    EXPECT_NE(go->sceneId(), engine::kDontDestroyOnLoadScene);
    engine::DestroyImmediate(go);
    auto own = engine::GameObject::Create("HFManager");
    own->AddComponent<ILH::HFManager>();  // the empty slot: the manager's own callback
    EXPECT_EQ(own->sceneId(), engine::kDontDestroyOnLoadScene);
}

