#pragma once
// An asynchronous asset load from an open bundle; done at the next bundle poll.
#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/asset/Asset.h"

namespace engine {

class AssetBundleRequest : public AsyncOperation {
public:
    // Null until done, and when the asset is missing or failed to decode (see error()).
    const AssetPtr& asset() const { return asset_; }
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }
    void SetAsset(AssetPtr a) { asset_ = std::move(a); }

private:
    AssetPtr asset_;
};

}  // namespace engine
