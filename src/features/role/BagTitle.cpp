/*
 * Runs the title page, with one tab for the titles the player owns and one for the whole title
 * table grouped by sub type, and adds up what the owned titles give. A tab click reaches
 * ChangeTitleTog, which reads UIToggle::current, stores the tab in _curToggleIndex and calls
 * OpenTitleChanged; that recomputes the totals and fills one of the two lists. Until a tab has
 * been chosen the index is 0 and OpenTitleChanged does nothing. List entries are created on demand
 * and kept for reuse. The static drawing helpers need no page and give a title its look from its
 * quality.
 */
#include "features/role/BagTitle.h"

#include <string>
#include <string_view>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_title.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/BagTitleEntries.h"
#include "features/role/BagTitle_Tips.h"
#include "features/role/Pad_RoleInfoData.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

CORV_TYPE(BagTitle, PageBase, Field("TitleTipsObj", &BagTitle::TitleTipsObj), Field("grid", &BagTitle::grid),
          Field("GotParent", &BagTitle::GotParent), Field("usedParent", &BagTitle::usedParent),
          Field("TogLabs", &BagTitle::TogLabs), Field("TopTitleToggles", &BagTitle::TopTitleToggles),
          Field("attrTitle", &BagTitle::attrTitle), Field("attrFightValue", &BagTitle::attrFightValue),
          Field("attrParent", &BagTitle::attrParent), Field("empty", &BagTitle::empty),
          Field("empty_text", &BagTitle::empty_text), Field("firstPosion", &BagTitle::firstPosion),
          Field("tilteLeftScrollView", &BagTitle::tilteLeftScrollView),
          Field("template_categroy", &BagTitle::template_categroy), Field("template_got", &BagTitle::template_got),
          Field("template_used", &BagTitle::template_used), Field("Owner", &BagTitle::Owner),
          Field("modelbag", &BagTitle::modelbag), Method("ChangeTitleTog", &BagTitle::ChangeTitleTog),
          // Nothing in the client restores the category list's scroll: the hot-fix layer calls this by name.
          Method("SetPanelDrag", &BagTitle::SetPanelDrag));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// The colours of one quality: gradient top and bottom, outline, background sprite.
struct QualityLook {
    const char* top;
    const char* bottom;
    const char* outline;
    const char* bg;
};
// Indexed by quality minus 1, so the order of the rows matters. The last column holds sprite
// names, which have to match the names in the atlas exactly.
constexpr QualityLook kLooks[] = {
    {"ffffff", "e1e1e1", "444c54", "称号白底"},  // 1, and every unknown quality
    {"fcffdb", "e1e1e1", "396809", "称号绿底"},  // 2
    {"e9feff", "6cdcff", "026089", "称号蓝底"},  // 3
    {"e9feff", "6cdcff", "48236a", "称号紫底"},  // 4: the gradient of 3, its own outline
    {"ffe3bf", "ff9d67", "6e250c", "称号黄底"},  // 5
    {"ffd8ce", "ff8170", "6c0e0e", "称号红底"},  // 6
};

const QualityLook& LookOf(int32_t quality) {
    // Quality 4 reads kLooks[3]; 0, 7 or a negative value falls back to the first row, so the
    // index cannot leave the array.
    return quality >= 1 && quality <= 6 ? kLooks[quality - 1] : kLooks[0];
}

// Sets each property on every call, so a label reused for another quality keeps nothing of its
// former look. The base colour is white so that it does not tint the gradient.
void ApplyLook(UILabel& lab, const QualityLook& look) {
    lab.SetEffectStyle(UILabel::Effect::Outline8);
    lab.SetEffectDistance({2, 2});
    lab.SetApplyGradient(true);
    lab.SetColor(engine::Color::white());
    lab.SetGradientTop(Extensions::HexToColor(look.top, false));
    lab.SetGradientBottom(Extensions::HexToColor(look.bottom, false));
    lab.SetEffectColor(Extensions::HexToColor(look.outline, false));
}

// Chosen over the template below for a Ref to a GameObject, since a non-template overload wins an
// equal match; the template handles widgets. Both skip an empty reference.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

const T_base_fighter_property* PropertyRow(std::string_view key) {
    // Null means either that the table is not loaded or that it has no such key; callers treat the
    // two alike.
    const auto* t = LoadConfigManager::FighterPropertyContainer;
    return t ? t->dict.Get(std::string(key)) : nullptr;
}

// BATTLE_RATE of a fighter property, none when the key has no row or no readable rate.
std::optional<float> BattleRate(std::string_view key) {
    const T_base_fighter_property* row = PropertyRow(key);
    if (!row) return std::nullopt;
    return common::NumberFormat::ParseFloat(row->BATTLE_RATE);
}

}  // namespace

