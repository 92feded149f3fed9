#pragma once
// The activation page of a transformation the player does not own: the star-0 cost item, what
// the player holds of it, where it comes from, and the activate button.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class Pad_Transform;
class UIButton;
class UILabel;

class TransfromUnAcive : public PageBase {
public:
    void InitLanguage() override;
    void InitUiEvents() override;

    void SetInfo(int32_t id);
    void RefreshGoldAndItem();
    void OnClickActive();

    // ---- set by the template ----
    engine::Ref<Pad_Transform> Father;
    engine::Ref<UILabel> ActiveNeedLab;
    engine::Ref<GuiBagItem> Bagitem;
    engine::Ref<UILabel> ItemName;
    engine::Ref<UILabel> ItemCount;
    engine::Ref<UILabel> ActiveFunTitle;
    engine::Ref<UILabel> ActiveFunLab;
    engine::Ref<UIButton> AciveBtn;
    engine::Ref<UILabel> ActiveLab;

    // ---- page state ----
    bool _canActive = false;
    int32_t _transId = 0;
};
