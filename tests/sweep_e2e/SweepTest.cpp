// The built game_client against the demo's game-server stand-in (every feature's session) with
// a role of level 60, above every level gate: every panel the "ui open" verb knows is
// opened one after another with a dump each, every tab and button it shows is tapped in turn
// (what a tap opens above it is read and closed), then every app button of the main screen is
// tapped. Every control a panel shows must take a finger ("ui reach" after the opening and
// after each tap; the taps are a finger's where one reaches), each tap, a press and a release in
// place, must come up on the control it pressed and so give it its click (what the press showed
// over it, a tip's backdrop, must not take the release), every list of it that does not fit
// its clip must move under a finger's drag ("ui scroll"), nothing behind it (the main screen's
// controls above all) may take a finger but what the panel keeps in front of it ("ui
// letthrough"), and its close button must close it. A panel fails on a label that shows a raw key or an unfilled placeholder, a title
// that is a template's name, a blank label the template left without its caption or the code
// never filled (the labels' fill marker: "fill=code" blank is the code's fault, a plain blank
// the template's, "fill=optional" may stay blank; a label that is only a link with an empty
// body is a tap area), and on every error line of the run (a texture that failed to load among
// them). The same checks meet every tip (each one the "ui tip" verb raises, and each one a tap
// raised, with its way out), every dialog a panel's tap raises, every pop-up of the main screen
// and the roads of several taps (the world map, an instance entered and left): nothing behind
// them, the map among it, may take a finger, and when a road that hid the main screen ends (a
// panel's close, a tip's or pop-up's way out, a road's last step) its app bar, skills, chat and
// portrait are back and take a finger. With the stand-in's rows filled in, the first row of every
// list a panel shows is tapped too (a row's menu, its details), and after every opening and tap
// the layout check ("ui layout") finds captions or controls on one point or on one another, a tab
// showing both its captions, rows beside their list's clip, parts over the screen's edge and bare
// buttons, and what a tap opened outside its panel must lie above it ("ui below"); layouts meant
// so are listed in meant.txt, a finger the page means to meet something else in meant_fingers.txt.
// The run is cut into shards that ctest runs side by side.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e_login/ClientRunFixture.h"

namespace {

namespace fs = std::filesystem;

// Panels the sweep cannot open on the main map by their opener alone, and why.
struct Skipped {
    std::string_view opener;
    std::string_view reason;
};
constexpr Skipped kSkipped[] = {
    {"ShowPad_LookInfo", "another player's data: opened by a look link or a player's menu that names the player"},
    {"ShowPad_EndCopy", "the end page of an instance run: opened by the instance's end message inside the instance"},
    {"ShowPad_CopyGuide", "the guide of the instance the role is in: its texts come from that instance's map"},
    {"ShowPad_ChapterEffectPanel", "the chapter's opening effect: its texts come from the chapter the main task enters"},
};

struct Opener {
    std::string opener;
    std::string templateName;
    std::string open;  // the script lines that open it
};

// The openers of the "ui open" verb as the client's table lists them.
std::vector<Opener> Openers() {
    std::ifstream in(fs::path(CORV_SWEEP_SOURCE_DIR) / "src" / "ui" / "GUIManagerOpeners.cpp");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    static const std::regex row(R"re(\{"(\w+)", '[AB]', "(\w+)", &GUIManager::)re");
    std::vector<Opener> out;
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it)
        out.push_back({(*it)[1], (*it)[2], "ui open " + std::string((*it)[1]) + "\n"});
    // Panels the table does not list, opened by their button on the main screen.
    out.push_back({"App25_Bag", "Pad_Bag", "tap \"UI Root/Pad_MainGUI/Group3/UpAllApp/Grid/App25_Bag\"\n"});
    return out;
}

// The tips the "ui tip" verb raises, as its table lists them.
std::vector<std::string> TipNames() {
    std::ifstream in(fs::path(CORV_SWEEP_SOURCE_DIR) / "src" / "app" / "AppTipVerbs.cpp");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    static const std::regex row(R"re(\{"(\w+)",\s*\[\])re");
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
}

// Tips that leave the screen around them in use, as their game shows them: no let-through check.
struct BesideTip {
    std::string_view tip;
    std::string_view why;
};
constexpr BesideTip kBesideTips[] = {
    {"ToolTeamTip", "the main-screen team request tip: a request beside the screen, the game goes on under it"},
    {"pauseAutoGameTip",
     "the auto-fight's pause notice: it shows while the player's own finger holds the joystick and goes half a "
     "second after it lets go, so the screen under it stays the player's"},
};

bool BesideTheScreen(const std::string& path) {
    for (const BesideTip& t : kBesideTips)
        if (path == "UI Root/ToolTipsManager/" + std::string(t.tip)) return true;
    return false;
}

// Tips whose way out is no close, cancel or OK button: a tap beside them (empty control), the
// control named, or none a finger has ("-": the tip goes by itself; the sweep puts it away).
struct TipWayOut {
    std::string_view tip;
    std::string_view control;
};
constexpr TipWayOut kTipWayOuts[] = {
    {"savingPowerTip", ""},       // the power-saving screen goes at the next touch anywhere
    {"ToolTipItem", "Mask"},      // the item tip goes at a tap beside it, on its mask
    {"ToolInputTips", "btn_ok"},  // the keypad goes with its OK key
    {"ToolReconnect", "-"},       // the reconnect tip goes when the link is back or its count ends
    {"pauseAutoGameTip", "-"},    // the pause notice goes when the auto-fight takes over again
    {"ToolStrongTips", ""},       // the be-stronger list goes at a tap beside it (the tips' tap outside)
};

// The pop-ups of the main screen a player raises by a button of it: the button, the pop-up (both
// below the main screen) and the control that closes it (empty: its close, cancel or OK button;
// "=": the button that raised it, a toggle); slides: the pop-up is always there and slides in and
// out (whether it went, the main screen's return tells).
struct MainPopup {
    std::string_view opener;
    std::string_view popup;
    std::string_view close;
    bool slides = false;
    // A part of the main screen the pop-up brings up with it as its own (empty: none): what a
    // finger reaches of it is the pop-up's, not the screen's behind it.
    std::string_view with = {};
};
constexpr MainPopup kMainPopups[] = {
    {"Group1/Chat/ChatApp/ChatSetBtn", "Group1/Chat/ChatSettingPanel", ""},
    {"Group0/HeadInfo/HpReserveObj/HpReserve", "HpReserveTip", ""},
    // The small-function menu slides in over a mask that closes it at a tap beside it.
    {"Group1/ShowAllBtn", "Group7/AllBtn", "Mask", true},
    // The portrait opens the head menu, the main screen's groups slid away and the currency bar
    // switched to its main-screen face with it (its recharge and purchase buttons in use).
    {"Group0/HeadInfo/PlayerHead", "HeadMenu", "", true, "TitleShow"},
};

// Roads of several steps that hide the main screen, each a finger's tap after the one before
// (a panel's name as the UI root holds it, with or without its clone mark) or a script line of its
// own (a wait for what the road shows next, "ui open" where a road begins at a panel), that must
// give the main screen back where they end. A tip a step raises is checked as a finger meets it
// before the next step taps it.
struct Road {
    std::string_view name;
    std::vector<std::string_view> taps;
};
const Road kRoads[] = {
    // 小地图 → 大地图 → 世界, then the panel's close.
    {"world map", {"Pad_MainGUI/Group10/MiniMap", "Pad_Map/BtnBigMap", "mapPanel/BtnWorld", "mapPanel/BtnClose"}},
    // Into the first trial instance (its card shows whatever count an earlier sweep of the boss page left) and
    // out by the guide's leave button and its «确定离开副本吗？».
    {"instance",
     {"ui open ShowPad_CopyMap", "wait until screen \"试炼副本\" timeout 30", "Pad_CopyMapNew/Detail/EnterMapBtn",
      "wait until screen \"波次：\" timeout 90", "Pad_CopyGuide/GS_Simple/LeftTog/LeaveBtn",
      "ToolTipsManager/ToolDialogTip/Buttons/Sure", "wait until screen \"scene 3d 1 land_xsc\" timeout 90"}},
};

// What of the main screen must be back, shown and taking a finger, when a road that hid it ends.
struct MainScreenPart {
    std::string_view name;
    std::string_view path;  // below the main screen
};
constexpr MainScreenPart kMainScreenParts[] = {
    {"app bar", "Group3/UpAllApp/Grid/App25_Bag"},
    {"skills", "SkillArea/SkillPad/skill0/btn_skill"},
    {"chat", "Group1/Chat/ChatApp/ChatSetBtn"},
    {"portrait", "Group0/HeadInfo/PlayerHead"},
};

// A finger's why without the point, which moves with the layout: the list of open faults names a
// control and what a finger met there.
std::string WithoutPoint(const std::string& why) {
    static const std::regex point(R"re( at \(-?[0-9.na]+, -?[0-9.na]+\)| \(-?[0-9.na]+, -?[0-9.na]+\)| of the [0-9]+x[0-9]+ screen| \(no collider there\)| \(raycast depth -?[0-9]+ over -?[0-9]+\)| \([0-9]+ spots of [0-9]+ px\)|(?: at)?:? [xy] -?[0-9]+…-?[0-9]+(?:, y -?[0-9]+…-?[0-9]+)?|, the clip's -?[0-9]+…-?[0-9]+| \([0-9]+ widgets(?: beside it)?\))re");
    return std::regex_replace(why, point, "");
}

