#include "config/LanguageText.h"

#include "common/GameTexts.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(LanguageText, engine::Behaviour, engine::Field("LanbaseKey", &LanguageText::LanbaseKey),
          engine::Field("LanbaseValue", &LanguageText::LanbaseValue));

void LanguageText::Awake() {
    CORV_HOTFIX_HOOK(void, "__LanguageText__Awake_Void__Delegate", this);
    // The lookup is the bound database's (DataBase::BindTexts); an object without a label is left alone.
    if (auto label = GetComponent<UILabel>()) label->SetText(common::GameTexts::Language(LanbaseKey, LanbaseValue));
}
