#include <array>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/Log.h"
#include "common/BufferedList.h"
#include "common/DebugTrace.h"
#include "common/DictionaryExtensions.h"
#include "common/ExtensionMethods.h"
#include "common/NaturalSortComparer.h"
#include "common/Util.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"

TEST(DebugTraceTest, PrintfFillsPlaceholdersInOrder) {
    EXPECT_EQ(DebugTrace::Printf("%s of %s", "3", "10"), "3 of 10");
    EXPECT_EQ(DebugTrace::Printf("%s of %s", "3"), "3 of %s");
    EXPECT_EQ(DebugTrace::Printf("%s!", "a", "b"), "a!");
    EXPECT_EQ(DebugTrace::Printf("cost %s", "$$5"), "cost $5");  // substitution syntax, as in the original
    EXPECT_STREQ(DebugScreen::FpsColour(40), "red");
    EXPECT_STREQ(DebugScreen::FpsColour(45), "yellow");
    EXPECT_STREQ(DebugScreen::FpsColour(60), "green");
}

TEST(NaturalSortComparerTest, DigitRunsCompareByValue) {
    NaturalSortComparer asc(true), desc(false);
    EXPECT_LT(asc.Compare("img2", "img12"), 0);
    EXPECT_GT(desc.Compare("img2", "img12"), 0);
    EXPECT_EQ(asc.Compare("x", "x"), 0);
    EXPECT_EQ(asc.Compare("abc", "abc1"), 1);
    EXPECT_EQ(desc.Compare("abc", "abc1"), -1);
    EXPECT_EQ(asc.Compare("a007b", "a7c"), 0);
    EXPECT_EQ(asc.Compare("a 1", "a1"), 0);
    EXPECT_GT(asc.Compare("id99999999999", "id100000000000"), 0);  // too large: text, the longer first
    std::vector<std::string> v{"file10", "file2", "file1"};
    std::sort(v.begin(), v.end(), [&](const std::string& a, const std::string& b) { return asc.Compare(a, b) < 0; });
    EXPECT_EQ(v, (std::vector<std::string>{"file1", "file2", "file10"}));
}

TEST(BufferedListTest, GrowsAndLendsItsStorage) {
    Brisolt::DataStructures::VaryingList<int> l;
    l.Add(1);
    EXPECT_EQ(l.Capacity(), 32);
    for (int i = 2; i <= 33; ++i) l.Add(i);
    EXPECT_EQ(l.Capacity(), 64);
    Brisolt::DataStructures::BufferedList<int> fresh;
    fresh.MakeLargerThan(100);
    EXPECT_EQ(fresh.Capacity(), 128);
    Brisolt::DataStructures::VaryingList<int> five;
    for (int i = 0; i < 5; ++i) five.Add(i + 1);
    EXPECT_EQ(five.ToApproximateArray().size(), 8u);
    EXPECT_EQ(five.ToApproximateArray()[7], 0);
    EXPECT_EQ(five.ToApproximateArray().data(), five.ToApproximateArray().data());
    size_t seen = 0;
    five.TrimBuffer([&](std::span<int> s) { seen = s.size(); });
    EXPECT_EQ(seen, 5u);
    five.AsArrayOfLength(0, [&](std::span<int>) { ADD_FAILURE(); });
    Brisolt::DataStructures::VaryingList<int> empty;
    empty.TrimBuffer([&](std::span<int>) { ADD_FAILURE(); });
    EXPECT_EQ(empty.Pop(), 0);
    five.RemoveAt(9);
    EXPECT_EQ(five.Count(), 5);
    EXPECT_EQ(five.RemoveAll([](int v) { return v % 2 == 0; }), 2);
    EXPECT_EQ(five[0], 1);
    EXPECT_EQ(five[2], 5);

    // A vector list lends its own storage: the consumer sees the list's first element.
    Brisolt::DataStructures::VaryingVector3List points;
    EXPECT_EQ(points.GetBufferPointer(), nullptr);
    points.Add({1, 2, 3});
    points.Add({4, 5, 6});
    points.AsArrayOfLength(1, [&](std::span<engine::Vector3> s) {
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s.data(), points.GetBufferPointer());
        EXPECT_EQ(s[0].z, 3.0f);
    });
}

