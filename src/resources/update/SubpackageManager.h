#pragma once
// The subpackage table: for the first resource level, the file path of each listed resource
// (as the resource lists name it) mapped to its row. Read by the script layer only.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/object/Behaviour.h"

namespace config {
struct ColumnMappingAttribute;
}
namespace engine {
class TextAsset;
}

// The resource levels: fixed values of the class, never changed.
class eSubpackageLevel {
public:
    static constexpr int First = 0;
    static constexpr int Second = 1;
    static constexpr int Third = 2;
    static constexpr int Fourth = 3;
};

struct SubpackageConfig {
    static constexpr const char* kTypeName = "SubpackageConfig";
    int32_t PackageLevel = 0;
    int32_t ResourceType = 0;
    std::string ResourceName;
    // "/scene/", "/character/" (types 2 and 4) or "/particle/" + name + ".corvpak"; "" for
    // another type.
    std::string FilePathName() const;
    static std::span<const config::ColumnMappingAttribute> Columns();
};

class SubpackageManager : public engine::Behaviour {
public:
    std::map<std::string, SubpackageConfig> packages;
    // One CSV table per level, set on the scene object; only the first is read.
    std::shared_ptr<engine::TextAsset> package0, package1, package2, package3, package4;

    void Awake() override;
    // Adds the table's rows under their file paths, with the given level; a path that is
    // there already stops the reading (logged), the rows before it stay.
    void InsertPackageInfo(int packagelevel, const std::shared_ptr<engine::TextAsset>& ta);
};