// Waits up to tenths of a second for a child whose input was closed to end, then kills it.
void EndChild(pid_t pid, int tenths) {
    if (pid <= 0) return;
    for (int i = 0; i < tenths; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(100000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The demo's game-server stand-in as a child process, ended by closing its input.
class StandInProcess {
public:
    explicit StandInProcess(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            const int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, 2);
            close(in[1]);
            close(out[0]);
            std::vector<char*> argv{const_cast<char*>(CORV_GAME_SERVER_STANDIN)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        // The game port on the first line, the operator's services (payment notice, back office)
        // on the second, their HTTPS twin (the web service) on the third.
        std::string line[3];
        char c;
        for (std::string& l : line)
            while (read(out[0], &c, 1) == 1 && c != '\n') l += c;
        close(out[0]);
        port_ = std::atoi(line[0].c_str());
        servicesPort_ = std::atoi(line[1].c_str());
        servicesTlsPort_ = std::atoi(line[2].c_str());
    }
    ~StandInProcess() {
        if (input_ >= 0) close(input_);
        EndChild(pid_, 50);
    }
    int port() const { return port_; }
    int servicesPort() const { return servicesPort_; }
    int servicesTlsPort() const { return servicesTlsPort_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int port_ = 0;
    int servicesPort_ = 0;
    int servicesTlsPort_ = 0;
};

// One label line of a dump: its object's path and what it shows.
struct Label {
    std::string path;
    std::string text;
    std::string fill;  // the fill marker of a blank label
};

// The labels of a dump part, with their object paths (from the indentation).
std::vector<Label> Labels(const std::string& part) {
    std::vector<Label> out;
    std::vector<std::pair<size_t, std::string>> stack;
    std::istringstream lines(part);
    static const std::regex label(R"re(^ *- label "((?:[^"\\]|\\.)*)"(?: fill=(\w+))?$)re");
    for (std::string line; std::getline(lines, line);) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) continue;
        if (line.back() == '/' && line[indent] != '-') {
            while (!stack.empty() && stack.back().first >= indent) stack.pop_back();
            stack.emplace_back(indent, line.substr(indent, line.size() - indent - 1));
            continue;
        }
        std::smatch m;
        if (!std::regex_match(line, m, label)) continue;
        std::string path;
        for (const auto& [_, name] : stack) path += (path.empty() ? "" : "/") + name;
        out.push_back({path, m[1], m[2]});
    }
    return out;
}

// Text without the colour and link markup.
std::string Plain(const std::string& text) {
    static const std::regex markup(R"re(\[(?:[0-9a-fA-F]{6}|-|/?url[^\]]*|/?[bisu]|/?sub|/?sup|c|/c)\])re");
    return std::regex_replace(text, markup, "");
}

// Words a caption may show in Latin letters (units, abbreviations the game's texts use).
bool AllowedLatin(const std::string& word) {
    static const std::set<std::string> allowed{"VIP", "LV", "Lv", "LEV", "VS", "PK", "HP", "MP", "BOSS", "Boss", "ID", "MAX", "Max", "GO"};
    return allowed.count(word) != 0 ||
           std::all_of(word.begin(), word.end(), [](unsigned char c) { return !std::islower(c); });
}

struct Fault {
    std::string where;
    std::string what;
};

// The faults of one panel's labels.
std::vector<Fault> LabelFaults(const std::string& part, const std::set<std::string>& templateNames) {
    std::vector<Fault> faults;
    static const std::regex placeholder(R"re(\{\d\}|%[sd])re");
    static const std::regex identifier(R"re(^[A-Za-z][A-Za-z0-9_]*$)re");
    for (const Label& l : Labels(part)) {
        const std::string plain = Plain(l.text);
        std::string trimmed = plain;
        trimmed.erase(0, trimmed.find_first_not_of(" \n\t"));
        if (trimmed.empty()) {
            // A link with an empty body is a tap area over the whole label, no missing caption.
            if (l.fill == "optional" || l.text.find("[url=") != std::string::npos) continue;
            if (l.fill == "code") faults.push_back({l.path, "blank: the code's fill never landed (fill=code)"});
            else faults.push_back({l.path, "blank: the template lacks its caption (no fill marker)"});
            continue;
        }
        if (std::regex_search(plain, placeholder)) faults.push_back({l.path, "unfilled placeholder: \"" + l.text + "\""});
        else if (templateNames.count(trimmed)) faults.push_back({l.path, "a template's name: \"" + l.text + "\""});
        else if (const size_t slash = l.path.rfind('/');
                 trimmed == l.path.substr(slash == std::string::npos ? 0 : slash + 1) &&
                 !std::all_of(trimmed.begin(), trimmed.end(), ::isdigit))
            faults.push_back({l.path, "the widget's own name: \"" + l.text + "\""});
        else if (std::regex_match(trimmed, identifier) && !AllowedLatin(trimmed) &&
                 std::count_if(trimmed.begin(), trimmed.end(), ::isalpha) >= 2)
            faults.push_back({l.path, "a raw key: \"" + l.text + "\""});
    }
    return faults;
}

// The plates of the package's buttons: the sprites its templates' buttons wear beneath a caption
// (a label with words, or one the code fills) more often than bare. A button the screen shows
// without a word on it is bare only when what it wears is such a plate (a close's cross is none).
const std::set<std::string>& PackagePlates() {
    static const std::set<std::string> plates = [] {
        std::map<std::string, int> captioned, bare;
        auto has = [](const nlohmann::json& node, const char* type) -> const nlohmann::json* {
            if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
                for (const auto& c : *comps)
                    if (c.is_object() && c.value("type", "") == type) return &c;
            return nullptr;
        };
        auto captionBelow = [&](auto&& self, const nlohmann::json& node) -> bool {
            if (const nlohmann::json* l = has(node, "UILabel"); l && l->contains("fields") && (*l)["fields"].is_object()) {
                const nlohmann::json& f = (*l)["fields"];
                std::string text = f.value("mText", "");
                text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
                if (!text.empty() || !f.value("mFill", "").empty()) return true;
            }
            if (auto children = node.find("children"); children != node.end() && children->is_array())
                for (const auto& c : *children)
                    if (c.is_object() && self(self, c)) return true;
            return false;
        };
        auto walk = [&](auto&& self, const nlohmann::json& node) -> void {
            if (!node.is_object()) return;
            if (const nlohmann::json* sp = has(node, "UISprite"); sp && has(node, "UIButton") && sp->contains("fields") &&
                                                                   (*sp)["fields"].is_object())
                if (const std::string sprite = (*sp)["fields"].value("mSpriteName", ""); !sprite.empty())
                    ++(captionBelow(captionBelow, node) ? captioned : bare)[sprite];
            if (auto children = node.find("children"); children != node.end() && children->is_array())
                for (const auto& c : *children) self(self, c);
        };
        for (const auto& entry : fs::directory_iterator(fs::path(CORV_PACKAGE_DIR) / "UIPrefabs")) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            std::stringstream ss;
            ss << in.rdbuf();
            const nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
            if (doc.is_object() && doc.contains("root")) walk(walk, doc["root"]);
        }
        std::set<std::string> out;
        for (const auto& [sprite, n] : captioned)
            if (n > bare[sprite]) out.insert(sprite);
        return out;
    }();
    return plates;
}

// The layouts the game means (tests/sweep_e2e/meant.txt, one "OBJECT | why" a line, OBJECT a path
// below the UI root): a layout fault of an object at or below one of them is none.
const std::vector<std::string>& MeantLayouts() {
    static const std::vector<std::string> meant = [] {
        std::vector<std::string> out;
        std::ifstream in(fs::path(CORV_SWEEP_SOURCE_DIR) / "tests" / "sweep_e2e" / "meant.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const size_t bar = line.find(" | ");
            if (bar == std::string::npos || bar + 3 >= line.size()) {
                ADD_FAILURE() << "meant.txt: not \"OBJECT | why\": " << line;
                continue;
            }
            out.push_back(line.substr(0, bar));
        }
        return out;
    }();
    return meant;
}

bool MeantLayout(const std::string& object) {
    for (const std::string& m : MeantLayouts())
        if (object == m || object.rfind(m + "/", 0) == 0) return true;
    return false;
}

// The controls the game means a finger to meet something else on (tests/sweep_e2e/meant_fingers.txt,
// one "CONTROL | TAKER | why" a line, paths below the UI root): a finger aimed at CONTROL (or what
// lies below it) that reaches TAKER (or what lies below it), or that reaches CONTROL through TAKER,
// does what the page's rule gives, no fault.
bool MeantFinger(const std::string& control, const std::string& taker) {
    static const std::vector<std::pair<std::string, std::string>> meant = [] {
        std::vector<std::pair<std::string, std::string>> out;
        std::ifstream in(fs::path(CORV_SWEEP_SOURCE_DIR) / "tests" / "sweep_e2e" / "meant_fingers.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const size_t bar = line.find(" | "), second = bar == std::string::npos ? bar : line.find(" | ", bar + 3);
            if (second == std::string::npos || second + 3 >= line.size()) {
                ADD_FAILURE() << "meant_fingers.txt: not \"CONTROL | TAKER | why\": " << line;
                continue;
            }
            out.emplace_back(line.substr(0, bar), line.substr(bar + 3, second - bar - 3));
        }
        return out;
    }();
    for (const auto& [c, t] : meant)
        if ((control == c || control.rfind(c + "/", 0) == 0) && (taker == t || taker.rfind(t + "/", 0) == 0)) return true;
    return false;
}

// Whether a layout fault stands once the package's buttons are known: a button bare on the screen
// whose plates are none of the package's wears a face of its own.
bool LayoutFaultStands(const std::string& what) {
    static const std::regex bareButton(R"re(^a button without its caption \(its plate (.*)\)$)re");
    std::smatch m;
    if (!std::regex_match(what, m, bareButton)) return true;
    static const std::regex quoted(R"re("([^"]*)")re");
    const std::string worn = m[1];
    for (std::sregex_iterator it(worn.begin(), worn.end(), quoted), end; it != end; ++it)
        if (PackagePlates().count((*it)[1])) return true;
    return false;
}

// A fault as the list of open faults names it: where, a bar, what, without the tap that showed it
// (the tap order may change as templates do).
std::string OpenFaultKey(const std::string& where, const std::string& what) {
    std::string w = what;
    if (const size_t at = w.find(" (after a tap on "); at != std::string::npos) w.resize(at);
    return where + " | " + w;
}

// The faults found and not mended yet (tests/sweep_e2e/open_faults.txt, one key a line, '#'
// comments): the sweep fails on any other fault, and on a listed one of a panel it swept that
// no longer shows, so that the list only shrinks.
std::set<std::string> OpenFaults() {
    std::ifstream in(fs::path(CORV_SWEEP_SOURCE_DIR) / "tests" / "sweep_e2e" / "open_faults.txt");
    std::set<std::string> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        out.insert(line);
    }
    return out;
}

// The label checks on a dump part as the client writes it: each fault kind is found, and a
// caption, a filled label, a number and an optional blank pass.
TEST(PanelSweepChecks, EachLabelFaultIsFoundAndGoodLabelsPass) {
    const std::string part =
        "    Pad_Rank/\n"
        "      - panel depth=100 alpha=1.00 sort=0\n"
        "      Title/\n"
        "        - label \"Pad_Rank\"\n"
        "      Tabs/\n"
        "        0/\n"
        "          Label/\n"
        "            - label \"\"\n"
        "        1/\n"
        "          Label/\n"
        "            - label \"\" fill=code\n"
        "        2/\n"
        "          Label/\n"
        "            - label \"\" fill=optional\n"
        "      Skill/\n"
        "        - label \"XinSkill\"\n"
        "      Tip/\n"
        "        - label \"[ff0000]剩余{0}次[-]\"\n"
        "      Name/\n"
        "        - label \"Name\"\n"
        "      Ok/\n"
        "        - label \"[ffcc00]排行榜[-]\"\n"
        "      Level/\n"
        "        - label \"Lv.12 VIP\"\n"
        "      Count/\n"
        "        - label \"x5\"\n"
        "      Track/\n"
        "        - label \"[url=AutoMis_7][/url]\"\n";
    std::map<std::string, std::string> found;
    for (const Fault& f : LabelFaults(part, {"Pad_Rank"})) found[f.where] = f.what;
    EXPECT_EQ(found.size(), 6u);
    EXPECT_NE(found["Pad_Rank/Title"].find("a template's name"), std::string::npos);
    EXPECT_NE(found["Pad_Rank/Tabs/0/Label"].find("the template lacks its caption"), std::string::npos);
    EXPECT_NE(found["Pad_Rank/Tabs/1/Label"].find("the code's fill never landed"), std::string::npos);
    EXPECT_NE(found["Pad_Rank/Skill"].find("a raw key"), std::string::npos);
    EXPECT_NE(found["Pad_Rank/Tip"].find("unfilled placeholder"), std::string::npos);
    EXPECT_NE(found["Pad_Rank/Name"].find("the widget's own name"), std::string::npos);
    for (const char* good : {"Pad_Rank/Tabs/2/Label", "Pad_Rank/Ok", "Pad_Rank/Level", "Pad_Rank/Count", "Pad_Rank/Track"})
        EXPECT_FALSE(found.count(good)) << good << ": " << found[good];
    // An open fault is named without the tap that showed it.
    EXPECT_EQ(OpenFaultKey("ShowPad_Rank", "Pad_Rank/Self/my_point: blank: x (after a tap on Tabs/1)"),
              "ShowPad_Rank | Pad_Rank/Self/my_point: blank: x");
}

// A layout fault is named without the points and sizes that move with the layout, so that the list
// of open faults holds it from run to run.
TEST(PanelSweepChecks, ALayoutFaultIsNamedWithoutItsPoints) {
    const std::pair<const char*, const char*> cases[] = {
        {"captions on one point: UI Root/P/A \"甲\", UI Root/P/B \"乙\" at (330, 444)",
         "captions on one point: UI Root/P/A \"甲\", UI Root/P/B \"乙\""},
        {"off the screen: x -43…397, y 100…300 of the 1280x720 screen (4 widgets beside it)", "off the screen"},
        {"rows outside its list's clip, across the way it moves: UI Root/P/L/0/Name at x 450…530, the clip's 90…390 (3 widgets)",
         "rows outside its list's clip, across the way it moves: UI Root/P/L/0/Name"},
        {"opens below UI Root/P: a finger at (640, 360) on UI Root/M/Menu/Chat reaches UI Root/P/Bg instead",
         "opens below UI Root/P: a finger on UI Root/M/Menu/Chat reaches UI Root/P/Bg instead"},
    };
    for (const auto& [what, key] : cases) EXPECT_EQ(WithoutPoint(what), key) << what;
}

// The client driven line by line through its standard input: each step's lines go in, and the
// screen its "dump" writes comes back before the next step is chosen (a panel's close button
// is tapped only where the panel has one).
class DrivenClient {
public:
    explicit DrivenClient(const std::string& command) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        input_ = in[1];
        output_ = out[0];
        signal(SIGPIPE, SIG_IGN);
    }
    ~DrivenClient() {
        Close();
        if (output_ >= 0) close(output_);
        EndChild(pid_, 100);
    }
    void Send(const std::string& lines) {
        if (input_ < 0) return;
        size_t done = 0;
        while (done < lines.size()) {
            const ssize_t n = write(input_, lines.data() + done, lines.size() - done);
            if (n <= 0) return;
            done += size_t(n);
        }
    }
    void Close() {
        if (input_ >= 0) close(input_);
        input_ = -1;
    }
    // The next screen dump (empty when the client ended or wrote none within the limit).
    std::string NextScreen(int timeoutMs = 120000) {
        while (true) {
            const size_t start = buffer_.find("=== screen");
            const size_t end = start == std::string::npos ? start : buffer_.find("=== end ===", start);
            if (end != std::string::npos) {
                std::string screen = buffer_.substr(start, end + 11 - start);
                all_ += buffer_.substr(0, end + 11);
                buffer_.erase(0, end + 11);
                return screen;
            }
            pollfd p{output_, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return {};
            char chunk[65536];
            const ssize_t n = read(output_, chunk, sizeof chunk);
            if (n <= 0) return {};
            buffer_.append(chunk, size_t(n));
        }
    }
    const std::string& all() const { return all_; }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffer_;
    std::string all_;
};

// The names of a node's children in a dump part (its lines one level below it).
std::vector<std::string> Children(const std::string& part) {
    std::vector<std::string> names;
    std::istringstream lines(part);
    std::string first;
    std::getline(lines, first);
    const size_t depth = first.find_first_not_of(' ');
    for (std::string line; std::getline(lines, line);) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == depth + 2 && line.back() == '/' && line[indent] != '-')
            names.push_back(line.substr(indent, line.size() - indent - 1));
    }
    return names;
}

// The shallowest active close button of a panel's template, as a path below the panel (empty
// when the template has none): a button with only a collider writes nothing into the dump, so
// the template tells where it is.
const std::set<std::string>& CloseNames() {
    static const std::set<std::string> names{"CloseBtn",  "BtnClose",  "CloseButton", "closeBtn", "Close",
                                             "close",     "btnClose",  "Btn_Close",   "closebtn", "CloseBg",
                                             "BtnColse",  "btn_close", "CloaseBtnObj"};
    return names;
}

// Panels whose way back is not a close button by name: what a player taps (empty: beside the
// panel's body, where only its screen-wide mask or background answers) and what that takes
// away (empty: the panel itself).
struct WayBack {
    std::string_view panel;
    std::string_view control;
    std::string_view window;
};
constexpr WayBack kWayBacks[] = {
    {"Pad_KaDian", "", ""},    // "Tapping the background closes the panel"
    {"Pad_Task", "", ""},      // its Mask: "background; a tap closes the panel"
    {"Pad_LuckyBag", "", ""},  // its Mask: "tapping it closes the panel"
    // The NPC dialog a walk to an NPC opens (a map row's road): its OK button, "点击关闭".
    {"Pad_Npc", "Type1/BtnOk", ""},
    // The download window's close hides the window; the panel's download icon stays.
    {"Pad_LoadResPanel", "loadResPanel/closePanel", "loadResPanel"},
};
// A finger beside every panel's body: the screen's bottom-left corner.
constexpr std::string_view kBesideTap = "tap at 12 12\n";

const WayBack* FindWayBack(std::string panel) {
    if (const size_t clone = panel.find("(Clone)"); clone != std::string::npos) panel.resize(clone);
    for (const WayBack& w : kWayBacks)
        if (w.panel == panel) return &w;
    return nullptr;
}

std::set<std::string> NodePaths(const std::string& part);

// A panel's template as the package holds it (a discarded value when there is none).
nlohmann::json PanelTemplate(const std::string& panel) {
    std::string name = panel;
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.resize(clone);
    std::ifstream in(fs::path(CORV_PACKAGE_DIR) / "UIPrefabs" / (name + ".json"));
    if (!in) return nlohmann::json::value_t::discarded;
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str(), nullptr, false);
}

// The shallowest close button of a panel (a path below it, empty when none) among the nodes
// its template leaves active and those the dump part of the panel shows (the page the panel
// opened on, which its template leaves inactive).
std::string CloseButton(const std::string& panel, const std::string& part) {
    const std::set<std::string>& names = CloseNames();
    const nlohmann::json doc = PanelTemplate(panel);
    if (!doc.is_object() || !doc.contains("root")) return {};
    const std::set<std::string> shown = NodePaths(part);
    // Breadth first, so the shallowest wins.
    std::vector<std::pair<const nlohmann::json*, std::string>> level{{&doc["root"], ""}};
    while (!level.empty()) {
        std::vector<std::pair<const nlohmann::json*, std::string>> next;
        for (const auto& [node, path] : level) {
            auto children = node->find("children");
            if (children == node->end() || !children->is_array()) continue;
            for (const auto& child : *children) {
                if (!child.is_object()) continue;
                const std::string childName = child.value("name", "");
                const std::string childPath = path.empty() ? childName : path + "/" + childName;
                if (child.value("active", true) == false && !shown.count(panel + "/" + childPath)) continue;
                if (names.count(childName)) return childPath;
                next.emplace_back(&child, childPath);
            }
        }
        level = std::move(next);
    }
    return {};
}

std::string UiRoot(const std::string& screen) { return e2e::Node(screen, "UI Root"); }

// A tab or button of a panel's template: its path below the panel and what its tap runs.
struct Tappable {
    std::string path;
    bool tab = false;
    std::string method;  // the template's bound method, empty when the code binds it
};

// Taps the sweep leaves out, by a word of the node's name or of its bound method: closing is
// the sweep's own step, and these leave the main map or the session (entering a map, an
// instance or a line, leaving one, changing role, walking or flying to a target, escort
// runs, the artifact's trial, an arena's sign-up or match that enters its map a moment later,
// the cross-server arenas' transfers), or wait on the device (capture, downloads; the
// settings' announcement board downloads its list from the update step's announcement address,
// which the sweep's stand-ins do not serve).
constexpr std::string_view kUntapped[] = {
    "Close",      "Colse",        "Enter",       "Exit",         "Quit",          "Leave",       "ChangeRole",
    "changeLogin", "Logout",      "GoTo",        "Goto",         "GoNow",         "GoBtn",       "GoFish",
    "Challenge",  "TiaoZhan",     "AgainMap",    "NextMap",      "TryAgain",      "OnClickMap",  "QuitMap",
    "ChoseLine",  "ReqLine",      "ChangeLine",  "YaBiao",       "JieBiao",       "Freight",     "ScreenCapture",
    "Download",   "ReturnToActive", "OpenBigMap", "OpenWorldMap", "TransferBtn",  "BossTransfer", "InstanceBtn",
    "Fly",        "shenQiBtn",    "SignUp",      "Match",         "GameNoticeBtn",
};
// Pages whose tab and buttons leave the main map (the cross-server arena's transfer page, the
// multi-player modes' rows, whose buttons start matching into the mode's map).
constexpr std::string_view kUntappedPages[] = {"PVP_3V3_TRANS", "MultipPvp/ItemList"};

// Buttons the words above would leave out that only open a page of their panel (the pet's book,
// skill, home and wash pages).
constexpr std::string_view kPageOpeners[] = {"BookEnterBtn", "SkillEnterBtn", "HomeEnterBtn", "WashEnterBtn"};

bool Untapped(const std::string& path, const std::string& method) {
    const std::string name = path.substr(path.rfind('/') + 1);
    if (std::find(std::begin(kPageOpeners), std::end(kPageOpeners), name) != std::end(kPageOpeners)) return false;
    for (std::string_view word : kUntapped)
        if (name.find(word) != std::string::npos || method.find(word) != std::string::npos) return true;
    for (std::string_view page : kUntappedPages)
        if (path.find(page) != std::string::npos) return true;
    return CloseNames().count(name) != 0;
}

// The tabs (toggles) and buttons of a panel's template in template order, without the
// inactive row templates the code clones (their clones are no template paths).
std::vector<Tappable> Tappables(const std::string& panel) {
    std::vector<Tappable> out;
    const nlohmann::json doc = PanelTemplate(panel);
    if (!doc.is_object() || !doc.contains("root")) return out;
    // Depth first in template order.
    auto walk = [&](auto&& self, const nlohmann::json& node, const std::string& path) -> void {
        auto children = node.find("children");
        if (children == node.end() || !children->is_array()) return;
        for (const auto& child : *children) {
            if (!child.is_object()) continue;
            const std::string name = child.value("name", "");
            const std::string childPath = path.empty() ? name : path + "/" + name;
            const bool rowTemplate = child.value("active", true) == false &&
                                     (name.rfind("temp", 0) == 0 || name.rfind("Temp", 0) == 0 || name == "Templates");
            if (rowTemplate) continue;
            Tappable t{childPath, false, {}};
            bool tappable = false;
            if (auto comps = child.find("components"); comps != child.end() && comps->is_array())
                for (const auto& c : *comps) {
                    const std::string type = c.value("type", "");
                    if (type != "UIButton" && type != "UIToggle") continue;
                    tappable = true;
                    t.tab = t.tab || type == "UIToggle";
                    if (auto f = c.find("fields"); f != c.end() && f->is_object())
                        for (const char* list : {"onClick", "onChange"})
                            if (auto l = f->find(list); l != f->end() && l->is_array())
                                for (const auto& e : *l)
                                    if (e.is_object()) t.method += e.value("method", "") + " ";
                }
            if (tappable && !Untapped(childPath, t.method)) out.push_back(t);
            self(self, child, childPath);
        }
    };
    walk(walk, doc["root"], "");
    return out;
}

// The dialogs of a panel's template (paths below the panel): the parts it ships switched off with a
// panel of their own and a way out (a close button, or a screen-wide mask named so), not the row
// templates the code clones.
std::vector<std::string> PanelDialogs(const std::string& panel) {
    std::vector<std::string> out;
    const nlohmann::json doc = PanelTemplate(panel);
    if (!doc.is_object() || !doc.contains("root")) return out;
    auto has = [](const nlohmann::json& node, const char* type) {
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
            for (const auto& c : *comps)
                if (c.is_object() && c.value("type", "") == type) return true;
        return false;
    };
    auto walk = [&](auto&& self, const nlohmann::json& node, const std::string& path) -> void {
        auto children = node.find("children");
        if (children == node.end() || !children->is_array()) return;
        for (const auto& child : *children) {
            if (!child.is_object()) continue;
            const std::string name = child.value("name", "");
            const std::string childPath = path.empty() ? name : path + "/" + name;
            if (name.rfind("temp", 0) == 0 || name.rfind("Temp", 0) == 0) continue;
            if (child.value("active", true) == false && has(child, "UIPanel"))
                if (auto inner = child.find("children"); inner != child.end() && inner->is_array())
                    for (const auto& c : *inner)
                        if (c.is_object() && (CloseNames().count(c.value("name", "")) || c.value("name", "") == "Mask")) {
                            out.push_back(childPath);
                            break;
                        }
            self(self, child, childPath);
        }
    };
    walk(walk, doc["root"], "");
    return out;
}

// The paths of the objects a dump part shows, the part's own first.
std::set<std::string> NodePaths(const std::string& part) {
    std::set<std::string> out;
    std::vector<std::pair<size_t, std::string>> stack;
    std::istringstream lines(part);
    for (std::string line; std::getline(lines, line);) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line.back() != '/' || line[indent] == '-') continue;
        while (!stack.empty() && stack.back().first >= indent) stack.pop_back();
        stack.emplace_back(indent, line.substr(indent, line.size() - indent - 1));
        std::string path;
        for (const auto& [_, name] : stack) path += (path.empty() ? "" : "/") + name;
        out.insert(path);
    }
    return out;
}

