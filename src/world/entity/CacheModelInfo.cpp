#include "world/entity/CacheModelInfo.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "world/entity/BodyBindTransform.h"

CORV_TYPE(CacheModelInfo, engine::Behaviour, engine::Field("nameTrans", &CacheModelInfo::nameTrans),
          engine::Field("mountBindTrans", &CacheModelInfo::mountBindTrans));

void CacheModelInfo::Init() {
    if (!bodyBindTransform) bodyBindTransform = GetComponentInChildren<BodyBindTransform>(true);
    if (!nameTrans) nameTrans = transform()->Find("name");
    if (nameTrans) defaultPos = nameTrans->localPosition();
}

void CacheModelInfo::ShowPart(std::string_view partName, bool flag) {
    if (!bodyBindTransform) return;
    if (engine::Ref<engine::Transform> t = bodyBindTransform->GetBindTransformByName(partName))
        t->gameObject()->SetActive(flag);
}

void CacheModelInfo::ShowPartChild(std::string_view partName, bool flag) {
    if (!bodyBindTransform) return;
    engine::Ref<engine::Transform> t = bodyBindTransform->GetBindTransformByName(partName);
    if (!t) return;
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(flag);
}

void CacheModelInfo::ShowBody(bool flag) {
    if (bodyBindTransform && bodyBindTransform->BaseSkin) bodyBindTransform->BaseSkin->SetActive(flag);
}
