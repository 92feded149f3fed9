#pragma once
// The multi-player page of the PvP panel: the player's card (head, name, rank by sacred gold,
// combat power, sacred gold) and one item per matched team mode with its open time, play count,
// level line, buffs and matching button or running wait; the help, shop, line-up and rank buttons.
#include <array>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/panel/PvpPageCalls.h"
#include "ui/PageBase.h"

class HeadControl;
class Pad_Pvp;
class PvpMultipItem;
class TransformSet;
class UIButton;
class UILabel;
struct T_base_duanwei;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PvpMultiplayer : public PageBase, public PvpMultiplayerCalls {
public:
    engine::Ref<PageBase> ShopPanel;
    engine::Ref<Pad_Pvp> Father;
    engine::Ref<engine::Transform> ItemList;
    engine::Ref<HeadControl> PlayerIcon;
    engine::Ref<UILabel> PlayerName, Rank, PlayerComt, SacredGold, HelpBtnLab;
    // The transformation line-up window (its panel joins with the line-up); logged while unset.
    engine::Ref<TransformSet> TransformSetObj;
    engine::Ref<engine::GameObject> TransformSetRedObj;
    std::vector<engine::Ref<UILabel>> Labdes;
    const T_base_duanwei* _curnCof = nullptr;
    std::array<int, 3> PvpActiveId{25, 26, 27};
    std::string helpTip;
    engine::Ref<UIButton> HelpBtn, ShopBtn, TransformSetBtn, RankBtn;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;

    void SetData();
    void UpdateMate() override;
    void OnClickMatching(PvpMultipItem& item);
    void SendMsg(bool isClear, int index);
    void OnClickHelp();
    void OnClickShop();
    void OnClickTransformSet();
    void OnClickRank();
    void SetChangeRed(bool isShow) override;
    void SetIcon(int carr, int sex);

    // The item of child i of ItemList; null when absent.
    PvpMultipItem* Item(int i) const;
};
