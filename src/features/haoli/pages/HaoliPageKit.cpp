/*
 * Shared steps for the hub's pages: painting labels and reward cells, binding clicks, starting
 * purchases and working out the time to midnight. Data and Role look their object up on each call,
 * so callers check for null each time. A purchase by store id goes through ProductOf to Buy, while
 * a page that already holds the product calls Buy itself. TodayEnd and TodayLeft work as a pair,
 * with the page keeping the end value between calls.
 */
#include "features/haoli/pages/HaoliPageKit.h"

#include "common/GameTexts.h"
#include "common/TimeData.h"
#include "common/TimerManager.h"
#include "config/DataBase.h"
#include "config/TextPieces.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "session/LoginSession.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UIGrid.h"
#include "features/haoli/Pad_HaoliData.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace haolipage {

Pad_HaoliData* Data() { return PadDataManager::Get<Pad_HaoliData>("HaoliData"); }

const RoleInfo* Role() { return PlayerManager::characterInfo; }

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetLabel(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void Style(const engine::Ref<UILabel>& label, std::string_view style) {
    if (label) UIUtility::ChangeFontStyle(*label, style);
}

void TipText(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Link(int id) {
    if (PadHost::Linkfun) PadHost::Linkfun(id, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void FillRewardCells(const engine::Ref<GuiBagItem>& cellTemplate, const engine::Ref<UIGrid>& grid,
                     std::vector<engine::Ref<GuiBagItem>>& cells, const std::string& reward, bool reposition) {
    std::vector<std::vector<std::string>> entries;
    for (const std::string& e : config::SplitKeep(reward, ';')) {
        // An empty piece, as between two ';', is dropped without the warning a short record gets.
        if (e.empty()) continue;
        std::vector<std::string> fields = config::SplitKeep(e, ',');
        if (fields.size() < 3) {
            engine::LogWarningF("recharge hub: reward entry '{}' has fewer than three fields, skipped", e);
            continue;
        }
        entries.push_back(std::move(fields));
    }
    // Cells are kept and reused, so just the shortfall is created: "a,1,2;b,3;c,4,5" gives two
    // entries and, with one cell already present, a single copy named "1".
    while (cells.size() < entries.size() && cellTemplate && grid) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(cellTemplate->gameObject(), grid->transform());
        engine::Ref<GuiBagItem> cell = copy ? copy->GetComponent<GuiBagItem>() : engine::Ref<GuiBagItem>{};
        // The list has not grown at this point, so carrying on would repeat the failed copy
        // without end.
        if (!cell) break;
        copy->SetName(std::to_string(cells.size()));
        cells.push_back(cell);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool used = i < entries.size();
        Show(cells[i], used);
        if (!used || !cells[i] || !UIUtilityHost::GetBagItem) continue;
        if (BagItemPtr item = UIUtilityHost::GetBagItem(entries[i], false)) {
            cells[i]->SetValue(GuiBagItem::Value(item), false);
            cells[i]->SetNumText(UIUtility::GetSuitBagItemNum(item->Num));
        }
    }
    if (grid && reposition) grid->Reposition();
}

void Buy(const Rechargeinfo* product) {
    if (!product) return;
    if (Pad_ShoppingMallData* mall = Pad_ShoppingMallData::Instance()) mall->Charge(*product);
}

const Rechargeinfo* ProductOf(std::string_view googleId) {
    const DataBase* db = LoginSession::database();
    const Rechargeinfo* product = db ? db->GetRechargeByGoogleId(googleId, Pad_HaoliData::StoreChannel()) : nullptr;
    if (!product) engine::LogWarningF("recharge hub: no product {} for this channel", googleId);
    return product;
}

void BuyProduct(std::string_view googleId) { Buy(ProductOf(googleId)); }

int32_t TodayEnd() {
    const Pad_HaoliData* data = Data();
    if (!data) return 0;
    // The day is added before the time is cut off: 22:00 on the 3rd becomes 22:00 on the 4th, then
    // 00:00 on the 4th. With a start time of 00:00 on the 1st the result is 3 * 86400 = 259200.
    const common::DateTime midnight = TimerManager::Main().GetServerTime().AddDays(1).Date();
    return int32_t((midnight.WallMillis() - data->starttime.WallMillis()) / 1000);
}

bool TodayLeft(int32_t& todayEnd, std::string& hms) {
    if (todayEnd <= 0) return false;
    // The server clock is read here as milliseconds since the hub's start time, the same origin as
    // todayEnd: 259200 - 252000 leaves 7200 seconds, two hours.
    int64_t left = int64_t(todayEnd) - TimerManager::Main().GetServerMilliseconds() / 1000;
    // Zero still counts as today. Once the end has passed, this call reports zero and the next one
    // counts towards the new midnight.
    if (left < 0) {
        todayEnd = TodayEnd();
        left = 0;
    }
    hms = TimeData{int32_t(left)}.ToFormatString(3, false, true);
    return true;
}

void SetClick(const engine::Ref<engine::GameObject>& go, std::function<void()> f) {
    if (!go) return;
    // The handler is assigned, so binding the same object again replaces the former one instead of
    // adding a second. f is called without a check and must not be empty.
    UIEventListener::Get(go)->onClick = [f = std::move(f)](engine::Ref<engine::GameObject>) { f(); };
}

}  // namespace haolipage
