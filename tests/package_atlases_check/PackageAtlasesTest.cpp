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
#include <cstring>
#include <filesystem>
#include <functional>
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
#include "package_atlases_check/ShippedAtlas.h"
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
// any) holds `whereValue`; `atlasColumn` names the atlas per row, `atlas` when it is empty;
// a cell holding several icons parts them at `split`.
struct IconColumn {
    std::string_view table;
    std::string_view column;
    std::string_view atlas;
    std::string_view form = "{}";
    std::string_view whereColumn = {};
    std::string_view whereValue = {};
    std::string_view atlasColumn = {};
    std::string_view split = {};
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
    // The shape-shift button's face (its template gives the sprite this atlas): the worn
    // transformation's idle and active faces, and the ready face of the special one.
    {"t_base_transform", "ICON_0", "Common_Atlas"},
    {"t_base_transform", "ICON_1", "Common_Atlas"},
    {"t_base_general", "VALUE", "Common_Atlas", "{}", "KEY", "tran_special_icon"},
    // The coming-feature preview tip's icon (its template gives the sprite this atlas).
    {"t_base_menu_advance", "ICON", "AllIcon_Atlas2"},
    {"t_base_stronger", "ICON", "HeadIcon_Atlas", "{}", "TYPE", "1"},
    {"t_base_title", "ICON", "Pad_Title_Atlas"},
    {"t_base_chat_emotion", "ID", "emotion_atlas", "f{03}"},
    {"t_base_biaoqing", "ICON", "emotion_atlas"},
    // The head plates' picture titles, the function-open card's icon, the role creation's stage icons.
    {"t_base_title", "ICON", "Map_Atlas", "{}", "CATEGORY", "2"},
    {"t_base_menu_authority", "ICON", "Common_Atlas", "{}", "IS_SHOW", "1"},
    {"t_base_createrole", "JOB_ICON", "CharBuilder_Atlas", "{}", {}, {}, {}, ";"},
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

// A shipped template: a JSON file in or below a folder named "ui" under src/, or a scene.
bool IsTemplate(const fs::path& rel) {
    if (rel.extension() != ".json") return false;
    const std::string s = rel.generic_string();
    if (s.rfind("assets/scenes/", 0) == 0) return true;
    return s.rfind("src/", 0) == 0 && s.find("/ui/") != std::string::npos;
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
        std::vector<std::string> cells{row[c]};
        if (!col.split.empty()) {
            cells.clear();
            for (size_t at = 0; at <= row[c].size();) {
                const size_t end = std::min(row[c].find(col.split, at), row[c].size());
                if (end > at) cells.push_back(row[c].substr(at, end - at));
                at = end + col.split.size();
            }
        }
        for (const std::string& cell : cells)
            out.push_back({atlas, Form(col.form, cell), std::string(col.table) + "." + std::string(col.column)});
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
        std::shared_ptr<UIAtlas> atlas = shipped_atlas::Read(bundles_, key);
        atlases_.emplace(key, atlas);
        return atlas;
    }

    // Whether any atlas the package ships holds the sprite.
    bool AnyAtlasHolds(const std::string& sprite) {
        if (!listed_) {
            listed_ = true;
            for (const auto& [folder, suffix] : {std::pair{"atlas", ".corvpak"}, std::pair{"texture", ".prefab.corvpak"}}) {
                if (!fs::is_directory(bundles_ / folder)) continue;
                for (const auto& e : fs::directory_iterator(bundles_ / folder)) {
                    const std::string f = e.path().filename().string();
                    const std::string s(suffix);
                    if (f.size() > s.size() && f.compare(f.size() - s.size(), s.size(), s) == 0)
                        if (auto atlas = Atlas(f.substr(0, f.size() - s.size())))
                            for (const std::string& n : atlas->GetListOfSprites()) all_.insert(n);
                }
            }
        }
        return all_.count(sprite) > 0;
    }

private:
    fs::path bundles_;
    std::map<std::string, std::shared_ptr<UIAtlas>> atlases_;
    bool listed_ = false;
    std::set<std::string> all_;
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
        if (IsTemplate(fs::path(rel)))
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

// ---- A sprite's name is a sprite of its widget's atlas --------------------------------------
// A template's sprite widgets by their path from the root, and the components that bind them.
struct TemplateSprite {
    std::string atlas;   // the atlas the template gives it, empty when none
    std::string sprite;  // the name the template gives it
    std::string frames;  // the prefix of the frames a sprite animation on its node plays, empty when none
};
struct TemplateInfo {
    std::string file;
    std::map<std::string, TemplateSprite> sprites;
    std::vector<std::pair<std::string, nlohmann::json>> components;  // type, fields
};

// {"asset": "atlas", "path": NAME} as a field gives it.
std::string AtlasOf(const nlohmann::json& field) {
    if (field.is_object() && field.value("asset", "") == "atlas" && field.contains("path") && field["path"].is_string())
        return field["path"].get<std::string>();
    return {};
}

void ReadNode(const nlohmann::json& node, const std::string& path, TemplateInfo& info) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        std::string frames;
        bool sprite = false;
        for (const auto& c : *comps) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
            const std::string type = c["type"].get<std::string>();
            const nlohmann::json fields = c.contains("fields") ? c["fields"] : nlohmann::json::object();
            if (type == "UISprite" && !info.sprites.count(path)) {
                TemplateSprite s;
                if (fields.contains("mAtlas")) s.atlas = AtlasOf(fields["mAtlas"]);
                if (fields.contains("mSpriteName") && fields["mSpriteName"].is_string())
                    s.sprite = fields["mSpriteName"].get<std::string>();
                info.sprites.emplace(path, s);  // a ref finds the first node of a path
                sprite = true;
            }
            if (type == "UISpriteAnimation" && fields.contains("mPrefix") && fields["mPrefix"].is_string())
                frames = fields["mPrefix"].get<std::string>();
            info.components.emplace_back(type, fields);
        }
        if (sprite && !frames.empty()) info.sprites[path].frames = frames;
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
        for (const auto& ch : *children)
            if (ch.is_object() && ch.contains("name") && ch["name"].is_string()) {
                const std::string name = ch["name"].get<std::string>();
                ReadNode(ch, path.empty() ? name : path + "/" + name, info);
            }
}

TemplateInfo ReadTemplateInfo(const nlohmann::json& doc, const std::string& file) {
    TemplateInfo info;
    info.file = file;
    if (doc.is_object() && doc.contains("roots") && doc["roots"].is_array()) {
        // A scene: its roots by name, as its references spell them.
        for (const auto& r : doc["roots"])
            if (r.is_object() && r.contains("name") && r["name"].is_string()) ReadNode(r, r["name"].get<std::string>(), info);
    } else {
        ReadNode(doc.is_object() && doc.contains("root") ? doc["root"] : doc, "", info);
    }
    return info;
}

