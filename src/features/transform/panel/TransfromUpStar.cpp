/*
 * Drives the page that raises an owned transformation by one star. UpdateUpStar stores the id and
 * redraws the page: the cost cells through ShowCost, the attribute columns through HandleProperty,
 * then the red dot. RefreshGoldAndItem takes no id; it repeats the cost part for the stored one
 * and leaves the attributes and the red dot alone. Both paths leave their result in _isMax and
 * _canUp, which OnClickUpStar reads to choose between a tip and the upgrade request, so a refresh
 * has to run before a tap can act on current counts.
 */
#include "features/transform/panel/TransfromUpStar.h"

#include <string>

#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/extras/TransformData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/TransformConst.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransformPageTools.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using P = TransfromUpStar;
// InitUiEvents passes "OnClickUpStar" to Bind as text, so renaming the method entry here needs the
// same change there.
CORV_TYPE(TransfromUpStar, PageBase, Field("Father", &P::Father), Field("MaxLvlPic", &P::MaxLvlPic),
          Field("MaxTexture", &P::MaxTexture), Field("UpStarCost", &P::UpStarCost),
          Field("FirstCostLab", &P::FirstCostLab), Field("FirstGuiBagItem", &P::FirstGuiBagItem),
          Field("FirstItemName", &P::FirstItemName), Field("FirsetItemNum", &P::FirsetItemNum),
          Field("SecondCosrLab", &P::SecondCosrLab), Field("SecondGuiBagItem", &P::SecondGuiBagItem),
          Field("SecondItemName", &P::SecondItemName), Field("SecondItemNum", &P::SecondItemNum),
          Field("AttTtile", &P::AttTtile), Field("AttName", &P::AttName), Field("CurAttVal", &P::CurAttVal),
          Field("NextAttVal", &P::NextAttVal), Field("AddSpGrid", &P::AddSpGrid), Field("AddArrow", &P::AddArrow),
          Field("UpBtn", &P::UpBtn), Field("UpLab", &P::UpLab), Field("Red", &P::Red),
          Method("OnClickUpStar", &P::OnClickUpStar));

using namespace transformpages;

namespace {
const std::string kC2(UIConst::Font_C2), kC3(UIConst::Font_C3), kC7(UIConst::Font_C7), kC17(UIConst::Font_C17);

// The attribute's caption: the "AttName" text keyed by its property row's TYPE.
std::string AttCaption(int32_t type) {
    // A missing table or row gives an empty caption instead of an error. HandleProperty still adds
    // that attribute's line, so the captions below it stay level with their values.
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dictInt.Get(type) : nullptr;
    return row ? Lang("AttName", std::to_string(row->TYPE)) : std::string();
}
}  // namespace

void TransfromUpStar::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpStar__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // The list is rebuilt from the grid's children, so a second run does not add the same arrows
    // twice. Child order matters: HandleProperty pairs arrow i with attribute i.
    AddArrow.clear();
    if (!AddSpGrid) return;
    engine::Ref<engine::Transform> t = AddSpGrid->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Ref<engine::GameObject> go = t->GetChild(i)->gameObject();
        // Only children active at this moment are taken; one that is hidden in the layout gets no
        // index and is not switched by HandleProperty.
        if (!go->activeSelf()) continue;
        if (engine::Ref<UISprite> sp = go->GetComponent<UISprite>()) AddArrow.push_back(sp);
    }
}

void TransfromUpStar::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpStar__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetText(FirstCostLab, kC2 + Trans("NotActiveTitle1"));
    SetText(SecondCosrLab, kC2 + Trans("NotActiveTitle2"));
    SetText(AttTtile, Trans("UpStarAtt"));
    SetText(UpLab, Trans("UpStar"));
}

void TransfromUpStar::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpStar__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Bind(UpBtn, engine::Ref<engine::Behaviour>(this), "OnClickUpStar");
}

void TransfromUpStar::Enable() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpStar__Enable_Void__Delegate", this);
    PageBase::Enable();
    if (MaxTexture) LoadTextureUi(MaxTexture, kMaxTexture, false, {});
}

void TransfromUpStar::UpdateUpStar(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__TransfromUpStar__UpdateUpStar_Int32_Void__Delegate", this, id);
    // Stored before the checks because RefreshGoldAndItem and the button handler take no id and
    // work on this one.
    _transId = id;
    ShowPage(true);
    // Hidden first, so that each early return below leaves the dot off; only the full path at the
    // end can show it.
    Show(Red, false);
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = data ? data->GetTransData(id) : nullptr;
    if (!trans || !trans->IsActive()) return;
    const int32_t star = trans->GetCurStar();
    const bool isMax = trans->IsMaxStar();
    Show(MaxLvlPic, isMax);
    Show(UpStarCost, !isMax);
    const T_base_transform* cur = trans->GetStarData(star);
    // At the top star there is no next row to compare with. The empty second string makes
    // HandleProperty blank the next-value column and hide the arrows, and ShowCost is skipped
    // because its panel is hidden.
    if (isMax) {
        HandleProperty(cur ? cur->GEN_PRO : std::string(), "", AttName, CurAttVal, NextAttVal, AddArrow);
        _isMax = true;
        _canUp = false;
        return;
    }
    // Has to come before the click effects below, since it computes the _canUp they use.
    if (!ShowCost(id, star)) return;
    const T_base_transform* next = trans->GetStarData(star + 1);
    HandleProperty(cur ? cur->GEN_PRO : std::string(), next ? next->GEN_PRO : std::string(), AttName, CurAttVal,
                   NextAttVal, AddArrow);
    Show(Red, data->CheckUpStar(trans));
    if (FirstGuiBagItem) FirstGuiBagItem->SetClickEffect(!_canUp);
    if (SecondGuiBagItem) SecondGuiBagItem->SetClickEffect(!_canUp);
}

