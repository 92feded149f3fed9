// The built game_client into the demo world on its virtual clock, against the login service and
// the game server's demo-world session on loopback; each step read from the screen dump.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/scene.pb.h"

namespace {

namespace fs = std::filesystem;
using Frame = peers::GameServerStandIn::Frame;
using e2e::Quoted;
using e2e::ReadFile;

constexpr int32_t kReqAroundData = 2013;

class MapRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game);
    }

    int Run(const std::string& script, std::string* out, std::string* err) {
        return RunClient(script, out, err, "--log-level debug");
    }

    std::vector<int32_t> Ids() {
        std::vector<int32_t> ids;
        for (const Frame& f : game.Received()) ids.push_back(f.id);
        return ids;
    }
};

// The lines of a screen from the panel's group (a line ending in name) to the end of the
// screen; empty when the panel is not on it.
std::string Section(const std::string& screen, const std::string& name) {
    const size_t at = screen.find(name + "\n");
    return at == std::string::npos ? std::string() : screen.substr(at);
}

// The panel draws a path of at least two points under its "Path" node.
bool PathLine(const std::string& screen, const std::string& panel) {
    const std::string s = Section(screen, panel);
    const size_t path = s.find("Path/\n");
    if (path == std::string::npos) return false;
    const size_t line = s.find("line ", path);
    if (line == std::string::npos || line > s.find("/\n", path + 6)) return false;
    return std::atoi(s.c_str() + line + 5) >= 2;
}

// The dump holds a group named child inside the first group named parent (the tree's groups
// are indented two spaces a level).
bool InGroup(const std::string& text, const std::string& parent, const std::string& child) {
    size_t at = text.find(parent + "/\n");
    if (at == std::string::npos) return false;
    const size_t lineStart = text.rfind('\n', at) + 1;
    const size_t depth = at - lineStart;
    if (text.find_first_not_of(' ', lineStart) != at) return false;
    for (size_t line = text.find('\n', at) + 1; line < text.size() && line != 0;) {
        const size_t end = text.find('\n', line);
        const std::string l = text.substr(line, end == std::string::npos ? std::string::npos : end - line);
        const size_t indent = l.find_first_not_of(' ');
        if (indent != std::string::npos && l.back() == '/' && l.compare(indent, 2, "- ") != 0) {
            if (indent <= depth) return false;
            if (l.substr(indent) == child + "/") return true;
        }
        if (end == std::string::npos) break;
        line = end + 1;
    }
    return false;
}

// The lines of the first group named name (its own line and those indented under it); empty
// when there is none.
std::string Node(const std::string& text, const std::string& name) {
    for (size_t at = text.find(name + "/\n"); at != std::string::npos; at = text.find(name + "/\n", at + 1)) {
        const size_t lineStart = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
        if (text.find_first_not_of(' ', lineStart) != at) continue;
        const size_t depth = at - lineStart;
        size_t end = text.find('\n', at) + 1;
        while (end < text.size()) {
            const size_t next = text.find('\n', end);
            const std::string l = text.substr(end, next == std::string::npos ? std::string::npos : next - end);
            const size_t indent = l.find_first_not_of(' ');
            if (indent != std::string::npos && indent <= depth) break;
            if (next == std::string::npos) return text.substr(lineStart);
            end = next + 1;
        }
        return text.substr(lineStart, end - lineStart);
    }
    return {};
}

