/*
 * Pins down how a class, method, parameter types and result are spelled as a slot name, using
 * tables of inputs and expected strings. One test covers whole signatures, the other the
 * shortening of a single type name. Hook literals are written by the same rule, so a change in
 * these results would stop generated names from matching them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotfix/SlotName.h"

namespace {

struct NameCase {
    const char* cls;
    const char* method;
    std::vector<std::string_view> params;
    // An empty result is spelled Void, just like "void" and "System.Void".
    const char* result;
    const char* expected;
};

TEST(SlotName, FollowsTheNamingRule) {
    const NameCase cases[] = {
        {"ILH.HFManager", "TestHF", {}, "Void", "__ILH_HFManager__TestHF_Void__Delegate"},
        {"ILH.HFManager", "get_Instance", {}, "ILH.HFManager", "__ILH_HFManager__get_Instance_HFManager__Delegate"},
        {"ILH.HFManager", "InvokeStatic", {"String", "String", "Object[]"}, "Object",
         "__ILH_HFManager__InvokeStatic_String_String_Object_arr__Object__Delegate"},
        {"ILH.HFManager", "CryptBytes", {"Byte[]", "String", "Boolean"}, "Byte[]",
         "__ILH_HFManager__CryptBytes_Byte_arr__String_Boolean_Byte_arr___Delegate"},
        {"ILH.HFManager", "<OnHFLoaded>m__0", {}, "", "__ILH_HFManager___OnHFLoaded_m__0_Void__Delegate"},
        {"ILH.GeneralPadManager", "OpenPad", {"System.String", "System.Action", "System.Boolean"}, "System.Void",
         "__ILH_GeneralPadManager__OpenPad_String_Action_Boolean_Void__Delegate"},
        {"NetSocket.Handler.SSynFighterMP", "action", {}, "void",
         "__NetSocket_Handler_SSynFighterMP__action_Void__Delegate"},
        {"Pad.ActiveData", "GetBoxItem", {"int[]", "System.Int32[]"}, "void",
         "__Pad_ActiveData__GetBoxItem_Int32_arr__Int32_arr__Void__Delegate"},
        {"HeadData", "GetHeadData", {"int"}, "byte[]", "__HeadData__GetHeadData_Int32_Byte_arr___Delegate"},
    };
    for (const NameCase& c : cases) {
        // The HeadData case joins __HeadData, __GetHeadData, _Int32, _Byte_arr_ and __Delegate,
        // which is why three underscores precede Delegate.
        EXPECT_EQ(hotfix::SlotName(c.cls, c.method, c.params, c.result), c.expected) << c.expected;
    }
}

TEST(SlotName, SimpleTypeNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"System.Collections.Generic.List`1[[System.Int32, mscorlib]]", "List"},
        {"List<int>", "List"},
        {"Dictionary<string, List<int>>", "Dictionary"},
        {"System.Action`2", "Action"},
        {"GeneralPadManager+GeneralPadData", "GeneralPadData"},
        {"List<int>[]", "List_arr_"},
        {"int[][]", "Int32_arr__arr_"},
        {"float", "Single"},
        {"long", "Int64"},
        {"uint", "UInt32"},
        {"", "Void"},
    };
    // Namespaces, outer classes and generic arguments drop away, and each [] becomes _arr_, so
    // int[][] gives Int32_arr__arr_.
    for (auto& [in, out] : cases) EXPECT_EQ(hotfix::SimpleTypeName(in), out) << in;
}

}  // namespace
