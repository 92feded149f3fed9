#pragma once
// The matchmaker page: the matchmaker's model, a line of speech and three buttons (prepare the
// marriage, the marriage shop, divorce); a player who is not married also finds the way to the
// invitation to marry here.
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
    // Hides this page and shows the matchmaker panel's invitation to marry.
    void OnClickWanaMarry();
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<GuiModelBag> Modelparent;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> Speak;
    engine::Ref<UIButton> PrepareMarry, MarryShop, DivorceBtn;
    engine::Ref<UILabel> PrepareMarryLab, MarryShopLab, DivorceLab;
    engine::Ref<UIButton> WanaBtn;
    engine::Ref<UILabel> WanaBtnLab;
    int32_t _modelId = 0;
    bool first = true;
};
