#pragma once
// One recipe row of the compose page: the target item with its name, the level condition or the
// experience it gives, and the row's red mark.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class ComposePage;
class GuiBagItem;
class UIButton;
class UILabel;
struct T_base_compose;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ComposeItem : public engine::Behaviour {
public:
    engine::Ref<ComposePage> Father;
    engine::Ref<engine::Transform> SelectPos;
    engine::Ref<UILabel> ItemName;
    engine::Ref<UILabel> ConditionLab;
    engine::Ref<GuiBagItem> Item;
    engine::Ref<UIButton> SelectBtn;
    engine::Ref<engine::GameObject> Red;

    int32_t ComposeId = 0;
    int32_t ItemId = 0;
    const T_base_compose* composeData = nullptr;
    bool first = true;

    void Init();
    void SetInfo(const T_base_compose* data);
    void SetTargetItem(const std::string& str);
    void SetConditionLab(const T_base_compose& data, bool showCompose);
    void SetItemName(int32_t id);
    void RefreshInfo();
    void OnClickSelf();
    int32_t GetEquipLevel(int32_t tpid);
};
