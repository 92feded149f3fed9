// bundle_pack: packs asset folders into bundle files and builds the manifest bundle.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <algorithm>
#include <filesystem>

#include "engine/bundle/BundlePacker.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  bundle_pack pack --in DIR --out FILE --name BUNDLE [--main ASSET]\n"
    "      every file below DIR becomes an asset (kind from its extension)\n"
    "  bundle_pack manifest --root DIR --list FILE --out FILE --name MANIFEST\n"
    "      the manifest bundle over the bundles of the list (lines 'bundle: dep dep ...')\n"
    "  bundle_pack tree --in DIR --out DIR --manifest MANIFEST\n"
    "      every folder named *.corvpak below --in, plus the manifest bundle\n"
    "  bundle_pack list --root DIR --out FILE [--priority N]\n"
    "      the resource list bundle (main text asset 'rr') over every *.corvpak file below DIR\n"
    "      but the lists themselves: '/REL,MD5,SIZE,PRIORITY' lines under the list header\n"
    "  bundle_pack compact --out DIR FILE...\n"
    "      each JSON file into DIR under its own name, without the layout's spaces and line ends\n";

// The list text over the bundle files below root, in name order (the lists themselves left out).
bool PackList(const std::filesystem::path& root, const std::filesystem::path& out, int priority, std::string& error) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string rel = fs::relative(it->path(), root).generic_string();
        const std::string file = it->path().filename().string();
        if (rel.size() < 8 || rel.compare(rel.size() - 8, 8, ".corvpak") != 0) continue;
        if (file.rfind("rrall", 0) == 0 || file.rfind("rrlocal", 0) == 0) continue;
        if (rel.find(',') != std::string::npos || rel.find('\n') != std::string::npos) {
            error = "a list name cannot hold ',' or a line end: " + rel;
            return false;
        }
        names.push_back(rel);
    }
    if (ec) {
        error = "cannot read " + root.string() + ": " + ec.message();
        return false;
    }
    std::sort(names.begin(), names.end());
    std::string text = "filename,md5text,fileSize,priority\r\n";
    for (const std::string& rel : names) {
        auto md5 = engine::digest::Md5HexOfFile(root / rel);
        if (!md5) {
            error = "cannot read " + rel;
            return false;
        }
        text += "/" + rel + "," + *md5 + "," + std::to_string(fs::file_size(root / rel)) + "," + std::to_string(priority) + "\n";
    }
    engine::BundleWriter w(out.filename().string());
    if (!w.Add("rr.txt", engine::AssetKind::Text, engine::BundleWriter::Bytes(text.begin(), text.end()), "rr", error))
        return false;
    w.SetMainAsset("rr");
    return w.WriteTo(out, error);
}

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

// Writes each JSON file into out under its name, as compact text: the same document (the
// reader sees the same values) in about half the bytes of an indented one, so the client parses
// less at start-up. A file that is not valid JSON (or not UTF-8) fails the step.
bool CompactJson(const std::filesystem::path& out, const std::vector<std::string>& files, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        error = "cannot make " + out.string() + ": " + ec.message();
        return false;
    }
    for (const std::string& file : files) {
        const auto text = engine::files::ReadAllText(file);
        if (!text) {
            error = "cannot read " + file;
            return false;
        }
        std::string compact;
        try {
            compact = nlohmann::json::parse(*text).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
        } catch (const std::exception& e) {
            error = file + ": " + e.what();
            return false;
        }
        const fs::path target = out / fs::path(file).filename();
        if (!engine::files::WriteAllText(target, compact)) {
            error = "cannot write " + target.string();
            return false;
        }
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    std::string command = argv[1];
    if (command == "compact") {
        if (argc < 4 || std::string(argv[2]) != "--out") return Usage();
        std::string error;
        if (!CompactJson(argv[3], std::vector<std::string>(argv + 4, argv + argc), error)) {
            std::fprintf(stderr, "bundle_pack compact: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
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
    } else if (command == "list" && need({"root", "out"})) {
        int priority = 0;
        if (opt.count("priority")) priority = std::atoi(opt["priority"].c_str());
        ok = PackList(opt["root"], opt["out"], priority, error);
    } else {
        return Usage();
    }
    if (!ok) {
        std::fprintf(stderr, "bundle_pack %s: %s\n", command.c_str(), error.c_str());
        return 1;
    }
    return 0;
}
