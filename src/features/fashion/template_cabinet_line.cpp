/*
 * Draws one wardrobe slot as locked, empty or filled, and turns its pick and lock buttons into
 * requests. SetData brings the slot's config row and SetCabinetData the record of the stored
 * fashion; both end in UpdateData, which chooses the state, and SetInitDataState draws it. The
 * state comes from the cupboard dictionary in the shared panel data, while the fashion drawn comes
 * from the record, so a filled slot needs both to be up to date. A click changes nothing in the
 * slot itself: it sends a request or posts an event, and the look changes at the next UpdateData.
 */
#include "features/fashion/template_cabinet_line.h"

#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_store.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/fashion/CServicesFashion.h"
#include "features/fashion/FashionWidgetTools.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(template_cabinet_line, engine::Behaviour, engine::Field("item_show", &template_cabinet_line::item_show),
          engine::Field("item_Backdrop", &template_cabinet_line::item_Backdrop),
          engine::Field("item_lock", &template_cabinet_line::item_lock),
          engine::Field("Name", &template_cabinet_line::Name),
          engine::Field("attr_name", &template_cabinet_line::attr_name),
          engine::Field("attr_value", &template_cabinet_line::attr_value),
          engine::Field("condtion_text", &template_cabinet_line::condtion_text),
          engine::Field("btn_pick", &template_cabinet_line::btn_pick),
          engine::Field("cabinetStars", &template_cabinet_line::cabinetStars),
          engine::Method("OnClikPick", &template_cabinet_line::OnClikPick),
          engine::Method("OnClickLock", &template_cabinet_line::OnClickLock));

namespace {
using fashionui::Show;

constexpr const char* kGroup = "fashionWardrobe";
constexpr const char* kTakeOutSprite = "撤销";
constexpr const char* kPutInSprite = "加号";
constexpr const char* kEmptyFrame = "装备 大框/蓝";
constexpr int32_t kTakeOut = 1;     // put state of taking a fashion out
constexpr int32_t kMoveType = 1;    // request type of moving a fashion in or out
constexpr int32_t kUnlockType = 2;  // request type of unlocking a slot
constexpr uint16_t kShowTipsLine = uint16_t(PadFashionEvents::handleShowTipsLine);

// Can yield null, so each caller tests the result before reading from it.
Pad_FasionShowData* Data() { return PadDataManager::Get<Pad_FasionShowData>("_fasionShow"); }

void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The sprite goes to two places: the button's first child, if it has one with a UISprite, and the
// button's own normal state. The child count is tested first because GetChild(0) needs a child to
// return.
void SetPickSprite(const engine::Ref<UIButton>& btn, const char* sprite) {
    if (!btn) return;
    if (btn->transform()->childCount() > 0)
        if (auto child = btn->transform()->GetChild(0)->gameObject()->GetComponent<UISprite>())
            child->SetSpriteName(sprite);
    btn->SetNormalSprite(sprite);
}
}  // namespace

// The start step has no behaviour of its own (scripts may give it one).
void template_cabinet_line::Start() { CORV_HOTFIX_HOOK(void, "__template_cabinet_line__Start_Void__Delegate", this); }

// All three conditions must hold: level too low, a diamond price, and no cupboard entry for the
// slot. With LEVEL 50 and a price of 100, a level 40 player without the entry finds it locked; at
// level 50 it opens without payment, and a row priced 0 is not locked at any level. The entry's
// presence counts, not its value, since an unlocked slot may hold 0. A missing role counts as
// level 0.
bool template_cabinet_line::IsLocked(const T_base_fashion_store& row) {
    CORV_HOTFIX_HOOK(bool, "__template_cabinet_line__IsLocked_Object_Boolean__Delegate", nullptr, &row);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    const Pad_FasionShowData* d = Data();
    return level < row.LEVEL && row.COST_DIAMOND > 0 && !(d && d->_dicAllCupboard.ContainsKey(row.ID));
}

// Keeps the pointer and not a copy, so the row must outlive this widget's use of it. The index
// goes only to the script hook. The redraw uses whatever record is already held.
void template_cabinet_line::SetData(const T_base_fashion_store* row, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__template_cabinet_line__SetData_T_base_fashion_store_Int32_Void__Delegate", this, row, index);
    _data = row;
    UpdateData();
}

void template_cabinet_line::SetCabinetData(std::shared_ptr<playerFashionMsg> record) {
    CORV_HOTFIX_HOOK(void, "__template_cabinet_line__SetCabinetData_playerFashionMsg_Void__Delegate", this, record.get());
    // The move comes after the hook line has read the pointer, because the parameter is empty from
    // here on. A null record is accepted and clears the one held.
    _cabinetData = std::move(record);
    UpdateData();
}

