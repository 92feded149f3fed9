#pragma once
// The arena's new-best-rank page, shown once over the PvP panel after a win that reached a new
// best: the old and new best ranks, the gain and the rewards.
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class Pad_Pvp;
class UIButton;
class UILabel;
class UITexture;

class PvpHistroyPage : public PageBase {
public:
    engine::Ref<Pad_Pvp> Father;
    engine::Ref<UITexture> TtileTexture;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> HistroyRank, HistroyRankValue, CurRank, CurRankValue, LerpLab, GetAwdLab, GoldValue,
        BndYbValue;
    engine::Ref<UIButton> GeryBtn, SureBtn;
    engine::Ref<UILabel> SureBtnLab;
    bool _first = true;

    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPage(bool isShow) override;
    void Init();
    void SetData();
    void OnClickClose();
};
