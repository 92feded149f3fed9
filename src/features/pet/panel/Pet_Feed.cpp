/*
 * Shows one pet's growth and turns taps on food into feed requests. ShowPetInfo is the way in: it
 * runs the first-time setup, asks the pet record for its feed data and hands that to ShowFeed, or
 * falls back to ShowNoFeed. Both leave their result in _select and _favoriteFoodId, which the
 * click handlers then work from. SendFeedMsg sends a single item from a cell, while OneKeyUse
 * collects the bag's foods, lets OneKeyFoods work out the portions and sends them in one message.
 * Nothing here changes the pet's experience locally, so new progress shows only after another
 * ShowPetInfo call.
 */
#include "features/pet/panel/Pet_Feed.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/DebugTrace.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/FeedOrEvoPetInfo.h"
#include "features/pet/PetConst.h"
#include "features/pet/panel/FeedPageCalls.h"
#include "features/pet/panel/Pad_Pet.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/pet_records.pb.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIGrid.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The method names given here are the same strings that InitUiEvents passes to Wire, so a renamed
// handler has to change in both places, odd spellings included.
CORV_TYPE(Pet_Feed, PageBase, Field("TempBagitem", &Pet_Feed::TempBagitem), Field("FatherPad", &Pet_Feed::FatherPad),
          Field("FeedPetNameLab", &Pet_Feed::FeedPetNameLab), Field("Fixed_Level", &Pet_Feed::Fixed_Level),
          Field("UpGradeTip", &Pet_Feed::UpGradeTip), Field("FoodObj", &Pet_Feed::FoodObj),
          Field("SilderSp", &Pet_Feed::SilderSp), Field("TodayWantFoodLab", &Pet_Feed::TodayWantFoodLab),
          Field("FavoriteFoodPos", &Pet_Feed::FavoriteFoodPos), Field("Fixed_FoodTtile", &Pet_Feed::Fixed_FoodTtile),
          Field("Fixed_FoodTip", &Pet_Feed::Fixed_FoodTip), Field("BagGrid", &Pet_Feed::BagGrid),
          Field("EvoBtn", &Pet_Feed::EvoBtn), Field("Fixed_EvoBtnLab", &Pet_Feed::Fixed_EvoBtnLab),
          Field("EvoRed", &Pet_Feed::EvoRed), Field("OneKeyUseBtn", &Pet_Feed::OneKeyUseBtn),
          Field("OneKeyUseLab", &Pet_Feed::OneKeyUseLab), Method("OnClickOnkeyUse", &Pet_Feed::OnClickOnkeyUse),
          Method("OnClickEvo", &Pet_Feed::OnClickEvo), Method("OnClickUpHelpTip", &Pet_Feed::OnClickUpHelpTip));

namespace {

using feedpage::Pet;
using feedpage::SetLab;
using feedpage::Show;

constexpr int32_t kTypeFeed = 1;

// Asks for the state in the hierarchy, so a button that is switched on under a hidden parent still
// counts as not showing.
bool ActiveInScene(const Ref<UIButton>& btn) { return btn && btn->gameObject()->activeInHierarchy(); }

// An item's experience value (EFFECT_VALUE); absent without a row.
std::optional<int32_t> ExpOf(int32_t itemId) {
    // The item table is keyed by text, hence the conversion. A missing row stays distinct from a
    // row whose value is 0, though OneKeyFoods drops both.
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
    return row ? std::optional<int32_t>(row->EFFECT_VALUE) : std::nullopt;
}

bool Holds(const std::vector<BaseItemInfo*>* items) { return UIUtility::HasEngouchItem(items); }

}  // namespace

