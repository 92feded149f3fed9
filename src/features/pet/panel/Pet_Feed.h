#pragma once
// The feed tab of the pet panel: the selected pet's progress within its grade, its favourite food
// and the food items of the bag. While the pet still gains experience a tap on a food feeds one,
// holding it feeds repeatedly and one button feeds the mix that fills the bar; once the bar is
// full the evolve button opens an evolution page; at the end of the growth a hint shows instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pet/PlayerPetInfo.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"

class FeedOrEvoPetInfo;
class GuiBagItem;
class Pad_Pet;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pet_Feed : public PageBase {
public:
    static constexpr int32_t kFoodCells = 20;
    // The common constant holding the favourite food's bonus in per mille.
    static constexpr int32_t kFavouriteBonusConstant = 1414;

    // One food of the bag as one-key feeding weighs it: its experience value is absent when the
    // item has no row.
    struct Food {
        int32_t itemId = 0;
        int32_t count = 0;
        std::optional<int32_t> exp;
    };
    struct Portion {
        int32_t itemId = 0;
        int32_t count = 0;
        bool isBestFood = false;
        bool operator==(const Portion&) const = default;
    };
    // The foods that fill `need` experience: the favourite first (with its bonus), then the others
    // in order. A food without a positive experience value is left out (logged).
    static std::vector<Portion> OneKeyFoods(int32_t need, int32_t bonusPermille, int32_t favouriteId,
                                            std::vector<Food> foods);
    // The progress text of the name line: "100%" without a maximum, else the share to the whole
    // percent.
    static std::string ProgressText(int32_t cur, int32_t max);

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;

    // Shows the pet (none: the empty state).
    void ShowPetInfo(const PlayerPetPtr& info, bool refresh);
    void SendFeedMsg(GuiBagItem& cell);
    void OnClickOnkeyUse();
    void OneKeyUse();
    void OnClickEvo();
    void OnClickUpHelpTip();
    bool CanEvo(const FeedOrEvoPetInfo* pet) const;
    bool IsFavouriteFood(int32_t tpid) const;
    // The pet shown, or null.
    const FeedOrEvoPetInfo* Select() const {
        CORV_HOTFIX_HOOK(const FeedOrEvoPetInfo*, "__Pet_Feed__Select_FeedOrEvoPetInfo__Delegate", this);
        return _select.get();
    }

    engine::Ref<engine::GameObject> TempBagitem;
    engine::Ref<Pad_Pet> FatherPad;
    engine::Ref<UILabel> FeedPetNameLab;
    engine::Ref<UILabel> Fixed_Level;
    engine::Ref<UILabel> UpGradeTip;
    engine::Ref<engine::GameObject> FoodObj;
    engine::Ref<UISprite> SilderSp;
    engine::Ref<UILabel> TodayWantFoodLab;
    engine::Ref<engine::Transform> FavoriteFoodPos;
    engine::Ref<UILabel> Fixed_FoodTtile;
    engine::Ref<UILabel> Fixed_FoodTip;
    engine::Ref<UIGrid> BagGrid;
    engine::Ref<UIButton> EvoBtn;
    engine::Ref<UILabel> Fixed_EvoBtnLab;
    engine::Ref<engine::GameObject> EvoRed;
    engine::Ref<UIButton> OneKeyUseBtn;
    engine::Ref<UILabel> OneKeyUseLab;

    engine::Ref<GuiBagItem> _favoriteFood;
    int32_t _favoriteFoodId = 0;
    std::vector<engine::Ref<GuiBagItem>> _bagItems;
    std::unique_ptr<FeedOrEvoPetInfo> _select;
    bool _first = true;

private:
    void ShowFeed(std::unique_ptr<FeedOrEvoPetInfo> pet, bool refresh);
    void ShowNoFeed();
    void SetNameLine(const FeedOrEvoPetInfo& pet);
    void FillFoods();
    void CloseSecondPanel();
    int32_t SelectedId() const;
};