const T_base_title* BagTitle::Row(int32_t titleId) {
    CORV_HOTFIX_HOOK(const T_base_title*, "__BagTitle__Row_Int32_Object__Delegate", nullptr, titleId);
    // Titles may be looked up before the table is loaded or by an id it lacks. Both give null,
    // which the caller must test.
    const auto* t = LoadConfigManager::TitleContainer;
    return t ? t->dict.Get(titleId) : nullptr;
}

const char* BagTitle::TitleBgName(int32_t quality) {
    CORV_HOTFIX_HOOK(const char*, "__BagTitle__TitleBgName_Int32_String__Delegate", nullptr, quality);
    return LookOf(quality).bg;
}

void BagTitle::SetTitleNameShow(UILabel* TitleLab, const T_base_title* title) {
    CORV_HOTFIX_HOOK(void, "__BagTitle__SetTitleNameShow_UILabel_T_base_title_Void__Delegate", nullptr, TitleLab,
                     title);
    if (!TitleLab || !title) return;
    // The text is the name of the item in SHOW_ITEM, not a name held in the title row itself.
    TitleLab->SetText(Text("ItemName", std::to_string(title->SHOW_ITEM)));
    // The decoration is the first sprite found from the label's object down, so adding another
    // sprite ahead of it would change which one is replaced. MakePixelPerfect follows the new
    // sprite name because the size depends on the sprite.
    if (engine::Ref<UISprite> deco = TitleLab->gameObject()->GetComponentInChildren<UISprite>(true)) {
        deco->SetSpriteName(title->ICON);
        deco->MakePixelPerfect();
    }
    ApplyLook(*TitleLab, LookOf(title->QUALITY));
}

void BagTitle::SetTitleNameShowOnlyName(UILabel* TitleLab, const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__BagTitle__SetTitleNameShowOnlyName_UILabel_String_Void__Delegate", nullptr, TitleLab,
                     txt);
    if (!TitleLab) return;
    TitleLab->SetText(txt);
    // There is no title row here, hence no quality, so the look of quality 1 is used. The
    // decoration sprite is left alone.
    ApplyLook(*TitleLab, kLooks[0]);
}

void BagTitle::SetTitleBg(UISprite* titleSP, const T_base_title* title) {
    CORV_HOTFIX_HOOK(void, "__BagTitle__SetTitleBg_UISprite_T_base_title_Void__Delegate", nullptr, titleSP, title);
    if (!titleSP || !title) return;
    titleSP->SetSpriteName(TitleBgName(title->QUALITY));
}

void BagTitle::DrawTitle(const T_base_title& row, UILabel* lab, UISprite* picture) {
    CORV_HOTFIX_HOOK(void, "__BagTitle__DrawTitle_Object_Object_Object_Void__Delegate", nullptr, &row, lab, picture);
    // Category 2 titles are pictures and category 1 titles are styled text. Each branch also hides
    // the other widget, since the same pair may have shown a title of the other kind before. Any
    // other category leaves both as they are.
    if (row.CATEGORY == 2) {
        if (lab) lab->gameObject()->SetActive(false);
        if (picture) {
            picture->gameObject()->SetActive(true);
            picture->SetSpriteName(row.ICON);
            picture->MakePixelPerfect();
        }
    } else if (row.CATEGORY == 1) {
        if (lab) {
            lab->gameObject()->SetActive(true);
            SetTitleNameShow(lab, &row);
        }
        if (picture) picture->gameObject()->SetActive(false);
    }
}

void BagTitle::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__InitGameObject_Void__Delegate", this);
    if (!GotParent) return;
    // Makes Reposition on this grid order its entries with CustomSort; ShowTab1 relies on it.
    GotParent->sorting = UIGrid::Sorting::Custom;
    GotParent->onCustomSort = &BagTitle::CustomSort;
}

void BagTitle::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__InitLanguage_Void__Delegate", this);
    for (size_t i = 0; i < TogLabs.size(); ++i)
        if (TogLabs[i]) TogLabs[i]->SetText(Text("bagtitle", "togglename_" + std::to_string(i)));
    if (attrTitle) attrTitle->SetText(Text("bagtitle", "title3"));
    // Starting fonts of the two tab captions. ChangeTitleTog replaces them as soon as a tab is
    // picked.
    if (TogLabs.size() > 0) UIUtility::TransfromFont(TogLabs[0].get(), &UIConst::Font_M18());
    if (TogLabs.size() > 1) UIUtility::TransfromFont(TogLabs[1].get(), &UIConst::Font_M19());
    if (empty_text) empty_text->SetText(Text("bagtitle", "notitletips"));
}

