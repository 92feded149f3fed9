// The general game constants: miss values, the parse rule of each key kind, and what a second
// read of the tables keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/T_base_common_constant.h"
#include "core/data/DropTypeInfors.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config_tables/TableFixture.h"
#include "core/data/Const.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "protocol/proto/role_records.pb.h"
#include "world/entity/PlayerManager.h"

using config_tables_test::Store;
using config_tables_test::StoredTables;

namespace {

// Puts each value in quotes because many constants hold commas. Nothing is escaped, so a key must
// not contain a comma, nor a value a double quote.
std::string Csv(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string csv = "KEY,VALUE\n";
    for (const auto& [k, v] : rows) csv += k + ",\"" + v + "\"\n";
    return csv;
}

// GoogleTest makes a new fixture for each test, so gc starts at its creation values every time,
// and the base class drops the stored tables before and after.
class GameConstTest : public StoredTables {
protected:
    // Only stores the table; the constants change when InitialGeneralGameConst is called
    // afterwards. The ASSERT inside Store returns from Store alone, so after a failed store the
    // test is marked failed but runs on.
    void General(const std::vector<std::pair<std::string, std::string>>& rows) {
        Store<T_base_general>("generalContainer", Csv(rows));
    }
    // Takes finished CSV rows, not pairs: the caller quotes the values and ends each row with a
    // newline.
    void Ext(const std::string& csvRows) {
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n" + csvRows);
    }
    GameConst gc;
};

// The culling range reads the game's constants; before the game manager has made them it is
// the value they are made with, so nearby objects are not culled as out of range.
TEST_F(GameConstTest, TheCullingRangeBeforeTheConstantsIsTheirCreationValue) {
    ::GameConst* const saved = GameServices::GameConst;
    GameServices::GameConst = nullptr;
    EXPECT_FLOAT_EQ(Const::NpcRemoveSqrDistance(), 15.0f);
    General({{"npcremovedistance", "42"}});
    gc.InitialGeneralGameConst();
    GameServices::GameConst = &gc;
    EXPECT_FLOAT_EQ(Const::NpcRemoveSqrDistance(), 42.0f);
    // The pointer is global and gc dies with the fixture, so it must be put back before the test
    // ends. The checks above are EXPECTs, which do not leave early, so this line is reached.
    GameServices::GameConst = saved;
}

TEST_F(GameConstTest, MissingKeysGiveTheirMissValues) {
    // One key is present but empty and one is unreadable; the other constants checked below have
    // no row at all.
    General({{"XpMaxValue", ""}, {"CloakingID", "12x"}});
    // Capture starts after the table is stored, so the log holds only what reading the constants
    // writes.
    engine::LogCapture log;
    gc.InitialGeneralGameConst();

    EXPECT_EQ(gc.XpMaxValue(), -1) << "empty value";
    EXPECT_EQ(gc.CloakingID(), -1) << "a value that is no whole number reads like a missing one";
    EXPECT_EQ(gc.ComboConsumeXpValue(), -1) << "missing key";
    EXPECT_EQ(gc.NpcRemoveDistance(), -1) << "replaces the creation value 15";
    // The miss values of the float constants differ from one another. The -0.1 of LoseComboTime
    // matches the usual -1 taken in tenths, the scale at which a stored 15 reads as 1.5.
    EXPECT_FLOAT_EQ(gc.AutoPickDic(), 20.0f);
    EXPECT_FLOAT_EQ(gc.QorxMpdelOutLineWidth(), -0.01f);
    EXPECT_FLOAT_EQ(gc.LoseComboTime(), -0.1f);
    EXPECT_EQ(gc.TargetSelectEffectName(), "");
    EXPECT_FALSE(gc.SwimManBuff());
    EXPECT_FALSE(gc.GoldenDropInfo());
    ASSERT_TRUE(gc.DropTypeInfor()) << "always rebuilt";
    // The pointer is set even without the key, so a caller tells a missing table by its emptiness,
    // not by null.
    EXPECT_TRUE(gc.DropTypeInfor()->allDropInfos.empty());
    EXPECT_FALSE(gc.MountWashLock());
    EXPECT_FALSE(gc.ComposeNormalPages());
    EXPECT_EQ(gc.Shieldingweapons(), (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(gc.OpenRideSkilllevel(), 0) << "mountskill missing leaves the level";
    EXPECT_TRUE(log.Contains("CloakingID")) << "the unreadable value is logged";
}

// The lookup for feature code: missing and empty give -1; a value that is no number raises.
TEST_F(GameConstTest, IntLookupGivesMinusOneForMissingAndEmptyAndRaisesOnAWord) {
    // GetIntValue looks the key up in the stored table itself, so no InitialGeneralGameConst is
    // needed here. It is stricter than that read: "12x" leaves the CloakingID field at -1 but
    // throws here.
    General({{"XpMaxValue", ""}, {"CloakingID", "12x"}, {"NpcRemoveDistance", "42"}});
    EXPECT_EQ(GameConst::GetIntValue("XpMaxValue"), -1);
    EXPECT_EQ(GameConst::GetIntValue("NoSuchKey"), -1);
    EXPECT_EQ(GameConst::GetIntValue("NpcRemoveDistance"), 42);
    EXPECT_THROW(GameConst::GetIntValue("CloakingID"), std::invalid_argument);
}

// Lists treat an unreadable part in two ways. transmis drops it, so "1,x,,3" gives 1 and 3;
// bag_equip_tog_type keeps it as 0, so "1,x,3" still has three entries and positions hold.
// shieldingweapons also keeps positions, in exactly four slots: missing ones are 0 and a fifth
// number is ignored.
TEST_F(GameConstTest, ParseRuleOfEachKeyKind) {
    using Check = std::function<void(const GameConst&)>;
    struct Case {
        const char* key;
        const char* value;
        Check check;
    };
    // Some rules show only in the values. The star of mountskill is taken from exactly two parts:
    // "60,3" gives level 60 and star 3, while "60" and "60,3,9" give star 0. losecombotime and
    // dropwidth are stored in tenths, so 25 reads as 2.5, but autopickdic is taken as it stands.
    // An unreadable BossGraveModleID gives 0, not the -1 that CloakingID gets.
    const std::vector<Case> cases = {
        {"shieldingweapons", "3,x,5",
         [](const GameConst& g) { EXPECT_EQ(g.Shieldingweapons(), (std::array<int32_t, 4>{3, 0, 5, 0})); }},
        {"shieldingweapons", "1,2,3,4,5",
         [](const GameConst& g) { EXPECT_EQ(g.Shieldingweapons(), (std::array<int32_t, 4>{1, 2, 3, 4})); }},
        {"timeline_task", "1001,2,1001,3,7",
         [](const GameConst& g) {
             // The text is read in pairs: (1001, 2) is stored, (1001, 3) repeats the key and is
             // ignored, and the final 7 has no partner.
             ASSERT_EQ(g.TimelineTask().size(), 1u);
             EXPECT_EQ(g.TimelineTask().At(1001), 2);
         }},
        {"taskaddcarryweght", "10,20,1;11,21;12,22,2",
         [](const GameConst& g) {
             // Only the first group arrives. The group "11,21" is a part short, and the complete
             // group for 12 behind it is not taken either.
             ASSERT_EQ(g.TaskAddCarryWeight().size(), 1u);
             EXPECT_EQ(g.TaskAddCarryWeight().At(10).BuffID, 20);
             EXPECT_EQ(g.TaskAddCarryWeight().At(10).IdleType, 1);
         }},
        {"taskaddembracebuff", "5,100,200,6,101,201",
         [](const GameConst& g) {
             // Six numbers with no ';' between them give one entry: the first three are used and
             // the rest ignored.
             ASSERT_EQ(g.TaskAddEmbrace().size(), 1u);
             const auto& e = g.TaskAddEmbrace().At(5);
             EXPECT_EQ(std::tuple(e.TaskID, e.BuffID_Man, e.BuffID_Nv), std::tuple(5, 100, 200));
         }},
        {"notautopick_mapids", "1001,15,40;bad;1002,10",
         [](const GameConst& g) {
             // A group needs three parts, so "bad" and "1002,10" are skipped without ending the
             // read. Both distances are in tenths: 15 and 40 become 1.5 and 4.0.
             ASSERT_EQ(g.NotAutoPickMapIDs().size(), 1u);
             EXPECT_EQ(g.NotAutoPickMapIDs()[0].mapID, 1001);
             EXPECT_FLOAT_EQ(g.NotAutoPickMapIDs()[0].minDic, 1.5f);
             EXPECT_FLOAT_EQ(g.NotAutoPickMapIDs()[0].maxDic, 4.0f);
         }},
        {"mountskill", "60",
         [](const GameConst& g) { EXPECT_EQ(std::pair(g.OpenRideSkilllevel(), g.OpenRideSkillStar()), std::pair(60, 0)); }},
        {"mountskill", "60,3,9",
         [](const GameConst& g) { EXPECT_EQ(std::pair(g.OpenRideSkilllevel(), g.OpenRideSkillStar()), std::pair(60, 0)); }},
        {"mountskill", "60,3",
         [](const GameConst& g) { EXPECT_EQ(std::pair(g.OpenRideSkilllevel(), g.OpenRideSkillStar()), std::pair(60, 3)); }},
        {"transmis", "1,x,,3", [](const GameConst& g) { EXPECT_EQ(g.TransferMainTask(), (std::vector<int32_t>{1, 3})); }},
        {"bag_equip_tog_type", "1,x,3",
         [](const GameConst& g) { EXPECT_EQ(g.BagEquipTogType(), (std::vector<int32_t>{1, 0, 3})) << "T keeps bad parts as 0"; }},
        {"taskaddfollownpc", "7,1,2;8;7,3,x;y,4",
         [](const GameConst& g) {
             // The first part of a group is the key and the rest are followers. The second group
             // for 7 replaces the whole list and loses its unreadable x, "8" alone makes an entry
             // without followers, and "y,4" has no readable key and makes none.
             const auto& d = g.TaskAddFollowNpc();
             ASSERT_EQ(d.Keys(), (std::vector<int32_t>{7, 8}));
             EXPECT_EQ(d.At(7).NpcFollowerIDs, (std::vector<int32_t>{3})) << "a later group replaces";
             EXPECT_TRUE(d.At(8).NpcFollowerIDs.empty());
         }},
        {"caiji_vehicle_add", "1,2,1,3,x,4,5",
         [](const GameConst& g) {
             // Pairs again: (1, 3) repeats a key, (x, 4) has no readable key and the last 5 has no
             // partner, which leaves (1, 2).
             ASSERT_EQ(g.CaiJiVehicleAdd().size(), 1u);
             EXPECT_EQ(g.CaiJiVehicleAdd().At(1), 2);
         }},
        {"gamealldropinfos", "1,100,a;;2,x,b;1,101,c;3,4;5,6,d,e",
         [](const GameConst& g) {
             const auto& d = g.DropTypeInfor()->allDropInfos;
             ASSERT_EQ(d.size(), 1u);
             // Here the later entry of a type replaces the earlier, while the pair lists above
             // keep the first.
             EXPECT_EQ(d.At(1).dropIID, 101);
             EXPECT_EQ(d.At(1).dropAudioName, "c");
         }},
        {"swim_man_buff_id", "x,splash",
         [](const GameConst& g) {
             // The number of parts decides whether the object exists, not whether they can be
             // read: "x,splash" makes one with id 0, while "12" makes none.
             ASSERT_TRUE(g.SwimManBuff());
             EXPECT_EQ(g.SwimManBuff()->SwimBuffID, 0);
             EXPECT_EQ(g.SwimManBuff()->SwimSoundName, "splash");
         }},
        {"swim_man_buff_id", "12", [](const GameConst& g) { EXPECT_FALSE(g.SwimManBuff()); }},
        {"goldendropitemmodelid", "88,ding",
         [](const GameConst& g) {
             ASSERT_TRUE(g.GoldenDropInfo());
             EXPECT_EQ(g.GoldenDropInfo()->dropIID, 88);
         }},
        {"losecombotime", "15", [](const GameConst& g) { EXPECT_FLOAT_EQ(g.LoseComboTime(), 1.5f); }},
        {"dropwidth", "25", [](const GameConst& g) { EXPECT_FLOAT_EQ(g.DropWidth(), 2.5f); }},
        {"autopickdic", "35", [](const GameConst& g) { EXPECT_FLOAT_EQ(g.AutoPickDic(), 35.0f); }},
        {"BossGraveModleID", "abc", [](const GameConst& g) { EXPECT_EQ(g.BossGraveModelID(), 0); }},
    };
    for (const Case& c : cases) {
        // The checks run inside lambdas shared by one loop, so without the trace a failure would
        // not name its key and value.
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        LoadConfigManager::ResetTables();
        General({{c.key, c.value}});
        // A new object for each case, because lists keep their old content when their key is
        // missing and would carry over from the case before.
        GameConst g;
        g.InitialGeneralGameConst();
        c.check(g);
    }
}

TEST_F(GameConstTest, SecondReadEmptiesPresentListsKeepsMissingOnesAndGrowsTheSkillLimit) {
    // The second read below leaves out three of these four keys, each standing for a different way
    // of keeping or losing old values.
    General({{"transmis", "1,2"}, {"yinranBuffIDs", "9"}, {"timeline_task", "1,1"}, {"taskaddcarryweght", "1,2,3"}});
    Ext("52,\"4,x,6\"\n81,\"1,2;1,3;;4,x\"\n88,\"1,x\"\n");
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n2461,5\n");
    gc.InitialGeneralGameConst();
    EXPECT_EQ(gc.TargetSkillLimit(), (std::vector<int32_t>{4, 6}));
    ASSERT_TRUE(gc.MountWashLock());
    // From "1,2;1,3;;4,x" the empty group is skipped, while 4 stays with value 0 although its
    // value cannot be read.
    EXPECT_EQ(gc.MountWashLock()->Keys(), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(gc.MountWashLock()->At(1), 2) << "a repeated key keeps its first value";
    EXPECT_EQ(gc.MountWashLock()->At(4), 0);
    // "1,x" keeps its bad part as 0, while "4,x,6" above lost it.
    EXPECT_EQ(gc.ComposeNormalPages(), (std::vector<int32_t>{1, 0}));
    EXPECT_FALSE(gc.ComposeHigherPages());
    EXPECT_EQ(gc.PlayCrapsOpenDay(), 5);

    // Only the tables are dropped; gc keeps its fields, so what follows shows what a second read
    // does to filled ones.
    LoadConfigManager::ResetTables();
    General({{"transmis", "3"}});
    Ext("52,7\n");
    gc.InitialGeneralGameConst();
    EXPECT_EQ(gc.TransferMainTask(), (std::vector<int32_t>{3})) << "a present key empties the list";
    EXPECT_EQ(gc.YinranBuffIDs(), (std::vector<int32_t>{9})) << "a missing key keeps the list";
    EXPECT_EQ(gc.TimelineTask().size(), 1u) << "a missing key keeps the dictionary";
    EXPECT_TRUE(gc.TaskAddCarryWeight().empty()) << "carry weights are emptied before every read";
    // This list is not emptied before a read: 7 is appended to the 4 and 6 of the first one, so
    // entries pile up over repeated reads.
    EXPECT_EQ(gc.TargetSkillLimit(), (std::vector<int32_t>{4, 6, 7}));
    // Unlike the lists, this optional table goes away when its key is missing.
    EXPECT_FALSE(gc.MountWashLock());
    EXPECT_EQ(gc.PlayCrapsOpenDay(), 5) << "a missing common constant leaves the value";
}

TEST_F(GameConstTest, ACarryWeightReadEmptiesItsMapEvenWhenItsKeyIsLeftOut) {
    // Read straight into a filled map, as a script may: the entries of the earlier read go
    // whether the key is missing or empty.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        LoadConfigManager::ResetTables();
        // Null stands for a missing key. Another key is stored in that case, so the table itself
        // still exists and only the row is absent.
        if (value) General({{"taskaddcarryweght", value}});
        else General({{"transmis", "1"}});
        GameConst::PlotDic dic;
        // A seeded entry is needed: with an empty map the check below would pass even if the read
        // did nothing.
        dic.TryAdd(7, PlotInfor(70, 1));
        GameConst::AddCarryWeght1TaskDic(dic, "taskaddcarryweght");
        EXPECT_TRUE(dic.empty()) << (value ? "an empty value" : "a missing key");
    }
}

TEST_F(GameConstTest, CreationValuesAndRoleKey) {
    // The main screen's head block hears that the role data changed, once every field is in.
    RoleInfo role;
    // Copies the role's fields at the moment the event arrives. An event sent before the fields
    // are filled would record their old values, so the final comparison proves the order and not
    // just the delivery.
    struct Recorder : CorvEventFrame::KrellBase {
        const RoleInfo* role = nullptr;
        std::vector<uint16_t> ids;
        std::vector<int32_t> seen;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            // Ids are appended while the values are overwritten, so the comparison of ids also
            // proves that the event came exactly once.
            ids.push_back(m.msgId);
            seen = {role->UseBedId, role->MarryUpLevel, role->BianshenCD, role->composeLevel};
        }
    } screen;
    // Must be set before any event can arrive, because ProcessEvent reads through this pointer.
    screen.role = &role;
    static constexpr uint16_t kCharacterInfo[] = {39154};
    CorvEventFrame::UIBase::RegistSelf(&screen, kCharacterInfo);
    EXPECT_EQ(gc.NpcRemoveDistance(), 15);
    EXPECT_FALSE(gc.SelectAutoPlayerPrefKey());
    PlayerManager::characterInfo = &role;
    // What the game links install: the login fill tells the constants.
    RoleLinks::links().onValuesSet = [this] { gc.SetPlayerInfoRefersConst(); };
    Com::Message::PlayerPropertyMsg msg;
    msg.set_playerid(123);
    msg.set_usebedid(7);
    msg.set_marryuplevel(3);
    msg.set_bianshencd(900);
    msg.set_composelevel(4);
    role.SetValues(msg);
    // The hook holds this fixture's address, and the pointer and registration released next refer
    // to locals of the test. All three are reachable from outside it, so they are cleared before
    // those objects go.
    RoleLinks::links().onValuesSet = nullptr;
    PlayerManager::characterInfo = nullptr;
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kCharacterInfo);
    // The key is the fixed prefix plus the player id from the message; before the login fill it
    // was empty.
    EXPECT_EQ(gc.SelectAutoPlayerPrefKey(), "AutoSkill_123");
    EXPECT_EQ(screen.ids, std::vector<uint16_t>{39154});
    EXPECT_EQ(screen.seen, (std::vector<int32_t>{7, 3, 900, 4}));
}

TEST_F(GameConstTest, StoredGeneralTableRunsTheNewestConstants) {
    // The test installs no hook itself; constructing gc in the fixture is all that precedes this.
    // Calling the hook must then fill that same object, without a direct call to
    // InitialGeneralGameConst.
    ASSERT_TRUE(LoadConfigManager::onGeneralLoaded);
    General({{"XpMaxValue", "300"}});
    LoadConfigManager::onGeneralLoaded();
    EXPECT_EQ(gc.XpMaxValue(), 300);
}

}  // namespace

