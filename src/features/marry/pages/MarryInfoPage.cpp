#include "features/marry/pages/MarryInfoPage.h"

#include "engine/object/TypeRegistry.h"
#include "ui/GuiModelBag.h"

using engine::Field;
using K = MarryInfoPage;
CORV_TYPE(MarryInfoPage, PageBase, Field("FemaleModel2", &K::FemaleModel2));

void MarryInfoPage::SetInfo(bool) {}
void MarryInfoPage::SetModelAndName(const Com::Message::PlayerMarryMsg*) {}
