// res_tool: the config table tool.
//   res_tool dump TABLE FILE          version, then one line per row (fields in file order, tabs)
//   res_tool write TABLE SOURCE OUT   a .res file from a readable CSV source
//   res_tool diff FILE_NEW FILE_OLD   item-table differences (keys missing from the smaller
//                                     table, fields that differ)
//   res_tool build SOURCE_DIR OUT_DIR every SOURCE_DIR/<table>.csv to OUT_DIR/<table>.res
// A file that does not read ends with exit code 1 and one error line naming row and field.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "config/ConfigDiff.h"
#include "config/ResWriter.h"
#include "config/TableRegistry.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::cerr << "usage: res_tool dump TABLE FILE | write TABLE SOURCE OUT | diff FILE_NEW FILE_OLD | "
                 "build SOURCE_DIR OUT_DIR\n";
    return 2;
}

const config::TableInfo* Table(const std::string& name) {
    const config::TableInfo* t = config::FindTable(name);
    if (!t) std::cerr << "res_tool: unknown table " << name << "\n";
    return t;
}

int Dump(const std::string& table, const fs::path& file) {
    const config::TableInfo* t = Table(table);
    if (!t) return 1;
    auto bytes = engine::files::ReadAllBytes(file);
    if (!bytes) {
        std::cerr << "res_tool: cannot read " << file.string() << "\n";
        return 1;
    }
    try {
        if (t->build) {
            ByteArray check = ByteArray::View(*bytes);
            t->build(check);  // the key rules of the container
        }
        ByteArray b = ByteArray::View(*bytes);
        config::ResTable rows = config::ReadResRows(b, *t->desc);
        std::string out = std::to_string(rows.version) + "\n";
        for (const auto& row : rows.rows) {
            for (size_t i = 0; i < row.size(); ++i) {
                if (i) out += '\t';
                out += row[i];
            }
            out += '\n';
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
    } catch (const std::exception& e) {
        std::cerr << "res_tool: " << file.string() << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

int Write(const std::string& table, const fs::path& source, const fs::path& out) {
    const config::TableInfo* t = Table(table);
    if (!t) return 1;
    auto text = engine::files::ReadAllText(source);
    if (!text) {
        std::cerr << "res_tool: cannot read " << source.string() << "\n";
        return 1;
    }
    try {
        auto bytes = config::WriteResFromCsv(*t->desc, *text);
        if (t->build) {
            ByteArray check = ByteArray::View(bytes);
            t->build(check);
        }
        if (!out.parent_path().empty()) fs::create_directories(out.parent_path());
        if (!engine::files::WriteAllBytes(out, bytes)) {
            std::cerr << "res_tool: cannot write " << out.string() << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "res_tool: " << source.string() << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

int Build(const fs::path& dir, const fs::path& out) {
    int written = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".csv") continue;
        std::string stem = entry.path().stem().string();
        if (int rc = Write(stem, entry.path(), out / (stem + ".res")); rc != 0) return rc;
        ++written;
    }
    if (ec) {
        std::cerr << "res_tool: cannot list " << dir.string() << "\n";
        return 1;
    }
    std::cout << written << " tables\n";
    return 0;
}

int Diff(const fs::path& a, const fs::path& b) {
    auto x = engine::files::ReadAllBytes(a), y = engine::files::ReadAllBytes(b);
    if (!x || !y) {
        std::cerr << "res_tool: cannot read " << (!x ? a : b).string() << "\n";
        return 1;
    }
    try {
        std::cout << CheckDiffRes::Compare(*x, *y).Text();
    } catch (const std::exception& e) {
        std::cerr << "res_tool: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string cmd = argv[1];
    if (cmd == "dump" && argc == 4) return Dump(argv[2], argv[3]);
    if (cmd == "write" && argc == 5) return Write(argv[2], argv[3], argv[4]);
    if (cmd == "build" && argc == 4) return Build(argv[2], argv[3]);
    if (cmd == "diff" && argc == 4) return Diff(argv[2], argv[3]);
    return Usage();
}
