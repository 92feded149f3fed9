// Every atlas the client names is in the package with its sprites: an atlas a string of the code
// or a template names has a bundle that decodes (its own, atlas/NAME, or the UI bundle the
// dynamic loads read, texture/NAME.prefab); an atlas the code asks of the start-up preloader
// (by a literal name or a named constant) is in the preloader's list; and each icon a table
// row gives is a sprite of the atlas its page draws it from. A name missing anywhere draws
// nothing where the player looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/asset/AssetKind.h"
#include "engine/bundle/AssetBundle.h"
#include "package_bundles_check/SourceScan.h"
#include "uikit/UIAtlas.h"

namespace {

// The source readers the bundle check uses too (and their fs alias).
using namespace source_scan;

// A whole literal that names an atlas: "Common_Atlas", "AllIcon_Atlas2", "emotion_atlas".
const std::regex& AtlasName() {
    static const std::regex r(R"re(^[A-Za-z][A-Za-z0-9_]*_[Aa]tlas[0-9]*$)re");
    return r;
}
bool IsAtlasName(const std::string& s) { return std::regex_match(s, AtlasName()); }

// Calls that take an atlas from the start-up preloader, and which argument names it (-1: the last).
struct PreloadCall {
    std::string_view name;
    int argument;
};
constexpr PreloadCall kPreloadCalls[] = {
    {"GetPreloadedAtlas", 0}, {"GetPreloadUI", 0}, {"Preloaded", 0}, {"LoadIconTexture", -1}};

// Icons table rows give, and the atlas their pages draw them from. `form` wraps the cell ("{}"
// as it is, "{03}" zero-padded to three digits); a row is read only when `whereColumn` (if
// any) holds `whereValue`; `atlasColumn` names the atlas per row, `atlas` when it is empty.
struct IconColumn {
    std::string_view table;
    std::string_view column;
    std::string_view atlas;
    std::string_view form = "{}";
    std::string_view whereColumn = {};
    std::string_view whereValue = {};
    std::string_view atlasColumn = {};
};
constexpr IconColumn kIconColumns[] = {
    // Item cells, tips and pages: the row's own atlas, the first icon atlas when it names none.
    {"t_base_item", "ICON", "AllIcon_Atlas", "{}", {}, {}, "ATLAS"},
    {"t_base_pet_order", "PET_BASE_ID", "AllIcon_Atlas", "pet_{03}"},
    {"t_base_marry_up", "ICON", "AllIcon_Atlas"},
    // The pet skill pages draw skill icons from the first atlas, every other skill view from the second.
    {"t_base_skill_release", "ICON", "AllIcon_Atlas"},
    {"t_base_skill_release", "ICON", "AllIcon_Atlas2"},
    {"t_base_skill_release", "BASE_SKILL_ID", "AllIcon_Atlas2", "sk_{}"},
    {"t_base_skill_icon", "ICON", "AllIcon_Atlas2"},
    {"t_base_buff", "ICON", "AllIcon_Atlas2"},
    {"t_base_skill_buff", "ICON", "AllIcon_Atlas2"},
    {"t_base_guild_shouwei_pay", "ICON", "AllIcon_Atlas2"},
    {"t_base_guild_skill", "ICON", "AllIcon_Atlas2"},
    {"t_base_transform_skill", "SKILL_ICON", "AllIcon_Atlas2"},
    {"t_base_combo_skill_client", "ICON", "AllIcon_Atlas2"},
    {"t_base_transform", "TRANSFORM_ID", "AllIcon_Atlas2", "Trans_{}"},
    // The coming-feature preview tip's icon (its template gives the sprite this atlas).
    {"t_base_menu_advance", "ICON", "AllIcon_Atlas2"},
    {"t_base_stronger", "ICON", "HeadIcon_Atlas", "{}", "TYPE", "1"},
    {"t_base_title", "ICON", "Pad_Title_Atlas"},
    {"t_base_chat_emotion", "ID", "emotion_atlas", "f{03}"},
    {"t_base_biaoqing", "ICON", "emotion_atlas"},
};

// Sprites the code names outright: the skill icon of a base id without a release row.
struct CodeSprite {
    std::string_view atlas;
    std::string_view sprite;
    std::string_view from;
};
constexpr CodeSprite kCodeSprites[] = {{"AllIcon_Atlas2", "sk_1005", "LoadConfigManager::GetSkillIcon"}};

// Where a name was met, for the report.
using Places = std::map<std::string, std::string>;

struct Scan {
    Places named;     // atlas names a source or template spells
    Places asked;     // atlas names the code asks of the preloader
    std::map<std::string, std::string> constants;  // constant name -> atlas name
};

int LineOf(const std::string& src, size_t at) { return 1 + int(std::count(src.begin(), src.begin() + long(at), '\n')); }

// The literals of an argument that name atlases; an argument that is one identifier (qualified
// or not) gives its last component in `identifier`.
std::vector<std::string> ArgumentNames(const std::string& arg, std::string& identifier) {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex ident(R"(^\s*(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*$)");
    std::vector<std::string> names;
    for (std::sregex_iterator it(arg.begin(), arg.end(), literal), end; it != end; ++it)
        if (IsAtlasName((*it)[1])) names.push_back((*it)[1]);
    std::smatch m;
    if (names.empty() && std::regex_match(arg, m, ident)) identifier = m[1];
    return names;
}

// One source file: the atlas names its literals spell, the constants it defines and what its
// preload calls ask for (identifiers are resolved once every file is read).
void ScanSource(const std::string& text, const std::string& rel, Scan& scan,
                std::vector<std::pair<std::string, std::string>>& askedByConstant) {
    const std::string src = WithoutComments(text);
    static const std::regex literal(R"re("([A-Za-z][A-Za-z0-9_]*_[Aa]tlas[0-9]*)")re");
    static const std::regex constant(R"re(\b([A-Za-z_]\w*)\s*=\s*"([A-Za-z][A-Za-z0-9_]*_[Aa]tlas[0-9]*)")re");
    // Only lines that can name an atlas go through the patterns.
    std::istringstream lines(src);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.find("tlas") == std::string::npos || line.find('"') == std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it)
            scan.named.emplace((*it)[1], rel + ":" + std::to_string(number));
        for (std::sregex_iterator it(line.begin(), line.end(), constant), end; it != end; ++it)
            scan.constants.emplace((*it)[1], (*it)[2]);
    }
    for (const PreloadCall& call : kPreloadCalls) {
        const std::string name(call.name);
        for (const size_t open : CallsOf(src, name)) {
            const std::vector<std::string> args = Arguments(src, open);
            if (args.empty()) continue;
            const size_t index = call.argument < 0 ? args.size() - 1 : size_t(call.argument);
            if (index >= args.size()) continue;
            const std::string from = rel + ":" + std::to_string(LineOf(src, open)) + " " + name;
            std::string identifier;
            for (const std::string& n : ArgumentNames(args[index], identifier)) scan.asked.emplace(n, from);
            if (!identifier.empty()) askedByConstant.emplace_back(identifier, from);
        }
    }
}

