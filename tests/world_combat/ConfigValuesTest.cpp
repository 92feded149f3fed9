// Combat values read from the general and extended constant tables: the skills released
// without a target ("duzhen_baseid", a malformed list reads as empty) and the VIP free
// revivals (extended constant 82, "min,max,count" triples).
#include <gtest/gtest.h>

#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "world/combat/SkillProcess.h"
#include "world/combat/UIToolDeathTip.h"

namespace {

// Builds a container of the given type with no rows, going through a ByteArray because that is
// what the container's constructor takes. The tests then add rows by hand, to the list and to its
// lookup.
template <class C>
std::unique_ptr<C> Empty() {
    config_test::Bytes b = config_test::Table(1, 0);
    ByteArray a(b.b);
    return std::make_unique<C>(a);
}

TEST(CombatConfig, SkillsReleasedWithoutTarget) {
    const struct {
        const char* value;  // nullptr: no row
        int id;
        bool listed;
    } cases[] = {{"101,102", 102, true}, {"101,102", 103, false}, {"101,x", 101, false}, {nullptr, 101, false}};
    for (const auto& c : cases) {
        auto general = Empty<T_base_generalContainer>();
        general->list.reserve(1);
        LoadConfigManager::generalContainer = general.get();
        if (c.value) {
            T_base_general row;
            row.KEY = "duzhen_baseid";
            row.VALUE = c.value;
            general->list.push_back(row);
            // The lookup holds a pointer into the list, so the list must not reallocate
            // afterwards; the reserve above makes room for the one row.
            general->dict.Set(row.KEY, &general->list.back());
        }
        // Each case swaps the table, so ids kept from the one before must be dropped first.
        // Otherwise 101 from "101,102" could still count as listed when "101,x" is tested.
        SkillProcess::ResetCheckIds();
        EXPECT_EQ(SkillProcess::CheckID(c.id), c.listed) << (c.value ? c.value : "(none)") << " id " << c.id;
        LoadConfigManager::generalContainer = nullptr;
    }
    SkillProcess::ResetCheckIds();
}

// Both ends of a range count: levels 0 and 4 give 1, 5 and 9 give 3. The malformed "10,x,5" gives
// level 10 nothing but leaves the triples before it in force, and level 12 lies in no range.
TEST(CombatConfig, VipFreeRevivals) {
    auto ext = Empty<T_base_common_constant_extContainer>();
    T_base_common_constant_ext row;
    row.KEY = 82;
    row.VALUE = "0,4,1;5,9,3;10,x,5";
    ext->list.push_back(row);
    ext->Dic.Set(82, &ext->list.back());
    LoadConfigManager::CommonConstantExtContainer = ext.get();
    const struct {
        int vip, free;
    } cases[] = {{0, 1}, {4, 1}, {5, 3}, {9, 3}, {10, 0}, {12, 0}};
    for (const auto& c : cases) EXPECT_EQ(UIToolDeathTip::FreeRevivals(c.vip), c.free) << "vip " << c.vip;
    LoadConfigManager::CommonConstantExtContainer = nullptr;
    EXPECT_EQ(UIToolDeathTip::FreeRevivals(5), 0) << "no row 82";
}

}  // namespace
