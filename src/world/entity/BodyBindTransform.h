#pragma once
// The named anchors of a character, mount or furniture model, authored with the asset: where
// parts, effects and riders go, the model's own body skin and hair, and the root bone worn
// skins are bound to.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// An anchor's name, in recycled room like the entries: read for every model built.
using AnchorName = std::basic_string<char, std::char_traits<char>, engine::Recycling<char>>;

struct BodyBindTransformInfo {
    AnchorName name;
    engine::Ref<engine::Transform> bindtrans;
};

class BodyBindTransform : public engine::Behaviour {
public:
    // The anchor of the first entry named exactly name; none when no entry matches.
    engine::Ref<engine::Transform> GetBindTransformByName(std::string_view name) const;

    // In recycled room: read for every model built.
    std::vector<BodyBindTransformInfo, engine::Recycling<BodyBindTransformInfo>> infos;
    engine::Ref<engine::GameObject> BaseSkin;
    engine::Ref<engine::GameObject> BaseHair;
    engine::Ref<engine::Transform> BaseBone;
    std::vector<engine::Ref<engine::GameObject>> BaseSkins;
};

// The bone names a cloth skin was made for, in the skin's bone order.
class SkinBonesRecord : public engine::Behaviour {
public:
    std::vector<std::string> BoneNames;
};

// Model template records of the game's data; no operation fills or reads them.
struct BaseModelTemplate {
    std::string modelType;
    int id = 0;
    std::string bundlelName;
    std::string uiBundleName;
    std::string bindPoint;
    std::string leftBindPoint;
};
// The model templates of items, monsters, NPCs and mounts: the base template as it is.
struct ItemModel : BaseModelTemplate {};
struct MonsterModel : BaseModelTemplate {};
struct NpcModel : BaseModelTemplate {};
struct MountModel : BaseModelTemplate {};
// The model template of players and their equipment.
struct PlayerAndEquipModel : BaseModelTemplate {
    std::string hitParticleName;
    int lgUp = 0;
    int lgDown = 0;
    bool changeColor = false;
    int relatedEquip = 0;
};
struct BindPoint {
    int id = 0;
    std::string name;
};
