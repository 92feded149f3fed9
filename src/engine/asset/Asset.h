#pragma once
// Base of every asset loaded from a bundle or made at run time: a name, a kind and the raw
// bytes it was decoded from. Assets are shared (std::shared_ptr); unloading a bundle with
// its loaded objects releases their content while holders keep a valid, empty object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset/AssetKind.h"

namespace engine {

class Asset {
public:
    using Bytes = std::vector<uint8_t>;

    Asset(std::string name, AssetKind kind, Bytes bytes = {});
    virtual ~Asset();
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    AssetKind kind() const { return kind_; }
    // The bytes as stored in the bundle (empty once unloaded).
    const Bytes& bytes() const { return bytes_; }

    // True once released by its bundle's Unload(true) or by Unload() directly.
    bool isUnloaded() const { return unloaded_; }
    // Drops the content; derived kinds drop their decoded data too.
    virtual void Unload();

protected:
    Bytes& mutableBytes() { return bytes_; }

private:
    std::string name_;
    AssetKind kind_;
    Bytes bytes_;
    bool unloaded_ = false;
};

using AssetPtr = std::shared_ptr<Asset>;

}  // namespace engine
