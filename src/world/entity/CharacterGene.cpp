#include "world/entity/CharacterGene.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"

CharacterGene::CharacterGene(eObjectType type, BaseController* /*basecontroller*/) : type_(type) {}

void CharacterGene::CreateBaseModel(int modelid, bool ui, engine::Ref<engine::Transform> Parent, LoadCallback callBack) {
    if (!ModelLoader) return;
    baseId_ = modelid;
    const int generation = generation_;
    ModelLoader(modelid, ui, true, Parent,
                [this, generation, callBack](bool ok, int guid, engine::Ref<engine::GameObject> go, const std::string& bp) {
                    if (generation != generation_) return;  // cleared meanwhile
                    if (ok) base_ = go;
                    if (callBack) callBack(ok, guid, go, bp);
                });
}

void CharacterGene::ChangeModelPart(int modelid, bool ui, LoadCallback action, bool /*isRecordActive*/) {
    if (!ModelLoader || modelid == 0) return;
    engine::Ref<engine::Transform> parent = base_ ? base_->transform() : engine::Ref<engine::Transform>();
    if (std::find(order_.begin(), order_.end(), modelid) == order_.end()) order_.push_back(modelid);
    const int generation = generation_;
    ModelLoader(modelid, ui, false, parent,
                [this, generation, modelid, action](bool ok, int guid, engine::Ref<engine::GameObject> go,
                                                    const std::string& bp) {
                    if (generation != generation_) return;
                    if (ok && go) parts_[modelid].push_back(go);
                    if (action) action(ok, guid, go, bp);
                });
}

void CharacterGene::RemoveModelPart(int modelid) {
    if (auto it = parts_.find(modelid); it != parts_.end()) {
        for (const auto& go : it->second)
            if (go) engine::Destroy(engine::Ref<engine::Object>(go));
        parts_.erase(it);
    }
    std::erase(order_, modelid);
}

void CharacterGene::Clear() {
    ++generation_;
    for (auto& [id, objects] : parts_)
        for (const auto& go : objects)
            if (go) engine::Destroy(engine::Ref<engine::Object>(go));
    parts_.clear();
    order_.clear();
    if (base_) engine::Destroy(engine::Ref<engine::Object>(base_));
    base_ = {};
    baseId_ = 0;
}

std::vector<int> CharacterGene::partIds() const { return order_; }
