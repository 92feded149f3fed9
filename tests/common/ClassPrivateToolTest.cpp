#include <gtest/gtest.h>

#include "common/ClassPrivateTool.h"
#include "engine/Log.h"

namespace {

struct L0 {
    virtual ~L0() = default;
    int deep = 0;
};
struct L1 : L0 {};
struct L2 : L1 {
    int grand = 2;
};
struct L3 : L2 {};
struct Panel : L3 {
    int TempBagItem = 7;
    int Twice(int v) { return v * 2; }
    std::string Twice(std::string s) { return s + s; }
};

struct Registration {
    Registration() {
        ClassPrivateTool::DeclareBase<Panel, L3>();
        ClassPrivateTool::DeclareBase<L3, L2>();
        ClassPrivateTool::DeclareBase<L2, L1>();
        ClassPrivateTool::DeclareBase<L1, L0>();
        ClassPrivateTool::RegisterField("TempBagItem", &Panel::TempBagItem);
        ClassPrivateTool::RegisterField("grand", &L2::grand);
        ClassPrivateTool::RegisterField("deep", &L0::deep);
        ClassPrivateTool::RegisterOperation(
            typeid(Panel), {"Twice", false, {typeid(int)}, [](void* o, const std::vector<std::any>& a) {
                                return std::any(static_cast<Panel*>(o)->Twice(std::any_cast<int>(a[0])));
                            }});
        ClassPrivateTool::RegisterOperation(
            typeid(Panel), {"Twice", false, {typeid(std::string)}, [](void* o, const std::vector<std::any>& a) {
                                return std::any(static_cast<Panel*>(o)->Twice(std::any_cast<std::string>(a[0])));
                            }});
    }
} registration;

}  // namespace

TEST(ClassPrivateToolTest, WalksThreeOrElevenClasses) {
    Panel p;
    L0* asBase = &p;
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivateField(asBase, "TempBagItem")), 7);
    ClassPrivateTool::SetPrivateField(&p, "TempBagItem", std::any(9));
    EXPECT_EQ(p.TempBagItem, 9);
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivateField(&p, "grand")), 2);  // the base's base
    EXPECT_THROW(ClassPrivateTool::GetPrivateField(&p, "deep"), std::out_of_range);    // four classes up
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivateFieldDeep(&p, "deep")), 0);
}

TEST(ClassPrivateToolTest, OverloadsNeedTheExactWalk) {
    Panel p;
    EXPECT_THROW(ClassPrivateTool::CallPrivateMethod(&p, "Twice", {std::any(3)}), std::logic_error);
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::CallPrivateMethodExact(&p, "Twice", {std::any(3)})), 6);
    EXPECT_EQ(std::any_cast<std::string>(ClassPrivateTool::CallPrivateMethodExact(&p, "Twice", {std::any(std::string("ab"))})),
              "abab");
    engine::LogCapture cap;
    EXPECT_THROW(ClassPrivateTool::CallPrivateMethodExact(&p, "Nowhere", {}), std::out_of_range);
    EXPECT_TRUE(cap.Contains("CallPrivateMethodExact cannot find method"));
}
