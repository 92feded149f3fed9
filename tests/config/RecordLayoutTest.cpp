// Field order of record types against their published layouts, written out here by hand, and a
// hand-built row read into a record so that a wrong order moves values into wrong fields.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "Fixture.h"
#include "config/TableRegistry.h"
#include "config/tables/Q_npc.h"
#include "config/tables/T_base_arena_monster.h"
#include "config/tables/T_base_guild_config.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_resourceslist.h"
#include "config/tables/T_base_scenefestivalskin.h"

using config_test::Bytes;
using config_test::Table;

namespace {

// "NAME:i NAME:s NAME:f" for kept columns, "-i" / "-s" for columns read and dropped.
std::string Layout(const config::RecordDesc& d) {
    std::ostringstream o;
    for (uint32_t i = 0; i < d.fieldCount; ++i) {
        // The separator goes before each field but the first, so the text has no trailing space.
        // Whole strings are compared later, and one extra space would fail the match.
        if (i) o << ' ';
        const auto& f = d.fields[i];
        // There is no default case. A field kind added without a case here would write only its
        // separator, and the layout text would not match until the kind gets its own mark.
        switch (f.kind) {
        case config::FieldKind::Int: o << f.name << ":i"; break;
        case config::FieldKind::String: o << f.name << ":s"; break;
        case config::FieldKind::Float: o << f.name << ":f"; break;
        // Two marks go beyond the plain kinds: L is a column read into a list of strings, and T is
        // a 64-bit number that the file holds as text.
        case config::FieldKind::StringList: o << f.name << ":L"; break;
        case config::FieldKind::Int64Text: o << f.name << ":T"; break;
        case config::FieldKind::SkipInt: o << "-i"; break;
        case config::FieldKind::SkipString: o << "-s"; break;
        }
    }
    return o.str();
}

// The record name is what FindTable is asked for; the layout is the full text that Layout must
// produce for that record's description.
struct Expected {
    const char* record;
    const char* layout;
};

// Neighbouring string literals join into one text, so a layout split over several lines needs a
// space before the closing quote of each part but the last. Dropped columns are listed too,
// because a column that is read and thrown away still moves the read position.
const Expected kLayouts[] = {
    {"T_base_general", "KEY:s VALUE:s DESC:s"},
    {"T_base_common_constant", "KEY:i VALUE:i DESC:s"},
    {"T_base_common_reward",
     "REWARD_ID:i REWARD_TYPE:i REQUIREMENT:i REQUIREMENT_STR:s REWARD:s NOTICE:i CONTENT:s NOTICE_TYPE:i REWARD_COST:s "
     "VIP_LEVEL:i HONG_LI_VIP:i MONTH_CARD:i"},
    {"T_base_message_personal", "ID:i START_TIME:i INTERVAL_TIME:i MIN_VIP_LV:i MAX_VIP_LV:i MIN_LEVEL:i MAX_LEVEL:i"},
    {"T_base_resourceslist", "NAME:s UIDependName:L SCENE_DependName:L"},
    {"T_base_effectcache", "CAREER:i SKILLEFFECT:i CACHECOUNT:i"},
    {"T_base_scenefestivalskin", "ID:i FESTIVALNAME:s STARTTIME:T ENDTIME:T"},
    {"T_base_arena_monster", "ARENA_MONSTER_ID:i NAME:s LEVEL:i CAREER:i SEX:i -s -i -i -i -i EQUIPMENT_ID:s -s -i -i"},
    {"T_base_pet_level", "LEVEL_ID:i PET_BASE_ID:i -i -i LEVEL:i NEED_EXP:i NEED_LEVEL:i ZZ_LEVEL:i -i PRO:s "
                         "NEED_ITEM_ID:s NEED_PET_ZZ:i"},
    {"T_base_guild_config",
     "OPEN_LEVEL:i OPEN_TASK_ID:i OPEN_TASK_ID_ONE:i TASK_NAME:s CHECK_METHOD:i PRE_METHOD:s GUIDE_ID:i GUIDE_STEP:i "
     "IS_GUIDE_END:i NPC_SHOW:i BEAUTY_NPC_POS:f BEAUTY_NPC_IMAGE:i GUIDE_TEXT:s IS_ANY_PART:i IS_ARROW_SHOW:i "
     "ARROW_DIRECT:i DIRECT_CONTROLLER_PAD:s DIRECT_CONTROLLER_PATH:s NEED_METHOD_PAD:s NEED_METHOD:s "
     "NEED_METHOD_PARAM:s NEED_METHOD_ONE_PAD:s NEED_METHOD_ONE:s NEED_METHOD_ONE_PARAM:s NEW_ICON_BUTTON:i "
     "NEW_ICON_NAME:s REMOVE_SHADOW:i AUTO_RUN_NEXT:i GUIDE_AUDIO:s"},
    {"T_base_forge_reward",
     "REWARD_ID:i TYPE:i SUB_TYPE:i TYPE_NUM:i MIN_LVL:i MAX_LVL:i GET_ITEM:s RATE:i MIN_NUM:i MAX_NUM:i BROADCAST:i"},
    {"T_base_forge", "LEVEL:i NEED_LEVEL:i BASIC_EXP:i EX_EXP:i EX_NUM:i FORGE_EXP:i NEED_ITEM:s RESET_COST:i RESET_TIMES:i"},
    {"T_base_fighter_property", "TYPE:i NAME:s BATTLE_RATE:s DESC:s IS_RATE:i EXT_BATTLE:i ICON:s SHOW_LEVEL:i"},
    {"T_base_bd_skill",
     "SKILL_ID:i BASE_SKILL_ID:i -s NEW_TYPE:i MINI_TYPE:i BEFORE_SKILL_ID:i SKILL_LEVEL:i STUDY_LEVEL:i CAREER:i "
     "ZZ_LEVEL:i ZZ_CAREER:i COST_LILIAN:i COST_MONEY:i -i -i COST_ITEM:s COST_HEART_METHOD:i -i -s -s -s "
     "SKILL_EFFECT3:s SKILL_EFFECT4:s -s CONTENT_PARAM:s ADD_BATTLE:i SKILL_POINT:i SKILL_RANDOM:i "
     "SPBD_SKILL_BASE_ID:i SPFZ_SKILL_BASE_ID:i"},
    {"T_base_bd_skill_auto", "BASE_SKILL_ID:i CAREER:i SEQ:i MAX_LEVEL:i ZZ_LEVEL:i ZZ_CAREER:i"},
    {"T_base_equipment_chain", "CHAINLEVEL:i CHAINPRO:s SUB_TYPE:s SHOW:i"},
    {"Q_npc",
     "q_agents:s q_zones:s q_id:i q_map:i q_x:i q_y:i q_tran_to_range:s q_name:s q_title:s q_ico:i q_function:s "
     "q_npcdesc:s q_isminimap:i q_shop:i q_transfer:s q_task:s q_branch:s q_dialog:s q_speak:s q_speak_time:i "
     "q_resources:i q_isturn:i q_direction:i q_resource:s q_head:s q_banshenxiang:i q_access_play:s "
     "q_complete_play:s q_isvisible:i q_behavior:s q_follow:i q_clickplay:i q_playerstate:i q_clickscriptid:i "
     "q_viewplay:i q_field:i q_collectscript:i q_collecttime:i q_displaynpc:s q_acquisition_item:i q_type:i q_px:i "
     "q_py:i q_acquisition_task:i q_Interactive:i"},
};

}  // namespace