// Works greedily on its own copy of the foods: `need` shrinks with each portion and the loop ends
// once it falls below 1. Example without a favourite: need 250, food A worth 100 (5 held), food B
// worth 30 (10 held). A gives 250 / 100 = 2 and leaves 50, B gives 50 / 30 = 1 and leaves 20, and
// as the last food B is raised to 2 to cover the rest.
std::vector<Pet_Feed::Portion> Pet_Feed::OneKeyFoods(int32_t need, int32_t bonusPermille, int32_t favouriteId,
                                                     std::vector<Food> foods) {
    CORV_HOTFIX_HOOK(std::vector<Pet_Feed::Portion>, "__Pet_Feed__OneKeyFoods_Int32_Int32_Int32_List_List__Delegate",
                     nullptr, need, bonusPermille, favouriteId, foods);
    // A food worth nothing cannot be weighed against the need: it is left out.
    std::erase_if(foods, [](const Food& f) {
        // Everything after this filter relies on it: the values are dereferenced without a check,
        // and the loop divides by them.
        if (f.exp && *f.exp > 0) return false;
        engine::LogWarningF("pet feed: food {} has no experience value; one-key feeding leaves it out", f.itemId);
        return true;
    });
    std::vector<Portion> out;
    auto fav = std::find_if(foods.begin(), foods.end(), [favouriteId](const Food& f) { return f.itemId == favouriteId; });
    if (favouriteId > 0 && fav != foods.end()) {
        const int32_t e = *fav->exp;
        // The product is taken in 64 bits so that a large value times the per mille bonus cannot
        // overflow before the division. The bonus part rounds down: value 100 with bonus 500 gives
        // 50 + 100 = 150.
        const int32_t boosted = int32_t((int64_t(bonusPermille) * e) / 1000) + e;
        // Rounds down, so whole favourites never overshoot the need: need 400 at 150 each gives 2
        // and leaves 100. The test on `boosted` avoids a division by zero.
        int32_t n = std::min(fav->count, boosted > 0 ? need / boosted : 0);
        need -= n * boosted;
        // Has to be worked out before the erase below, which invalidates `fav`.
        const bool last = fav + 1 == foods.end();
        if (last && need > 0 && n < fav->count) {
            ++n;
            need -= e;
        }
        if (n > 0) {
            // The portion is recorded before the erase because it reads the id through `fav`.
            // Erasing the favourite keeps the loop below from handing it out a second time; with n
            // at 0 it stays in the list and is weighed there like the others.
            out.push_back({fav->itemId, n, true});
            foods.erase(fav);
        }
    }
    for (size_t i = 0; i < foods.size(); ++i) {
        const Food& f = foods[i];
        const int32_t e = *f.exp;
        if (need < 1) break;
        // The lower bound of 1 lets a food worth more than the remaining need still be used once:
        // need 30 with a value of 100 divides to 0 and becomes 1. The inner max keeps the upper
        // bound from dropping below the lower one, which std::clamp requires.
        int32_t n = std::clamp(need / e, 1, std::max(f.count, 1));
        need -= n * e;
        // Only the final food is rounded up. Earlier ones leave their remainder to the foods after
        // them, which may fit it more closely.
        if (i + 1 == foods.size() && need > 0 && n < f.count) {
            ++n;
            need -= e;
        }
        out.push_back({f.itemId, n, false});
    }
    return out;
}

std::string Pet_Feed::ProgressText(int32_t cur, int32_t max) {
    CORV_HOTFIX_HOOK(std::string, "__Pet_Feed__ProgressText_Int32_Int32_String__Delegate", nullptr, cur, max);
    // Also keeps the division below from running with a maximum of 0.
    if (max < 1) return "100%";
    return common::NumberFormat::Format(float(cur) / float(max), "0%");
}

void Pet_Feed::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__InitGameObject_Void__Delegate", this);
    if (TempBagitem && FavoriteFoodPos)
        _favoriteFood = UIUtility::GenerateOneActivePrefab<GuiBagItem>(TempBagitem, FavoriteFoodPos);
    if (BagGrid) {
        // The number of cells is fixed here, and FillFoods walks the cells rather than the foods,
        // so foods beyond the first kFoodCells are not displayed. OneKeyUse reads the bag itself
        // and still counts them.
        UIUtility::GeneratePrefab(kFoodCells, TempBagitem, BagGrid->transform(), nullptr, true);
        _bagItems = BagGrid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
        BagGrid->Reposition();
    } else {
        engine::LogError("Pet_Feed: no grid for the food cells");
    }
}

