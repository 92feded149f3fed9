#pragma once
// The pet wash page: the pets that can be washed on the left; the selected pet's wash level,
// experience, combat power and attribute rows with their locks in the middle; the pending
// values, the wash cost and the save and wash buttons on the right. No panel holds it as a
// tab: whoever shows it calls ShowPage, and the wash replies reach it through RefreshWash
// (a wash or a row opened) and Refresh (a save, which also drops the locks).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pet/PetAtt.h"
#include "features/pet/WashAttData.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/pet_records.pb.h"
#include "ui/PageBase.h"

namespace engine {
class Transform;
}
class BoxItem;
class GuiBagItem;
class PetWashChild;
class PetWashInfo;
class PlayerPetInfo;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;

class PetWash : public PageBase {
public:
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Enable() override;
    void Disable() override;
    void ShowPage(bool isShow) override;

    // A save reply: the locks of the rows come off, then the pet is shown again.
    void Refresh(std::shared_ptr<PlayerPetInfo> info);
    // A wash or row-opening reply: the pet is shown again with its locks kept.
    void RefreshWash(std::shared_ptr<PlayerPetInfo> info);

    void SetLeftPet(const std::vector<std::shared_ptr<PlayerPetInfo>>& items);
    void OnClickSelectPet(engine::Ref<BoxItem> go);
    void SetPetName(const std::string& txt);
    void SetWashLevel(int level);
    void SetWashExp(int cur, int max);
    void SetCombpt(int combpt, engine::Ref<UILabel> lab);
    void SetCurAtt(const std::vector<WashAttData>* infos, int num);
    void SetWashAtt(const std::vector<PetAtt>* atts, const std::vector<engine::Ref<UILabel>>& labs,
                    const std::vector<int32_t>& quals);
    void SetItem(const std::vector<BaseItemInfo>* items);
    void SetWashBtn(bool show);
    void SetLeftAttBg(int count);
    // Shows the selected pet's wash data and decides what the buttons may do.
    void SetInfo(std::shared_ptr<PlayerPetInfo> info);
    // The wash record of a pet from its wash values and the wash rows of its kind.
    static PetWashInfo GetPetWashInfo(const PlayerPetInfo& info);
    // The shown rows that are locked, in row order.
    std::vector<Com::Message::recProValue> GetLockList() const;
    void OnClickWash();
    void OnClickSave();

    engine::Ref<engine::Transform> LeftPetTransform;
    engine::Ref<UITexture> Bg;
    engine::Ref<UILabel> PetNameLab;
    engine::Ref<UILabel> WashLevelLab;
    engine::Ref<UIProgressBar> ExpSlider;
    engine::Ref<UILabel> ExpLab;
    engine::Ref<UILabel> CurEffectLab;
    engine::Ref<UILabel> CurCombptLab;
    engine::Ref<UISprite> LeftAttBg;
    std::vector<engine::Ref<PetWashChild>> CurWashAttChildren;
    engine::Ref<UILabel> WashEffectLab;
    engine::Ref<UILabel> WashCompbt;
    std::vector<engine::Ref<UILabel>> WashAttLabs;
    engine::Ref<UILabel> NeedMatrialsLab;
    engine::Ref<engine::Transform> NeedItemTransform;
    engine::Ref<UILabel> NoPetItem;
    engine::Ref<UIButton> SaveBtn;
    engine::Ref<UIButton> WashBtn;
    engine::Ref<UIGrid> AttGrid;

    std::shared_ptr<PlayerPetInfo> _selectPet;
    bool _canWash = false;
    std::vector<engine::Ref<BoxItem>> _leftBoxitems;
    std::vector<engine::Ref<GuiBagItem>> _needItems;
    engine::Ref<UIGrid> _leftGrid;
    engine::Ref<UIGrid> _needItemGrid;
    float _eachAttHeight = 37;
    bool _canSave = false;
    int32_t _curCombpt = 0;
    int32_t _washCombpt = 0;
    int32_t _costYb = 0;

private:
    void Reselect(const std::shared_ptr<PlayerPetInfo>& info);
    void SendWash();
    bool _ready = false;  // the parts were found
};