TEST(RecordLayout, FieldOrderMatchesThePublishedLayouts) {
    for (const auto& e : kLayouts) {
        const config::TableInfo* t = config::FindTable(e.record);
        // A missing record ends the test here, since the next line reads through the pointer. A
        // wrong layout is only recorded, so one run reports each record that differs.
        ASSERT_NE(t, nullptr) << e.record;
        EXPECT_EQ(Layout(*t->desc), e.layout) << e.record;
    }
}

TEST(RecordLayout, SkippedColumnCountsMatch) {
    // The first number counts all columns of a file row, the second only those kept in the record;
    // their difference is the number of dropped columns.
    struct Count {
        const char* record;
        uint32_t columns, stored;
    };
    // T_base_bd_skill, for example, has 30 columns, of which 8 are marked -i or -s in the layout
    // above, which leaves 22. For T_base_scene_monster the numbers are equal because nothing is
    // dropped.
    for (auto c : {Count{"T_base_skill_release", 38, 29}, Count{"T_base_zd_skill", 45, 17},
                   Count{"T_base_bd_skill", 30, 22}, Count{"T_base_scene_monster", 47, 47},
                   Count{"T_base_modelshow", 20, 19}}) {
        const auto* d = config::FindTable(c.record)->desc;
        uint32_t stored = 0;
        // Each comparison adds 1 for a kept column and 0 for a skipped integer or string, so the
        // sum is the number of stored fields.
        for (uint32_t i = 0; i < d->fieldCount; ++i)
            stored += d->fields[i].kind != config::FieldKind::SkipInt && d->fields[i].kind != config::FieldKind::SkipString;
        EXPECT_EQ(d->fieldCount, c.columns) << c.record;
        EXPECT_EQ(stored, c.stored) << c.record;
    }
}