void Pet_Feed::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__InitLanguage_Void__Delegate", this);
    SetLab(Fixed_Level, std::string(UIConst::Font_C8) + "LEV");
    SetLab(UpGradeTip, std::string(UIConst::Font_C2) + Pet("UpHelpTip"));
    SetLab(Fixed_FoodTtile, std::string(UIConst::Font_C25) + Pet("PetFeedTip"));
    SetLab(Fixed_EvoBtnLab, Pet("PetEvo"));
    SetLab(OneKeyUseLab, Pet("OneKeyFood"));
}

void Pet_Feed::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__InitUiEvents_Void__Delegate", this);
    Ref<engine::Behaviour> self(this);
    feedpage::Wire(EvoBtn, self, "OnClickEvo");
    feedpage::Wire(OneKeyUseBtn, self, "OnClickOnkeyUse");
}

// May be called again for each change of pet or progress. Setup runs on the first call only and
// before anything is filled in, and a hidden page is switched on before its contents are set.
void Pet_Feed::ShowPetInfo(const PlayerPetPtr& info, bool refresh) {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__ShowPetInfo_PlayerPetInfo_Boolean_Void__Delegate", this, info, refresh);
    if (_first) {
        _first = false;
        InitPage();
    }
    if (!gameObject()->activeSelf()) ShowPage(true);
    if (!info) {
        ShowNoFeed();
        return;
    }
    std::unique_ptr<FeedOrEvoPetInfo> feed = info->GetCurFeed();
    if (!feed) {
        // Nothing to weigh the pet against: the page shows no pet rather than the previous one.
        engine::LogErrorF("Pet_Feed: pet {} has no order row {}", info->Id, info->PetId);
        ShowNoFeed();
        return;
    }
    ShowFeed(std::move(feed), refresh);
}

// Both feed requests take their pet id from here. The result is 0 when neither the panel nor the
// page has a pet.
int32_t Pet_Feed::SelectedId() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pet_Feed__SelectedId_Int32__Delegate", this);
    // The panel's selection is the pet shown; the shown record stands in when the page runs alone.
    if (FatherPad && FatherPad->SelectInfo) return FatherPad->SelectInfo->Id;
    return _select ? _select->Id : 0;
}

void Pet_Feed::CloseSecondPanel() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__CloseSecondPanel_Void__Delegate", this);
    if (FatherPad) FatherPad->CloseSecondPanel();
}

// Takes ownership of the feed data and redraws the whole page from it; a null pointer leaves the
// page as it was. An evolution page left open for the previous pet is closed first.
void Pet_Feed::ShowFeed(std::unique_ptr<FeedOrEvoPetInfo> pet, bool refresh) {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__ShowFeed_FeedOrEvoPetInfo_Boolean_Void__Delegate", this, pet.get(), refresh);
    if (!pet) return;
    CloseSecondPanel();
    // From here on `pet` is empty, so the rest reads through `p`, which stays valid until _select
    // is replaced.
    _select = std::move(pet);
    const FeedOrEvoPetInfo& p = *_select;
    SetNameLine(p);
    // Without a maximum the bar is drawn full, in step with the "100%" of ProgressText. Otherwise
    // 30 of 120 fills 0.25.
    if (SilderSp) SilderSp->SetFillAmount(p.MaxExp < 1 ? 1.0f : float(p.CurExp) / float(p.MaxExp));
    _favoriteFoodId = p.SpecialNeedItemId;
    if (_favoriteFood) {
        _favoriteFood->SetValue(int32_t(_favoriteFoodId), false);
        _favoriteFood->SetCountLabel("");
    }
    const std::string food = p.SpecialNeedItemId < 1 ? std::string("……")
                                                     : feedpage::Text("ItemName", std::to_string(p.SpecialNeedItemId));
    SetLab(TodayWantFoodLab, std::string(UIConst::Font_C2) + DebugTrace::Printf(Pet("SpeicalFeedTip"), food));
    FillFoods();
    // Two flags give three looks. While feeding, the food area and the one-key button show; when
    // neither flag is set, the evolve button and its hint show; at the maximum, the food area
    // shows without either button.
    const bool feed = p.IsFeed, max = p.IsMax;
    Show(EvoBtn, !feed && !max);
    Show(UpGradeTip, !feed && !max);
    Show(FoodObj, feed || max);
    Show(OneKeyUseBtn, feed && !max);
    Show(Fixed_FoodTip, feed || max);
    // Must follow the Show calls above, since it reads which buttons are active at this moment.
    // The text appears only when neither button is on screen.
    SetLab(Fixed_FoodTip, ActiveInScene(OneKeyUseBtn) || ActiveInScene(EvoBtn)
                              ? std::string()
                              : std::string(UIConst::Font_C17) + Pet("PetBagTip2"));
    Show(EvoRed, CanEvo(_select.get()));
}