void BagTitle::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__BagTitle__ShowPage_Boolean_Void__Delegate", this, isShow);
    // The flag reads the other way round from its name: it is false until the first call and true
    // afterwards. The starting tab is set once, before the base class shows the page, so that the
    // toggles find it when they start. Later openings leave the player's choice alone.
    if (!isFirst) {
        for (const auto& t : TopTitleToggles)
            if (t) t->startsActive = false;
        if (!TopTitleToggles.empty() && TopTitleToggles[0]) TopTitleToggles[0]->startsActive = true;
        isFirst = true;
    }
    PageBase::ShowPage(isShow);
    // The role model hides while titles show.
    engine::Ref<engine::Transform> model = modelbag ? modelbag->transform() : engine::Ref<engine::Transform>();
    // A true value also implies that modelbag is set, which is why the hide branch uses it without
    // another test.
    const bool hasChild = model && model->childCount() > 0;
    if (isShow) {
        ChangeNameClick();
        if (hasChild) model->GetChild(0)->gameObject()->SetActive(false);
    } else {
        CloseTitle();
        if (hasChild) {
            // The model is switched on again before its idle pose is chosen, undoing what showing
            // the page did.
            model->GetChild(0)->gameObject()->SetActive(true);
            modelbag->SetWeaponIdleType();
        }
    }
}

void BagTitle::ChangeNameClick() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__ChangeNameClick_Void__Delegate", this);
    gameObject()->SetActive(true);
    // Redraws the tab chosen last; on the first opening, before any tab is set, this has no
    // effect.
    OpenTitleChanged();
}

void BagTitle::CloseTitle() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__CloseTitle_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void BagTitle::OpenTopToggle(int index) {
    CORV_HOTFIX_HOOK(void, "__BagTitle__OpenTopToggle_Int32_Void__Delegate", this, index);
    // The tabs are cleared before the index is checked, so an index out of range or an unset
    // toggle leaves none selected. The index counts from 0, while _curToggleIndex counts from 1:
    // index 0 is normally the toggle named "type_1".
    for (const auto& t : TopTitleToggles)
        if (t) t->Set(false, true);
    if (index < 0 || size_t(index) >= TopTitleToggles.size() || !TopTitleToggles[size_t(index)]) return;
    UIToggle* t = TopTitleToggles[size_t(index)].get();
    UIToggle::current = t;
    t->Set(true, true);
    // Set again because Set may have changed the shared pointer, and ChangeTitleTog takes its
    // toggle from there and not from an argument. It is cleared afterwards so that no later reader
    // takes this toggle for a live event.
    UIToggle::current = t;
    ChangeTitleTog();
    UIToggle::current = nullptr;
}

void BagTitle::ChangeTitleTog() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__ChangeTitleTog_Void__Delegate", this);
    UIToggle* cur = UIToggle::current;
    // Switching tabs also notifies the toggle being turned off, which must not redraw anything.
    // Toggles of other groups are ignored as well.
    if (!cur || !cur->value() || cur->group != kTabGroup) return;
    const std::string& name = cur->gameObject()->name();
    auto font = [this](size_t i, const FontParm& f) {
        if (i < TogLabs.size()) UIUtility::TransfromFont(TogLabs[i].get(), &f);
    };
    // The tab is recognised by its object's name, so renaming the toggles breaks the switch. The
    // chosen caption gets M35 and the other one M36.
    if (name == "type_1") {
        _curToggleIndex = 1;
        font(0, UIConst::Font_M35());
        font(1, UIConst::Font_M36());
    } else if (name == "type_2") {
        _curToggleIndex = 2;
        font(0, UIConst::Font_M36());
        font(1, UIConst::Font_M35());
        if (tilteLeftScrollView) {
            // Holds the spring's target within the height of the category list, three categories
            // allowing up to 3 * kCategoryHeight. On the first visit the list is still empty,
            // because ShowTab2 builds it later in this same call, so nothing is clamped then.
            const float limit = float(categroyList.size()) * kCategoryHeight;
            if (!categroyList.empty() && tilteLeftScrollView->target.y > limit) tilteLeftScrollView->target.y = limit;
            tilteLeftScrollView->SetEnabled(true);
        }
    }
    // Must follow the change of _curToggleIndex, which decides the list that gets filled.
    OpenTitleChanged();
    ExtensionMethods::SetTopToggleTextColor(TopTitleToggles, "m22", "c4");
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void BagTitle::OpenTitleChanged() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__OpenTitleChanged_Void__Delegate", this);
    if (_curToggleIndex == 0) return;
    // The used title and the totals belong to both tabs, so they are refreshed before the branch.
    // Both lists are then hidden and the chosen tab shows its own.
    UpdateUsedList();
    CollectFightValue();
    Show(grid, false);
    Show(GotParent, false);
    if (_curToggleIndex == 2)
        ShowTab2();
    else if (_curToggleIndex == 1)
        ShowTab1();
}