// The list's own storage fitting, reached as its owners reach it.
struct TrimmedList : Brisolt::DataStructures::BufferedList<int> {
    using BufferedList::Trim;
};

TEST(BufferedListTest, EnumerationReadsTheListAsItChangesAndTrimFitsTheStorage) {
    Brisolt::DataStructures::BufferedList<int> none;
    for (int v : none) ADD_FAILURE() << v;
    // Items added while enumerating are seen, also across a growth of the storage; removing
    // shortens the walk at once.
    Brisolt::DataStructures::BufferedList<int> l;
    for (int i = 0; i < 30; ++i) l.Add(i);
    std::vector<int> seen;
    for (int v : l) {
        seen.push_back(v);
        if (v == 29) l.Add(100);
        if (v == 100) {  // the storage of 32 grows during the walk
            l.Add(101);
            l.Add(102);
            l.Add(103);
        }
        if (v == 101) l.RemoveAt(l.Count() - 1);
    }
    ASSERT_EQ(seen.size(), 33u);
    EXPECT_EQ(seen[30], 100);
    EXPECT_EQ(seen.back(), 102);
    EXPECT_EQ(l.Capacity(), 64);

    TrimmedList t;
    for (int i = 0; i < 5; ++i) t.Add(i);
    t.Trim();
    EXPECT_EQ(t.Capacity(), 5);
    EXPECT_EQ(t[4], 4);
    t.Add(5);  // full: the growth rule takes over from the fitted storage
    EXPECT_EQ(t.Capacity(), 32);
    t.Clear();
    t.Trim();
    EXPECT_EQ(t.Capacity(), 0);
    EXPECT_TRUE(t.ToArray().empty());
}

TEST(CollectionHelpersTest, DefaultsInsteadOfThrows) {
    using common::DictionaryExtensions;
    std::vector<int> l{1, 2, 3};
    EXPECT_EQ(DictionaryExtensions::Get(&l, 3), 0);
    EXPECT_EQ(DictionaryExtensions::Get<int>(nullptr, 0), 0);
    {
        // The array form: the same defaults (its log line names the array).
        const std::array<int, 2> a{7, 8};
        EXPECT_EQ(DictionaryExtensions::Get(&a, 1), 8);
        EXPECT_EQ(DictionaryExtensions::Get(&a, 2), 0);
        EXPECT_EQ(DictionaryExtensions::Get(static_cast<const std::array<int, 2>*>(nullptr), 0), 0);
        EXPECT_THROW(DictionaryExtensions::Get(&a, -1), std::out_of_range);
    }
    std::map<int, std::string> m{{1, "a"}};
    EXPECT_EQ(DictionaryExtensions::Get(&m, 7), "");
    {
        // A miss in a list of records gives a new record; a record that needs arguments, none.
        struct Record {
            int value = 5;
        };
        struct Needs {
            explicit Needs(int) {}
        };
        const std::vector<std::shared_ptr<Record>> records;
        const std::shared_ptr<Record> made = DictionaryExtensions::Get(&records, 0);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->value, 5);
        EXPECT_NE(DictionaryExtensions::Get(&records, 0), made) << "each miss a record of its own";
        const std::vector<std::shared_ptr<Needs>> others;
        EXPECT_FALSE(DictionaryExtensions::Get(&others, 0));
    }
    int calls = 0;
    EXPECT_EQ(DictionaryExtensions::GetValueOrDefaultValueProvider(m, 1, [&] { ++calls; return std::string("p"); }), "a");
    EXPECT_EQ(calls, 0);
    common::OrderedMap<int, int> d;
    for (int k : {5, 1, 3}) d.TryAdd(k, k * 10);
    EXPECT_EQ(ExtensionMethods::GetFirst(d).first, 5);
    EXPECT_EQ(ExtensionMethods::GetLast(d).first, 3);
    EXPECT_EQ(ExtensionMethods::Push(l, 4), 4);
    std::vector<char> arr{'a', 'b', 'c'};
    EXPECT_EQ(ExtensionMethods::shift(arr), 'a');
    EXPECT_EQ(arr, (std::vector<char>{'b', 'c', 'c'}));
    std::vector<int> none;
    EXPECT_EQ(ExtensionMethods::ToList(&none), nullptr);
    EXPECT_EQ(ExtensionMethods::Pop(&none), 0);
}