TEST(RecordLayout, RegistryHoldsEveryRecordAndContainer) {
    auto all = config::AllTables();
    // The count is exact, so adding or removing a table means changing this number and the
    // container count below.
    EXPECT_EQ(all.size(), 303u);  // 302 table records and the second NPC layout
    size_t containers = 0;
    std::set<std::string> names;
    for (const auto& t : all) {
        containers += t.build != nullptr;
        // Inserting a name that is already in the set gives false, so two records registered under
        // one name are caught here.
        EXPECT_TRUE(names.insert(t.desc->name).second) << t.desc->name;
    }
    // One entry of the 303 has no build function. The last check of this test shows which:
    // T_base_bd_skill_auto, a record without a container.
    EXPECT_EQ(containers, 302u);  // 301 tables and Q_npcContainer
    // The lookup takes a file name in lower case with its extension as well as the record name.
    // Container names do not follow one pattern, as the extra underscore here and the small t
    // below show, so they cannot be formed by appending a suffix.
    EXPECT_EQ(std::string(config::FindTable("t_base_createrole.res")->desc->container), "T_base_createrole_Container");
    EXPECT_EQ(std::string(config::FindTable("T_base_equipment_chain")->desc->container),
              "t_base_equipment_chainContainer");
    EXPECT_EQ(config::FindTable("T_base_bd_skill_auto")->build, nullptr);
}

