// The bridge's wrappers with the real runtime: script protocol messages over the coded
// streams, world-object components, and script delegates handed to compiled code.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/web/WebRequest.h"
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "LoadedScriptsFixture.h"
#include "hotfix/HFManager.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "hotfix/bridge/MessageAdaptors.h"
#include "hotfix/manager/GeneralScriptBehaviour.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/login.pb.h"
#include "scripthost/ScriptRuntime.h"
#include "hotfix/manager/GeneralObjectControllerComponentBase.h"
#include "world/entity/controller/GeneralObjectController.h"
#include "hotfix/bridge/CompiledViews.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"

class BagItem;

namespace {

namespace fs = std::filesystem;
using ILH::bridge::ConvertDelegate;

class BridgeTest : public LoadedScriptsFixture {
protected:
    std::string Text(const char* type, const char* method) {
        return std::any_cast<std::string>(manager->Invoke(type, method, {}));
    }
    MonoObject* ScriptObject(const char* type, const char* method) {
        auto h = std::any_cast<std::shared_ptr<scripthost::GcHandle>>(manager->Invoke(type, method, {}));
        kept.push_back(h);
        return h->get();
    }

    std::vector<std::shared_ptr<scripthost::GcHandle>> kept;
};

TEST_F(BridgeTest, AScriptMessageWritesAndReadsTheWireFormatOfTheCompiledMessages) {
    auto msg = manager->CreateInstance<Corv::Proto::IMessage>("ProtoProbe");
    ASSERT_NE(msg, nullptr);
    std::vector<std::uint8_t> bytes = ILH::bridge::EncodeMessage(*msg);
    // Field 1 of the compiled message has the same number and type.
    Com::Message::C_GM_COMMAND compiled;
    ASSERT_TRUE(compiled.ParseFromArray(bytes.data(), int(bytes.size())));
    EXPECT_EQ(compiled.command(), "script text");

    // A compiled message's bytes, with a field the script does not know before its own.
    std::string wire;
    wire += char(0x18);
    wire += char(0x05);  // field 3 varint: skipped
    compiled.set_command("从服务器");
    wire += compiled.SerializeAsString();
    wire += char(0x10);
    wire += char(42);  // field 2 varint
    ILH::bridge::DecodeMessage(*msg, {reinterpret_cast<const std::uint8_t*>(wire.data()), wire.size()});
    EXPECT_EQ(Text("ProtoProbe", "LastText"), "从服务器/42");

    // A truncated message is refused with the script's reader error.
    const std::uint8_t cut[] = {0x0a, 0x09, 'a'};
    EXPECT_THROW(ILH::bridge::DecodeMessage(*msg, cut), scripthost::ScriptException);
}

TEST_F(BridgeTest, AMessageClassWithoutItsMethodFailsTheSameWayEachTime) {
    auto msg = manager->CreateInstance<Corv::Proto::IMessage>("NoSizeProbe");
    ASSERT_NE(msg, nullptr);
    for (int i = 0; i < 2; ++i) {
        try {
            msg->CalculateSize();
            FAIL() << "no exception";
        } catch (const scripthost::ScriptException& e) {
            EXPECT_STREQ(e.what(), "can't find the method: NoSizeProbe.CalculateSize:Corv.Proto.IMessage, paramCount=0");
        }
    }
    // A message whose size and bytes disagree never reaches a frame.
    auto lying = manager->CreateInstance<Corv::Proto::IMessage>("LyingSizeProbe");
    ASSERT_NE(lying, nullptr);
    EXPECT_THROW(ILH::bridge::EncodeMessage(*lying), std::runtime_error);
}

TEST_F(BridgeTest, AWorldObjectComponentForwardsByNameAndAnswersTheDefaultsOtherwise) {
    auto comp = manager->CreateInstance<GeneralObjectControllerComponentBase>("ObjCompProbe");
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->Name(), "Grave");
    EXPECT_TRUE(comp->HasEventFlag(GeneralObjectControllerComponentBase::EF_OnDeath));
    EXPECT_FALSE(comp->HasEventFlag(GeneralObjectControllerComponentBase::EF_OnShiedStateEnter));
    comp->OnDeath(2, 17, "9001");
    EXPECT_EQ(Text("ObjCompProbe", "Calls"), "OnDeath(2,17,9001),");
    EXPECT_TRUE(comp->HasFunnyIdle());
    EXPECT_TRUE(comp->OnShiedStateEnter());  // no such method: the default
    comp->OnShowHideCoreModel(true);         // nothing to forward to
    // A bool operation whose script method answers something else is a cast error.
    EXPECT_THROW(comp->OnShieldStateExit(), scripthost::ScriptException);
    // After a failed call that operation answers its default, without calling the script again.
    EXPECT_TRUE(comp->OnShieldStateExit());
    EXPECT_EQ(Text("ObjCompProbe", "Calls"), "OnDeath(2,17,9001),Exit,");
    // A class of another base is not made as a world-object component.
    EXPECT_EQ(manager->CreateInstance<GeneralObjectControllerComponentBase>("ProtoProbe"), nullptr);
}

