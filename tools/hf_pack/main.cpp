// hf_pack: packs a script assembly into the hot-fix file the client loads: a bundle whose
// main text asset holds the assembly, signed (Ed25519) and encrypted (DES-CBC).
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "engine/io/Files.h"
#include "hotfix/HFFile.h"

namespace {

// Arguments arrive as name and value pairs. Three input files are read, PackHFBundle wraps the
// assembly, and SealHFFile turns that bundle into the bytes to write. The output file is not
// touched until both steps have returned data. Exit code 2 means bad usage, 1 a failed read, pack,
// seal or write, and 0 success.
constexpr const char* kUsage =
    "usage: hf_pack --assembly FILE.dll --key PRIVATE.pem --crypt-key-file FILE --out FILE\n"
    "  the crypt key file holds the 8-character DES key (the client's setting HotFix.CryptKey)\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> opt;
    for (int i = 1; i < argc; i += 2) {
        std::string key = argv[i];
        // With "--out" as the last argument, i + 1 equals argc, so a name without its value ends
        // here too.
        if (key.rfind("--", 0) != 0 || i + 1 >= argc) return Usage();
        opt[key.substr(2)] = argv[i + 1];
    }
    for (const char* k : {"assembly", "key", "crypt-key-file", "out"})
        if (!opt.count(k)) return Usage();
    auto assembly = engine::files::ReadAllBytes(opt["assembly"]);
    auto key = engine::files::ReadAllText(opt["key"]);
    auto crypt = engine::files::ReadAllText(opt["crypt-key-file"]);
    if (!assembly || !key || !crypt) {
        std::fprintf(stderr, "hf_pack: cannot read the assembly, the key or the crypt key file\n");
        return 1;
    }
    // Line ends after the key would count as key characters; other trailing whitespace is kept.
    std::string cryptKey = *crypt;
    while (!cryptKey.empty() && (cryptKey.back() == '\n' || cryptKey.back() == '\r')) cryptKey.pop_back();
    std::string error;
    ILH::HFBytes bundle = ILH::PackHFBundle(*assembly, error);
    // An empty bundle skips sealing, so error keeps the packing message for the check below.
    ILH::HFBytes file = bundle.empty() ? ILH::HFBytes{} : ILH::SealHFFile(bundle, *key, cryptKey, error);
    if (file.empty()) {
        std::fprintf(stderr, "hf_pack: %s\n", error.c_str());
        return 1;
    }
    if (!engine::files::WriteAllBytes(opt["out"], file)) {
        std::fprintf(stderr, "hf_pack: cannot write %s\n", opt["out"].c_str());
        return 1;
    }
    return 0;
}