// The way out of a dialog of the tips layer (a path below it, empty when none shows): its
// shallowest close button, else its shallowest cancel or refuse button, else (a tip that only
// tells) its OK button.
std::string TipClose(const std::string& tip, const std::string& part) {
    static const std::set<std::string> cancels{"Cancel", "CancelBtn", "BtnCancel", "Refuse", "RefuseBtn"};
    static const std::set<std::string> oks{"Sure", "SureBtn", "OkBtn", "BtnOk", "ConfirmBtn"};
    std::string best;
    int bestRank = 0;
    for (const std::string& path : NodePaths(part)) {
        const std::string name = path.substr(path.rfind('/') + 1);
        const int kind = CloseNames().count(name) ? 0 : cancels.count(name) ? 1 : oks.count(name) ? 2 : -1;
        if (kind < 0 || path.size() <= tip.size()) continue;
        const int rank = kind * 100 + int(std::count(path.begin(), path.end(), '/'));
        if (best.empty() || rank < bestRank) best = path.substr(tip.size() + 1), bestRank = rank;
    }
    return best;
}

// The object at a path of names below a dump's object, each a direct child of the one before
// (a name the panel holds twice, a tab and its page say, is found where the path puts it).
std::string PathNode(std::string part, const std::string& path) {
    for (size_t from = 0, cut; !part.empty() && from < path.size(); from = cut + 1) {
        cut = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, cut - from);
        const size_t indent = part.find_first_not_of(' ');
        const size_t at = part.find("\n" + std::string(indent + 2, ' ') + name + "/\n");
        part = at == std::string::npos ? std::string() : e2e::Node(part, name, at);
    }
    return part;
}