// Every string of a template or scene that names an atlas (asset references, atlas lists,
// atlas fields).
void ScanTemplate(const nlohmann::json& node, const std::string& rel, Places& named) {
    if (node.is_string()) {
        const std::string s = node.get<std::string>();
        if (IsAtlasName(s)) named.emplace(s, rel);
    } else if (node.is_structured()) {
        for (const auto& child : node) ScanTemplate(child, rel, named);
    }
}

// The preloader's atlas list as the update scene configures it.
std::set<std::string> PreloadList(const nlohmann::json& node) {
    std::set<std::string> out;
    if (node.is_object()) {
        auto type = node.find("type");
        if (type != node.end() && type->is_string() && *type == "PreloadObjectManager") {
            auto fields = node.find("fields");
            if (fields != node.end() && fields->contains("allAtlas"))
                for (const auto& n : (*fields)["allAtlas"])
                    if (n.is_string()) out.insert(n.get<std::string>());
        }
    }
    if (node.is_structured())
        for (const auto& child : node) out.merge(PreloadList(child));
    return out;
}

// The rows of a config table source: header and cells.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    size_t Column(std::string_view name) const {
        const auto at = std::find(header.begin(), header.end(), std::string(name));
        return at == header.end() ? std::string::npos : size_t(at - header.begin());
    }
};

