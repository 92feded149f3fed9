/*
 * Shows what lighting one star costs and gives, and sends the request to light it with experience
 * or with items. Show stores the star and fills the attribute, experience and item parts; the item
 * part also records in BuyTpid which item is short. That value decides what the item button does:
 * send the request, or open the purchase tip. A finished purchase comes back through the bag's
 * callback, which recounts the item and refreshes the red dots.
 */
#include "features/transfer/TransferRequire.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_transfer_star.h"
#include "config/tables/extras/TranferStarData.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(TransferRequire, engine::Behaviour, engine::Field("ExpName", &TransferRequire::ExpName),
          engine::Field("UpNeedExp", &TransferRequire::UpNeedExp),
          engine::Field("NeedItemName", &TransferRequire::NeedItemName),
          engine::Field("UpNeedItem", &TransferRequire::UpNeedItem), engine::Field("Name1", &TransferRequire::Name1),
          engine::Field("Value1", &TransferRequire::Value1), engine::Field("Name2", &TransferRequire::Name2),
          engine::Field("Value2", &TransferRequire::Value2), engine::Field("Lanbase", &TransferRequire::Lanbase),
          engine::Method("Close", &TransferRequire::Close),
          engine::Method("OnUpExpBtnClick", &TransferRequire::OnUpExpBtnClick),
          engine::Method("OnUpItemBtnClick", &TransferRequire::OnUpItemBtnClick));

namespace {
// The transfer panel's message that refreshes its page toggles' red dots.
constexpr uint16_t kRefreshTransferToggleRed = 40289;
constexpr const char* kShort = "[e74444]";
constexpr const char* kEnough = "[198f4e]";
// Lanbase entries that carry the star's own texts instead of a fixed caption.
constexpr size_t kNameEntry = 0, kDesEntry = 4;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}
void Append(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(label->text() + text);
}

// "itemId,count"; anything else names no item (logged), so nothing is short.
struct NeedItem {
    int32_t id = 0;
    int32_t count = 0;
};
// "1001,5" gives id 1001 and count 5, while "1001" or an empty text gives id 0 and count 0. With a
// count of 0 the item counts as enough and the item button sends straight away.
NeedItem ReadNeedItem(const T_base_transfer_star& row) {
    const std::vector<std::string> parts = config::SplitKeep(row.NEED_ITEM, ',');
    if (parts.size() != 2) {
        engine::LogWarningF("transfer star {}: NEED_ITEM '{}' is not 'item,count'; no item counted", row.TRANSFER_STAR_ID,
                            row.NEED_ITEM);
        return {};
    }
    return {ExtensionMethods::ToInt(parts[0]), ExtensionMethods::ToInt(parts[1])};
}
}  // namespace

void TransferRequire::Awake() {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__Awake_Void__Delegate", this);
    CacheExtralTransforms.clear();
    for (const CacheExtralTransform& e : ExtralTransforms) CacheExtralTransforms.try_emplace(e.Name, e);
}

void TransferRequire::Show(bool isShow, std::shared_ptr<TranferStarData> starData) {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__Show_Boolean_TranferStarData_Void__Delegate", this, isShow, starData);
    gameObject()->SetActive(isShow);
    // Stored before the check below, so hiding with a null star also drops the old one, and Send
    // then has nothing to send. The labels keep their last texts, since none of the fill steps
    // run.
    nowStarData = std::move(starData);
    if (isShow && !captionsSet_) InitCaptions();
    if (!nowStarData || !nowStarData->base_transfer_star) return;
    // These three read nowStarData, and the last two its row, without a null test of their own;
    // the return above is what makes the calls valid.
    ShowPro();
    ShowExp();
    ShowItem();
}

void TransferRequire::Close() {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__Close_Void__Delegate", this);
    Show(false, nullptr);
}

void TransferRequire::InitCaptions() {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__InitCaptions_Void__Delegate", this);
    // The fixed captions are read once per component, on the first showing, and are not read again
    // when another star is shown.
    captionsSet_ = true;
    for (size_t k = 0; k < Lanbase.size(); ++k) {
        if (k == kNameEntry || k == kDesEntry) continue;
        // Text keys count from 1 while entries count from 0: entry 1 reads "lanbase_2", and
        // entries 0 and 4 are left to ShowExp.
        SetText(Lanbase[k], Text("transferRequire", "lanbase_" + std::to_string(k + 1)));
    }
}

void TransferRequire::ShowPro() {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__ShowPro_Void__Delegate", this);
    // Emptied first because the loop only appends; otherwise each showing would add its rows below
    // those of the star before.
    for (const engine::Ref<UILabel>* l : {&Name1, &Name2, &Value1, &Value2}) SetText(*l, "");
    const std::string color = UtilityTools::GetColorByCode("a9");
    const std::vector<ConfigStringDataBase>& pairs = nowStarData->proSplit;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].data.size() < 2) continue;
        // Pairs fill two columns in turn: of four pairs, 0 and 2 go to the first column and 1 and
        // 3 to the second. Name and value each end in a line break, which keeps the two labels of
        // a column in step. A pair skipped above still uses up its index, so the ones after it do
        // not change columns.
        const bool first = i % 2 == 0;
        Append(first ? Name1 : Name2, UIUtility::GetAttName(pairs[i].data[0]) + "\n");
        Append(first ? Value1 : Value2, color + "+" + std::to_string(pairs[i].data[1]) + "[-]\n");
    }
}