// Every screen of the run, in order.
std::vector<std::string> Screens(const std::string& out) {
    std::vector<std::string> screens;
    for (size_t at = out.find("=== screen"); at != std::string::npos;) {
        const size_t next = out.find("=== screen", at + 1);
        screens.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

TEST_F(MapRoad, FirstMapSmallMapLineChangeWorldMapAndTransfers) {
    std::string out, err;
    ASSERT_EQ(Run("map_road.txt", &out, &err), 0) << err << "\n" << out;
    // The big map and the world map (with a map's NPC list open) take a finger on every
    // control they show.
    for (const std::string panel : {"mapPanel", "Pad_WorldMap"}) {
        std::string unreached;
        const std::string each = "reach: UI Root/" + panel + "/";
        for (size_t at = err.find(each); at != std::string::npos; at = err.find(each, at + 1))
            unreached += err.substr(at, err.find('\n', at) - at) + "\n";
        EXPECT_NE(err.find("reach: UI Root/" + panel + ": 0 controls a finger cannot use"), std::string::npos)
            << panel << ":\n" << unreached;
    }
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 9u) << out;  // the nine dumps, then the screen at exit
    auto has = [&](size_t i, const std::string& text) { return screens[i].find(text) != std::string::npos; };

    // Map 1: its scene, its walk grid, the safe area at the spawn point and the exit's portal.
    EXPECT_TRUE(has(0, "map 1 line 1")) << screens[0];
    EXPECT_TRUE(has(0, "scene 3d 1 land_xsc")) << screens[0];
    EXPECT_TRUE(has(0, "grid block 1001 80x80 cells, 2000x2000 units")) << screens[0];
    EXPECT_TRUE(has(0, "safe area inside, 1 on the map")) << screens[0];
    EXPECT_TRUE(has(0, "effect delivery \"落叶林\"")) << "the exit's portal carries its destination's name\n" << screens[0];
    // Its day-night clock at the virtual clock's start of the day (just after midnight, turning to
    // day), with the scene's bloom values; the map's light takes the scene's "MainLight".
    EXPECT_TRUE(has(0, "weather dawn blend ")) << screens[0];
    EXPECT_TRUE(has(0, " bloom 0.60/0.70")) << screens[0];
    EXPECT_TRUE(has(0, "light 50.00,170.00,0.00")) << screens[0];

    // The small map after the change to line 2: the label follows the server's answer.
    EXPECT_TRUE(has(1, "Pad_Map/")) << screens[1];
    EXPECT_TRUE(has(1, "label \"新手村\"")) << screens[1];
    EXPECT_TRUE(has(1, "label \"当前2线\"")) << screens[1];
    EXPECT_TRUE(has(1, "map 1 line 2")) << screens[1];
    // Its picture and markers: the player, the map link and the boss of map 1, each drawn with
    // the main screen's mini map's icon of its kind, none with a stand-in character.
    EXPECT_TRUE(has(1, "texture \"land_xsc\"")) << screens[1];
    for (const char* marker : {"player/\n", "link_1002/\n", "boss_1101/\n"})
        EXPECT_TRUE(has(1, marker)) << marker << "\n" << screens[1];
    const std::string smallMap = Section(screens[1], "Pad_Map/");
    for (const char* icon : {"player", "link_1002", "boss_1101"}) {
        const std::string marker = Node(smallMap, icon);
        EXPECT_FALSE(marker.empty()) << icon << "\n" << smallMap;
        EXPECT_EQ(marker.find("label \""), std::string::npos) << icon << "\n" << marker;
    }
    EXPECT_NE(Node(smallMap, "player").find("sprite \"小地图自己\""), std::string::npos) << smallMap;
    EXPECT_NE(Node(smallMap, "link_1002").find("sprite \"小地图传送\""), std::string::npos) << smallMap;
    EXPECT_NE(Node(smallMap, "boss_1101").find("sprite \"小地图boss\""), std::string::npos) << smallMap;
    // The monster page lists the boss with its level.
    EXPECT_TRUE(has(2, "lv. 20  山贼头目")) << screens[2];

    // A tap on the small map's picture (its corner, in the wall) walks the player toward it
    // through auto-play: the path still to walk is drawn and the target marked.
    EXPECT_TRUE(has(3, "EndSprite/")) << screens[3];
    EXPECT_TRUE(PathLine(screens[3], "Pad_Map/")) << screens[3];

    // The large map panel: the current map's name and line, its picture with the player, the
    // NPC, the map link and the boss marked, the map list, and its own path
    // after a tap on its picture.
    const std::string big = Section(screens[4], "mapPanel/");
    ASSERT_FALSE(big.empty()) << screens[4];
    for (const char* text : {"label \"当前：新手村\"", "label \"新手村2线(当前)\"", "texture \"land_xsc\"", "player/\n",
                             "npc_1001/\n", "link_1002/\n", "boss_1101/\n", "map_1/\n", "map_2/\n"})
        EXPECT_TRUE(big.find(text) != std::string::npos) << text << "\n" << big;
    // Its markers too are the mini map's icons of their kinds.
    for (const auto& [marker, icon] : {std::pair{"player", "小地图自己"}, std::pair{"npc_1001", "小地图npc"},
                                       std::pair{"link_1002", "小地图传送"}, std::pair{"boss_1101", "小地图boss"}}) {
        const std::string node = Node(Section(big, "MiniMapPanel/"), marker);
        EXPECT_NE(node.find(std::string("sprite \"") + icon + "\""), std::string::npos) << marker << "\n" << big;
        EXPECT_EQ(node.find("label \""), std::string::npos) << marker << "\n" << node;
    }
    EXPECT_TRUE(PathLine(screens[4], "mapPanel/")) << big;
    // The path is drawn inside the container a drag moves, with the picture and its markers.
    EXPECT_TRUE(InGroup(big, "DragPanel", "Path")) << big;
    EXPECT_TRUE(InGroup(big, "DragPanel", "map_land_xsc")) << big;
    // Its world view: the entries of the shown maps, and the tapped one's introduction.
    const std::string world = Section(screens[5], "WorldView/");
    for (const char* text : {"land_xsc/\n", "land_ly/\n", "label \"welcom to落叶林\""})
        EXPECT_TRUE(world.find(text) != std::string::npos) << text << "\n" << screens[5];

    // The world map with map 2 opened: its NPC rows of type 1.
    EXPECT_TRUE(has(6, "Pad_WorldMap/")) << screens[6];
    EXPECT_TRUE(has(6, "label \"落叶林\"")) << screens[6];
    EXPECT_TRUE(has(6, "车夫")) << screens[6];
    EXPECT_TRUE(has(6, "药师")) << screens[6];
    EXPECT_TRUE(has(6, "sprite \"worldmap_2\"")) << "each entry's icon shows its record's sprite\n" << screens[6];

    // After the transfer: map 2 with its own scene and grid.
    EXPECT_TRUE(has(7, "map 2 line 1")) << screens[7];
    EXPECT_TRUE(has(7, "scene 3d 2 land_ly")) << screens[7];
    EXPECT_TRUE(has(7, "grid block 1002 60x60 cells, 1500x1500 units")) << screens[7];

    // The texture map: its picture shown, map 2's scene kept under it.
    EXPECT_TRUE(has(8, "map 3 line 1")) << screens[8];
    EXPECT_TRUE(has(8, "scene texture 3 texmap_3 shown 1000x1000, 3d 2 land_ly kept")) << screens[8];
    EXPECT_TRUE(has(8, "grid block 1003 40x40 cells")) << screens[8];

    std::vector<int32_t> ids = Ids();
    auto count = [&](int32_t id) { return std::count(ids.begin(), ids.end(), id); };
    EXPECT_GE(count(kReqAroundData), 2) << err;
    EXPECT_EQ(count(2010), 1) << "one C_CHANGE_LINE";
    EXPECT_EQ(count(2014), 2) << "two C_MAP_TRANSFER";
    for (const Frame& f : game.Received())
        if (f.id == 2010) EXPECT_EQ(f.payload, (std::vector<uint8_t>{0x08, 0x02})) << "line 2";
}

// The local place ("geometry pos=(x, y, z)") of the first object named name in the text.
bool PlaceOf(const std::string& text, const std::string& name, float* x, float* y) {
    const size_t at = text.find(" " + name + "/\n");
    if (at == std::string::npos) return false;
    const size_t pos = text.find("geometry pos=(", at);
    if (pos == std::string::npos || pos > text.find("/\n", at + name.size() + 3)) return false;
    return std::sscanf(text.c_str() + pos, "geometry pos=(%f, %f", x, y) == 2;
}

// The enlarged small map as a finger meets it: its picture is larger than its clip, a drag on it
// moves it (the map link comes into view, the player's marker leaves it) and a tap after the
// drag on the map link's marker walks the player to that spot of the map.
// The toggle's state line under a tab of the small map ("toggle on" or "toggle off").
std::string TabState(const std::string& screen, const std::string& tab) {
    const std::string s = Section(screen, "Pad_Map/");
    const size_t at = s.find(" " + tab + "/\n");
    if (at == std::string::npos) return {};
    const size_t toggle = s.find("- toggle ", at);
    return toggle == std::string::npos ? std::string() : s.substr(toggle + 2, s.find('\n', toggle) - toggle - 2);
}

// The small map opened again after its monster tab was left on is on its NPC tab, listing NPCs;
// a finger on its arrow button folds the list area and shows the second arrow, and again opens
// it with the first arrow back.
TEST_F(MapRoad, TheSmallMapReopensOnItsNpcTabAndItsArrowButtonFoldsTheList) {
    std::string out, err;
    ASSERT_EQ(Run("map_tabs.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_EQ(TabState(screens[0], "npcBtn"), "toggle on") << screens[0];
    EXPECT_EQ(TabState(screens[0], "monsterBtn"), "toggle off") << screens[0];
    const std::string reopened = Section(screens[0], "Pad_Map/");
    EXPECT_NE(reopened.find("ListArea/"), std::string::npos) << reopened;
    EXPECT_NE(reopened.find("npc_0/"), std::string::npos) << reopened;
    EXPECT_EQ(reopened.find("山贼头目"), std::string::npos) << "the monster list is not shown\n" << reopened;
    EXPECT_NE(reopened.find("label \"收起\""), std::string::npos) << reopened;
    EXPECT_EQ(reopened.find("label \"展开\""), std::string::npos) << reopened;
    // Folded: no list area, the second arrow.
    const std::string folded = Section(screens[1], "Pad_Map/");
    EXPECT_EQ(folded.find("ListArea/"), std::string::npos) << folded;
    EXPECT_NE(folded.find("label \"展开\""), std::string::npos) << folded;
    EXPECT_EQ(folded.find("label \"收起\""), std::string::npos) << folded;
    // Open again: the list area and the first arrow.
    const std::string opened = Section(screens[2], "Pad_Map/");
    EXPECT_NE(opened.find("ListArea/"), std::string::npos) << opened;
    EXPECT_NE(opened.find("label \"收起\""), std::string::npos) << opened;
    EXPECT_EQ(opened.find("label \"展开\""), std::string::npos) << opened;
}

TEST_F(MapRoad, TheEnlargedSmallMapMovesUnderAFingersDragAndATapAfterItWalksToTheTappedSpot) {
    std::string out, err;
    ASSERT_EQ(RunClient("map_drag.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const std::string before = Section(Section(screens[0], "Pad_Map/"), "Scroll/");
    const std::string after = Section(Section(screens[1], "Pad_Map/"), "Scroll/");
    ASSERT_FALSE(before.empty()) << screens[0];
    ASSERT_FALSE(after.empty()) << screens[1];
    // Enlarged: the player's marker in the clip, the map link at the picture's right out of it.
    EXPECT_NE(before.find("sprite \"小地图自己\""), std::string::npos) << before;
    EXPECT_EQ(before.find("sprite \"小地图传送\""), std::string::npos) << before;
    // Dragged to the left: the link came in, the player went out.
    EXPECT_NE(after.find("sprite \"小地图传送\""), std::string::npos) << after;
    EXPECT_EQ(after.find("sprite \"小地图自己\""), std::string::npos) << after;
    // The tap on the link's marker after the drag walked toward it: the path drawn and the target
    // marked where the link lies on the picture (texture units; the picture sits 8, 7 into its
    // container, so the marked spot lies that far from the marker).
    const std::string walked = Section(screens[2], "Pad_Map/");
    EXPECT_TRUE(PathLine(screens[2], "Pad_Map/")) << walked;
    float lx = 0, ly = 0, ex = 0, ey = 0;
    ASSERT_TRUE(PlaceOf(walked, "link_1002", &lx, &ly)) << walked;
    ASSERT_TRUE(PlaceOf(walked, "EndSprite", &ex, &ey)) << walked;
    EXPECT_LT(std::hypot(ex - lx, ey - ly), 12.0f) << "link at " << lx << "," << ly << ", target at " << ex << "," << ey;
}

// The large map panel's picture under a finger: a drag moves the map (its container, with the
// markers on it) after the finger, and no farther than the borders its template gives it.
TEST_F(MapRoad, TheLargeMapsPictureFollowsAFingersDragInsideItsBorders) {
    std::string out, err;
    ASSERT_EQ(RunClient("bigmap_drag.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const auto place = [&](size_t i, float* x, float* y) {
        const std::string panel = Section(screens[i], "mapPanel/");
        EXPECT_NE(panel.find(" map_land_xsc/\n"), std::string::npos) << "the picture is on the screen\n" << screens[i];
        *x = *y = 0;  // a container at its home shows no place of its own
        PlaceOf(panel, "DragPanel", x, y);
    };
    float x0, y0, x1, y1, x2, y2;
    place(0, &x0, &y0);
    place(1, &x1, &y1);
    place(2, &x2, &y2);
    EXPECT_EQ(x0, 0.0f);
    EXPECT_EQ(y0, 0.0f);
    EXPECT_EQ(x1, 120.0f) << "held at the right border";
    EXPECT_EQ(y1, 80.0f) << "held at the top border";
    EXPECT_LT(x2, 120.0f) << "back to the left with the finger";
    EXPECT_GT(x2, -120.0f);
    EXPECT_EQ(y2, 80.0f);
    EXPECT_EQ(err.find("tap: UI Root/mapPanel"), std::string::npos) << err;
}


// The large map closed while its world view is up: the world view hid the main screen, and the
// close gives it back whole (its portrait, chat, skills and apps), so that the bag app opens the
// bag; the large map opened again shows the current map, not an empty page.
TEST_F(MapRoad, TheLargeMapsCloseFromItsWorldViewGivesTheMainScreenBack) {
    std::string out, err;
    ASSERT_EQ(Run("world_view_close.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 5u) << out;
    // The main screen's parts a finger meets (a line ending in the name and "/").
    const char* parts[] = {" HeadInfo/\n", " Chat/\n", " SkillPad/\n", " App25_Bag/\n", " MiniMap/\n"};
    const std::string before = Section(screens[0], "Pad_MainGUI/");
    ASSERT_FALSE(before.empty()) << screens[0];
    for (const char* part : parts) EXPECT_NE(before.find(part), std::string::npos) << part << "\n" << before;
    // The world view is up and the main screen is away.
    EXPECT_NE(Section(screens[1], "mapPanel/").find(" WorldView/\n"), std::string::npos) << screens[1];
    EXPECT_TRUE(Section(screens[1], "Pad_MainGUI/").empty()) << screens[1];
    // Closed: the large map is gone and the main screen is whole again.
    EXPECT_TRUE(Section(screens[2], "mapPanel/").empty()) << screens[2];
    const std::string after = Section(screens[2], "Pad_MainGUI/");
    ASSERT_FALSE(after.empty()) << "the main screen is lost\n" << screens[2];
    for (const char* part : parts) EXPECT_NE(after.find(part), std::string::npos) << part << "\n" << after;
    // The bag app's tap opened the bag.
    EXPECT_FALSE(Section(screens[3], "Pad_Bag/").empty()) << screens[3];
    // Opened again: the current map's view with its picture, no world view.
    const std::string again = Section(screens[4], "mapPanel/");
    ASSERT_FALSE(again.empty()) << screens[4];
    EXPECT_NE(again.find("texture \"land_xsc\""), std::string::npos) << again;
    EXPECT_EQ(again.find(" WorldView/\n"), std::string::npos) << again;
}

}  // namespace

namespace {

// The world map's rows take a finger: a finger on an NPC's row of the opened view (not its
// transfer button) starts the walk to that NPC; the world map stays open, since no small map owns
// its rows.
TEST_F(MapRoad, AFingerOnAWorldMapRowWalksToIt) {
    std::string out, err;
    ASSERT_EQ(Run("world_map_rows.txt", &out, &err), 0) << err.substr(err.size() > 6000 ? err.size() - 6000 : 0);
    const std::vector<std::string> screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out.substr(0, 3000);
    const std::string rows = Section(screens[0], "Pad_WorldMap/");
    ASSERT_NE(rows.find("npc_0/\n"), std::string::npos) << rows;
    EXPECT_NE(rows.find("车夫"), std::string::npos) << rows;
    // Behind the entries lies the world picture the package ships.
    const size_t world = rows.find(" WorldTex/\n");
    ASSERT_NE(world, std::string::npos) << rows;
    const std::string picture = rows.substr(world, rows.find("/\n", world + 11) - world);
    EXPECT_NE(picture.find("texture \"worldmap\""), std::string::npos) << picture;
    EXPECT_NE(screens[0].find("- player f_9001 at 40.00,40.00 (1000,1000) state idle"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("Pad_WorldMap/"), std::string::npos) << "the world map closed after the row's tap";
    EXPECT_NE(screens[1].find("object f_9001 main state Run"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("- player f_9001 at 40.00,40.00 "), std::string::npos) << "the player did not move\n"
                                                                                      << screens[1];
}

// The world map's view of the current map under a finger: just left of the picture nothing
// happens (the world map stays open, no walk is asked for); on the picture's upper right the
// player walks to that spot of the map (the server is told a path ending there: texture
// (360, 390) of a 400 x 430 picture of an 80 x 80 map, server units x 25) and the world map goes.
TEST_F(MapRoad, AFingerOnTheWorldMapsPictureWalksThereAndBesideItDoesNothing) {
    std::string out, err;
    ASSERT_EQ(Run("world_map_tap.txt", &out, &err), 0) << err.substr(err.size() > 6000 ? err.size() - 6000 : 0);
    const std::vector<std::string> screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out.substr(0, 3000);
    EXPECT_NE(Section(screens[0], "Pad_WorldMap/").find("MiniMap/"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("- player f_9001 at 40.00,40.00 (1000,1000) state idle"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[1].find("Pad_WorldMap/"), std::string::npos) << "the world map stayed open\n" << screens[1];
    int paths = 0;
    for (const Frame& f : game.Received()) {
        if (f.id != 2002) continue;
        Com::Message::C_SYN_PATH m;
        ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
        ASSERT_GE(m.path_size(), 2);
        ++paths;
        // Where the walk ends: the tapped spot (1800, 1814), within a grid cell.
        const int x = m.path(m.path_size() - 2), y = m.path(m.path_size() - 1);
        EXPECT_LT(std::hypot(x - 1800.0, y - 1814.0), 60.0) << x << "," << y;
    }
    EXPECT_GE(paths, 1) << "no walk was asked for";
}

}  // namespace
