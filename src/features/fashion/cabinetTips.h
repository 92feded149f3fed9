#pragma once
// One row of the list the fashion panel shows when the player picks a wardrobe slot to fill:
// an owned fashion piece (icon, quality frame, name, level stars) whose button files it into
// that slot and closes the list.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
struct playerFashionMsg;
namespace engine {
class GameObject;
}

class cabinetTips : public engine::Behaviour {
public:
    void SetCabinetData(std::shared_ptr<playerFashionMsg> cabinetData, int32_t cupboardId);
    void UpdatePanel();
    // The active star sprites under the holder (itself included): those from the piece's level
    // on are greyed.
    void SetStar(engine::Ref<engine::GameObject> starss);
    // Takes the piece out when some slot already holds it, else puts it into CupBoardId.
    void OnClickChuGui();

    engine::Ref<UISprite> item_show;
    engine::Ref<UISprite> item_bg;
    engine::Ref<UILabel> item_name;
    engine::Ref<engine::GameObject> stars;
    int32_t CupBoardId = 0;
    std::shared_ptr<playerFashionMsg> _cabinetData;
};