void template_cabinet_line::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__template_cabinet_line__UpdateData_Void__Delegate", this);
    // These three widgets are switched off first, and each state turns back on the ones it needs.
    // Without a config row the slot stops here with them hidden.
    Show(item_show, false);
    Show(item_lock, false);
    Show(attr_value, false);
    if (!_data) return;
    const Pad_FasionShowData* d = Data();
    // Find separates a missing entry (null) from an entry of 0. For slot 3, an entry of 812 means
    // filled and an entry of 0 means unlocked but empty; with no entry, level and price decide
    // between locked and empty.
    const int32_t* stored = d ? d->_dicAllCupboard.Find(_data->ID) : nullptr;
    if (IsLocked(*_data))
        SetInitDataState(Locked);
    else if (stored && *stored != 0)
        SetInitDataState(Filled);
    else
        SetInitDataState(Empty);
}

void template_cabinet_line::SetInitDataState(int32_t state) {
    CORV_HOTFIX_HOOK(void, "__template_cabinet_line__SetInitDataState_Int32_Void__Delegate", this, state);
    switch (state) {
        case Filled: {
            Show(item_show, true);
            if (cabinetStars) cabinetStars->SetActive(true);
            Show(attr_value, true);
            SetStar(cabinetStars);
            const auto* fashions = LoadConfigManager::FashionContainer;
            // The dictionary may say filled while no record has been set yet. Then, or when the
            // fashion has no config row, drawing ends here and the name, attributes and pick
            // button keep their earlier content.
            const T_base_fashion* row = _cabinetData && fashions ? fashions->dict.Get(_cabinetData->FashionID) : nullptr;
            if (!row) break;
            const auto* ups = LoadConfigManager::FashionUplevelContainer;
            // The up-level table is keyed by fashion ID and level joined with an underscore:
            // fashion 1203 at level 2 looks up "1203_2". A null result is allowed and handled in
            // ShowPro.
            const T_base_fashion_uplevel* up =
                ups ? ups->dict.Get(config::JoinKey("_", _cabinetData->FashionID, _cabinetData->Level)) : nullptr;
            // ShowPro appends to the text already in these labels, so they must be emptied first;
            // otherwise each redraw would add the same attribute lines again.
            if (attr_name) attr_name->SetText("");
            if (attr_value) attr_value->SetText("");
            ShowPro(*row, up);
            const auto* items = LoadConfigManager::ItemContainer;
            if (const T_base_item* item = items ? items->dict.Get(std::to_string(row->ITEM_SHOW)) : nullptr) {
                if (item_show) {
                    // The empty state takes the atlas away, so it has to be set again here before
                    // the sprite name can find its picture.
                    if (GUIManager* gui = GUIManager::Instance()) item_show->SetAtlas(gui->GetPreloadedAtlas("AllIcon_Atlas"));
                    item_show->SetSpriteName(item->ICON);
                }
                if (item_Backdrop) item_Backdrop->SetSpriteName(UIUtility::GetItemQualColorName(item->QUALITY));
                // Sizing comes after the atlas and sprite name, since it takes its measure from
                // the sprite then in place.
                if (item_show) item_show->MakePixelPerfect();
            }
            if (Name) {
                Name->SetText(common::GameTexts::Language("fashionName", std::to_string(row->ID)));
                // The name sits at height 22 here, above the attributes, and at 0 in the empty
                // state. Both states set the position because they share the label.
                Name->transform()->SetLocalPosition({142, 22, 0});
            }
            SetPickSprite(btn_pick, kTakeOutSprite);
            break;
        }
        case Empty:
            Show(item_show, true);
            if (Name) {
                Name->SetText(common::GameTexts::Language(kGroup, "empty"));
                Name->transform()->SetLocalPosition({142, 0, 0});
            }
            Show(attr_name, false);
            SetPickSprite(btn_pick, kPutInSprite);
            if (item_Backdrop) item_Backdrop->SetSpriteName(kEmptyFrame);
            if (cabinetStars) cabinetStars->SetActive(false);
            // The icon widget stays switched on, but without an atlas it has nothing to draw.
            if (item_show) item_show->SetAtlas(nullptr);
            break;
        case Locked:
            Show(item_lock, true);
            // Both numbers are passed as strings, level first and price second, so the configured
            // text must take them in that order.
            if (condtion_text && _data)
                condtion_text->SetText(DebugTrace::Printf(common::GameTexts::Language(kGroup, "conditions"),
                                                                  std::to_string(_data->LEVEL),
                                                                  std::to_string(_data->COST_DIAMOND)));
            break;
        default: break;
    }
}

void template_cabinet_line::SetStar(engine::Ref<engine::GameObject> holder) {
    CORV_HOTFIX_HOOK(void, "__template_cabinet_line__SetStar_GameObject_Void__Delegate", this, holder);
    if (!_cabinetData || !holder) return;
    // Every sprite under the holder, in hierarchy order; none under it greys nothing.
    std::vector<engine::Ref<UISprite>> stars = holder->GetComponentsInChildren<UISprite>(true);
    // The level is the number of lit stars: at level 2 with five sprites, indexes 0 and 1 keep
    // their colour and 2 to 4 turn grey. Level 0 greys them all, and a level above the sprite
    // count lights them all.
    for (size_t i = 0; i < stars.size(); ++i)
        ExtensionMethods::SetGray(engine::Ref<UIWidget>(stars[i]), int32_t(i) >= _cabinetData->Level);
}

