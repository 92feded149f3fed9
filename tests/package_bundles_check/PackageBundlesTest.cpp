// Every bundle the client loads by a name its code, its templates or its config rows spell is in
// the package: a texture, sound, effect or model missing there fails its load at run time (a
// panel that waits for its textures never opens). Names are read the way the loaders read them:
// literal arguments of the loader calls below, the texture and effect constants, the asset
// references of templates and the table columns that name bundles. Names built at run time from
// a prefix and a value are the config rules' business; the stand-in list
// (assets/bundles/standins.txt) is what the packer fills the gaps with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "package_bundles_check/SourceScan.h"

namespace {

namespace fs = std::filesystem;
using source_scan::Arguments;
using source_scan::CallsOf;
using source_scan::CsvCells;
using source_scan::Lower;
using source_scan::ReadFile;
using source_scan::WithoutComments;

// How a loader turns a name into its bundle path.
enum class Kind { Texture, Audio, Effect, EffectPrefab, Model };

std::string BundlePath(Kind kind, const std::string& name) {
    switch (kind) {
        case Kind::Texture: return "texture/" + Lower(name) + ".corvpak";
        case Kind::Audio: return "audio/" + Lower(name) + ".corvpak";
        case Kind::Effect: return "particle/" + Lower(name) + ".prefab.corvpak";
        case Kind::EffectPrefab: return "particle/" + name + ".prefab.corvpak";
        case Kind::Model: return "character/" + Lower(name) + ".prefab.corvpak";
    }
    return {};
}

// Calls whose literal arguments name a bundle (the texture, sound and effect loaders and their
// wrappers in the features).
struct LoaderCall {
    std::string_view name;
    Kind kind;
};
constexpr LoaderCall kLoaderCalls[] = {
    {"LoadTextrue", Kind::Texture},
    {"LoadTexture", Kind::Texture},
    {"LoadTextureUi", Kind::Texture},
    {"loadTexture", Kind::Texture},
    {"LoadTypeTexture", Kind::Texture},
    {"SetTextureIcon", Kind::Texture},
    {"LoadTextureNow", Kind::Texture},
    {"CreatTexture", Kind::Texture},
    {"PlayAndCacheSoundWithName", Kind::Audio},
    {"PlayPersistSoundWithName", Kind::Audio},
    {"PlaySound", Kind::Audio},
    {"NamedSound", Kind::Audio},
    {"Sound", Kind::Audio},
    {"CreateAudio", Kind::Audio},
    {"DownLoadEffect", Kind::Effect},
    {"CreatParticleAB", Kind::EffectPrefab},
};

// Constants, fields and tables given a bundle name where they are declared; a line is read
// only when it holds the needle.
struct NamedConstant {
    const char* needle;
    const char* pattern;
    Kind kind;
};
const NamedConstant kNamedConstants[] = {
    {"Texture", R"re(\b(?:k(?!Dir)[A-Z]\w*Texture|titleTexture)\s*=\s*"([^"]+)")re", Kind::Texture},
    // A record's EffectName field, and a constant named for the effect it holds (kEffectName).
    {"EffectName", R"re(\b(?:k\w*)?EffectName\s*=\s*"([^"]+)")re", Kind::Effect},
};

// Functions whose whole body is a table of loads: every {target, "name", flag} entry in the
// body names a bundle, whatever the target is called and however the lines are broken.
struct LoadTable {
    std::string_view function;
    Kind kind;
};
constexpr LoadTable kLoadTables[] = {
    // The welfare pages' textures: {target, name, make-pixel-perfect}.
    {"PageTextures", Kind::Texture},
};

// Template fields (of any component) whose text names a bundle.
struct TemplateField {
    std::string_view field;
    Kind kind;
};
constexpr TemplateField kTemplateFields[] = {{"Audio", Kind::Audio}};

// Table columns whose values name a bundle; "{}" stands for the cell (a prefix or suffix the
// code adds around it).
struct ConfigColumn {
    std::string_view table;
    std::string_view column;
    std::string_view form;
    Kind kind;
};
constexpr ConfigColumn kConfigColumns[] = {
    {"t_base_login_reward", "DES_PIC_NAME", "{}", Kind::Texture},
    {"t_base_transform", "SHULIANDU_ICON", "{}", Kind::Texture},
    {"t_base_open_activity", "TITLE_TEX", "{}", Kind::Texture},
    {"t_base_dragon_treasury", "EVENT_POS", "crap_{}", Kind::Texture},
    {"t_base_shop", "DISCOUNT", "discount_{}", Kind::Texture},
    {"t_base_modelshow", "RESNAME", "{}", Kind::Model},
    {"t_base_modelshow", "UIRESNAME", "{}", Kind::Model},
    {"t_base_modelshow", "AUDIONAME", "{}", Kind::Audio},
};

// The names an argument spells: its literals when it is made only of literals (one, a choice
// between literals, a literal as std::string); nothing when it builds a name or calls anything
// else (a language lookup's key is no bundle name).
std::vector<std::string> LiteralNames(const std::string& arg) {
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex call(R"(([A-Za-z_]\w*)\s*\()");
    std::vector<std::string> names;
    std::string rest;
    std::sregex_iterator it(arg.begin(), arg.end(), literal), end;
    size_t last = 0;
    for (; it != end; ++it) {
        rest.append(arg, last, size_t(it->position()) - last).append("@");
        last = size_t(it->position() + it->length());
        names.push_back((*it)[1]);
    }
    rest.append(arg, last);
    if (names.empty() || rest.find('+') != std::string::npos) return {};
    for (std::sregex_iterator c(rest.begin(), rest.end(), call); c != end; ++c)
        if ((*c)[1] != "string" && (*c)[1] != "string_view") return {};
    names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
    return names;
}

struct Need {
    std::string path;
    std::string from;
};

void ScanText(const std::string& text, const std::string& rel, std::vector<Need>& out) {
    const std::string src = WithoutComments(text);
    for (const LoaderCall& call : kLoaderCalls) {
        const std::string name(call.name);
        for (const size_t open : CallsOf(src, name)) {
            const int line = 1 + int(std::count(src.begin(), src.begin() + long(open), '\n'));
            for (const std::string& arg : Arguments(src, open))
                for (const std::string& n : LiteralNames(arg))
                    out.push_back({BundlePath(call.kind, n), rel + ":" + std::to_string(line) + " " + name});
        }
    }
    static const std::regex tableEntry(R"re(\{\s*\w+\s*,\s*"([^"]+)"\s*,\s*(?:true|false)\s*\})re");
    for (const LoadTable& table : kLoadTables) {
        const std::string head = "::" + std::string(table.function) + "()";
        for (size_t at = src.find(head); at != std::string::npos; at = src.find(head, at + 1)) {
            const size_t open = src.find_first_of("{;", at);
            if (open == std::string::npos || src[open] != '{') continue;
            size_t close = open;
            for (int depth = 0; close < src.size(); ++close) {
                if (src[close] == '{') ++depth;
                else if (src[close] == '}' && --depth == 0) break;
            }
            const std::string body = src.substr(open, close - open);
            const int line = 1 + int(std::count(src.begin(), src.begin() + long(at), '\n'));
            for (std::sregex_iterator it(body.begin(), body.end(), tableEntry), end; it != end; ++it)
                out.push_back({BundlePath(table.kind, (*it)[1]), rel + ":" + std::to_string(line) + " " +
                                                                   std::string(table.function)});
        }
    }
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> r;
        for (const NamedConstant& c : kNamedConstants) r.emplace_back(c.pattern);
        return r;
    }();
    std::istringstream lines(src);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.find('"') == std::string::npos) continue;
        for (size_t i = 0; i < std::size(kNamedConstants); ++i) {
            if (line.find(kNamedConstants[i].needle) == std::string::npos) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), patterns[i]), end; it != end; ++it)
                out.push_back({BundlePath(kNamedConstants[i].kind, (*it)[1]), rel + ":" + std::to_string(number)});
        }
    }
}

