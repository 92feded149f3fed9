// map_tool: the server map data tool.
//   map_tool write GRID OUT      a map data file from a readable grid
//   map_tool dump FILE           the readable grid of a map data file
//   map_tool build GRID_DIR OUT_DIR   every GRID_DIR/<B>.grid to OUT_DIR/<B>.dat
// A readable grid: lines starting with "#" before the size line are comments; the first other line is
// "size W H" (server units); then ceil(H/25) rows of ceil(W/25) cells, one character per
// cell: a digit 0-7 (the cell's flags: 1 walkable, 2 clear outside fishing zones, 4 clear
// outside swimming zones), "." for 7 (open ground) and "#" for 6 (blocked).
// A grid or file that does not read ends with exit code 1 and one error line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "world/scene/MapFileFormat.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "usage: map_tool write GRID OUT | dump FILE | build GRID_DIR OUT_DIR\n";
    return 2;
}

bool ReadGrid(const fs::path& file, mapfile::Grid& g, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::string line;
    int lineNo = 0;
    bool sized = false;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Comments come before the size line; after it a "#" starts a row of blocked cells.
        if (line.empty() || (!sized && line[0] == '#')) continue;
        if (!sized) {
            std::istringstream ss(line);
            std::string word;
            if (!(ss >> word >> g.width >> g.height) || word != "size" || g.width <= 0 || g.height <= 0 ||
                mapfile::CellsFor(g.width) > mapfile::kMaxCellsPerSide ||
                mapfile::CellsFor(g.height) > mapfile::kMaxCellsPerSide) {
                error = "line " + std::to_string(lineNo) + ": expected \"size W H\" with a size of 1 to " +
                        std::to_string(mapfile::kMaxCellsPerSide) + " cells a side";
                return false;
            }
            g.cols = mapfile::CellsFor(g.width);
            g.rows = mapfile::CellsFor(g.height);
            sized = true;
            continue;
        }
        if (static_cast<int32_t>(line.size()) != g.cols) {
            error = "line " + std::to_string(lineNo) + ": " + std::to_string(line.size()) + " cells, " +
                    std::to_string(g.cols) + " expected";
            return false;
        }
        if (static_cast<int32_t>(g.cells.size()) >= g.cols * g.rows) {
            error = "line " + std::to_string(lineNo) + ": more than " + std::to_string(g.rows) + " rows";
            return false;
        }
        for (char c : line) {
            if (c >= '0' && c <= '7') g.cells.push_back(uint8_t(c - '0'));
            else if (c == '.') g.cells.push_back(7);
            else if (c == '#') g.cells.push_back(6);
            else {
                error = "line " + std::to_string(lineNo) + ": unknown cell '" + std::string(1, c) + "'";
                return false;
            }
        }
    }
    if (!sized) {
        error = "no \"size W H\" line";
        return false;
    }
    if (static_cast<int32_t>(g.cells.size()) != g.cols * g.rows) {
        error = std::to_string(g.cells.size() / size_t(g.cols)) + " rows, " + std::to_string(g.rows) + " expected";
        return false;
    }
    return true;
}

bool WriteFile(const fs::path& out, const std::vector<uint8_t>& bytes) {
    if (out.has_parent_path()) fs::create_directories(out.parent_path());
    const fs::path tmp = out.string() + ".tmp";
    {
        std::ofstream o(tmp, std::ios::binary);
        o.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!o) return false;
    }
    fs::rename(tmp, out);
    return true;
}

int Write(const fs::path& grid, const fs::path& out) {
    mapfile::Grid g;
    std::string error;
    if (!ReadGrid(grid, g, error)) {
        std::cerr << "map_tool: " << grid.string() << ": " << error << "\n";
        return 1;
    }
    if (!WriteFile(out, mapfile::Encode(g))) {
        std::cerr << "map_tool: cannot write " << out.string() << "\n";
        return 1;
    }
    return 0;
}

int Dump(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "map_tool: cannot read " << file.string() << "\n";
        return 1;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto g = mapfile::Decode(bytes, error);
    if (!g) {
        std::cerr << "map_tool: " << file.string() << ": " << error << "\n";
        return 1;
    }
    std::cout << "size " << g->width << " " << g->height << "\n";
    for (int32_t r = 0; r < g->rows; ++r) {
        std::string row;
        for (int32_t c = 0; c < g->cols; ++c) row.push_back(char('0' + (g->cells[size_t(r * g->cols + c)] & 7)));
        std::cout << row << "\n";
    }
    return 0;
}

int Build(const fs::path& dir, const fs::path& out) {
    std::error_code ec;
    int rc = 0;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() != ".grid") continue;
        if (Write(e.path(), out / (e.path().stem().string() + ".dat")) != 0) rc = 1;
    }
    if (ec) {
        std::cerr << "map_tool: cannot list " << dir.string() << "\n";
        return 1;
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    if (a.size() == 3 && a[0] == "write") return Write(a[1], a[2]);
    if (a.size() == 2 && a[0] == "dump") return Dump(a[1]);
    if (a.size() == 3 && a[0] == "build") return Build(a[1], a[2]);
    return Usage();
}