bool TransfromUpStar::ShowCost(int32_t id, int32_t star) {
    CORV_HOTFIX_HOOK(bool, "__TransfromUpStar__ShowCost_Int32_Int32_Boolean__Delegate", this, id, star);
    const auto* table = LoadConfigManager::TransformContainer;
    // The cost is kept under the star to be reached, not the present one: at star 2 the entry read
    // is that of star 3.
    const ConfigStringDataBase* cost =
        table && table->SplitData ? table->SplitData->GetSplitData(id, star + 1) : nullptr;
    if (!cost || cost->data.size() != 2) return false;
    const int32_t item = cost->data[0], count = cost->data[1];
    // The substitute's id comes from a common constant, not from the cost row, so it is the same
    // for every transformation and star.
    const int32_t second = LoadConfigManager::GetCommonConstant(TransformConst::UP_START_SECOND_ITEM_INDEX);
    if (FirstGuiBagItem) {
        FirstGuiBagItem->SetValue(GuiBagItem::Value(item), false);
        FirstGuiBagItem->SetDownName(kC2 + Lang("ItemName", std::to_string(item)), "", true);
        FirstGuiBagItem->SetHaveNum(UIUtility::GetOwnItemStr(item, count, "/"), true);
    }
    if (SecondGuiBagItem) {
        SecondGuiBagItem->SetValue(GuiBagItem::Value(second), false);
        SecondGuiBagItem->SetDownName(kC2 + Lang("ItemName", std::to_string(second)), "", true);
        // This cell shows just the owned number, with no required amount, because the requirement
        // is a single count shared by both items.
        SecondGuiBagItem->SetHaveNum(kC17 + std::to_string(BagNum(second)), true);
    }
    _isMax = false;
    // The two stocks are added together. With a cost of 50, owning 30 of the first item and 25 of
    // the second gives 55, so the upgrade is possible though neither is enough alone. Widening
    // before the addition keeps two large counts from overflowing 32 bits.
    _canUp = int64_t(BagCount(item)) + int64_t(BagCount(second)) >= count;
    return true;
}

void TransfromUpStar::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpStar__RefreshGoldAndItem_Void__Delegate", this);
    Pad_TransformData* data = Data();
    // _transId is 0 until UpdateUpStar has run, so a refresh that arrives earlier ends here
    // without touching the cells.
    Pad_TransformData::TransData* trans = data && _transId >= 1 ? data->GetTransData(_transId) : nullptr;
    if (!trans || !trans->IsActive()) return;
    if (trans->IsMaxStar()) {
        _isMax = true;
        _canUp = false;
        return;
    }
    if (!ShowCost(_transId, trans->GetCurStar())) return;
    if (FirstGuiBagItem) FirstGuiBagItem->SetClickEffect(!_canUp);
    if (SecondGuiBagItem) SecondGuiBagItem->SetClickEffect(!_canUp);
}

void TransfromUpStar::OnClickUpStar() {
    CORV_HOTFIX_HOOK(void, "__TransfromUpStar__OnClickUpStar_Void__Delegate", this);
    // _isMax is tested first because _canUp is also false at the top star; the other order would
    // report missing items there. The shortage tip names the first item only, although the
    // substitute counts too.
    if (_transId > 0) {
        if (_isMax)
            PopTip(Trans("IsMax"));
        else if (_canUp)
            CServicesTransform::SendBianShenUpLevel(_transId);
        else
            PopTip(common::StringFormat::Format(Lang("ItemNotEnough", "base"),
                                               FirstGuiBagItem ? FirstGuiBagItem->ItemName() : std::string()));
    }
    Click();
}

void TransfromUpStar::HandleProperty(const std::string& curPro, const std::string& nextPro,
                                     engine::Ref<UILabel> proName, engine::Ref<UILabel> proPre,
                                     engine::Ref<UILabel> proNext, const std::vector<engine::Ref<UISprite>>& proArrow) {
    CORV_HOTFIX_HOOK(void, "__TransfromUpStar__HandleProperty_String_String_UILabel_UILabel_UILabel_List_Void__Delegate",
                     this, curPro, nextPro, proName, proPre, proNext, proArrow);
    // Each column is one label with a line per attribute. Names and present values follow the
    // current string and next values follow the next one, so the rows match up only when both list
    // the same attributes in the same order.
    const std::vector<AttGroup> cur = SplitAtts(curPro), next = SplitAtts(nextPro);
    std::string names, pre, post;
    for (const AttGroup& g : cur) {
        names += kC2 + AttCaption(g.type) + "\n";
        pre += kC3 + g.value + "\n";
    }
    for (const AttGroup& g : next) post += kC7 + g.value + "\n";
    // With five arrows and three current attributes, arrows 0 to 2 show and 3 and 4 are hidden. An
    // empty next string hides all five.
    for (size_t i = 0; i < proArrow.size(); ++i) Show(proArrow[i], !nextPro.empty() && i < cur.size());
    SetText(proName, names);
    SetText(proPre, pre);
    SetText(proNext, post);
}
