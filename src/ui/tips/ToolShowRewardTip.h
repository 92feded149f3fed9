#pragma once
// The reward tip: the items just received as a grid of item cells, optional experience and gold
// counts and a VIP limit line, a countdown that closes it after 8 s (5 s for the one-list
// form). Bag rewards are gathered into one list with equal items added up.
#include <map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UITexture;
namespace engine {
class GameObject;
}

class TextureManager;

class PadBase;

class ToolShowRewardTip : public engine::Behaviour {
public:
    float cacheTime = 0;
    engine::Ref<UITexture> Bg;
    engine::Ref<UITexture> ExpIcon;
    engine::Ref<UILabel> ExpNum;
    engine::Ref<UILabel> GoldNum;
    engine::Ref<engine::GameObject> RewardNum;
    engine::Ref<TextureManager> Title;
    engine::Ref<UIGrid> Grid;
    engine::Ref<GuiBagItem> TempBagItem;
    engine::Ref<UILabel> LeftTime;
    engine::Ref<UILabel> vipLimitTips;
    int reslefttime = 0;
    int boxTime = 0;
    bool isBoxTip = false;
    std::map<int, int> bagItemNum;
    std::vector<BagItemPtr> bagItemList;
    std::vector<BagItemPtr> reward;

    ToolShowRewardTip() { reward.reserve(100); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowRewardTip(const std::vector<BagItemPtr>& reward, const std::vector<int>* rewardNum, bool isBag);
    void ShowRewardTip(int itemid, int num, bool isbab);
    void ShowRewardTip(const std::vector<BagItemPtr>* rwd, bool isbab);
    void ShowRewardTip(const std::vector<BagItemPtr>& reward, int vipTipsItemId);
    void ShowRewardTip(BagItemPtr reward);
    void ShowRewardTipByOneParam(std::vector<BagItemPtr>& reward);
    void ShowRewardTipBox();
    void ClosePanel(engine::Ref<engine::GameObject> go);

private:
    // The panel on top when the tip last showed.
    engine::Ref<PadBase> shownOver_;
    void PlaceGrid(size_t items);
    void FillGrid(const std::vector<BagItemPtr>& items);
    void HideCells();
    void Opened(int seconds);
    void Close();
};