// The parts combine as name, level and progress: level 3 with 30 of 120 reads as the name followed
// by "+3[25%]".
void Pet_Feed::SetNameLine(const FeedOrEvoPetInfo& pet) {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__SetNameLine_FeedOrEvoPetInfo_Void__Delegate", this, &pet);
    SetLab(FeedPetNameLab, std::string(UIConst::Font_C3) + UIUtility::Format("{0} +{1}[{2}]", pet.GetPetName(), pet.PetLevel,
                                                                         ProgressText(pet.CurExp, pet.MaxExp)));
}

// Dropping _select is what disables the page: feeding, one-key feeding and evolving all return at
// once without it. The favourite id goes back to 0 so that no food of the previous pet still
// matches.
void Pet_Feed::ShowNoFeed() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__ShowNoFeed_Void__Delegate", this);
    CloseSecondPanel();
    _select.reset();
    const std::string none = std::string(UIConst::Font_C3) + Pet("NoPet");
    SetLab(FeedPetNameLab, none);
    SetLab(TodayWantFoodLab, none);
    if (SilderSp) SilderSp->SetFillAmount(0.0f);
    _favoriteFoodId = 0;
    FillFoods();
    Show(EvoBtn, false);
}

void Pet_Feed::FillFoods() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__FillFoods_Void__Delegate", this);
    const std::vector<BagItemPtr> foods = BagPacks::Instance().GetAllItemBySubType(PetConst::SBTYPE_FEED);
    Ref<Pet_Feed> self(this);
    // One callback serves both tap and hold. It checks its reference to the page before each use,
    // as the cell may call it later.
    auto feed = [self](GuiBagItem& cell) {
        if (self) self->SendFeedMsg(cell);
    };
    for (size_t i = 0; i < _bagItems.size(); ++i) {
        const Ref<GuiBagItem>& cell = _bagItems[i];
        if (!cell) continue;
        if (i < foods.size()) {
            cell->SetValue(GuiBagItem::Value(foods[i]), false);
            cell->SetOnClickAction(feed, true);
            cell->SetPressAction(feed);
        } else {
            // Cells past the end of the food list are emptied, or they would keep showing items
            // from an earlier fill. SendFeedMsg also ignores a cell without an item.
            cell->SetValue(GuiBagItem::Value(), false);
        }
    }
}

