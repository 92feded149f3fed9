#include "resources/update/SubpackageManager.h"

#include <any>
#include <cstddef>
#include <string>
#include <vector>

#include "config/CsvImporter.h"
#include "engine/Log.h"
#include "engine/asset/TextAsset.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/PlainRecord.h"
#include "hotfix/ScriptDoor.h"

// A row as the scripts read it.
CORV_PLAIN_RECORD(SubpackageConfig, hotfix::RecordField("PackageLevel", &SubpackageConfig::PackageLevel),
                  hotfix::RecordField("ResourceType", &SubpackageConfig::ResourceType),
                  hotfix::RecordField("ResourceName", &SubpackageConfig::ResourceName));

namespace {
// The map's only reader is the script layer: a row by its file path (null when there is none),
// and every row in the order of their paths. The manager is named by its scene object.
std::any ScriptGetPackage(engine::Ref<engine::GameObject> go, std::string path) {
    SubpackageManager* m = ILH::DoorTarget<SubpackageManager>(go);
    if (!m) return {};
    auto it = m->packages.find(path);
    return it == m->packages.end() ? std::any{} : std::any(it->second);
}
std::vector<SubpackageConfig> ScriptGetPackages(engine::Ref<engine::GameObject> go) {
    std::vector<SubpackageConfig> rows;
    if (SubpackageManager* m = ILH::DoorTarget<SubpackageManager>(go))
        for (const auto& [path, row] : m->packages) rows.push_back(row);
    return rows;
}
}  // namespace

// The level tables are text assets set on the scene object.
CORV_TYPE(SubpackageManager, engine::Behaviour, engine::Field("package0", &SubpackageManager::package0),
          engine::Field("package1", &SubpackageManager::package1), engine::Field("package2", &SubpackageManager::package2),
          engine::Field("package3", &SubpackageManager::package3), engine::Field("package4", &SubpackageManager::package4),
          engine::StaticMethod("GetPackage", &ScriptGetPackage), engine::StaticMethod("GetPackages", &ScriptGetPackages));

std::string SubpackageConfig::FilePathName() const {
    CORV_HOTFIX_HOOK(std::string, "__SubpackageConfig__get_FilePathName_String__Delegate", this);
    switch (ResourceType) {
        case 1: return "/scene/" + ResourceName + ".corvpak";
        case 2:
        case 4: return "/character/" + ResourceName + ".corvpak";
        case 3: return "/particle/" + ResourceName + ".corvpak";
        default: return {};
    }
}

// Bound by name so each row's values are read: a record with no bindings would come in as a
// default record per row, and every sub-package would lose its level, type and name.
std::span<const config::ColumnMappingAttribute> SubpackageConfig::Columns() {
    CORV_HOTFIX_HOOK(std::span<const config::ColumnMappingAttribute>, "__SubpackageConfig__Columns_List__Delegate",
                     nullptr);
    static const config::ColumnMappingAttribute kCols[] = {
        {{"PackageLevel"}, "PackageLevel", config::ColumnKind::Int32, offsetof(SubpackageConfig, PackageLevel)},
        {{"ResourceType"}, "ResourceType", config::ColumnKind::Int32, offsetof(SubpackageConfig, ResourceType)},
        {{"ResourceName"}, "ResourceName", config::ColumnKind::Text, offsetof(SubpackageConfig, ResourceName)},
    };
    return kCols;
}

void SubpackageManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__SubpackageManager__Awake_Void__Delegate", this);
    packages.clear();
    InsertPackageInfo(eSubpackageLevel::First, package0);
}

void SubpackageManager::InsertPackageInfo(int packagelevel, const std::shared_ptr<engine::TextAsset>& ta) {
    CORV_HOTFIX_HOOK(void, "__SubpackageManager__InsertPackageInfo_Int32_TextAsset_Void__Delegate", this, packagelevel,
                     ta);
    if (!ta) return;
    for (SubpackageConfig& row : CsvImporter::Parser<SubpackageConfig>(std::span<const uint8_t>(ta->bytes()))) {
        row.PackageLevel = packagelevel;
        std::string path = row.FilePathName();
        if (packages.count(path)) {
            engine::LogError("SubpackageManager: \"" + path + "\" listed twice; the rest of the table is not read");
            return;
        }
        packages.emplace(std::move(path), std::move(row));
    }
}