// The node paths a bound field refers to, in order.
std::vector<std::string> RefsOf(const nlohmann::json& field) {
    std::vector<std::string> out;
    if (field.is_object() && field.contains("ref") && field["ref"].is_string()) out.push_back(field["ref"].get<std::string>());
    if (field.is_array())
        for (const auto& e : field) {
            if (e.is_object() && e.contains("ref") && e["ref"].is_string()) out.push_back(e["ref"].get<std::string>());
            else out.emplace_back();  // a hole keeps the positions of the rest
        }
    return out;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// Calls the positions of the top-level characters of an expression (outside strings and brackets).
template <class F>
void TopLevel(const std::string& e, F&& f) {
    int depth = 0;
    for (size_t i = 0; i < e.size(); ++i) {
        const char c = e[i];
        if (c == '"' || c == '\'') {
            for (++i; i < e.size() && e[i] != c; ++i)
                if (e[i] == '\\') ++i;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        else if (c == ')' || c == ']' || c == '}') --depth;
        else if (depth == 0 && !f(i)) return;
    }
}

// The expression without brackets around all of it.
std::string Unwrapped(std::string e) {
    for (e = Trim(e); e.size() > 1 && e.front() == '(';) {
        int depth = 0;
        size_t close = std::string::npos;
        for (size_t i = 0; i < e.size() && close == std::string::npos; ++i) {
            if (e[i] == '"') {
                for (++i; i < e.size() && e[i] != '"'; ++i)
                    if (e[i] == '\\') ++i;
                continue;
            }
            if (e[i] == '(') ++depth;
            else if (e[i] == ')' && --depth == 0) close = i;
        }
        if (close != e.size() - 1) break;
        e = Trim(e.substr(1, e.size() - 2));
    }
    return e;
}

using Names = std::optional<std::vector<std::string>>;  // none: not decidable from the source

// What a sprite-name expression can give: literals, a choice of two, named constants, and a
// literal prefix joined with a number whose values `numbers` gives.
// What one source file itself spells: the text fields of its tables of structs (member name ->
// the values of every table of a struct with that member) and its functions that return one
// expression (name -> that expression).
struct FileNames {
    std::map<std::string, std::vector<std::string>> members;
    std::map<std::string, std::string> functions;
    // Variables the file declares as rows of a config table (name -> tables), and what a table's
    // column holds (none when the table or column is not shipped).
    std::map<std::string, std::set<std::string>> rows;
    std::function<Names(const std::string&, const std::string&)> column;
    // The string constants the file and its header define: what an unqualified name can mean.
    std::map<std::string, std::string> locals;
    // Its constant lists and maps of names (name -> every name they hold, a map's values).
    std::map<std::string, std::vector<std::string>> arrays;
};

std::vector<std::string> SplitTop(const std::string& e, char sep);

// Splits a choice "c ? a : b" at its top level (false when the expression is none).
bool SplitChoice(const std::string& e, std::string& a, std::string& b) {
    size_t question = std::string::npos, colon = std::string::npos;
    int nested = 0;
    TopLevel(e, [&](size_t i) {
        if (e[i] == '?') {
            if (question == std::string::npos) question = i;
            else ++nested;
        } else if (e[i] == ':' && question != std::string::npos && e.compare(i, 2, "::") != 0 && (i == 0 || e[i - 1] != ':')) {
            if (nested == 0) {
                colon = i;
                return false;
            }
            --nested;
        }
        return true;
    });
    if (question == std::string::npos || colon == std::string::npos) return false;
    a = e.substr(question + 1, colon - question - 1);
    b = e.substr(colon + 1);
    return true;
}

Names NamesOf(const std::string& expr, const std::map<std::string, std::string>& constants,
              const std::function<Names(const std::string&)>& numbers, const FileNames* file = nullptr);

// A format call's names ("BOSS_{0}", "sk_{}"): the pattern with each hole filled by what its
// argument gives (a name the source spells, else the numbers `numbers` gives that expression).
Names FormatNames(const std::vector<std::string>& args, const std::map<std::string, std::string>& constants,
                  const std::function<Names(const std::string&)>& numbers, const FileNames* file) {
    if (args.empty()) return std::nullopt;
    const Names patterns = NamesOf(args[0], constants, numbers, file);
    if (!patterns) return std::nullopt;
    static const std::regex hole(R"(\{(\d*)\})");
    std::vector<std::string> out;
    for (const std::string& pattern : *patterns) {
        std::vector<std::string> made{""};
        size_t from = 0, next = 1;
        for (std::sregex_iterator it(pattern.begin(), pattern.end(), hole), e; it != e; ++it) {
            const size_t n = (*it)[1].length() ? std::stoul((*it)[1]) + 1 : next++;
            if (n >= args.size()) return std::nullopt;
            Names v = NamesOf(args[n], constants, numbers, file);
            if (!v) v = numbers(Trim(args[n]));
            if (!v) return std::nullopt;
            const std::string head = pattern.substr(from, size_t(it->position()) - from);
            std::vector<std::string> joined;
            for (const std::string& m : made)
                for (const std::string& x : *v) joined.push_back(m + head + x);
            if (joined.size() > 5000) return std::nullopt;
            made = std::move(joined);
            from = size_t(it->position() + it->length());
        }
        for (std::string& m : made) out.push_back(m + pattern.substr(from));
    }
    return out;
}

Names NamesOf(const std::string& expr, const std::map<std::string, std::string>& constants,
              const std::function<Names(const std::string&)>& numbers, const FileNames* file) {
    const std::string e = Unwrapped(expr);
    // A choice: cond ? a : b.
    if (std::string x, y; SplitChoice(e, x, y)) {
        Names a = NamesOf(x, constants, numbers, file);
        Names b = NamesOf(y, constants, numbers, file);
        if (!a || !b) return std::nullopt;
        a->insert(a->end(), b->begin(), b->end());
        return a;
    }
    std::vector<std::string> pieces(1);
    size_t from = 0;
    TopLevel(e, [&](size_t i) {
        if (e[i] == '+') {
            pieces.back() = e.substr(from, i - from);
            pieces.emplace_back();
            from = i + 1;
        }
        return true;
    });
    pieces.back() = e.substr(from);
    std::vector<std::string> out{""};
    static const std::regex literal(R"re(^"((?:[^"\\]|\\.)*)"$)re");
    static const std::regex number(R"(^std::to_string\s*\((.*)\)$)");
    static const std::regex empty(R"(^(?:std::)?string\s*(?:\(\s*\)|\{\s*\})$)");
    static const std::regex constant(R"(^(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)$)");
    static const std::regex conversion(R"(^(?:std::)?string(?:_view)?\s*[({](.+)[)}]$)");
    static const std::regex member(R"(^([A-Za-z_]\w*)\s*(?:\[[^\]]*\]|\([^()]*\))?\s*(?:\.|->)\s*([A-Za-z_]\w*)$)");
    static const std::regex call(R"(^(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*\((.*)\)$)");
    static const std::regex format(R"(^(?:[A-Za-z_]\w*::)*(?:Format|format)\s*\((.*)\)$)");
    static const std::regex element(
        R"(^(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*)\s*(?:\[.*\]|\.\s*at\s*\(.*\)|\.\s*find\s*\(.*\)\s*->\s*second)$)");
    static const std::regex split(R"(^\(?\s*(?:[A-Za-z_]\w*::)*StringSplit\s*\((.*?)\)\s*\)?\s*\[\s*(\d+)\s*\]$)");
    for (const std::string& raw : pieces) {
        const std::string p = Unwrapped(raw);
        std::smatch m;
        Names values;
        if (std::regex_match(p, m, literal)) values = std::vector<std::string>{m[1]};
        else if (std::regex_match(p, m, format)) values = FormatNames(SplitTop(m[1], ','), constants, numbers, file);
        else if (std::regex_match(p, m, split)) {
            // One part of a cell split at a separator: that part of every value the cell can hold.
            const std::vector<std::string> args = SplitTop(m[1], ',');
            const size_t at = std::stoul(m[2]);
            Names whole = args.size() == 2 ? NamesOf(args[0], constants, numbers, file) : std::nullopt;
            Names sep = args.size() == 2 ? NamesOf(args[1], constants, numbers, file) : std::nullopt;
            if (whole && sep && sep->size() == 1 && !sep->front().empty()) {
                values.emplace();
                for (const std::string& w : *whole) {
                    std::vector<std::string> parts;
                    for (size_t from = 0;;) {
                        const size_t to = w.find(sep->front(), from);
                        parts.push_back(w.substr(from, to == std::string::npos ? std::string::npos : to - from));
                        if (to == std::string::npos) break;
                        from = to + sep->front().size();
                    }
                    if (at < parts.size()) values->push_back(parts[at]);
                }
            }
        } else if (file && std::regex_match(p, m, element) && file->arrays.count(m[1]))
            values = file->arrays.at(m[1]);  // any element of a constant list or map of the file
        else if (std::regex_match(p, empty)) values = std::vector<std::string>{""};
        else if (std::regex_match(p, m, number)) values = numbers(Trim(m[1]));
        else if (std::regex_match(p, m, conversion) && SplitTop(m[1], ',').size() == 1)
            values = NamesOf(m[1], constants, numbers, file);  // std::string(name), std::string(c ? a : b)
        else if (std::regex_match(p, m, constant)) {
            // A qualified name is the one constant of that name; an unqualified one, in a file, is its own.
            const auto& pool = file && p.find("::") == std::string::npos ? file->locals : constants;
            if (auto it = pool.find(m[1]); it != pool.end()) values = std::vector<std::string>{it->second};
        } else if (file && std::regex_match(p, m, member)) {
            // A column of a config row: every value the column holds in each table the variable
            // is a row of; else a field of a table of the file's own: every value given it.
            if (auto r = file->rows.find(m[1]); r != file->rows.end() && file->column) {
                for (const std::string& table : r->second)
                    if (Names col = file->column(table, m[2])) {
                        if (!values) values.emplace();
                        values->insert(values->end(), col->begin(), col->end());
                    }
            }
            if (!values)
                if (auto it = file->members.find(m[2]); it != file->members.end()) values = it->second;
        } else if (file && std::regex_match(p, m, call) && file->functions.count(m[1])) {
            // A function of the file that builds the name: what its one return expression gives.
            FileNames inner = *file;
            inner.functions.erase(m[1]);
            values = NamesOf(file->functions.at(m[1]), constants, numbers, &inner);
        } else if (pieces.size() > 1 && p.find('?') != std::string::npos) values = NamesOf(p, constants, numbers, file);
        if (!values) return std::nullopt;
        std::vector<std::string> joined;
        for (const std::string& head : out)
            for (const std::string& v : *values) joined.push_back(head + v);
        out = std::move(joined);
    }
    return out;
}

// The regular-expression text that matches `text` itself.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

// The forms of one expression (none when a piece is no literal, number, character or format).
std::optional<std::vector<std::string>> Forms(const std::string& expr, bool& built) {
    const std::string e = Unwrapped(expr);
    std::string a, b;
    if (SplitChoice(e, a, b)) {
        auto x = Forms(a, built), y = Forms(b, built);
        if (!x || !y) return std::nullopt;
        x->insert(x->end(), y->begin(), y->end());
        return x;
    }
    const std::vector<std::string> pieces = SplitTop(e, '+');
    static const std::regex literal(R"re(^"((?:[^"\\]|\\.)*)"$)re");
    static const std::regex number(R"(^std::to_string\s*\(.*\)$)");
    static const std::regex character(R"(^std::string\s*\(\s*1\s*,.*\)$)");
    static const std::regex format(R"(^(?:[A-Za-z_]\w*::)*(?:Format|format)\s*\((.*)\)$)");
    std::vector<std::string> out{""};
    for (const std::string& raw : pieces) {
        const std::string p = Unwrapped(raw);
        std::smatch m;
        std::vector<std::string> alternatives;
        if (std::regex_match(p, m, literal)) {
            alternatives.push_back(Escaped(m[1]));
        } else if (std::regex_match(p, number)) {
            alternatives.push_back("-?[0-9]+");
            built = true;
        } else if (std::regex_match(p, character)) {
            alternatives.push_back(".");
            built = true;
        } else if (std::regex_match(p, m, format)) {
            // A format's literal text around holes of any text.
            const std::vector<std::string> args = SplitTop(m[1], ',');
            std::smatch f;
            const std::string first = args.empty() ? std::string() : Unwrapped(args[0]);
            if (!std::regex_match(first, f, literal)) return std::nullopt;
            const std::string pattern = f[1];
            static const std::regex hole(R"(\{\d*\})");
            std::string form;
            size_t at = 0;
            for (std::sregex_iterator it(pattern.begin(), pattern.end(), hole), end; it != end; ++it) {
                form += Escaped(pattern.substr(at, size_t(it->position()) - at)) + ".+";
                at = size_t(it->position() + it->length());
            }
            alternatives.push_back(form + Escaped(pattern.substr(at)));
            built = true;
        } else if (SplitChoice(p, a, b)) {
            auto x = Forms(p, built);
            if (!x) return std::nullopt;
            alternatives = *x;
        } else {
            return std::nullopt;
        }
        std::vector<std::string> joined;
        for (const std::string& h : out)
            for (const std::string& v : alternatives) joined.push_back(h + v);
        out = std::move(joined);
    }
    return out;
}

// The forms of a name built at run time from numbers the source does not hold: a literal head
// or tail joined with numbers ("head_" + std::to_string(career) + "_q"), single characters
// (std::string(1, digits[j])) or a format's holes, as patterns the atlas must hold a name of
// each; a choice gives the forms of both sides. Empty when the name has no such form.
std::vector<std::string> LikeOf(const std::string& expr) {
    bool built = false;
    const auto forms = Forms(expr, built);
    if (!forms || !built) return {};
    return *forms;
}

// The top-level pieces of a list, split at `sep` (outside strings and brackets).
std::vector<std::string> SplitTop(const std::string& e, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    TopLevel(e, [&](size_t i) {
        if (e[i] == sep) {
            out.push_back(Trim(e.substr(from, i - from)));
            from = i + 1;
        }
        return true;
    });
    out.push_back(Trim(e.substr(from)));
    return out;
}

// Where the bracket opened at `open` closes (npos when it never does).
size_t Closing(const std::string& src, size_t open) {
    int depth = 0;
    for (size_t i = open; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '"' || c == '\'') {
            for (++i; i < src.size() && src[i] != c; ++i)
                if (src[i] == '\\') ++i;
            continue;
        }
        if (c == '{' || c == '(' || c == '[') ++depth;
        else if ((c == '}' || c == ')' || c == ']') && --depth == 0) return i;
    }
    return std::string::npos;
}

// A definition of a source: a function at the margin (a member's class) or a lambda bound to a
// name (the class of the member it is in); its parameters' names and its body.
struct Definition {
    std::string name, cls;
    std::vector<std::string> params;
    bool lambda = false;
    size_t open = 0, close = 0;  // the body's braces
    std::string head;            // the line it starts on
};

std::vector<std::string> ParamNames(const std::string& list) {
    std::vector<std::string> out;
    static const std::regex last(R"(([A-Za-z_]\w*)\s*(?:=.*)?$)");
    for (const std::string& p : SplitTop(list, ',')) {
        std::smatch n;
        out.push_back(std::regex_search(p, n, last) ? std::string(n[1]) : std::string());
    }
    return out;
}

// The functions and named lambdas of a source, in order.
std::vector<Definition> Definitions(const std::string& src) {
    std::vector<Definition> out;
    static const std::regex head(R"((?:\b([A-Za-z_]\w*)::)?\b([A-Za-z_]\w*)\s*\()");
    size_t start = 0;
    for (size_t end; start < src.size(); start = end + 1) {
        end = src.find('\n', start);
        if (end == std::string::npos) end = src.size();
        const char c = src[start];
        if (std::isspace(static_cast<unsigned char>(c)) || c == '#' || c == '}' || c == '/') continue;
        const std::string first = src.substr(start, std::min<size_t>(300, end - start));
        std::smatch h;
        if (!std::regex_search(first, h, head) || h[2] == "std") continue;
        const size_t popen = start + size_t(h.position(0) + h.length(0) - 1);
        const size_t pclose = Closing(src, popen);
        if (pclose == std::string::npos) continue;
        const size_t body = src.find_first_of("{;", pclose);
        if (body == std::string::npos || src[body] != '{') continue;
        const size_t close = Closing(src, body);
        if (close == std::string::npos) continue;
        out.push_back({h[2], h[1], ParamNames(src.substr(popen + 1, pclose - popen - 1)), false, body, close, first});
        // Its named lambdas, which take the function's class.
        static const std::regex lambda(R"(\bauto\s+([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*\(([^()]*)\)[^{;]*\{)");
        const std::string inner = src.substr(body, close - body);
        for (std::sregex_iterator it(inner.begin(), inner.end(), lambda), e; it != e; ++it) {
            const size_t lopen = body + size_t(it->position() + it->length() - 1);
            const size_t lclose = Closing(src, lopen);
            if (lclose != std::string::npos) out.push_back({(*it)[1], h[1], ParamNames((*it)[2]), true, lopen, lclose, {}});
        }
        end = std::max(end, src.find('\n', close) == std::string::npos ? src.size() : src.find('\n', close));
    }
    return out;
}

// The tables of structs and the one-line name builders a source defines (see FileNames).
std::map<std::string, std::string> StringConstants(const std::vector<std::pair<std::string, std::string>>& sources);

FileNames ReadFileNames(const std::string& text, const std::map<std::string, std::string>& constants) {
    FileNames out;
    const std::string src = WithoutComments(text);
    out.locals = StringConstants({{"", src}});
    static const std::regex structHead(R"(\bstruct\s+([A-Za-z_]\w*)\s*\{)");
    static const std::regex lastIdent(R"(([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*$)");
    const auto none = [](const std::string&) -> Names { return std::nullopt; };
    for (std::sregex_iterator it(src.begin(), src.end(), structHead), end; it != end; ++it) {
        const size_t open = size_t(it->position() + it->length() - 1);
        const size_t close = Closing(src, open);
        if (close == std::string::npos) continue;
        // The data members in order: each declarator of each declaration that is no function.
        std::vector<std::string> members;
        for (std::string decl : SplitTop(src.substr(open + 1, close - open - 1), ';')) {
            if (decl.empty() || decl.rfind("static", 0) == 0 || decl.rfind("using", 0) == 0) continue;
            if (decl.find('(') != std::string::npos && decl.find("::*") == std::string::npos) continue;
            if (const size_t init = decl.find_first_of("={"); init != std::string::npos) decl = decl.substr(0, init);
            for (const std::string& d : SplitTop(decl, ',')) {
                std::smatch m;
                if (std::regex_search(d, m, lastIdent)) members.push_back(m[1]);
            }
        }
        if (members.empty()) continue;
        // Its tables (S name[] = {{...}, ...}) and its rows built in place (S{...}).
        const std::string s((*it)[1]);
        const std::regex table("\\b" + s + R"(\s+[A-Za-z_]\w*\s*\[[^\]]*\]\s*=\s*\{|(?:^|[^\w\s]|\breturn)\s*)" + s + R"(\s*\{)");
        for (std::sregex_iterator t(src.begin(), src.end(), table); t != end; ++t) {
            const size_t topen = size_t(t->position() + t->length() - 1);
            const size_t tclose = Closing(src, topen);
            if (tclose == std::string::npos) continue;
            const bool inPlace = src.compare(size_t(t->position()), s.size(), s) != 0 || t->str().find('[') == std::string::npos;
            const std::string body = src.substr(topen + 1, tclose - topen - 1);
            for (std::string row : inPlace ? std::vector<std::string>{"{" + body + "}"} : SplitTop(body, ',')) {
                if (row.size() < 2 || row.front() != '{' || row.back() != '}') continue;
                const std::vector<std::string> cells = SplitTop(row.substr(1, row.size() - 2), ',');
                for (size_t i = 0; i < cells.size() && i < members.size(); ++i) {
                    const std::string last = cells[i].substr(cells[i].rfind(':') == std::string::npos ? 0 : cells[i].rfind(':') + 1);
                    if (cells[i].find('"') == std::string::npos && !constants.count(last) && !out.locals.count(last)) continue;
                    if (Names n = NamesOf(cells[i], constants, none, &out))
                        for (const std::string& v : *n) out.members[members[i]].push_back(v);
                }
            }
        }
    }
    static const std::regex rowVar(R"(\bT_(base_\w+)\s*(?:const\s*)?[*&]\s*(?:const\s*)?([A-Za-z_]\w*)\s*[=;,):])");
    for (std::sregex_iterator r(src.begin(), src.end(), rowVar), end; r != end; ++r)
        out.rows[(*r)[2]].insert("t_" + std::string((*r)[1]));
    // Constant lists and maps of names: "const char* kBacks[] = {...}", "std::array<...> k = {...}",
    // "std::map<int, std::string> k = {{1, "a"}, ...}" (a map gives its values).
    static const std::regex list(
        R"re(\b(?:const|constexpr|static)\b[^;=(){}"]*?\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\])?\s*=?\s*\{)re");
    static const std::regex quoted(R"re(^"((?:[^"\\]|\\.)*)"$)re");
    // Each declaration opens its list on its own line: only such lines go through the pattern.
    for (size_t start = 0, end; start < src.size(); start = end + 1) {
        end = src.find('\n', start);
        if (end == std::string::npos) end = src.size();
        const std::string line = src.substr(start, end - start);
        if (line.size() > 300 || line.find('{') == std::string::npos ||
            (line.find("char") == std::string::npos && line.find("string") == std::string::npos) ||
            (line.find("const") == std::string::npos && line.find("static") == std::string::npos))
            continue;
        std::smatch it;
        if (!std::regex_search(line, it, list)) continue;
        const std::string head = it.str();
        if (head.find("char") == std::string::npos && head.find("string") == std::string::npos) continue;
        const size_t open = start + size_t(it.position() + it.length() - 1);
        const size_t close = Closing(src, open);
        if (close == std::string::npos) continue;
        std::vector<std::string> names;
        for (const std::string& row : SplitTop(src.substr(open + 1, close - open - 1), ',')) {
            std::string cell = row;
            if (row.size() > 1 && row.front() == '{' && row.back() == '}') cell = SplitTop(row.substr(1, row.size() - 2), ',').back();
            std::smatch m;
            if (std::regex_match(cell, m, quoted)) names.push_back(m[1]);
        }
        if (!names.empty()) out.arrays.emplace(it[1], std::move(names));
    }
    // Functions (members too) whose body, past its hot-fix hook, is one return of a name.
    static const std::regex returner(
        R"(^(?:static\s+|inline\s+|constexpr\s+)*(?:const\s+)?(?:std::string(?:_view)?|char\s*\*|char\s+const\s*\*)\s*&?\s*(?:[A-Za-z_]\w*::)?[A-Za-z_]\w*\s*\()");
    static const std::regex ret(R"(^return\s+([\s\S]+)$)");
    for (const Definition& d : Definitions(src)) {
        if (d.lambda || !std::regex_search(d.head, returner)) continue;
        std::vector<std::string> statements;
        for (const std::string& st : SplitTop(src.substr(d.open + 1, d.close - d.open - 1), ';'))
            if (!st.empty() && st.rfind("CORV_HOTFIX_HOOK", 0) != 0) statements.push_back(st);
        std::smatch r;
        if (statements.size() == 1 && std::regex_match(statements[0], r, ret)) out.functions.emplace(d.name, Trim(r[1]));
    }
    static const std::regex builder(
        R"(^(?:static\s+|inline\s+)*std::string\s+([A-Za-z_]\w*)\s*\([^()]*\)\s*\{\s*return\s+(.+);\s*\}\s*$)");
    std::istringstream lines(src);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (line.size() < 300 && line.find("return") != std::string::npos && std::regex_match(line, m, builder))
            out.functions.emplace(m[1], m[2]);
    }
    return out;
}

// Where the numbers a sprite name is built with come from, when the code keeps them apart from
// the call: the lists of a header, the values a mapping function returns, a config table's
// column, or the counts a page is drawn for where nothing in the data bounds them.
struct NumberSource {
    std::string_view file;   // the file of the call
    std::string_view hole;   // what the call turns into text
    std::string_view from;   // where the values are written (none for a range)
    // the arrays there ("a b"), "returns:FUNC" (its cases), "enum:PREFIX", "column:COL" (every
    // row's cell; "column:COL@KEY=LO-HI" the rows whose KEY lies in LO..HI) or "range:LO-HI"
    std::string_view lists;
};
constexpr NumberSource kNumberSources[] = {
    {"src/features/ghua/panel/Pad_Ghua.cpp", "pos", "src/features/ghua/panel/Pad_Ghua.h", "kLeftEqpsPos kRightEqpsPos"},
    {"src/features/equip/forge/Pad_BuildEquip.cpp", "pos", "src/features/equip/forge/Pad_BuildEquip.h",
     "leftEqpsPos rightEqpsPos"},
    {"src/features/holysuit/panel/ShengZhuang.cpp", "getChangPos(pos)", "src/features/holysuit/panel/ShengZhuang.cpp",
     "returns:getChangPos"},
    // The role links map a cell to the server position of its slot.
    {"src/features/role/LookInfoPage.cpp", "pos", "src/features/equip/EquipConst.h", "enum:EQUIP_SVR_POS_"},
    // The bag's body slots name the server position of their display slot.
    {"src/features/bag/BagPageEquip.cpp", "EquipConst::GetEquipByIndex(slot)", "src/features/equip/EquipConst.h",
     "enum:EQUIP_SVR_POS_"},
    // The nine-heavens page's chapter sign: each chapter (STEP) of the tower table.
    {"src/features/trial/views/NineContent.cpp", "chaper", "assets/config/t_base_jct.csv", "column:STEP"},
    // The marriage page's chairs: each chair type of the chair table, 0 among them.
    {"src/features/marry/pages/MarryChair.cpp", "type", "assets/config/t_base_marry_chair.csv", "column:CHAIR_TYPE"},
    // The artifact's perfection pop-up: the points an unseal asks for, the zone values of the
    // unsealing and of the owned artifact's unsealing.
    {"src/features/artifact/panel/Pad_ShenQi.cpp", "num", "assets/config/t_base_common_constant.csv",
     "column:VALUE@KEY=1808-1813"},
    // The kill banner: a battle's kill count as the server reports it; no table bounds it, the
    // banner is drawn for the counts 1 to 10.
    {"src/features/instance/guide/GSKillEffect.cpp", "n", "", "range:1-10"},
    // The forging chain rows: each chain kind (TYPE) and each row of a kind (LEVEL) of the chain table.
    {"src/features/equip/forge/chainItem.cpp", "_type", "assets/config/t_base_equipment_chain_pro.csv", "column:TYPE"},
    {"src/features/equip/forge/chainItem.cpp", "_index", "assets/config/t_base_equipment_chain_pro.csv", "column:LEVEL"},
    // The card page's ability icon: the base skill of each ability row.
    {"src/features/card/panel/Card_PlayerAbility.cpp", "_curSelectSkill[size_t(_curPage)]", "assets/config/t_base_bd_skill.csv",
     "column:BASE_SKILL_ID"},
    // The login welfare's seven day chests (UpGrid/0..6 show the days 1 to 7).
    {"src/features/welfare/panels/WellfareLogin.cpp", "id", "", "range:1-7"},
    // The main screen's zero-price offer entry: the offer types the constant lists.
    {"src/features/mainui/screen/Pad_MainGUIFrame.cpp", "type", "assets/config/t_base_common_constant_ext.csv", "cell:VALUE@KEY=93"},
    // The dice's faces.
    {"src/features/minigame/panels/Pad_PlayCraps.cpp", "num", "", "range:1-6"},
    // The escort offer's icon: a random 1 to 3 (Random::Range(1, 4) at its one call).
    {"src/features/guild/panels/TempRewardItem.cpp", "n > 3 ? 3 : n", "", "range:1-3"},
};

// "LO-HI" as two numbers (none when it is not that).
std::optional<std::pair<long, long>> RangeOf(const std::string& text) {
    static const std::regex range(R"(^\s*(-?\d{1,9})\s*-\s*(-?\d{1,9})\s*$)");
    std::smatch m;
    if (!std::regex_match(text, m, range)) return std::nullopt;
    const long lo = std::stol(m[1]), hi = std::stol(m[2]);
    if (hi < lo) return std::nullopt;
    return std::make_pair(lo, hi);
}

// The values a number source writes (none when they are no longer where it says).
Names NumbersFrom(const NumberSource& s, const std::string& text) {
    std::vector<std::string> out;
    const std::string lists(s.lists);
    if (lists.rfind("range:", 0) == 0) {
        const auto r = RangeOf(lists.substr(6));
        if (!r || r->second - r->first > 1000) return std::nullopt;
        for (long n = r->first; n <= r->second; ++n) out.push_back(std::to_string(n));
        return out;
    }
    if (lists.rfind("cell:", 0) == 0) {
        // "cell:COL@KEY=K": the numbers of one row's cell, parted at commas.
        const std::string cellForm = lists.substr(5);
        const size_t at = cellForm.find('@'), eq = cellForm.find('=');
        if (at == std::string::npos || eq == std::string::npos || eq < at) return std::nullopt;
        const Table t = ReadTable(text);
        const size_t c = t.Column(cellForm.substr(0, at)), k = t.Column(cellForm.substr(at + 1, eq - at - 1));
        if (c == std::string::npos || k == std::string::npos) return std::nullopt;
        for (const auto& row : t.rows)
            if (k < row.size() && c < row.size() && Trim(row[k]) == cellForm.substr(eq + 1))
                for (const std::string& v : SplitTop(row[c], ','))
                    if (!v.empty()) out.push_back(v);
        if (out.empty()) return std::nullopt;
        return out;
    }
    if (lists.rfind("column:", 0) == 0) {
        // A table's cells are read as written: a "//" in a cell is no comment.
        std::string column = lists.substr(7), key;
        std::optional<std::pair<long, long>> keys;
        if (const size_t at = column.find('@'); at != std::string::npos) {
            const std::string where = column.substr(at + 1);
            column.resize(at);
            const size_t eq = where.find('=');
            if (eq == std::string::npos || !(keys = RangeOf(where.substr(eq + 1)))) return std::nullopt;
            key = where.substr(0, eq);
        }
        const Table t = ReadTable(text);
        const size_t c = t.Column(column), k = key.empty() ? 0 : t.Column(key);
        if (c == std::string::npos || k == std::string::npos) return std::nullopt;
        static const std::regex integer(R"(^-?\d{1,9}$)");
        std::set<std::string> values;
        for (const auto& row : t.rows) {
            if (c >= row.size() || Trim(row[c]).empty()) continue;
            if (keys) {
                if (k >= row.size() || !std::regex_match(Trim(row[k]), integer)) continue;
                const long at = std::stol(Trim(row[k]));
                if (at < keys->first || at > keys->second) continue;
            }
            values.insert(Trim(row[c]));
        }
        if (values.empty()) return std::nullopt;
        return std::vector<std::string>(values.begin(), values.end());
    }
    const std::string src = WithoutComments(text);
    if (lists.rfind("enum:", 0) == 0) {
        const std::regex value("\\b" + lists.substr(5) + R"(\w*\s*=\s*(\d+))");
        std::istringstream lines(src);
        for (std::string line; std::getline(lines, line);)
            for (std::sregex_iterator it(line.begin(), line.end(), value), e; it != e; ++it) out.push_back((*it)[1]);
    } else if (lists.rfind("returns:", 0) == 0) {
        const std::string fn = lists.substr(8);
        const size_t at = src.find("::" + fn + "(");
        if (at == std::string::npos) return std::nullopt;
        const size_t end = src.find("\n}", at);
        static const std::regex ret(R"(case\s+[^:]+:\s*return\s+(\d+)\s*;)");
        const std::string body = src.substr(at, end == std::string::npos ? std::string::npos : end - at);
        for (std::sregex_iterator it(body.begin(), body.end(), ret), e; it != e; ++it) out.push_back((*it)[1]);
    } else {
        std::istringstream names(lists);
        for (std::string name; names >> name;) {
            const std::regex list("\\b" + name + R"(\s*=?\s*\{([^}]*)\})");
            std::smatch m;
            std::istringstream lines(src);
            bool found = false;
            for (std::string line; !found && std::getline(lines, line);)
                if (line.find(name) != std::string::npos && std::regex_search(line, m, list)) found = true;
            if (!found) return std::nullopt;
            static const std::regex num(R"(-?\d+)");
            const std::string cells = m[1];
            for (std::sregex_iterator it(cells.begin(), cells.end(), num), e; it != e; ++it) out.push_back((*it)[0]);
        }
    }
    if (out.empty()) return std::nullopt;
    return out;
}

// String constants the sources define (a name given two values names neither).
std::map<std::string, std::string> StringConstants(const std::vector<std::pair<std::string, std::string>>& sources) {
    // Declared const: a variable a function fills names nothing.
    static const std::regex def(R"re(\bconst(?:expr)?\b[^=;"]*\b([A-Za-z_]\w*)\s*=\s*"((?:[^"\\]|\\.)*)"\s*;)re");
    std::map<std::string, std::string> out;
    std::set<std::string> twice;
    for (const auto& [rel, src] : sources) {
        if (src.find("= \"") == std::string::npos && src.find("=\"") == std::string::npos) continue;
        std::istringstream lines(src);
        for (std::string line; std::getline(lines, line);) {
            // A constant is one short line (the pattern recurses per character of a long one).
            if (line.size() > 300 || line.find('"') == std::string::npos || line.find('=') == std::string::npos) continue;
            for (std::sregex_iterator it(line.begin(), line.end(), def), e; it != e; ++it) {
                auto [at, fresh] = out.emplace((*it)[1], (*it)[2]);
                if (!fresh && at->second != (*it)[2]) twice.insert((*it)[1]);
            }
        }
    }
    for (const std::string& n : twice) out.erase(n);
    return out;
}

// Whether a line of the source that holds `word` matches.
bool AnyLine(const std::string& src, std::string_view word, const std::regex& r) {
    std::istringstream lines(src);
    for (std::string line; std::getline(lines, line);)
        if (line.size() < 300 && line.find(word) != std::string::npos && std::regex_search(line, r)) return true;
    return false;
}

// The class whose member function holds position `at` of a source.
std::string EnclosingClass(const std::string& src, size_t at) {
    static const std::regex member(R"(\b([A-Za-z_]\w*)::~?[A-Za-z_]\w*\s*\()");
    for (size_t line = src.rfind('\n', at);; line = src.rfind('\n', line - 1)) {
        const size_t start = line == std::string::npos ? 0 : line + 1;
        if (start < src.size() && !std::isspace(static_cast<unsigned char>(src[start])) && src[start] != '#' &&
            src[start] != '}') {
            const std::string text = src.substr(start, std::min<size_t>(src.find('\n', start) - start, 300));
            std::smatch m;
            // The nearest definition at the margin decides: a member's class, or none for a free function.
            if (std::regex_search(text, m, member) && m[1] != "std") return m[1];
            if (text.find('(') != std::string::npos) return {};
        }
        if (line == std::string::npos || line == 0) break;
    }
    return {};
}

// One widget a sprite name is given to, and the names it can get.
struct SpriteUse {
    std::string atlas;     // the widget's atlas (empty: none)
    std::string widget;    // template and path, or the cell kind, or the class of a loose call
    std::string place;     // file:line of the code, or the template
    std::string code;      // the expression, for an undecided name
    Names names;
    // A loose call (its widget is no field a template binds): the atlases of its class's
    // templates, one of which holds each name ("*": any shipped atlas, for a class no template
    // carries). Empty for a widget of a template.
    std::set<std::string> anyOf;
    // The names are a sprite animation's prefixes: the atlas holds frames that start with each.
    bool prefix = false;
};

struct SpriteScan {
    std::vector<SpriteUse> uses;
};

// The atlases the templates that carry a component of each class draw from.
std::map<std::string, std::set<std::string>> ClassAtlases(const std::vector<TemplateInfo>& templates) {
    std::map<std::string, std::set<std::string>> out;
    for (const TemplateInfo& t : templates) {
        std::set<std::string> atlases;
        for (const auto& [path, s] : t.sprites)
            if (!s.atlas.empty()) atlases.insert(s.atlas);
        for (const auto& [type, fields] : t.components) out[type].insert(atlases.begin(), atlases.end());
    }
    return out;
}

// A free function that names the sprite it is handed: the parameter's position and the names it gives.
struct SpriteHelper {
    size_t param = 0;
    Names names;
    std::string place;
    // The parameter that is the name itself, when the helper passes one on (npos: none).
    size_t nameParam = std::string::npos;
    // A member (or a lambda inside one) is reached by unqualified calls of its class; a lambda only
    // in its own file. A helper that names a field of its class rather than a parameter gives it.
    std::string cls;
    bool lambda = false;
    std::string field;
};
using SpriteHelpers = std::multimap<std::string, SpriteHelper>;

// The free functions of a source that call SetSpriteName on one of their parameters.
void ReadSpriteHelpers(const std::string& text, const std::string& rel, const std::map<std::string, std::string>& constants,
                       const std::string& header, SpriteHelpers& out) {
    const std::string src = WithoutComments(text);
    if (src.find("SetSpriteName") == std::string::npos) return;
    const FileNames file = ReadFileNames(src + "\n" + header, constants);
    const auto none = [](const std::string&) -> Names { return std::nullopt; };
    static const std::regex receiver(R"((\b[A-Za-z_]\w*)\s*(?:->|\.)\s*$)");
    static const std::regex head(R"(^[A-Za-z_][\w:<>&*\s]*?\b([A-Za-z_]\w*)\s*\()");
    for (const size_t open : CallsOf(src, "SetSpriteName")) {
        const size_t at = src.rfind("SetSpriteName", open);
        const std::string before = src.substr(at > 160 ? at - 160 : 0, at > 160 ? 160 : at);
        std::smatch m;
        if (!std::regex_search(before, m, receiver)) continue;
        const std::string param = m[1];
        // The enclosing definition: the last line opening at the left margin.
        size_t line = src.rfind('\n', at);
        for (; line != std::string::npos && line > 0; line = src.rfind('\n', line - 1)) {
            const char c = src[line + 1];
            if (!std::isspace(static_cast<unsigned char>(c)) && c != '#' && c != '}') break;
        }
        const size_t start = line == std::string::npos ? 0 : line + 1;
        const std::string first = src.substr(start, std::min<size_t>(300, src.find('\n', start) - start));
        std::smatch h;
        if (!std::regex_search(first, h, head) || first.find("::") < size_t(h.position(1))) continue;
        const size_t popen = start + size_t(h.position(0) + h.length(0) - 1);
        const size_t pclose = Closing(src, popen);
        if (pclose == std::string::npos || pclose > at) continue;
        // A helper that also gives the sprite its atlas decides both at run time.
        const size_t bodyOpen = src.find('{', pclose);
        const size_t bodyClose = bodyOpen == std::string::npos ? std::string::npos : Closing(src, bodyOpen);
        const std::string body = bodyClose == std::string::npos ? std::string() : src.substr(bodyOpen, bodyClose - bodyOpen);
        if (body.find("SetAtlas") != std::string::npos || body.find("LoadIconTexture") != std::string::npos) continue;
        const std::vector<std::string> params = SplitTop(src.substr(popen + 1, pclose - popen - 1), ',');
        static const std::regex last(R"(([A-Za-z_]\w*)\s*$)");
        const std::vector<std::string> args = Arguments(src, open);
        if (args.empty()) continue;
        // The name handed on as it came (name, std::move(name)).
        std::string nameArg = Trim(args[0]);
        if (nameArg.rfind("std::move(", 0) == 0 && nameArg.back() == ')') nameArg = Trim(nameArg.substr(10, nameArg.size() - 11));
        size_t nameParam = std::string::npos;
        for (size_t i = 0; i < params.size(); ++i) {
            std::smatch n;
            if (std::regex_search(params[i], n, last) && n[1] == nameArg) nameParam = i;
        }
        for (size_t i = 0; i < params.size(); ++i) {
            std::smatch n;
            if (std::regex_search(params[i], n, last) && n[1] == param)
                out.emplace(h[1], SpriteHelper{i, nameParam == std::string::npos ? NamesOf(args[0], constants, none, &file) : Names{},
                                               rel + ":" + std::to_string(LineOf(src, open)), nameParam});
        }
    }
}

// Helpers that pass a name on: a member or a named lambda that calls SetSpriteName on a parameter
// or a field of its class, and any function or lambda that hands a helper already known a widget
// (its parameter or field) and a name (its parameter, or one the source spells). Free functions
// that call SetSpriteName themselves are read by ReadSpriteHelpers.
void ReadForwardingHelpers(const std::string& text, const std::string& rel, const std::map<std::string, std::string>& constants,
                           const std::string& header, const SpriteHelpers& known, SpriteHelpers& out) {
    const std::string src = WithoutComments(text);
    std::vector<std::string> sinks{"SetSpriteName"};
    for (const auto& [name, h] : known)
        if (std::find(sinks.begin(), sinks.end(), name) == sinks.end() && src.find(name) != std::string::npos) sinks.push_back(name);
    if (sinks.size() == 1 && src.find("SetSpriteName") == std::string::npos) return;
    std::optional<FileNames> file;  // read only when a name is to be spelled
    const auto none = [](const std::string&) -> Names { return std::nullopt; };
    const std::vector<Definition> defs = Definitions(src);
    const auto index = [](const std::vector<std::string>& v, const std::string& s) {
        const auto at = std::find(v.begin(), v.end(), s);
        return at == v.end() ? std::string::npos : size_t(at - v.begin());
    };
    const auto stripped = [](std::string a) {
        a = Trim(a);
        for (const char* wrap : {"std::move(", "std::string(", "std::string_view("})
            if (a.rfind(wrap, 0) == 0 && a.back() == ')') a = Trim(a.substr(std::strlen(wrap), a.size() - std::strlen(wrap) - 1));
        return a;
    };
    const auto exists = [&out](const std::string& name, const SpriteHelper& h) {
        auto [b, e] = out.equal_range(name);
        return std::any_of(b, e, [&](const auto& o) { return o.second.place == h.place && o.second.cls == h.cls; });
    };
    static const std::regex receiver(R"((\b[A-Za-z_]\w*)\s*(?:->|\.)\s*$)");
    static const std::regex ident(R"(^[A-Za-z_]\w*$)");
    for (const std::string& sink : sinks)
        for (const size_t open : CallsOf(src, sink)) {
            const size_t at = src.rfind(sink, open);
            // The innermost definition holding the call.
            const Definition* d = nullptr;
            for (const Definition& def : defs)
                if (def.open < at && at < def.close && (!d || def.open > d->open)) d = &def;
            if (!d || d->name == sink) continue;
            const std::vector<std::string> args = Arguments(src, open);
            if (args.empty()) continue;
            std::string widget, nameArg;
            Names names;
            if (sink == "SetSpriteName") {
                // Free functions naming their parameter's sprite are ReadSpriteHelpers'.
                if (d->cls.empty() && !d->lambda) continue;
                const std::string before = src.substr(at > 160 ? at - 160 : 0, at > 160 ? 160 : at);
                std::smatch m;
                if (!std::regex_search(before, m, receiver)) continue;
                widget = m[1];
                nameArg = args[0];
            } else {
                // A call of a helper: unqualified, reaching a member only from its own class.
                if (at > 0 && (src[at - 1] == '.' || src[at - 1] == '>' || src[at - 1] == ':')) continue;
                auto [b, e] = known.equal_range(sink);
                const SpriteHelper* h = nullptr;
                // A free helper of this file or of a header it includes.
                const auto reached = [&](const SpriteHelper& x) {
                    const std::string f = x.place.substr(0, x.place.rfind(':'));
                    const std::string h = f.size() > 8 ? f.substr(4, f.size() - 8) + ".h" : std::string();
                    return f == rel || (!h.empty() && src.find("#include \"" + h + "\"") != std::string::npos);
                };
                for (auto it = b; it != e; ++it)
                    if (!it->second.lambda && (it->second.cls.empty() ? reached(it->second) : it->second.cls == d->cls))
                        h = &it->second;
                if (!h) continue;
                if (!h->field.empty()) widget = h->field;
                else if (h->param < args.size()) widget = Trim(args[h->param]);
                else continue;
                if (h->nameParam != std::string::npos) {
                    if (h->nameParam >= args.size()) continue;
                    nameArg = args[h->nameParam];
                } else {
                    names = h->names;
                }
            }
            const size_t param = index(d->params, widget);
            // A field stands for the widget only in a member (or its lambdas).
            if (param == std::string::npos && (d->cls.empty() || !std::regex_match(widget, ident))) continue;
            const size_t nameParam = nameArg.empty() ? std::string::npos : index(d->params, stripped(nameArg));
            if (nameParam == std::string::npos && !nameArg.empty()) {
                if (!file) file = ReadFileNames(src + "\n" + header, constants);
                names = NamesOf(nameArg, constants, none, &*file);
            }
            // A field named by the member itself is already the field's own use.
            if (param == std::string::npos && nameParam == std::string::npos) continue;
            // A name the source cannot tell still needs the widget's atlas: the helper is kept.
            // Free functions handing on their parameter to SetSpriteName are read already.
            const std::string bodyText = src.substr(d->open, d->close - d->open);
            if (bodyText.find("SetAtlas") != std::string::npos) continue;
            SpriteHelper helper{param == std::string::npos ? 0 : param, nameParam == std::string::npos ? names : Names{},
                                rel + ":" + std::to_string(LineOf(src, open)), nameParam, d->cls, d->lambda,
                                param == std::string::npos ? widget : std::string()};
            if (!exists(d->name, helper)) out.emplace(d->name, std::move(helper));
        }
}

// Whether the call at `at` reaches a member or lambda helper: unqualified (or through this), from
// the helper's class or one derived from it.
bool ScopedCall(const std::string& src, size_t at, const SpriteHelper& h,
                const std::map<std::string, std::set<std::string>>& derived) {
    // A static member is reached from anywhere by its qualified name.
    if (!h.lambda && !h.cls.empty() && at > h.cls.size() + 2 && src.compare(at - h.cls.size() - 2, h.cls.size() + 2, h.cls + "::") == 0 &&
        !(std::isalnum(static_cast<unsigned char>(src[at - h.cls.size() - 3])) || src[at - h.cls.size() - 3] == '_'))
        return true;
    if (at > 0 && (src[at - 1] == '.' || src[at - 1] == ':')) return false;
    if (at > 1 && src.compare(at - 2, 2, "->") == 0 && (at < 6 || src.compare(at - 6, 6, "this->") != 0)) return false;
    const std::string cls = EnclosingClass(src, at);
    if (cls.empty()) return false;
    if (cls == h.cls) return true;
    auto d = derived.find(h.cls);
    return d != derived.end() && d->second.count(cls);
}

// The text of the function holding `at`, up to `at` (from the last brace closing at the margin).
std::string TextBefore(const std::string& src, size_t at) {
    const size_t close = src.rfind("\n}", at);
    const size_t start = close == std::string::npos ? 0 : close + 2;
    return src.substr(start, at - start);
}

// What a local declared in `before` was given where it was declared (empty when none).
std::string LocalValue(const std::string& before, const std::string& name) {
    if (name.empty() || before.find(name) == std::string::npos) return {};
    const std::regex def("(?:^|[;{}(\\s])(?:const\\s+)?[A-Za-z_][\\w:<>, ]*?[\\s&*>]\\s*" + name + R"(\s*=\s*([^;{}]+)[;{])");
    std::string value;
    std::istringstream statements(before);
    for (std::string line; std::getline(statements, line, ';');) {
        if (line.find(name) == std::string::npos || line.size() > 400) continue;
        // A loop's counter is the loop's to count (see LoopNumbers).
        static const std::regex loop(R"(\bfor\s*\()");
        if (line.find("for") != std::string::npos && std::regex_search(line, loop)) continue;
        line += ';';
        std::smatch m;
        if (!std::regex_search(line, m, def)) continue;
        // A declaration in a condition ends where its bracket closes.
        value = m[1];
        int depth = 0;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '"') {
                for (++i; i < value.size() && value[i] != '"'; ++i)
                    if (value[i] == '\\') ++i;
                continue;
            }
            if (value[i] == '(' || value[i] == '[') ++depth;
            else if ((value[i] == ')' || value[i] == ']') && --depth < 0) {
                value.resize(i);
                break;
            }
        }
        value = Trim(value);
    }
    return value;
}

// The bound field (and its element) a local widget stands for: "Box[i]", "Bg.get()",
// "title_bg->GetComponent<UISprite>()". False when the local holds something else.
bool AliasOf(const std::string& value, std::string& field, std::string& index) {
    static const std::regex alias(
        R"(^([A-Za-z_]\w*)\s*(?:\[\s*([^\[\]]*?)\s*\])?(?:\s*\.\s*get\s*\(\s*\)|\s*(?:->|\.)\s*(?:gameObject\s*\(\s*\)\s*->\s*)?GetComponent\s*<\s*(?:UISprite|UISpriteAnimation)\s*>\s*\(\s*\))?$)");
    std::smatch a;
    if (!std::regex_match(value, a, alias)) return false;
    field = a[1];
    index = a[2];
    return true;
}

// The expression with each local it names replaced by what the local was given (two links deep).
std::string WithLocals(const std::string& expr, const std::string& before) {
    std::string e = expr;
    for (int round = 0; round < 2; ++round) {
        std::string out;
        bool changed = false;
        for (size_t i = 0; i < e.size();) {
            const char c = e[i];
            if (c == '"' || c == '\'') {
                size_t j = i + 1;
                for (; j < e.size() && e[j] != c; ++j)
                    if (e[j] == '\\') ++j;
                out += e.substr(i, j + 1 - i);
                i = j + 1;
                continue;
            }
            if (!(std::isalpha(static_cast<unsigned char>(c)) || c == '_')) {
                out += c;
                ++i;
                continue;
            }
            size_t j = i;
            while (j < e.size() && (std::isalnum(static_cast<unsigned char>(e[j])) || e[j] == '_')) ++j;
            const std::string word = e.substr(i, j - i);
            const std::string prev = Trim(out);
            size_t k = j;
            while (k < e.size() && e[k] == ' ') ++k;
            const bool member = !prev.empty() && (prev.back() == '.' || prev.back() == ':' ||
                                                  (prev.size() > 1 && prev.compare(prev.size() - 2, 2, "->") == 0));
            const bool called = k < e.size() && (e[k] == '(' || e[k] == ':' || e[k] == '<');
            const std::string value = member || called ? std::string() : LocalValue(before, word);
            if (!value.empty() && value.find(word) == std::string::npos) {
                out += "(" + value + ")";
                changed = true;
            } else {
                out += word;
            }
            i = j;
        }
        e = out;
        if (!changed) break;
    }
    return e;
}

// The values of a loop counter a name is built with ("for (int i = 0; i < 3; ++i)", "i < Box.size()",
// "i + 1"), as the loop that holds the call counts them; `sizeOf` gives a list's length.
Names LoopNumbers(const std::string& before, const std::string& hole,
                  const std::function<std::optional<size_t>(const std::string&)>& sizeOf) {
    static const std::regex cast(R"(^(?:static_cast\s*<\s*[\w:]+\s*>|int|int32_t|long|size_t|unsigned)\s*\((.*)\)$)");
    static const std::regex shifted(R"(^([A-Za-z_]\w*)\s*([+-])\s*(\d{1,4})$)");
    static const std::regex ident(R"(^[A-Za-z_]\w*$)");
    std::smatch m;
    std::string var = Unwrapped(hole);
    if (std::regex_match(var, m, cast)) var = Unwrapped(m[1]);
    long offset = 0;
    if (std::regex_match(var, m, shifted)) {
        offset = (m[2] == "+" ? 1 : -1) * std::stol(m[3]);
        var = m[1];
    }
    if (std::regex_match(var, m, cast)) var = Unwrapped(m[1]);
    if (!std::regex_match(var, ident) || before.find("for") == std::string::npos) return std::nullopt;
    const std::regex loop("\\bfor\\s*\\(\\s*(?:const\\s+)?(?:[\\w:]+\\s+)?" + var + "\\s*=\\s*(\\d{1,4})\\s*;\\s*" + var +
                          R"(\s*(<=?|!=)\s*([^;]+?)\s*;)");
    std::optional<std::smatch> last;
    for (std::sregex_iterator it(before.begin(), before.end(), loop), e; it != e; ++it) last = *it;
    if (!last) return std::nullopt;
    std::string bound = Unwrapped((*last)[3]);
    if (std::regex_match(bound, m, cast)) bound = Unwrapped(m[1]);
    static const std::regex digits(R"(^\d{1,4}$)");
    static const std::regex size(R"(^([A-Za-z_]\w*)\s*(?:\.|->)\s*size\s*\(\s*\)$|^std::size\s*\(\s*([A-Za-z_]\w*)\s*\)$)");
    std::optional<size_t> n;
    if (std::regex_match(bound, digits)) n = std::stoul(bound);
    else if (std::regex_match(bound, m, size)) n = sizeOf(m[1].matched ? std::string(m[1]) : std::string(m[2]));
    if (!n) return std::nullopt;
    const long lo = std::stol((*last)[1]), hi = long(*n) + ((*last)[2] == "<=" ? 1 : 0);
    if (hi - lo > 1000) return std::nullopt;
    std::vector<std::string> out;
    for (long v = lo; v < hi; ++v) out.push_back(std::to_string(v + offset));
    if (out.empty()) return std::nullopt;
    return out;
}

// The bound field whose copies fill a list of the class's widgets: "List.push_back(go->GetComponent<UISprite>())"
// after "go = UITools::AddChild(parent, Field->gameObject())" or "engine::Instantiate(Field->gameObject(), ...)".
std::string CopiedField(const std::string& src, const std::string& list) {
    if (list.empty() || src.find(list) == std::string::npos) return {};
    static const std::regex copy(
        R"(^(?:[A-Za-z_]\w*::)*(?:AddChild\s*\([^,]*,|Instantiate\s*\()\s*([A-Za-z_]\w*)\s*(?:->|\.)\s*gameObject\s*\(\s*\))");
    for (const char* add : {"push_back", "emplace_back"})
        for (const size_t open : CallsOf(src, add)) {
            const size_t at = src.rfind(add, open);
            const std::string before = Trim(src.substr(at > 80 ? at - 80 : 0, at > 80 ? 80 : at));
            if (before.size() < list.size() + 1 || before.compare(before.size() - list.size() - 1, list.size(), list) != 0) continue;
            const std::vector<std::string> args = Arguments(src, open);
            std::string go, index;
            if (args.size() != 1 || !AliasOf(Trim(args[0]), go, index)) continue;
            std::smatch m;
            const std::string value = LocalValue(TextBefore(src, at), go);
            if (std::regex_search(value, m, copy)) return m[1];
        }
    return {};
}

// The sprite names one source file gives widgets: a bound sprite field (Field[i]->SetSpriteName(...))
// of its class's templates takes its node's atlas unless the code sets one on it; an item cell's
// background (SetBg(name, atlas)) takes the atlas named, or the cells' default atlas; any other
// widget (a local, a child found by path) draws from one of its class's templates' atlases.
void ScanSpriteUses(const std::string& text, const std::string& rel, const std::vector<TemplateInfo>& templates,
                    const std::map<std::string, std::string>& constants,
                    const std::function<Names(const std::string&, const std::string&)>& numbers, SpriteScan& out,
                    const std::map<std::string, std::set<std::string>>& derived = {},
                    const std::function<Names(const std::string&, const std::string&)>& columns = {},
                    const std::string& header = {}, const SpriteHelpers& helpers = {}) {
    const std::string src = WithoutComments(text);
    // The file's own names: its tables, builders, constants and config rows, with its header's.
    FileNames file = ReadFileNames(src + "\n" + header, constants);
    file.column = columns;
    const std::map<std::string, std::set<std::string>> classAtlases = ClassAtlases(templates);
    static const std::regex receiver(R"((\b[A-Za-z_]\w*)\s*(?:\[\s*([^\[\]]*?)\s*\])?\s*(?:->|\.)\s*$)");
    // A button's normal sprite is the one its sprite draws.
    for (const char* call : {"SetSpriteName", "SetNormalSprite", "SetBg"}) {
        const std::string name(call);
        for (const size_t open : CallsOf(src, name)) {
            const std::vector<std::string> args = Arguments(src, open);
            if (args.empty()) continue;
            const size_t nameAt = src.rfind(name, open);
            const std::string place = rel + ":" + std::to_string(LineOf(src, open));
            const std::string cls = EnclosingClass(src, nameAt);
            const std::string before = src.substr(nameAt > 160 ? nameAt - 160 : 0, nameAt > 160 ? 160 : nameAt);
            std::smatch m;
            const bool hasReceiver = std::regex_search(before, m, receiver);
            std::string field = hasReceiver ? std::string(m[1]) : std::string();
            std::string index = hasReceiver ? std::string(m[2]) : std::string();
            // The definition of the method itself decides nothing; a call on any other expression than a
            // field is a loose widget's.
            const std::string tail = Trim(before);
            const bool memberCall = tail.size() >= 2 && (tail.back() == '.' || tail.compare(tail.size() - 2, 2, "->") == 0);
            if (name != "SetBg" && !memberCall) continue;
            // The class's own components and those of the classes derived from it.
            std::set<std::string> kinds{cls};
            if (auto d = derived.find(cls); d != derived.end()) kinds.insert(d->second.begin(), d->second.end());
            const auto isField = [&](const std::string& f) {
                return !cls.empty() && std::any_of(templates.begin(), templates.end(), [&](const TemplateInfo& t) {
                    return std::any_of(t.components.begin(), t.components.end(),
                                       [&](const auto& c) { return kinds.count(c.first) && c.second.contains(f); });
                });
            };
            // The function's own text up to the call: its locals and loops.
            const std::string upTo = TextBefore(src, nameAt);
            // A local that holds a bound field or one of its elements (box = Box[i]) is that widget.
            if (!field.empty() && index.empty() && !isField(field)) {
                std::string f, i;
                if (AliasOf(LocalValue(upTo, field), f, i) && isField(f)) {
                    field = f;
                    index = i;
                } else if (!f.empty() && !isField(f)) {
                    // An element of a list the class fills with copies of a bound widget is that widget.
                    if (const std::string copied = CopiedField(src, f); !copied.empty() && isField(copied)) {
                        field = copied;
                        index.clear();
                    }
                }
            }
            if (!field.empty() && !index.empty() && !isField(field))
                if (const std::string copied = CopiedField(src, field); !copied.empty() && isField(copied)) {
                    field = copied;
                    index.clear();
                }
            // A member of a bound list of records: Rows[i].Icon, or p.Icon with p = Rows[i].
            std::string member;
            if (!field.empty() && !isField(field)) {
                static const std::regex owned(
                    R"((\b[A-Za-z_]\w*)\s*(?:\[\s*([^\[\]]*?)\s*\])?\s*\.\s*([A-Za-z_]\w*)\s*(?:\[\s*[^\[\]]*?\s*\])?\s*(?:->|\.)\s*$)");
                std::smatch o;
                if (std::regex_search(before, o, owned) && o[3] == field) {
                    std::string list = o[1], at = o[2];
                    if (std::string f, i; !isField(list) && AliasOf(LocalValue(upTo, list), f, i) && isField(f)) {
                        list = f;
                        at = i;
                    }
                    if (isField(list)) {
                        member = field;
                        field = list;
                        index = at;
                    }
                }
            }
            // An element picked by a named integer constant of the file or its header.
            if (!index.empty() && std::regex_match(index, std::regex(R"(^(?:[A-Za-z_]\w*::)*[A-Za-z_]\w*$)"))) {
                const std::string last = index.substr(index.rfind(':') == std::string::npos ? 0 : index.rfind(':') + 1);
                std::smatch c;
                const std::string both = src + "\n" + header;
                if (std::regex_search(both, c, std::regex("\\bconst(?:expr)?\\b[^;=(){}]*\\b" + last + R"(\s*=\s*(\d{1,4})\s*[;,])")))
                    index = c[1];
            }
            // A list's length, for a loop that counts over it: a bound list's widgets, a list of the file.
            const auto sizeOf = [&](const std::string& list) -> std::optional<size_t> {
                std::optional<size_t> n;
                for (const TemplateInfo& t : templates)
                    for (const auto& [type, fields] : t.components)
                        if (!cls.empty() && kinds.count(type) && fields.contains(list))
                            n = std::max(n.value_or(0), RefsOf(fields[list]).size());
                if (!n)
                    if (auto a = file.arrays.find(list); a != file.arrays.end()) n = a->second.size();
                return n;
            };
            const auto holes = [&](const std::string& hole) -> Names {
                if (Names n = numbers(rel, Unwrapped(hole))) return n;
                return LoopNumbers(upTo, hole, sizeOf);
            };
            // The name, through the locals it was built in when the call alone does not tell it.
            std::string expr = Trim(args[0]);
            if (!NamesOf(expr, constants, holes, &file)) expr = WithLocals(expr, upTo);
            const std::regex setsAtlas("\\b" + (field.empty() ? std::string("@") : field) +
                                       R"(\s*(?:\[[^\]]*\])?\s*(?:->|\.)\s*SetAtlas\s*\()");
            const bool codeAtlas = !field.empty() && AnyLine(src, "SetAtlas", setsAtlas);
            bool bound = false;
            for (const TemplateInfo& t : templates) {
                for (const auto& [type, fields] : t.components) {
                    if (cls.empty() || !kinds.count(type)) continue;
                    if (name != "SetBg") {
                        if (field.empty() || !fields.contains(field)) continue;
                        bound = true;
                        std::vector<std::string> refs;
                        if (member.empty()) refs = RefsOf(fields[field]);
                        else if (fields[field].is_array())
                            for (const auto& row : fields[field]) {
                                const std::vector<std::string> r = row.is_object() && row.contains(member) ? RefsOf(row[member])
                                                                                                        : std::vector<std::string>{};
                                refs.push_back(r.empty() ? std::string() : r.front());
                            }
                        std::vector<size_t> chosen;
                        if (!index.empty() && std::all_of(index.begin(), index.end(), ::isdigit)) {
                            if (size_t(std::stoul(index)) < refs.size()) chosen.push_back(std::stoul(index));
                        } else {
                            for (size_t i = 0; i < refs.size(); ++i) chosen.push_back(i);
                        }
                        if (codeAtlas) continue;
                        for (const size_t i : chosen) {
                            auto s = t.sprites.find(refs[i]);
                            if (refs[i].empty() || s == t.sprites.end()) continue;
                            // The field's position, where the name is built with it, is this widget's.
                            auto range = [&](const std::string& hole) -> Names {
                                if (!index.empty() && hole == index) return std::vector<std::string>{std::to_string(i)};
                                static const std::regex shifted(R"(^([A-Za-z_]\w*)\s*([+-])\s*(\d{1,4})$)");
                                if (std::smatch sh; !index.empty() && std::regex_match(hole, sh, shifted) && sh[1] == index)
                                    return std::vector<std::string>{
                                        std::to_string(long(i) + (sh[2] == "+" ? 1 : -1) * std::stol(sh[3]))};
                                return holes(hole);
                            };
                            out.uses.push_back({s->second.atlas, t.file + " " + refs[i], place, expr,
                                                NamesOf(expr, constants, range, &file), {}});
                        }
                    } else {
                        // Item cells of this class's templates: the atlas named, or their default one.
                        const std::string atlasArg = args.size() > 1 ? Trim(args[1]) : std::string();
                        std::string atlas;
                        std::string ident;
                        for (const std::string& n : ArgumentNames(atlasArg, ident)) atlas = n;
                        if (atlas.empty() && !ident.empty())
                            if (auto c = constants.find(ident); c != constants.end() && IsAtlasName(c->second)) atlas = c->second;
                        const bool byDefault =
                                               std::regex_search(atlasArg, std::regex(R"(\bDefaultAtlas\s*$)")) ||
                                               std::regex_match(atlasArg, std::regex(R"(^(?:std::)?string\s*(?:\(\s*\)|\{\s*\})$)"));
                        if (atlas.empty() && !byDefault) continue;
                        bound = true;
                        const Names names = NamesOf(expr, constants, holes, &file);
                        std::set<std::string> atlases;
                        if (!atlas.empty()) atlases.insert(atlas);
                        else
                            for (const auto& [cellType, cellFields] : t.components)
                                if (cellType == "GuiBagItem")
                                    atlases.insert(cellFields.contains("DefaultAtlas") ? AtlasOf(cellFields["DefaultAtlas"]) : "");
                        for (const std::string& a : atlases)
                            out.uses.push_back({a, t.file + " item cells", place, expr, names, {}});
                        break;  // once per template
                    }
                }
            }
            if (bound || codeAtlas || name == "SetBg") continue;
            // A loose widget: a name the source spells is in one of its class's atlases.
            Names names = NamesOf(expr, constants, holes, &file);
            if (!names) continue;  // built at run time from what the source does not hold
            std::set<std::string> anyOf;
            for (const std::string& k : kinds)
                if (auto c = classAtlases.find(k); c != classAtlases.end()) anyOf.insert(c->second.begin(), c->second.end());
            if (anyOf.empty()) anyOf.insert("*");
            // An atlas the function picks by name from the preloader is one the widget draws from.
            static const std::regex picked(R"(\b(?:GetPreloadUI|GetPreloadedAtlas|GetAtlasByName)\s*\(([^()]*)\))");
            for (std::sregex_iterator it(upTo.begin(), upTo.end(), picked), e; it != e; ++it)
                if (Names a = NamesOf(WithLocals(Trim((*it)[1]), upTo), constants, holes, &file))
                    for (const std::string& n : *a)
                        if (IsAtlasName(n)) anyOf.insert(n);
            out.uses.push_back({"", (cls.empty() ? rel : cls) + " " + Trim(args[0]), place, expr, names, anyOf});
        }
    }
    // A bound field handed to a helper that names it: the helper's names on the field's widgets.
    for (auto h = helpers.begin(); h != helpers.end(); ++h) {
        // A call reaches the helper of its own file, or by its qualified name the one helper of
        // that name in the tree.
        const auto fileOf = [](const SpriteHelper& x) { return x.place.substr(0, x.place.rfind(':')); };
        const std::string helperFile = fileOf(h->second);
        // The file's own and the headers it includes are in reach unqualified.
        const auto reached = [&](const std::string& f) { return f == rel || text.find("#include \"" + f.substr(4) + "\"") != std::string::npos; };
        const bool near = reached(helperFile);
        const bool nearer = std::any_of(helpers.begin(), helpers.end(), [&](const auto& o) {
            return o.first == h->first && fileOf(o.second) != helperFile && reached(fileOf(o.second)) && fileOf(o.second) == rel;
        });
        const bool unique = std::none_of(helpers.begin(), helpers.end(),
                                         [&](const auto& o) { return o.first == h->first && fileOf(o.second) != helperFile; });
        // A member or a lambda is reached by its class's unqualified calls (a lambda in its file only).
        const bool scoped = !h->second.cls.empty() || h->second.lambda;
        if (scoped ? h->second.lambda && helperFile != rel : nearer || (!near && !unique)) continue;
        for (const size_t open : CallsOf(src, h->first)) {
            const size_t nameAt = src.rfind(h->first, open);
            if (scoped ? !ScopedCall(src, nameAt, h->second, derived)
                       : !near && (nameAt < 2 || src.compare(nameAt - 2, 2, "::") != 0))
                continue;
            const std::vector<std::string> args = Arguments(src, open);
            if (h->second.field.empty() && h->second.param >= args.size()) continue;
            std::string field = h->second.field.empty() ? Trim(args[h->second.param]) : h->second.field;
            if (!field.empty() && (field.front() == '*' || field.front() == '&')) field = Trim(field.substr(1));
            // The widget a handle gives (Field.get()), an element picked by At(Field, 1), and the
            // bound field a local stands for.
            static const std::regex handle(R"(^([A-Za-z_]\w*)\s*\.\s*get\s*\(\s*\)$)");
            if (std::smatch g; std::regex_match(field, g, handle)) field = g[1];
            static const std::regex picked(R"(^At\s*\(\s*([A-Za-z_]\w*)\s*,\s*(\d{1,4})\s*\)$)");
            if (std::smatch g; std::regex_match(field, g, picked)) field = std::string(g[1]) + "[" + std::string(g[2]) + "]";
            if (std::string f, i; std::regex_match(field, std::regex(R"(^[A-Za-z_]\w*$)")) &&
                                  AliasOf(LocalValue(TextBefore(src, nameAt), field), f, i) && f != field) {
                field = f;
                if (!i.empty()) field += "[" + i + "]";
            }
            // An element of a bound list (Marks[i], Marks[2]): that element, or each one.
            std::string index;
            static const std::regex element(R"(^([A-Za-z_]\w*)\s*\[\s*([^\[\]]*?)\s*\]$)");
            if (std::smatch e; std::regex_match(field, e, element)) {
                index = e[2];
                field = e[1];
            }
            const bool fixed = !index.empty() && std::all_of(index.begin(), index.end(), ::isdigit);
            const std::string cls = EnclosingClass(src, src.rfind(h->first, open));
            std::set<std::string> kinds{cls};
            if (auto d = derived.find(cls); d != derived.end()) kinds.insert(d->second.begin(), d->second.end());
            for (const TemplateInfo& t : templates)
                for (const auto& [type, fields] : t.components) {
                    if (cls.empty() || !kinds.count(type) || !fields.contains(field)) continue;
                    const std::vector<std::string> refs = RefsOf(fields[field]);
                    for (size_t i = 0; i < refs.size(); ++i) {
                        if (fixed && i != size_t(std::stoul(index))) continue;
                        const std::string& ref = refs[i];
                        auto sp = t.sprites.find(ref);
                        if (ref.empty() || sp == t.sprites.end()) continue;
                        const bool passed = h->second.nameParam != std::string::npos && h->second.nameParam < args.size();
                        out.uses.push_back({sp->second.atlas, t.file + " " + ref,
                                            rel + ":" + std::to_string(LineOf(src, open)) + " by " + h->second.place,
                                            passed ? Trim(args[h->second.nameParam]) : h->first + "(" + field + ")",
                                            passed ? NamesOf(args[h->second.nameParam], constants,
                                                             [&](const std::string& hole) { return numbers(rel, hole); }, &file)
                                                   : h->second.names,
                                            {}});
                    }
                }
        }
    }
}

// The template's own sprites: every one that names a sprite names its atlas, which holds it.
void TemplateSpriteUses(const TemplateInfo& t, SpriteScan& out) {
    for (const auto& [path, s] : t.sprites) {
        if (!s.sprite.empty())
            out.uses.push_back({s.atlas, t.file + " " + path, t.file, "", std::vector<std::string>{s.sprite}, {}});
        // A sprite animation the template gives its prefix plays the atlas's frames of that prefix.
        if (!s.frames.empty()) {
            SpriteUse use{s.atlas, t.file + " " + path, t.file, "", std::vector<std::string>{s.frames}, {}};
            use.prefix = true;
            out.uses.push_back(std::move(use));
        }
    }
}

// A sprite animation plays the frames of its sprite's atlas that start with its prefix: the
// widget needs an atlas, and one of those it can draw from holds frames of each prefix.
void PrefixFaults(const SpriteUse& u, const std::vector<std::string>& prefixes, Package& package, std::set<std::string>& out) {
    std::set<std::string> atlases = u.anyOf;
    if (!u.atlas.empty()) atlases = {u.atlas};
    if (atlases.empty()) {
        out.insert("no atlas: " + u.widget + " plays " + prefixes.front() + "    # " + u.place);
        return;
    }
    for (const std::string& prefix : prefixes) {
        const bool held = std::any_of(atlases.begin(), atlases.end(), [&](const std::string& a) {
            std::shared_ptr<UIAtlas> atlas = package.Atlas(a);
            if (!atlas) return false;
            const auto& sprites = atlas->spriteList();
            return std::any_of(sprites.begin(), sprites.end(),
                               [&](const UISpriteData& d) { return d.name.compare(0, prefix.size(), prefix) == 0; });
        });
        if (!held) out.insert("no frames: no atlas of " + u.widget + " holds frames " + prefix + "    # " + u.place);
    }
}

// The prefixes the code gives sprite animations (SetNamePrefix): a name the source spells, through
// a local it is kept in and the arguments the file's calls give a parameter it comes from. The
// animation draws from the atlas the function gives its sprite, or its class's templates' atlases.
void AnimationUses(const std::string& text, const std::string& rel, const std::vector<TemplateInfo>& templates,
                   const std::map<std::string, std::string>& constants, const std::string& header, SpriteScan& out,
                   const std::map<std::string, std::set<std::string>>& derived = {},
                   const std::function<Names(const std::string&, const std::string&)>& columns = {}) {
    const std::string src = WithoutComments(text);
    if (src.find("SetNamePrefix") == std::string::npos) return;
    FileNames file = ReadFileNames(src + "\n" + header, constants);
    file.column = columns;
    const auto none = [](const std::string&) -> Names { return std::nullopt; };
    const std::map<std::string, std::set<std::string>> classAtlases = ClassAtlases(templates);
    const std::vector<Definition> defs = Definitions(src);
    const auto word = [](const std::string& w) { return std::regex("\\b" + w + "\\b"); };
    for (const size_t open : CallsOf(src, "SetNamePrefix")) {
        const size_t at = src.rfind("SetNamePrefix", open);
        const std::string tail = Trim(src.substr(at > 160 ? at - 160 : 0, at > 160 ? 160 : at));
        if (tail.empty() || (tail.back() != '.' && tail.back() != '>')) continue;  // the method itself
        const std::vector<std::string> args = Arguments(src, open);
        if (args.empty()) continue;
        const Definition* d = nullptr;
        for (const Definition& def : defs)
            if (!def.lambda && def.open < at && at < def.close) d = &def;
        std::string expr = Trim(args[0]);
        if (d) {
            // A local the prefix was kept in.
            static const std::regex ident(R"(^[A-Za-z_]\w*$)");
            if (std::regex_match(expr, ident)) {
                const std::string body = src.substr(d->open, at - d->open);
                std::smatch m;
                const std::regex local("\\b" + expr + R"(\s*=\s*([^;]+);)");
                if (std::regex_search(body, m, local)) expr = "(" + Trim(m[1]) + ")";
            }
            // A parameter: what the file's calls of the function give it.
            for (size_t i = 0; i < d->params.size(); ++i) {
                if (d->params[i].empty() || !std::regex_search(expr, word(d->params[i]))) continue;
                std::vector<std::string> given;
                for (const size_t call : CallsOf(src, d->name)) {
                    if (call > d->open - 1 && call < d->close) continue;
                    const size_t nameAt = src.rfind(d->name, call);
                    if (nameAt >= 2 && src.compare(nameAt - 2, 2, "::") == 0) continue;  // the definition
                    const std::vector<std::string> a = Arguments(src, call);
                    if (i < a.size()) given.push_back(Trim(a[i]));
                }
                if (given.empty()) continue;
                std::string choice = given.back();
                for (size_t g = given.size() - 1; g-- > 0;) choice = "(c ? " + given[g] + " : " + choice + ")";
                expr = std::regex_replace(expr, word(d->params[i]), "(" + choice + ")");
            }
        }
        const Names names = NamesOf(expr, constants, none, &file);
        if (!names) continue;
        const std::string cls = EnclosingClass(src, at);
        std::set<std::string> anyOf;
        // The atlas the function gives the animation's sprite, else those of its class's templates
        // (and of the classes derived from it).
        static const std::regex setsAtlas(R"(\bSetAtlas\s*\(\s*(?:[A-Za-z_]\w*::)*(?:GetAtlasByName|GetPreloadedAtlas)\s*\(([^()]*)\))");
        if (d) {
            const std::string body = src.substr(d->open, d->close - d->open);
            for (std::sregex_iterator it(body.begin(), body.end(), setsAtlas), e; it != e; ++it)
                if (Names a = NamesOf((*it)[1], constants, none, &file))
                    for (const std::string& n : *a)
                        if (IsAtlasName(n)) anyOf.insert(n);
        }
        std::set<std::string> kinds{cls};
        if (auto k = derived.find(cls); k != derived.end()) kinds.insert(k->second.begin(), k->second.end());
        if (anyOf.empty())
            for (const std::string& k : kinds)
                if (auto c = classAtlases.find(k); c != classAtlases.end()) anyOf.insert(c->second.begin(), c->second.end());
        // An animation a template of the class binds plays from its own node's sprite, whose atlas
        // the code leaves as the template gives it unless the function sets one.
        static const std::regex receiver(R"((\b[A-Za-z_]\w*)\s*(?:->|\.)\s*$)");
        std::smatch r;
        bool bound = false;
        // The animation itself, or, for a parameter, the widgets the file's calls hand it.
        std::vector<std::string> widgets;
        if (std::regex_search(tail, r, receiver)) {
            // A local that holds a bound widget's animation is that widget's.
            std::string f, i;
            widgets.push_back(AliasOf(LocalValue(TextBefore(src, at), r[1]), f, i) ? f : std::string(r[1]));
        }
        if (d && !widgets.empty())
            if (const auto p = std::find(d->params.begin(), d->params.end(), widgets.front()); p != d->params.end()) {
                const size_t i = size_t(p - d->params.begin());
                widgets.clear();
                static const std::regex ident(R"(\b[A-Za-z_]\w*\b)");
                for (const size_t call : CallsOf(src, d->name)) {
                    if (call > d->open - 1 && call < d->close) continue;
                    const std::vector<std::string> a = Arguments(src, call);
                    if (i >= a.size()) continue;
                    // Each side of a choice is a widget it may be handed.
                    std::string x, y, arg = Trim(a[i]);
                    if (SplitChoice(arg, x, y)) arg = x + " " + y;
                    for (std::sregex_iterator w(arg.begin(), arg.end(), ident), e; w != e; ++w) widgets.push_back(w->str());
                }
            }
        if (!cls.empty() && !(d && src.substr(d->open, d->close - d->open).find("SetAtlas") != std::string::npos))
            for (const std::string& widget : widgets)
                for (const TemplateInfo& t : templates)
                    for (const auto& [type, fields] : t.components) {
                        if (!kinds.count(type) || !fields.contains(widget)) continue;
                        for (const std::string& ref : RefsOf(fields[widget])) {
                            auto sp = t.sprites.find(ref);
                            if (ref.empty() || sp == t.sprites.end()) continue;
                            SpriteUse use{sp->second.atlas, t.file + " " + ref, rel + ":" + std::to_string(LineOf(src, open)),
                                          Trim(args[0]), names, {}};
                            use.prefix = true;
                            out.uses.push_back(std::move(use));
                            bound = true;
                        }
                    }
        if (bound) continue;
        SpriteUse use{"", (cls.empty() ? rel : cls) + " " + Trim(args[0]), rel + ":" + std::to_string(LineOf(src, open)),
                      Trim(args[0]), names, anyOf};
        use.prefix = true;
        out.uses.push_back(std::move(use));
    }
}

// One line per fault: "kind: what    # where".
std::vector<std::string> SpriteFaults(const SpriteScan& scan, Package& package) {
    std::set<std::string> out;
    for (const SpriteUse& u : scan.uses) {
        if (!u.names) {
            // A name built at run time from what the source does not hold (a career, a quality's
            // colour) is the atlas's to hold; the widget still needs one to draw it from.
            if (u.atlas.empty() && u.anyOf.empty()) out.insert("no atlas: " + u.widget + " draws " + u.code + "    # " + u.place);
            // Of each built form (a head joined with numbers) the widget's atlas holds some name.
            const std::vector<std::string> likes = u.atlas.empty() ? std::vector<std::string>() : LikeOf(u.code);
            if (likes.empty()) continue;
            std::shared_ptr<UIAtlas> atlas = package.Atlas(u.atlas);
            if (!atlas) {
                out.insert("no bundle: atlas " + u.atlas + " of " + u.widget + "    # " + u.place);
                continue;
            }
            const auto& sprites = atlas->spriteList();
            for (const std::string& like : likes) {
                const std::regex form(like);
                if (std::none_of(sprites.begin(), sprites.end(), [&](const UISpriteData& d) { return std::regex_match(d.name, form); }))
                    out.insert("no sprite: " + u.atlas + " holds no name of the form " + u.code +
                               (likes.size() > 1 ? " (" + like + ")" : std::string()) + " of " + u.widget + "    # " + u.place);
            }
            continue;
        }
        std::vector<std::string> names;
        for (const std::string& n : *u.names)
            if (!n.empty()) names.push_back(n);
        if (names.empty()) continue;
        if (u.prefix) {
            PrefixFaults(u, names, package, out);
            continue;
        }
        if (!u.anyOf.empty()) {
            for (const std::string& n : names) {
                const bool held = u.anyOf.count("*") ? package.AnyAtlasHolds(n)
                                                     : std::any_of(u.anyOf.begin(), u.anyOf.end(), [&](const std::string& a) {
                                                           std::shared_ptr<UIAtlas> atlas = package.Atlas(a);
                                                           return atlas && atlas->GetSprite(n);
                                                       });
                if (!held) out.insert("no sprite: no atlas of " + u.widget + " holds " + n + "    # " + u.place);
            }
            continue;
        }
        if (u.atlas.empty()) {
            out.insert("no atlas: " + u.widget + " draws " + names.front() + "    # " + u.place);
            continue;
        }
        std::shared_ptr<UIAtlas> atlas = package.Atlas(u.atlas);
        if (!atlas) {
            out.insert("no bundle: atlas " + u.atlas + " of " + u.widget + "    # " + u.place);
            continue;
        }
        for (const std::string& n : names)
            if (!atlas->GetSprite(n)) out.insert("no sprite: " + u.atlas + " lacks " + n + " of " + u.widget + "    # " + u.place);
    }
    return {out.begin(), out.end()};
}

// The fault without its place, as the answered list spells it.
std::string FaultKey(const std::string& fault) { return fault.substr(0, fault.find("    # ")); }

// The answered list: "fault | why it cannot be decided here" a line.
std::map<std::string, std::string> ReadAnswered(const std::string& text) {
    std::map<std::string, std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t bar = line.find(" | ");
        out.emplace(Trim(line.substr(0, bar)), bar == std::string::npos ? "" : line.substr(bar + 3));
    }
    return out;
}

