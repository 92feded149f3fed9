#pragma once
// The three-versus-three page fought with transformations: the mode page with the stage stars and
// the week's points, the player's transformation line-up with one slot (and model) per place, the
// single and team sign-ups.
#include <vector>

#include "features/pvp/panel/PvpPadBase.h"

class GuiModelBag;
class TransformSet;

class PVP_3V3_TRANS : public pvppanel::PvpPadBase {
public:
    // One line-up slot.
    class TransformPos {
    public:
        TransformPos(engine::Ref<engine::GameObject> go, PVP_3V3_TRANS* parent);
        void SetInfo(int transid);
        void ShowModelEffect(bool isshow);
        void OnClickEmpty(engine::Ref<engine::GameObject> go);

        engine::Ref<engine::GameObject> Go, Empty, Info;
        engine::Ref<UILabel> Des, Name, Fight;
        engine::Ref<GuiModelBag> Model;
        PVP_3V3_TRANS* _parent = nullptr;
    };

    engine::Ref<engine::GameObject> TransSetRed;
    std::vector<engine::Ref<UISprite>> Stars;
    // The line-up panel (it joins with the transformation line-up); logged and skipped while unset.
    engine::Ref<TransformSet> TransformSetObj;
    std::vector<engine::Ref<engine::GameObject>> PosGo;
    std::vector<TransformPos> PosList;
    engine::Ref<UILabel> TitleLab, RankBtnLab, HelpBtnLab, TransformSetBtnLab, SingleSignUpBtnLab, WarBanSignUpBtnLab;
    engine::Ref<UIButton> SingleSignUpBtn, TeamSignUpBtn, TransformSetBtn;

    void Awake() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void UpdateData() override;
    void UpdateStageInfo(const T_base_rank_show* data) override;
    void UpdateRed() override;
    void ShowModelEffect(bool isshow) override;
    void UpdateTransformModel() override;

    void OnClickSingleSignUpBtn();
    void OnClickTeamSignUpBtn();
    void OnClickTransformSet();
};
