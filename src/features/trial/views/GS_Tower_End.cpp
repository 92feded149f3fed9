/*
 * Shows the result of a challenge-tower battle and picks what follows it. UpdateResult keeps the
 * result and the enclosing panel, fills the win or loss half and starts a five-second countdown.
 * Update runs that countdown and then enters the next floor or quits the map, while the next,
 * go-on and exit buttons do their step at once. Each of these ways out zeroes timeCount before
 * closing, so that one result leads to one request. The drop cells are kept between results and
 * reused.
 */
#include "features/trial/views/GS_Tower_End.h"

#include <algorithm>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_jct.h"
#include "core/data/GameDataManager.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/LevelData.h"
#include "features/trial/CServicesJct.h"
#include "features/trial/TowerInfos.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The click handlers are registered here by name beside the widgets; Close and EnterNextFloor are
// internal steps and stay out.
CORV_TYPE(GS_Tower_End, engine::Behaviour, Field("suctitle", &GS_Tower_End::suctitle),
          Field("awardParent", &GS_Tower_End::awardParent), Field("time", &GS_Tower_End::time),
          Field("sucPanel", &GS_Tower_End::sucPanel), Field("failPanel", &GS_Tower_End::failPanel),
          Field("sucDes", &GS_Tower_End::sucDes), Field("loseDes", &GS_Tower_End::loseDes),
          Field("winGoOnBtnLab", &GS_Tower_End::winGoOnBtnLab), Field("winExtBtnLab", &GS_Tower_End::winExtBtnLab),
          Field("loseGoOnBtnLab", &GS_Tower_End::loseGoOnBtnLab), Field("loseExtBtnLab", &GS_Tower_End::loseExtBtnLab),
          Field("awardDes", &GS_Tower_End::awardDes), Method("OnClickNext", &GS_Tower_End::OnClickNext),
          Method("OnClickGoon", &GS_Tower_End::OnClickGoon), Method("OnClickExit", &GS_Tower_End::OnClickExit),
          Method("OnClickDzPanel", &GS_Tower_End::OnClickDzPanel), Method("OnClickSkill", &GS_Tower_End::OnClickSkill),
          Method("OnClickPatner", &GS_Tower_End::OnClickPatner),
          Method("OnClickStronger", &GS_Tower_End::OnClickStronger));

namespace {

std::string EndText(std::string_view key) { return common::GameTexts::Language("copyend", key); }

// The item table is keyed by text, hence the conversion of the id. A missing table or row gives
// quality 0, which sorts behind items of a positive quality.
int32_t DropQuality(int32_t itemId) {
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* row = items ? items->dict.Get(std::to_string(itemId)) : nullptr;
    return row ? row->QUALITY : 0;
}

}  // namespace

// Three-way order for drops: qualities 5 and 2 give -1, 2 and 5 give 1, equal ones 0. It has no
// instance to work on, so the hook receives a null object.
int32_t GS_Tower_End::SortItemData(const Com::Message::DropDetailMsg& a, const Com::Message::DropDetailMsg& b) {
    CORV_HOTFIX_HOOK(int32_t, "__GS_Tower_End__SortItemData_DropDetailMsg_DropDetailMsg_Int32__Delegate", nullptr, &a, &b);
    // Negative when a goes first: the higher quality leads.
    const int32_t qa = DropQuality(a.id()), qb = DropQuality(b.id());
    return qb < qa ? -1 : qb > qa ? 1 : 0;
}

void GS_Tower_End::UpdateResult(const Com::Message::S_BATTLE_RESULT& msg, Ref<PadBase> copyEndObj) {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__UpdateResult_S_BATTLE_RESULT_CopyEndPanel_Void__Delegate", this, &msg,
                     copyEndObj);
    copyEndPanel = copyEndObj;
    // Must be stored before the branch below: Won and UpdateItem both read _data, not the message.
    _data = msg.resultmsg();
    if (Won()) {
        // The record still names the floor just fought: the new one is asked for afterwards.
        const CopyMapData* copies = CopyMapData::Get();
        const TowerInfos* tower = copies ? copies->towerInfo() : nullptr;
        const auto* jct = LoadConfigManager::JctContainer;
        const T_base_jct* row = tower && jct ? jct->dict.Get(tower->nextJctId) : nullptr;
        trialviews::SetText(suctitle, EndText("wintitle"));
        // Without a row for the floor the description keeps whatever text it had; the rest of the
        // win page is still filled.
        if (row)
            trialviews::SetText(sucDes, common::StringFormat::Format(EndText("windes"),
                                                                     ExtensionMethods::number2Chinese(row->STEP), row->FLOOR));
        trialviews::SetText(winGoOnBtnLab, EndText("wingoonbtnlab"));
        trialviews::SetText(winExtBtnLab, EndText("winextbtnlab"));
        trialviews::SetText(awardDes, EndText("getawarddes"));
        if (sucPanel) sucPanel->SetActive(true);
        if (failPanel) failPanel->SetActive(false);
        UpdateItem();
    } else {
        trialviews::SetText(suctitle, EndText("losetitle"));
        trialviews::SetText(loseDes, EndText("losedes"));
        trialviews::SetText(loseGoOnBtnLab, EndText("losegoonbtnlab"));
        trialviews::SetText(loseExtBtnLab, EndText("loseextbtnlab"));
        if (sucPanel) sucPanel->SetActive(false);
        if (failPanel) failPanel->SetActive(true);
    }
    // Arms Update, which does nothing while the count is zero. Set after the texts and panels, for
    // a win and a loss alike.
    timeCount = 5;
}

