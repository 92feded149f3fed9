#pragma once
// One row of the item tip's attribute lists: a title, a three-column attribute line (name,
// value, extra) or one free text line, with an optional gem hole at its left. The tip clones
// its row template and fills each clone with SetData.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_item;
class UIAtlas;
class UILabel;
class UISprite;

class UIToolTipBase_lable : public engine::Behaviour {
public:
    // Hole states of SetInlayIcon.
    static constexpr int kHoleGem = 0, kHoleOpen = 1, kHoleLocked = 2;

    void SetData(const std::string& leftText, const std::string& middleText, const std::string& rightText,
                 bool needhole, bool isItem, bool istitle);
    void SetInlayIcon(const T_base_item* base_Item, int state);
    static void SetSprite(const std::string& spName, UISprite* sp, std::shared_ptr<UIAtlas> atlas, bool needsnap);
    float getLabelHeight() const;

    engine::Ref<UISprite> hole;
    engine::Ref<UISprite> holeMark;
    engine::Ref<UILabel> left_lable;
    engine::Ref<UILabel> center_lable;
    engine::Ref<UILabel> right_lable;
    engine::Ref<UILabel> item_label;
    engine::Ref<UISprite> line;
    engine::Ref<UISprite> titlebg;
};
