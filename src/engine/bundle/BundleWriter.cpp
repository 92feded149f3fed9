/*
 * Collects assets in memory and writes them as one zip archive with a JSON index in front. Add
 * checks and stores an item, IndexText describes the indexed ones, Finish builds the archive bytes
 * and WriteTo puts them on disk. Items keep the order they were added in, both in the index and in
 * the archive. libzip reads the item data only when the archive is closed, so items must not
 * change while Finish runs.
 */
#include "engine/bundle/BundleWriter.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>
#include <zip.h>

#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// A fixed entry time keeps packed bundles reproducible (2020-01-01 00:00 UTC).
constexpr time_t kEntryTime = 1577836800;

std::string ZipError(zip_error_t* e) { return zip_error_strerror(e); }

}  // namespace

BundleWriter::BundleWriter(std::string bundleName) : bundleName_(std::move(bundleName)) {}

// Stores the item as unindexed, with a placeholder kind and no name; Add fills those in
// afterwards. An entry added only here is in the archive but not in the index.
bool BundleWriter::AddEntry(std::string path, Bytes data, std::string& error) {
    if (!paths::IsSafeRelativeName(path)) {
        error = "unsafe entry path '" + path + "'";
        return false;
    }
    if (std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.path == path; })) {
        error = "entry '" + path + "' added twice";
        return false;
    }
    items_.push_back(Item{std::move(path), std::move(data), false, AssetKind::Text, {}});
    return true;
}

bool BundleWriter::Add(std::string path, AssetKind kind, Bytes data, std::string name, std::string& error) {
    if (path == AssetBundle::kIndexEntry) {
        error = std::string("'") + AssetBundle::kIndexEntry + "' is reserved for the index";
        return false;
    }
    // Has to happen before path is moved into AddEntry. The name comes from the recognised asset
    // extension, or else from the file name without its last extension.
    if (name.empty()) {
        auto fk = AssetKindFromPath(path);
        name = fk ? fk->name : std::filesystem::path(path).stem().string();
    }
    if (!AddEntry(std::move(path), std::move(data), error)) return false;
    // AddEntry has just succeeded, so back() is the new item; after a failure it would be an older
    // one or nothing.
    items_.back().indexed = true;
    items_.back().kind = kind;
    items_.back().name = std::move(name);
    return true;
}

std::string BundleWriter::IndexText() const {
    nlohmann::json assets = nlohmann::json::array();
    for (const auto& i : items_)
        if (i.indexed) assets.push_back({{"name", i.name}, {"path", i.path}, {"kind", AssetKindName(i.kind)}});
    nlohmann::json doc = {{"format", 1}, {"name", bundleName_}, {"main", main_}, {"assets", std::move(assets)}};
    return doc.dump(1);
}

std::optional<BundleWriter::Bytes> BundleWriter::Finish(std::string& error) const {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!out) {
        error = ZipError(&zerr);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    // Takes a second reference, because closing the archive drops the one it owns and the finished
    // bytes are read from this source afterwards.
    zip_source_keep(out);
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
    if (!za) {
        error = ZipError(&zerr);
        zip_source_free(out);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    // Must stay alive until zip_close: the sources made below point into this string and into
    // items_ without copying.
    std::string index = writeIndex_ ? IndexText() : std::string();
    auto addOne = [&](const std::string& path, const void* data, size_t size) {
        zip_source_t* s = zip_source_buffer(za, data, size, 0);
        if (!s) return false;
        zip_int64_t idx = zip_file_add(za, path.c_str(), s, ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            // The archive takes over a source only when the add succeeds, so a refused one is
            // freed here.
            zip_source_free(s);
            return false;
        }
        zip_set_file_compression(za, uint64_t(idx), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(za, uint64_t(idx), kEntryTime, 0);
        return true;
    };
    bool ok = !writeIndex_ || addOne(AssetBundle::kIndexEntry, index.data(), index.size());
    for (const auto& i : items_)
        if (ok) ok = addOne(i.path, i.data.data(), i.data.size());
    if (!ok) {
        // The message belongs to za and has to be copied before za is discarded.
        error = std::string("cannot add entry: ") + zip_strerror(za);
        zip_discard(za);
        zip_source_free(out);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    // Compression and writing happen here. A failed close leaves the archive open, so it still has
    // to be discarded.
    if (zip_close(za) != 0) {
        error = std::string("cannot write archive: ") + zip_strerror(za);
        zip_discard(za);
        zip_source_free(out);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    zip_error_fini(&zerr);
    Bytes bytes;
    if (zip_source_open(out) == 0) {
        // Seeking to the end and asking for the position gives the size of the archive. A failed
        // open or a short read leaves bytes empty, which is reported as an error below.
        zip_source_seek(out, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(size_t(size));
            if (zip_source_read(out, bytes.data(), uint64_t(size)) != size) bytes.clear();
        }
        zip_source_close(out);
    }
    zip_source_free(out);
    if (bytes.empty()) {
        error = "cannot read back the written archive";
        return std::nullopt;
    }
    return bytes;
}

// The file is not touched unless the whole archive was built first.
bool BundleWriter::WriteTo(const std::filesystem::path& file, std::string& error) const {
    auto bytes = Finish(error);
    if (!bytes) return false;
    if (!files::WriteAtomically(file, *bytes)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
