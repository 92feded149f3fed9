// bundle_pack: packs asset folders into bundle files and builds the manifest bundle.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string_view>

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
    "  bundle_pack tree --in DIR --out DIR --manifest MANIFEST [--standins FILE --stage DIR]\n"
    "      every folder named *.corvpak below --in, plus the manifest bundle; with --standins, a\n"
    "      tiny bundle of its folder's kind for each listed bundle path --in has no folder for\n"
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
    // The iterator is advanced through ec instead of throwing. An error ends the loop just as the
    // last entry does, so only the check of ec after the loop tells a broken walk from a complete
    // one.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string rel = fs::relative(it->path(), root).generic_string();
        const std::string file = it->path().filename().string();
        // The suffix ".corvpak" is 8 characters long, which is where both numbers come from. The
        // length test comes first so that the subtraction cannot wrap on a shorter name.
        if (rel.size() < 8 || rel.compare(rel.size() - 8, 8, ".corvpak") != 0) continue;
        // Tested on the bare file name, so a list in a subfolder is left out too. A list written
        // below root under another prefix would be picked up as an ordinary bundle by the next
        // run.
        if (file.rfind("rrall", 0) == 0 || file.rfind("rrlocal", 0) == 0) continue;
        // Fields are split by commas and rows by line ends with no quoting, so such a name would
        // shift the columns; the whole step fails instead.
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
    // Directory order is unspecified; sorting makes the same set of files give the same text on
    // each run.
    std::sort(names.begin(), names.end());
    std::string text = "filename,md5text,fileSize,priority\r\n";
    for (const std::string& rel : names) {
        auto md5 = engine::digest::Md5HexOfFile(root / rel);
        if (!md5) {
            error = "cannot read " + rel;
            return false;
        }
        // With priority 0, a bundle of 1234 bytes at texture/a.corvpak becomes
        // "/texture/a.corvpak,MD5,1234,0". Rows end in a bare line feed, while the header ends in
        // CR LF.
        text += "/" + rel + "," + *md5 + "," + std::to_string(fs::file_size(root / rel)) + "," + std::to_string(priority) + "\n";
    }
    engine::BundleWriter w(out.filename().string());
    if (!w.Add("rr.txt", engine::AssetKind::Text, engine::BundleWriter::Bytes(text.begin(), text.end()), "rr", error))
        return false;
    w.SetMainAsset("rr");
    return w.WriteTo(out, error);
}

// One stand-in asset per kind of bundle folder: what a load of that kind finds inside.
struct StandinKind {
    // Compared with the first component of a listed path, so it must be a top folder name without
    // a slash.
    std::string_view folder;
    // Appended to the asset's name, and it also selects the content in WriteStandin: ".png" and
    // ".wav" have their own bytes, anything else gets the JSON template.
    std::string_view extension;
};
constexpr StandinKind kStandinKinds[] = {
    {"texture", ".png"},      {"texture_low", ".png"}, {"audio", ".wav"},        {"particle", ".prefab.json"},
    {"character", ".prefab.json"}, {"scenemodel", ".prefab.json"},
};

// A 16 x 16 image, the size of the package's other placeholder textures.
constexpr unsigned char kStandinPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0xf3, 0xff, 0x61, 0x00,
    0x00, 0x00, 0x1a, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x70, 0x42, 0xe3, 0x3f, 0x25, 0x98,
    0x61, 0xd4, 0x80, 0x51, 0x03, 0x46, 0x0d, 0x18, 0x2e, 0x06, 0x00, 0x00, 0x8d, 0x0b, 0xdf, 0x1f, 0x75,
    0xff, 0xda, 0x04, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A tenth of a second of silence: 8 kHz, 16-bit mono PCM.
