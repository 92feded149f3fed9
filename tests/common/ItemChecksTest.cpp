/*
 * Runs the item, gold and chat link helpers of ExtensionMethods against fake services. The fixture
 * installs lambdas that read its items and role at call time and record bag requests in sent, so a
 * test can change a field and then call the helper. Bad input is checked through the errors it
 * logs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/ItemServices.h"
#include "engine/Log.h"

namespace {

using common::ItemServices;

class ItemChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemServices::SetItems([this](std::string_view id) -> std::optional<ItemServices::ItemFacts> {
            auto it = items.find(std::string(id));
            if (it == items.end()) return std::nullopt;
            return it->second;
        });
        ItemServices::SetRole([this] { return role; });
        // A row's length tells which callback ran: two numbers for an item link, three for a
        // partner link.
        ItemServices::SetBagRequests([this](int32_t p, int32_t b) { sent.push_back({p, b}); },
                                     [this](int32_t p, int32_t b, int32_t f) { sent.push_back({p, b, f}); });
    }
    void TearDown() override {
        // The installed lambdas hold this fixture's address, so they must be gone before it is
        // destroyed.
        ItemServices::SetItems(nullptr);
        ItemServices::SetRole(nullptr);
        ItemServices::SetBagRequests(nullptr, nullptr);
    }
    // TYPE, SEX, CAREER, CAMP
    std::map<std::string, ItemServices::ItemFacts> items{
        {"1", {6000, 2, 0, 2}}, {"2", {100, 1, 0, 2}},  {"3", {100, 2, 3, 2}},
        {"4", {100, 2, 0, 0}},  {"5", {11000, -1, 0, -1}}};
    ItemServices::RoleFacts role{.sex = 0, .CAREER = 2, .camp = 1};
    std::vector<std::vector<int32_t>> sent;
};

}  // namespace

TEST_F(ItemChecksTest, ItemTypeAndMissingItems) {
    // TYPE 6000 and 11000 both give 2, while TYPE 100 gives 1. An id without facts gives 0 and
    // logs an error.
    EXPECT_EQ(ExtensionMethods::GetItemType(1), 2);
    EXPECT_EQ(ExtensionMethods::GetItemType(5), 2);
    EXPECT_EQ(ExtensionMethods::GetItemType(2), 1);
    engine::LogCapture log;
    EXPECT_EQ(ExtensionMethods::GetItemType(77), 0);
    EXPECT_FALSE(ExtensionMethods::IsMatchMyCarAndCampAndSex(77, {1, 2, 3}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("物品配置表不包含77"));
}

TEST_F(ItemChecksTest, MatchesCareerCampAndSexUnlessWaived) {
    struct Case {
        int32_t id;
        // Waives checks by number: 1 for career, 2 for camp, 3 for sex.
        std::vector<int32_t> ignore;
        bool expected;
    };
    const Case cases[] = {
        {1, {}, true},          // fits everyone
        {2, {}, false},         // female only; the player is male
        {2, {3}, true},         // sex waived
        {3, {}, false},         // career 3; the player is 2
        {3, {1}, true},         // career waived
        {4, {}, false},         // camp 0; the player is 1
        {4, {2}, true},         // camp waived
        {5, {}, false},         // negative sex and camp never fit
        {5, {1, 2, 3}, true},   // everything waived
        {5, {4, 9}, false},     // other values are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ExtensionMethods::IsMatchMyCarAndCampAndSex(c.id, c.ignore), c.expected);
    }
}

TEST_F(ItemChecksTest, OwnGoldIsCutTo32Bits) {
    role.gold = 5;
    role.bndyb = 14;
    // 2147483648 is one more than 32 bits can hold, so type 15 below comes back as -2147483648.
    role.yb = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    role.redyb = 30;
    EXPECT_EQ(ExtensionMethods::GetOwnGold(1), 5);
    EXPECT_EQ(ExtensionMethods::GetOwnGold(14), 14);
    EXPECT_EQ(ExtensionMethods::GetOwnGold(15), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ExtensionMethods::GetOwnGold(30), 30);
    EXPECT_EQ(ExtensionMethods::GetOwnGold(2), 0);
}

TEST_F(ItemChecksTest, ChatLinksAskTheServerOrLogMalformedText) {
    ExtensionMethods::Decode_show_item("show_12_34");
    ExtensionMethods::Decode_show_partner("partner_12_34_5600");
    EXPECT_EQ(sent, (std::vector<std::vector<int32_t>>{{12, 34}, {12, 34, 5600}}));
    sent.clear();
    engine::LogCapture log;
    // Too few parts, a part that is no number, a number beyond 32 bits and empty text must each
    // log one error and send no request. Five item texts and two partner texts make the seven
    // errors.
    for (const char* bad : {"show", "show_12", "show_x_3", "show_1_99999999999", ""}) ExtensionMethods::Decode_show_item(bad);
    for (const char* bad : {"partner_1_2", "partner_1_2_z"}) ExtensionMethods::Decode_show_partner(bad);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 7u);
}
