/*
 * Shows another player's details: texts, attribute rows compared with one's own, worn items and a
 * model that turns by dragging. InitGameObject numbers the item cells, and the item setters reach
 * them through Cell by that number, so it has to run before ShowPage. ShowPage empties the cells,
 * looks the player up in Pad_lookInfoData by id and passes the stored data to the setters one
 * after another. The model is spawned separately, through the two SetGuiModel overloads. A tapped
 * equipment cell leads to OnClickCompareItem, which opens the item tip.
 */
#include "features/role/LookInfoPage.h"

#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigHelper.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_wing_show.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/Pad_LookPlayerInfo.h"
#include "features/role/Pad_lookInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "items/GuiBagItem.h"
#include "session/LoginSession.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/SelfAdaptionList.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "world/entity/ModelEquipInfo.h"
#include "ui/tips/TipServices.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;

CORV_TYPE(LookInfoPage, PageBase, Field("CombptLabel", &LookInfoPage::CombptLabel), Field("Charm", &LookInfoPage::Charm),
          Field("RightRoleNameLabel", &LookInfoPage::RightRoleNameLabel), Field("CarrerLabel", &LookInfoPage::CarrerLabel),
          Field("LevelLabel", &LookInfoPage::LevelLabel), Field("ArmyLabel", &LookInfoPage::ArmyLabel),
          Field("LoverLabel", &LookInfoPage::LoverLabel), Field("AchiveLabel", &LookInfoPage::AchiveLabel),
          Field("genderValue", &LookInfoPage::genderValue), Field("carrerValue", &LookInfoPage::carrerValue),
          Field("CenterAttribute", &LookInfoPage::CenterAttribute), Field("BassValueParent", &LookInfoPage::BassValueParent),
          Field("DetailedAttributesParent", &LookInfoPage::DetailedAttributesParent),
          Field("SelfAdaption", &LookInfoPage::SelfAdaption), Field("LeftEquipParent", &LookInfoPage::LeftEquipParent),
          Field("BottomEquipParent", &LookInfoPage::BottomEquipParent),
          Field("RightEquipParent", &LookInfoPage::RightEquipParent), Field("ModelMgr", &LookInfoPage::ModelMgr),
          Field("RightUpLabel", &LookInfoPage::RightUpLabel));

namespace {

// Shared by both SetGuiModel overloads, so a model gets the same scale whichever one spawns it.
constexpr float kModelScale = 250.0f;
std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// The label (or sprite) component of child index of a row, or none.
template <class W>
engine::Ref<W> ChildWidget(const engine::Ref<engine::Transform>& row, int index) {
    // A missing row or too few children gives an empty Ref, which the callers test before use. The
    // index must be 0 or more, as just the upper end is tested.
    if (!row || index >= row->childCount()) return {};
    return row->GetChild(index)->gameObject()->GetComponent<W>();
}

// Active item cells under parent in hierarchy order (reverse when asked).
std::vector<engine::Ref<GuiBagItem>> CellsUnder(const engine::Ref<engine::Transform>& parent, bool reverse) {
    std::vector<engine::Ref<GuiBagItem>> cells;
    if (!parent) return cells;
    // An inactive cell is left out here and so takes no number in InitGameObject; the cells after
    // it move up by one.
    for (const engine::Ref<GuiBagItem>& c : parent->gameObject()->GetComponentsInChildren<GuiBagItem>(false)) cells.push_back(c);
    if (reverse) std::reverse(cells.begin(), cells.end());
    return cells;
}

}  // namespace

// Handed to InitList in SetSecondAtt as the spacing of the second-attribute list.
LookInfoPage::LookInfoPage() { _leftSpacing = 43; }

void LookInfoPage::Awake() {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__Awake_Void__Delegate", this);
    PageBase::Awake();
    // Without a model holder there is nothing to drag, so no handler is attached.
    if (!ModelMgr) return;
    engine::Ref<LookInfoPage> self(this);
    UIEventListener::Get(ModelMgr->gameObject())->onDrag = [self](engine::Ref<engine::GameObject> go, engine::Vector2 d) {
        if (self) self->OnDragObject(go, d);
    };
}

void LookInfoPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    _equipBagitems.clear();
    int n = 1;
    // Numbers start at 1 and run through left, bottom and right, the right column backwards. With
    // 4 left, 2 bottom and 4 right cells, left takes 1 to 4, bottom 5 and 6, the last right cell
    // gets 7 and the first right cell 10. The position links and the fixed cell constants rely on
    // these numbers, so moving or hiding cells in the layout shifts where items appear.
    for (auto [parent, reverse] : {std::pair{LeftEquipParent, false}, std::pair{BottomEquipParent, false},
                                   std::pair{RightEquipParent, true}})
        for (const engine::Ref<GuiBagItem>& cell : CellsUnder(parent, reverse)) _equipBagitems[n++] = cell;
    // Numbers are handed out without gaps, so the map size is also the highest cell number, and
    // one comparison shows whether cell kGloveCell exists.
    if (_equipBagitems.size() < size_t(kGloveCell))
        engine::LogErrorF("LookInfoPage: {} item cells, the page needs at least {}", _equipBagitems.size(), kGloveCell);
}

void LookInfoPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    static constexpr const char* kCaptions[] = {"Name", "Lvl", "Transfer", "Army", "Charm", "Lover", "Gender", "Carrer"};
    // Captions go to labels by index, so RightUpLabel must keep the order above; the loop ends at
    // the shorter of the two.
    for (size_t i = 0; i < RightUpLabel.size() && i < std::size(kCaptions); ++i)
        if (RightUpLabel[i]) RightUpLabel[i]->SetText(Text("common", kCaptions[i]));
}

// Returns nullptr for a number that no cell has. Numbering starts at 1, so 0, the fallback for an
// unset position link, finds nothing and SetEquipMent skips the item.
GuiBagItem* LookInfoPage::Cell(int n) const {
    CORV_HOTFIX_HOOK(GuiBagItem*, "__LookInfoPage__Cell_Int32_GuiBagItem__Delegate", this, n);
    auto it = _equipBagitems.find(n);
    return it == _equipBagitems.end() ? nullptr : it->second.get();
}

void LookInfoPage::ShowPage(bool isShow, int cid) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__ShowPage_Boolean_Int32_Void__Delegate", this, isShow, cid);
    PageBase::ShowPage(isShow);
    // Runs before the lookup can fail, so the items of the player shown before do not remain when
    // there is no data for cid.
    RemoveData();
    const Pad_lookInfoData* data = &Pad_lookInfoData::Instance();
    std::unique_ptr<LookPlayerInfo> info = data ? data->GetCurQueryPlayerCid(cid) : nullptr;
    if (!info) return;
    SetInfoMsg(info->Info);
    // Equipment goes in before the partner, wing, tail and glove setters; where cell numbers
    // coincide, the later setter wins.
    SetEquipMent(info->EquipmentPackIndexs);
    SetSecondAtt(info->SecondAttDic);
    SetCenterAttribute(info->Info);
    SetSpecialEquip(info->Info);
    SetWingEquip(info->Info);
    SetTailAndGloveID(info->Info);
    SetEquipmentBg();
}

void LookInfoPage::RemoveData() {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__RemoveData_Void__Delegate", this);
    // An empty Value clears the cell's content; the cells and their numbers stay in the map for
    // the next player.
    for (auto& [n, cell] : _equipBagitems)
        if (cell) cell->SetValue(GuiBagItem::Value(), false);
}

void LookInfoPage::SetInfoMsg(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetInfoMsg_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    const Com::Message::BasePlayerMsg& p = msg.playermsg();
    if (CombptLabel) CombptLabel->SetText(UIUtility::GetHeadWord(msg.battlevalue(), "sq"));
    if (Charm) Charm->SetText(std::to_string(p.charm()));
    if (RightRoleNameLabel) RightRoleNameLabel->SetText(p.name());
    if (LevelLabel) LevelLabel->SetText(std::to_string(p.level()));
    if (CarrerLabel) CarrerLabel->SetText(ExtensionMethods::GetZzCareer(msg.zzcareer(), msg.zzlevel()));
    if (AchiveLabel) AchiveLabel->SetText("[2E5B90]" + Text("common", "Achive") + ":[-] [407FDC]0");
    // A player without a guild and, on the next line, one without a mate get the same placeholder
    // text.
    if (ArmyLabel) ArmyLabel->SetText(p.guildname().empty() ? Text("common", "wuClan") : p.guildname());
    if (LoverLabel) LoverLabel->SetText(msg.matename().empty() ? Text("common", "wuClan") : msg.matename());
    if (carrerValue) carrerValue->SetText(ExtensionMethods::GetCareer(p.career()));
    if (genderValue) genderValue->SetText(Text("bagpage", "gender_" + std::to_string(p.gender())));
}

