#pragma once
// One entry of the item tip's source page: the link's name followed by its text link.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class RichText;
class UISprite;

class ItemLinkObj : public engine::Behaviour {
public:
    void SetLinkInfo(const std::string& linkName, const std::string& linkgStr);
    void SetNameText(const std::string& text);
    void SetLinkFun();

    engine::Ref<RichText> Desc;
    engine::Ref<UISprite> bg;
    std::string _linkStr;
};