TEST(UtilTest, GeometryAndLayers) {
    EXPECT_FLOAT_EQ(Util::Get2DDistance(engine::Vector3(0, 5, 0), engine::Vector3(3, -7, 4)), 5.0f);
    auto p = Util::GetTransSurroundPosByRadius(engine::Vector3(1, 0, 2), 2, 90);
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 4.0f, 1e-5f);
    EXPECT_EQ(PointZ(2.5f, 3.5f).x, 2);
    EXPECT_EQ(PointZ(2.5f, 3.5f).y, 4);
    EXPECT_EQ(PointZ(-2147483648.0f, 0).x, INT32_MIN);
    EXPECT_THROW(PointZ(3e9f, 0), std::overflow_error);
    EXPECT_THROW(PointZ(0, -3e9f), std::overflow_error);
    EXPECT_THROW(PointZ(std::nanf(""), 0), std::overflow_error);
    engine::testing::RuntimeFixture rt;
    auto monster = engine::GameObject::Create("monster");
    auto child = engine::GameObject::Create("weapon", monster->transform());
    auto grandchild = engine::GameObject::Create("glow", child->transform());
    child->SetTag("Filter");
    Util::SetObjectLayerWithTagFilter(4, monster, "Filter", 5);
    EXPECT_EQ(monster->layer(), 10);
    EXPECT_EQ(child->layer(), 5);
    EXPECT_EQ(grandchild->layer(), 5);
    EXPECT_EQ(Util::LayerOfObjectType(8), 11);
}

#include <sstream>

#include "common/UtilityTools.h"
#include "engine/io/Device.h"