// Each item passes through two position lookups: its ItemIndex picks the cell, while the SUB_TYPE
// of its config picks the key under which EquipmentPosInfo holds the strengthening level. Items
// that are null or lead to no cell are skipped.
void LookInfoPage::SetEquipMent(const common::OrderedMap<int32_t, std::shared_ptr<EquipmentItem>>& equipment) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetEquipMent_Dictionary_Void__Delegate", this, &equipment);
    const RoleLinks& links = RoleLinks::links();
    const Pad_lookInfoData* data = &Pad_lookInfoData::Instance();
    // The parameter carries just the items, so the levels are read from the player under
    // Pad_LookPlayerInfo::playerID(). Without data for that id the items still appear, at level 0.
    std::unique_ptr<LookPlayerInfo> shown = data ? data->GetCurQueryPlayerCid(Pad_LookPlayerInfo::playerID()) : nullptr;
    engine::Ref<LookInfoPage> self(this);
    for (const auto& [id, item] : equipment) {
        if (!item) continue;
        const int cellNo = links.equipPosBySvrPos ? links.equipPosBySvrPos(item->ItemIndex) : 0;
        GuiBagItem* cell = Cell(cellNo);
        if (!cell) continue;
        cell->SetValue(GuiBagItem::Value(BagItemPtr(item)), false);
        cell->SetOnClickAction([self](GuiBagItem& c) { if (self) self->OnClickCompareItem(c); }, true);
        // Set to 0 first, so that a cell does not keep the level of an earlier item when no
        // position entry is found or its level is not above 0.
        cell->SetEquipStrongerLevel(0);
        const int subType = item->ItemConfig ? item->ItemConfig->SUB_TYPE : 0;
        const int svrPos = TipServices::Get().equipSvrPos ? TipServices::Get().equipSvrPos(subType, false) : 0;
        if (!shown) continue;
        if (const Com::Message::playerPosInfoMsg* pos = shown->EquipmentPosInfo.Find(svrPos); pos && pos->stronglevel() > 0)
            cell->SetEquipStrongerLevel(pos->stronglevel());
    }
}

void LookInfoPage::SetSecondAtt(const common::OrderedMap<int32_t, float>& atts) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetSecondAtt_Dictionary_Void__Delegate", this, &atts);
    if (SelfAdaption) SelfAdaption->InitList(int(atts.size()), _leftSpacing);
    if (!DetailedAttributesParent) return;
    // Rows are the children the layout has at this point. With 12 attributes and 10 rows, the
    // warning is logged and the loop stops after the tenth.
    const int rows = DetailedAttributesParent->childCount();
    if (int(atts.size()) > rows)
        engine::LogWarningF("LookInfoPage: {} second attributes for {} rows; the rest are not shown", atts.size(), rows);
    const RoleInfo* own = PlayerManager::characterInfo;
    int i = 0;
    for (const auto& [type, value] : atts) {
        if (i >= rows) break;
        engine::Ref<engine::Transform> row = DetailedAttributesParent->GetChild(i++);
        // Row layout by child index: 0 is the name, 1 the value, 2 the difference, whose own child
        // 0 is the arrow sprite.
        if (auto name = ChildWidget<UILabel>(row, 0)) name->SetText(UIUtility::GetAttName(type));
        if (auto v = ChildWidget<UILabel>(row, 1)) v->SetText(common::NumberFormat::ToString(value));
        engine::Ref<UILabel> compare = ChildWidget<UILabel>(row, 2);
        if (!compare) continue;
        // Without own data one's value counts as 0, so a positive attribute of the other player
        // reads as a deficit.
        const float mine = own ? own->GetAttByName(type) : 0.0f;
        engine::Ref<UISprite> arrow = ChildWidget<UISprite>(compare->transform(), 0);
        // Switched on again before comparing, since an earlier call may have hidden this label for
        // equal values.
        compare->gameObject()->SetActive(true);
        // The difference is seen from one's own side: 120 against the other player's 100 gives a
        // green +20, 80 against 100 a red -20. The smaller value is always subtracted, so the sign
        // comes from the text prefix alone.
        if (mine > value) {
            compare->SetText("[198F4E]  +" + common::NumberFormat::ToString(mine - value));
            if (arrow) arrow->SetSpriteName("提升箭头");
        } else if (mine < value) {
            compare->SetText("[E74444]  -" + common::NumberFormat::ToString(value - mine));
            if (arrow) arrow->SetSpriteName("下箭头");
        } else {
            compare->gameObject()->SetActive(false);
        }
    }
}