// The drop-type table made from its text: three parts with two integers make an entry, a later
// entry of a type replaces an earlier one, everything else is skipped.
TEST(DropTypeInforsTest, TheTableFromItsTextKeepsTheLastWellFormedEntryOfEachType) {
    // In the last text only "7,8," is well formed: its empty third part still counts, so type 7
    // gets model 8 and an empty sound name. The others fail on a word in place of an integer (2
    // and x) or on two or four parts (3 and 5).
    const struct {
        const char* text;
        std::vector<std::pair<int32_t, std::pair<int32_t, std::string>>> entries;
    } cases[] = {
        {"", {}},
        {";;", {}},
        {"1,100,a", {{1, {100, "a"}}}},
        {"1,100,a;2,200,b;1,101,c", {{1, {101, "c"}}, {2, {200, "b"}}}},
        {"2,x,b;3,4;5,6,d,e;x,1,f;7,8,", {{7, {8, ""}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const DropTypeInfors t(c.text);
        // The sizes are compared first because the loop looks up expected types only and would not
        // notice an extra entry.
        ASSERT_EQ(t.allDropInfos.size(), c.entries.size());
        for (const auto& [type, e] : c.entries) {
            EXPECT_EQ(t.GetModelIDByType(type), e.first);
            EXPECT_EQ(t.GetAudioNameByType(type), e.second);
        }
    }
    // A type without an entry gives -1 and an empty name. An empty name alone therefore does not
    // prove that the type is missing, as type 7 above shows.
    EXPECT_EQ(DropTypeInfors("1,100,a").GetModelIDByType(9), -1);
    EXPECT_EQ(DropTypeInfors("1,100,a").GetAudioNameByType(9), "");
}
