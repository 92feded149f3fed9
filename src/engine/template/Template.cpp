#include "engine/template/Template.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
AssetResolver& Resolver() {
    static AssetResolver r;
    return r;
}
}  // namespace

AssetResolver SetAssetResolver(AssetResolver resolver) {
    AssetResolver prev = std::move(Resolver());
    Resolver() = std::move(resolver);
    return prev;
}

const AssetResolver& GetAssetResolver() { return Resolver(); }

std::shared_ptr<const Template> Template::Parse(std::string_view, std::string source) {
    LogErrorF("{}: templates are not available yet", source);
    return nullptr;
}
std::shared_ptr<const Template> Template::ParseScene(std::string_view, std::string source) {
    LogErrorF("{}: scenes are not available yet", source);
    return nullptr;
}
std::shared_ptr<const Template> Template::Load(const std::filesystem::path& file) {
    return Parse({}, file.string());
}
Ref<GameObject> Template::Instantiate(Ref<Transform>, bool, bool) const { return {}; }
std::vector<Ref<GameObject>> Template::InstantiateRoots() const { return {}; }
Ref<GameObject> Template::Build(int, Ref<Transform>, bool, bool) const { return {}; }

}  // namespace engine