void LookInfoPage::SetBaseAtt(const common::OrderedMap<int32_t, float>& atts) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetBaseAtt_Dictionary_Void__Delegate", this, &atts);
    if (!BassValueParent) return;
    int i = 0;
    for (const auto& [type, value] : atts) {
        // Name and value share one label here, child 0 of the row. Attributes beyond the existing
        // rows are dropped without a log entry, and a row lacking the label still uses up its
        // attribute.
        if (i >= BassValueParent->childCount()) break;
        if (auto label = ChildWidget<UILabel>(BassValueParent->GetChild(i++), 0))
            label->SetText(UIUtility::GetAttName(type) + " :" + common::NumberFormat::ToString(value));
    }
}

void LookInfoPage::SetCenterAttribute(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetCenterAttribute_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    // The order ties the numbers to their captions: entry i fills CenterAttribute[i] under the
    // text key Att_i, so mountnum at index 5 is captioned by Att_5. Inserting a count in the
    // middle would shift the captions after it.
    const int32_t counts[] = {msg.skilllvl(), msg.bianshennum(), msg.xinfalvl(), msg.cangpinnum(),
                              msg.juejilvl(), msg.mountnum(),    msg.petnum(),   msg.fashionnum()};
    for (size_t i = 0; i < std::size(counts) && i < CenterAttribute.size(); ++i)
        if (CenterAttribute[i])
            CenterAttribute[i]->SetText(Text("OtherPlayer", "Att_" + std::to_string(i)) + "：" + std::to_string(counts[i]));
}

// Fills a cell from a bare item id, for items known by id alone rather than as a bag item, and
// blanks the cell's special number.
void LookInfoPage::ShowSpecial(int cellNo, int32_t itemId) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__ShowSpecial_Int32_Int32_Void__Delegate", this, cellNo, itemId);
    GuiBagItem* cell = Cell(cellNo);
    if (!cell) return;
    cell->SetValue(GuiBagItem::Value(itemId), false);
    cell->SetSpecialNum("", false, false, false);
}

void LookInfoPage::SetSpecialEquip(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetSpecialEquip_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    // Ids below 1 count as no partner; the cell is then emptied even if SetEquipMent has put
    // something there.
    if (msg.usepartnerid() < 1) {
        if (GuiBagItem* cell = Cell(kPartnerCell)) cell->SetValue(GuiBagItem::Value(), false);
        return;
    }
    const auto* table = LoadConfigManager::PartnerContainer;
    // The reply names a partner, not an item, so the partner table has to supply the item id to
    // draw. Without a row the cell is not touched and keeps what RemoveData and SetEquipMent left
    // in it.
    const T_base_partner* row = table ? table->dict.Get(msg.usepartnerid()) : nullptr;
    if (!row) {
        engine::LogWarningF("LookInfoPage: no partner row {}; its cell stays empty", msg.usepartnerid());
        return;
    }
    ShowSpecial(kPartnerCell, row->ITEMID);
}

void LookInfoPage::SetWingEquip(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetWingEquip_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    // Works like the partner cell, but the id comes from the facade part of the reply and the item
    // id from the wing table.
    const int32_t wing = msg.playerfacademsg().wingid();
    if (wing < 1) {
        if (GuiBagItem* cell = Cell(kWingCell)) cell->SetValue(GuiBagItem::Value(), false);
        return;
    }
    const auto* table = LoadConfigManager::WingShowContainer;
    const T_base_wing_show* row = table ? table->dict.Get(wing) : nullptr;
    if (!row) {
        engine::LogWarningF("LookInfoPage: no wing row {}; its cell stays empty", wing);
        return;
    }
    ShowSpecial(kWingCell, row->ITEM_ID);
}

void LookInfoPage::SetTailAndGloveID(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetTailAndGloveID_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    // Copies the protobuf entries into FacadeProperty values, the form in which LoadConfigHelper
    // takes them.
    std::vector<FacadeProperty> props;
    for (const auto& p : msg.playerfacademsg().propertylist()) props.push_back({p.key(), p.value(), p.strvalue()});
    int32_t glove = 0, tail = 0;
    LoadConfigHelper::GetItemIDByRepeatedField(props, glove, tail);
    // Both ids start at 0, and 0 counts as no such item; the cell then keeps its present content
    // instead of being cleared, unlike the partner and wing cells.
    if (glove != 0) ShowSpecial(kGloveCell, glove);
    if (tail != 0) ShowSpecial(kTailCell, tail);
}

