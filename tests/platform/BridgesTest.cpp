// The second SDK bridge, the activity-result listener and the payment request text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/PlatformSdk.h"
#include "platform/AToUConnector_Basic.h"
#include "platform/PlatformSdkConnector.h"

namespace {

// Checks three parts of the platform layer without a device: the bridge's named calls, the
// listener's callback and the payment text. Calls to the Java side end up in the JavaBridge
// singleton's log, where the tests look them up by method name. That log and the SDK's config
// outlive a test, so the first test clears the one before and after its calls and sets the paying
// flag back.
TEST(AToUConnector, CallsNothingBeforeInitThenEachCallByName) {
    auto& java = engine::sdk::JavaBridge::Instance();
    java.ClearCalls();
    AToUConnector_Basic c;
    c.Login();
    c.NoLockScreen();
    EXPECT_FALSE(c.GetIsPaying());
    EXPECT_TRUE(java.Calls().empty()) << "no activity yet: every call is only an error line";
    c.Init();
    c.InitRoleInfor("1", "甲", "一区", "x");
    c.SDKEventPoint("e");
    c.CreateRole("r");
    engine::sdk::PlatformSdk::Instance().Config().isPaying = true;
    EXPECT_TRUE(c.GetIsPaying());
    engine::sdk::PlatformSdk::Instance().Config().isPaying = false;
    ASSERT_NE(java.Last("InitRoleInfor"), nullptr);
    EXPECT_EQ(java.Last("InitRoleInfor")->args, (std::vector<std::string>{"1", "甲", "一区", "x"}));
    EXPECT_EQ(java.CountOf("SDKEventPoint"), 1u);
    EXPECT_EQ(java.CountOf("CreateRole"), 1u);
    java.ClearCalls();
}

TEST(ActivityListener, PassesTheResultOnWhenAHandlerIsSet) {
    CorvaneActivityListener none;
    none.onActivityResult(1, 2, "x");  // no handler: nothing happens
    int got = 0;
    CorvaneActivityListener l([&](int req, int res, const std::string& data) { got = req * 10 + res + int(data.size()); });
    l.onActivityResult(3, 4, "ab");
    // Each argument has its share in the sum, 3 * 10 + 4 + 2 = 36, so a swapped or lost one would
    // show.
    EXPECT_EQ(got, 36);
}

TEST(PaymentJson, FlatStringsInOrderWithOneItem) {
    SdkPaymentInfo i;
    i.ServerName = "一区";
    i.ServerID = 7;
    i.uid = "acc";
    // Too large for 32 bits, so a narrowed id would come out as other digits in the text.
    i.roleID = 9000000001;
    i.price = 30;
    i.productId = "p1";
    const std::string text = PlatformSdkConnector::PaymentJson(i);
    // The ordered variant keeps the keys as they stand in the text; plain json would sort them and
    // hide a wrong order.
    const auto j = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) {
        keys.push_back(k);
        EXPECT_TRUE(v.is_string()) << k;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ServerName", "ServerID", "uid", "roleID", "roleName", "roleLevel",
                                              "vipLevel", "coinNum", "productId", "productName", "productDesc", "price",
                                              "buyNum", "currency", "chargetype"}));
    // Nothing above sets the count, so a payment without one is for a single item.
    EXPECT_EQ(j["buyNum"], "1");
    EXPECT_EQ(j["roleID"], "9000000001");
    EXPECT_EQ(j["price"], "30");
}

}  // namespace
