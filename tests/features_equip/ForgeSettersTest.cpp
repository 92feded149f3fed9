// Each forging reply's setter: the record it writes, its sound, its tip and the UI messages it
// posts in order; the readers that never add a record.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/role/Pad_lookInfoData.h"
#include "features_equip/ForgeFixture.h"
#include "protocol/proto/equip_refine.pb.h"
#include "protocol/proto/equip_signet.pb.h"
#include "protocol/proto/equip_socket.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"

namespace {

using namespace Com::Message;
using Posted = std::vector<std::string>;

// Takes down everything one setter call leaves behind. Run isolates the traces of a single call,
// Rec builds slot records for a reply, and the tests read the stored record back through
// Data().FindPosInfo, where null means the slot has no record.
class ForgeSetters : public forge_test::Forge {
protected:
    // Runs a setter and takes what it did: posted ids, sounds, texts looked up.
    struct Effect {
        // Message ids in posting order, with their arguments in parentheses, as in 39760(2,9). The
        // tests compare the whole vector, so a missing, additional or reordered message fails.
        Posted posted;
        int sounds = 0;
        std::vector<std::string> texts;
    };
    // Clears both logs and takes the sound count once before calling f, so that what an earlier
    // step or the set-up left is not credited to this call.
    Effect Run(const std::function<void()>& f) {
        ui.posted.clear();
        texts.clear();
        TakeSounds();
        f();
        // The logs are copied into the result, so an Effect keeps its values when the next Run
        // clears them.
        return {ui.posted, TakeSounds(), texts};
    }
    // Builds one slot's record. In beset the gems are separated by semicolons and each starts with
    // its item id: "140101,0,0;0,0,0" is one gem and one entry with id 0, which adds nothing to
    // the gem sum.
    static playerPosInfoMsg Rec(int32_t pos, int32_t level, int32_t strong, const char* beset) {
        playerPosInfoMsg r;
        r.set_pos(pos);
        r.set_level(level);
        r.set_stronglevel(strong);
        r.set_beset(beset);
        return r;
    }
};

TEST_F(ForgeSetters, GetPosInfoNeverStoresAndTwoCallsGiveTwoRecords) {
    // a is a copy that belongs to the test. Raising its level to 9 must not show in the next call,
    // which still gives level 0, and the slot still has no stored record.
    auto a = Data().GetPosInfo(7);
    a.set_level(9);
    EXPECT_EQ(Data().GetPosInfo(7).level(), 0);
    EXPECT_EQ(Data().GetPosInfo(7).pos(), 7);
    EXPECT_EQ(Data().FindPosInfo(7), nullptr);
    // The two misses differ: the own player's missing slot comes back with its pos filled in (7),
    // while another player's miss comes back with pos 0.
    EXPECT_EQ(Data().GetPosInfo(7, 12345).pos(), 0) << "an unknown player gives an empty record";
    auto* look = PadDataManager::Get<Pad_lookInfoData>("LookInfoData");
    ASSERT_NE(look, nullptr);
    AllLookPlayerInfo seen;
    auto* rec = seen.Info.mutable_playerfacademsg()->add_playerposinfomsglist();
    rec->set_pos(7);
    rec->set_level(11);
    look->PlayerInfoDictionary.emplace_back(12345, seen);
    EXPECT_EQ(Data().GetPosInfo(7, 12345).level(), 11);
    // The player is known here but holds slot 7 alone, so this miss is a different path from the
    // unknown player above, with the same result.
    EXPECT_EQ(Data().GetPosInfo(8, 12345).pos(), 0) << "a slot the player lacks";
    // A second record of the slot is not read: the first one answers.
    auto& list = *look->PlayerInfoDictionary.back().second.Info.mutable_playerfacademsg();
    // The edit goes through the dictionary's entry and not through seen, because the entry is what
    // GetPosInfo reads. The slot then has the levels 11 and 12 in that order, and 11 is returned.
    auto* again = list.add_playerposinfomsglist();
    again->set_pos(7);
    again->set_level(12);
    EXPECT_EQ(Data().GetPosInfo(7, 12345).level(), 11);
}

// The page refreshes and plays its success effect on every answer; the sound is for a new slot
// (even at level 0) or a level that rose.
TEST_F(ForgeSetters, LevelUpNewRecordRepeatedLevelAndRise) {
    S_BLACK_SMITH_LEVELUP m;
    m.set_pos(1);
    const Posted both{"39754", "39762"};
    struct Case {
        const char* what;
        int32_t level;
        int sounds;
    };
    // The rows are one chain on slot 1, so their order matters: the stored level goes none, 0, 0,
    // 3, 3, 1. The first 0 sounds because the record is new, the second does not; 3 over 0 sounds;
    // 1 under 3 is silent but is stored all the same.
    const Case cases[] = {{"new record at level 0", 0, 1},
                          {"repeated level", 0, 0},
                          {"rise", 3, 1},
                          {"repeated again", 3, 0},
                          {"fall is stored", 1, 0}};
    for (const Case& c : cases) {
        m.set_level(c.level);
        const Effect e = Run([&] { Data().SetUpLevelEquipPosData(m); });
        EXPECT_EQ(e.posted, both) << c.what;
        EXPECT_EQ(e.sounds, c.sounds) << c.what;
        // Stops the test before the next line would read through a null record.
        ASSERT_NE(Data().FindPosInfo(1), nullptr);
        EXPECT_EQ(Data().FindPosInfo(1)->level(), c.level) << c.what;
    }
}

TEST_F(ForgeSetters, StrengthenTipsSoundsAndMessages) {
    // One capture serves the whole test and is cleared for each case; otherwise the event line of
    // one case could answer for a later one.
    engine::LogCapture log;
    S_BLACKSMITH_STRONG m;
    m.set_pos(2);
    m.set_num(4);
    m.set_strongexp(30);
    const Posted plain{"40366", "40370", "39754"};
    // Differs from plain only by 39762 at the end, so the first three messages go out whether or
    // not the level rose.
    const Posted success{"40366", "40370", "39754", "39762"};
    struct Case {
        const char* what;
        int32_t level, type;
        Posted posted;
        int sounds;
        std::vector<std::string> texts;
        bool sdk;
    };
    // A chain on slot 2 with the levels 3, 3, 3, 3, 4. The three repeats differ in type alone: 2
    // and 3 look up no text, while 0 looks up the losing one. Only the last row is a rise over an
    // existing record, and it alone has both the tip and the event.
    const Case cases[] = {
        // No record yet: a level of 1 or more is a quiet success (no tip, no SDK event).
        {"new record at 3", 3, 0, success, 1, {}, false},
        {"repeated level, type 2", 3, 2, plain, 0, {}, false},
        {"repeated level, type 3", 3, 3, plain, 0, {}, false},
        {"repeated level, type 0", 3, 0, plain, 0, {"buildstrengthen.lose"}, false},
        {"rise", 4, 0, success, 1, {"buildstrengthen.succeed"}, true},
    };
    for (const Case& c : cases) {
        log.Clear();
        m.set_stronglevel(c.level);
        m.set_type(c.type);
        // characterFlows keeps counting over the test, so the value before the call is kept and
        // exactly one more is expected, for plain answers too.
        const int flows = characterFlows;
        const Effect e = Run([&] { Data().SetStrongEquipPosData(m); });
        EXPECT_EQ(e.posted, c.posted) << c.what;
        EXPECT_EQ(e.sounds, c.sounds) << c.what;
        EXPECT_EQ(e.texts, c.texts) << c.what;
        EXPECT_EQ(log.Contains("eventName:custom_active eventKey:upgrade_equipment eventValue:1"), c.sdk) << c.what;
        EXPECT_EQ(characterFlows, flows + 1) << c.what;
        const auto* r = Data().FindPosInfo(2);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->stronglevel(), c.level);
        // The count and the experience are written by each answer, also by those that leave the
        // level as it was.
        EXPECT_EQ(r->strongnum(), 4);
        EXPECT_EQ(r->strongexp(), 30);
    }
    // Needs a slot without a record, hence 5. The level is left unset and reads as 0 and the type
    // is 0 as well, so this new record takes the failing path, unlike the new record at 3 above.
    S_BLACKSMITH_STRONG fresh;
    fresh.set_pos(5);
    const Effect e = Run([&] { Data().SetStrongEquipPosData(fresh); });
    EXPECT_EQ(e.texts, (std::vector<std::string>{"buildstrengthen.lose"})) << "a new record at level 0 failed";
    EXPECT_EQ(e.sounds, 0);
}

