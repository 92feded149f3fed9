#pragma once
// The game's full id-to-handler table, src/net/HandlerTable.txt, as the tests read it: per id
// the enumeration names ("A=B" where the id has two) and the handler class. Empty when the
// file cannot be read (CORV_SOURCE_DIR unset outside ctest).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace registry {

struct GameHandlerRow {
    std::vector<std::string> names;
    std::string handlerClass;
};

// Ids listed twice go to *repeated when given (the later line wins).
inline std::map<int32_t, GameHandlerRow> ReadGameHandlerTable(std::vector<int32_t>* repeated = nullptr) {
    std::map<int32_t, GameHandlerRow> rows;
    const char* source = std::getenv("CORV_SOURCE_DIR");
    if (!source) return rows;
    std::ifstream in(std::string(source) + "/src/net/HandlerTable.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        int32_t id = 0;
        std::string names, handler;
        if (!(ls >> id >> names >> handler)) continue;
        GameHandlerRow row{{}, handler};
        std::stringstream ns(names);
        for (std::string n; std::getline(ns, n, '=');) row.names.push_back(n);
        if (rows.count(id) && repeated) repeated->push_back(id);
        rows[id] = std::move(row);
    }
    return rows;
}

}  // namespace registry