// Decides the red mark on the evolve button. The first path is always considered, the second only
// for a pet with two evolutions, and one path with its items in the bag is enough.
bool Pet_Feed::CanEvo(const FeedOrEvoPetInfo* pet) const {
    CORV_HOTFIX_HOOK(bool, "__Pet_Feed__CanEvo_FeedOrEvoPetInfo_Boolean__Delegate", this, pet);
    if (!pet || pet->IsFeed || pet->IsMax) return false;
    auto pathHeld = [pet](size_t i) {
        const PetEvoDetial* d = i < pet->EvoDetials.size() ? pet->EvoDetials[i].get() : nullptr;
        // A path with no detail or no item list asks for nothing and so counts as met.
        if (!d || !d->NeedEvoItems) return true;
        std::vector<BaseItemInfo*> list;
        // The check takes plain pointers; the pet's list keeps owning the items, and the pointers
        // are used only during this call.
        for (const auto& it : *d->NeedEvoItems) list.push_back(it.get());
        return Holds(&list);
    };
    return pathHeld(0) || (pet->IsTwoEvoBg && pathHeld(1));
}

// With no favourite the stored id is below 1, and SendFeedMsg lets only positive item ids through,
// so nothing matches then.
bool Pet_Feed::IsFavouriteFood(int32_t tpid) const {
    CORV_HOTFIX_HOOK(bool, "__Pet_Feed__IsFavouriteFood_item_Boolean__Delegate", this, tpid);
    return tpid == _favoriteFoodId;
}

void Pet_Feed::SendFeedMsg(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__SendFeedMsg_GuiBagItem_Void__Delegate", this, &cell);
    if (!_select) return;
    // The order of the checks matters: a pet that is ready to evolve gets a hint explaining why
    // food is refused, while one at the maximum is ignored silently.
    if (!_select->IsFeed && !_select->IsMax) {
        feedpage::Pop(Pet("ItemHelpTip"));
        return;
    }
    if (_select->IsMax) return;
    const BagItemPtr& item = cell.bagItem();
    if (!item || item->ItemId <= 0 || item->Num <= 0) return;
    CServicesPet::SendFeedPetMsg(SelectedId(), 0, kTypeFeed, item->ItemId, 1, IsFavouriteFood(item->ItemId));
}

void Pet_Feed::OnClickOnkeyUse() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__OnClickOnkeyUse_Void__Delegate", this);
    OneKeyUse();
}

void Pet_Feed::OneKeyUse() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__OneKeyUse_Void__Delegate", this);
    // The ready-to-evolve state is not tested here; ShowFeed hides the one-key button in that
    // state.
    if (!_select || _select->IsMax) return;
    std::vector<Food> foods;
    for (const BagItemPtr& item : BagPacks::Instance().GetAllItemBySubType(PetConst::SBTYPE_FEED))
        if (item) foods.push_back({item->ItemId, int32_t(item->Num), ExpOf(item->ItemId)});
    // The experience still missing from the current bar. With 30 of 120 this is 90, and
    // OneKeyFoods plans for that amount only, not for later grades.
    const int32_t need = _select->MaxExp - _select->CurExp;
    const int32_t bonus = LoadConfigManager::GetCommonConstant(kFavouriteBonusConstant);
    std::vector<Com::Message::FoodItem> list;
    for (const Portion& p : OneKeyFoods(need, bonus, _favoriteFoodId, std::move(foods))) {
        Com::Message::FoodItem& f = list.emplace_back();
        f.set_itemid(p.itemId);
        f.set_cnt(p.count);
        f.set_isbestfood(p.isBestFood);
    }
    CServicesPet::SendOnekEyFeedPetMsg(SelectedId(), 0, list);
    feedpage::Sound("success");
}

void Pet_Feed::OnClickEvo() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__OnClickEvo_Void__Delegate", this);
    if (!_select) return;
    if (FatherPad) {
        // The same flag decides in CanEvo whether a second path counts, so the page opened agrees
        // with the mark on the button.
        if (_select->IsTwoEvoBg)
            FatherPad->OpenEvoTwo(*_select);
        else
            FatherPad->OpenEvoOne(*_select);
    }
    feedpage::ClickSound();
}

void Pet_Feed::OnClickUpHelpTip() {
    CORV_HOTFIX_HOOK(void, "__Pet_Feed__OnClickUpHelpTip_Void__Delegate", this);
    feedpage::Pop(Pet("UpHelpTip"));
}
