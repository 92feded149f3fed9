#pragma once
// The cross-server boss activity's entry page of the PvP panel: its days and hours coloured by
// whether it is open, the player count of each of the four rooms, the bosses with their rewards,
// the rare rewards and the help; a room is picked and entered.
#include <cstdint>
#include <vector>

#include "ui/PageBase.h"

class GuiModelBag;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;

class CrossServerBoss : public PageBase {
public:
    static constexpr int32_t kActivity = 93;
    static constexpr int32_t kRoomGroup = 55, kBossGroup = 56;
    // The room toggles' object names and the maps whose resources each room needs.
    static constexpr int32_t kRoomToggles[4] = {680507, 680514, 680521, 680528};
    static constexpr int32_t kRoomMaps[4] = {52506, 52507, 52508, 52509};

    engine::Ref<UIGrid> RareGrid;
    engine::Ref<engine::GameObject> tempBagitem;
    std::vector<engine::Ref<UILabel>> MonNum;
    engine::Ref<UIButton> EnterBtn;
    bool _canin = false;
    int32_t CurrentToggleIndex = kRoomToggles[0];
    int32_t _enterID = 1;
    engine::Ref<engine::GameObject> TipPanel, TipMask, MonListPanel;
    engine::Ref<UIGrid> MonListGrid;
    engine::Ref<UISprite> tempMon;
    engine::Ref<GuiModelBag> ModelParent;
    engine::Ref<UIGrid> SpecialGrid, DropGrid;
    std::vector<engine::Ref<UISprite>> _monList;
    int32_t _curMonTog = 0;
    engine::Ref<UILabel> BossTipLab, RightTitleLab, RightTitleLab2, RightDesLab, MonListLab, HelpTipLab, TimeLab,
        EnterBtnLab, MonTitle1, MonTitle2, MonTitle3, MonTip, TipLab;

    void Awake() override;
    void OnEnable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void SetTimeLab();
    void UpdateCrossRoomNum();
    void InitMonList();
    void UpdateMonDetail();
    void UpdateRightDetail();
    static bool IsMapContains(int32_t enterID);
    // Whether the map's resources are on the device.
    static bool getResBool(int32_t mapID);
    // Weekday number i as the page names it.
    static std::string GetDayString(int32_t i);
    void OnChangeToggleValue();
    void OnChangeMonToggle();
    void OnClickShowMonBtn();
    void OnClickTipBtn();
    void OnClickEnterBtn();
    void OpenMonListPanel();
    // The boss list's own close button.
    void CloseMonListPanel();

private:
    bool _inited = false;
};