void LookInfoPage::SetEquipmentBg() {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetEquipmentBg_Void__Delegate", this);
    const RoleLinks& links = RoleLinks::links();
    for (auto& [n, cell] : _equipBagitems) {
        if (!cell || !cell->BgSprite) continue;
        // With the index link set, a cell mapped to position 3 gets the sprite pos_3; without the
        // link the position is 0 and the cell gets pos_0.
        const int pos = links.equipByIndex ? links.equipByIndex(n) : 0;
        cell->SetBg("pos_" + std::to_string(pos), BagConst::COMMON_ATLAS_NAME);
    }
}

// Dresses the model from two sources: career and gender from the queried player data, styles from
// the team facade. Both must know the player, so someone with no facade entry in Pad_TeamData gets
// no model from this overload.
void LookInfoPage::SetGuiModel(int32_t playerID) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetGuiModel_Int32_Void__Delegate", this, playerID);
    const Pad_lookInfoData* data = &Pad_lookInfoData::Instance();
    std::unique_ptr<LookPlayerInfo> info = data ? data->GetCurQueryPlayerCid(playerID) : nullptr;
    if (!info) return;
    const Pad_TeamData::StyleMap* look = Pad_TeamData::Instance().FindMateFacade(playerID);
    if (!look || LoginSession::IsChangingMap || !ModelMgr) return;
    // Refers into info, which therefore has to stay alive until the model data is filled.
    const Com::Message::BasePlayerMsg& p = info->Info.playermsg();
    // A position missing from the facade gives style 0, so a partly filled style map still yields
    // a model.
    const auto style = [look](eModelPositionType pos) {
        const auto it = look->find(pos);
        return it == look->end() ? 0 : it->second;
    };
    using P = eModelPositionType;
    ModelEquipInfo model;
    model.Job = p.career();
    model.Sex = p.gender();
    model.ClothStyle = style(P::Cloth);
    model.LeftWeaponStyle = style(P::LeftWeapon);
    model.RightWeaponStyle = style(P::RightWeapon);
    model.ToufaStyle = style(P::Hair);
    model.TailStyle = style(P::Tail);
    model.WingsStyle = style(P::Wing);
    model.GloveStyle = style(P::RightGlove);
    model.WarSoul = style(P::WarSoul);
    ModelMgr->SpawnGuiCharModel(model, kModelScale, {}, 0, 0);
}

// Needs just the reply, so it also works for players without a team facade. Career and gender are
// set; the style fields keep the defaults of ModelEquipInfo.
void LookInfoPage::SetGuiModel(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__SetGuiModel_S_SHOW_PLAYER_INFO_Void__Delegate", this, msg);
    if (!ModelMgr) return;
    ModelEquipInfo info;
    info.Job = msg.playermsg().career();
    info.Sex = msg.playermsg().gender();
    ModelMgr->SpawnGuiCharModel(info, kModelScale, {}, 0, 0);
}

void LookInfoPage::OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__OnDragObject_GameObject_Vector2_Void__Delegate", this, go, delta);
    // Looked up on a drag, because the model child may not exist yet when Awake attaches the
    // handler. While the holder has no child, a drag does nothing and the next one looks again;
    // once found, the component is kept in _dragRotate.
    if (!_dragRotate && ModelMgr && ModelMgr->transform()->childCount() > 0) {
        engine::Ref<engine::GameObject> model = ModelMgr->transform()->GetChild(0)->gameObject();
        _dragRotate = model->GetComponent<UIDragRotation>();
        if (!_dragRotate) {
            _dragRotate = model->AddComponent<UIDragRotation>();
            // Set just for a component added here; one already on the model keeps its own axis
            // settings.
            _dragRotate->RotateX = true;
            _dragRotate->RotateY = false;
        }
    }
    if (_dragRotate) _dragRotate->OnDragObject(delta);
}

void LookInfoPage::OnClickCompareItem(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__LookInfoPage__OnClickCompareItem_GuiBagItem_Void__Delegate", this, &cell);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    BagItemPtr tapped = cell.bagItem();
    // A cell without a bag item opens no tip.
    if (!tips || !tapped) return;
    // Looks for the worn item in the same place: an equal ItemIndex is the match, and the first
    // one ends the search. With a match the tip gets both items for comparison; without one, or
    // with no wornEquipment service, it shows the tapped item alone.
    BagItemPtr mine;
    if (TipServices::Get().wornEquipment)
        for (const BagItemPtr& own : TipServices::Get().wornEquipment())
            if (own && own->ItemIndex == tapped->ItemIndex) {
                mine = own;
                break;
            }
    if (mine) tips->ShowTip(tapped, mine);
    else tips->ShowTip(tapped, false);
}
