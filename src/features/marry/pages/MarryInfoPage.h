#pragma once
// The information tab of the marriage panel: the couple's models and names, the chair, days,
// lock level, closeness and the titles' progress; travel, show love and chat for a married player.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

namespace Com::Message { class PlayerMarryMsg; }
class GuiModelBag;

class MarryInfoPage : public PageBase {
public:
    void SetInfo(bool isMarryModel);
    void SetModelAndName(const Com::Message::PlayerMarryMsg* MyInfo);

    engine::Ref<GuiModelBag> FemaleModel2;
};