// A script component answers its owner as a world object, on both sides, when the owner is one.
TEST_F(BridgeTest, AScriptComponentAnswersItsWorldObjectOwner) {
    auto comp = manager->CreateInstance<GeneralObjectControllerComponentBase>("OwnedCompProbe");
    ASSERT_NE(comp, nullptr);
    EXPECT_EQ(comp->controller(), nullptr);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("grave");
    engine::Ref<GeneralObjectController> grave = go->AddComponent<GeneralObjectController>();
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("other");
    engine::Ref<engine::Transform> plain = other->transform();
    struct Case {
        const char* what;
        const char* className;
        const engine::Object* owner;
        GeneralObjectController* controller;
    } cases[] = {
        {"a world object", "GeneralObjectController", grave.get(), grave.get()},
        {"an owner of another kind", "Corv.Transform", plain.get(), nullptr},
        {"a world object again", "GeneralObjectController", grave.get(), grave.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto owner = std::make_shared<scripthost::GcHandle>(ILH::bridge::ComponentHandleToScript(c.className, *c.owner));
        manager->Invoke("OwnedCompProbe", "Own", {owner});
        EXPECT_EQ(comp->controller(), c.controller);
        EXPECT_EQ(Text("OwnedCompProbe", "HasController"), c.controller ? "yes" : "no");
    }
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(other);
}

TEST_F(BridgeTest, ScriptDelegatesBecomeCompiledCallablesCheckedWhenCalled) {
    auto intAction = ConvertDelegate<std::function<void(int)>>(ScriptObject("DelegateProbe", "IntAction"));
    intAction(5);
    EXPECT_EQ(Text("DelegateProbe", "Seen"), "int 5,");
    auto compare = ConvertDelegate<std::function<int(const std::string&, const std::string&)>>(
        ScriptObject("DelegateProbe", "Compare"));
    EXPECT_EQ(compare("long", "ab"), 2);
    // The conversion keeps any delegate; another shape fails only when called.
    auto wrong = ConvertDelegate<std::function<void(bool)>>(ScriptObject("DelegateProbe", "IntAction"));
    try {
        wrong(true);
        FAIL() << "no exception";
    } catch (const scripthost::ScriptException& e) {
        EXPECT_EQ(e.typeName(), "System.InvalidCastException");
    }
    EXPECT_EQ(Text("DelegateProbe", "Seen"), "int 5,");
    // Key/value pairs cross as the runtime's pair structs, script objects in them kept alive.
    using Obj = std::shared_ptr<scripthost::GcHandle>;
    auto sum = ConvertDelegate<std::function<int(std::pair<int, int>)>>(ScriptObject("DelegateProbe", "PairSum"));
    EXPECT_EQ(sum({4, 2}), 42);
    auto value = ConvertDelegate<std::function<Obj(std::pair<int, Obj>)>>(ScriptObject("DelegateProbe", "PairValue"));
    Obj text = std::make_shared<scripthost::GcHandle>(ScriptObject("DelegateProbe", "Box"));
    Obj back = value({7, text});
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get(), text->get());
    EXPECT_FALSE(value({7, nullptr}));
    auto isBox = ConvertDelegate<std::function<bool(std::pair<int, Obj>)>>(ScriptObject("DelegateProbe", "PairKeyIsBox"));
    EXPECT_TRUE(isBox({1, text}));
    EXPECT_FALSE(isBox({0, text}));
    EXPECT_FALSE(isBox({1, nullptr}));
    // Bag items cross as native objects: the same item comes back.
    auto itemOf = ConvertDelegate<std::function<BagItem*(std::pair<int, void*>)>>(ScriptObject("DelegateProbe", "NativePairValue"));
    int stands = 0;  // any client object: only its handle crosses
    BagItem* const item = reinterpret_cast<BagItem*>(&stands);
    EXPECT_EQ(itemOf({301, item}), item);
    EXPECT_EQ(itemOf({0, item}), nullptr);
    // Script messages and script behaviours cross as themselves; compiled ones have no script form.
    auto make = ConvertDelegate<std::function<std::shared_ptr<Corv::Proto::IMessage>()>>(
        ScriptObject("DelegateProbe", "MakeMessage"));
    std::shared_ptr<Corv::Proto::IMessage> made = make();
    ASSERT_NE(made, nullptr);
    EXPECT_NO_THROW(ILH::bridge::EncodeMessage(*made));
    auto isProbe = ConvertDelegate<std::function<bool(Corv::Proto::IMessage*)>>(ScriptObject("DelegateProbe", "IsProbe"));
    EXPECT_TRUE(isProbe(made.get()));
    EXPECT_FALSE(isProbe(nullptr));
    auto seeBeh = ConvertDelegate<std::function<void(ILH::GeneralScriptBehaviour*)>>(ScriptObject("DelegateProbe", "SeeBehaviour"));
    std::shared_ptr<ILH::GeneralScriptBehaviour> scriptBeh = manager->CreateInstance<ILH::GeneralScriptBehaviour>("HostProbe");
    ASSERT_NE(scriptBeh, nullptr);
    seeBeh(scriptBeh.get());
    auto seeWith = ConvertDelegate<std::function<void(ILH::GeneralScriptBehaviour*, Obj)>>(
        ScriptObject("DelegateProbe", "SeeBehaviourWith"));
    seeWith(scriptBeh.get(), text);
    // An activity result from the Java side: its data as text.
    auto activity = ConvertDelegate<std::function<void(int, int, const std::string&)>>(
        ScriptObject("DelegateProbe", "ActivityResult"));
    activity(3, -1, "pic.png");
    EXPECT_EQ(Text("DelegateProbe", "Seen"), "int 5,beh HostProbe,beh HostProbe a text,activity 3/-1 pic.png,");
    ILH::GeneralScriptBehaviour compiled;
    EXPECT_THROW(seeBeh(&compiled), std::invalid_argument);
    // One row for the scene-object action, 39 convertors and 49 general shapes.
    EXPECT_EQ(ILH::bridge::DelegateConversions().size(), 89u);
    std::size_t unbuilt = 0;
    for (const auto& row : ILH::bridge::DelegateConversions())
        if (!row.convert) {
            ++unbuilt;
            EXPECT_STRNE(row.owner, "") << row.target;
        }
    EXPECT_GT(unbuilt, 0u);
}

