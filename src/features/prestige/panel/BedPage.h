#pragma once
// The bed page of the prestige panel: the bed groups on the left, one bed level on the right
// with the bed model and a figure lying on it, the bed's attributes, the unlock requirement,
// the gold and item cost and one action button (activate the group or use the bed).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "features/role/Pad_PrestigeData.h"
#include "ui/PageBase.h"

class BedLeftTog;
class GuiBagItem;
class GuiModelBag;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
struct T_base_modelshow;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BedPage : public PageBase {
public:
    // The figure's model-show row and the bind point the bed hangs on.
    static constexpr int32_t kFigureModel = 3000;
    static constexpr const char* kBindPoint = "addon_root";

    // --- bound in the template, in declaration order ---
    engine::Ref<UIButton> Btn;
    engine::Ref<UILabel> BtnLabel;
    engine::Ref<UIButton> SelectBtn;
    engine::Ref<engine::GameObject> EquipTag;
    engine::Ref<engine::GameObject> EquipTag2;
    engine::Ref<UILabel> CurrEffectLabel;
    engine::Ref<UILabel> ActiveLabel;
    engine::Ref<UILabel> CurrEffectValue;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> NeedLabel;
    engine::Ref<engine::GameObject> MaxObj;
    engine::Ref<engine::GameObject> Cond;
    engine::Ref<engine::GameObject> MaxPic;
    engine::Ref<UITexture> BedTexture;
    engine::Ref<GuiModelBag> modelPlayer;
    engine::Ref<GuiModelBag> modelbag;
    std::vector<engine::Ref<BedLeftTog>> LeftTogs;
    std::vector<engine::Ref<GuiBagItem>> CostItems;
    std::vector<engine::Ref<UISprite>> currEffectIcon;

    // --- state ---
    int32_t _bedGroupId = 0;
    int32_t _upTypeId = 0;
    int32_t selectBedId = 0;
    bool _enoughGold = false;
    std::optional<PrestigeBedDetailData> _curData;
    const T_base_modelshow* models = nullptr;
    engine::Ref<engine::GameObject> modeGo;
    engine::Ref<engine::GameObject> bedModel;
    engine::Ref<engine::Transform> bindtrans;

    // --- overrides, in slot order ---
    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    void SendOpenMsg() override;
    void Disable() override;

    void RefreshBed(int id);
    void RefreshGoldAndItem();
    void ShowTog(int id);
    void SetLetTog(const common::OrderedMap<int32_t, PrestigeBedGooup>* data, bool reset);
    void SetBedInfo(const PrestigeBedDetailData& data);
    void SpawnModel(int modelID);
    void SpawnModelPlayer();
    void SetBed();
    void SetIcon(int index, const std::vector<engine::Ref<UISprite>>& sprites);
    void OnClickAcite();
    void OnClickSelect();

private:
    void DrawCost(const PrestigeBedDetailData& data);
    void OnFigureLoaded(engine::Ref<engine::GameObject> go);
    void OnBedLoaded(engine::Ref<engine::GameObject> go, int modelId);
};
