/*
 * Fills a single attribute row from plain integers. SetInfo drives it, passing the attribute key
 * to the icon and name setters and the addition to SetNext. The colour prefixes and the two value
 * positions are stored state, so SetTextColor and SetPos must be called before SetInfo to affect
 * that fill. Parts that are not assigned are skipped.
 */
#include "ui/widgets/AttControl.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

// The strings are separate from the member names, so renaming a member does not rename its
// registered field.
CORV_TYPE(AttControl, engine::Behaviour, engine::Field("AttIcon", &AttControl::AttIcon),
          engine::Field("AttName", &AttControl::AttName), engine::Field("AttValue", &AttControl::AttValue),
          engine::Field("NextAdd", &AttControl::NextAdd), engine::Field("NextAddAtt", &AttControl::NextAddAtt),
          engine::Field("_attNameColor", &AttControl::_attNameColor),
          engine::Field("_nextAddaddColor", &AttControl::_nextAddaddColor),
          engine::Field("_hasNext", &AttControl::_hasNext), engine::Field("_noNext", &AttControl::_noNext));

void AttControl::SetPos(engine::Vector3 hasNext, engine::Vector3 noNext) {
    CORV_HOTFIX_HOOK(void, "__AttControl__SetPos_Vector3_Vector3_Void__Delegate", this, hasNext, noNext);
    _hasNext = hasNext;
    _noNext = noNext;
}

void AttControl::SetTextColor(std::string attName, std::string nextAddadd) {
    // Has to stay ahead of the moves below, which empty both parameters.
    CORV_HOTFIX_HOOK(void, "__AttControl__SetTextColor_String_String_Void__Delegate", this, attName, nextAddadd);
    _attNameColor = std::move(attName);
    _nextAddaddColor = std::move(nextAddadd);
}

void AttControl::SetInfo(int key, int val, int nextaddatt, bool showIocn) {
    CORV_HOTFIX_HOOK(void, "__AttControl__SetInfo_Int32_Int32_Int32_Boolean_Void__Delegate", this, key, val,
                     nextaddatt, showIocn);
    SetIcon(showIocn, key);
    SetAttName(key);
    if (AttValue) {
        AttValue->SetText(_attNameColor + std::to_string(val));
        // Agrees with the test in SetNext: an addition of 0 uses _noNext and hides NextAdd, while
        // 5 uses _hasNext and shows "5".
        AttValue->transform()->SetLocalPosition(nextaddatt < 1 ? _noNext : _hasNext);
    }
    SetNext(nextaddatt);
}

void AttControl::SetIcon(bool show, int type) {
    CORV_HOTFIX_HOOK(void, "__AttControl__SetIcon_Boolean_Int32_Void__Delegate", this, show, type);
    if (!AttIcon) return;
    AttIcon->gameObject()->SetActive(show);
    // Set even when the icon is hidden, so showing it later gives the right sprite.
    AttIcon->SetSpriteName(UIUtility::GetAttIconName(type));
}

void AttControl::SetAttName(int type) {
    CORV_HOTFIX_HOOK(void, "__AttControl__SetAttName_Int32_Void__Delegate", this, type);
    if (AttName) AttName->SetText(_attNameColor + UIUtility::GetAttName(type));
}

void AttControl::SetNext(int next) {
    CORV_HOTFIX_HOOK(void, "__AttControl__SetNext_Int32_Void__Delegate", this, next);
    if (NextAdd) NextAdd->SetActive(next > 0);
    // Without an addition the label keeps its old text.
    if (next > 0 && NextAddAtt) NextAddAtt->SetText(_nextAddaddColor + std::to_string(next));
}
