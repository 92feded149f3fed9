/*
 * Paints a transformation button and answers its taps. SetData picks the config row and paints the
 * lit look; SetCount then stores the uses left and switches sprites and effect between lit and
 * spent. Call them in that order, since SetData repaints as lit whatever the count was, and
 * SetCount can change the face only once a row is loaded. A tap reads the stored count to choose
 * between a request and a message.
 */
#include "features/transform/transformIconTeam.h"

#include <string>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"

CORV_TYPE(transformIconTeam, engine::Behaviour, engine::Field("angrySlider", &transformIconTeam::angrySlider),
          engine::Field("angryBg1", &transformIconTeam::angryBg1),
          engine::Field("angryBg2Face", &transformIconTeam::angryBg2Face),
          engine::Field("transformEffect", &transformIconTeam::transformEffect));

namespace {

// Lets callers skip the null test for template references that are not bound.
void Sprite(const engine::Ref<UISprite>& s, const std::string& name) {
    if (s) s->SetSpriteName(name);
}

}  // namespace

void transformIconTeam::Start() {
    CORV_HOTFIX_HOOK(void, "__transformIconTeam__Start_Void__Delegate", this);
    if (!angrySlider) return;
    // The callback holds a Ref and tests it at the tap, which comes long after Start has returned.
    engine::Ref<transformIconTeam> self(this);
    UIEventListener::Get(angrySlider->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (self) self->OnClickBianShen(go);
    };
}

void transformIconTeam::SetData(int32_t TranId) {
    CORV_HOTFIX_HOOK(void, "__transformIconTeam__SetData_Int32_Void__Delegate", this, TranId);
    _tempTranId = TranId;
    SetIcon();
}

void transformIconTeam::SetIcon() {
    CORV_HOTFIX_HOOK(void, "__transformIconTeam__SetIcon_Void__Delegate", this);
    // Ids start at 1; 0 is the field's initial value and means nothing has been set, so nothing is
    // painted.
    if (_tempTranId < 1) return;
    const auto* table = LoadConfigManager::TransformContainer;
    _cof = table ? table->dict.Get(_tempTranId) : nullptr;
    if (!_cof) return;
    Sprite(angrySlider, "yellowangryslider");
    Sprite(angryBg1, "redangrybg1");
    if (angryBg2Face) {
        angryBg2Face->SetSpriteName(_cof->ICON_1);
        // Follows the sprite change because the size is taken from the sprite now shown.
        angryBg2Face->MakePixelPerfect();
    }
    if (transformEffect) transformEffect->SetActive(true);
}

void transformIconTeam::SetCount(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__transformIconTeam__SetCount_Int32_Void__Delegate", this, count);
    _count = count;
    const bool left = count != 0;
    Sprite(angrySlider, left ? "yellowangryslider" : "blueangryslider");
    Sprite(angryBg1, left ? "redangrybg1" : "blueangrybg1");
    if (_cof) Sprite(angryBg2Face, left ? _cof->ICON_1 : _cof->ICON_0);
    if (transformEffect) transformEffect->SetActive(left);
}

void transformIconTeam::OnClickBianShen(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__transformIconTeam__OnClickBianShen_Object_Void__Delegate", this, go);
    if (_count > 0) {
        // The count is not lowered here; the button keeps its look until SetCount is called with a
        // new value.
        CservicesDailyActivity::SendRyjjBianShen(_tempTranId);
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("Pvp", "PvpTransformnocount"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}
