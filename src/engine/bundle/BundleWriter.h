#pragma once
// Writes a bundle file: the assets as zip entries plus the index the reader expects. Used by
// the packer tool and by tests. The output is byte-for-byte reproducible.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/asset/AssetKind.h"

namespace engine {

class BundleWriter {
public:
    using Bytes = std::vector<uint8_t>;

    explicit BundleWriter(std::string bundleName);

    // Adds an asset stored at path; its name defaults to what the path's extension gives
    // (the file name without the kind's extension). False (with error) for an unsafe or
    // duplicate path.
    bool Add(std::string path, AssetKind kind, Bytes data, std::string name, std::string& error);
    // Adds an entry the index does not list.
    bool AddEntry(std::string path, Bytes data, std::string& error);
    void SetMainAsset(std::string name) { main_ = std::move(name); }
    // Off: no index entry is written (tests write their own with AddEntry).
    void SetWriteIndex(bool on) { writeIndex_ = on; }

    // The archive bytes; nothing with the reason in error.
    std::optional<Bytes> Finish(std::string& error) const;
    // Finish, then write the file atomically (creating its folder).
    bool WriteTo(const std::filesystem::path& file, std::string& error) const;

private:
    struct Item {
        std::string path;
        Bytes data;
        bool indexed;
        AssetKind kind;
        std::string name;
    };
    std::string IndexText() const;

    std::string bundleName_;
    std::string main_;
    bool writeIndex_ = true;
    std::vector<Item> items_;
};

}  // namespace engine
