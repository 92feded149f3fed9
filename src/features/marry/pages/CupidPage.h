#pragma once
// The matchmaker page: the matchmaker's model, a line of speech and three buttons (prepare the
// marriage, the marriage shop, divorce).
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiModelBag;
class Pad_GetMarryPanel;
class UIButton;
class UILabel;

class CupidPage : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    void ShowPage(bool isShow, int type) override;
    using PageBase::ShowPage;
    void InitPage() override;

    // Shows the model of that model-show row once; the same id again changes nothing.
    void SetNpc(int32_t modelId);
    void OnClickMarryProcedure();
    void OnClickDivorce();
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<GuiModelBag> Modelparent;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> Speak;
    engine::Ref<UIButton> PrepareMarry, MarryShop, DivorceBtn;
    engine::Ref<UILabel> PrepareMarryLab, MarryShopLab, DivorceLab;
    int32_t _modelId = 0;
    bool first = true;
};
