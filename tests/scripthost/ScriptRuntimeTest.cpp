/*
 * Runs a script assembly on the real Mono runtime and checks calls in both directions between
 * native code and scripts. The fixture takes the one shared runtime, registers a native function,
 * loads the assembly once per process and looks up the class whose static methods the tests call.
 * Tests then find a method by name and parameter count, invoke it and unbox or convert the result.
 * Failed lookups give null, while script exceptions and unreadable assemblies arrive as
 * ScriptException.
 */
#include <gtest/gtest.h>

#include <mono/metadata/object.h>

#include <vector>

#include "scripthost/ScriptRuntime.h"

namespace {

using scripthost::GcHandle;
using scripthost::ScriptException;
using scripthost::ScriptRuntime;

// Weighting a by 100 exposes swapped arguments: 40 and 2 give 4002, 2 and 40 give 240.
int NativeAdd(int a, int b) { return a * 100 + b; }

class ScriptRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt = &ScriptRuntime::Get();
        rt->BridgeImage();
        // gtest builds a new fixture for each test, so the flag must be static; it is set last, so
        // a load that throws is tried again by the next test.
        static bool loaded = false;
        if (!loaded) {
            ScriptRuntime::AddInternalCall("HostTest.Calls::NativeAdd", reinterpret_cast<const void*>(&NativeAdd));
            rt->LoadAssemblyFile(CORV_HOST_TEST_SCRIPT);
            loaded = true;
        }
        calls = rt->FindClass("HostTest.Calls");
        ASSERT_NE(calls, nullptr);
    }
    // Mono does not check the type here: o must be a boxed 32-bit int, not null.
    int Unbox(MonoObject* o) { return *static_cast<int*>(mono_object_unbox(o)); }
    // Each entry follows Mono's invoke convention: a value type goes in as a pointer to its value
    // (&a), a reference type as the object pointer itself (name).
    MonoObject* CallStatic(const char* name, std::vector<void*> args) {
        MonoMethod* m = rt->FindMethod(calls, name, int(args.size()));
        if (!m) throw ScriptException("", "no method");
        return rt->Invoke(m, nullptr, args.data());
    }

    ScriptRuntime* rt = nullptr;
    MonoClass* calls = nullptr;
};

TEST_F(ScriptRuntimeTest, InvokesStaticMethodsByNameAndParameterCount) {
    int a = 3, b = 4;
    EXPECT_EQ(Unbox(CallStatic("Add", {&a, &b})), 7);
    EXPECT_EQ(Unbox(CallStatic("Overloaded", {&a})), 1);
    EXPECT_EQ(Unbox(CallStatic("Overloaded", {&a, &b})), 2);
    MonoString* name = rt->ToMono("corv");
    EXPECT_EQ(ScriptRuntime::FromMono(reinterpret_cast<MonoString*>(CallStatic("Greet", {name}))), "hi corv");
    EXPECT_EQ(rt->FindMethod(calls, "Add", 3), nullptr);
    EXPECT_EQ(rt->FindClass("HostTest.Missing"), nullptr);
}

TEST_F(ScriptRuntimeTest, ScriptExceptionBecomesScriptException) {
    MonoString* msg = rt->ToMono("bad state");
    try {
        CallStatic("Throw", {msg});
        FAIL() << "no exception";
    } catch (const ScriptException& e) {
        // CallStatic throws the same C++ type for a missing method, so type name and message must
        // both match the script's exception.
        EXPECT_EQ(e.typeName(), "System.InvalidOperationException");
        EXPECT_NE(std::string(e.what()).find("bad state"), std::string::npos);
    }
}

TEST_F(ScriptRuntimeTest, InternalCallReachesNative) { EXPECT_EQ(Unbox(CallStatic("ViaNative", {})), 4002); }

TEST_F(ScriptRuntimeTest, MethodsOfScriptBasesAreFoundAndConstructorsRun) {
    MonoClass* derived = rt->FindClass("HostTest.Derived");
    ASSERT_NE(derived, nullptr);
    MonoObject* obj = rt->New(derived);
    int x = 21, y = 1;
    // The temporary vector lives until the full expression ends, so its data() outlasts the call.
    EXPECT_EQ(Unbox(rt->Invoke(rt->FindMethod(derived, "Twice", 1), obj, std::vector<void*>{&x}.data())), 42);
    // 21 + 1 is 22; the remaining 6 come from the script side, not from the arguments.
    EXPECT_EQ(Unbox(rt->Invoke(rt->FindMethod(derived, "Plus", 2), obj, std::vector<void*>{&x, &y}.data())), 28);
    // Object's own methods are not script methods.
    EXPECT_EQ(rt->FindMethod(derived, "GetHashCode", 0), nullptr);
}

TEST_F(ScriptRuntimeTest, GcHandleKeepsObjectAcrossCollections) {
    GcHandle h(CallStatic("Make", {}));
    CallStatic("Collect", {});
    ASSERT_TRUE(h);
    MonoObject* obj = h.get();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(ScriptRuntime::ClassFullName(mono_object_get_class(obj)), "HostTest.Derived");
    GcHandle moved = std::move(h);
    EXPECT_FALSE(h);
    EXPECT_EQ(moved.get(), obj);
}

TEST_F(ScriptRuntimeTest, GarbageIsNoAssembly) {
    std::vector<std::uint8_t> junk(64, 0x5a);
    EXPECT_THROW(rt->LoadAssembly(junk, "junk.dll"), ScriptException);
    EXPECT_THROW(rt->LoadAssembly({}, "empty.dll"), ScriptException);
}

}  // namespace
