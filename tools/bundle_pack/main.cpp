// bundle_pack: packs asset folders into bundle files and builds the manifest bundle.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/bundle/BundlePacker.h"
#include "engine/io/Files.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  bundle_pack pack --in DIR --out FILE --name BUNDLE [--main ASSET]\n"
    "      every file below DIR becomes an asset (kind from its extension)\n"
    "  bundle_pack manifest --root DIR --list FILE --out FILE --name MANIFEST\n"
    "      the manifest bundle over the bundles of the list (lines 'bundle: dep dep ...')\n"
    "  bundle_pack tree --in DIR --out DIR --manifest MANIFEST\n"
    "      every folder named *.corvpak below --in, plus the manifest bundle\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    std::map<std::string, std::string> opt;
    for (int i = 2; i < argc; i += 2) {
        std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc) return Usage();
        opt[key.substr(2)] = argv[i + 1];
    }
    auto need = [&](std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            if (!opt.count(k)) return false;
        return true;
    };
    std::string error;
    bool ok = false;
    if (command == "pack" && need({"in", "out", "name"})) {
        ok = engine::bundle::PackFolder(opt["in"], opt["name"], opt["main"], opt["out"], error);
    } else if (command == "manifest" && need({"root", "list", "out", "name"})) {
        std::vector<engine::AssetBundleManifest::Entry> entries;
        auto text = engine::files::ReadAllText(opt["list"]);
        if (!text)
            error = "cannot read " + opt["list"];
        else if (engine::bundle::ParseDependencyList(*text, entries, error))
            ok = engine::bundle::PackManifest(opt["root"], std::move(entries), opt["name"], opt["out"], error);
    } else if (command == "tree" && need({"in", "out", "manifest"})) {
        ok = engine::bundle::PackTree(opt["in"], opt["out"], opt["manifest"], error);
    } else {
        return Usage();
    }
    if (!ok) {
        std::fprintf(stderr, "bundle_pack %s: %s\n", command.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
