#include "features/social/Pad_Emoticon.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(Pad_Emoticon, engine::Behaviour);

void Pad_Emoticon::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void Pad_Emoticon::ShowPad(bool isShow) {
    if (gameObject()) gameObject()->SetActive(isShow);
}