// The text of the header beside a source (empty when it has none).
std::string HeaderOf(const std::vector<std::pair<std::string, std::string>>& sources, const std::string& rel) {
    const std::string h = rel.substr(0, rel.size() - 4) + ".h";
    for (const auto& [r, src] : sources)
        if (r == h) return src;
    return {};
}

// Every source and template of the tree, read once.
SpriteScan ReadSpriteScan(const fs::path& root) {
    std::vector<TemplateInfo> templates;
    std::vector<std::pair<std::string, std::string>> sources;
    for (const fs::path& top : {root / "src", root / "assets" / "scenes"})
        for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
            if (!it->is_regular_file()) continue;
            const std::string ext = it->path().extension().string();
            const fs::path rel = fs::relative(it->path(), root);
            if (ext == ".cpp" || ext == ".h") sources.emplace_back(rel.generic_string(), ReadFile(it->path()));
            if (IsTemplate(rel))
                templates.push_back(ReadTemplateInfo(nlohmann::json::parse(ReadFile(it->path()), nullptr, false), rel.generic_string()));
        }
    const std::map<std::string, std::string> constants = StringConstants(sources);
    auto numbers = [&root](const std::string& file, const std::string& hole) -> Names {
        for (const NumberSource& s : kNumberSources)
            if (file == s.file && hole == s.hole) return NumbersFrom(s, s.from.empty() ? std::string() : ReadFile(root / s.from));
        return std::nullopt;
    };
    // A config table's column: its values (empty cells and "0" name nothing).
    std::map<std::string, std::optional<Table>> tables;
    auto columns = [&root, &tables](const std::string& table, const std::string& column) -> Names {
        auto it = tables.find(table);
        if (it == tables.end()) {
            const fs::path file = root / "assets" / "config" / (table + ".csv");
            it = tables.emplace(table, fs::is_regular_file(file) ? std::optional<Table>(ReadTable(ReadFile(file))) : std::nullopt).first;
        }
        if (!it->second) return std::nullopt;
        const size_t c = it->second->Column(column);
        if (c == std::string::npos) return std::nullopt;
        std::set<std::string> values;
        for (const auto& row : it->second->rows)
            if (c < row.size() && !row[c].empty() && row[c] != "0") values.insert(row[c]);
        return std::vector<std::string>(values.begin(), values.end());
    };
    // Each class and the classes derived from it, at any depth.
    std::map<std::string, std::set<std::string>> derived;
    static const std::regex base(R"(\b(?:class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?:\s*public\s+(?:[A-Za-z_]\w*::)*([A-Za-z_]\w*))");
    for (const auto& [rel, src] : sources) {
        if (src.find(": public") == std::string::npos) continue;
        std::istringstream lines(src);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (line.size() < 300 && line.find("public") != std::string::npos && std::regex_search(line, m, base))
                derived[m[2]].insert(m[1]);
        }
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (auto& [cls, kids] : derived)
            for (const std::string& k : std::set<std::string>(kids))
                if (auto d = derived.find(k); d != derived.end())
                    for (const std::string& g : d->second) grew |= kids.insert(g).second;
    }
    SpriteHelpers helpers;
    for (const auto& [rel, src] : sources)
        ReadSpriteHelpers(src, rel, constants, rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".cpp") == 0 ? HeaderOf(sources, rel) : std::string(), helpers);
    // Members, lambdas and helpers that hand a name on to another (a few links deep).
    for (int round = 0; round < 3; ++round) {
        SpriteHelpers more;
        for (const auto& [rel, src] : sources)
            ReadForwardingHelpers(src, rel, constants, rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".cpp") == 0 ? HeaderOf(sources, rel) : std::string(), helpers, more);
        size_t grown = 0;
        for (auto& [name, h] : more) {
            auto [b, e] = helpers.equal_range(name);
            if (std::none_of(b, e, [&](const auto& o) { return o.second.place == h.place && o.second.cls == h.cls; })) {
                helpers.emplace(name, std::move(h));
                ++grown;
            }
        }
        if (grown == 0) break;
    }
    SpriteScan scan;
    for (const auto& [rel, src] : sources) {
        if (rel.size() <= 4 || rel.compare(rel.size() - 4, 4, ".cpp") != 0) continue;
        const bool helped = std::any_of(helpers.begin(), helpers.end(),
                                        [&src](const auto& h) { return src.find(h.first) != std::string::npos; });
        if (helped || src.find("SetSpriteName") != std::string::npos || src.find("SetNormalSprite") != std::string::npos || src.find("SetBg") != std::string::npos)
            ScanSpriteUses(src, rel, templates, constants, numbers, scan, derived, columns, HeaderOf(sources, rel), helpers);
    }
    for (const TemplateInfo& t : templates) TemplateSpriteUses(t, scan);
    for (const auto& [rel, src] : sources)
        if (rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".cpp") == 0)
            AnimationUses(src, rel, templates, constants, HeaderOf(sources, rel), scan, derived, columns);
    return scan;
}

