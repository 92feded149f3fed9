/*
 * Opens a zip archive held in memory and hands out its entries by path. Open does the checking
 * once: it compares counts and declared sizes with the limits, vets each name and builds the path
 * map that Has, SizeOf and Read look in. Read then only has to hold an entry to its declared size,
 * so limits changed later do not affect an archive already open. The bytes are shared, not copied,
 * and must live as long as the zip handle.
 */
#include "engine/bundle/BundleArchive.h"

#include <zip.h>

#include "engine/Paths.h"
#include "engine/bundle/BundleLimits.h"

namespace engine {

BundleArchive::BundleArchive(std::shared_ptr<const Bytes> data, zip* archive)
    : data_(std::move(data)), zip_(archive) {}

// Runs before data_ is released, so the handle never outlives the bytes it reads. Discarding
// closes it without writing anything.
BundleArchive::~BundleArchive() {
    if (zip_) zip_discard(zip_);
}

std::unique_ptr<BundleArchive> BundleArchive::Open(std::shared_ptr<const Bytes> data, std::string& error) {
    const auto& limits = bundle::GetLimits();
    if (!data || data->empty()) {
        error = "empty bundle data";
        return nullptr;
    }
    if (data->size() > limits.maxFileBytes) {
        error = "bundle of " + std::to_string(data->size()) + " bytes exceeds the size limit";
        return nullptr;
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 leaves ownership of the buffer with the caller: libzip neither copies nor frees it,
    // which is why the archive object keeps data.
    zip_source_t* src = zip_source_buffer_create(data->data(), data->size(), 0, &zerr);
    if (!src) {
        error = std::string("cannot read archive: ") + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!za) {
        error = std::string("not a valid archive: ") + zip_error_strerror(&zerr);
        // A failed open does not take over the source, so it is freed here; after a successful one
        // it belongs to the archive.
        zip_source_free(src);
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_error_fini(&zerr);
    // From here the object owns za, so each early return below also closes the archive.
    std::unique_ptr<BundleArchive> archive(new BundleArchive(std::move(data), za));

    zip_int64_t count = zip_get_num_entries(za, 0);
    if (count < 0 || uint64_t(count) > limits.maxEntries) {
        error = "archive has " + std::to_string(count) + " entries, more than the limit";
        return nullptr;
    }
    uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, uint64_t(i), ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            error = "archive entry " + std::to_string(i) + " is unreadable";
            return nullptr;
        }
        std::string name = st.name;
        if (!name.empty() && name.back() == '/') continue;  // folder entries carry nothing
        if (!paths::IsSafeRelativeName(name)) {
            error = "archive entry '" + name + "' has an unsafe name";
            return nullptr;
        }
        if (st.size > limits.maxEntryBytes) {
            error = "archive entry '" + name + "' of " + std::to_string(st.size) + " bytes exceeds the entry limit";
            return nullptr;
        }
        // Sizes are the declared, uncompressed ones. With the default limits eight entries of 128
        // MiB reach exactly 1024 MiB and pass; one more byte is refused.
        total += st.size;
        if (total > limits.maxTotalBytes) {
            error = "archive content exceeds the total size limit";
            return nullptr;
        }
        if (!archive->entries_.emplace(name, Entry{uint64_t(i), st.size}).second) {
            error = "archive holds entry '" + name + "' twice";
            return nullptr;
        }
    }
    return archive;
}

bool BundleArchive::Has(std::string_view path) const { return entries_.count(std::string(path)) != 0; }

// Gives 0 for a missing entry as well as an empty one; Has tells them apart.
uint64_t BundleArchive::SizeOf(std::string_view path) const {
    auto it = entries_.find(std::string(path));
    return it == entries_.end() ? 0 : it->second.size;
}

std::optional<BundleArchive::Bytes> BundleArchive::Read(std::string_view path, std::string& error) const {
    auto it = entries_.find(std::string(path));
    if (it == entries_.end()) {
        error = "no entry '" + std::string(path) + "' in the archive";
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen_index(zip_, it->second.index, 0);
    if (!f) {
        error = "cannot open entry '" + std::string(path) + "': " + zip_strerror(zip_);
        return std::nullopt;
    }
    // One spare byte tells an entry that inflates past its declared size.
    Bytes out(it->second.size + 1);
    uint64_t got = 0;
    while (got < out.size()) {
        zip_int64_t n = zip_fread(f, out.data() + got, out.size() - got);
        if (n < 0) {
            error = "entry '" + std::string(path) + "' is corrupt: " + zip_file_strerror(f);
            zip_fclose(f);
            return std::nullopt;
        }
        if (n == 0) break;
        got += uint64_t(n);
    }
    zip_fclose(f);
    // Catches both directions. For a declared size of 10 the buffer holds 11: an entry that
    // inflates to 12 stops at 11, one that ends early stops at 7, say, and neither equals 10.
    if (got != it->second.size) {
        error = "entry '" + std::string(path) + "' does not match its declared size";
        return std::nullopt;
    }
    out.resize(got);
    return out;
}

}  // namespace engine