TEST(UtilityToolsTest, TextsAndDevice) {
    EXPECT_EQ(UtilityTools::ConvertIntToTimeFormat(0, 1), "00:00");
    EXPECT_EQ(UtilityTools::ConvertIntToTimeFormat(0, 0), "00:00:00");
    EXPECT_EQ(UtilityTools::ConvertIntToTimeFormat(90000, 0), "1天");
    EXPECT_EQ(UtilityTools::ConvertIntToTimeFormat(3725, 1), "02:05");
    EXPECT_EQ(UtilityTools::ConvertIntToTimeFormat(3725, 0), "01:02:05");
    EXPECT_EQ(UtilityTools::MyReplace("abcabc", "bc"), "a**a**");
    EXPECT_EQ(UtilityTools::MyReplace("", "bc"), "");
    EXPECT_EQ(UtilityTools::GetSpecialWordsByInt("p", 25), "p2p5");
    EXPECT_TRUE(UtilityTools::IsNumberic("12"));
    EXPECT_FALSE(UtilityTools::IsNumberic("1.5"));
    EXPECT_FALSE(UtilityTools::IsNumberic("")) << "an empty field is no number";
    EXPECT_TRUE(UtilityTools::IsNumberic(nullptr)) << "the absent text counts as 0";
    EXPECT_EQ(UtilityTools::GetColorByCode("A10"), "[288d2d]");
    EXPECT_EQ(UtilityTools::GetColorByCode("zz"), "[ffffff]");
    EXPECT_EQ(UtilityTools::CalAngle(engine::Vector3(0, 0, -1), engine::Vector3(0, 0, 0)), 270);
    EXPECT_EQ(UtilityTools::GetEquipScore("1,10;2,x|3,5", 2.0f,
                                          [](std::string_view k) -> std::optional<float> {
                                              if (k == "1") return 1.5f;
                                              if (k == "3") return 1.0f;
                                              return std::nullopt;
                                          }),
              40);
    EXPECT_EQ(UtilityTools::BytesToClass(std::vector<uint8_t>{'a', ',', ',', 'b', '\n', 'c'}),
              (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(UtilityTools::JsonDataContainsKey(R"({"k":1})", "k"));
    EXPECT_FALSE(UtilityTools::JsonDataContainsKey("[1]", "k"));
    EXPECT_FALSE(UtilityTools::JsonDataContainsKey("not json", "k"));
    std::istringstream in("abc");
    EXPECT_EQ(UtilityTools::GetFileMd5Hash(in), "900150983cd24fb0d6963f7d28e17f72");
    engine::Device::Facts().deviceModel = std::string(400, 'm');
    std::string info = UtilityTools::GetSysInfo();
    EXPECT_EQ(info, UtilityTools::GetSimpleSystemInfo(true).size() < 301 ? UtilityTools::GetSimpleSystemInfo(true)
                                                                         : UtilityTools::GetTinySystemInfo());
    engine::Device::Reset();
    EXPECT_EQ(UtilityTools::GetSysInfo().rfind("&d0=", 0), 0u);
    // The limit counts characters: a phone named in Chinese whose short form fits in 300
    // characters sends that form, although its text takes more than 300 bytes.
    engine::Device::Facts().deviceName.clear();
    const size_t base = UtilityTools::GetSimpleSystemInfo(true).size();
    ASSERT_LT(base, 290u);
    std::string chinese;
    for (size_t i = base; i < 300; ++i) chinese += "机";
    engine::Device::Facts().deviceName = chinese;
    ASSERT_GT(UtilityTools::GetSimpleSystemInfo(true).size(), 301u);
    EXPECT_EQ(UtilityTools::GetSysInfo(), UtilityTools::GetSimpleSystemInfo(true));
    engine::Device::Facts().deviceName += "机";
    EXPECT_EQ(UtilityTools::GetSysInfo(), UtilityTools::GetTinySystemInfo()) << "301 characters do not fit";
    engine::Device::Reset();
    // The device's name and the graphics device's version go under their own keys.
    engine::Device::Facts().deviceModel = "model0";
    engine::Device::Facts().deviceName = "name1";
    engine::Device::Facts().graphicsDeviceVersion = "ver8";
    const std::string full = UtilityTools::GetSimpleSystemInfo(false);
    EXPECT_NE(full.find("&d0=model0&"), std::string::npos) << full;
    EXPECT_NE(full.find("&d1=name1&"), std::string::npos) << full;
    EXPECT_NE(full.find("&d8=ver8&"), std::string::npos) << full;
    // The graphics and support facts are the device's, each under its key.
    auto& f = engine::Device::Facts();
    f.graphicsDeviceID = 41;
    f.graphicsDeviceVendor = "vendor6";
    f.graphicsDeviceVendorID = 77;
    f.maxTextureSize = 2048;
    f.npotSupport = "Restricted";
    f.supportedRenderTargetCount = 4;
    f.supports3DTextures = false;
    f.supportsGyroscope = false;
    f.supportsSparseTextures = true;
    f.supportsVibration = false;
    const std::string device = UtilityTools::GetSimpleSystemInfo(false);
    for (const char* pair : {"&d4=41&", "&d6=vendor6&", "&d7=77&", "&d12=2048&", "&d13=Restricted&", "&d17=4&", "&d18=0&",
                             "&d19=1&", "&d21=0&", "&d28=1&", "&d31=0&"})
        EXPECT_NE(device.find(pair), std::string::npos) << pair << " in " << device;
    EXPECT_EQ(UtilityTools::GetSimpleSystemInfo(true).find("vendor6"), std::string::npos);
    engine::Device::Reset();
}
