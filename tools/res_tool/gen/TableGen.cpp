// Build-time generator of the config records: reads records.def (one line per record: name |
// container | key rules | flags | fields in file order) and queue.def (the start-up load
// queue) and writes the record headers, the field tables and container constructors in a few
// chunk sources, the registry and the queue. Output files are rewritten only when they change.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Two line-based definition files are parsed into Record and QueueEntry values, from which C++
// source is assembled as plain text. Header and Chunk each work from one parsed Record, and the
// class that Header declares must match the constructor that Chunk defines, so both derive storage
// names and key types by the same tests. main checks names across records, then writes headers,
// chunks, registry and queue in that order. Bad definitions mostly end in Fail, which exits at
// once and leaves files already written in place.
struct Field {
    std::string name;    // as in the data ("_" for a skipped column)
    // Differs from name for reserved words and for type D, so generated code uses member while the
    // descriptor text keeps name.
    std::string member;  // C++ member name
    char type;           // i s f L (string split at ","), T (string kept as int64), D (int32 in tenths)
};

// One key rule, written kind:columns@map:policy. For example "int:id@byId:replace" gives kind
// "int", cols {"id"}, map "byId" and policy "replace".
struct Key {
    std::string kind;  // int dec str cat catn k1000
    std::vector<std::string> cols;
    std::string map;   // "-" when only the repeat check applies
    // Translated only for rules that fill a map; a "-" rule must still carry this part, because
    // the parser wants three.
    std::string policy;
};

// An empty container means that only the row struct and its descriptor are generated, with null
// build and row functions.
struct Record {
    std::string name, container, keyText;
    std::vector<Key> keys;
    // The rows then live in a private rows_ vector instead of a public list.
    bool nolist = false;
    bool extras = false;  // hand-written members in config/tables/extras/<container>.inc
    std::vector<Field> fields;
};

struct QueueEntry {
    int no;
    std::string file, record, field;
    bool extra = false;  // read by LoadExtra, outside the counted start-up queue
};

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty string gives one empty piece,
// so the callers' size checks count every separator. sep must not be empty, or the search would
// never advance.
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        if (p == std::string::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, p - start));
        start = p + sep.size();
    }
}

// Being noreturn lets FieldByName and Policy end in a call to it without a return value.
[[noreturn]] void Fail(const std::string& m) {
    std::cerr << "TableGen: " << m << "\n";
    std::exit(1);
}

// Names that are macros or keywords in C++ get a trailing underscore; data keeps the name.
std::string MemberName(const std::string& n) {
    // A new column whose name clashes with a macro or keyword has to be added here, or the
    // generated struct will not compile.
    static const std::set<std::string> reserved = {"RAND_MAX", "EOF", "NULL", "errno", "INT_MIN", "INT_MAX",
                                                   "assert", "unix", "linux", "stdin", "stdout", "stderr",
                                                   "delete", "new", "class", "default", "int", "float",
                                                   "register", "auto", "union", "template", "this"};
    return reserved.count(n) ? n + "_" : n;
}