void BagTitle::ShowTab2() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__ShowTab2_Void__Delegate", this);
    Show(grid, true);
    Show(empty, false);
    // The grouping and its widgets are made once, as they come from the fixed table. The groups
    // store pointers into table->list, so that list must not be rebuilt while the page lives.
    if (!title_subtypeMade) {
        title_subtypeMade = true;
        if (const auto* table = LoadConfigManager::TitleContainer)
            for (const T_base_title& row : table->list) {
                // Sub type 4 is listed with sub type 3.
                const int32_t key = row.SUB_TYPE == 4 ? 3 : row.SUB_TYPE;
                // Sub types 1, 3, 4 and 4 give two groups: key 1 with one title and key 3 with
                // three, each in table order.
                title_subtype.GetOrAdd(key).push_back(&row);
            }
        if (template_categroy && grid)
            for (const auto& [key, rows] : title_subtype) {
                engine::Ref<engine::GameObject> go =
                    engine::Instantiate(template_categroy->gameObject(), grid->transform());
                go->SetActive(true);
                // The template's object must carry a template_title_categroy, for the result is
                // used without a test.
                engine::Ref<template_title_categroy> cat = go->GetComponent<template_title_categroy>();
                cat->SetData(rows);
                cat->SetTitle(key);
                // Named before it is appended, so the names run "0", "1", "2" and match the
                // positions in categroyList.
                go->SetName(std::to_string(categroyList.size()));
                categroyList.push_back(cat);
            }
    }
    // Runs on each opening, unlike the build above, so that kept categories follow changes. The
    // grid is laid out last, after they have updated.
    for (const auto& c : categroyList)
        if (c) c->Updata();
    if (grid) grid->Reposition();
}

void BagTitle::ShowTab1() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__ShowTab1_Void__Delegate", this);
    const Pad_RoleInfoData::TitleMap& owned = Pad_RoleInfoData::Instance().TitleOwnedList();
    Show(GotParent, true);
    Show(empty, owned.empty());
    if (!GotParent) return;
    // Creates just the entries still lacking: with 2 in the pool and 5 titles owned, three are
    // made and named "2" to "4". Nothing is destroyed when the count falls; the surplus is hidden
    // below and used again later.
    while (gotList.size() < owned.size() && template_got) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(template_got->gameObject(), GotParent->transform());
        go->SetName(std::to_string(gotList.size()));
        go->SetActive(true);
        gotList.push_back(go->GetComponent<template_got_title>());
    }
    for (size_t i = owned.size(); i < gotList.size(); ++i) Show(gotList[i], false);
    size_t i = 0;
    for (const auto& [id, record] : owned) {
        if (i >= gotList.size()) break;
        // The index advances even when an entry is empty, so one missing entry costs its title a
        // place but does not stall the loop.
        if (const engine::Ref<template_got_title>& entry = gotList[i++]) {
            entry->gameObject()->SetActive(true);
            entry->SetData(record);
        }
    }
    // Laid out after the records are handed over, because the sort compares the entries'
    // CreatTime.
    GotParent->Reposition();
    // The entries also stand in the order the player sees them (the screen dump lists children).
    const std::vector<engine::Ref<engine::Transform>> placed = GotParent->GetChildList();
    // Changes the child order but not gotList. The next fill again goes by position in gotList,
    // and the grid is sorted anew.
    for (size_t k = 0; k < placed.size(); ++k) placed[k]->SetSiblingIndex(int(k));
}

int BagTitle::CustomSort(engine::Transform* t1, engine::Transform* t2) {
    CORV_HOTFIX_HOOK(int, "__BagTitle__CustomSort_Transform_Transform_Int32__Delegate", nullptr, t1, t2);
    engine::Ref<template_got_title> a = t1 ? t1->gameObject()->GetComponent<template_got_title>() : nullptr;
    engine::Ref<template_got_title> b = t2 ? t2->gameObject()->GetComponent<template_got_title>() : nullptr;
    // A child without the entry component compares equal to everything.
    if (!a || !b) return 0;
    // Newest first: with times 200 for a and 100 for b the result is -1, which puts a ahead. Equal
    // times give 0.
    return b->CreatTime < a->CreatTime ? -1 : (b->CreatTime > a->CreatTime ? 1 : 0);
}