std::string StandinWav() {
    // 800 samples at 8000 per second last 0.1 s; at 2 bytes each that is 1600 bytes of data.
    constexpr uint32_t kSamples = 800, kData = kSamples * 2;
    std::string w;
    // WAV numbers are little-endian; shifting the bytes out one by one gives that order on any
    // host.
    auto u32 = [&w](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&w](uint16_t v) { w.push_back(char(v & 0xff)); w.push_back(char(v >> 8)); };
    w += "RIFF";
    // The RIFF size counts everything after itself: 36 header bytes plus 1600 of data, 1636, for a
    // file of 1644 bytes in all.
    u32(36 + kData);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    // These fields depend on each other: 8000 samples per second times the block size of 2 bytes
    // gives the 16000 bytes per second below. A change of rate, width or channel count has to be
    // carried through all of them.
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    w += "data";
    u32(kData);
    w.append(kData, '\0');
    return w;
}

// Builds the prefab JSON as one root object with the given name. Models get a MeshRenderer,
// particles a one-second ParticleSystem that does not loop; another folder would get a root
// without components.
std::string StandinTemplate(const std::string& folder, const std::string& name) {
    nlohmann::json root = {{"name", name}};
    if (folder == "character" || folder == "scenemodel")
        root["components"] = nlohmann::json::array({{{"type", "MeshRenderer"}}});
    else if (folder == "particle")
        root["components"] = nlohmann::json::array(
            {{{"type", "ParticleSystem"},
              {"fields", {{"main", {{"duration", 1}, {"loop", false}, {"playOnAwake", true}, {"maxParticles", 1}}}}}}});
    return nlohmann::json{{"root", root}}.dump();
}

// The size test guards the subtraction, which would wrap for a string shorter than the suffix.
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A listed bundle path ("texture/copymap_tongguan.corvpak") as a source folder under stage,
// holding the one asset of its kind named like the bundle.
bool WriteStandin(const std::filesystem::path& stage, const std::string& path, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path rel(path);
    const std::string file = rel.filename().string();
    // The path becomes a folder below stage, so it must be relative and have a folder in front of
    // the file name. The loop below also refuses "." and ".." parts, which keeps the result under
    // stage.
    bool safe = !path.empty() && rel.is_relative() && EndsWith(file, ".corvpak") && rel.has_parent_path();
    for (const auto& part : rel)
        if (part == ".." || part == ".") safe = false;
    const auto kind = std::find_if(std::begin(kStandinKinds), std::end(kStandinKinds), [&](const StandinKind& k) {
        // The flag is tested first because an empty path has no first component to dereference.
        return safe && rel.begin()->string() == k.folder;
    });
    if (!safe || kind == std::end(kStandinKinds)) {
        error = "stand-in list: not a bundle path of a known folder: " + path;
        return false;
    }
    std::string name = file.substr(0, file.size() - std::string_view(".corvpak").size());
    // The extension of these kinds already contains ".prefab". For "character/hero.prefab.corvpak"
    // the name shrinks to "hero" and the asset becomes hero.prefab.json, not
    // hero.prefab.prefab.json.
    if (EndsWith(name, ".prefab")) name.resize(name.size() - std::string_view(".prefab").size());
    // The folder keeps the full bundle name, ".corvpak" included, because that suffix marks a
    // folder as a bundle for the tree step.
    const fs::path dir = stage / rel;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot make " + dir.string() + ": " + ec.message();
        return false;
    }
    std::string bytes;
    // The length is passed explicitly because the image contains zero bytes, where a plain C
    // string would end.
    if (kind->extension == ".png")
        bytes.assign(reinterpret_cast<const char*>(kStandinPng), sizeof kStandinPng);
    else if (kind->extension == ".wav")
        bytes = StandinWav();
    else
        bytes = StandinTemplate(std::string(kind->folder), name);
    const fs::path asset = dir / (name + std::string(kind->extension));
    if (!engine::files::WriteAllText(asset, bytes)) {
        error = "cannot write " + asset.string();
        return false;
    }
    return true;
}