std::vector<Record> ReadRecords(const fs::path& p) {
    std::ifstream in(p);
    if (!in) Fail("cannot open " + p.string());
    std::vector<Record> out;
    std::string line;
    int ln = 0;
    while (std::getline(in, line)) {
        ++ln;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        // The separator includes its spaces. The line was trimmed first, so an empty last column
        // loses its separator and the line fails as having four parts.
        auto parts = Split(line, " | ");
        if (parts.size() != 5) Fail(p.string() + ":" + std::to_string(ln) + ": expected 5 columns");
        Record r;
        r.name = Trim(parts[0]);
        r.container = Trim(parts[1]) == "-" ? "" : Trim(parts[1]);
        r.keyText = Trim(parts[2]);
        // Flags are found by substring, so any separator between them works, and a new flag must
        // not contain the name of another.
        r.nolist = Trim(parts[3]).find("nolist") != std::string::npos;
        r.extras = Trim(parts[3]).find("extras") != std::string::npos;
        int col = 0;
        // Holds the names of real columns only. Skipped ones stay out, so they may repeat and
        // cannot be used in a key.
        std::set<std::string> seen;
        for (auto& f : Split(Trim(parts[4]), ",")) {
            ++col;
            auto nt = Split(f, ":");
            if (nt.size() != 2 || nt[1].size() != 1) Fail(r.name + ": bad field " + f);
            Field fd{nt[0], MemberName(nt[0]), nt[1][0]};
            // A D column "rate" is stored in member "rate_", which leaves "rate" free for the
            // accessor that Header writes. A stored 15 then reads as about 1.5.
            if (fd.type == 'D') fd.member = fd.name + "_";  // the property of that name converts
            // col counts every column from 1, so a skipped third column becomes "_3". Header and
            // KindName recognise a skipped column by this underscore and digit.
            if (fd.name == "_") fd.name = "_" + std::to_string(col);
            else if (!seen.insert(fd.name).second) Fail(r.name + ": field twice: " + fd.name);
            r.fields.push_back(fd);
        }
        if (r.keyText != "none") {
            // Rule order matters later: the first rule that fills a map names the one through
            // which rows are offered when there is no list.
            for (auto& rule : Split(r.keyText, ";")) {
                Key k;
                auto a = Split(rule, ":");
                if (a.size() != 3) Fail(r.name + ": bad key " + rule);
                k.kind = a[0];
                auto cm = Split(a[1], "@");
                if (cm.size() != 2) Fail(r.name + ": bad key " + rule);
                k.cols = Split(cm[0], ",");
                k.map = cm[1];
                k.policy = a[2];
                // Catches a misspelt column while the record is being read, so FieldByName finds
                // every key column later.
                for (auto& c : k.cols)
                    if (!seen.count(c)) Fail(r.name + ": key column not a field: " + c);
                r.keys.push_back(k);
            }
        }
        out.push_back(std::move(r));
    }
    return out;
}

// Each line gives number, file, record and field, with an optional fifth column that must be the
// word "extra". Whether the record exists is checked in main, where all records are known.
std::vector<QueueEntry> ReadQueue(const fs::path& p) {
    std::ifstream in(p);
    if (!in) Fail("cannot open " + p.string());
    std::vector<QueueEntry> out;
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        auto parts = Split(line, " | ");
        if (parts.size() != 4 && !(parts.size() == 5 && Trim(parts[4]) == "extra")) Fail("queue: bad line " + line);
        const bool extra = parts.size() == 5;
        // The generated count marks how many leading entries are queued, which only works if no
        // queued entry follows an extra one.
        if (!extra && !out.empty() && out.back().extra) Fail("queue: extra tables come after the queue: " + line);
        out.push_back({std::stoi(parts[0]), Trim(parts[1]), Trim(parts[2]), Trim(parts[3]), extra});
    }
    return out;
}

// An unchanged file keeps its modification time, so a build that compares times does not recompile
// everything that includes it.
void WriteIfChanged(const fs::path& p, const std::string& text) {
    {
        // The inner block closes this reader before the same path is opened for writing. A file
        // that does not exist yet simply falls through to the write.
        std::ifstream in(p, std::ios::binary);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            if (ss.str() == text) return;
        }
    }
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
    if (!out) Fail("cannot write " + p.string());
}

// The reference points into r.fields and is valid only as long as the record is unchanged.
const Field& FieldByName(const Record& r, const std::string& n) {
    for (auto& f : r.fields)
        if (f.name == n) return f;
    Fail(r.name + ": no field " + n);
}

// Decides between int32_t and std::string keys. Header uses it for the map type and Chunk for the
// inserted key, so the two agree.
bool IntKey(const Key& k) { return k.kind == "int" || k.kind == "k1000"; }

// Builds the C++ expression for a row's key. For an "int" rule on id it is "row.id", or
// "config::DecKey(row.id)" when asText is set, because repeat checks keep their keys in a set of
// strings.
std::string KeyExpr(const Record& r, const Key& k, bool asText) {
    auto m = [&](int i) { return "row." + FieldByName(r, k.cols[i]).member; };
    std::string e;
    if (k.kind == "int") e = m(0);
    else if (k.kind == "dec") e = "config::DecKey(" + m(0) + ")";
    else if (k.kind == "str") e = m(0);
    else if (k.kind == "k1000") e = "config::Key1000(" + m(0) + ", " + m(1) + ")";
    else if (k.kind == "cat" || k.kind == "catn") {
        // "cat" passes "_" as the first argument and "catn" an empty string. A "cat" rule on a and
        // b yields config::JoinKey("_", row.a, row.b).
        e = std::string("config::JoinKey(\"") + (k.kind == "cat" ? "_" : "") + "\"";
        for (size_t i = 0; i < k.cols.size(); ++i) e += ", " + m(int(i));
        e += ")";
    } else Fail(r.name + ": unknown key kind " + k.kind);
    if (asText && IntKey(k)) e = "config::DecKey(" + e + ")";
    return e;
}

