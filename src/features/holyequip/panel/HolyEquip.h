#pragma once
// The holy-equipment page: a tree of pages (big toggles) folding out their pieces (small
// toggles); the selected piece's name, model, stars, fight value, upgrade and enchant attributes;
// the activation cost or the four action buttons with their dots, which open the pop-ups.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class GuiModelBag;
class HolyEquip_Fenjie;
class HolyEquip_Fuling;
class HolyEquip_Star;
class HolyEquip_Upgrade;
class Pad_HolyEquip;
class TweenScale;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITable;
class UIToggle;
struct T_base_shengqi_fuling;
namespace engine {
class GameObject;
}

class HolyEquip : public engine::Behaviour {
public:
    // One upgrade attribute row.
    struct TempBasePro {
        explicit TempBasePro(engine::Ref<engine::GameObject> go);
        void SetInfo(int32_t type, int32_t value, int32_t piece);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Icon;
        engine::Ref<UILabel> Name, Value;
        int32_t ProID = 0, ProValue = 0;
    };
    // One enchant attribute row (also the enchant pop-up's rows).
    struct TempFulingPro {
        explicit TempFulingPro(engine::Ref<engine::GameObject> go);
        void SetInfo(int32_t type, int32_t value, int32_t piece, int32_t position);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Name, Value, Percent;
    };
    struct TempBigTog;
    // One piece in the tree.
    struct TempSmallTog {
        TempSmallTog(TempBigTog* parent, engine::Ref<engine::GameObject> go);
        void SetInfo(const T_base_shengqi_fuling& row);
        TempBigTog* Parent = nullptr;  // owned by the page with this toggle
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UIToggle> Tog;
        engine::Ref<UILabel> Name, Des;
        engine::Ref<UISprite> Icon;
        engine::Ref<engine::GameObject> Lock, Star;
        engine::Ref<UILabel> StarValue;
        engine::Ref<UISprite> Bg;
        engine::Ref<engine::GameObject> Red;
        int32_t EqpID = 1;
    };
    // One page of the tree.
    struct TempBigTog {
        TempBigTog(engine::Ref<HolyEquip> parent, engine::Ref<engine::GameObject> go);
        void SetInfo(int32_t page);
        void Expand(bool isshow);
        void ResetTable();
        void OnChangeSmallTog();
        engine::Ref<HolyEquip> Parent;
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UIToggle> Tog;
        engine::Ref<UILabel> Name;
        engine::Ref<UITable> Child;
        engine::Ref<TweenScale> ChildAnim;
        engine::Ref<engine::GameObject> tempSmallTog;
        engine::Ref<engine::GameObject> Red;
        std::vector<std::unique_ptr<TempSmallTog>> _togList;
    };

    // The prefix of an enchant value's colour band.
    static std::string GetColorByPercent(int32_t p);
    // "(sq1)(sq2)..." for the digit font.
    static std::string FightText(int32_t value);
    // Fills a cost cell with an item and "held/needed" in the met or unmet colour; returns the
    // held count.
    static int32_t FillCostCell(GuiBagItem& cell, int32_t itemId, const std::string& countText, int32_t count);
    // The frame delay of the page's relayouts.
    void Delay(int32_t frames, std::function<void()> action);

    void Awake() override;
    void OnEnable() override;

    void UpdateData();
    void UpdateChildData();
    void UpdateCost();
    void UpdateRed();
    void UpdateRightTog(bool resettog);
    void SelectSmallTog(int32_t id, int32_t bigindex);
    void OnChangeBigTog();
    void ResetTable();
    void ResetTableAndScroll();
    void OnClickActiveBtn();
    void OnClickUpgrade();
    void OnClickUpStar();
    void OnClickFuling();
    void OnClickFenjie();

    int32_t CurEquipID() const {
        CORV_HOTFIX_HOOK(int32_t, "__HolyEquip__CurEquipID_Int32__Delegate", this);
        return _curEquipID;
    }
    bool CostLimit() const {
        CORV_HOTFIX_HOOK(bool, "__HolyEquip__CostLimit_Boolean__Delegate", this);
        return _costLimit;
    }
    const std::vector<std::unique_ptr<TempBigTog>>& BigTogs() const {
        CORV_HOTFIX_HOOK(const std::vector<std::unique_ptr<TempBigTog>>&, "__HolyEquip__BigTogs_List__Delegate", this);
        return _bigTogList;
    }
    const std::vector<engine::Ref<UISprite>>& ActiveStars() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<UISprite>>&, "__HolyEquip__ActiveStars_List__Delegate", this);
        return _activeStars;
    }

    // Set by the template.
    engine::Ref<Pad_HolyEquip> Parent;
    engine::Ref<UILabel> FightValue, Name;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> ModelLock;
    engine::Ref<UILabel> InActiveDes;
    engine::Ref<engine::GameObject> ActiveStarParent;
    engine::Ref<engine::GameObject> tempBasePro;
    engine::Ref<UIGrid> BaseProGrid;
    engine::Ref<engine::GameObject> tempFulingPro;
    engine::Ref<UIGrid> FulingProGrid;
    engine::Ref<engine::GameObject> BtnParent, CostParent;
    engine::Ref<GuiBagItem> ActiveCostItem;
    engine::Ref<UILabel> ActiveCostDes;
    engine::Ref<HolyEquip_Star> Star;
    engine::Ref<engine::GameObject> StarRed;
    engine::Ref<HolyEquip_Fuling> Fuling;
    engine::Ref<engine::GameObject> FulingRed;
    engine::Ref<HolyEquip_Fenjie> Fenjie;
    engine::Ref<engine::GameObject> FenjieRed;
    engine::Ref<HolyEquip_Upgrade> Upgrade;
    engine::Ref<engine::GameObject> UpgradeRed;
    engine::Ref<UIScrollView> TogSv;
    engine::Ref<UITable> TogTable;
    engine::Ref<engine::GameObject> tempBigTog;
    engine::Ref<UILabel> FightTitle, BaseProTitle, FulingProTitle, ActiveBtnLab, UpStarBtnLab, FulingBtnLab, FenjieBtnLab,
        UpgradeBtnLab;

private:
    void SelectFirstPiece();

    std::vector<engine::Ref<UISprite>> _activeStars;
    int32_t _curEquipID = 1;
    std::vector<std::unique_ptr<TempBasePro>> _baseProList;
    std::vector<std::unique_ptr<TempFulingPro>> _fulingProList;
    bool _costLimit = false;
    std::vector<std::unique_ptr<TempBigTog>> _bigTogList;
};
