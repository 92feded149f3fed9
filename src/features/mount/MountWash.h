#pragma once
// The mount wash page under the mount panel's second-level holder: wash level and experience,
// the current wash slots with their locks, the unsaved result, the wash and lock costs, and the
// wash and save buttons. The panel fills it for the selected owned mount.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "protocol/proto/pet_records.pb.h"
#include "ui/PageBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GuiBagItem;
class MountInfo;
class MountWashAtt;
class MountWashInfo;
class Pad_Mount;
class UIButton;
class UIGrid;
class UILabel;
class UISlider;
class UISprite;

class MountWash : public PageBase {
public:
    static constexpr int32_t kBndYbItem = 142102;

    MountWash();
    ~MountWash() override;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    // Showing the page fills it for the panel's selected mount.
    void ShowPage(bool isShow) override;

    void SetWashInfo(const MountInfo& info, bool reset);
    void RefreshGoldAndItem();
    void SetSaveBtn(bool show);
    void SetLockInfo();
    void UpDateLockCost();
    int32_t GetLockAttCount() const;
    int32_t GetCurLockLevel() const;
    std::vector<Com::Message::recProValue> GetLockAtt() const;
    void OnClickWash();
    void OnClickSave();
    void OnClickClose();

    // Shared by the page and its slots: texts of the mount panel, mid-screen messages, and the
    // number of locks a wash level allows (0 when the level has no entry).
    static std::string Text(std::string_view key);
    static void Pop(const std::string& text);
    static int32_t LockCap(int32_t washLevel);

    engine::Ref<Pad_Mount> Father;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UIButton> GreyBtn;
    engine::Ref<UILabel> Title;
    engine::Ref<UILabel> WashLevel;
    engine::Ref<UISlider> ExpSlider;
    engine::Ref<UILabel> Exp;
    engine::Ref<UILabel> CurCompt;
    engine::Ref<engine::Transform> CurAttParent;
    std::vector<engine::Ref<MountWashAtt>> _curAtts;
    engine::Ref<UILabel> WashCompt;
    engine::Ref<engine::Transform> WashAttParent;
    std::vector<engine::Ref<UILabel>> _washedAtts;
    std::vector<engine::Ref<UISprite>> _washedIcons;
    engine::Ref<UIGrid> CostGrid;
    std::vector<engine::Ref<engine::GameObject>> CostItemsObj;
    std::vector<engine::Ref<GuiBagItem>> CostItems;
    std::vector<engine::Ref<UILabel>> CostItemsNames;
    std::vector<engine::Ref<UILabel>> CostCountItems;
    engine::Ref<UILabel> CostGoldLab;
    engine::Ref<UILabel> CostGoldValue;
    engine::Ref<engine::GameObject> CostGoldObj;
    engine::Ref<UIButton> WashButton;
    engine::Ref<UILabel> WashButtonLab;
    engine::Ref<UIButton> SaveButton;
    engine::Ref<UILabel> SaveButtonLab;

    std::unique_ptr<MountWashInfo> _washInfo;
    int32_t _washCombt = 0;
    int32_t _curcompt = 0;
    int32_t _activeWashCnt = 0;
    int32_t _selectMountId = 0;
    bool _canWash = false;
    std::string _cantWashStr;
    bool _moneyCan = false;
    int32_t _buyTpid = 0;
    int32_t costBndYb = 0;

private:
    // The shown mount's entry in the data object's shown list; null when it is not there.
    std::shared_ptr<MountInfo> Selected() const;
    // Wash cost slots, slot 0's name and count, and the first missing item a shop sells.
    void FillWashCost(bool require);
    // Money block, _moneyCan and _canWash.
    void FillMoney();
    void SendWash();
    bool _filling = false;
};