// Reads PRO as "id,value;id,value" and builds two columns, names and values, line by line. It adds
// to the labels' present text, so the caller must clear them beforehand.
void template_cabinet_line::ShowPro(const T_base_fashion& fashionRow, const T_base_fashion_uplevel* upLevelRow) {
    CORV_HOTFIX_HOOK(void, "__template_cabinet_line__ShowPro_T_base_fashion_T_base_fashion_uplevel_Void__Delegate", this,
                     &fashionRow, upLevelRow);
    Show(attr_name, true);
    // Without an up-level row the level adds nothing.
    const int32_t m = upLevelRow ? upLevelRow->MULTI_PRO : 0;
    const int32_t x = fashionRow.EXTRA_PRO;
    std::string names = attr_name ? attr_name->text() : std::string();
    std::string values = attr_value ? attr_value->text() : std::string();
    for (const std::string& pair : ExtensionMethods::StringSplit(fashionRow.PRO, ";")) {
        const std::vector<std::string> kv = ExtensionMethods::StringSplit(pair, ",");
        // A piece without both an id and a value adds to neither column, which keeps names and
        // values on matching lines.
        if (kv.size() < 2) continue;
        const int64_t v = ExtensionMethods::ToInt(kv[1]);
        // Both factors are in thousandths, and each division drops its remainder. With v 200, m
        // 150 and x 500, the level adds 30, giving 230, and the scale makes it 115. The order
        // matters for small values: 15 with m 100 gains only 1, not 1.5, before scaling. The
        // 64-bit v keeps the products from overflowing 32 bits.
        const int64_t shown = (v + v * m / 1000) * x / 1000;
        names += fashionui::AttName(ExtensionMethods::ToInt(kv[0])) + "\n";
        values += "+" + std::to_string(shown) + "\n";
    }
    fashionui::CutLast(names);
    fashionui::CutLast(values);
    if (attr_name) attr_name->SetText(names);
    if (attr_value) attr_value->SetText(values);
}

// Puts fixed texts in the labels without reading the row or the record; a later redraw as filled
// or empty replaces them.
void template_cabinet_line::Init() {
    CORV_HOTFIX_HOOK(void, "__template_cabinet_line__Init_Void__Delegate", this);
    if (Name) Name->SetText(common::GameTexts::Language(kGroup, "remove"));
    if (attr_name) attr_name->SetText(common::GameTexts::Language(kGroup, "choose"));
    Show(attr_value, false);
}

// The held record decides, not the drawn state: with one, the request takes that fashion out of
// this slot; without one, the event carries the slot ID so that a fashion can be chosen. Without a
// config row only the sound plays.
void template_cabinet_line::OnClikPick() {
    CORV_HOTFIX_HOOK(void, "__template_cabinet_line__OnClikPick_Void__Delegate", this);
    if (_cabinetData && _data) {
        CServicesFashion::SendFashionChuGui(_cabinetData->PlayerFashionID, kTakeOut, _data->ID, kMoveType);
    } else if (_data) {
        PostUi(kShowTipsLine, _data->ID);
    }
    fashionui::ClickSound();
}

void template_cabinet_line::OnClickLock() {
    CORV_HOTFIX_HOOK(void, "__template_cabinet_line__OnClickLock_Void__Delegate", this);
    fashionui::ClickSound();
    if (_cabinetData || !_data) return;
    const auto* table = LoadConfigManager::FashionStoreContainer;
    // Slots open in ID order, so slot 5 asks about slot 4. A slot with no row at ID - 1 goes no
    // further.
    const T_base_fashion_store* previous = table ? table->dic.Get(_data->ID - 1) : nullptr;
    if (!previous) return;
    // The previous slot need not have been paid for: reaching its level is enough for IsLocked to
    // return false.
    if (IsLocked(*previous)) {
        MidTip(common::GameTexts::Language(kGroup, "activePrevious"));
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // Slot and price are copied for the callback, which runs when the player confirms and so
    // depends neither on this widget nor on its row still being the same.
    const int32_t slot = _data->ID;
    const int32_t cost = _data->COST_DIAMOND;
    tips->ShowDialogTip(common::StringFormat::Format(common::GameTexts::Language(kGroup, "costdiamondUnlock"), cost),
                        [slot, cost] {
                            const RoleInfo* role = PlayerManager::characterInfo;
                            // The balance is read at confirmation, since it may have changed while
                            // the dialog was open. A missing role counts as too few diamonds.
                            if (!role || role->yb < int64_t(cost)) {
                                MidTip(common::GameTexts::Language("require", "diamond"));
                                return;
                            }
                            // Unlocking concerns no fashion, so the fashion ID and put state are
                            // 0, and the slot and request type carry the meaning.
                            CServicesFashion::SendFashionChuGui(0, 0, slot, kUnlockType);
                        },
                        nullptr);
}

bool template_cabinet_line::CheckIsInCapBoard(int32_t id, int32_t playerfashionID) const {
    CORV_HOTFIX_HOOK(bool, "__template_cabinet_line__CheckIsInCapBoard_Int32_Int32_Boolean__Delegate", this, id,
                     playerfashionID);
    const Pad_FasionShowData* d = Data();
    return d && d->CheckIsInCapBoard(id, playerfashionID);
}