Table ReadTable(const std::string& text) {
    Table t;
    std::istringstream in(text);
    bool first = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (first) t.header = CsvCells(line);
        else t.rows.push_back(CsvCells(line));
        first = false;
    }
    return t;
}

std::string Form(std::string_view form, const std::string& cell) {
    std::string value = cell;
    std::string hole = "{}";
    if (form.find("{03}") != std::string_view::npos) {
        hole = "{03}";
        if (value.size() < 3 && !value.empty() && std::all_of(value.begin(), value.end(), ::isdigit))
            value.insert(0, 3 - value.size(), '0');
    }
    std::string out(form);
    const size_t at = out.find(hole);
    if (at != std::string::npos) out.replace(at, hole.size(), value);
    return out;
}

struct IconNeed {
    std::string atlas;
    std::string sprite;
    std::string from;
};

// The icons one column gives (empty cells and "0" give none).
std::vector<IconNeed> IconsOf(const IconColumn& col, const Table& t) {
    std::vector<IconNeed> out;
    const size_t c = t.Column(col.column);
    const size_t where = col.whereColumn.empty() ? std::string::npos : t.Column(col.whereColumn);
    const size_t atlasCol = col.atlasColumn.empty() ? std::string::npos : t.Column(col.atlasColumn);
    if (c == std::string::npos) {
        out.push_back({"(table)", std::string(col.column), std::string(col.table) + " has no such column"});
        return out;
    }
    for (const auto& row : t.rows) {
        if (c >= row.size() || row[c].empty() || row[c] == "0") continue;
        if (!col.whereColumn.empty() && (where >= row.size() || row[where] != col.whereValue)) continue;
        std::string atlas(col.atlas);
        if (atlasCol < row.size() && !row[atlasCol].empty()) atlas = row[atlasCol];
        out.push_back({atlas, Form(col.form, row[c]), std::string(col.table) + "." + std::string(col.column)});
    }
    return out;
}

// The package's atlases, read from their bundles as the client reads them.
class Package {
public:
    explicit Package(fs::path bundles) : bundles_(std::move(bundles)) {}
    // The atlas of that name (any case), null when no bundle holds it.
    std::shared_ptr<UIAtlas> Atlas(const std::string& name) {
        const std::string key = Lower(name);
        if (auto it = atlases_.find(key); it != atlases_.end()) return it->second;
        std::shared_ptr<UIAtlas> atlas;
        for (const fs::path& file : {bundles_ / "atlas" / (key + ".corvpak"), bundles_ / "texture" / (key + ".prefab.corvpak")}) {
            if (!fs::is_regular_file(file)) continue;
            if (auto bundle = engine::AssetBundle::LoadFromFile(file)) {
                atlas = std::dynamic_pointer_cast<UIAtlas>(bundle->LoadAsset(key, engine::AssetKind::Atlas));
                bundle->Unload(false);
            }
            if (atlas) break;
        }
        atlases_.emplace(key, atlas);
        return atlas;
    }

private:
    fs::path bundles_;
    std::map<std::string, std::shared_ptr<UIAtlas>> atlases_;
};