void TransferRequire::ShowExp() {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__ShowExp_Void__Delegate", this);
    const T_base_transfer_star& row = *nowStarData->base_transfer_star;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t need = row.NEED_EXP;
    // Pooled experience counts together with the role's own: 300 plus a pool of 200 meets a need
    // of 500 exactly and shows as enough. Without role info it is 0.
    const int64_t have = role ? role->exp + role->exp_pool : 0;
    const char* color = have < need ? kShort : kEnough;
    SetText(ExpName, color + Text("transferRequire", "expName"));
    SetText(UpNeedExp, std::string(color) + "(" + UIUtility::FormatNum2(have, 0) + "/" + UIUtility::FormatNum2(need, 0) + ")");
    // Entry 4 is the highest one written here, so a template that lists fewer than five labels
    // gets neither of the star's own texts.
    if (Lanbase.size() < 5) return;
    SetText(Lanbase[kNameEntry], Text("TransStarName", std::to_string(row.TRANSFER_STAR_ID)));
    SetText(Lanbase[kDesEntry], Text("transferRequire", "Des"));
}

void TransferRequire::ShowItem() {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__ShowItem_Void__Delegate", this);
    // Reset on each count so that a shortage found for an earlier star, or before a purchase, does
    // not keep the item button on the buying path.
    BuyTpid = 0;
    const NeedItem item = ReadNeedItem(*nowStarData->base_transfer_star);
    const int32_t have = item.id > 0 ? BagPacks::Instance().GetItemNum(item.id) : 0;
    const char* color = kEnough;
    // Holding 3 of 5 shows "(3/5)" in the short colour and sets BuyTpid to the item; holding 5
    // leaves it at 0.
    if (have < item.count) {
        BuyTpid = item.id;
        color = kShort;
    }
    SetText(NeedItemName, color + Text("ItemName", std::to_string(item.id)));
    SetText(UpNeedItem, std::string(color) + "(" + std::to_string(have) + "/" + std::to_string(item.count) + ")");
}

// Both buttons end here and differ only in subType. The star is named by its transfer level, step
// and star level, plus whether it is a big or a small star, as the level numbers alone do not
// carry that.
void TransferRequire::Send(int subType) {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__Send_Int32_Void__Delegate", this, subType);
    const T_base_transfer_star* row = nowStarData ? nowStarData->base_transfer_star : nullptr;
    if (!row) {
        engine::LogWarning("TransferRequire: no star shown; nothing sent");
        return;
    }
    CServicesPlayer::SendTransferStarUpLevel(subType, row->ZZ_LEVEL, row->STAR_ORDER_LEVEL, row->STAR_LEVEL,
                                             nowStarData->bBigStar ? Pad_TransferData::kBigStar
                                                                   : Pad_TransferData::kSmallStar);
}

void TransferRequire::OnUpExpBtnClick() {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__OnUpExpBtnClick_Void__Delegate", this);
    // The server checks the experience.
    Send(kSubTypeExp);
}

void TransferRequire::OnUpItemBtnClick() {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__OnUpItemBtnClick_Void__Delegate", this);
    // Relies on the last count made by ShowItem; the bag is not counted again at the click.
    if (BuyTpid < 1) {
        Send(kSubTypeItem);
        return;
    }
    // The bag's purchase answer is one-shot: chained once onto whatever waits there, and not
    // again while it still waits, so that one purchase refreshes the panel once.
    if (!BuyCallbackPending()) {
        BagPacks& bag = BagPacks::Instance();
        engine::Ref<TransferRequire> self(this);
        // The waiting callback is moved into the new one before the slot is replaced, so it still
        // runs, and runs first. self is tested at call time because the answer can arrive after
        // the panel is gone. token is not read in the body; it is carried so that a copy of
        // buyToken_ lives exactly as long as this callback.
        bag._buy_callback = [before = std::move(bag._buy_callback), self, token = buyToken_](int32_t itemId) {
            if (before) before(itemId);
            if (self) self->OnBuyItem();
        };
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyAttrTipPad(true, BuyTpid, true, nullptr);
}

// The recount updates BuyTpid, so if enough was bought the next item click sends the request, and
// if not it opens the tip again. The red dot check and the message run even when the panel was
// closed meanwhile and has no star, since the bag has changed either way.
void TransferRequire::OnBuyItem() {
    CORV_HOTFIX_HOOK(void, "__TransferRequire__OnBuyItem_Void__Delegate", this);
    if (nowStarData && nowStarData->base_transfer_star) ShowItem();
    // Runs before the message so that the data's red state is rechecked by the time the toggles
    // are told to refresh.
    if (Pad_TransferData* td = Pad_TransferData::Get()) td->CheckSingleRed();
    PostUi(kRefreshTransferToggleRed);
}