// ---- A texture the code names ships in its bundle --------------------------------------------
// The texture loaders; every argument that spells a name (a literal, a choice, a string constant,
// a text field of the file's own table) names the bundle texture/NAME.
constexpr std::string_view kTextureLoaders[] = {"LoadTextrue",     "LoadTexture",    "LoadTextureUi", "loadTexture",
                                                "LoadTypeTexture", "SetTextureIcon", "LoadTextureNow", "CreatTexture"};

struct TextureNeed {
    std::string name;
    std::string from;
};

std::vector<TextureNeed> TextureNeeds(const std::string& text, const std::string& rel,
                                      const std::map<std::string, std::string>& constants, const std::string& header = {}) {
    std::vector<TextureNeed> out;
    const std::string src = WithoutComments(text);
    const FileNames file = ReadFileNames(src + "\n" + header, constants);
    const auto none = [](const std::string&) -> Names { return std::nullopt; };
    for (const std::string_view loader : kTextureLoaders)
        for (const size_t open : CallsOf(src, loader))
            for (const std::string& arg : Arguments(src, open)) {
                const std::string a = Trim(arg);
                // A language lookup's key, a folder or a flag is no texture name.
                if (a.empty() || a == "true" || a == "false" || a == "nullptr") continue;
                if (Names names = NamesOf(a, constants, none, &file))
                    for (const std::string& n : *names)
                        if (!n.empty() && n.find('/') == std::string::npos)
                            out.push_back({n, rel + ":" + std::to_string(LineOf(src, open)) + " " + std::string(loader)});
            }
    return out;
}

