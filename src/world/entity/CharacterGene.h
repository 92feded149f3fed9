#pragma once
// Builds a character model from a base model and part models, each an entity known by its id.
// So far: what models shown in panels need. The models themselves come through ModelLoader,
// which the entity manager's model loading installs; without it no model loads and no
// completion runs, as for an id without a model-show row.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Kinds of world object a model builder works for (so far the two UI kinds).
enum class eObjectType : int32_t { UIModel = 128, UIHead = 256 };

class BaseController;

class CharacterGene {
public:
    // (loadsuccess, entity id, node of the model, bind point)
    using LoadCallback =
        std::function<void(bool loadsuccess, int guid, engine::Ref<engine::GameObject> go, const std::string& bindPoint)>;
    // Loads model modelid under parent (a base model when isBase), calling back once.
    using ModelLoaderFn = std::function<void(int modelid, bool ui, bool isBase, engine::Ref<engine::Transform> parent,
                                             LoadCallback callBack)>;
    static inline ModelLoaderFn ModelLoader;

    CharacterGene(eObjectType type, BaseController* basecontroller);

    static int GetModelByJobAndSex(int job, int sex) { return job * 4 + sex; }

    void CreateBaseModel(int modelid, bool ui, engine::Ref<engine::Transform> Parent, LoadCallback callBack);
    void ChangeModelPart(int modelid, bool ui, LoadCallback action, bool isRecordActive);
    void RemoveModelPart(int modelid);
    void Clear();

    eObjectType type() const { return type_; }
    engine::Ref<engine::GameObject> baseModel() const { return base_; }
    // Part ids attached now, in attaching order.
    std::vector<int> partIds() const;

private:
    eObjectType type_;
    engine::Ref<engine::GameObject> base_;
    int baseId_ = 0;
    int generation_ = 0;  // a Clear drops the completions of loads still running
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> parts_;
    std::vector<int> order_;
};