std::string Policy(const Record& r, const std::string& p) {
    if (p == "replace") return "config::KeyPolicy::Replace";
    if (p == "error") return "config::KeyPolicy::Error";
    if (p == "first") return "config::KeyPolicy::First";
    Fail(r.name + ": unknown policy " + p);
}

// An unknown letter gives "?", which shows up as a compile error in the generated header. D shares
// int32_t with i because the member holds the raw tenths.
std::string CppType(char t) {
    switch (t) {
    case 'i': return "int32_t";
    case 's': return "std::string";
    case 'f': return "float";
    case 'L': return "std::vector<std::string>";
    case 'T': return "int64_t";
    case 'D': return "int32_t";
    }
    return "?";
}

// Emits the row struct and, if the record has a container, its class. The order inside the class
// matters: public list and maps come first, then everything behind a single "private:".
std::string Header(const Record& r) {
    std::ostringstream o;
    o << "#pragma once\n// Generated from config/tables/records.def; edit that file instead.\n"
      << "#include <cstdint>\n#include <string>\n#include <vector>\n\n#include \"config/Bean.h\"\n";
    if (!r.container.empty()) o << "#include \"config/RowMap.h\"\n";
    if (r.extras) o << "#include \"config/tables/extras/ContainerExtras.h\"\n";
    o << "\nstruct " << r.name << " : Bean<" << r.name << "> {\n";
    for (auto& f : r.fields) {
        // A skipped column gets no member; Chunk still lists it in the field table, since the file
        // contains its value.
        if (f.name[0] == '_' && std::isdigit(static_cast<unsigned char>(f.name[1]))) continue;
        o << "    " << CppType(f.type) << " " << f.member;
        if (f.type == 'i' || f.type == 'T' || f.type == 'D') o << " = 0";
        if (f.type == 'f') o << " = 0.0f";
        o << ";\n";
    }
    // Makes the explaining comment appear once, before the first accessor, and not at all without
    // D columns.
    bool tenths = false;
    for (auto& f : r.fields) {
        if (f.type != 'D') continue;
        if (!tenths) o << "    // Columns stored in tenths, read as floats.\n";
        tenths = true;
        o << "    float " << f.name << "() const { return static_cast<float>(" << f.member << ") * 0.1f; }\n";
    }
    o << "\n    static const config::RecordDesc& Desc();\n};\n";
    if (!r.container.empty()) {
        o << "\nclass " << r.container << " {\npublic:\n    explicit " << r.container << "(ByteArray& bytes);\n\n";
        // A map that is itself called "list" takes that public name, so the row vector must move
        // to rows_. Chunk repeats this test, and both must change together.
        bool listIsMap = false;
        for (auto& k : r.keys)
            if (k.map == "list") listIsMap = true;
        if (!r.nolist && !listIsMap) o << "    std::vector<" << r.name << "> list;\n";
        // A map named with a leading "_" is the container's own: filled, kept private.
        auto ownMap = [](const Key& k) { return k.map.size() > 1 && k.map[0] == '_'; };
        for (auto& k : r.keys) {
            if (k.map == "-" || ownMap(k)) continue;
            o << "    config::RowMap<" << (IntKey(k) ? "int32_t" : "std::string") << ", " << r.name << "> " << k.map
              << ";\n";
        }
        o << "    int32_t version = 0;\n";
        // Tracks whether "private:" has been written. Extras, private maps and rows_ may each be
        // the first to need it, and those that follow just continue the section.
        bool privateOpen = false;
        if (r.extras) {
            o << "\n    // Derived maps and lookups, written by hand beside the records.\n#include \"config/tables/extras/"
              << r.container << ".inc\"\n\nprivate:\n    // Called once per row, after the keyed maps took it.\n    void OnRow(const "
              << r.name << "& row);\n";
            privateOpen = true;
        }
        for (auto& k : r.keys) {
            if (!ownMap(k)) continue;
            o << (privateOpen ? "" : "\nprivate:\n") << "    config::RowMap<" << (IntKey(k) ? "int32_t" : "std::string")
              << ", " << r.name << "> " << k.map << ";\n";
            privateOpen = true;
        }
        // Repeat checks with map "-" do not count, since they leave nothing through which rows
        // could be reached from outside.
        bool keyed = false;
        for (auto& k : r.keys)
            if (k.map != "-") keyed = true;
        if (r.nolist || listIsMap) {
            o << (privateOpen ? "" : "\nprivate:\n") << "    // Row storage; this table offers its rows through its map only.\n    std::vector<"
              << r.name << "> rows_;\n";
            // Without a map, the table registry's reader of the rows reads the storage itself.
            if (!keyed)
                o << "    friend void configRowsOf_" << r.name << "(const void* container, std::vector<const void*>& out);\n";
        }
        o << "};\n";
    }
    return o.str();
}