TEST_F(BridgeTest, ScriptCodeSendsByNameOnlyAndCannotKeepAStream) {
    EXPECT_EQ(Text("SendProbe", "NoName"), "refused");
    {
        engine::LogCapture log;
        EXPECT_EQ(Text("SendProbe", "Offline"), "done");  // not connected: logged, nothing sent
        EXPECT_TRUE(log.Contains("connect error C_GM_COMMAND"));
    }
    {
        engine::LogCapture log;
        auto& client = NetSocket::NetworkManager::ClientHandle();
        const bool wasEncrypt = client.IsEncrypt;
        EXPECT_EQ(Text("SendProbe", "Doors"), "same") << "the scramble hands the script's own bytes back";
        EXPECT_EQ(NetSocket::ClientHandler::GetMsgId("C_SCRIPT_ONLY_PROBE"), 98765);
        EXPECT_TRUE(client.IsEncrypt);
        EXPECT_TRUE(log.Contains("n connect error")) << "the raw send reached the connection";
        EXPECT_TRUE(log.Contains("You are not connected. Request cannot be send: ")) << "the text send reached it";
        client.IsEncrypt = wasEncrypt;
    }
    EXPECT_EQ(Text("SendProbe", "KeptStream"), "disposed");
    EXPECT_EQ(std::any_cast<int>(manager->Invoke("SendProbe", "Roundtrip", {})), 300);
}

TEST_F(BridgeTest, AMessageNestedTooDeepIsRefused) {
    auto tree = manager->CreateInstance<Corv::Proto::IMessage>("TreeProbe");
    ASSERT_NE(tree, nullptr);
    // Field 1 holding field 1 holding ... n levels deep.
    auto nest = [](int n) {
        std::string m;
        for (int i = 0; i < n; ++i) {
            std::string outer;
            outer += char(0x0a);
            google::protobuf::io::StringOutputStream raw(&outer);
            {
                google::protobuf::io::CodedOutputStream out(&raw);
                out.WriteVarint32(std::uint32_t(m.size()));
                out.WriteRaw(m.data(), int(m.size()));
            }
            m = outer;
        }
        return std::vector<std::uint8_t>(m.begin(), m.end());
    };
    EXPECT_NO_THROW(ILH::bridge::DecodeMessage(*tree, nest(20)));
    EXPECT_THROW(ILH::bridge::DecodeMessage(*tree, nest(300)), std::exception);
}

}  // namespace