void ScanTemplate(const nlohmann::json& node, const std::string& rel, std::vector<Need>& out) {
    if (node.is_object()) {
        auto asset = node.find("asset");
        auto path = node.find("path");
        if (asset != node.end() && path != node.end() && asset->is_string() && path->is_string()) {
            // A text is one of the package's built-in files, every other kind a bundle.
            if (asset->get<std::string>() == "text")
                out.push_back({"Resources/" + path->get<std::string>() + ".txt", rel});
            // An atlas is its own bundle or, as the dynamic loads read it, its UI bundle.
            else if (asset->get<std::string>() == "atlas")
                out.push_back({"atlas/" + Lower(path->get<std::string>()) + ".corvpak|texture/" +
                                   Lower(path->get<std::string>()) + ".prefab.corvpak",
                               rel});
            // A controller is the animator-controller bundle beside the models.
            else if (asset->get<std::string>() == "controller")
                out.push_back({"character/" + Lower(path->get<std::string>()) + ".controller.corvpak", rel});
            else
                out.push_back({asset->get<std::string>() + "/" + Lower(path->get<std::string>()) + ".corvpak", rel});
        }
        for (const TemplateField& f : kTemplateFields)
            if (auto v = node.find(std::string(f.field)); v != node.end() && v->is_string() && !v->get<std::string>().empty())
                out.push_back({BundlePath(f.kind, v->get<std::string>()), rel + " " + std::string(f.field)});
    }
    if (node.is_structured())
        for (const auto& child : node) ScanTemplate(child, rel, out);
}