std::vector<std::string> TextureFaults(const std::vector<TextureNeed>& needs, const fs::path& bundles) {
    std::set<std::string> out;
    for (const TextureNeed& n : needs)
        if (!fs::is_regular_file(bundles / "texture" / (Lower(n.name) + ".corvpak")))
            out.insert("no texture: texture/" + Lower(n.name) + ".corvpak    # " + n.from);
    return {out.begin(), out.end()};
}

// The sources of the tree's code by their paths.
std::vector<std::pair<std::string, std::string>> CodeOf(const fs::path& root) {
    std::vector<std::pair<std::string, std::string>> sources;
    for (auto it = fs::recursive_directory_iterator(root / "src"); it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file() && (it->path().extension() == ".cpp" || it->path().extension() == ".h"))
            sources.emplace_back(fs::relative(it->path(), root).generic_string(), ReadFile(it->path()));
    return sources;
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
    const Table roles = ReadTable("#version,1\nCARR_ID,JOB_ICON\n1,job_1_a;planted_job\n");
    const std::vector<IconNeed> stages =
        IconsOf({"roles", "JOB_ICON", "CharBuilder_Atlas", "{}", {}, {}, {}, ";"}, roles);
    ASSERT_EQ(stages.size(), 2u) << "a cell of several icons gives each";
    EXPECT_EQ(stages[1].sprite, "planted_job");
    icons.insert(icons.end(), stages.begin(), stages.end());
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
    EXPECT_EQ(listed("no sprite: CharBuilder_Atlas lacks planted_job"), 1) << list;
    EXPECT_EQ(faults.size(), 5u) << list;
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

// A planted page and its code: a bound sprite without an atlas given a constant, a config row's
// column its atlas lacks a value of, a helper's name for the sprite it is handed (its own, or the
// one it is handed with), a row built in
// place, names built from
// a prefix over the field's positions, over a cell's slots and by a builder of the file, a head
// joined with a number no name of the atlas has the form of, an element of a bound list handed to
// a helper (one element, or each), a name a
// table of the file gives, a slot number the source does not give, a template sprite without an
// atlas and one its atlas lacks, and a loose widget's literal that none of its class's atlases
// holds are listed; names the atlas holds and a widget the code gives an atlas are not.
TEST_F(PackageAtlases, APlantedSpriteItsWidgetsAtlasLacksIsListed) {
    const auto page = nlohmann::json::parse(R"({"root": {"name": "Planted", "components": [
        {"type": "Planted", "fields": {"Sp": {"ref": "Panel/Sp", "component": "UISprite"},
          "Marks": [{"ref": "Panel/M0", "component": "UISprite"}, {"ref": "Panel/M1", "component": "UISprite"}],
          "Own": {"ref": "Panel/Own", "component": "UISprite"}, "Money": {"ref": "Panel/Money", "component": "UISprite"},
          "Plain": {"ref": "Panel/Plain", "component": "UISprite"}, "TitleIcon": {"ref": "Panel/Title", "component": "UISprite"},
          "Banner": {"ref": "Panel/Banner", "component": "UISprite"}, "Cost": {"ref": "Panel/Cost", "component": "UISprite"},
          "Head": {"ref": "Panel/Head", "component": "UISprite"}, "PosSp": {"ref": "Panel/Pos", "component": "UISprite"},
          "Digits": [{"ref": "Panel/D0", "component": "UISprite"}, {"ref": "Panel/D1", "component": "UISprite"}]}}],
      "children": [{"name": "Panel", "children": [
        {"name": "Sp", "components": [{"type": "UISprite", "fields": {"mSpriteName": ""}}]},
        {"name": "M0", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}, "mSpriteName": "物品框"}}]},
        {"name": "M1", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}, "mSpriteName": "planted_frame"}}]},
        {"name": "Own", "components": [{"type": "UISprite", "fields": {}}]},
        {"name": "Plain", "components": [{"type": "UISprite", "fields": {}}]},
        {"name": "Title", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Pad_Title_Atlas"}}}]},
        {"name": "Banner", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Cost", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Money", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Head", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Pos", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "D0", "components": [{"type": "UISprite", "fields": {"mSpriteName": ""}}]},
        {"name": "D1", "components": [{"type": "UISprite", "fields": {"mSpriteName": ""}}]},
        {"name": "Cell", "components": [{"type": "GuiBagItem", "fields": {"DefaultAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]}]},
        {"name": "Bare", "components": [{"type": "UISprite", "fields": {"mSpriteName": "bare"}}]}]}})");
    const std::vector<TemplateInfo> templates = {ReadTemplateInfo(page, "planted.json")};
    const std::map<std::string, std::string> constants =
        StringConstants({{"k.h", "static constexpr const char* kDiamond = \"新绑钻（小）\";\n"}});
    // The page's code lives in its base class.
    const std::string code =
        "void PlantedBase::Show(bool on, int slot) {\n"
        "    Sp->SetSpriteName(Consts::kDiamond);\n"
        "    for (size_t i = 0; i < Marks.size(); ++i) Marks[i]->SetSpriteName(\"mark_\" + std::to_string(i) + (on ? \"_l\" : \"\"));\n"
        "    for (int pos : kSlots) item->SetBg(\"pos_\" + std::to_string(pos), item->DefaultAtlas, false);\n"
        "    item->SetBg(\"pos_\" + std::to_string(slot), item->DefaultAtlas, false);\n"
        "    item->SetBg(SlotBg(slot), item->DefaultAtlas, false);\n"
        "    Own->SetAtlas(gui->GetPreloadedAtlas(name));\n"
        "    Own->SetSpriteName(\"own_sprite\");\n"
        "    Money->SetSpriteName(kPrices[slot].icon);\n"
        "    Plain->SetSpriteName(row->UNKNOWN);\n"
        "    const T_base_title* title = Titles()->Get(slot);\n"
        "    TitleIcon->SetSpriteName(title->ICON);\n"
        "    ShowBanner(Banner);\n"
        "    Paint(Cost, on ? \"白\" : \"planted_paint\");\n"
        "    Cost->SetSpriteName(CostOf(slot).sprite);\n"
        "    FindChild(\"Star\")->GetComponent<UISprite>()->SetSpriteName(on ? \"白\" : \"loose_star\");\n"
        "    Head->SetSpriteName(\"head_\" + std::to_string(slot) + \"_planted_q\");\n"
        "    PosSp->SetSpriteName(\"pos_\" + std::to_string(slot));\n"
        "    for (size_t j = 0; j < Digits.size(); ++j) Paint(Digits[j], std::string(1, digits[j]));\n"
        "    Paint(Marks[1], \"planted_mark\");\n"
        "    // Sp->SetSpriteName(\"commented\");\n"
        "}\n"
        "struct Price { int type; const char* icon; };\n"
        "constexpr Price kPrices[] = {{1, \"白\"}, {2, \"planted_coin\"}};\n"
        "std::string SlotBg(int slot) { return \"pos_\" + std::to_string(Pos(slot)); }\n"
        "inline void Paint(const Ref<UISprite>& s, std::string name) {\n"
        "    if (s) s->SetSpriteName(std::move(name));\n"
        "}\n"
        "void ShowBanner(const Ref<UISprite>& banner) {\n"
        "    if (banner) banner->SetSpriteName(\"planted_banner\");\n"
        "}\n"
        "struct CostType { const char* sprite; const char* key; };\n"
        "CostType CostOf(int t) { return t ? CostType{\"白\", \"k1\"} : CostType{\"planted_cost\", \"k2\"}; }\n";
    SpriteHelpers helpers;
    ReadSpriteHelpers(code, "planted.cpp", constants, {}, helpers);
    ASSERT_EQ(helpers.count("ShowBanner"), 1u);
    SpriteScan scan;
    ScanSpriteUses(code, "planted.cpp", templates, constants,
                   [](const std::string&, const std::string& hole) -> Names {
                       if (hole == "pos") return std::vector<std::string>{"1", "99"};
                       if (hole == "Pos(slot)") return std::vector<std::string>{"2", "98"};
                       return std::nullopt;
                   },
                   scan, {{"PlantedBase", {"Planted"}}},
                   [](const std::string& table, const std::string& column) -> Names {
                       if (table == "t_base_title" && column == "ICON") return std::vector<std::string>{"title_xiake", "planted_title"};
                       return std::nullopt;
                   },
                   {}, helpers);
    TemplateSpriteUses(templates[0], scan);
    Package package(bundles);
    const std::vector<std::string> faults = SpriteFaults(scan, package);
    std::vector<std::string> keys;
    for (const std::string& f : faults) keys.push_back(FaultKey(f));
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "no atlas: planted.json Bare draws bare",
                        "no atlas: planted.json Panel/D0 draws std::string(1, digits[j])",
                        "no atlas: planted.json Panel/D1 draws std::string(1, digits[j])",
                        "no atlas: planted.json Panel/Plain draws row->UNKNOWN",
                        "no atlas: planted.json Panel/Sp draws 新绑钻（小）",
                        "no sprite: Common_Atlas holds no name of the form \"head_\" + std::to_string(slot) + \"_planted_q\" "
                        "of planted.json Panel/Head",
                        "no sprite: Common_Atlas lacks mark_0 of planted.json Panel/M0",
                        "no sprite: Common_Atlas lacks mark_0_l of planted.json Panel/M0",
                        "no sprite: Common_Atlas lacks mark_1 of planted.json Panel/M1",
                        "no sprite: Common_Atlas lacks mark_1_l of planted.json Panel/M1",
                        "no sprite: Common_Atlas lacks planted_banner of planted.json Panel/Banner",
                        "no sprite: Common_Atlas lacks planted_coin of planted.json Panel/Money",
                        "no sprite: Common_Atlas lacks planted_cost of planted.json Panel/Cost",
                        "no sprite: Common_Atlas lacks planted_frame of planted.json Panel/M1",
                        "no sprite: Common_Atlas lacks planted_mark of planted.json Panel/M1",
                        "no sprite: Common_Atlas lacks planted_paint of planted.json Panel/Cost",
                        "no sprite: Common_Atlas lacks pos_98 of planted.json item cells",
                        "no sprite: Common_Atlas lacks pos_99 of planted.json item cells",
                        "no sprite: Pad_Title_Atlas lacks planted_title of planted.json Panel/Title",
                        "no sprite: no atlas of PlantedBase on ? \"白\" : \"loose_star\" holds loose_star",
                        "no sprite: no atlas of planted.cpp \"planted_banner\" holds planted_banner",
                    }))
        << Joined(faults);
    EXPECT_NE(faults[4].find("    # planted.cpp:2"), std::string::npos) << faults[4];
}