// What a tree is short of, one line per fault.
std::vector<std::string> Faults(const Scan& scan, const std::set<std::string>& preloaded,
                                const std::vector<IconNeed>& icons, Package& package) {
    std::vector<std::string> out;
    for (const auto& [name, from] : scan.named)
        if (!package.Atlas(name))
            out.push_back("no bundle: atlas " + name + " (atlas/" + Lower(name) + ".corvpak or texture/" + Lower(name) +
                          ".prefab.corvpak)    # " + from);
    for (const auto& [name, from] : scan.asked)
        if (!preloaded.count(name)) out.push_back("not preloaded: " + name + "    # " + from);
    for (const IconNeed& icon : icons) {
        std::shared_ptr<UIAtlas> atlas = package.Atlas(icon.atlas);
        if (!atlas) out.push_back("no bundle: atlas " + icon.atlas + "    # " + icon.from);
        else if (!atlas->GetSprite(icon.sprite))
            out.push_back("no sprite: " + icon.atlas + " lacks " + icon.sprite + "    # " + icon.from);
    }
    return out;
}

// Resolves the preload calls that named a constant.
void ResolveConstants(Scan& scan, const std::vector<std::pair<std::string, std::string>>& byConstant) {
    for (const auto& [identifier, from] : byConstant)
        if (auto it = scan.constants.find(identifier); it != scan.constants.end()) scan.asked.emplace(it->second, from);
}

struct Tree {
    Scan scan;
    std::set<std::string> preloaded;
    std::vector<IconNeed> icons;
};

Tree ReadTree(const fs::path& root) {
    Tree tree;
    std::vector<std::pair<std::string, std::string>> byConstant;
    for (auto it = fs::recursive_directory_iterator(root / "src"); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file()) continue;
        const std::string ext = it->path().extension().string();
        const std::string rel = fs::relative(it->path(), root).generic_string();
        if (ext == ".cpp" || ext == ".h") ScanSource(ReadFile(it->path()), rel, tree.scan, byConstant);
        if (ext == ".json" && it->path().parent_path().filename() == "ui")
            ScanTemplate(nlohmann::json::parse(ReadFile(it->path()), nullptr, false), rel, tree.scan.named);
    }
    for (auto it = fs::recursive_directory_iterator(root / "assets" / "scenes"); it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file() && it->path().extension() == ".json")
            ScanTemplate(nlohmann::json::parse(ReadFile(it->path()), nullptr, false),
                         fs::relative(it->path(), root).generic_string(), tree.scan.named);
    ResolveConstants(tree.scan, byConstant);
    tree.preloaded = PreloadList(nlohmann::json::parse(ReadFile(root / "assets/scenes/UpdateStep.json"), nullptr, false));
    for (const IconColumn& col : kIconColumns) {
        const Table t = ReadTable(ReadFile(root / "assets" / "config" / (std::string(col.table) + ".csv")));
        for (IconNeed& n : IconsOf(col, t)) tree.icons.push_back(std::move(n));
    }
    for (const CodeSprite& s : kCodeSprites)
        tree.icons.push_back({std::string(s.atlas), std::string(s.sprite), std::string(s.from)});
    // Item cells ask the preloader for the atlas their row names.
    for (const IconNeed& n : tree.icons)
        if (n.from == "t_base_item.ICON") tree.scan.asked.emplace(n.atlas, "t_base_item.ATLAS (item cells)");
    return tree;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

class PackageAtlases : public ::testing::Test {
protected:
    void SetUp() override {
        const char* src = std::getenv("CORV_SOURCE_DIR");
        const char* bin = std::getenv("CORV_BINARY_DIR");
        if (!src || !bin) GTEST_SKIP() << "CORV_SOURCE_DIR and CORV_BINARY_DIR are set by ctest";
        source = src;
        bundles = fs::path(bin) / "package" / "assetbundles_android";
        ASSERT_TRUE(fs::is_directory(bundles)) << "build the package first: " << bundles;
    }
    fs::path source, bundles;
};

