#pragma once
// One evolution path of a pet on the evolution pages: the current and the next grade, both icons,
// the materials with the owned counts, the attribute change and the help bonus of the next form.
// Its enter button sends the evolution request; a last form whose kind the player already owns
// cannot be taken again, so the widget offers that form's materials and converts the pet instead.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/pet/PetRecordTypes.h"
#include "items/BaseItemInfo.h"

class AttUiControl;
class FeedOrEvoPetInfo;
class GuiBagItem;
class PadBase;
class PetEvoDetial;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class EvoSimple : public engine::Behaviour {
public:
    // The material cells the widget builds under its grid.
    static constexpr int32_t kMaterialCells = 5;

    void Init();
    // Shows path `index` of the pet; an index without a path is logged and shows nothing new.
    void SetEvoInfo(const FeedOrEvoPetInfo& info, int32_t index);
    void RefreshGoldAndItem();
    void OnClickEnter();
    void OnClickGetMatries();
    void OnClickPet(engine::Ref<engine::GameObject> go);

    void SetGrade(int32_t cur);
    void SetIcon(const std::string& txt);
    void SetPetSpecialAtt(int32_t petId, bool show);
    void SetNextIcon(bool isRandom, const PetEvoDetial* info, bool isOwn, const BaseItemInfo* item);
    void SetItem(const pet::ItemList& items);
    void SetMatrials(bool show);
    void SetRandomAttUiControl(const pet::AttMap& cur, const pet::AttMap& next, ::AttUiControl& control);
    void SetAttUiControl(const pet::AttMap& cur, const pet::AttMap& next, ::AttUiControl& control);
    bool CheckPetIsNotNull();

    // The pet panel, source of its own atlas (any panel base; the page hands it over).
    engine::Ref<PadBase> FatherPad;
    engine::Ref<engine::GameObject> TempBagitem;
    engine::Ref<UILabel> CurGrade;
    engine::Ref<UILabel> NextGrade;
    engine::Ref<UISprite> CurIcon;
    engine::Ref<UISprite> NextIcon;
    engine::Ref<GuiBagItem> NextComposeItem;
    engine::Ref<UILabel> CostTip;
    engine::Ref<UIGrid> Grid;
    engine::Ref<::AttUiControl> AttUiControl;
    engine::Ref<UILabel> MaxTip;
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<UIButton> EnterBtn;
    engine::Ref<UILabel> EnterBtnLab;
    engine::Ref<UIButton> GetMatirialsBtn;
    engine::Ref<UILabel> GetMatirialsBtnLab;
    engine::Ref<UILabel> SpecialDesc;
    std::function<void()> FinAct;

    int32_t curGrade = 0;
    bool _canEvo = false;
    int32_t _curEvoId = 0;
    int32_t _evoId = 0;
    std::vector<engine::Ref<GuiBagItem>> _needItems;
    std::vector<engine::Ref<UILabel>> _needItemsNums;
    // Copies of the materials last shown (absent before the first), so that a refresh does not
    // depend on the preview record that brought them.
    std::optional<std::vector<std::optional<BaseItemInfo>>> _lastItem;
    // The shown path lists materials (it is not one whose last form the player owns).
    bool _showsMaterials = false;

private:
    void ShowMaterials();
    void SendEvo(int32_t type);
};