// Names built from numbers a table or a range gives: each number is checked against the
// widget's atlas, so a new table row without its sprite is listed (a chair type 0 among them,
// and only the rows whose key lies in the range asked for).
TEST_F(PackageAtlases, APlantedNumberWhoseSpriteTheAtlasLacksIsListed) {
    const auto page = nlohmann::json::parse(R"({"root": {"name": "Planted", "components": [
        {"type": "Planted", "fields": {"Chapter": {"ref": "Chapter", "component": "UISprite"},
          "Chair": {"ref": "Chair", "component": "UISprite"}, "Perfect": {"ref": "Perfect", "component": "UISprite"},
          "Kill": {"ref": "Kill", "component": "UISprite"}}}],
      "children": [
        {"name": "Chapter", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Chair", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Perfect", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Kill", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]}]}})");
    const std::vector<TemplateInfo> templates = {ReadTemplateInfo(page, "planted.json")};
    const std::string code =
        "void Planted::Show(int chapter, int type, int num, int n) {\n"
        "    Chapter->SetSpriteName(\"pos_\" + std::to_string(chapter));\n"
        "    Chair->SetSpriteName(\"pos_\" + std::to_string(type));\n"
        "    Perfect->SetSpriteName(\"pos_\" + std::to_string(num));\n"
        "    Kill->SetSpriteName(\"pos_\" + std::to_string(n));\n"
        "}\n";
    struct Case {
        const char* what;
        std::string steps, chairs, constants;
        const char* kills;
        std::vector<std::string> faults;
    };
    const Case cases[] = {
        {"a row, a chair type 0, a zone value and a count without their sprites",
         "#version,1\nID,STEP\n1,1\n2,2\n3,99\n", "ID,TYPE\n1,0\n2,1\n", "KEY,VALUE\n1807,77\n1808,3\n1809,97\n1811,98\n",
         "range:17-19",
         {"no sprite: Common_Atlas lacks pos_0 of planted.json Chair", "no sprite: Common_Atlas lacks pos_19 of planted.json Kill",
          "no sprite: Common_Atlas lacks pos_97 of planted.json Perfect",
          "no sprite: Common_Atlas lacks pos_99 of planted.json Chapter"}},
        {"every number with its sprite", "#version,1\nID,STEP\n1,1\n2,2\n", "ID,TYPE\n1,1\n2,2\n",
         "KEY,VALUE\n1807,77\n1808,3\n1809,6\n1811,98\n", "range:16-18", {}},
    };
    for (const Case& c : cases) {
        const NumberSource sources[] = {{"planted.cpp", "chapter", "", "column:STEP"},
                                        {"planted.cpp", "type", "", "column:TYPE"},
                                        {"planted.cpp", "num", "", "column:VALUE@KEY=1808-1810"},
                                        {"planted.cpp", "n", "", c.kills}};
        const std::string texts[] = {c.steps, c.chairs, c.constants, ""};
        SpriteScan scan;
        ScanSpriteUses(code, "planted.cpp", templates, {},
                       [&](const std::string& file, const std::string& hole) -> Names {
                           for (size_t i = 0; i < std::size(sources); ++i)
                               if (file == sources[i].file && hole == sources[i].hole) return NumbersFrom(sources[i], texts[i]);
                           return std::nullopt;
                       },
                       scan);
        Package package(bundles);
        std::vector<std::string> keys;
        for (const std::string& f : SpriteFaults(scan, package)) keys.push_back(FaultKey(f));
        EXPECT_EQ(keys, c.faults) << c.what;
    }
}

// A name reaching SetSpriteName another way is followed: a member helper handed a widget and a
// choice of two, a lambda over a bound field, a named constant of a header wrapped in a string, a
// member handing its name on to another helper for a field, a button's normal sprite, and a sprite
// animation's prefix kept in a local and given as an argument. Each planted name the widget's atlas lacks is listed; a
// helper of another class, a call on another object and names the atlas holds are not.
TEST_F(PackageAtlases, APlantedNameHandedOnToSetSpriteNameIsListed) {
    const auto page = nlohmann::json::parse(R"({"root": {"name": "Ways", "components": [
        {"type": "Ways", "fields": {"Bar": {"ref": "P/Bar", "component": "UISprite"}, "Bg": {"ref": "P/Bg", "component": "UISprite"},
          "Title": {"ref": "P/Title", "component": "UISprite"}, "Corner": {"ref": "P/Corner", "component": "UISprite"},
          "Btn": {"ref": "P/Btn", "component": "UIButton"}}}],
      "children": [{"name": "P", "children": [
        {"name": "Bar", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Bg", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Title", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Corner", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Btn", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}},
                                        {"type": "UIButton", "fields": {}}]},
        {"name": "Flash", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}},
                                          {"type": "UISpriteAnimation", "fields": {}}]}]}]}})");
    const std::vector<TemplateInfo> templates = {ReadTemplateInfo(page, "ways.json")};
    const std::string header =
        "struct WaysConst {\n"
        "    static constexpr std::string_view OPEN_SP_NAME = \"planted_open\";\n"
        "    static constexpr std::string_view SHUT_SP_NAME = \"物品框\";\n"
        "};\n";
    const std::string code =
        "void Ways::SetSprite(const Ref<UISprite>& s, const std::string& name, bool fit) {\n"
        "    if (s && s->spriteName() != name) s->SetSpriteName(name);\n"
        "}\n"
        "void Ways::SetSp(const Ref<UISprite>& s, const std::string& name) { if (s) s->SetSpriteName(name); }\n"
        "void Ways::SetCorner(const std::string& spriteName, std::function<void()> act) {\n"
        "    SetSp(Corner, spriteName);\n"
        "}\n"
        "void Ways::Full(bool flag) {\n"
        "    SetSprite(Bar, flag ? \"planted_full\" : \"物品框\");\n"
        "    other->SetSprite(Bar, \"planted_other\");\n"
        "    if (Btn) Btn->SetNormalSprite(flag ? \"planted_button\" : \"物品框\");\n"
        "}\n"
        "void Ways::Head(int type) {\n"
        "    auto bar = [this](const char* name) {\n"
        "        if (Bar) Bar->SetSpriteName(name);\n"
        "    };\n"
        "    auto bg = [this](const char* name) { if (Bg) Bg->SetSpriteName(name); };\n"
        "    switch (type) {\n"
        "        case 1: bar(\"物品框\"); bg(\"planted_groove\"); break;\n"
        "        default: bar(\"planted_bar\"); break;\n"
        "    }\n"
        "}\n"
        "void Ways::Tween(float a) {\n"
        "    Title->SetSpriteName(std::string(a > 0.1f ? WaysConst::OPEN_SP_NAME : WaysConst::SHUT_SP_NAME));\n"
        "}\n"
        "void Ways::SetMinus(bool on) { SetCorner(on ? std::string(WaysConst::OPEN_SP_NAME) : std::string(), nullptr); }\n"
        "void Ways::PlayFlash(int index, const std::string& effectName) {\n"
        "    const std::string name = index > 0 ? effectName : std::string(\"planted_flash_0\");\n"
        "    c->flash->SetNamePrefix(name);\n"
        "}\n"
        "void Ways::Done(int index) { PlayFlash(index, \"planted_done_0\"); }\n"
        "void Other::Paint() { SetSprite(Bar, \"planted_elsewhere\"); }\n";
    const std::map<std::string, std::string> constants = StringConstants({{"ways.h", header}});
    SpriteHelpers helpers;
    ReadSpriteHelpers(code, "ways.cpp", constants, header, helpers);
    for (int round = 0; round < 2; ++round) {
        SpriteHelpers more;
        ReadForwardingHelpers(code, "ways.cpp", constants, header, helpers, more);
        for (auto& [name, h] : more) {
            auto [b, e] = helpers.equal_range(name);
            if (std::none_of(b, e, [&](const auto& o) { return o.second.place == h.place; })) helpers.emplace(name, std::move(h));
        }
    }
    EXPECT_EQ(helpers.count("SetSprite"), 1u);
    EXPECT_EQ(helpers.count("bar"), 1u);
    EXPECT_EQ(helpers.count("SetCorner"), 1u) << "the member handing its name on to a helper";
    SpriteScan scan;
    const auto none = [](const std::string&, const std::string&) -> Names { return std::nullopt; };
    ScanSpriteUses(code, "ways.cpp", templates, constants, none, scan, {}, {}, header, helpers);
    AnimationUses(code, "ways.cpp", templates, constants, header, scan);
    Package package(bundles);
    const std::vector<std::string> faults = SpriteFaults(scan, package);
    std::vector<std::string> keys;
    for (const std::string& f : faults) keys.push_back(FaultKey(f));
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "no frames: no atlas of Ways name holds frames planted_done_0",
                        "no frames: no atlas of Ways name holds frames planted_flash_0",
                        "no sprite: Common_Atlas lacks planted_bar of ways.json P/Bar",
                        "no sprite: Common_Atlas lacks planted_button of ways.json P/Btn",
                        "no sprite: Common_Atlas lacks planted_full of ways.json P/Bar",
                        "no sprite: Common_Atlas lacks planted_groove of ways.json P/Bg",
                        "no sprite: Common_Atlas lacks planted_open of ways.json P/Corner",
                        "no sprite: Common_Atlas lacks planted_open of ways.json P/Title",
                    }))
        << Joined(faults);
}