// Rebuilds the drop list in three steps: copy and sort the drops, grow the pool of cells to match,
// then show one cell for each drop. The pool never shrinks: 3 drops followed by 5 create 2 more
// cells, and a later result with 2 drops leaves 3 cells hidden.
void GS_Tower_End::UpdateItem() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__UpdateItem_Void__Delegate", this);
    CacheItemInfo.clear();
    // The cache is already emptied here, but cells from an earlier result are left as they are.
    if (!_data) return;
    CacheItemInfo.assign(_data->detaillist().begin(), _data->detaillist().end());
    // The stable sort keeps drops of equal quality in message order: qualities 2, 5, 2 become 5,
    // then the first 2, then the second.
    std::stable_sort(CacheItemInfo.begin(), CacheItemInfo.end(),
                     [](const Com::Message::DropDetailMsg& a, const Com::Message::DropDetailMsg& b) {
                         return SortItemData(a, b) < 0;
                     });
    GuiBagItemTools* tools = GuiBagItemTools::instance();
    while (itemList.size() < CacheItemInfo.size() && tools && awardParent) {
        Ref<GuiBagItem> cell = tools->CreateGuiBagItem(awardParent->transform());
        // A failed creation has to leave the loop, since the list would not grow and the condition
        // would stay true. The drops without a cell are then not shown.
        if (!cell) break;
        cell->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1));
        itemList.push_back(cell);
    }
    // All cells go dark before the needed ones are lit, so leftovers of a longer list do not stay
    // visible.
    ShowOffItem();
    for (size_t i = 0; i < CacheItemInfo.size() && i < itemList.size(); ++i) {
        if (!itemList[i]) continue;
        itemList[i]->gameObject()->SetActive(true);
        itemList[i]->SetValue(GuiBagItem::Value(CacheItemInfo[i].id()), false);
    }
    // Comes after the cells have been switched on and off, so the grid is laid out for the present
    // set.
    if (awardParent) awardParent->Reposition();
}

void GS_Tower_End::ShowOffItem() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__ShowOffItem_Void__Delegate", this);
    for (const Ref<GuiBagItem>& cell : itemList)
        if (cell) cell->gameObject()->SetActive(false);
}

// Switches off this page and then the enclosing panel. It does not stop the countdown, so callers
// set timeCount to zero themselves.
void GS_Tower_End::Close() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__Close_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (copyEndPanel) copyEndPanel->ShowPad(false);
}

// Counts down and acts once at zero. The label drops the fraction: 4.98 reads 4, and the last
// second reads 0.
void GS_Tower_End::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__Update_Void__Delegate", this);
    if (timeCount <= 0) return;
    timeCount -= engine::Time().deltaTime();
    trialviews::SetText(time, "[68ff54]" + std::to_string(int32_t(timeCount)) + "[-]" +
                                  EndText(Won() ? "timegoondes" : "timeextdes"));
    if (timeCount > 0) return;
    // Zeroed before the requests so that the check at the top ends later frames; otherwise the
    // request could go out again if the page were still updated.
    timeCount = 0;
    const bool won = Won();
    Close();
    if (won) EnterNextFloor();
    else CServicesMap::SendQuitMap();
}

// Shared by the countdown and the next button, so both set the flag. It is set before the request
// goes out, so it already stands when the answer is handled.
void GS_Tower_End::EnterNextFloor() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__EnterNextFloor_Void__Delegate", this);
    // The level data remembers that the client itself went on to the next floor.
    if (GameDataManager::levelData) GameDataManager::levelData->IsJctNext = true;
    CServicesJct::SendEnterNextjct();
}

void GS_Tower_End::OnClickNext() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__OnClickNext_Void__Delegate", this);
    // Stops the countdown so that Update does not send a second request after the click.
    timeCount = 0;
    Close();
    EnterNextFloor();
}

// Sends a different request from the next button and does not set IsJctNext.
void GS_Tower_End::OnClickGoon() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__OnClickGoon_Void__Delegate", this);
    timeCount = 0;
    Close();
    CServicesJct::SendGoOnJct();
}

void GS_Tower_End::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__OnClickExit_Void__Delegate", this);
    timeCount = 0;
    Close();
    CServicesMap::SendQuitMap();
}

// This and the three handlers below only open another screen. They leave timeCount alone, so the
// countdown goes on behind that screen and still closes this page and sends its request at zero.
// With no link function installed the click does nothing.
void GS_Tower_End::OnClickDzPanel() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__OnClickDzPanel_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_smithy", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void GS_Tower_End::OnClickSkill() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__OnClickSkill_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_skill", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void GS_Tower_End::OnClickPatner() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__OnClickPatner_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_partner", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void GS_Tower_End::OnClickStronger() {
    CORV_HOTFIX_HOOK(void, "__GS_Tower_End__OnClickStronger_Void__Delegate", this);
    if (PadHost::Linkfun) PadHost::Linkfun("openui_stronger", PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