void BagTitle::ShowTitleTips(const T_base_title& tips) {
    CORV_HOTFIX_HOOK(void, "__BagTitle__ShowTitleTips_T_base_title_Void__Delegate", this, tips);
    if (!TitleTipsObj) return;
    TitleTipsObj->gameObject()->SetActive(true);
    TitleTipsObj->SetData(&tips);
}

void BagTitle::CollectFightValue() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__CollectFightValue_Void__Delegate", this);
    // The three maps are members reused between calls; without clearing them each redraw would add
    // the same titles once more.
    tempIntPro.Clear();
    tempPrecentPro.Clear();
    tempPros.Clear();
    int32_t score = 0;
    // Every owned title counts, worn or not.
    for (const auto& [id, record] : Pad_RoleInfoData::Instance().TitleOwnedList()) {
        // An owned id with no row in the title table adds neither score nor attributes.
        const T_base_title* row = Row(id);
        if (!row) continue;
        // The score is taken from the whole PRO text before it is split, so a piece skipped below
        // does not alter it here.
        score += UtilityTools::GetEquipScore(row->PRO, 1, &BattleRate);
        if (row->PRO.empty()) continue;
        for (const std::string& piece : ExtensionMethods::StringSplit(row->PRO, ";")) {
            const std::string_view pair = piece;
            // Empty pieces, such as one after a closing semicolon, are passed over without an
            // error.
            if (pair.empty()) continue;
            const size_t comma = pair.find(',');
            if (comma == std::string_view::npos) {
                engine::LogErrorF("title {}: attribute \"{}\" has no value; skipped", id, pair);
                continue;
            }
            const std::string_view key = pair.substr(0, comma);
            const std::optional<int32_t> value = common::NumberFormat::ParseInt32(pair.substr(comma + 1));
            const T_base_fighter_property* prop = PropertyRow(key);
            // A bad piece is logged and skipped on its own; the title's other attributes still
            // count.
            if (!value || !prop) {
                engine::LogErrorF("title {}: attribute \"{}\" has no fighter property or no number; skipped", id,
                                  pair);
                continue;
            }
            const std::string k(key);
            // IS_RATE picks the total: 1 adds the value to the percentages as it stands, 2 adds a
            // tenth of it in whole numbers, so 150 adds 15, and any other value goes to the plain
            // sums.
            if (prop->IS_RATE == 1)
                tempPrecentPro.GetOrAdd(k) += *value;
            else if (prop->IS_RATE == 2)
                tempPrecentPro.GetOrAdd(k) += *value / 10;
            else
                tempIntPro.GetOrAdd(k) += *value;
        }
    }
    // Percentages are entered before plain sums, which puts them first in the list. A sum of 15
    // becomes "%15", drawn below as the name followed by "+%15".
    for (const auto& [key, sum] : tempPrecentPro) tempPros.Set(Text("AttName", key), "%" + std::to_string(sum));
    for (const auto& [key, sum] : tempIntPro) tempPros.Set(Text("AttName", key), std::to_string(sum));
    if (attrParent) {
        std::vector<engine::Ref<UILabel>> labels = attrParent->gameObject()->GetComponentsInChildren<UILabel>(true);
        // Blanking the labels first keeps lines of a longer list from staying behind a shorter
        // one. Attributes beyond the number of labels are not drawn.
        for (const auto& l : labels)
            if (l) l->SetText("");
        size_t i = 0;
        for (const auto& [name, value] : tempPros) {
            if (i >= labels.size()) break;
            if (labels[i]) labels[i]->SetText(name + "    +" + value);
            ++i;
        }
    }
    if (attrFightValue) attrFightValue->SetText(Text("bagtitle", "zhanli") + std::to_string(score));
}

void BagTitle::SetPanelDrag() {
    CORV_HOTFIX_HOOK(void, "__BagTitle__SetPanelDrag_Void__Delegate", this);
    // The same limit as in ChangeTitleTog, here tested against CurrentScrollPosion. A limit of 0
    // means no categories have been built yet, so there is nothing to scroll back to.
    const float limit = float(categroyList.size()) * kCategoryHeight;
    if (CurrentScrollPosion > limit && limit != 0 && tilteLeftScrollView) {
        tilteLeftScrollView->target.y = limit;
        tilteLeftScrollView->SetEnabled(true);
        // The remembered position goes back to firstPosion once the correction has started, so the
        // old overshoot is not corrected a second time.
        CurrentScrollPosion = float(firstPosion);
    }
}