// The tree of in with a stand-in for every listed bundle in has no folder for, packed as one
// tree (one manifest over both): the copy goes to stage, which is emptied first.
bool PackTreeWithStandins(const std::filesystem::path& in, const std::filesystem::path& out, const std::string& manifest,
                          const std::filesystem::path& list, const std::filesystem::path& stage, std::string& error) {
    namespace fs = std::filesystem;
    const auto text = engine::files::ReadAllText(list);
    if (!text) {
        error = "cannot read " + list.string();
        return false;
    }
    std::error_code ec;
    // Whatever an earlier run left in stage would be packed along with the new tree. The folder
    // given as stage is deleted with all its content, so it must hold nothing worth keeping.
    fs::remove_all(stage, ec);
    fs::create_directories(stage, ec);
    if (!ec) fs::copy(in, stage, fs::copy_options::recursive, ec);
    if (ec) {
        error = "cannot copy " + in.string() + " to " + stage.string() + ": " + ec.message();
        return false;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // The comment is cut before trimming, so the blanks in front of '#' go as well; trimming
        // also removes the CR of a CR LF line. "texture/a.corvpak  # map" leaves
        // "texture/a.corvpak".
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.erase(0, 1);
        if (line.empty() || fs::is_directory(in / line, ec)) continue;
        if (!WriteStandin(stage, line, error)) return false;
    }
    return engine::bundle::PackTree(stage, out, manifest, error);
}

// Returns the exit code as well, so main can leave with a single return statement.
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
    // Stops at the first file that fails; those written before it stay in out.
    for (const std::string& file : files) {
        const auto text = engine::files::ReadAllText(file);
        if (!text) {
            error = "cannot read " + file;
            return false;
        }
        std::string compact;
        try {
            // An indent of -1 puts the document on one line. Both parse and the strict dump report
            // bad input by throwing, which the catch turns into an error naming the file. Object
            // keys come out sorted, not in their source order.
            compact = nlohmann::json::parse(*text).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
        } catch (const std::exception& e) {
            error = file + ": " + e.what();
            return false;
        }
        // Only the file name is kept, so inputs from different folders need different names, or
        // the later one replaces the earlier.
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
    // Handled before the option pairs are read, because its trailing file names are not "--key
    // value" pairs and the loop below would reject them.
    if (command == "compact") {
        if (argc < 4 || std::string(argv[2]) != "--out") return Usage();
        std::string error;
        // The files start at the fifth argument; with none given the range is empty and only the
        // output folder is made.
        if (!CompactJson(argv[3], std::vector<std::string>(argv + 4, argv + argc), error)) {
            std::fprintf(stderr, "bundle_pack compact: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    std::map<std::string, std::string> opt;
    // Arguments are taken two at a time: "--in a --out b" gives in=a and out=b. A key without
    // dashes or without a value ends in the usage text, and a repeated key keeps its last value.
    for (int i = 2; i < argc; i += 2) {
        std::string key = argv[i];
        if (key.rfind("--", 0) != 0 || i + 1 >= argc) return Usage();
        opt[key.substr(2)] = argv[i + 1];
    }
    // A missing option makes the command's condition false, so the chain falls through to the
    // usage text at its end.
    auto need = [&](std::initializer_list<const char*> keys) {
        for (const char* k : keys)
            if (!opt.count(k)) return false;
        return true;
    };
    std::string error;
    bool ok = false;
    if (command == "pack" && need({"in", "out", "name"})) {
        // Since --main is optional, the lookup yields an empty string when it was not given.
        ok = engine::bundle::PackFolder(opt["in"], opt["name"], opt["main"], opt["out"], error);
    } else if (command == "manifest" && need({"root", "list", "out", "name"})) {
        std::vector<engine::AssetBundleManifest::Entry> entries;
        auto text = engine::files::ReadAllText(opt["list"]);
        if (!text)
            error = "cannot read " + opt["list"];
        else if (engine::bundle::ParseDependencyList(*text, entries, error))
            ok = engine::bundle::PackManifest(opt["root"], std::move(entries), opt["name"], opt["out"], error);
    } else if (command == "tree" && need({"in", "out", "manifest"})) {
        if (opt.count("standins") != opt.count("stage")) return Usage();
        ok = opt.count("standins")
                 ? PackTreeWithStandins(opt["in"], opt["out"], opt["manifest"], opt["standins"], opt["stage"], error)
                 : engine::bundle::PackTree(opt["in"], opt["out"], opt["manifest"], error);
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
