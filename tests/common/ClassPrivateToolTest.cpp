/*
 * Reads, writes and calls members by their names at run time, on small class trees built for the
 * purpose. Two static objects first declare the base links and register fields, properties and
 * operations, which happens before main runs the tests. Each lookup then starts from a class and
 * follows the declared links upwards, and the tests fix how far each kind of call goes, what it
 * throws when nothing fits and how overloads are told apart. Values travel as std::any, so a
 * caller must unpack exactly the type that was stored. The registrations and the static values
 * behind them are shared by all the tests here.
 */
#include <gtest/gtest.h>

#include "common/ClassPrivateTool.h"
#include "engine/Log.h"

namespace {

struct L0 {
    // The virtual destructor makes the tree polymorphic, so the tool can learn the real class of
    // an object handed over as an L0 pointer.
    virtual ~L0() = default;
    int deep = 0;
    int shared = 4;  // protected in the game's class
    int Deepest() const { return shared * 10; }  // protected in the game's class
};
// This empty class, like L3, only adds a step between Panel and L0. The tests depend on that
// distance, so removing a level would change which lookups succeed.
struct L1 : L0 {};
struct L2 : L1 {
    int grand = 2;
};
struct L3 : L2 {};
// The overloads of Twice differ only in parameter type, so the name alone does not settle which
// one is meant.
struct Panel : L3 {
    int TempBagItem = 7;
    int Twice(int v) { return v * 2; }
    std::string Twice(std::string s) { return s + s; }
};

// Its constructor does the registering, and the static object declared with it runs that once
// while the program starts.
struct Registration {
    Registration() {
        // One link is declared per inheritance step, since C++ offers no way to list a class's
        // bases at run time. Panel leads to L3, L2, L1 and then L0, which puts L0 four steps up.
        ClassPrivateTool::DeclareBase<Panel, L3>();
        ClassPrivateTool::DeclareBase<L3, L2>();
        ClassPrivateTool::DeclareBase<L2, L1>();
        ClassPrivateTool::DeclareBase<L1, L0>();
        ClassPrivateTool::RegisterField("TempBagItem", &Panel::TempBagItem);
        ClassPrivateTool::RegisterField("grand", &L2::grand);
        ClassPrivateTool::RegisterField("deep", &L0::deep);
        // deep and shared sit in the same class, and only the kind of registration differs. That
        // is why the ordinary lookup from a Panel finds shared but not deep.
        ClassPrivateTool::RegisterProtectedField("shared", &L0::shared);
        // The object arrives as a void pointer. Casting it to L0 adjusts nothing, so the tool must
        // pass the address of the L0 part.
        ClassPrivateTool::Operation deepest{"Deepest", false, {}, [](void* o, const std::vector<std::any>&) {
                                                return std::any(static_cast<L0*>(o)->Deepest());
                                            }};
        // The counterpart of the protected registration for an operation: it lets the call made on
        // a Panel find Deepest four classes up.
        deepest.inherited = true;
        ClassPrivateTool::RegisterOperation(typeid(L0), deepest);
        // The listed parameter types are what the exact call compares with its arguments, so each
        // overload is registered with its own list.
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

// The ordinary lookup reaches grand, two classes up, but gives up before deep, four classes up;
// the Deep form goes all the way.
TEST(ClassPrivateToolTest, WalksThreeOrElevenClasses) {
    Panel p;
    // The static type is the far base, yet TempBagItem is declared in Panel: the search must begin
    // at the object's real class.
    L0* asBase = &p;
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivateField(asBase, "TempBagItem")), 7);
    ClassPrivateTool::SetPrivateField(&p, "TempBagItem", std::any(9));
    EXPECT_EQ(p.TempBagItem, 9);
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivateField(&p, "grand")), 2);  // the base's base
    EXPECT_THROW(ClassPrivateTool::GetPrivateField(&p, "deep"), std::out_of_range);    // four classes up
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivateFieldDeep(&p, "deep")), 0);
}

TEST(ClassPrivateToolTest, AProtectedMemberOfAFarBaseIsFoundFromTheObjectsClass) {
    Panel p;
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivateField(&p, "shared")), 4);  // four classes up
    ClassPrivateTool::SetPrivateField(&p, "shared", std::any(6));
    EXPECT_EQ(p.shared, 6);
    // Asked by type alone, with no object, the same protected field is not found from Panel.
    EXPECT_THROW(ClassPrivateTool::GetPrivateFieldStatic(typeid(Panel), "shared"), std::out_of_range);
    // A protected operation of that far base too.
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::CallPrivateMethod(&p, "Deepest", {})), 60);  // shared is 6 now
}

TEST(ClassPrivateToolTest, OverloadsNeedTheExactWalk) {
    Panel p;
    // Two registered operations share this name, and the plain call does not choose between them
    // by argument: it throws.
    EXPECT_THROW(ClassPrivateTool::CallPrivateMethod(&p, "Twice", {std::any(3)}), std::logic_error);
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::CallPrivateMethodExact(&p, "Twice", {std::any(3)})), 6);
    // The std::string must be spelled out. An any made from a bare literal would hold a const char
    // pointer, which matches neither overload.
    EXPECT_EQ(std::any_cast<std::string>(ClassPrivateTool::CallPrivateMethodExact(&p, "Twice", {std::any(std::string("ab"))})),
              "abab");
    engine::LogCapture cap;
    EXPECT_THROW(ClassPrivateTool::CallPrivateMethodExact(&p, "Nowhere", {}), std::out_of_range);
    EXPECT_TRUE(cap.Contains("CallPrivateMethodExact cannot find method"));
}