// The tree as it stands: every sprite name the code gives a template's widget, and every named
// sprite of a template that has an atlas or of a page checked whole, is in that widget's atlas;
// what cannot be read from the source is answered in sprites_open.txt, and nothing answered there
// has gone.
TEST_F(PackageAtlases, EverySpriteTheCodeAndTemplatesNameIsInItsWidgetsAtlas) {
    const SpriteScan scan = ReadSpriteScan(source);
    auto seen = [&scan](const std::string& widget, const std::string& sprite) {
        return std::any_of(scan.uses.begin(), scan.uses.end(), [&](const SpriteUse& u) {
            return u.widget == widget && u.names && std::count(u.names->begin(), u.names->end(), sprite);
        });
    };
    // The scan still reaches the pages it was written for.
    EXPECT_TRUE(seen("src/features/ghua/panel/ui/Pad_GHua.json item cells", "pos_18"));
    EXPECT_TRUE(seen("src/features/pvp/panel/ui/Pad_Pvp.json ShopPanel/RefreshPanel/Tog1/Sp", "新绑钻（小）"));
    EXPECT_TRUE(seen("src/features/tail/panel/ui/Pad_Tail.json Pages/Bless/Blesses/b4", "bless_4_l"));
    EXPECT_TRUE(seen("src/features/tail/panel/ui/Pad_Tail.json Pages/Bless/Hearts/h2", "许愿星-亮"));
    // The buy tips' money icon takes its names from the file's price tables, in the base class's code.
    EXPECT_TRUE(seen("src/ui/tips/ui/ToolTipsManager.json ToolBuyTip/Bg/moneySprite", "新红利"));
    // A scene's widgets by their roots' names: the head plates' HP bar.
    EXPECT_TRUE(seen("assets/scenes/Map.json Panel_HeadTextDisplay/Templates/HeadDisplay/Hp", "红色小血条"));
    // The rank rows' title icon takes the title table's icons, from the title atlas.
    const std::string titleIcon = "src/features/rank/panel/ui/Pad_Rank.json Lists/template_rank_tile/PersonalInfo/TitleIcon";
    EXPECT_TRUE(seen(titleIcon, "title_xiake"));
    // A helper of an included header that hands the name on: the rank rows' backgrounds.
    EXPECT_TRUE(seen("src/features/rank/panel/ui/Pad_Rank.json Lists/template_rank_tile/backBg", "底条浅（宽）"));
    // A helper that names the sprite it is handed: the result pages' victory title.
    EXPECT_TRUE(seen("src/features/instance/guide/ui/pad_CopyEnd.json CrossBoss/WinBg", "胜利底"));
    EXPECT_TRUE(std::any_of(scan.uses.begin(), scan.uses.end(),
                            [&](const SpriteUse& u) { return u.widget == titleIcon && u.atlas == "Pad_Title_Atlas"; }));
    // Names built from numbers a table or a range gives, each number checked: the chapters of the
    // tower table, the kill counts, every chair type (0 among them), the unseal zone values.
    EXPECT_TRUE(seen("src/features/trial/views/ui/NineContent.json IndexLevel", "2"));
    EXPECT_TRUE(seen("src/features/instance/guide/ui/Pad_CopyGuide.json GSKillEffect/Anim/Num", "金10"));
    EXPECT_TRUE(seen("src/features/marry/ui/Pad_Marry.json ChairPage/RightChairGrid/ChairItem/ChairSp", "0"));
    EXPECT_TRUE(seen("src/features/artifact/panel/ui/Pad_ShenQi.json refinePanel/PerfectNum/PerfectNumSprite", "10"));
    // Names built from numbers: the target frame's portrait (career and sex) and the rank rows'
    // VIP digits, handed to a helper element by element.
    auto built = [&scan](const std::string& widgetEnd, const std::string& atlas) {
        return std::any_of(scan.uses.begin(), scan.uses.end(), [&](const SpriteUse& u) {
            return !u.names && u.atlas == atlas && !LikeOf(u.code).empty() && u.widget.size() >= widgetEnd.size() &&
                   u.widget.compare(u.widget.size() - widgetEnd.size(), widgetEnd.size(), widgetEnd) == 0;
        });
    };
    EXPECT_TRUE(built("/OtherPlayerIcon", "CharBuilder_Atlas"));
    EXPECT_TRUE(built("Pad_Rank.json Lists/template_rank_tile/PersonalInfo/VipObj/2", "Pad_MainGUI_Atlas"));
    // Names handed on another way: a member helper and a choice (the anger bar), a lambda over a
    // bound field (the head bars' background), a named constant in a string (the skill page's
    // group title), a member handing its name to another helper (the equip slot's take-off corner)
    // and a sprite animation's prefix (the cooldown-end flash).
    auto reached = [&scan](const std::string& widgetEnd, const std::string& sprite, bool prefix) {
        return std::any_of(scan.uses.begin(), scan.uses.end(), [&](const SpriteUse& u) {
            return u.prefix == prefix && u.names && std::count(u.names->begin(), u.names->end(), sprite) &&
                   u.widget.size() >= widgetEnd.size() &&
                   u.widget.compare(u.widget.size() - widgetEnd.size(), widgetEnd.size(), widgetEnd) == 0;
        });
    };
    EXPECT_TRUE(reached("ShapeChangeBtn/AngrySlider", "yellowangryslider", false));
    EXPECT_TRUE(reached("HeadDisplay/HpBg", "小血槽", false));
    EXPECT_TRUE(reached("GroupTemplate/Title", "左标签大（选中）", false));
    EXPECT_TRUE(reached("/Add", "删除按钮2", false));
    EXPECT_TRUE(reached("PlayerSkillUseController name", "CD_lan_0", true));
    Package package(bundles);
    const std::map<std::string, std::string> answered =
        ReadAnswered(ReadFile(source / "tests/package_atlases_check/sprites_open.txt"));
    std::vector<std::string> fresh;
    std::set<std::string> shown;
    for (const std::string& f : SpriteFaults(scan, package)) {
        shown.insert(FaultKey(f));
        if (!answered.count(FaultKey(f))) fresh.push_back(f);
    }
    EXPECT_TRUE(fresh.empty()) << fresh.size() << " sprites their widgets' atlases lack; add them to the atlas, give "
                                                  "the widget its atlas, or answer what the source cannot tell:\n"
                               << Joined(fresh);
    for (const auto& [key, why] : answered) {
        EXPECT_TRUE(shown.count(key)) << "answered but no longer listed, drop its line: " << key;
        EXPECT_FALSE(why.empty()) << "an answer gives its reason: " << key;
    }
}

// Names built or looked up another way: a prefix joined with a loop's counter (over a literal
// bound and over a bound list, through a local holding its element), a format with a table's
// column, a local the name was built in, a choice of two heads, an element of a constant list
// and of a constant map, a look a function of the file returns from its table of records, a part
// of a table cell split at a comma, template sprites without an atlas that a static member of
// another class names (a name it spells, or one it builds at run time for a list's element), the copies of a template sprite without an atlas that a list of the class
// holds, the members of a bound list of records, and sprite animations (a template's prefix, the code's prefix on a bound animation)
// without an atlas or without frames. Each planted name is listed; names the atlas holds, a
// comment and the lists' own lines are not.
TEST_F(PackageAtlases, APlantedNameBuiltFromAListALoopOrARowIsListed) {
    const auto page = nlohmann::json::parse(R"({"root": {"name": "Built", "components": [
        {"type": "Built", "fields": {
          "Box": [{"ref": "P/B0", "component": "UISprite"}, {"ref": "P/B1", "component": "UISprite"}],
          "Star": {"ref": "P/Star", "component": "UISprite"}, "Boss": {"ref": "P/Boss", "component": "UISprite"},
          "Kind": {"ref": "P/Kind", "component": "UISprite"}, "Carr": {"ref": "P/Carr", "component": "UISprite"},
          "Back": {"ref": "P/Back", "component": "UISprite"}, "Mark": {"ref": "P/Mark", "component": "UISprite"},
          "Bg": {"ref": "P/Bg", "component": "UISprite"}, "Stage": {"ref": "P/Stage", "component": "UISprite"},
          "TitleBg": {"ref": "P/TitleBg", "component": "UISprite"}, "Temp": {"ref": "P/Temp", "component": "UISprite"},
          "Carrs": [{"ref": "P/C0", "component": "UISprite"}, {"ref": "P/C1", "component": "UISprite"}],
          "Rows": [{"Icon": {"ref": "P/R0", "component": "UISprite"}}, {"Icon": {"ref": "P/R1", "component": "UISprite"}}],
          "Fx": {"ref": "P/Fx", "component": "UISpriteAnimation"}, "Face": {"ref": "P/Shine", "component": "UISprite"}}}],
      "children": [{"name": "P", "children": [
        {"name": "B0", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "B1", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Star", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Boss", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Kind", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Carr", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Back", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Mark", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Bg", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "Stage", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "TitleBg", "components": [{"type": "UISprite", "fields": {}}]},
        {"name": "Temp", "components": [{"type": "UISprite", "fields": {}}]},
        {"name": "C0", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "C1", "components": [{"type": "UISprite", "fields": {}}]},
        {"name": "R0", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}}]},
        {"name": "R1", "components": [{"type": "UISprite", "fields": {}}]},
        {"name": "Fx", "components": [{"type": "UISprite", "fields": {}}, {"type": "UISpriteAnimation", "fields": {}}]},
        {"name": "Flash", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}},
                                          {"type": "UISpriteAnimation", "fields": {"mPrefix": "planted_fx_"}}]},
        {"name": "Glow", "components": [{"type": "UISprite", "fields": {}},
                                         {"type": "UISpriteAnimation", "fields": {"mPrefix": "pos_"}}]},
        {"name": "Shine", "components": [{"type": "UISprite", "fields": {"mAtlas": {"asset": "atlas", "path": "Common_Atlas"}}},
                                          {"type": "UISpriteAnimation", "fields": {"mPrefix": "pos_"}}]}]}]}})");
    const std::vector<TemplateInfo> templates = {ReadTemplateInfo(page, "built.json")};
    const std::string code =
        "struct Look { const char* top; const char* bg; };\n"
        "constexpr Look kLooks[] = {{\"ffffff\", \"白\"}, {\"fcffdb\", \"planted_look\"}};\n"
        "static constexpr const char* kBacks[] = {\"白\", \"planted_back\"};\n"
        "const std::map<int, std::string> kMarks = {{1, \"绿\"}, {2, \"planted_mark\"}};\n"
        "const Look& LookOf(int q) { return q == 2 ? kLooks[1] : kLooks[0]; }\n"
        "const char* Built::BgName(int q) {\n"
        "    CORV_HOTFIX_HOOK(const char*, \"__Built__BgName\", nullptr, q);\n"
        "    return LookOf(q).bg;\n"
        "}\n"
        "void Built::Show(bool got, bool me, int type, const T_base_planted* mon, const T_base_rank_show* data) {\n"
        "    for (size_t i = 0; i < Box.size(); ++i) {\n"
        "        const Ref<UISprite>& box = Box[i];\n"
        "        box->SetSpriteName((got ? \"planted_on_\" : \"pos_\") + std::to_string(i + 1));\n"
        "    }\n"
        "    for (int k = 1; k <= 2; ++k) Star->SetSpriteName((k > 1 ? \"planted_star_\" : \"pos_\") + std::to_string(k));\n"
        "    Boss->SetSpriteName(common::StringFormat::Format(\"pos_{0}\", mon->HEAD));\n"
        "    const std::string kind = std::to_string(type_);\n"
        "    Kind->SetSpriteName(\"planted_kind_\" + kind);\n"
        "    Carr->SetSpriteName((me ? \"pos_\" : \"planted_carr_\") + std::to_string(carr_));\n"
        "    Back->SetSpriteName(kBacks[type]);\n"
        "    Mark->SetSpriteName(kMarks.at(type));\n"
        "    Bg->SetSpriteName(BgName(type));\n"
        "    const std::vector<std::string> parts = ExtensionMethods::StringSplit(data->TEXTURE, \",\");\n"
        "    Stage->SetSpriteName(parts[0]);\n"
        "    Fx->SetNamePrefix(\"pos_\");\n"
        "    // Back->SetSpriteName(\"planted_commented\");\n"
        "}\n"
        "void Other::SetTitleBg(UISprite* sp, int q) {\n"
        "    if (sp) sp->SetSpriteName(q > 1 ? \"planted_title_bg\" : \"白\");\n"
        "}\n"
        "void Built::Title(int q) { Other::SetTitleBg(TitleBg.get(), q); }\n"
        "void Other::SetCarr(const Ref<UISprite>& sp, int carr) {\n"
        "    if (sp) sp->SetSpriteName(std::string(kCarrHead) + std::to_string(carr));\n"
        "}\n"
        "void Built::Carrs2(int a, int b) { Other::SetCarr(At(Carrs, 0), a); Other::SetCarr(At(Carrs, 1), b); }\n"
        "void Built::Awake() {\n"
        "    if (engine::Ref<UISpriteAnimation> anim = Face->gameObject()->GetComponent<UISpriteAnimation>()) {\n"
        "        anim->SetNamePrefix(\"planted_anim_\");\n"
        "    }\n"
        "}\n"
        "void Built::Rows2() {\n"
        "    for (size_t i = 0; i < Rows.size(); ++i) {\n"
        "        Row& p = Rows[i];\n"
        "        if (p.Icon) p.Icon->SetSpriteName(i ? \"planted_row\" : \"白\");\n"
        "    }\n"
        "}\n"
        "void Built::Fill() {\n"
        "    while (Tabs.size() < 2) {\n"
        "        engine::Ref<engine::GameObject> go = UITools::AddChild(Grid->gameObject(), Temp->gameObject());\n"
        "        Tabs.push_back(go->GetComponent<UISprite>());\n"
        "    }\n"
        "    for (size_t i = 0; i < Tabs.size(); ++i) Tabs[i]->SetSpriteName(\"planted_tab_\" + std::to_string(kinds_[i]));\n"
        "}\n";
    const auto columns = [](const std::string& table, const std::string& column) -> Names {
        if (table == "t_base_planted" && column == "HEAD") return std::vector<std::string>{"1", "planted"};
        if (table == "t_base_rank_show" && column == "TEXTURE") return std::vector<std::string>{"白,1", "planted_rank,2"};
        return std::nullopt;
    };
    SpriteHelpers helpers;
    ReadSpriteHelpers(code, "built.cpp", {}, {}, helpers);
    SpriteHelpers more;
    ReadForwardingHelpers(code, "built.cpp", {}, {}, helpers, more);
    for (auto& [name, h] : more) helpers.emplace(name, std::move(h));
    ASSERT_EQ(helpers.count("SetTitleBg"), 1u);
    ASSERT_EQ(helpers.count("SetCarr"), 1u) << "a helper whose name the source cannot tell";
    SpriteScan scan;
    const auto none = [](const std::string&, const std::string&) -> Names { return std::nullopt; };
    ScanSpriteUses(code, "built.cpp", templates, {}, none, scan, {}, columns, {}, helpers);
    AnimationUses(code, "built.cpp", templates, {}, {}, scan);
    TemplateSpriteUses(templates[0], scan);
    Package package(bundles);
    std::vector<std::string> keys;
    for (const std::string& f : SpriteFaults(scan, package)) keys.push_back(FaultKey(f));
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "no atlas: built.json P/C1 draws SetCarr(Carrs)",
                        "no atlas: built.json P/Fx plays pos_",
                        "no atlas: built.json P/Glow plays pos_",
                        "no atlas: built.json P/R1 draws planted_row",
                        "no atlas: built.json P/Temp draws \"planted_tab_\" + std::to_string(kinds_[i])",
                        "no atlas: built.json P/TitleBg draws planted_title_bg",
                        "no frames: no atlas of built.json P/Flash holds frames planted_fx_",
                        "no frames: no atlas of built.json P/Shine holds frames planted_anim_",
                        "no sprite: Common_Atlas holds no name of the form \"planted_kind_\" + (std::to_string(type_)) of "
                        "built.json P/Kind",
                        "no sprite: Common_Atlas holds no name of the form (me ? \"pos_\" : \"planted_carr_\") + "
                        "std::to_string(carr_) (planted_carr_-?[0-9]+) of built.json P/Carr",
                        "no sprite: Common_Atlas lacks planted_back of built.json P/Back",
                        "no sprite: Common_Atlas lacks planted_look of built.json P/Bg",
                        "no sprite: Common_Atlas lacks planted_mark of built.json P/Mark",
                        "no sprite: Common_Atlas lacks planted_on_1 of built.json P/B0",
                        "no sprite: Common_Atlas lacks planted_on_2 of built.json P/B1",
                        "no sprite: Common_Atlas lacks planted_rank of built.json P/Stage",
                        "no sprite: Common_Atlas lacks planted_row of built.json P/R0",
                        "no sprite: Common_Atlas lacks planted_star_1 of built.json P/Star",
                        "no sprite: Common_Atlas lacks planted_star_2 of built.json P/Star",
                        "no sprite: Common_Atlas lacks pos_planted of built.json P/Boss",
                        "no sprite: no atlas of Other q > 1 ? \"planted_title_bg\" : \"白\" holds planted_title_bg",
                    }))
        << Joined(keys);
}