void ScanTable(const fs::path& file, const ConfigColumn& col, std::vector<Need>& out) {
    std::ifstream in(file);
    ASSERT_TRUE(in) << "no table " << file;
    std::string line;
    std::vector<std::string> header;
    while (std::getline(in, line) && (line.empty() || line[0] == '#')) {
    }
    header = CsvCells(line);
    const auto at = std::find(header.begin(), header.end(), std::string(col.column));
    ASSERT_NE(at, header.end()) << file << " has no column " << col.column;
    const size_t index = size_t(at - header.begin());
    const std::string form(col.form);
    const size_t hole = form.find("{}");
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto cells = CsvCells(line);
        if (index >= cells.size() || cells[index].empty() || cells[index] == "0") continue;
        const std::string name = form.substr(0, hole) + cells[index] + form.substr(hole + 2);
        out.push_back({BundlePath(col.kind, name), std::string(col.table) + "." + std::string(col.column)});
    }
}

struct Dirs {
    fs::path source;
    fs::path bundles;
};

Dirs FindDirs() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    const char* bin = std::getenv("CORV_BINARY_DIR");
    if (!src || !bin) return {};
    return {src, fs::path(bin) / "package" / "assetbundles_android"};
}

std::vector<Need> EveryNeed(const fs::path& root) {
    std::vector<Need> needs;
    for (auto it = fs::recursive_directory_iterator(root / "src"); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file()) continue;
        const std::string ext = it->path().extension().string();
        const std::string rel = fs::relative(it->path(), root).generic_string();
        if (ext == ".cpp" || ext == ".h") ScanText(ReadFile(it->path()), rel, needs);
        if (ext == ".json" && it->path().parent_path().filename() == "ui")
            ScanTemplate(nlohmann::json::parse(ReadFile(it->path()), nullptr, false), rel, needs);
    }
    for (const char* dir : {"assets/scenes", "assets/bundles"})
        for (auto it = fs::recursive_directory_iterator(root / dir); it != fs::recursive_directory_iterator(); ++it)
            if (it->is_regular_file() && it->path().extension() == ".json")
                ScanTemplate(nlohmann::json::parse(ReadFile(it->path()), nullptr, false),
                             fs::relative(it->path(), root).generic_string(), needs);
    for (const ConfigColumn& col : kConfigColumns)
        ScanTable(root / "assets" / "config" / (std::string(col.table) + ".csv"), col, needs);
    return needs;
}