// The controls a finger cannot use that "ui reach" logged (full paths), with why, read from the
// client's log as it grows.
class ReachLog {
public:
    explicit ReachLog(fs::path file) : file_(std::move(file)) {}
    // The lines logged since the last call: each control's path and why.
    std::vector<std::pair<std::string, std::string>> Next() {
        const std::string all = e2e::ReadFile(file_);
        std::vector<std::pair<std::string, std::string>> out;
        if (all.size() <= read_) return out;
        std::istringstream lines(all.substr(read_));
        read_ = all.size();
        static const std::regex reach(R"re(\[Warning\] reach: (.+?): ((?:no collider|its centre|a finger|nothing answers).*)$)re");
        // The layout check's faults: "layout: " before why.
        static const std::regex layout(R"re(\[Warning\] layout: (UI Root/.+?): ((?:captions on|controls on|a toggle shows|rows outside|off the screen|a button without|opens below).*)$)re");
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_search(line, m, reach)) out.emplace_back(m[1], m[2]);
            else if (std::regex_search(line, m, layout)) out.emplace_back(m[1], "layout: " + std::string(m[2]));
        }
        return out;
    }
    // A finger's tap where a finger reaches the control; elsewhere the client delivers it to the
    // control itself and logs why a finger missed it, so that the sweep still reads what the
    // control answers and the miss is a fault of its own.
    static std::string Tap(const std::string& path) { return "ui tap \"" + path + "\"\n"; }

private:
    fs::path file_;
    size_t read_ = 0;
};

// The sweep runs in shards, each with its own client and stand-in, so that ctest runs them side
// by side: shard i takes every kShards-th panel and app button from the i-th.
constexpr int kShards = 6;
// At most this many taps in one panel (a panel with more tabs and buttons is cut there), and
// this many taps on the first rows of its lists besides.
constexpr int kMaxTaps = 60;
constexpr int kMaxRowTaps = 16;

class PanelSweep : public e2e::ClientRunFixture<::testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        // The process's clock starts where the client's does (the fixture's start), not at the
        // machine's date.
        server = std::make_unique<StandInProcess>(std::vector<std::string>{
            "--session", "--role-level", roleLevel, "--start-time", std::to_string(game.clock().StartMs() / 1000)});
        ASSERT_GT(server->port(), 0);
        auto entry = peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1",
                                                             uint16_t(server->port()));
        // The back office (the feedback page's list) is the stand-in's services.
        entry["backstageIP"] = "127.0.0.1";
        entry["backstagePort"] = server->servicesPort();
        entry["backstageName"] = "backstage";
        login->SetServers(nlohmann::json::array({entry}));
    }
    // The fixture's command line with standard input as the script, the log to errFile.
    std::string Command(const fs::path& errFile) const {
        const std::string services = "http://127.0.0.1:" + std::to_string(server->servicesPort());
        const std::string web = "https://127.0.0.1:" + std::to_string(server->servicesTlsPort());
        std::string command = ClientCommand("stdin", "--setting PayCallBack_url=" + services + "/pay/notify --web-service-url " +
                                                         web + "/web/api.php --screen - 2>" + e2e::Quoted(errFile));
        // CORV_SWEEP_GEOMETRY=1: the dumps give each object's place and size too (for someone
        // laying a template out).
        if (const char* geometry = std::getenv("CORV_SWEEP_GEOMETRY"); geometry && *geometry == '1')
            command.insert(command.find(" --screen - "), " --screen-geometry");
        const std::string script = e2e::Quoted(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / "stdin");
        command.replace(command.find(script), script.size(), "-");
        return command;
    }
    std::string roleLevel = "60";
    std::unique_ptr<StandInProcess> server;
};

constexpr const char* kLoginRoad = R"(wait until scene LoginStep timeout 60
wait frames 2
type into "UI Root/LoginPanel/login/Account" "player01"
type into "UI Root/LoginPanel/login/Password" "pw-123456"
tap "UI Root/LoginPanel/login/BtnLogin"
wait until screen "测试服" timeout 300
tap "UI Root/LoginPanel/waitPanel/BtnEnter"
wait until scene CharBuilder timeout 300
wait until state Charbuilder timeout 300
wait seconds 3
wait frames 2
tap "UI Root/CharacterBuilder/ChoosePage/BtnEnter"
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait until screen "scene 3d 1 land_xsc" timeout 30
wait seconds 3
dump
)";

// Logs the client in along the road: the main screen's dump, or empty (a failure told) when the
// main screen did not come.
std::string LogIn(DrivenClient& client, const fs::path& errFile) {
    client.Send(kLoginRoad);
    const std::string main = client.NextScreen();
    if (main.find("Pad_MainGUI/") != std::string::npos) return main;
    ADD_FAILURE() << "the main screen did not come: " << e2e::ReadFile(errFile).substr(0, 4000);
    return {};
}

// The app grids of the main screen whose buttons the sweep taps.
constexpr const char* kAppGrids[] = {"Group3/UpAllApp/Grid", "Group3/BackstageApps/Grid"};

