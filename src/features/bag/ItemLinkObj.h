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
    // The game's own text setter; it hides the engine object's SetName(std::string) on purpose
    // (the two cannot overload: a string argument would match both).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void SetName(const std::string& text);
#pragma GCC diagnostic pop
    void SetLinkFun();

    engine::Ref<RichText> Desc;
    engine::Ref<UISprite> bg;
    std::string _linkStr;
};