TEST(RecordLayout, HandBuiltRowsLandInTheirFields) {
    // Arena robots: five kept columns, five dropped, one kept, three dropped.
    auto b = Table(3, 1).row({7, "robot", 30, 2, 1, "x", 9, 9, 9, 9, "11,12", "y", 9, 9});
    ByteArray ba(b.b);
    T_base_arena_monsterContainer arena(ba);
    ASSERT_EQ(arena.list.size(), 1u);
    const auto& r = arena.list[0];
    EXPECT_EQ(r.ARENA_MONSTER_ID, 7);
    EXPECT_EQ(r.NAME, "robot");
    EXPECT_EQ(r.LEVEL, 30);
    EXPECT_EQ(r.CAREER, 2);
    EXPECT_EQ(r.SEX, 1);
    // This value arrives only if exactly one string and four integers were skipped after SEX. One
    // skip too few or too many would read a length or a number from the wrong place.
    EXPECT_EQ(r.EQUIPMENT_ID, "11,12");
    // With a single row, no later row would show a wrong count of trailing columns. Only the empty
    // remainder proves that the last three dropped columns were consumed.
    EXPECT_EQ(ba.Remaining(), 0u);
    // This dictionary is keyed by text although the id is an integer, so 7 is looked up as "7".
    // The model-show dictionary further down takes the integer itself.
    EXPECT_NE(arena.dict.Get("7"), nullptr);

    // The model-show file starts with a dropped string column.
    auto m = Table(1, 1).row({"dropped", 42, "res", "ui", "b1", "b2", 1, 2, 3, 4, 5, "audio", 6, 7, 8, 9, 10, 11,
                              "rela", 12});
    ByteArray mb(m.b);
    T_base_modelshowContainer models(mb);
    const auto& ms = models.list.at(0);
    EXPECT_EQ(ms.ID, 42);
    EXPECT_EQ(ms.RESNAME, "res");
    EXPECT_EQ(ms.AUDIONAME, "audio");
    EXPECT_EQ(ms.RelaEquipParticleID, "rela");
    EXPECT_EQ(ms.MOUNTSPEED, 12);
    // The addresses are compared, not the values: the dictionary must point at the row held in the
    // list, not at a copy.
    EXPECT_EQ(models.dic.Get(42), &ms);
}

TEST(RecordLayout, FloatFieldAndStringListsRead) {
    Bytes g = Table(1, 1);
    // The four raw bytes are a float with the high byte first. 0x40200000 has exponent 128 and
    // fraction 0.25, so it is 1.25 times 2, or 2.5. The chained calls together write one row of 29
    // columns.
    g.row({1, 2, 3, "task", 4, "pre", 5, 6, 7, 8}).raw({0x40, 0x20, 0x00, 0x00}).i32(9);
    g.str("text").row({10, 11, 12, "a", "b", "c", "d", "e", "f", "g", "h", 13, "icon", 14, 15, "audio"});
    ByteArray gb(g.b);
    T_base_guild_configContainer guild(gb);
    ASSERT_EQ(guild.list.size(), 1u);
    EXPECT_FLOAT_EQ(guild.list[0].BEAUTY_NPC_POS, 2.5f);
    // The integer straight after the float proves that the float took exactly four bytes.
    EXPECT_EQ(guild.list[0].BEAUTY_NPC_IMAGE, 9);
    EXPECT_EQ(guild.list[0].GUIDE_AUDIO, "audio");

    // Times are stored as text and converted on reading. Surrounding spaces and a minus sign are
    // accepted; an empty text and "12x" both become 0 without failing the load, so "12x" is not
    // cut down to 12.
    auto f = Table(1, 2).row({1, "spring", " 1700000000 ", "-5"}).row({2, "none", "", "12x"});
    ByteArray fb(f.b);
    T_base_scenefestivalskinContainer fest(fb);
    EXPECT_EQ(fest.list[0].STARTTIME, 1700000000);
    EXPECT_EQ(fest.list[0].ENDTIME, -5);
    EXPECT_EQ(fest.list[1].STARTTIME, 0);
    EXPECT_EQ(fest.list[1].ENDTIME, 0);

    auto r = Table(1, 1).row({"LoginPanel", "", "a,,b"});
    ByteArray rb(r.b);
    T_base_resourceslistContainer res(rb);
    const T_base_resourceslist* row = res.dict.Get("LoginPanel");
    ASSERT_NE(row, nullptr);
    // An empty text splits into one empty string, not into an empty list, so code that walks the
    // list must expect an empty name.
    EXPECT_EQ(row->UIDependName, (std::vector<std::string>{""}));
    // The empty part between two commas is kept, so positions in the list match positions in the
    // text. The extra parentheses stop the macro from splitting its arguments at the commas inside
    // the braces.
    EXPECT_EQ(row->SCENE_DependName, (std::vector<std::string>{"a", "", "b"}));
}