namespace {

// The member's class is a second base, so it does not start where the object does.
struct Front {
    virtual ~Front() = default;
    // Distinct nonzero values make a stray write into this part of a Host visible.
    double pad[3] = {1, 2, 3};
};
struct Back {
    virtual ~Back() = default;
    int hidden = 5;
    // One copy serves the whole program, so a value written by a test stays for whatever runs
    // later.
    static inline int counter = 1;
    static int Sum(int a, int b) { return a + b; }
};
// With Front first, the Back part lies further inside the object, and its address differs from
// that of the Host.
struct Host : Front, Back {};

// Backs the Level property, whose accessors ignore the object, so the property needs no member in
// L0.
int levelStore = 0;

struct MoreRegistration {
    MoreRegistration() {
        // Only the link to Back is declared, as no member of Front is registered.
        ClassPrivateTool::DeclareBase<Host, Back>();
        ClassPrivateTool::RegisterField("hidden", &Back::hidden);
        // Both accessors cast the void pointer straight to Back. Given the address of the whole
        // Host, they would read and write inside the Front part.
        ClassPrivateTool::RegisterProperty(
            typeid(Back), "Hidden", false, [](void* o) { return std::any(static_cast<Back*>(o)->hidden); },
            [](void* o, const std::any& v) { static_cast<Back*>(o)->hidden = std::any_cast<int>(v); });
        // The true marks a property of the class itself, so the accessors get no use from the
        // object pointer and leave it unnamed.
        ClassPrivateTool::RegisterProperty(
            typeid(Back), "Counter", true, [](void*) { return std::any(Back::counter); },
            [](void*, const std::any& v) { Back::counter = std::any_cast<int>(v); });
        ClassPrivateTool::RegisterOperation(typeid(Back), {"Sum", true, {typeid(int), typeid(int)},
                                                           [](void*, const std::vector<std::any>& a) {
                                                               return std::any(Back::Sum(std::any_cast<int>(a[0]),
                                                                                         std::any_cast<int>(a[1])));
                                                           }});
        // A property four classes above Panel: only the deep walk reaches it.
        ClassPrivateTool::RegisterProperty(
            typeid(L0), "Level", false, [](void*) { return std::any(levelStore); },
            [](void*, const std::any& v) { levelStore = std::any_cast<int>(v); });
    }
} moreRegistration;

}  // namespace

TEST(ClassPrivateToolTest, MembersOfABaseNotAtTheObjectsStartAreReachedThroughIt) {
    Host h;
    // The caller holds a pointer to Front, which has no such member. The lookup has to go from
    // there to the Host and then to its Back part.
    Front* asFront = &h;
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivateField(asFront, "hidden")), 5);
    ClassPrivateTool::SetPrivateFieldDeep(asFront, "hidden", std::any(11));
    EXPECT_EQ(h.hidden, 11);
    ClassPrivateTool::SetPrivateProperty(&h, "Hidden", std::any(12));
    EXPECT_EQ(h.hidden, 12);
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivateProperty(&h, "Hidden")), 12);
    EXPECT_EQ(h.pad[0], 1);  // nothing written over the first base
    EXPECT_EQ(h.pad[2], 3);
}

TEST(ClassPrivateToolTest, StaticPropertiesDeepPropertiesAndExactStatic) {
    ClassPrivateTool::SetPrivatePropertyStatic(typeid(Back), "Counter", std::any(4));
    EXPECT_EQ(Back::counter, 4);
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivatePropertyStatic(typeid(Back), "Counter")), 4);
    EXPECT_THROW(ClassPrivateTool::GetPrivatePropertyStatic(typeid(Host), "Counter"), std::out_of_range);  // itself only
    // Fields and properties are looked up separately: the name exists on Back, but only as a
    // property.
    EXPECT_THROW(ClassPrivateTool::GetPrivateFieldStatic(typeid(Back), "Counter"), std::out_of_range);  // not a field

    Panel p;
    EXPECT_THROW(ClassPrivateTool::GetPrivateProperty(&p, "Level"), std::out_of_range);
    ClassPrivateTool::SetPrivatePropertyDeep(&p, "Level", std::any(31));
    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::GetPrivatePropertyDeep(&p, "Level")), 31);
    ClassPrivateTool::SetPrivateFieldDeep(&p, "deep", std::any(8));
    EXPECT_EQ(p.deep, 8);

    EXPECT_EQ(std::any_cast<int>(ClassPrivateTool::CallPrivateMethodExactStatic(typeid(Back), "Sum", {std::any(2), std::any(3)})),
              5);
    engine::LogCapture cap;
    EXPECT_THROW(ClassPrivateTool::CallPrivateMethodExactStatic(typeid(Back), "Nowhere", {}), std::out_of_range);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "CallPrivateMethodExactStatic cannot find method"));
    EXPECT_TRUE(cap.Contains(".Nowhere"));
    // An empty any has no type to compare with the parameter list, so this is reported as a bad
    // argument and not as a missing method, although Sum exists.
    EXPECT_THROW(ClassPrivateTool::CallPrivateMethodExactStatic(typeid(Back), "Sum", {std::any(), std::any(1)}),
                 std::invalid_argument);
}