// A planted name of each kind is listed: an atlas no bundle holds, one asked of the preloader by a
// constant that the list lacks, and an icon its atlas lacks; a shipped, listed one is not.
TEST_F(PackageAtlases, APlantedInstanceOfEachKindIsListed) {
    Scan scan;
    std::vector<std::pair<std::string, std::string>> byConstant;
    ScanSource("constexpr const char* kIconAtlas = \"AllIcon_Atlas2\";\n"
               "// ui->GetPreloadedAtlas(\"Commented_Atlas\");\n"
               "void A() { icon->SetAtlas(ui->GetPreloadedAtlas(\"Planted_Atlas\")); }\n"
               "void B() { gui->LoadIconTexture(row->ICON, icon, true, kIconAtlas); }\n"
               "void C() { gui->LoadIconTexture(row->ICON, icon, true, own ? \"Common_Atlas\" : \"AllIcon_Atlas\"); }\n",
               "planted.cpp", scan, byConstant);
    ResolveConstants(scan, byConstant);
    EXPECT_EQ(scan.named.count("Commented_Atlas"), 0u) << "a comment names nothing";
    EXPECT_EQ(scan.named.at("Planted_Atlas"), "planted.cpp:3");
    EXPECT_EQ(scan.asked.count("Planted_Atlas"), 1u);
    EXPECT_EQ(scan.asked.at("AllIcon_Atlas2"), "planted.cpp:4 LoadIconTexture") << "the constant is followed";
    EXPECT_EQ(scan.asked.count("Common_Atlas"), 1u);
    const Table items = ReadTable("#version,1\nITEM_ID,ICON,ATLAS\n1,icon_1001,\n2,planted_icon,AllIcon_Atlas\n3,,\n");
    std::vector<IconNeed> icons = IconsOf(kIconColumns[0], items);
    ASSERT_EQ(icons.size(), 2u) << "an empty icon gives none";
    EXPECT_EQ(icons[0].atlas, "AllIcon_Atlas") << "a row naming no atlas takes the first icon atlas";
    EXPECT_EQ(Form("pet_{03}", "7"), "pet_007");
    EXPECT_EQ(Form("f{03}", "123"), "f123");
    Package package(bundles);
    const std::set<std::string> preloaded = {"AllIcon_Atlas", "Common_Atlas"};
    const std::vector<std::string> faults = Faults(scan, preloaded, icons, package);
    const std::string list = Joined(faults);
    auto listed = [&faults](const std::string& start) {
        return std::count_if(faults.begin(), faults.end(), [&start](const std::string& f) { return f.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(listed("no bundle: atlas Planted_Atlas"), 1) << list;
    EXPECT_EQ(listed("not preloaded: Planted_Atlas"), 1) << list;
    EXPECT_EQ(listed("not preloaded: AllIcon_Atlas2"), 1) << list;
    EXPECT_EQ(listed("no sprite: AllIcon_Atlas lacks planted_icon"), 1) << list;
    EXPECT_EQ(faults.size(), 4u) << list;
}

// The tree as it stands: every atlas named ships, every one asked of the preloader is listed
// there, every icon the tables give is in its atlas; the scan still sees what it is meant to.
TEST_F(PackageAtlases, EveryAtlasTheClientNamesShipsWithItsIcons) {
    Tree tree = ReadTree(source);
    for (const char* name : {"AllIcon_Atlas", "AllIcon_Atlas2", "AllIcon_Atlas3", "HeadIcon_Atlas", "Pad_Title_Atlas",
                             "TipsManager_Atlas", "Common_Atlas", "emotion_atlas"})
        EXPECT_TRUE(tree.scan.named.count(name)) << "the scan no longer sees " << name;
    for (const char* name : {"AllIcon_Atlas", "AllIcon_Atlas2", "HeadIcon_Atlas", "Pad_Title_Atlas", "TipsManager_Atlas"})
        EXPECT_TRUE(tree.scan.asked.count(name)) << "the scan no longer sees the preload of " << name;
    EXPECT_GT(tree.icons.size(), 300u);
    Package package(bundles);
    const std::vector<std::string> faults = Faults(tree.scan, tree.preloaded, tree.icons, package);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults; ship the atlas under assets/bundles_ui/texture, list it "
                                                    "in the update scene's preloader or add the sprite:\n"
                                << Joined(faults);
}

}  // namespace