// The scan reads calls as the loaders take them.
TEST(PackageBundles, TheScanReadsLiteralNamesAndLeavesBuiltOnesToTheRules) {
    EXPECT_EQ(LiteralNames(R"("copymap_tongguan")"), (std::vector<std::string>{"copymap_tongguan"}));
    EXPECT_EQ(LiteralNames(R"( won ? "shengli" : "shibai")"), (std::vector<std::string>{"shengli", "shibai"}));
    EXPECT_EQ(LiteralNames(R"re(std::string("chat_geren"))re"), (std::vector<std::string>{"chat_geren"}));
    EXPECT_TRUE(LiteralNames(R"re("crap_" + std::to_string(row.EVENT_POS))re").empty());
    EXPECT_TRUE(LiteralNames(R"re(Text("title"))re").empty());
    EXPECT_TRUE(LiteralNames("name").empty());
    const std::string src = WithoutComments(
        "a(); LoadTextureUi(Tex, won ? \"shengli\" : \"shibai\", true, {}); // LoadTexture(\"gone\")\n");
    EXPECT_EQ(src.find("gone"), std::string::npos);
    const auto args = Arguments(src, src.find('(', src.find("LoadTextureUi")));
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(LiteralNames(args[1]), (std::vector<std::string>{"shengli", "shibai"}));
    EXPECT_EQ(BundlePath(Kind::EffectPrefab, "Ui_Bao"), "particle/Ui_Bao.prefab.corvpak");
    EXPECT_EQ(BundlePath(Kind::Texture, "Ui_Bao"), "texture/ui_bao.corvpak");
    EXPECT_EQ(CsvCells("1,\"a,b\",\"x\"\"y\",,z"), (std::vector<std::string>{"1", "a,b", "x\"y", "", "z"}));
    // A page's texture table is read whole: targets of any name, entries on any line; a
    // declaration names nothing.
    std::vector<Need> table;
    ScanText("std::vector<PageTexture> PageTextures() override;\n"
             "std::vector<WellfarePage::PageTexture> WellfareX::PageTextures() {\n"
             "    return {{Character, \"Denglu\", true}, {DayTextur, \"loginday\", true},\n"
             "            {tex3, \"jidelingqu\", false}};\n"
             "}\n"
             "void WellfareX::Other() { Use({Tex, \"notatexture\", true}); }\n",
             "x.cpp", table);
    std::vector<std::string> paths;
    for (const Need& n : table) paths.push_back(n.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"texture/denglu.corvpak", "texture/loginday.corvpak",
                                               "texture/jidelingqu.corvpak"}));
}

TEST(PackageBundles, EveryBundleTheClientNamesIsInThePackage) {
    const Dirs dirs = FindDirs();
    if (dirs.source.empty()) GTEST_SKIP() << "CORV_SOURCE_DIR and CORV_BINARY_DIR are set by ctest";
    ASSERT_TRUE(fs::is_directory(dirs.bundles)) << "build the package first: " << dirs.bundles;
    const std::vector<Need> needs = EveryNeed(dirs.source);
    // The scan finds the loads it is meant to (the welfare sign-in, login and ticket pages'
    // textures, the shadow under every model, a sound of the bag, a column of the login gifts).
    std::set<std::string> found;
    for (const Need& n : needs) found.insert(n.path);
    for (const char* known : {"texture/registerart.corvpak", "particle/shadow.prefab.corvpak", "audio/getprops.corvpak",
                              "texture/logingift_day2.corvpak", "texture/copyend_loselable.corvpak",
                              "texture/denglu.corvpak", "texture/jidelingqu.corvpak"})
        EXPECT_TRUE(found.count(known)) << "the scan no longer sees " << known;
    std::map<std::string, std::string> missing;
    for (const Need& n : needs) {
        const fs::path& folder = n.path.rfind("Resources/", 0) == 0 ? dirs.bundles.parent_path() : dirs.bundles;
        // "a|b": either bundle serves.
        bool there = false;
        for (size_t start = 0; start <= n.path.size() && !there;) {
            const size_t bar = std::min(n.path.find('|', start), n.path.size());
            there = fs::is_regular_file(folder / n.path.substr(start, bar - start));
            start = bar + 1;
        }
        if (!there) missing.emplace(n.path, n.from);
    }
    std::string list;
    for (const auto& [path, from] : missing) list += path + "    # " + from + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size()
                                 << " bundles the client loads are not in the package; add each to "
                                    "assets/bundles/standins.txt (or give it a real folder):\n"
                                 << list;
}

// Every line of the stand-in list is a bundle the package holds (the packer wrote it).
TEST(PackageBundles, EveryStandInIsPacked) {
    const Dirs dirs = FindDirs();
    if (dirs.source.empty()) GTEST_SKIP() << "CORV_SOURCE_DIR and CORV_BINARY_DIR are set by ctest";
    std::istringstream lines(ReadFile(dirs.source / "assets" / "bundles" / "standins.txt"));
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (line.empty()) continue;
        ++count;
        EXPECT_TRUE(fs::is_regular_file(dirs.bundles / line)) << line;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
