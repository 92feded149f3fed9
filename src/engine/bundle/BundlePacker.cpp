/*
 * Builds bundle files from folders on disk. PackTree drives the rest: it finds the bundle folders,
 * reads each one's settings, packs each with PackFolder and finally calls PackManifest, which
 * hashes the written files and therefore has to come last. The functions share no state; each
 * reports failure by returning false with the reason in error. Files already written by an earlier
 * step stay in place when a later one fails.
 */
#include "engine/bundle/BundlePacker.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"

namespace engine::bundle {
namespace {

namespace fs = std::filesystem;
constexpr const char* kSettingsFile = "bundle.json";
constexpr const char* kBundleSuffix = ".corvpak";

std::string Relative(const fs::path& p, const fs::path& base) { return p.lexically_relative(base).generic_string(); }

// The strict comparison demands something before the suffix: "a.corvpak" matches, a folder named
// just ".corvpak" does not.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

struct FolderSettings {
    std::string main;
    std::vector<std::string> dependencies;
};

// No settings file is not an error: out keeps its empty defaults, meaning no chosen main asset and
// no dependencies.
bool ReadSettings(const fs::path& dir, FolderSettings& out, std::string& error) {
    fs::path file = dir / kSettingsFile;
    if (!files::Exists(file)) return true;
    auto text = files::ReadAllText(file);
    // Parsing with exceptions off yields a discarded value for bad JSON, and an unreadable file
    // yields null; neither is an object, so the check below covers both.
    nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
        error = file.string() + ": not a JSON object";
        return false;
    }
    if (auto m = doc.find("main"); m != doc.end()) {
        if (!m->is_string()) {
            error = file.string() + ": main must be text";
            return false;
        }
        out.main = m->get<std::string>();
    }
    if (auto d = doc.find("dependencies"); d != doc.end()) {
        if (!d->is_array() || !std::all_of(d->begin(), d->end(), [](const auto& v) { return v.is_string(); })) {
            error = file.string() + ": dependencies must be a list of bundle names";
            return false;
        }
        out.dependencies = d->get<std::vector<std::string>>();
    }
    return true;
}

}  // namespace

bool PackFolder(const fs::path& dir, const std::string& bundleName, const std::string& mainAsset,
                const fs::path& outFile, std::string& error) {
    if (!files::DirectoryExists(dir)) {
        error = "no folder " + dir.string();
        return false;
    }
    BundleWriter writer(bundleName);
    std::vector<std::string> names;
    for (const auto& file : files::ListFiles(dir, true)) {
        std::string rel = Relative(file, dir);
        // Compares the whole relative path, so only the file at the top of the folder is settings;
        // "sub/bundle.json" is packed as an asset.
        if (rel == kSettingsFile) continue;
        auto kind = AssetKindFromPath(rel);
        if (!kind) {
            LogWarningF("bundle_pack: {} has no known asset extension; packed as a text asset", file.string());
            // The asset name is then the file name without its last extension, so "notes.xyz"
            // becomes the text asset "notes" if that extension is unknown.
            kind = AssetFileKind{AssetKind::Text, file.stem().string()};
        }
        auto data = files::ReadAllBytes(file);
        if (!data) {
            error = "cannot read " + file.string();
            return false;
        }
        if (!writer.Add(rel, kind->kind, std::move(*data), kind->name, error)) {
            error = file.string() + ": " + error;
            return false;
        }
        names.push_back(kind->name);
    }
    // An explicit name wins, then the only asset; with several assets and no name, main stays
    // empty and the bundle has no main asset. The match against names is exact, including case.
    std::string main = mainAsset;
    if (main.empty() && names.size() == 1) main = names.front();
    if (!main.empty() && std::find(names.begin(), names.end(), main) == names.end()) {
        error = "main asset '" + main + "' is not in " + dir.string();
        return false;
    }
    writer.SetMainAsset(main);
    return writer.WriteTo(outFile, error);
}

bool PackManifest(const fs::path& root, std::vector<AssetBundleManifest::Entry> entries,
                  const std::string& manifestName, const fs::path& outFile, std::string& error) {
    // Entries are taken by value, so the hashes land in a local copy and replace whatever the
    // caller had put there. Each bundle must already exist under root.
    for (auto& e : entries) {
        if (!paths::IsSafeRelativeName(e.name)) {
            error = "unsafe bundle name '" + e.name + "'";
            return false;
        }
        auto hash = digest::Md5HexOfFile(root / e.name);
        if (!hash) {
            error = "cannot hash bundle " + (root / e.name).string();
            return false;
        }
        e.hash = *hash;
    }
    std::string text = AssetBundleManifest::Serialize(entries);
    // Check the result the way the game will read it (dangling dependencies, duplicates).
    if (!AssetBundleManifest::Decode(manifestName, Asset::Bytes(text.begin(), text.end()), error)) return false;
    BundleWriter writer(manifestName);
    if (!writer.Add(std::string(AssetBundleManifest::kAssetName) + ".manifest.json", AssetKind::Manifest,
                    Asset::Bytes(text.begin(), text.end()), AssetBundleManifest::kAssetName, error))
        return false;
    writer.SetMainAsset(AssetBundleManifest::kAssetName);
    return writer.WriteTo(outFile, error);
}

// Appends to out, and entries from lines before a bad one remain there. The line "a: b c # note"
// is cut at the '#', then split into "a:", "b" and "c", giving bundle a with dependencies b and c.
// The colon must touch the name, so "a : b" is refused. Whether the dependencies exist is not
// checked here.
bool ParseDependencyList(const std::string& text, std::vector<AssetBundleManifest::Entry>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number in the error matches the text.
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        if (first.back() != ':') {
            error = "line " + std::to_string(lineNo) + ": expected 'bundle: dependencies...'";
            return false;
        }
        first.pop_back();
        AssetBundleManifest::Entry e;
        e.name = first;
        for (std::string dep; words >> dep;) e.dependencies.push_back(dep);
        out.push_back(std::move(e));
    }
    return true;
}

bool PackTree(const fs::path& src, const fs::path& out, const std::string& manifestName, std::string& error) {
    if (!files::DirectoryExists(src)) {
        error = "no folder " + src.string();
        return false;
    }
    std::vector<fs::path> bundles;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(src, ec), end; it != end && !ec; it.increment(ec)) {
        if (it->is_directory() && EndsWith(it->path().filename().string(), kBundleSuffix)) {
            bundles.push_back(it->path());
            // Keeps the walk out of a bundle folder: a folder inside it with the same suffix is
            // part of the outer bundle's assets, not a bundle of its own.
            it.disable_recursion_pending();
        }
    }
    // A failed step also ends the loop, so the error is looked at here to tell a broken listing
    // from a finished one.
    if (ec) {
        error = "cannot list " + src.string() + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified; sorting gives the manifest a stable bundle order.
    std::sort(bundles.begin(), bundles.end());
    std::vector<AssetBundleManifest::Entry> entries;
    for (const auto& dir : bundles) {
        // The relative path with forward slashes is both the bundle's name and its place under
        // out: src/ui/menu.corvpak becomes "ui/menu.corvpak".
        std::string name = Relative(dir, src);
        FolderSettings settings;
        if (!ReadSettings(dir, settings, error)) return false;
        if (!PackFolder(dir, name, settings.main, out / name, error)) return false;
        // The hash stays empty until PackManifest fills it in from the written file.
        entries.push_back(AssetBundleManifest::Entry{name, {}, settings.dependencies});
    }
    return PackManifest(out, std::move(entries), manifestName, out / manifestName, error);
}

}  // namespace engine::bundle