// Only i and s have skipping kinds, so a "_" column must use one of those two types. D is read as
// a plain Int; the division by ten happens in the accessor.
std::string KindName(const Field& f) {
    bool skip = f.name[0] == '_' && std::isdigit(static_cast<unsigned char>(f.name[1]));
    switch (f.type) {
    case 'i': return skip ? "SkipInt" : "Int";
    case 'D': return "Int";
    case 's': return skip ? "SkipString" : "String";
    case 'f': return "Float";
    case 'L': return "StringList";
    case 'T': return "Int64Text";
    }
    return "?";
}

// Writes one source file covering several records: for each its field table, descriptor and, with
// a container, the constructor plus the functions the registry points to.
std::string Chunk(const std::vector<const Record*>& recs) {
    std::ostringstream o;
    o << "// Generated from config/tables/records.def; edit that file instead.\n#include <cstddef>\n#include "
         "<memory>\n#include <type_traits>\n#include <unordered_set>\n\n#include \"config/TableReader.h\"\n";
    for (auto* r : recs) o << "#include \"config/tables/" << r->name << ".h\"\n";
    o << "\n#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n";
    for (auto* rp : recs) {
        const Record& r = *rp;
        o << "\n// " << r.name << "\n";
        // The field table relies on offsetof, which is dependable for standard-layout types. A
        // change to Bean or a field type that breaks this layout stops the build here.
        o << "static_assert(std::is_standard_layout_v<" << r.name << ">);\n";
        o << "static constexpr config::FieldDesc kFields_" << r.name << "[] = {\n";
        for (auto& f : r.fields) {
            std::string kind = KindName(f);
            bool skip = kind.rfind("Skip", 0) == 0;
            // A skipped column has no member to take an offset of, so 0 is only a filler.
            o << "    {\"" << f.name << "\", config::FieldKind::" << kind << ", "
              << (skip ? std::string("0") : "offsetof(" + r.name + ", " + f.member + ")") << "},\n";
        }
        o << "};\n";
        o << "static const config::RecordDesc kDesc_" << r.name << "{\"" << r.name << "\", \"" << r.container
          << "\", kFields_" << r.name << ", " << r.fields.size() << ", \"" << r.keyText << "\"};\n";
        o << "const config::RecordDesc& " << r.name << "::Desc() { return kDesc_" << r.name << "; }\n";
        // A free function beside Desc() lets the registry declare and call it without including
        // any record header.
        o << "const config::RecordDesc* configDesc_" << r.name << "() { return &kDesc_" << r.name << "; }\n";
        // The registry names these symbols for every record, so they must exist even without a
        // container. Null tells callers, such as the dump command, that there is nothing to build.
        if (r.container.empty()) {
            o << "std::shared_ptr<void> (*configBuild_" << r.name << ")(ByteArray&) = nullptr;\n";
            o << "void (*configRows_" << r.name << ")(const void*, std::vector<const void*>&) = nullptr;\n";
            continue;
        }
        bool listIsMap = false;
        for (auto& k : r.keys)
            if (k.map == "list") listIsMap = true;
        std::string store = (r.nolist || listIsMap) ? "rows_" : "list";
        o << r.container << "::" << r.container << "(ByteArray& bytes) {\n";
        o << "    config::TableReader<" << r.name << "> reader(bytes, version);\n";
        // Room is reserved before the first row because the maps refer to rows inside this vector,
        // and growing it would move them.
        o << "    " << store << ".reserve(reader.Capacity());\n";
        for (auto& k : r.keys)
            if (k.map != "-") o << "    " << k.map << ".Reserve(reader.Capacity());\n";
        // Numbers the repeat sets, so two "-" rules give seen0 and seen1. The counter restarts
        // below and walks the rules in the same order, pairing each check with its own set.
        int checks = 0;
        for (auto& k : r.keys)
            if (k.map == "-") o << "    std::unordered_set<std::string> seen" << checks++ << ";\n";
        o << "    while (reader.HasNext()) {\n";
        // Without key rules the row may go unused in the loop body, and the attribute keeps that
        // from raising a warning.
        o << "        " << (r.keys.empty() ? "[[maybe_unused]] " : "") << "const " << r.name
          << "& row = reader.ReadInto(" << store << ");\n";
        checks = 0;
        for (auto& k : r.keys) {
            if (k.map == "-") {
                o << "        reader.Check(seen" << checks++ << ", " << KeyExpr(r, k, true) << ");\n";
            } else {
                // For the rule "int:id@byId:replace" this writes reader.Index(byId,
                // int32_t(row.id), row, config::KeyPolicy::Replace).
                o << "        reader.Index(" << k.map << ", " << (IntKey(k) ? "int32_t" : "std::string") << "("
                  << KeyExpr(r, k, false) << "), row, " << Policy(r, k.policy) << ");\n";
            }
        }
        if (r.extras) o << "        OnRow(row);\n";
        o << "    }\n}\n";
        // The shared_ptr<void> made from make_shared still remembers the container's real type, so
        // the right destructor runs when the last owner lets go.
        o << "static std::shared_ptr<void> Build_" << r.name << "(ByteArray& b) { return std::make_shared<"
          << r.container << ">(b); }\n";
        o << "std::shared_ptr<void> (*configBuild_" << r.name << ")(ByteArray&) = &Build_" << r.name << ";\n";
        // The rows through what the container offers: its list, else its primary map.
        std::string offered = store == "list" ? "list" : "";
        // With a public list this changes nothing. Otherwise the first map in rule order is taken,
        // and offered stays empty if every rule is a mere check.
        for (auto& k : r.keys)
            if (offered.empty() && k.map != "-") offered = k.map;
        if (offered.empty()) {
            // Not static, unlike Rows_, because the header already declares this function as a
            // friend; it needs that access to read the private rows_.
            o << "void configRowsOf_" << r.name << "(const void* c, std::vector<const void*>& out) {\n";
            o << "    for (const auto& row : static_cast<const " << r.container << "*>(c)->rows_) out.push_back(&row);\n}\n";
            o << "void (*configRows_" << r.name << ")(const void*, std::vector<const void*>&) = &configRowsOf_" << r.name
              << ";\n";
            continue;
        }
        o << "static void Rows_" << r.name << "(const void* c, std::vector<const void*>& out) {\n";
        // Both tests are needed: a map called "list" also sets offered to "list", but its rows are
        // in rows_ and its entries are key and pointer pairs. Reading through a map yields only
        // the rows that map holds.
        if (offered == "list" && store == "list")
            o << "    for (const auto& row : static_cast<const " << r.container << "*>(c)->list) out.push_back(&row);\n";
        else
            o << "    for (const auto& [key, row] : static_cast<const " << r.container << "*>(c)->" << offered
              << ") out.push_back(row);\n";
        o << "}\n";
        o << "void (*configRows_" << r.name << ")(const void*, std::vector<const void*>&) = &Rows_" << r.name << ";\n";
    }
    return o.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) Fail("usage: TableGen records.def queue.def OUT_DIR CHUNKS");
    auto recs = ReadRecords(argv[1]);
    auto queue = ReadQueue(argv[2]);
    fs::path out = argv[3];
    int chunks = std::stoi(argv[4]);
    std::map<std::string, const Record*> byName;
    // The map keeps pointers into recs, so recs must not grow or be reordered from here on.
    for (auto& r : recs)
        if (!byName.emplace(r.name, &r).second) Fail("record twice: " + r.name);

    for (auto& r : recs) WriteIfChanged(out / "config/tables" / (r.name + ".h"), Header(r));
    for (int c = 0; c < chunks; ++c) {
        std::vector<const Record*> part;
        // Deals the records out in turn: with 3 chunks and 8 records, chunk 1 gets indexes 1, 4
        // and 7. A chunk without records is still written, so the set of output files depends on
        // CHUNKS alone.
        for (size_t i = c; i < recs.size(); i += chunks) part.push_back(&recs[i]);
        WriteIfChanged(out / "config/tables" / ("TableChunk" + std::to_string(c) + ".cpp"), Chunk(part));
    }

    // Registry of every record type, in records.def order.
    {
        std::ostringstream o;
        o << "// Generated from config/tables/records.def; edit that file instead.\n#include "
             "\"config/TableRegistry.h\"\n\n";
        for (auto& r : recs)
            o << "const config::RecordDesc* configDesc_" << r.name << "();\nextern std::shared_ptr<void> (*configBuild_"
              << r.name << ")(ByteArray&);\nextern void (*configRows_" << r.name
              << ")(const void*, std::vector<const void*>&);\n";
        // The table is filled on the first call. The function pointers it copies are initialised
        // with constants, so a call during static initialisation already sees their values.
        o << "\nnamespace config {\nstd::span<const TableInfo> AllTables() {\n    static const TableInfo kTables[] = {\n";
        for (auto& r : recs)
            o << "        {configDesc_" << r.name << "(), configBuild_" << r.name << ", configRows_" << r.name << "},\n";
        o << "    };\n    return kTables;\n}\n}  // namespace config\n";
        WriteIfChanged(out / "config/tables/TableRegistry.cpp", o.str());
    }

    // The start-up queue: an X-macro list for the table manager's fields and the queue table.
    {
        // File names are compared in lower case, so "Item" and "item" count as the same file;
        // field names are compared exactly.
        std::set<std::string> files, fields;
        std::ostringstream o;
        o << "#pragma once\n// Generated from config/tables/queue.def; edit that file instead.\n"
             "// X(No, file, record, container, field) for every table the start-up load builds.\n\n";
        for (auto& q : queue) {
            // Only records with a container can be queued, because an entry stands for a built
            // table. Several entries may share a record as long as file and field differ.
            auto it = byName.find(q.record);
            if (it == byName.end() || it->second->container.empty()) Fail("queue: no container for " + q.record);
            std::string lower = q.file;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            if (!files.insert(lower).second) Fail("queue: file twice " + q.file);
            if (!fields.insert(q.field).second) Fail("queue: field twice " + q.field);
        }
        // Entries that share a container would otherwise repeat its forward declaration.
        std::set<std::string> declared;
        for (auto& q : queue) {
            // The loop above has already found every record, so this lookup never inserts an empty
            // entry.
            const std::string& c = byName[q.record]->container;
            if (declared.insert(c).second) o << "class " << c << ";\n";
        }
        size_t queued = 0;
        for (auto& q : queue) queued += q.extra ? 0 : 1;
        o << "\n// The entries of the start-up queue come first; the rest are read by LoadExtra.\n"
          << "#define CORV_CONFIG_QUEUED " << queued << "\n";
        o << "\n#define CORV_CONFIG_TABLES(X) \\\n";
        // Every line but the last ends in a backslash, which keeps the macro going; one on the
        // last entry would pull the next line into it.
        for (size_t i = 0; i < queue.size(); ++i) {
            auto& q = queue[i];
            o << "    X(" << q.no << ", \"" << q.file << "\", " << q.record << ", " << byName[q.record]->container
              << ", " << q.field << ")" << (i + 1 < queue.size() ? " \\" : "") << "\n";
        }
        WriteIfChanged(out / "config/LoadConfigTables.h", o.str());
    }
    return 0;
}
