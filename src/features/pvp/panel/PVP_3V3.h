#pragma once
// The three-versus-three page of the PvP panel: the mode page with the stage stars, the player's
// war band with one slot (and model) per member, the single and war band sign-ups.
#include <vector>

#include "features/pvp/panel/PvpPadBase.h"

class GuiModelBag;
class WarbandPanle;
namespace Com::Message {
class WarBandPlayerMsg;
}

class PVP_3V3 : public pvppanel::PvpPadBase {
public:
    // One member slot.
    class WarBanPos {
    public:
        WarBanPos(engine::Ref<engine::GameObject> go, PVP_3V3* parent);
        void SetInfo(const Com::Message::WarBandPlayerMsg* data);
        void ShowModelEffect(bool isshow);
        void OnClickEmpty(engine::Ref<engine::GameObject> go);

        engine::Ref<engine::GameObject> Go, Empty, Info;
        engine::Ref<UILabel> Des, Name, Online, Fight;
        engine::Ref<GuiModelBag> Model;
        engine::Ref<engine::GameObject> Leader;
        PVP_3V3* _parent = nullptr;
    };

    std::vector<engine::Ref<UISprite>> Stars;
    // The war band panel; logged and skipped while unset.
    engine::Ref<WarbandPanle> PvpWarbandClass;
    engine::Ref<engine::GameObject> HaveWarBan, NoWarBan, WarBanRed;
    std::vector<engine::Ref<engine::GameObject>> PosGo;
    std::vector<WarBanPos> PosList;
    engine::Ref<UILabel> TitleLab, RankBtnLab, HelpBtnLab, MyWarBanBtnLab, CreateWarBanBtnLab, CreateWarBanTip,
        SingleSignUpBtnLab, WarBanSignUpBtnLab;
    engine::Ref<UIButton> SingleSignUpBtn, WarBanSignUpBtn, MyWarBanBtn, CreateWarBanBtn;

    void Awake() override;
    void OnEnable() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void UpdateData() override;
    void UpdateStageInfo(const T_base_rank_show* data) override;
    void UpdateRed() override;
    void ShowModelEffect(bool isshow) override;
    void UpdateWarBan() override;
    void UpdateMyWarBand() override;
    void UpdateWarBandList() override;
    void UpdateApplyListData() override;
    void UpdateApplyingData() override;

    void UpdatePos();
    void OnClickSingleSignUpBtn();
    void OnClickWarBanSignUpBtn();
    void OnClickMyWarBanBtn();
    void OnClickCreateWarBanBtn();

private:
    // The war band panel, or null (debug log) while it is not there.
    WarbandPanle* Warband(const char* what) const;
};
