#include "items/GuiBagItemTools.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "items/GuiBagItem.h"

CORV_TYPE(GuiBagItemTools, engine::Behaviour, engine::Field("guiBagItem", &GuiBagItemTools::guiBagItem));

std::vector<engine::Ref<GuiBagItem>> GuiBagItemTools::CreateFrom(engine::Ref<GuiBagItem> templateBg,
                                                                 engine::Ref<engine::Transform> tf, int column,
                                                                 float width) {
    std::vector<engine::Ref<GuiBagItem>> out;
    if (!templateBg || !tf || column <= 0) return out;
    out.reserve(size_t(column));
    for (int i = 0; i < column; ++i) {
        auto copy = engine::Instantiate(templateBg->gameObject(), tf);
        copy->transform()->SetLocalPosition({float(i) * width, 0, 0});
        copy->transform()->SetLocalScale(engine::Vector3::one());
        out.push_back(copy->GetComponent<GuiBagItem>());
    }
    return out;
}

std::vector<engine::Ref<GuiBagItem>> GuiBagItemTools::CreateGuiBagItems(engine::Ref<engine::Transform> tf, int column,
                                                                        float width) {
    if (!guiBagItem) {
        engine::LogError("item cells not made: no bag-item template");
        return {};
    }
    return CreateFrom(guiBagItem->GetComponent<GuiBagItem>(), std::move(tf), column, width);
}
