#pragma once
// Read access to the zip archive under a bundle, over bytes held in memory, with every
// size and count checked against the bundle limits before anything is read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace engine {

class BundleArchive {
public:
    using Bytes = std::vector<uint8_t>;

    // Null with the reason in error when the bytes are not an acceptable archive.
    static std::unique_ptr<BundleArchive> Open(std::shared_ptr<const Bytes> data, std::string& error);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    bool Has(std::string_view path) const;
    // The entry's bytes; nothing with the reason in error.
    std::optional<Bytes> Read(std::string_view path, std::string& error) const;
    uint64_t SizeOf(std::string_view path) const;

private:
    BundleArchive(std::shared_ptr<const Bytes> data, zip* archive);

    struct Entry {
        uint64_t index;
        uint64_t size;
    };
    std::shared_ptr<const Bytes> data_;
    zip* zip_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
