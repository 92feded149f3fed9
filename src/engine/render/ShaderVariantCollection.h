#pragma once
// A shader-variant collection: shaders and the keyword sets of theirs that the game wants
// compiled before a map shows. Warming up registers each shader (so Shader::Find sees it) and
// marks the collection warmed up; a second warm-up does nothing.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset/Asset.h"

namespace engine {

class ShaderVariantCollection : public Asset {
public:
    struct Variant {
        std::string shader;
        std::vector<std::string> keywords;
    };

    explicit ShaderVariantCollection(std::string name, std::vector<Variant> variants = {});

    const std::vector<Variant>& variants() const { return variants_; }
    int variantCount() const { return int(variants_.size()); }
    // Distinct shaders named by the variants.
    int shaderCount() const;
    bool isWarmedUp() const { return warmedUp_; }
    void WarmUp();
    void Add(Variant v) { variants_.push_back(std::move(v)); }

    // {"variants": [{"shader": "MainRole", "keywords": ["GLOW"]}, ...]}; null with error when malformed.
    static std::shared_ptr<ShaderVariantCollection> FromJson(std::string assetName, const nlohmann::json& doc,
                                                             std::string& error);

    // Collections warmed up in this run (tests and the log).
    static int warmUpCount();

private:
    std::vector<Variant> variants_;
    bool warmedUp_ = false;
};

}  // namespace engine
