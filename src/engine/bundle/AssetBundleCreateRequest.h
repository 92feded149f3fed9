#pragma once
// An asynchronous bundle open; done at the next bundle poll.
#include <memory>

#include "engine/AsyncOperation.h"

namespace engine {

class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
public:
    // Null until done, and when the open failed (see error()).
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    void SetAssetBundle(std::shared_ptr<AssetBundle> b) { bundle_ = std::move(b); }

private:
    std::shared_ptr<AssetBundle> bundle_;
};

}  // namespace engine
