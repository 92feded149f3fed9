#include "config/LanguageText.h"

#include "common/GameTexts.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UILabel.h"

CORV_TYPE(LanguageText, engine::Behaviour, engine::Field("LanbaseKey", &LanguageText::LanbaseKey),
          engine::Field("LanbaseValue", &LanguageText::LanbaseValue));

void LanguageText::Awake() {
    // The lookup is the bound database's (DataBase::BindTexts); an object without a label is left alone.
    if (auto label = GetComponent<UILabel>()) label->SetText(common::GameTexts::Language(LanbaseKey, LanbaseValue));
}
