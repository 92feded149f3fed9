#pragma once
// The tip about an NPC that scripts open: a title, an explanation and a column of function rows
// spread evenly over the row container's height, each row running its action when clicked.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
struct npcFunctionItem;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UIToolNPCInfoTip : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<UILabel> labTitle;
    engine::Ref<UILabel> labExplane;
    // The row template (carries an ItemNpcInfo).
    engine::Ref<engine::GameObject> item;
    // The row container; its sprite's height is the column's height.
    engine::Ref<engine::Transform> tfFunction;

    void Show(const std::string& title, const std::string& info, const std::vector<npcFunctionItem>& list);
    void Show(bool isShow);
    void OnClickCancel();
};