// A planted texture of each form the code names is listed unless its bundle ships: a literal, a
// string constant, and a field of the file's table; a widget and a flag name nothing.
TEST_F(PackageAtlases, APlantedTextureNoBundleShipsIsListed) {
    const std::map<std::string, std::string> constants =
        StringConstants({{"k.h", "struct Paths { static constexpr const char* kShipped = \"closebg\"; };\n"}});
    const std::string code =
        "constexpr const char* kBackground = \"planted_bg\";\n"
        "std::string kFilled = \"filled_at_run_time\";\n"
        "struct Look { bool first; const char* texture; };\n"
        "static constexpr Look kLooks[] = {{true, \"planted_state\"}, {false, \"closebg\"}};\n"
        "void A(int s) {\n"
        "    DynamicUIManager::LoadTexture(kBackground, tex, nullptr, false, nullptr);\n"
        "    DynamicUIManager::LoadTexture(Paths::kShipped, tex, nullptr, false, nullptr);\n"
        "    DynamicUIManager::LoadTexture(kFilled, tex, nullptr, false, nullptr);\n"
        "    shown->LoadTextureNow(kLooks[s].texture);\n"
        "    tm->LoadTexture(\"planted_literal\");\n"
        "    // tm->LoadTexture(\"commented\");\n"
        "}\n";
    const std::vector<TextureNeed> needs = TextureNeeds(code, "planted.cpp", constants);
    std::vector<std::string> keys;
    for (const std::string& f : TextureFaults(needs, bundles)) keys.push_back(FaultKey(f));
    EXPECT_EQ(keys, (std::vector<std::string>{"no texture: texture/planted_bg.corvpak", "no texture: texture/planted_literal.corvpak",
                                              "no texture: texture/planted_state.corvpak"}));
    EXPECT_EQ(needs.size(), 5u);
}

// The tree as it stands: every texture the code names by a literal, a constant or a table of its
// own ships as its bundle.
TEST_F(PackageAtlases, EveryTextureTheCodeNamesShips) {
    const std::vector<std::pair<std::string, std::string>> sources = CodeOf(source);
    const std::map<std::string, std::string> constants = StringConstants(sources);
    std::vector<TextureNeed> needs;
    for (const auto& [rel, src] : sources)
        if (src.find("Textur") != std::string::npos)
            for (TextureNeed& n : TextureNeeds(src, rel, constants, rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".cpp") == 0 ? HeaderOf(sources, rel) : std::string()))
                needs.push_back(std::move(n));
    auto named = [&needs](const std::string& name) {
        return std::any_of(needs.begin(), needs.end(), [&](const TextureNeed& n) { return n.name == name; });
    };
    // The forms the scan is written for: a constant, a field of a table of the file's own.
    EXPECT_TRUE(named("hornbg"));
    EXPECT_TRUE(named("bossyijisha"));
    EXPECT_TRUE(named("liupai"));
    const std::vector<std::string> faults = TextureFaults(needs, bundles);
    EXPECT_TRUE(faults.empty()) << faults.size() << " textures no bundle ships; add the picture under assets/bundles/texture "
                                                    "or its path to assets/bundles/standins.txt:\n"
                                << Joined(faults);
}


// ---- A symbol key the code shows is a symbol of a shipped bitmap font ------------------------
// Labels draw "(fire)", "(zlw)" or "(zl7)" as the picture of a bitmap font's symbol; a key no font
// holds shows as its bare text. The keys the code spells: a whole literal "(name)" of the game's
// code (not the engine's or the tools' own texts), and the digits ConvertToSpecNum wraps in a
// prefix ("(zl0)" .. "(zl9)").
struct SymbolNeed {
    std::string key;
    std::string from;
};

std::vector<SymbolNeed> SymbolNeeds(const std::string& text, const std::string& rel) {
    std::vector<SymbolNeed> out;
    const std::string src = WithoutComments(text);
    static const std::regex key(R"re("(\([a-z]+[+\-]?\))")re");
    std::istringstream lines(src);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.find("\"(") == std::string::npos) continue;
        for (std::sregex_iterator it(line.begin(), line.end(), key), e; it != e; ++it)
            out.push_back({(*it)[1], rel + ":" + std::to_string(number)});
    }
    for (const size_t open : CallsOf(src, "ConvertToSpecNum")) {
        const std::vector<std::string> args = Arguments(src, open);
        std::smatch m;
        static const std::regex prefix(R"re(^"([a-z]+)"$)re");
        const std::string second = args.size() < 2 ? std::string() : Trim(args[1]);
        if (!std::regex_match(second, m, prefix)) continue;
        for (char d = '0'; d <= '9'; ++d)
            out.push_back({"(" + std::string(m[1]) + d + ")", rel + ":" + std::to_string(LineOf(src, open)) + " ConvertToSpecNum"});
    }
    return out;
}

// Every symbol of the shipped bitmap fonts (assets/bundles/font/NAME.corvpak/NAME.font.json).
std::set<std::string> FontSymbols(const fs::path& fonts) {
    std::set<std::string> out;
    if (!fs::is_directory(fonts)) return out;
    for (const auto& dir : fs::directory_iterator(fonts))
        if (dir.is_directory())
            for (const auto& f : fs::directory_iterator(dir.path())) {
                const std::string name = f.path().filename().string();
                if (name.size() < 10 || name.compare(name.size() - 10, 10, ".font.json") != 0) continue;
                const auto doc = nlohmann::json::parse(ReadFile(f.path()), nullptr, false);
                if (doc.is_object() && doc.contains("symbols") && doc["symbols"].is_array())
                    for (const auto& sym : doc["symbols"])
                        if (sym.is_object() && sym.contains("sequence") && sym["sequence"].is_string())
                            out.insert(sym["sequence"].get<std::string>());
            }
    return out;
}

std::vector<std::string> SymbolFaults(const std::vector<SymbolNeed>& needs, const std::set<std::string>& symbols) {
    std::set<std::string> out;
    for (const SymbolNeed& n : needs)
        if (!symbols.count(n.key)) out.insert("no symbol: no font holds " + n.key + "    # " + n.from);
    return {out.begin(), out.end()};
}

// The code the symbol keys are read from: the game's own, not the engine's dump or the tools' texts.
bool ShowsSymbols(const std::string& rel) {
    for (const char* top : {"src/features/", "src/world/", "src/ui/", "src/items/"})
        if (rel.rfind(top, 0) == 0) return true;
    return false;
}

// A planted key of each form is listed unless a font holds it: a whole literal, a constant's
// literal and the digits of a prefix; a comment and a font's own key are not.
TEST_F(PackageAtlases, APlantedSymbolNoFontHoldsIsListed) {
    const std::string code =
        "constexpr const char* kPlanted = \"(plantedfire)\";\n"
        "void A(int n) {\n"
        "    lab->SetText(\"(dushang)\" + std::to_string(n));\n"
        "    lab->SetText(std::string(\"(plantedmiss)\") + kPlanted);\n"
        "    lab->SetText(UIUtility::ConvertToSpecNum(std::to_string(n), \"qz\"));\n"
        "    // lab->SetText(\"(plantedcommented)\");\n"
        "}\n";
    const std::vector<SymbolNeed> needs = SymbolNeeds(code, "planted.cpp");
    std::set<std::string> symbols = FontSymbols(source / "assets/bundles/font");
    ASSERT_TRUE(symbols.count("(dushang)")) << "the head words' font is read";
    symbols.insert("(qz3)");
    std::vector<std::string> keys;
    for (const std::string& f : SymbolFaults(needs, symbols)) keys.push_back(FaultKey(f));
    std::vector<std::string> want{"no symbol: no font holds (plantedfire)", "no symbol: no font holds (plantedmiss)"};
    for (const char d : std::string("012456789")) want.push_back(std::string("no symbol: no font holds (qz") + d + ")");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(keys, want);
}

// The tree as it stands: every symbol key the game's code shows is a symbol of a shipped font.
TEST_F(PackageAtlases, EverySymbolTheCodeShowsIsInAFont) {
    std::vector<SymbolNeed> needs;
    for (const auto& [rel, src] : CodeOf(source))
        if (ShowsSymbols(rel))
            for (SymbolNeed& n : SymbolNeeds(src, rel)) needs.push_back(std::move(n));
    const auto seen = [&needs](const std::string& key) {
        return std::any_of(needs.begin(), needs.end(), [&](const SymbolNeed& n) { return n.key == key; });
    };
    EXPECT_TRUE(seen("(fire)") && seen("(zlw)") && seen("(zl7)")) << "the scan no longer sees the head words' and tips' keys";
    const std::vector<std::string> faults = SymbolFaults(needs, FontSymbols(source / "assets/bundles/font"));
    EXPECT_TRUE(faults.empty()) << faults.size() << " symbol keys no font holds; add the symbol (and its sprite) to the "
                                                    "font the label draws with:\n"
                                << Joined(faults);
}

// ---- A UI effect the code posts ships in the particle bundles --------------------------------
// The overlay loads each effect it is given by name: a DownLoadEffect call, or a post of the
// load-and-show event (its id a constant of that name) with the effect name as its value.
struct EffectNeed {
    std::string name;
    std::string from;
};

std::vector<EffectNeed> EffectNeeds(const std::string& text, const std::string& rel,
                                    const std::map<std::string, std::string>& constants,
                                    const std::function<Names(const std::string&, const std::string&)>& columns = {},
                                    const std::string& header = {}) {
    std::vector<EffectNeed> out;
    const std::string src = WithoutComments(text);
    if (src.find("DownLoadEffect") == std::string::npos && src.find("LoadShowEffect") == std::string::npos) return out;
    FileNames file = ReadFileNames(src + "\n" + header, constants);
    file.column = columns;
    const auto none = [](const std::string&) -> Names { return std::nullopt; };
    auto need = [&](const std::string& arg, size_t open, const char* how) {
        const std::string from = rel + ":" + std::to_string(LineOf(src, open)) + " " + how;
        if (Names names = NamesOf(arg, constants, none, &file))
            for (const std::string& n : *names)
                if (!n.empty()) out.push_back({n, from});
    };
    for (const size_t open : CallsOf(src, "DownLoadEffect")) {
        const std::vector<std::string> args = Arguments(src, open);
        if (!args.empty()) need(args[0], open, "DownLoadEffect");
    }
    static const std::regex event(R"(^(?:[A-Za-z_]\w*::)*k?LoadShowEffect$)");
    for (const char* post : {"PostUi", "PostUi<std::string>", "Post", "SendMsg"})
        for (const size_t open : CallsOf(src, post)) {
            const std::vector<std::string> args = Arguments(src, open);
            if (args.size() >= 2 && std::regex_match(Trim(args[0]), event)) need(args[1], open, post);
        }
    return out;
}

// The package ships an effect as its particle bundle.
bool EffectShips(const fs::path& bundles, const std::string& name) {
    const fs::path dir = bundles / "particle" / (Lower(name) + ".prefab.corvpak");
    return fs::is_directory(dir) || fs::is_regular_file(dir);
}

std::vector<std::string> EffectFaults(const std::vector<EffectNeed>& needs, const fs::path& bundles) {
    std::set<std::string> out;
    for (const EffectNeed& n : needs)
        if (!EffectShips(bundles, n.name)) out.insert("no effect: particle/" + Lower(n.name) + ".prefab.corvpak    # " + n.from);
    return {out.begin(), out.end()};
}

// A planted effect of each form the code loads is listed unless it ships: a literal handed to
// the loader, a choice of two, a constant and a config row's column posted with the load-and-show
// event; a post of another event and a comment name nothing.
TEST_F(PackageAtlases, APlantedEffectThePackageLacksIsListed) {
    const std::string code =
        "constexpr uint16_t kLoadShowEffect = 39979;\n"
        "constexpr const char* kFinish = \"ui_planted_finish\";\n"
        "void A(bool big) {\n"
        "    DownLoadEffect(\"ui_planted_load\");\n"
        "    DownLoadEffect(\"ui_bao\");\n"
        "    PostUi(kLoadShowEffect, std::string(big ? \"ui_planted_big\" : \"ui_bao_01\"));\n"
        "    PostUi(PadEffectEvents::LoadShowEffect, std::string(kFinish));\n"
        "    PostUi(kShowTips, std::string(\"ui_planted_tip\"));\n"
        "    for (const T_base_planted& row : rows) PostUi<std::string>(kLoadShowEffect, row.EFFECTS);\n"
        "    // DownLoadEffect(\"ui_planted_commented\");\n"
        "}\n";
    const auto columns = [](const std::string& table, const std::string& column) -> Names {
        if (table == "t_base_planted" && column == "EFFECTS") return std::vector<std::string>{"ui_planted_row", "ui_huan"};
        return std::nullopt;
    };
    const std::vector<EffectNeed> needs = EffectNeeds(code, "planted.cpp", StringConstants({{"planted.cpp", code}}), columns);
    std::vector<std::string> keys;
    for (const std::string& f : EffectFaults(needs, bundles)) keys.push_back(FaultKey(f));
    EXPECT_EQ(keys, (std::vector<std::string>{"no effect: particle/ui_planted_big.prefab.corvpak",
                                              "no effect: particle/ui_planted_finish.prefab.corvpak",
                                              "no effect: particle/ui_planted_load.prefab.corvpak",
                                              "no effect: particle/ui_planted_row.prefab.corvpak"}));
    EXPECT_EQ(needs.size(), 7u);
}

// The tree as it stands: every effect the code loads or posts by name ships.
TEST_F(PackageAtlases, EveryEffectTheCodePostsShips) {
    const std::vector<std::pair<std::string, std::string>> sources = CodeOf(source);
    const std::map<std::string, std::string> constants = StringConstants(sources);
    // A config row's column: its values (empty cells and "0" name nothing).
    std::map<std::string, std::optional<Table>> tables;
    auto columns = [this, &tables](const std::string& table, const std::string& column) -> Names {
        auto it = tables.find(table);
        if (it == tables.end()) {
            const fs::path file = source / "assets" / "config" / (table + ".csv");
            it = tables.emplace(table, fs::is_regular_file(file) ? std::optional<Table>(ReadTable(ReadFile(file))) : std::nullopt).first;
        }
        if (!it->second || it->second->Column(column) == std::string::npos) return std::nullopt;
        std::vector<std::string> values;
        for (const auto& row : it->second->rows)
            if (const size_t c = it->second->Column(column); c < row.size() && !row[c].empty() && row[c] != "0") values.push_back(row[c]);
        return values;
    };
    std::vector<EffectNeed> needs;
    std::set<std::string> names;
    for (const auto& [rel, src] : sources) {
        const bool cpp = rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".cpp") == 0;
        for (EffectNeed& n : EffectNeeds(src, rel, constants, columns, cpp ? HeaderOf(sources, rel) : std::string())) {
            names.insert(n.name);
            needs.push_back(std::move(n));
        }
    }
    // The overlay's own loads and a post from a handler.
    for (const char* name : {"ui_renwuwancheng_simply", "ui_shengji_simply", "ui_renwuwancheng"})
        EXPECT_TRUE(names.count(name)) << "the scan no longer sees " << name;
    const std::vector<std::string> faults = EffectFaults(needs, bundles);
    EXPECT_TRUE(faults.empty()) << faults.size() << " effects the package does not ship; add the template under "
                                                    "assets/bundles/particle:\n"
                                << Joined(faults);
}

}  // namespace
