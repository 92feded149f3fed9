#pragma once
// One row of the fund boss drop log: the item with its count and the player who got it.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UILabel;
class UISprite;
namespace Com::Message {
class DropLogMsg;
}

class TempDropPlayerItem : public engine::Behaviour {
public:
    engine::Ref<UISprite> ItemBg;
    engine::Ref<GuiBagItem> TempBagItem;
    engine::Ref<UILabel> ItemName, PlayerName;

    void SetData(const Com::Message::DropLogMsg& data, int index);
};
