#pragma once
// Reading the source tree and the shipped tables for the text scans: the calls that read a text
// with literal arguments, and the (group, key) pairs of the language table.
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace langscan {

struct Wrapper {
    const char* where;  // file under src/ the wrapper is seen in ("" everywhere)
    const char* name;   // the called name, possibly qualified
    int groupArg;       // argument holding the group, -1 for a fixed group
    int keyArg;         // argument holding the key
    const char* group;  // the fixed or defaulted group
    int minArgs;
    int maxArgs;
};

const std::vector<Wrapper>& Wrappers();

struct TextRead {
    std::string group;
    std::string key;
    std::string file;
    int line = 0;
};

using Pair = std::pair<std::string, std::string>;

// The checkout: CORV_SOURCE_DIR when ctest sets it, else the tree this test was built from.
std::string SourceDir();
std::string ReadFile(const std::string& path);
// The shipped language table.
std::string LanguageCsv();

// Comments blanked out (line structure kept), string and character literals left as they are.
std::string StripComments(const std::string& text);

// Every read with literal group and key in one file (path relative to src/).
std::vector<TextRead> ScanSource(const std::string& relPath, const std::string& text,
                                 const std::vector<Wrapper>& wrappers);

// Every read in src/.
std::vector<TextRead> ScanTree(const std::string& srcDir);

// The (group, key) pairs of a language table (id,key,val with quoted fields).
std::set<Pair> LoadLanguage(const std::string& csvPath);

// The fields of one CSV record (quotes and doubled quotes handled).
std::vector<std::string> SplitCsv(const std::string& line);

}  // namespace langscan