TEST_F(ForgeSetters, EachReplyWritesItsFieldsAndPostsInOrder) {
    // The gems 140101 and 140102 have 1 and 2 in the third column, and the sums checked below
    // follow from that: one of each gives 3, two of 140102 give 4.
    Items("140101,g,1,12000,301,1,\"2,10\",\n140102,g2,2,12000,301,1,\"2,20\",\n1002,w,1,6000,100,1,,\n");
    Wear(1, 1002);
    struct Case {
        const char* what;
        std::function<void()> call;
        Posted posted;
        int sounds;
        std::vector<std::string> texts;
        // Reads the stored data after the effect has been compared. It is null where a case has
        // nothing to read back, and the loop tests for that.
        std::function<void(const Pad_BuildEquipData&)> check;
    };
    // The cases share one data object and run in order, each starting from what the ones before it
    // left. Moving, adding or removing a case can change the expected sounds, gem sums and line
    // counts of later ones.
    const std::vector<Case> cases = {
        {"whole set", [&] {
             // The gem sum of 1 comes from slot 1 alone: 140101 counts 1, the entry with id 0
             // counts nothing, and slot 2 has an empty gem text. modelFlows is a running total,
             // which is why the empty reply after this one expects 2.
             S_GET_PLAYERPOS_INFO m;
             *m.add_playerposinfomsglist() = Rec(1, 5, 2, "140101,0,0;0,0,0");
             *m.add_playerposinfomsglist() = Rec(2, 3, 1, "");
             Data().SetEquipPosData(m);
         }, {"39754"}, 0, {}, [&](const Pad_BuildEquipData& d) {
             EXPECT_EQ(d.FindPosInfo(1)->level(), 5);
             EXPECT_EQ(d.FindPosInfo(2)->stronglevel(), 1);
             EXPECT_EQ(d.EquipMentStoneAllLevel(), 1);
             EXPECT_EQ(modelFlows, 1) << "once for the whole reply";
         }},
        {"an empty set", [&] { Data().SetEquipPosData(S_GET_PLAYERPOS_INFO{}); }, {"39754"}, 0, {},
         [&](const Pad_BuildEquipData&) { EXPECT_EQ(modelFlows, 2) << "an empty reply refreshes the model too"; }},
        {"average upgrade", [&] {
             // Key is the slot and value its new level. Slot 1 rises from 5 to 6 and slot 9 gets
             // its first record, yet the reply sounds once and not once per slot.
             S_BLACKSMITH_AVG_LEVELUP m;
             auto* a = m.add_poslevelmsg();
             a->set_key(1);
             a->set_value(6);
             auto* b = m.add_poslevelmsg();
             b->set_key(9);
             b->set_value(2);
             Data().SetAvgUpLevelEquipPosData(m);
         }, {"39754"}, 1, {}, [](const Pad_BuildEquipData& d) {
             EXPECT_EQ(d.FindPosInfo(1)->level(), 6);
             EXPECT_EQ(d.FindPosInfo(9)->level(), 2);
         }},
        {"activation", [&] {
             S_ACTIVATE_POS m;
             m.set_pos(4);
             m.set_posstate(1);
             Data().UpdataActivatePos(m);
         }, {"39754", "39763(4)"}, 0, {}, [](const Pad_BuildEquipData& d) { EXPECT_EQ(d.FindPosInfo(4)->posstate(), 1); }},
        {"deactivation posts no effect", [&] {
             // posstate is left unset and reads as 0: the record goes back to 0 and the refresh
             // 39754 is still posted, but 39763 is not.
             S_ACTIVATE_POS m;
             m.set_pos(4);
             Data().UpdataActivatePos(m);
         }, {"39754"}, 0, {}, [](const Pad_BuildEquipData& d) { EXPECT_EQ(d.FindPosInfo(4)->posstate(), 0); }},
        {"refine hole", [&] {
             S_SUCCINCT_OPEN_HOLE m;
             m.set_pos(4);
             m.set_openholenum(2);
             Data().UpdataSuccinctOpenHole(m);
         }, {"39754"}, 0, {}, [](const Pad_BuildEquipData& d) { EXPECT_EQ(d.FindPosInfo(4)->succinctholenum(), 2); }},
        {"refine on a new slot", [&] {
             // The reply has no lines, but slot 5 still gets a record. The number 3 is kept on the
             // data object and not in the slot's record.
             S_SUCCINCT_PRO m;
             m.set_pos(5);
             m.set_succinctnum(3);
             Data().SuccinctPro(m);
         }, {"39754"}, 0, {}, [](const Pad_BuildEquipData& d) {
             EXPECT_EQ(d.SuccinctProNum, 3);
             EXPECT_EQ(d.FindPosInfo(5)->succinctpro_size(), 0);
         }},
        {"high refine without extra", [&] {
             S_SUCCINCT_HIGH_PRO m;
             m.set_pos(5);
             auto* p = m.add_succinctpro();
             p->set_pro(2);
             p->set_value(7);
             Data().SuccinctHigtPro(m);
         }, {"39754", "39762"}, 0, {}, [](const Pad_BuildEquipData& d) {
             EXPECT_EQ(d.FindPosInfo(5)->succinctpro(0).value(), 7);
         }},
        {"high refine with extra", [&] {
             // Label and extra value travel together in 39760(2,9), posted last. The reply carries
             // no lines, so the one line the case before stored is gone afterwards.
             S_SUCCINCT_HIGH_PRO m;
             m.set_pos(5);
             m.set_label(2);
             m.set_extravalue(9);
             Data().SuccinctHigtPro(m);
         }, {"39754", "39762", "39760(2,9)"}, 0, {}, [](const Pad_BuildEquipData& d) {
             EXPECT_EQ(d.FindPosInfo(5)->succinctpro_size(), 0);
         }},
        {"high refine with a line and a label but no extra gain", [&] {
             // The label alone is not enough for 39760: the extra value is unset and reads as 0,
             // so only the two usual messages go out.
             S_SUCCINCT_HIGH_PRO m;
             m.set_pos(5);
             m.set_label(3);
             auto* p = m.add_succinctpro();
             p->set_pro(2);
             p->set_value(8);
             Data().SuccinctHigtPro(m);
         }, {"39754", "39762"}, 0, {}, [](const Pad_BuildEquipData& d) {
             EXPECT_EQ(d.FindPosInfo(5)->succinctpro_size(), 1);
         }},
        {"a refine reply without lines empties the slot's lines", [&] {
             // The case before left one line on slot 5, so the size of 0 shows a removal.
             // SuccinctProNum goes from 3 to 2 in the same call.
             S_SUCCINCT_PRO m;
             m.set_pos(5);
             m.set_succinctnum(2);
             Data().SuccinctPro(m);
         }, {"39754"}, 0, {}, [](const Pad_BuildEquipData& d) {
             EXPECT_EQ(d.FindPosInfo(5)->succinctpro_size(), 0);
             EXPECT_EQ(d.SuccinctProNum, 2);
         }},
        {"inlay", [&] {
             // The reply's text replaces the slot's whole gem text: 2 for 140102 and 1 for 140101
             // give 3.
             S_BLACKSMITH_BESET m;
             m.set_pos(1);
             m.set_beset("140102,0,0;140101,0,0");
             Data().SetBesetEquipPosData(m);
         }, {"39755(true)", "39762"}, 1, {}, [](const Pad_BuildEquipData& d) { EXPECT_EQ(d.EquipMentStoneAllLevel(), 3); }},
        {"removal", [&] {
             // With the first gem gone the sum is 0 + 1 = 1. The message carries false here and
             // true for an inlay.
             S_BLACK_SMITH_BESET_CLEAR m;
             m.set_pos(1);
             m.set_beset("0,0,0;140101,0,0");
             Data().SetBesetClearEquipPosData(m);
         }, {"39755(false)"}, 0, {}, [](const Pad_BuildEquipData& d) { EXPECT_EQ(d.EquipMentStoneAllLevel(), 1); }},
        {"gem upgrade", [&] {
             S_STONE_LEVELUP m;
             m.set_pos(1);
             m.set_beset("140102,0,0;140102,0,0");
             Data().SetStoneUpLevelData(m);
         }, {"39756"}, 1, {"buildStone.succeed"}, [](const Pad_BuildEquipData& d) { EXPECT_EQ(d.EquipMentStoneAllLevel(), 4); }},
        {"extraction leaves the gem sum", [&] {
             // The slot's text is replaced, while the sum stays at the 4 which the gem upgrade
             // before it set.
             S_STONE_CUIQU m;
             m.set_pos(1);
             m.set_beset("140101,1,0");
             Data().SetStoneCuiQuData(m);
         }, {"39757"}, 1, {}, [](const Pad_BuildEquipData& d) {
             EXPECT_EQ(d.FindPosInfo(1)->beset(), "140101,1,0");
             EXPECT_EQ(d.EquipMentStoneAllLevel(), 4);
         }},
        {"hole opening", [&] {
             // Slot 1 came from Rec, which sets no hole count, so going to 4 is a change and
             // sounds. The next case sends 4 again and is silent, though it posts the same
             // messages.
             S_BLACKSMITH_OPEN_HOLE m;
             m.set_pos(1);
             m.set_holenum(4);
             Data().SetOpenHoleData(m);
         }, {"39755(false)", "39762"}, 1, {}, [](const Pad_BuildEquipData& d) { EXPECT_EQ(d.FindPosInfo(1)->holenum(), 4); }},
        {"a hole answer that repeats the count", [&] {
             S_BLACKSMITH_OPEN_HOLE m;
             m.set_pos(1);
             m.set_holenum(4);
             Data().SetOpenHoleData(m);
         }, {"39755(false)", "39762"}, 0, {}, [](const Pad_BuildEquipData& d) { EXPECT_EQ(d.FindPosInfo(1)->holenum(), 4); }},
        {"a hole answer for a new slot sounds even with no hole", [&] {
             // No case before this one touches slot 12. The new record itself causes the sound,
             // since the count of 0 is no rise.
             S_BLACKSMITH_OPEN_HOLE m;
             m.set_pos(12);
             m.set_holenum(0);
             Data().SetOpenHoleData(m);
         }, {"39755(false)", "39762"}, 1, {}, [](const Pad_BuildEquipData& d) { EXPECT_EQ(d.FindPosInfo(12)->holenum(), 0); }},
        {"recolour", [&] {
             // Success and failure post the same three messages; only the text that is looked up
             // tells them apart.
             S_EQUIPMENT_HUANCAI m;
             m.set_succ(1);
             Data().UpdateEquipMentHuanCai(m);
         }, {"39758", "39762", "39778"}, 0, {"common.huanCaiSucc"}, nullptr},
        {"recolour failed", [&] { Data().UpdateEquipMentHuanCai(S_EQUIPMENT_HUANCAI{}); }, {"39758", "39762", "39778"}, 0, {}, nullptr},
        {"G succeeded", [&] {
             // Here the outcome travels as the message's argument, and success and failure each
             // look up a text of their own.
             S_EQUIPMENT_G m;
             m.set_succ(1);
             Data().SetEquipMentGhuaData(m);
         }, {"39779(true)"}, 0, {"common.ghuachenggong"}, nullptr},
        {"G failed", [&] { Data().SetEquipMentGhuaData(S_EQUIPMENT_G{}); }, {"39779(false)"}, 0, {"common.ghuashibai"}, nullptr},
    };
    for (const Case& c : cases) {
        const Effect e = Run(c.call);
        EXPECT_EQ(e.posted, c.posted) << c.what;
        EXPECT_EQ(e.sounds, c.sounds) << c.what;
        EXPECT_EQ(e.texts, c.texts) << c.what;
        if (c.check) c.check(Data());
    }
}

TEST_F(ForgeSetters, LockWarningFlagIsTheOppositeOfTheToggle) {
    // The flag starts as true. The setter stores the negation of its argument, so passing true
    // gives false.
    EXPECT_TRUE(Data().ShowLockWashAttFlag);
    Data().SetShowLockWashAttFlag(true);
    EXPECT_FALSE(Data().ShowLockWashAttFlag);
}

}  // namespace