TEST_P(PanelSweep, EveryPanelItsTabsAndButtonsAndEveryAppButtonSpeakTheGamesWords) {
    const int shard = GetParam();
    // CORV_SWEEP_ONLY=ShowPad_A,ShowPad_B sweeps just those openers, in the first shard (a
    // quick look at a few panels while their templates change).
    std::set<std::string> only;
    if (const char* list = std::getenv("CORV_SWEEP_ONLY"); list && *list) {
        std::istringstream names(list);
        for (std::string name; std::getline(names, name, ',');)
            if (!name.empty()) only.insert(name);
        if (shard != 0) GTEST_SKIP() << "CORV_SWEEP_ONLY sweeps in the first shard";
    }
    const std::vector<Opener> openers = Openers();
    ASSERT_GE(openers.size(), 80u) << "the opener table was not read";
    std::set<std::string> templateNames;
    for (const Opener& o : openers) templateNames.insert(o.templateName);
    for (const auto& entry : fs::directory_iterator(fs::path(CORV_PACKAGE_DIR) / "UIPrefabs"))
        templateNames.insert(entry.path().stem().string());

    const fs::path errFile = tmp / "stderr.txt";
    DrivenClient client(Command(errFile));
    const std::string main = LogIn(client, errFile);
    if (main.empty()) return;
    // Faults by panel (or app button), each with how often it was seen.
    std::map<std::string, std::map<std::string, int>> faults;
    auto fault = [&](const std::string& where, const std::string& what) { ++faults[where][what]; };
    // The panels, app buttons, tips and pop-ups this shard swept, for the list of open faults.
    std::set<std::string> swept;
    // Every control of what the path shows that a finger cannot use is a fault of where.
    ReachLog reachLog(errFile);
    reachLog.Next();
    // What the client logged of a finger's misses since the last look, as faults of where.
    // Controls below own (a full path; empty: none) are what lies open with it, not behind it.
    auto missed = [&](const std::string& where, const std::string& own = {}) {
        for (const auto& [control, why] : reachLog.Next()) {
            if (!own.empty() && control.rfind(own + "/", 0) == 0 && why.find(" reaches it through ") != std::string::npos)
                continue;
            const size_t below = control.find("UI Root/");
            const std::string name = below == std::string::npos ? control : control.substr(below + 8);
            if (why.rfind("layout: ", 0) == 0) {
                // Named by the objects, not their words (a count-down moves on from run to run).
                static const std::regex words(R"re( "(?:[^"\\]|\\.)*")re");
                // A menu under its panel is named by the control a finger missed, not by what of
                // the panel took the finger there (a row that scrolls).
                static const std::regex took(R"re(^(opens below .*) reaches \S+ instead$)re");
                if (LayoutFaultStands(why.substr(8)) && !MeantLayout(name))
                    fault(where, "layout: " + name + ": " +
                                     std::regex_replace(std::regex_replace(WithoutPoint(why.substr(8)), words, ""), took, "$1"));
                continue;
            }
            // What an open panel, tip or pop-up lets through is told once for each object below
            // the UI root behind it (the main screen, a panel under it, the map), the controls
            // one by one in the client's log.
            if (const size_t through = why.find(" reaches it through "); through != std::string::npos) {
                static const std::regex over(R"re( reaches it through UI Root/(\S+))re");
                if (std::smatch m; std::regex_search(why, m, over) && MeantFinger(name, m[1])) continue;
                fault(where, "finger: " + name.substr(0, name.find('/')) + ": a finger reaches " +
                                 (name == "world" ? "it" : "its controls") + WithoutPoint(why.substr(through + 11)));
                continue;
            }
            static const std::regex instead(R"re( reaches UI Root/(\S+) instead)re");
            if (std::smatch m; std::regex_search(why, m, instead) && MeantFinger(name, m[1])) continue;
            fault(where, "finger: " + name + ": " + WithoutPoint(why));
        }
    };
    // A finger must reach every control of what the path shows, drag each of its lists that does
    // not fit its clip, and, for a panel, reach nothing behind it (the main screen's above all)
    // but what the panel keeps in front of it.
    auto reach = [&](const std::string& where, const std::string& path, const std::string& own = {}) {
        const std::string quoted = "\"" + path + "\"\n";
        const bool besideTheScreen = path == "UI Root/Pad_MainGUI" || BesideTheScreen(path);
        client.Send("ui reach " + quoted + "ui scroll " + quoted + "ui layout " + quoted +
                    (besideTheScreen ? std::string() : "ui letthrough " + quoted) + "dump\n");
        std::string screen = client.NextScreen();
        missed(where, own);
        return screen;
    };
    if (shard == 0 && only.empty()) {
        swept.insert("main screen");
        reach("main screen", "UI Root/Pad_MainGUI");
    }
    const std::vector<std::string> baseline = Children(UiRoot(main));
    const std::vector<std::string> baselineMain = Children(e2e::Node(UiRoot(main), "Pad_MainGUI"));
    auto isNew = [&](const std::string& child) {
        return std::find(baseline.begin(), baseline.end(), child) == baseline.end();
    };
    // The tap of a panel's way back (empty when it has none): its close button, else what
    // the table of other ways back names; part is the panel as the dump shows it.
    auto wayBack = [&](const std::string& child, const std::string& part) -> std::string {
        if (const std::string button = CloseButton(child, part); !button.empty())
            return reachLog.Tap("UI Root/" + child + "/" + button);
        const WayBack* w = FindWayBack(child);
        if (!w) return {};
        if (w->control.empty()) return std::string(kBesideTap);
        // A window the panel does not show needs no way back.
        if (!NodePaths(part).count(child + "/" + std::string(w->control))) return {};
        return reachLog.Tap("UI Root/" + child + "/" + std::string(w->control));
    };
    // Closes what a step opened above the main screen, by each new panel's way back, all but
    // the panel named keep.
    auto closeNew = [&](const std::string& screen, const std::string& keep = {}) {
        std::string lines;
        // A pop-up of the main screen a tap opened (the emoticon picker, say) goes by its own close.
        const std::string mainNow = e2e::Node(UiRoot(screen), "Pad_MainGUI");
        for (const std::string& child : Children(mainNow))
            if (std::find(baselineMain.begin(), baselineMain.end(), child) == baselineMain.end()) {
                std::string button = TipClose(child, e2e::Node(mainNow, child));
                // A menu without a close goes at a tap on its backdrop beside it.
                for (const char* backdrop : {"BlackBg", "Mask"})
                    if (button.empty() && NodePaths(e2e::Node(mainNow, child)).count(child + "/" + backdrop)) button = backdrop;
                if (!button.empty()) lines += reachLog.Tap("UI Root/Pad_MainGUI/" + child + "/" + button) + "wait frames 5\n";
            }
        for (const std::string& child : Children(UiRoot(screen))) {
            if (!isNew(child) || child == keep) continue;
            // A panel without a way back stays open; the next panels show above it.
            const std::string back = wayBack(child, e2e::Node(UiRoot(screen), child));
            if (!back.empty()) lines += back + "wait frames 5\n";
        }
        return lines;
    };
    // A second after a step what it set going (a panel's flight away, a list's fold) has ended.
    auto step = [&](const std::string& lines) {
        client.Send(lines + "wait seconds 1\ndump\n");
        return client.NextScreen();
    };
    // When a road that hid the main screen ends, the main screen is back: its app bar, skills,
    // chat and portrait shown and each taking a finger where a player aims at it. The screen after.
    auto mainBack = [&](const std::string& where) {
        std::string lines;
        for (const MainScreenPart& part : kMainScreenParts)
            lines += "ui aim \"UI Root/Pad_MainGUI/" + std::string(part.path) + "\"\n";
        client.Send(lines + "dump\n");
        std::string screen = client.NextScreen();
        const std::string log = e2e::ReadFile(errFile);
        for (const MainScreenPart& part : kMainScreenParts) {
            const std::string head = "aim: UI Root/Pad_MainGUI/" + std::string(part.path) + ": ";
            const size_t at = log.rfind(head);
            const std::string why =
                at == std::string::npos ? "no answer" : log.substr(at + head.size(), log.find('\n', at) - at - head.size());
            if (why != "reached")
                fault(where, "the main screen is not back: its " + std::string(part.name) + " " + std::string(part.path) +
                                 ": " + WithoutPoint(why));
        }
        return screen;
    };
    // Closes what a tap opened on the tips layer, one at a time as a player would: a dialog by its
    // own close (or cancel), an item tip by a tap beside it on its mask (which leaves the tips up
    // while a dialog shows). The screen after.
    // Every tip a step raised is checked as a finger meets it, once a run (its faults are the
    // tip's, "tip NAME", whatever raised it): its words, what a finger reaches of it and what it
    // lets through, before its way out is tapped.
    std::string currentWhere;
    std::set<std::string> tipsChecked;
    auto checkTip = [&](const std::string& tip, const std::string& part, bool onItsRoad = false) {
        // A road's own tip is checked on its road; the others once a run.
        if (!tipsChecked.insert(onItsRoad ? tip + " over " + currentWhere : tip).second) return;
        missed(currentWhere);
        // Named with what raised it: its words are that road's.
        const std::string where = "tip " + tip + " over " + currentWhere;
        swept.insert(where);
        std::set<std::string> told;
        for (const Fault& f : LabelFaults(part, templateNames))
            if (told.insert(f.where + ": " + f.what).second) fault(where, f.where + ": " + f.what);
        reach(where, "UI Root/ToolTipsManager/" + tip);
    };
    auto closeTips = [&](std::string screen) {
        // A dialog the stand-ins' messages opened (a team invitation) goes the same way, each
        // close tapped once.
        std::set<std::string> tried;
        for (int round = 0; round < 6 && !screen.empty(); ++round) {
            const std::string tipsLayer = e2e::Node(UiRoot(screen), "ToolTipsManager");
            std::string tap;
            for (const std::string& tip : Children(tipsLayer)) {
                const std::string button = TipClose(tip, e2e::Node(tipsLayer, tip));
                if (!button.empty() && tried.insert(tip + "/" + button).second) {
                    checkTip(tip, e2e::Node(tipsLayer, tip));
                    tap = "UI Root/ToolTipsManager/" + tip + "/" + button;
                    break;
                }
            }
            if (tap.empty() && !e2e::Node(tipsLayer, "ToolTipItem").empty()) {
                checkTip("ToolTipItem", e2e::Node(tipsLayer, "ToolTipItem"));
                tap = "UI Root/ToolTipsManager/ToolTipItem/Mask";
            }
            // The main screen's player menu, which a player's name in a panel opens over that
            // panel: met as a finger meets it once a run, then closed by a tap on its backdrop.
            if (tap.empty() && !e2e::Node(e2e::Node(UiRoot(screen), "Pad_MainGUI"), "OperatePad").empty()) {
                if (tipsChecked.insert("OperatePad").second) {
                    missed(currentWhere);
                    const std::string where = "player menu over " + currentWhere;
                    swept.insert(where);
                    reach(where, "UI Root/Pad_MainGUI/OperatePad");
                }
                tap = "UI Root/Pad_MainGUI/OperatePad/BlackBg";
            }
            if (tap.empty()) break;
            client.Send(reachLog.Tap(tap) + "wait frames 5\ndump\n");
            screen = client.NextScreen();
        }
        return screen;
    };
    // Closes a pop-up of the panel that lies over the control at path before a finger taps it, as
    // a player would: a tap beside the pop-up on its screen-wide mask, then its own close (or
    // cancel); for the way back (wayBack) also what else of the panel lies on top of the close
    // button. The screen after (empty when nothing was done).
    auto uncover = [&](const std::string& path, const std::string& panel, bool wayBack) {
        std::string screen;
        const std::string inPanel = "UI Root/" + panel + "/";
        for (int round = 0; round < 4; ++round) {
            client.Send("ui aim \"" + path + "\"\ndump\n");
            const std::string now = client.NextScreen();
            const std::string log = e2e::ReadFile(errFile);
            const size_t at = log.rfind("aim: " + path + ": ");
            if (now.empty() || at == std::string::npos) break;
            const std::string line = log.substr(at, log.find('\n', at) - at);
            std::string tap;
            if (const size_t m = line.find(": under the modal mask " + inPanel); m != std::string::npos) {
                const std::string mask = line.substr(m + 23);
                const std::string popup = mask.substr(0, mask.rfind('/'));
                const std::string part = PathNode(UiRoot(now), popup.substr(8));
                const std::string name = popup.substr(popup.rfind('/') + 1);
                const std::string close = TipClose(name, part);
                tap = round == 0 || close.empty() ? mask : popup + "/" + close;
            } else if (const size_t c = line.find(" reaches " + inPanel); wayBack && c != std::string::npos) {
                if (const size_t end = line.find(" instead", c); end != std::string::npos)
                    tap = line.substr(c + 9, end - c - 9);
            }
            if (tap.empty()) break;
            client.Send(reachLog.Tap(tap) + "wait frames 5\ndump\n");
            screen = client.NextScreen();
        }
        return screen;
    };
    bool ended = false;
    // Faults of the windows taps open above the panels, told once in the whole run.
    std::set<std::string> toldAbove;

    size_t index = 0;
    for (const Opener& o : openers) {
        const auto skip = std::find_if(std::begin(kSkipped), std::end(kSkipped),
                                       [&](const Skipped& s) { return s.opener == o.opener; });
        if (skip != std::end(kSkipped)) {
            // Its words need the context it opens in, but where it opens without it a finger
            // must reach what it shows all the same (in the first shard).
            if (only.empty() ? shard != 0 : !only.count(o.opener)) continue;
            currentWhere = o.opener;
            client.Send("log sweep: " + o.opener + "\n" + o.open + "wait seconds 1\ndump\n");
            std::string screen = client.NextScreen();
            for (const std::string& name : {o.templateName + "(Clone)", o.templateName}) {
                if (e2e::Node(UiRoot(screen), name).empty()) continue;
                swept.insert(o.opener);
                screen = closeTips(reach(o.opener, "UI Root/" + name));
                client.Send(closeNew(screen) + "wait seconds 1\ndump\n");
                client.NextScreen();
                missed(o.opener);
                break;
            }
            continue;
        }
        if (only.empty() ? int(index++ % kShards) != shard : !only.count(o.opener)) continue;
        swept.insert(o.opener);
        currentWhere = o.opener;
        client.Send("log sweep: " + o.opener + "\n" + o.open + "wait seconds 1\ndump\n");
        std::string screen = client.NextScreen();
        if (screen.empty()) {
            fault(o.opener, "the client ended (see its log)");
            ended = true;
            break;
        }
        const std::vector<std::string> shownPanels = Children(UiRoot(screen));
        std::string panel;
        for (const std::string& name : {o.templateName + "(Clone)", o.templateName})
            if (std::find(shownPanels.begin(), shownPanels.end(), name) != shownPanels.end()) panel = name;
        std::string part = e2e::Node(screen, o.templateName);
        if (part.empty()) part = e2e::Node(screen, o.templateName + "(Clone)");
        if (part.empty()) fault(o.opener, o.templateName + ": the panel did not open");
        else closeTips(reach(o.opener, "UI Root/" + panel));
        // A fault is told once, with the tap that showed it.
        std::set<std::string> told;
        auto check = [&](const std::string& dumpPart, std::set<std::string>& before, const std::string& after) {
            for (const Fault& f : LabelFaults(dumpPart, templateNames))
                if (before.insert(f.where + ": " + f.what).second) fault(o.opener, f.where + ": " + f.what + after);
        };
        check(part, told, "");
        // Every tab and button the panel shows, buttons first, so that each tab's page has its
        // buttons tapped before the next tab opens; what a tap opens above the panel is read
        // too and closed again.
        const std::vector<Tappable> tappables = panel.empty() ? std::vector<Tappable>{} : Tappables(o.templateName);
        std::set<std::string> tapped;
        const std::vector<std::string> dialogs = panel.empty() ? std::vector<std::string>{} : PanelDialogs(o.templateName);
        std::set<std::string> dialogsChecked;
        // The controls of the first row of each list a finger reaches on the page shown, each
        // tapped once (what a row opens: its menu, its details) before the next tab or button.
        std::vector<std::string> rowQueue;
        std::set<std::string> rowsSeen;
        int rowTaps = 0;
        // The tab whose page the taps are on (a panel a tap closed opens again on it).
        std::string lastTab;
        // The row controls a finger meets on the panel now (a row a tap folded away is none).
        auto rowsNow = [&] {
            const size_t from = e2e::ReadFile(errFile).size();
            client.Send("ui rows \"UI Root/" + panel + "\"\ndump\n");
            client.NextScreen();
            std::istringstream lines(e2e::ReadFile(errFile).substr(from));
            const std::string head = "row: UI Root/" + panel + "/";
            std::vector<std::string> out;
            for (std::string line; std::getline(lines, line);)
                if (const size_t at = line.find(head); at != std::string::npos) out.push_back(line.substr(at + head.size()));
            return out;
        };
        auto queueRows = [&] {
            for (const std::string& row : rowsNow())
                if (!Untapped(row, "") && rowsSeen.insert(row).second) rowQueue.push_back(row);
        };
        if (!part.empty()) queueRows();
        for (int taps = 0; taps < kMaxTaps + kMaxRowTaps && !part.empty(); ++taps) {
            const std::set<std::string> shown = NodePaths(part);
            const Tappable* next = nullptr;
            std::string nextPath;
            if (!rowQueue.empty() && rowTaps < kMaxRowTaps) {
                // A row queued before a tap folded its list (a category closed) is no longer
                // under a finger: it is tapped once it shows again.
                const std::vector<std::string> now = rowsNow();
                std::vector<std::string> met;
                for (const std::string& row : rowQueue)
                    if (std::find(now.begin(), now.end(), row) != now.end()) met.push_back(row);
                    else rowsSeen.erase(row);
                rowQueue = std::move(met);
            }
            if (!rowQueue.empty() && rowTaps < kMaxRowTaps) {
                nextPath = rowQueue.front();
                rowQueue.erase(rowQueue.begin());
                ++rowTaps;
            } else {
                for (const bool tab : {false, true}) {
                    for (const Tappable& t : tappables)
                        if (t.tab == tab && !tapped.count(t.path) && shown.count(panel + "/" + t.path)) {
                            next = &t;
                            break;
                        }
                    if (next) break;
                }
                if (!next || int(tapped.size()) >= kMaxTaps) break;
                tapped.insert(next->path);
                nextPath = next->path;
            }
            const std::string before = screen;
            const std::string after = " (after a tap on " + nextPath + ")";
            uncover("UI Root/" + panel + "/" + nextPath, panel, false);
            screen = step("log sweep: " + o.opener + " tap " + nextPath + "\n" + reachLog.Tap("UI Root/" + panel + "/" + nextPath));
            if (screen.empty()) {
                fault(o.opener, "the client ended" + after);
                ended = true;
                break;
            }
            if (screen.find("\n  - scene 3d 1 land_xsc\n") == std::string::npos) {
                fault(o.opener, "the tap left the main map" + after + ": give the sweep's untapped words its name");
                ended = true;
                break;
            }
            for (const std::string& child : Children(UiRoot(screen)))
                if (isNew(child) && child != panel) check(e2e::Node(UiRoot(screen), child), toldAbove, after);
            // What the tap opened outside the panel (a page of its own, a menu of the main screen)
            // lies above the panel and is laid out as a player meets it (what is gone by the time
            // the tips are closed is not looked at: "ui below" and "ui layout" find no object).
            {
                const std::vector<std::string> wasRoot = Children(UiRoot(before));
                const std::vector<std::string> wasMain = Children(e2e::Node(UiRoot(before), "Pad_MainGUI"));
                std::vector<std::string> opened;
                for (const std::string& child : Children(UiRoot(screen)))
                    if (child != panel && child != "ToolTipsManager" && isNew(child) &&
                        std::find(wasRoot.begin(), wasRoot.end(), child) == wasRoot.end())
                        opened.push_back("UI Root/" + child);
                for (const std::string& child : Children(e2e::Node(UiRoot(screen), "Pad_MainGUI")))
                    if (std::find(wasMain.begin(), wasMain.end(), child) == wasMain.end() &&
                        std::find(baselineMain.begin(), baselineMain.end(), child) == baselineMain.end())
                        opened.push_back("UI Root/Pad_MainGUI/" + child);
                // The tips a message of the stand-in raised meanwhile (a trade request) go first.
                screen = closeTips(screen);
                const bool panelShown = !e2e::Node(UiRoot(screen), panel).empty();
                std::string lines;
                for (const std::string& o2 : opened) {
                    if (PathNode(UiRoot(screen), o2.substr(8)).empty()) continue;
                    if (panelShown) lines += "ui below \"" + o2 + "\" \"UI Root/" + panel + "\"\n";
                    lines += "ui layout \"" + o2 + "\"\n";
                }
                if (!lines.empty()) {
                    client.Send(lines + "dump\n");
                    client.NextScreen();
                    missed(o.opener);
                }
            }
            screen = closeTips(screen);
            if (const std::string lines = closeNew(screen, panel); !lines.empty()) screen = step(lines);
            part = e2e::Node(UiRoot(screen), panel);
            if (part.empty()) {
                // The tap closed the panel: open it again for the rest, on the tab it was on.
                screen = step(o.open);
                part = e2e::Node(UiRoot(screen), panel);
                if (!part.empty() && !lastTab.empty() && lastTab != nextPath &&
                    NodePaths(part).count(panel + "/" + lastTab)) {
                    screen = step(reachLog.Tap("UI Root/" + panel + "/" + lastTab));
                    part = e2e::Node(UiRoot(screen), panel);
                }
            }
            if (next && next->tab) lastTab = next->path;
            // What the tap showed (another tab's page, say) a finger must reach too, and the rows
            // it filled in are tapped next.
            if (!part.empty()) {
                closeTips(reach(o.opener, "UI Root/" + panel));
                if (rowTaps < kMaxRowTaps) queueRows();
            }
            // A dialog of the panel the tap raised is met as a finger meets it: what it shows takes
            // a finger, nothing of the panel or the screen behind it does.
            for (const std::string& d : dialogs)
                if (!part.empty() && !shown.count(panel + "/" + d) && NodePaths(part).count(panel + "/" + d) &&
                    dialogsChecked.insert(d).second) {
                    missed(o.opener);
                    swept.insert(o.opener + " dialog " + d);
                    closeTips(reach(o.opener + " dialog " + d, "UI Root/" + panel + "/" + d));
                }
            check(part, told, after);
        }
        if (ended) break;
        // The way back: the panel's close button (or what the table of other ways back names),
        // reached by a finger, takes it away.
        const WayBack* other = panel.empty() ? nullptr : FindWayBack(panel);
        // Only the panel's window has a way back, and it is shut: nothing to take away.
        const bool shut = other && !other->window.empty() &&
                          !NodePaths(part).count(panel + "/" + std::string(other->window));
        const std::string back = panel.empty() || shut ? std::string() : wayBack(panel, part);
        if (!panel.empty() && !shut && back.empty()) fault(o.opener, panel + ": no close button, no way back");
        screen = closeTips(screen);
        // A pop-up of the panel a tap left open over its close button goes first.
        // (For a way back beside the panel's body: what covers the panel's own mask.)
        std::string backControl = panel.empty() ? std::string() : CloseButton(panel, part);
        if (backControl.empty() && other && other->control.empty() && NodePaths(part).count(panel + "/Mask"))
            backControl = "Mask";
        if (!backControl.empty())
            if (std::string uncovered = uncover("UI Root/" + panel + "/" + backControl, panel, true); !uncovered.empty())
                screen = std::move(uncovered);
        // A second for the panel to go (some fly away first).
        client.Send(closeNew(screen) + "wait seconds 1\ndump\n");
        const std::string after = client.NextScreen();
        if (!back.empty()) {
            const std::string left = e2e::Node(UiRoot(after), panel);
            const bool open = other && !other->window.empty()
                                  ? NodePaths(left).count(panel + "/" + std::string(other->window)) != 0
                                  : !left.empty();
            const std::string button = CloseButton(panel, part);
            if (open)
                fault(o.opener, panel + (button.empty() ? ": its way back" : ": its close button " + button) +
                                    " leaves it open");
            else
                mainBack(o.opener);
        }
        missed(o.opener);
    }
    // Every app button of the main screen: it opens its panel or shows its gate tip.
    std::vector<std::string> apps;
    for (const char* grid : kAppGrids) {
        std::string part = e2e::Node(main, "Pad_MainGUI");
        for (size_t from = 0, cut; from < std::string_view(grid).size(); from = cut + 1) {
            cut = std::string_view(grid).find('/', from);
            if (cut == std::string_view::npos) cut = std::string_view(grid).size();
            part = e2e::Node(part, std::string(grid + from, grid + cut));
        }
        for (const std::string& app : Children(part)) apps.push_back(std::string(grid) + "/" + app);
    }
    EXPECT_GE(apps.size(), 10u) << "the main screen's apps were not found";
    std::set<std::string> templateOfOpener, reachedByApp;
    for (const Opener& o : openers) templateOfOpener.insert(o.templateName), templateOfOpener.insert(o.templateName + "(Clone)");
    for (size_t i = size_t(shard); i < apps.size() && !ended && only.empty(); i += kShards) {
        const std::string& app = apps[i];
        swept.insert("app " + app);
        currentWhere = "app " + app;
        client.Send("dump\n");
        const std::string before = UiRoot(client.NextScreen());
        client.Send("log sweep: app " + app + "\n" + reachLog.Tap("UI Root/Pad_MainGUI/" + app) + "wait seconds 1\ndump\n");
        const std::string screen = client.NextScreen();
        const std::string where = "app " + app;
        missed(where);
        if (screen.empty()) {
            fault(where, "the client ended (see its log)");
            break;
        }
        const std::string root = UiRoot(screen);
        const std::vector<std::string> was = Children(before);
        bool opened = false;
        for (const std::string& child : Children(root))
            if (std::find(was.begin(), was.end(), child) == was.end()) opened = true;
        // A gate tip is a label in words on an object the screen did not have before the tap
        // (a new pop-up bubble), or new words in the pop-up tip: a count-down or a loading mark
        // that moved on in a window already open is none.
        std::map<std::string, int> paths;
        std::set<std::pair<std::string, std::string>> shown;
        for (const Label& l : Labels(before)) ++paths[l.path], shown.emplace(l.path, l.text);
        bool tip = false;
        for (const Label& l : Labels(root)) {
            const bool words = std::any_of(l.text.begin(), l.text.end(), [](char c) { return (c & 0x80) != 0; });
            if (!words) continue;
            if (--paths[l.path] < 0) tip = true;
            if (l.path.find("ToolPopTip/") != std::string::npos && !shown.count({l.path, l.text})) tip = true;
        }
        if (!opened && !tip) fault(where, "neither a panel nor a tip came");
        // A panel the button opened that the opener table does not list (the bag, say): a finger
        // must reach what it shows, once in the run.
        for (const std::string& child : Children(root))
            if (std::find(was.begin(), was.end(), child) == was.end() && !templateOfOpener.count(child) &&
                reachedByApp.insert(child).second)
                reach(where, "UI Root/" + child);
        // A second for what the button opened to go (a panel's close may animate first), so
        // that the next app's tap meets the main screen.
        client.Send(closeNew(closeTips(screen)) + "wait seconds 1\ndump\n");
        client.NextScreen();
        missed(where);
        mainBack(where);
    }
    // Every tip the "ui tip" verb raises, as a finger meets it over the main screen: its words,
    // what a finger reaches of it, nothing of the main screen or the map through it, and its
    // way out (its close, cancel or OK button, or what the table of other ways out names) takes
    // it away and gives the main screen back.
    const std::vector<std::string> tipNames = TipNames();
    EXPECT_GE(tipNames.size(), 10u) << "the tip verb's table was not read";
    for (size_t i = 0; i < tipNames.size() && !ended; ++i) {
        const std::string& tip = tipNames[i];
        const std::string where = "tip " + tip;
        if (only.empty() ? int(i % kShards) != shard : !only.count(where)) continue;
        currentWhere = where;
        swept.insert(where);
        tipsChecked.insert(tip);
        const std::string screen = step("log sweep: " + where + "\nui tip " + tip + "\n");
        if (screen.empty()) {
            fault(where, "the client ended (see its log)");
            ended = true;
            break;
        }
        const std::string path = "UI Root/ToolTipsManager/" + tip;
        const std::string part = e2e::Node(e2e::Node(UiRoot(screen), "ToolTipsManager"), tip);
        if (part.empty()) {
            fault(where, "the tip did not show");
            missed(where);
            continue;
        }
        std::set<std::string> told;
        for (const Fault& f : LabelFaults(part, templateNames))
            if (told.insert(f.where + ": " + f.what).second) fault(where, f.where + ": " + f.what);
        reach(where, path);
        const auto other = std::find_if(std::begin(kTipWayOuts), std::end(kTipWayOuts),
                                        [&](const TipWayOut& w) { return w.tip == tip; });
        std::string out;
        if (other != std::end(kTipWayOuts))
            out = other->control.empty() ? std::string(kBesideTap)
                  : other->control == "-" ? "ui tip " + tip + " off\n"
                                          : reachLog.Tap(path + "/" + std::string(other->control));
        else if (const std::string button = TipClose(tip, part); !button.empty())
            out = reachLog.Tap(path + "/" + button);
        std::string after;
        if (out.empty()) {
            fault(where, "no way out: no close, cancel or OK button");
        } else {
            after = step(out);
            if (!e2e::Node(e2e::Node(UiRoot(after), "ToolTipsManager"), tip).empty())
                fault(where, "its way out leaves it open");
        }
        // A tip that stays is put away, so that the next one meets the main screen.
        if (after.empty() || !e2e::Node(e2e::Node(UiRoot(after), "ToolTipsManager"), tip).empty())
            after = step("ui tip " + tip + " off\n");
        client.Send(closeNew(closeTips(after)) + "wait seconds 1\ndump\n");
        client.NextScreen();
        missed(where);
        if (!out.empty()) mainBack(where);
    }
    // Every pop-up of the main screen, raised by its button: what a finger reaches of it, nothing
    // of the main screen or the map beside it, and its way out gives the main screen back.
    for (size_t i = 0; i < std::size(kMainPopups) && !ended; ++i) {
        const MainPopup& p = kMainPopups[i];
        const std::string name(p.popup.substr(p.popup.rfind('/') + 1));
        const std::string where = "pop-up " + name;
        if (only.empty() ? int((i + 3) % kShards) != shard : !only.count(where)) continue;
        currentWhere = where;
        swept.insert(where);
        const std::string path = "UI Root/Pad_MainGUI/" + std::string(p.popup);
        const std::string screen =
            step("log sweep: " + where + "\n" + reachLog.Tap("UI Root/Pad_MainGUI/" + std::string(p.opener)));
        std::string part = e2e::Node(UiRoot(screen), "Pad_MainGUI");
        for (size_t from = 0, cut; from < p.popup.size(); from = cut + 1) {
            cut = p.popup.find('/', from);
            if (cut == std::string_view::npos) cut = p.popup.size();
            part = e2e::Node(part, std::string(p.popup.substr(from, cut - from)));
        }
        if (part.empty()) {
            fault(where, "the pop-up did not show");
            missed(where);
            continue;
        }
        std::set<std::string> told;
        for (const Fault& f : LabelFaults(part, templateNames))
            if (told.insert(f.where + ": " + f.what).second) fault(where, f.where + ": " + f.what);
        reach(where, path, p.with.empty() ? std::string() : "UI Root/Pad_MainGUI/" + std::string(p.with));
        std::string out;
        if (p.close == "=") out = reachLog.Tap("UI Root/Pad_MainGUI/" + std::string(p.opener));
        else if (!p.close.empty()) out = reachLog.Tap(path + "/" + std::string(p.close));
        else if (const std::string button = TipClose(name, part); !button.empty()) out = reachLog.Tap(path + "/" + button);
        const bool noWayOut = out.empty();
        if (noWayOut) {
            // The sweep goes on past it: its button again.
            fault(where, "no way out: no close, cancel or OK button");
            out = reachLog.Tap("UI Root/Pad_MainGUI/" + std::string(p.opener));
        }
        const std::string after = step(out);
        if (!noWayOut && !p.slides && !e2e::Node(UiRoot(after), "Pad_MainGUI").empty()) {
            std::string left = e2e::Node(UiRoot(after), "Pad_MainGUI");
            for (size_t from = 0, cut; from < p.popup.size(); from = cut + 1) {
                cut = p.popup.find('/', from);
                if (cut == std::string_view::npos) cut = p.popup.size();
                left = e2e::Node(left, std::string(p.popup.substr(from, cut - from)));
            }
            if (!left.empty()) fault(where, "its way out leaves it open");
        }
        client.Send(closeNew(closeTips(after)) + "wait seconds 1\ndump\n");
        client.NextScreen();
        missed(where);
        if (!noWayOut) mainBack(where);
    }
    // Every road of several steps: each step's control shows, and the main screen is back at its end.
    for (size_t i = 0; i < std::size(kRoads) && !ended; ++i) {
        const Road& road = kRoads[i];
        const std::string where = "road " + std::string(road.name);
        if (only.empty() ? int((i + 4) % kShards) != shard : !only.count(where)) continue;
        currentWhere = where;
        swept.insert(where);
        client.Send("log sweep: " + where + "\ndump\n");
        std::string screen = client.NextScreen();
        bool whole = true;
        for (size_t n = 0; n < road.taps.size() && whole; ++n) {
            const std::string_view tap = road.taps[n];
            if (tap.find(' ') != std::string_view::npos) {
                // A script line of the road's own.
                screen = step(std::string(tap) + "\n");
                if (screen.empty()) {
                    fault(where, "the client ended (see its log)");
                    ended = true;
                    whole = false;
                }
                continue;
            }
            const std::string top(tap.substr(0, tap.find('/')));
            // A tip of the tips layer the road taps is checked first, as a finger meets it.
            if (top == "ToolTipsManager") {
                const std::string tip(tap.substr(top.size() + 1, tap.find('/', top.size() + 1) - top.size() - 1));
                const std::string part = e2e::Node(e2e::Node(UiRoot(screen), "ToolTipsManager"), tip);
                if (!part.empty()) checkTip(tip, part, true);
            }
            std::string shown;
            for (const std::string& name : {top, top + "(Clone)"})
                if (!e2e::Node(UiRoot(screen), name).empty()) shown = name;
            if (shown.empty()) {
                fault(where, "step " + std::to_string(n + 1) + ": " + std::string(tap) + " is not shown");
                whole = false;
                break;
            }
            screen = step(reachLog.Tap("UI Root/" + shown + std::string(tap.substr(top.size()))));
            if (screen.empty()) {
                fault(where, "the client ended (see its log)");
                ended = true;
                whole = false;
            }
        }
        if (ended) break;
        if (whole) mainBack(where);
        client.Send(closeNew(closeTips(screen)) + "wait seconds 1\ndump\n");
        client.NextScreen();
        missed(where);
    }
    // The main screen itself, before and after auto-fight is switched on (its bottom tips and the
    // toggle's caption change), in the first shard.
    if (shard == 0 && !ended && only.empty()) {
        std::set<std::string> told;
        const std::string autoTog = "UI Root/Pad_MainGUI/Group2/Right/AutoTogBtn";
        for (const char* step : {"", "on", "off"}) {
            const std::string where = std::string("main screen") + (*step ? std::string(" auto-fight ") + step : "");
            swept.insert(where);
            client.Send(std::string(*step ? reachLog.Tap(autoTog) + "wait seconds 1\n" : "") + "log sweep: " + where +
                        "\ndump\n");
            const std::string screen = client.NextScreen();
            missed(where);
            for (const Fault& f : LabelFaults(e2e::Node(UiRoot(screen), "Pad_MainGUI"), templateNames))
                if (told.insert(f.where + ": " + f.what).second) fault(where, f.where + ": " + f.what);
        }
    }
    client.Send("quit\n");
    client.Close();
    client.NextScreen(5000);
    // The whole run beside the test, for whoever reads the fault list.
    const std::string suffix = "_" + std::to_string(shard) + ".txt";
    std::ofstream("sweep_screens" + suffix) << client.all();
    const std::string err = e2e::ReadFile(errFile);
    std::ofstream("sweep_log" + suffix) << err;
    // Error lines, by the panel opened or the tap made last before them.
    std::istringstream lines(err);
    std::string current = "(login road)";
    for (std::string line; std::getline(lines, line);) {
        if (const size_t at = line.find("sweep: "); at != std::string::npos) current = line.substr(at + 7);
        else if (line.find("[Error]") != std::string::npos) fault(current, "log: " + line);
    }
    const std::set<std::string> open = OpenFaults();
    std::set<std::string> seen;
    std::string report;
    size_t count = 0;
    for (const auto& [where, list] : faults) {
        std::string lines;
        for (const auto& [what, times] : list) {
            const std::string key = OpenFaultKey(where, what);
            seen.insert(key);
            if (open.count(key)) continue;
            lines += "    " + what + (times > 1 ? "  (x" + std::to_string(times) + ")" : "") + "\n";
            count += size_t(times);
        }
        if (!lines.empty()) report += where + ":\n" + lines;
    }
    {
        // Every key seen, for the list of open faults.
        std::ofstream keys("sweep_keys" + suffix);
        for (const std::string& key : seen) keys << key << "\n";
    }
    EXPECT_EQ(count, 0u) << count << " faults (screens: sweep_screens" << suffix << ", log: sweep_log" << suffix
                         << " beside the test; keys for the list of open faults: where | what):\n"
                         << report;
    // A listed fault of a panel this shard swept that did not show is mended: drop it.
    std::string mended;
    for (const std::string& key : open) {
        const std::string where = key.substr(0, key.find(" | "));
        const std::string panel = where.substr(0, where.find(" tap "));
        if ((swept.count(where) || swept.count(panel)) && !seen.count(key)) mended += "    " + key + "\n";
    }
    EXPECT_TRUE(mended.empty() || ended) << "open faults no longer seen (remove them from open_faults.txt):\n" << mended;
}

INSTANTIATE_TEST_SUITE_P(Shards, PanelSweep, ::testing::Range(0, kShards));

// The main screen of a role at a level: a finger reaches every control it shows.
class MainScreenAtLevel : public PanelSweep {
protected:
    void AFingerReachesEveryControlItShows() {
        const fs::path errFile = tmp / "stderr.txt";
        DrivenClient client(Command(errFile));
        const std::string main = LogIn(client, errFile);
        if (main.empty()) return;
        ReachLog reachLog(errFile);
        reachLog.Next();
        client.Send("ui reach \"UI Root/Pad_MainGUI\"\ndump\n");
        client.NextScreen();
        std::string faults;
        for (const auto& [control, why] : reachLog.Next()) faults += "    " + control + ": " + why + "\n";
        EXPECT_NE(e2e::ReadFile(errFile).find("reach: UI Root/Pad_MainGUI: "), std::string::npos)
            << "the reach check did not run over the main screen";
        client.Send("quit\n");
        client.Close();
        client.NextScreen(5000);
        EXPECT_TRUE(faults.empty()) << "controls a finger cannot use at level " << roleLevel << ":\n" << faults;
    }
};

// A new player's main screen (level 1: few apps, the skill pad's locks, the first task).
class MainScreenAtLevelOne : public MainScreenAtLevel {
protected:
    MainScreenAtLevelOne() { roleLevel = "1"; }
};

TEST_F(MainScreenAtLevelOne, AFingerReachesEveryControl) { AFingerReachesEveryControlItShows(); }

// A seasoned player's main screen (level 50: the app grid unfolded with most of its apps, the
// skill pad unlocked).
class MainScreenAtLevelFifty : public MainScreenAtLevel {
protected:
    MainScreenAtLevelFifty() { roleLevel = "50"; }
};

TEST_F(MainScreenAtLevelFifty, AFingerReachesEveryControl) { AFingerReachesEveryControlItShows(); }

// The login, server and role screens a new session passes: a finger reaches every control of
// each page as it shows (the login page, the server page, the server list, the role choice and
// the role creation with its camp dialog's page).
TEST_F(PanelSweep, TheLoginServerAndRoleScreensTakeAFingerOnEveryControl) {
    const fs::path errFile = tmp / "stderr.txt";
    DrivenClient client(Command(errFile));
    ReachLog reachLog(errFile);
    std::string faults;
    int pages = 0;
    auto page = [&](const std::string& name, const std::string& lines) {
        client.Send(lines + "ui reach \"UI Root\"\ndump\n");
        const std::string screen = client.NextScreen();
        ++pages;
        for (const auto& [control, why] : reachLog.Next()) faults += "    " + name + ": " + control + ": " + why + "\n";
        return screen;
    };
    page("login page", "wait until scene LoginStep timeout 60\nwait frames 2\n");
    page("server page", "type into \"UI Root/LoginPanel/login/Account\" \"player01\"\n"
                        "type into \"UI Root/LoginPanel/login/Password\" \"pw-123456\"\n"
                        "tap \"UI Root/LoginPanel/login/BtnLogin\"\nwait until screen \"测试服\" timeout 300\n");
    page("server list", "tap \"UI Root/LoginPanel/waitPanel/BtnSelectServer\"\nwait frames 10\n");
    const std::string choose =
        page("role choice", "tap \"UI Root/LoginPanel/server/BtnClose\"\nwait frames 10\n"
                            "tap \"UI Root/LoginPanel/waitPanel/BtnEnter\"\nwait until scene CharBuilder timeout 300\n"
                            "wait until state Charbuilder timeout 300\nwait seconds 3\n");
    // An empty slot opens the creation page.
    std::string slot;
    for (const char* name : {"char_creat_1", "char_creat_0"})
        if (choose.find(std::string(name) + "/\n") != std::string::npos) slot = name;
    ASSERT_FALSE(slot.empty()) << "the role choice shows no empty slot\n" << choose;
    const std::string create =
        page("role creation", "tap \"UI Root/CharacterBuilder/ChoosePage/" + slot + "\"\nwait seconds 2\n");
    EXPECT_NE(create.find("CreatePage/"), std::string::npos) << create;
    client.Send("quit\n");
    client.Close();
    client.NextScreen(5000);
    // Each page's check ran.
    const std::string log = e2e::ReadFile(errFile);
    int checks = 0;
    for (size_t at = log.find("reach: UI Root: "); at != std::string::npos; at = log.find("reach: UI Root: ", at + 1))
        ++checks;
    EXPECT_EQ(pages, 5);
    EXPECT_EQ(checks, 5) << log.substr(0, 4000);
    EXPECT_TRUE(faults.empty()) << "controls a finger cannot use:\n" << faults;
}

}  // namespace
