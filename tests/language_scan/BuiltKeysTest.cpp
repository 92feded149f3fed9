// Keys the code builds at run time (a caption table's entries, a field or node name, a prefix
// followed by a label's index or a config row's id) have their rows too: the literal scan cannot
// see them, so each family is listed here with where its values come from.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "language_scan/SourceScan.h"

namespace langscan {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A constexpr table of captions in a source file: each row's argument keyArg is a key, of the
// group in argument groupArg (or the fixed group when groupArg is -1). An empty key stands for
// the row's first entry (the label's object name).
struct CaptionTable {
    // The path is relative to src.
    const char* file;
    const char* array;
    // Both argument numbers count from 0 within a row's braces. For kTabs in SkillPanel.cpp, -1
    // and 2 mean that the third entry is the key and the group is the fixed "Skillpanel".
    int groupArg;
    int keyArg;
    const char* group;
};
// The settings table has to stay first: SettingsCaptionsHaveRows reads it as entry 0. A file may
// appear more than once, with one line for each of its arrays.
constexpr CaptionTable kCaptionTables[] = {
    {"platform/panel/Pad_SystemSet.cpp", "kCaptions", 1, 2, ""},
    {"features/login/LoginPanel.cpp", "kCaptions", 1, 2, ""},
    {"features/trade/ToolDealPanel.cpp", "kCaptions", 1, 2, ""},
    {"features/mainui/screen/Pad_MainGUI.cpp", "kRows", 1, 2, ""},
    {"features/mainui/screen/Pad_MainGUI.cpp", "kAfter", 1, 2, ""},
    {"features/shop/panels/Pad_Market.cpp", "kCaptions", 1, 2, ""},
    {"features/guild/panels/Clan_Home.cpp", "kCaptions", 1, 2, ""},
    {"world/skills/ui/SkillPanel.cpp", "kTabs", -1, 2, "Skillpanel"},
    {"features/transform/panel/Pad_Transform.cpp", "kTabTexts", -1, 0, "Trans"},
    {"features/fashion/Pad_Fashion.cpp", "kLeftKeys", -1, 0, "fashionTitle"},
    {"features/lottery/panels/Pad_LuckyEgg.cpp", "keys", -1, 0, "LuckyEgg"},
    {"features/instance/guide/GS_CopyEnd_SimpleMxd.cpp", "keys", -1, 0, "copyend"},
    {"features/welfare/panels/Pad_NewWellFare.cpp", "kHallTabs", -1, 4, "Wellfare"},
};

// A prefix followed by the index of a label in a template's array field (plus offset): the
// code fills entry i of that array from (group, prefix + (i + offset)).
struct IndexFamily {
    const char* group;
    const char* prefix;
    // The component type and field name exactly as the template files write them. A renamed field
    // makes the test fail instead of dropping the family unnoticed.
    const char* component;
    const char* field;
    // Added to the array index to get the number in the key. With offset 1, entry 0 of APPIcon
    // takes appname_1; with offset 0, entry 0 of TextDess takes textdes_0.
    int offset;
};
// Two components may share a group and prefix, as the two with TipsLabels_ do. Both are listed
// because their arrays can differ in length.
constexpr IndexFamily kIndexFamilies[] = {
    {"boss", "textdes_", "Pad_BossNew", "TextDess", 0},
    {"maingui", "appname_", "Pad_MainGUI", "APPIcon", 1},
    {"smallfunction", "buttonname_", "Pad_MainGUI", "SmallFunctionButtonName", 0},
    {"hpreservetip", "text_", "HpReserveTip", "desText", 0},
    {"tooltip", "NumKeyLab", "ToolNumKeyBoard", "NumKeyLab", 0},
    {"Wellfare", "QuestionType", "UpLoadObjControl", "QuestionTypes", 1},
    {"buildequip", "togglename_", "Pad_BuildEquip", "Toggles", 0},
    {"buildupgrade", "destext_", "UpgradePanle", "desText", 0},
    {"buildstrengthen", "destext_", "StrengthenPanle", "desText", 0},
    {"buildlianhua", "destext_", "LianHuaPanle", "desText", 0},
    {"buildstonecuiqu", "destext_", "InlayPanle", "BtnName", 0},
    {"buildghua", "destext_", "GhuaPanel", "GhuaDesLab", 0},
    {"transferRequire", "lanbase_", "TransferRequire", "Lanbase", 1},
    {"shop", "MarketTogLab", "Pad_Market", "MarketTogLab", 0},
    {"shop", "MarketLogTitle", "Pad_Market", "MarketLogTitle", 0},
    {"Skillpanel", "TalentType", "TalentSkillControl", "TightTogLab", 0},
    {"Skillpanel", "XinFaAttr_", "UpSkillControl", "xinLab", 0},
    {"Pvp", "pvptextdes_", "PvpMultiplayer", "Labdes", 0},
    {"driftingbottle", "textdes_", "Pad_DriftingBottle", "textDes", 0},
    {"card_role", "BreakTogLab", "Card_Role", "BreakTogLab", 0},
    {"fashionTip", "ShowTog", "Pad_Fashion", "ShowTogs", 0},
    {"corpsbattle", "textdes_", "GS_CopyEnd_CorpsBattle", "LabDes", 0},
    {"corpsbattleguide", "textdes_", "GS_CorpsBattle", "LabDes", 0},
    {"copymap", "TipsLabels_", "GS_CopyEnd_Hero", "TipsLabels", 0},
    {"copymap", "TipsLabels_", "GS_CopyEnd_Simple", "TipsLabels", 0},
    {"guildUI", "togglename", "Pad_Clan", "TogLabDes", 0},
    {"FuYin", "DesText", "FuYin", "TextDes", 0},
    {"ShengZhuang", "txtDes_", "ShengZhuang", "TextDes", 0},
    {"ShengHun", "TextDes", "ShengHunPanle", "TextDes", 0},
    {"wildRank", "text_", "WildRankPanle", "TextDes", 0},
    {"boss", "shenjiTips_", "ShenJiBossPanel", "lan_Base", 1},
    {"copyguide", "shenjiTips_", "ShenjiBossBattle", "TipsInfo", 1},
    {"BossReliveList", "textDes", "ToolBossReliveList", "TextDesLab", 0},
    {"bagtitle", "togglename_", "BagTitle", "TogLabs", 0},
    {"OtherPlayer", "Att_", "LookInfoPage", "CenterAttribute", 0},
    {"otheraskbuy", "OtherAskBuyTitle", "OtherAskBuy", "OtherAskBuyTitle", 0},
    {"askbuy", "TitleLab", "AskBuy", "TitleLab", 0},
    {"copybattle", "insbuff_", "Team_Battle", "buffLable", 0},
    {"Photo", "system_", "Pad_Photograph", "systemLabel", 0},
    {"Partner", "uiLabel_", "MarryPartnerPage", "uiLabel", 0},
    {"Pet", "ExpeditionRule", "Pet_Expedition", "RuleLabs", 0},
    {"ChangeJob", "changeOverAwd", "Pad_ChangeJob", "changeOverLab", 1},
    {"Prestige", "downtip", "PrestigePage", "DownTip", 0},
};

// A prefix followed by each number of a fixed range the code reads (item quality grades 1 to 7,
// the digits of counts written in words, the matching states, the boss card kinds, the logout
// reasons, the forging pages' equipment chains).
struct RangeFamily {
    const char* group;
    const char* prefix;
    // Both ends are included, so 1 to 7 stands for seven keys.
    int first;
    int last;
};
// Numbers with gaps between them get a line each, with first equal to last, as cardName_ does for
// 4, 6 and 21.
constexpr RangeFamily kRangeFamilies[] = {
    {"common", "qual_", 1, 7},
    {"common", "qual2_", 1, 7},
    {"common", "Number", 0, 10},
    {"pvp_1v1", "counttime", 1, 2},
    {"boss", "cardName_", 4, 4},
    {"boss", "cardName_", 6, 6},
    {"boss", "cardName_", 21, 21},
    {"user", "logout", 1, 6},
    {"buildequip", "linknum_", 0, 4},
    {"buildequip", "chaintype_", 1, 5},
    {"buildequip", "chaintypenum_", 1, 5},
    {"buildequip", "chainitemtype_", 1, 5},
};

// A prefix followed by each value of a config table's column.
struct ColumnFamily {
    const char* group;
    const char* prefix;
    const char* table;  // under assets/config
    // Has to match a name in the table's header line exactly.
    const char* column;
};
// With an empty prefix the key is the column's value itself, as with the skill and item names.
constexpr ColumnFamily kColumnFamilies[] = {
    {"skillname", "", "t_base_zd_skill.csv", "BASE_SKILL_ID"},
    {"skillname", "", "t_base_bd_skill.csv", "BASE_SKILL_ID"},
    {"skillname", "", "t_base_fz_skill.csv", "BASE_SKILL_ID"},
    {"skillname", "", "t_base_sz_skill.csv", "BASE_SKILL_ID"},
    {"skillname", "", "t_base_other_skill.csv", "BASE_SKILL_ID"},
    {"maingui", "appname_", "t_base_menu_authority.csv", "MENU_AUTHORITY_ID"},
    {"login_gift", "name_", "t_base_login_reward.csv", "REWARD_ID"},
    {"login_gift", "receivetips_", "t_base_login_reward.csv", "REWARD_ID"},
    {"skilldesc", "", "t_base_zd_skill.csv", "BASE_SKILL_ID"},
    {"ItemName", "", "t_base_item.csv", "ITEM_ID"},
    {"NpcName", "", "t_base_npc.csv", "NPC_ID"},
    {"mapname", "mapid_", "t_base_map.csv", "MAP_ID"},
    {"maintask", "maintaskdes_", "t_base_game_task.csv", "GAME_TASK_ID"},
    {"task", "dailytype", "t_base_daily_task.csv", "TYPE"},
    {"menu_advance", "name_", "t_base_menu_advance.csv", "MENU_ADVANCE_ID"},
    {"menu_advance", "des_", "t_base_menu_advance.csv", "MENU_ADVANCE_ID"},
    {"menu_advance", "description_", "t_base_menu_advance.csv", "MENU_ADVANCE_ID"},
};

// The literal value of an argument, or false.
bool Literal(const std::string& arg, std::string& out) {
    // The whole argument has to be one quoted text without a backslash; spaces around it are
    // allowed. A constant's name, a call or two joined texts do not match. The pattern is built
    // once and kept.
    static const std::regex kLit(R"re(^\s*"([^"\\]*)"\s*$)re");
    std::smatch m;
    // On false, out keeps what it held, and ReadCaptionTable relies on that for a row's first
    // entry.
    if (!std::regex_match(arg, m, kLit)) return false;
    out = m[1];
    return true;
}

// The top-level items of a braced list: "{a, {b, c}, "d"}" gives "a", "{b, c}", "\"d\"".
std::vector<std::string> BraceItems(const std::string& text, size_t open) {
    // The caller passes the position of the opening brace. Scanning starts on that brace, which
    // raises the depth to 1, so depth 1 means directly inside the list.
    std::vector<std::string> items;
    int depth = 0;
    size_t start = open + 1;
    bool inString = false;
    for (size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the text.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            // Commas and brackets inside a quoted text are part of it and must not split or close
            // anything.
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '(') ++depth;
        else if (c == '}' || c == ')') {
            // Back at depth 0 the list is closed. What follows the last comma counts as an item
            // only if it is not blank, so a trailing comma adds none.
            if (--depth == 0) {
                std::string last = text.substr(start, i - start);
                if (last.find_first_not_of(" \t\r\n") != std::string::npos) items.push_back(last);
                break;
            }
        } else if (c == ',' && depth == 1) {
            // Only a comma at depth 1 separates items; those inside nested braces or a call's
            // parentheses are deeper. The items keep their surrounding spaces, which Literal
            // accepts.
            items.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return items;
}

// One caption as found in the source: the group and key to look up, and the entry by which the
// settings test finds the row.
struct TableRow {
    std::string first;  // the row's first literal (a field name in the settings table)
    Pair text;
};

// The rows of one caption table; an empty result means the table was not found or changed shape.
std::vector<TableRow> ReadCaptionTable(const CaptionTable& t) {
    // Comments are stripped first, so a row that is commented out asks for no text.
    const std::string code = StripComments(ReadFile(SourceDir() + "/src/" + t.file));
    // Matches the array's name, empty square brackets, an equals sign and the opening brace. An
    // array declared with a size between the brackets is not found, and its table comes back
    // empty.
    const std::regex head(std::string("\\b") + t.array + R"(\s*\[\s*\]\s*=\s*\{)");
    std::smatch m;
    std::vector<TableRow> rows;
    if (!std::regex_search(code, m, head)) return rows;
    // The match ends with the opening brace, so the brace is its last character.
    const size_t open = static_cast<size_t>(m.position(0) + m.length(0)) - 1;
    for (const std::string& item : BraceItems(code, open)) {
        std::vector<std::string> fields;
        // An item with braces is a row of several fields. One without, as in a plain list of keys,
        // is treated as a row with a single field, which is why such tables use keyArg 0.
        const size_t brace = item.find('{');
        if (brace != std::string::npos) fields = BraceItems(item, brace);
        else fields = {item};
        TableRow row;
        // A row too short to have the key argument is passed over.
        if (t.keyArg >= static_cast<int>(fields.size())) continue;
        // A key that is not a plain quoted text cannot be read from the source, so its row is left
        // out and not reported.
        if (!Literal(fields[static_cast<size_t>(t.keyArg)], row.text.second)) continue;
        if (t.groupArg < 0) row.text.first = t.group;
        else if (t.groupArg >= static_cast<int>(fields.size()) ||
                 !Literal(fields[static_cast<size_t>(t.groupArg)], row.text.first))
            continue;
        // The result is ignored on purpose: if the first entry is not a plain text, first stays
        // empty.
        Literal(fields[0], row.first);
        // An empty key falls back to the first entry, so this has to come after both are read. A
        // row where both are empty names no text and is dropped.
        if (row.text.second.empty()) row.text.second = row.first;
        if (row.text.second.empty()) continue;
        rows.push_back(row);
    }
    return rows;
}

// Every template's components by type: which entries of each array field are bound (an unbound
// entry has no label to fill).
using ArrayLengths = std::map<std::pair<std::string, std::string>, std::vector<bool>>;

// Adds one node's components to out and then does the same for its children. The results of many
// templates gather in the same map, and refs may be null when the caption references are not
// wanted.
void CollectArrays(const json& node, ArrayLengths& out, std::map<std::string, std::vector<std::string>>* refs) {
    if (!node.is_object()) return;
    for (const json& c : node.value("components", json::array())) {
        const std::string type = c.value("type", "");
        const json fields = c.value("fields", json::object());
        for (const auto& [field, value] : fields.items()) {
            if (!value.is_array()) continue;
            // The entry is made even for an empty array. The index test then finds the field and
            // has nothing to check, instead of reporting that no template has it.
            std::vector<bool>& bound = out[{type, field}];
            // Grows to the longest array seen and never shrinks: lengths 3 and 5 of the same field
            // in two templates give 5.
            if (bound.size() < value.size()) bound.resize(value.size());
            // A mark once set stays, so an entry bound in just one template already needs its
            // text.
            for (size_t i = 0; i < value.size(); ++i)
                if (!value[i].is_null()) bound[i] = true;
            // Only the settings panel's captions are kept by reference, because that test needs
            // the object names and not the positions.
            if (refs && type == "Pad_SystemSet" && field == "Captions")
                for (const json& r : value)
                    if (r.is_object()) (*refs)[type].push_back(r.value("ref", ""));
        }
    }
    for (const json& child : node.value("children", json::array())) CollectArrays(child, out, refs);
}

// Walks the source tree and merges the arrays of its templates into one map, filling refs on the
// way if it is given.
ArrayLengths ReadTemplateArrays(std::map<std::string, std::vector<std::string>>* refs) {
    ArrayLengths lengths;
    for (const auto& e : fs::recursive_directory_iterator(SourceDir() + "/src")) {
        // Takes only .json files below a folder named ui. The generic form of the path has forward
        // slashes on any platform, so the search for "/ui/" works everywhere.
        if (!e.is_regular_file() || e.path().extension() != ".json" || e.path().generic_string().find("/ui/") == std::string::npos) continue;
        // With exceptions switched off, a file that does not parse gives a discarded value and is
        // skipped on the next line.
        json doc = json::parse(ReadFile(e.path().string()), nullptr, false);
        if (doc.is_discarded()) continue;
        CollectArrays(doc.value("root", json::object()), lengths, refs);
    }
    return lengths;
}

// The two results of a single walk over the templates, kept together so that the walk need not be
// repeated.
struct TemplateScan {
    ArrayLengths arrays;
    std::map<std::string, std::vector<std::string>> captionRefs;
};
// Read once: both tests walk every template.
const TemplateScan& Templates() {
    // The static is filled by the first call and only read afterwards, so the tests may run in any
    // order or alone.
    static const TemplateScan scan = [] {
        TemplateScan s;
        s.arrays = ReadTemplateArrays(&s.captionRefs);
        return s;
    }();
    return scan;
}

// Collects the non-empty values of one column in file order, repeats included. A column name that
// is not in the header gives an empty list, which ConfigRowsHaveRows reports as a failure.
std::vector<std::string> ColumnValues(const std::string& table, const std::string& column) {
    std::istringstream in(ReadFile(SourceDir() + "/assets/config/" + table));
    std::string line;
    std::vector<std::string> header, values;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with # are skipped before the header is taken, so notes
        // may stand above it.
        if (line.empty() || line[0] == '#') continue;
        auto f = SplitCsv(line);
        // The first line that remains is the header; the ones after it are data.
        if (header.empty()) {
            header = f;
            continue;
        }
        // Stops at the shorter of header and row, so a row with too few cells adds no value for
        // the columns it lacks.
        for (size_t i = 0; i < header.size() && i < f.size(); ++i)
            if (header[i] == column && !f[i].empty()) values.push_back(f[i]);
    }
    return values;
}

// Prints one line per missing text, with group and key first and the place that wants it in
// brackets. The map sorts the lines by group and then key.
std::string ListMissing(const std::map<Pair, std::string>& missing) {
    std::ostringstream s;
    for (const auto& [pair, why] : missing) s << "\n  " << pair.first << "," << pair.second << "   (" << why << ")";
    return s.str();
}

TEST(LanguageBuiltKeys, CaptionTablesHaveRows) {
    const auto rows = LoadLanguage(LanguageCsv());
    std::map<Pair, std::string> missing;
    for (const CaptionTable& t : kCaptionTables) {
        const auto table = ReadCaptionTable(t);
        // A table that can no longer be read would pass with nothing checked, so an empty result
        // is a failure in itself. It does not stop the test, and the other tables are still
        // checked.
        EXPECT_FALSE(table.empty()) << t.file << ": no table " << t.array;
        for (const TableRow& r : table)
            if (!rows.count(r.text)) missing.emplace(r.text, std::string(t.file) + " " + t.array);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " caption-table texts have no row:" << ListMissing(missing);
}

// The settings panel captions each label from ("setting", its object name) unless its own table
// names another text.
TEST(LanguageBuiltKeys, SettingsCaptionsHaveRows) {
    const auto rows = LoadLanguage(LanguageCsv());
    // Filled by the template walk from the Captions field of the Pad_SystemSet component. Without
    // any captions the loop below would check nothing, hence the assertion.
    const auto refsIt = Templates().captionRefs.find("Pad_SystemSet");
    ASSERT_TRUE(refsIt != Templates().captionRefs.end()) << "the settings template lists no captions";
    std::map<std::string, Pair> overrides;
    // Keyed by each row's first entry, the label's object name, so that the loop can look up a
    // caption by its name.
    for (const TableRow& r : ReadCaptionTable(kCaptionTables[0])) overrides[r.first] = r.text;
    ASSERT_FALSE(overrides.empty());
    std::map<Pair, std::string> missing;
    for (const std::string& ref : refsIt->second) {
        // The name is what follows the last slash. Without a slash rfind gives npos, and adding 1
        // wraps to 0, so the whole reference is used.
        const std::string name = ref.substr(ref.rfind('/') + 1);
        auto o = overrides.find(name);
        // The panel's own table wins. A name it does not list is looked up under "setting" with
        // the object name as the key.
        const Pair key = o != overrides.end() ? o->second : Pair{"setting", name};
        if (!rows.count(key)) missing.emplace(key, ref);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " settings captions have no row:" << ListMissing(missing);
}

TEST(LanguageBuiltKeys, IndexedLabelsHaveRows) {
    const auto rows = LoadLanguage(LanguageCsv());
    const ArrayLengths& lengths = Templates().arrays;
    std::map<Pair, std::string> missing;
    for (const IndexFamily& f : kIndexFamilies) {
        auto it = lengths.find({f.component, f.field});
        if (it == lengths.end()) {
            // Reported without stopping, so one renamed field does not hide the missing texts of
            // the other families.
            ADD_FAILURE() << "no template has " << f.component << "." << f.field;
            continue;
        }
        for (size_t i = 0; i < it->second.size(); ++i) {
            // An unbound entry asks for no text but keeps its place: with entry 1 unbound, entry 2
            // still uses number 2 plus the offset.
            if (!it->second[i]) continue;
            const Pair key{f.group, f.prefix + std::to_string(static_cast<int>(i) + f.offset)};
            // If two families want the same missing key, emplace keeps the first, so it is listed
            // once with the first component that asked for it.
            if (!rows.count(key)) missing.emplace(key, std::string(f.component) + "." + f.field);
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " indexed label texts have no row:" << ListMissing(missing);
}

TEST(LanguageBuiltKeys, NumberedRangesHaveRows) {
    const auto rows = LoadLanguage(LanguageCsv());
    std::map<Pair, std::string> missing;
    // The end is included, so a family with equal first and last checks exactly one key.
    for (const RangeFamily& f : kRangeFamilies)
        for (int i = f.first; i <= f.last; ++i) {
            const Pair key{f.group, f.prefix + std::to_string(i)};
            if (!rows.count(key)) missing.emplace(key, std::string(f.prefix) + " range");
        }
    EXPECT_TRUE(missing.empty()) << missing.size() << " numbered texts have no row:" << ListMissing(missing);
}

TEST(LanguageBuiltKeys, ConfigRowsHaveRows) {
    const auto rows = LoadLanguage(LanguageCsv());
    std::map<Pair, std::string> missing;
    for (const ColumnFamily& f : kColumnFamilies) {
        const auto values = ColumnValues(f.table, f.column);
        // Catches a renamed column, which would otherwise leave the family with nothing to check.
        EXPECT_FALSE(values.empty()) << f.table << " has no column " << f.column;
        for (const std::string& v : values) {
            // The value is joined as text, just as it stands in the table: a MAP_ID of 12 asks for
            // mapid_12 in group mapname. A value repeated in the column is listed only once when
            // its text is missing.
            const Pair key{f.group, f.prefix + v};
            if (!rows.count(key)) missing.emplace(key, std::string(f.table) + " " + f.column);
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " config-row texts have no row:" << ListMissing(missing);
}

}  // namespace
}  // namespace langscan
