/*
 * Reads lists of shader variants from JSON and warms them up by making sure each named shader is
 * in the shader registry. Bundle bytes pass through the decoder registered at start-up, then
 * FromJson, which yields a complete collection or none. WarmUp works once per collection, while
 * the counter of warm-ups spans all collections.
 */
#include "engine/render/ShaderVariantCollection.h"

#include <atomic>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/asset/AssetDecoders.h"
#include "engine/asset/JsonAsset.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// Atomic, so the count can be raised and read from different threads without a lock.
std::atomic<int> g_warmUps{0};

// Bounds a collection read from a bundle.
constexpr size_t kMaxVariants = 4096;
constexpr size_t kMaxKeywords = 64;

// The constant exists for the side effect of its initializer, which registers the decoder during
// static initialization.
const bool g_decoderRegistered = [] {
    assets::RegisterDecoder(AssetKind::ShaderVariants,
                            [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
                                auto doc = JsonAsset::Parse(bytes, error);
                                if (!doc) return nullptr;
                                return ShaderVariantCollection::FromJson(std::move(name), *doc, error);
                            });
    return true;
}();

}  // namespace

ShaderVariantCollection::ShaderVariantCollection(std::string name, std::vector<Variant> variants)
    : Asset(std::move(name), AssetKind::ShaderVariants), variants_(std::move(variants)) {}

int ShaderVariantCollection::shaderCount() const {
    std::set<std::string> names;
    // The set drops repeats: variants naming A, A and B give 2 here, while variantCount gives 3.
    for (const auto& v : variants_) names.insert(v.shader);
    return int(names.size());
}

void ShaderVariantCollection::WarmUp() {
    // The flag covers the collection as a whole, so variants must be added before the first call
    // for their shaders to be registered.
    if (warmedUp_) return;
    // A shader already loaded under the name is left as it is. Keywords play no part in this step.
    for (const auto& v : variants_) Shader::FindOrCreate(v.shader);
    warmedUp_ = true;
    ++g_warmUps;
    LogInfo("shader variants \"" + name() + "\" warmed up: " + std::to_string(variantCount()) + " variants of " +
              std::to_string(shaderCount()) + " shaders");
}

int ShaderVariantCollection::warmUpCount() { return g_warmUps.load(); }

std::shared_ptr<ShaderVariantCollection> ShaderVariantCollection::FromJson(std::string assetName,
                                                                           const nlohmann::json& doc,
                                                                           std::string& error) {
    auto fail = [&](const std::string& what) -> std::shared_ptr<ShaderVariantCollection> {
        error = "shader variants \"" + assetName + "\": " + what;
        return nullptr;
    };
    if (!doc.is_object()) return fail("the document must be an object");
    // Rows are gathered in a local list, so one bad row gives up the whole collection and nothing
    // half-read gets out. A document without "variants" makes an empty collection.
    std::vector<Variant> variants;
    if (auto it = doc.find("variants"); it != doc.end()) {
        if (!it->is_array()) return fail("\"variants\" must be a list");
        // Tested before any row is copied: 4096 variants pass, 4097 fail.
        if (it->size() > kMaxVariants) return fail("too many variants");
        for (const auto& row : *it) {
            if (!row.is_object()) return fail("a variant must be an object");
            auto sh = row.find("shader");
            if (sh == row.end() || !sh->is_string() || sh->get<std::string>().empty())
                return fail("a variant must name its shader");
            Variant v{sh->get<std::string>(), {}};
            // Keywords are optional, and a variant without them keeps an empty list.
            if (auto kw = row.find("keywords"); kw != row.end()) {
                if (!kw->is_array() || kw->size() > kMaxKeywords) return fail("\"keywords\" must be a short list");
                for (const auto& k : *kw) {
                    if (!k.is_string()) return fail("a keyword must be a text");
                    v.keywords.push_back(k.get<std::string>());
                }
            }
            variants.push_back(std::move(v));
        }
    }
    // The name is moved only here, after the last possible failure, because fail reads it by
    // reference.
    return std::make_shared<ShaderVariantCollection>(std::move(assetName), std::move(variants));
}

}  // namespace engine
