/*
 * Shows which hearts of each bless are lit and sends the request to light the chosen one. A tap on
 * a bless stores its id in _curSelectBless, redraws the hearts and goes on to the first heart; a
 * tap on a heart stores its config row in _curSelect, from which the bonus, cost and button are
 * drawn. Awake has to name the buttons first, because the taps and UpdateBless read those names
 * back as numbers. UpDateData redraws from the same two selections without moving them, while the
 * red dots are handled apart by CheckRed and CheckHertRed.
 */
#include "features/tail/panel/Tail_Bless.h"

#include <map>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_tail_bless.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/tail/CServicesTail.h"
#include "features/tail/Pad_TailData.h"
#include "features/tail/panel/Pad_Tail.h"
#include "features/tail/panel/TailCostCells.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// Registers the widgets under their member names, so renaming a member means keeping its string in
// step. Working state such as _curSelectBless, _curSelect and the cost lists is left out.
// OnClickBlessBtn is registered by name, while the bless and heart taps are wired in Awake.
CORV_TYPE(Tail_Bless, engine::Behaviour, Field("Parent", &Tail_Bless::Parent), Field("Bless", &Tail_Bless::Bless),
          Field("BlessPro", &Tail_Bless::BlessPro), Field("Heart", &Tail_Bless::Heart),
          Field("HeartPro", &Tail_Bless::HeartPro), Field("BlessProgress", &Tail_Bless::BlessProgress),
          Field("ProSv", &Tail_Bless::ProSv), Field("ProGrid", &Tail_Bless::ProGrid),
          Field("CostGrid", &Tail_Bless::CostGrid), Field("ActiveTex", &Tail_Bless::ActiveTex),
          Field("NotActiveTex", &Tail_Bless::NotActiveTex), Field("BlessRed", &Tail_Bless::BlessRed),
          Field("HeartRed", &Tail_Bless::HeartRed), Field("BlessFunBtnLab", &Tail_Bless::BlessFunBtnLab),
          Field("BlessFunBtn", &Tail_Bless::BlessFunBtn), Field("SelectBless", &Tail_Bless::SelectBless),
          Field("SelectHeart", &Tail_Bless::SelectHeart), Field("BlessProLab", &Tail_Bless::BlessProLab),
          Field("BlessCostLab", &Tail_Bless::BlessCostLab), Field("BlessTip", &Tail_Bless::BlessTip),
          Method("OnClickBlessBtn", &Tail_Bless::OnClickBlessBtn));

namespace {

std::string Text(std::string_view key) { return common::GameTexts::Language("tail", key); }
Pad_TailData* Data() { return PadDataManager::Get<Pad_TailData>("TailData"); }
// Reads a button's number back from its object name; -1 marks a name that is not a number.
int32_t NameIndex(const engine::GameObject& go) { return common::NumberFormat::ParseInt32(go.name()).value_or(-1); }

// The bless table's row of a heart id.
const T_base_tail_bless* RowById(int32_t id) {
    // The dictionary is keyed by the id as text, hence the to_string. The result is null while the
    // table is not loaded, so callers check it.
    const auto* t = LoadConfigManager::TailBlessContainer;
    return t ? t->dict.Get(std::to_string(id)) : nullptr;
}
// An id without an entry counts as false. find is used because operator[] would insert the id and
// cannot run on a const map.
bool FlagOf(const std::map<int32_t, bool>& m, int32_t id) {
    const auto it = m.find(id);
    return it != m.end() && it->second;
}

template <class T>
void Show(const std::vector<Ref<T>>& list, size_t i, bool on) {
    if (i < list.size() && list[i]) list[i]->gameObject()->SetActive(on);
}
// Overload for lists that hold game objects directly; being no template, it wins over the one
// above when both match. An index past the end or an empty slot is ignored.
void Show(const std::vector<Ref<engine::GameObject>>& list, size_t i, bool on) {
    if (i < list.size() && list[i]) list[i]->SetActive(on);
}

}  // namespace

void Tail_Bless::Awake() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__Awake_Void__Delegate", this);
    InitLanguage();
    Ref<Tail_Bless> self(this);
    for (size_t j = 0; j < Heart.size(); ++j) {
        if (!Heart[j]) continue;
        // Hearts are named from 0 because the name serves as an index into the chosen bless's
        // rows.
        Heart[j]->gameObject()->SetName(std::to_string(j));
        UIEventListener::Get(Heart[j]->gameObject())->onClick = [self](Ref<engine::GameObject> go) {
            if (self) self->OnClickHeart(go);
        };
    }
    for (size_t i = 0; i < Bless.size(); ++i) {
        if (!Bless[i]) continue;
        // Blesses are named from 1 because the name is used as the bless id: Bless[0] becomes "1"
        // and asks for the rows of bless 1.
        Bless[i]->gameObject()->SetName(std::to_string(i + 1));
        UIEventListener::Get(Bless[i]->gameObject())->onClick = [self](Ref<engine::GameObject> go) {
            if (self) self->OnClickBless(go);
        };
    }
    SelectFirst();
}

// Enabling the page returns to the first bless and its first heart; an earlier choice is not kept.
void Tail_Bless::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__OnEnable_Void__Delegate", this);
    SelectFirst();
}

void Tail_Bless::SelectFirst() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__SelectFirst_Void__Delegate", this);
    UpdateBless();
    if (!Bless.empty() && Bless[0]) OnClickBless(Bless[0]->gameObject());
}

void Tail_Bless::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__InitLanguage_Void__Delegate", this);
    if (BlessProLab) BlessProLab->SetText(Text("BlessProLab"));
    if (BlessCostLab) BlessCostLab->SetText(Text("BlessCostLab"));
    if (BlessTip) BlessTip->SetText(Text("blesstip"));
}

// Keeps the current selection: the same bless and heart are redrawn with their new lit state. Red
// dots are not touched here.
void Tail_Bless::UpDateData() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__UpDateData_Void__Delegate", this);
    UpdateBless();
    UpdateHeart();
    UpdateRightData();
}

void Tail_Bless::UpdateBless() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__UpdateBless_Void__Delegate", this);
    Pad_TailData* data = Data();
    if (!data) return;
    for (size_t i = 0; i < Bless.size(); ++i) {
        if (!Bless[i]) continue;
        // Relies on the names given in Awake.
        const int32_t blessId = NameIndex(*Bless[i]->gameObject());
        int32_t lit = 0, total = 0;
        for (const T_base_tail_bless* r : data->GetTailBlessData(blessId)) {
            ++total;
            if (data->IsHeartActive(int32_t(r->ID))) ++lit;
        }
        const bool full = lit >= total;
        // The sprite number counts from 0 although the bless id counts from 1. With 3 of 5 hearts
        // lit, the first bless shows "bless_0", "3/5" and a bar at 0.6; with 5 of 5 it shows
        // "bless_0_l" and a full bar.
        Bless[i]->SetSpriteName("bless_" + std::to_string(i) + (full ? "_l" : ""));
        if (i < BlessPro.size() && BlessPro[i]) {
            BlessPro[i]->SetText(std::to_string(lit) + "/" + std::to_string(total));
            UIUtility::ChangeFontStyle(*BlessPro[i], full ? "c13" : "c17");
        }
        // A bless without hearts shows an empty bar rather than dividing by zero.
        if (i < BlessProgress.size() && BlessProgress[i])
            BlessProgress[i]->SetFillAmount(total > 0 ? float(lit) / float(total) : 0.0f);
    }
}

void Tail_Bless::OnClickBless(Ref<engine::GameObject> button) {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__OnClickBless_GameObject_Void__Delegate", this, button);
    if (!button) return;
    // Must be set before UpdateHeart, OnClickHeart and CheckHertRed below, since all three look up
    // their rows by it.
    _curSelectBless = NameIndex(*button);
    if (SelectBless) {
        // The one marker is moved from button to button, so its local position is set again after
        // the new parent.
        SelectBless->SetParent(button->transform(), false);
        SelectBless->SetLocalPosition(_blessPos);
    }
    UpdateHeart();
    // Replaces _curSelect, which would otherwise still point to a heart of the bless chosen
    // before.
    if (!Heart.empty() && Heart[0]) OnClickHeart(Heart[0]->gameObject());
    CheckHertRed();
}

void Tail_Bless::UpdateHeart() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__UpdateHeart_Void__Delegate", this);
    Pad_TailData* data = Data();
    if (!data) return;
    const auto& rows = data->GetTailBlessData(_curSelectBless);
    // Rows and heart widgets are paired by position, so on a different count nothing is redrawn
    // and the hearts keep their former look.
    if (rows.size() != Heart.size()) return;
    size_t j = 0;
    for (const T_base_tail_bless* r : rows) {
        const T_base_tail_bless& row = *r;
        const bool lit = data->IsHeartActive(int32_t(row.ID));
        if (j < HeartPro.size() && HeartPro[j]) {
            const std::vector<ConfigStringDataBase> entries = config::ConfigTextForms::TextForm(row.PRO);
            // Only the first entry of the attribute text is used: its first part is the attribute
            // id, its second the value. Parts "7" and "300" give the name of attribute 7 with
            // "+300" on the next line; missing parts become empty strings.
            const std::vector<std::string> pro = entries.empty() ? std::vector<std::string>{} : entries[0].dataStr;
            const std::string id = pro.empty() ? std::string() : pro[0];
            const std::string value = pro.size() > 1 ? pro[1] : std::string();
            HeartPro[j]->SetText(common::GameTexts::Language("AttName", id) + "\n+" + value);
            HeartPro[j]->SetColor(lit ? engine::Color(1, 1, 1, 1) : engine::Color(124 / 255.0f, 108 / 255.0f, 99 / 255.0f, 1));
            HeartPro[j]->SetEffectStyle(lit ? UILabel::Effect::Outline : UILabel::Effect::None);
        }
        if (Heart[j]) Heart[j]->SetSpriteName(lit ? "许愿星-亮" : "许愿星-灰");
        // Advances even when a widget is missing, so the later hearts stay paired with their own
        // rows.
        ++j;
    }
}

void Tail_Bless::OnClickHeart(Ref<engine::GameObject> heart) {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__OnClickHeart_GameObject_Void__Delegate", this, heart);
    Pad_TailData* data = Data();
    if (!heart || !data) return;
    const int32_t index = NameIndex(*heart);
    const auto& rows = data->GetTailBlessData(_curSelectBless);
    // Also turns away the -1 of an unreadable name. The marker and _curSelect then stay as they
    // were.
    if (index < 0 || size_t(index) >= rows.size()) return;
    if (SelectHeart) {
        SelectHeart->SetParent(heart->transform(), false);
        SelectHeart->SetLocalPosition({0, 0, 0});
    }
    // A plain pointer to a row this page does not own; it is valid only as long as that row lives.
    _curSelect = rows[size_t(index)];
    UpdateRightData();
}

void Tail_Bless::UpdateRightData() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__UpdateRightData_Void__Delegate", this);
    const Pad_TailData* data = Data();
    if (!_curSelect || !data) return;
    UpdateProData(*_curSelect);
    UpdateUpProCost(*_curSelect);
    const bool lit = data->IsHeartActive(int32_t(_curSelect->ID));
    // A lit heart greys the button and changes its caption; OnClickBlessBtn tests the lit state
    // itself and does not depend on the grey look.
    if (BlessFunBtn) ExtensionMethods::SetGray(BlessFunBtn, lit);
    if (BlessFunBtnLab) {
        UIUtility::ChangeFontStyle(*BlessFunBtnLab, lit ? "grey" : "yellowbtn");
        BlessFunBtnLab->SetText(Text(lit ? "Lighted" : "Light"));
    }
}

void Tail_Bless::UpdateProData(const T_base_tail_bless& row) {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__UpdateProData_T_base_tail_bless_Void__Delegate", this, &row);
    if (Parent) Parent->ShowProRows(row.BLESS_PRO, _upProList, ProGrid, ProSv, false);
    const Pad_TailData* data = Data();
    // The bonus belongs to the whole bless, so its state is asked by BLESS_ID, not by the heart's
    // ID. Without data it counts as not active.
    const bool active = data && data->IsBlessActive(int32_t(row.BLESS_ID));
    if (ActiveTex) ActiveTex->SetActive(active);
    if (NotActiveTex) NotActiveTex->SetActive(!active);
}

void Tail_Bless::UpdateUpProCost(const T_base_tail_bless& row) {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__UpdateUpProCost_T_base_tail_bless_Void__Delegate", this, &row);
    // The energy argument is 0, so a heart's cost has no energy entry.
    TailCostCells::Fill(_costList, row.MONEY, 0, row.COST);
    TailCostCells::Draw(_costList, _costItems, Parent ? Parent->TempBagitem : Ref<GuiBagItem>(), CostGrid);
}

void Tail_Bless::OnClickBlessBtn() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__OnClickBlessBtn_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    const Pad_TailData* data = Data();
    // No request goes out for a heart that is already lit or when nothing is chosen. The page is
    // not changed here; the new state appears with the next redraw.
    if (_curSelect && data && !data->IsHeartActive(int32_t(_curSelect->ID)))
        CServicesTail::SendTailBless(int32_t(_curSelect->ID));
}

void Tail_Bless::CheckRed() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__CheckRed_Void__Delegate", this);
    // Every dot is switched off first because the loop below only switches dots on; without this
    // an old dot would stay.
    for (size_t i = 0; i < BlessRed.size(); ++i) Show(BlessRed, i, false);
    for (size_t i = 0; i < HeartRed.size(); ++i) Show(HeartRed, i, false);
    const Pad_TailData* data = Data();
    if (!data) return;
    for (const auto& [id, flag] : data->BlessRedId) {
        if (!flag) continue;
        const T_base_tail_bless* row = RowById(id);
        if (!row) continue;
        // Rows beyond the page's dots are config faults: logged, never written out of range.
        const int32_t bless = int32_t(row->BLESS_ID) - 1, type = int32_t(row->TYPE) - 1;
        if (bless < 0 || size_t(bless) >= BlessRed.size()) {
            engine::LogError("Tail_Bless: heart " + std::to_string(id) + " names bless " +
                             std::to_string(row->BLESS_ID) + ", which the page has no dot for");
            continue;
        }
        Show(BlessRed, size_t(bless), true);
        // The heart dots belong to the chosen bless alone. A flagged heart with BLESS_ID 3 and
        // TYPE 2 lights BlessRed[2], and HeartRed[1] only while bless 3 is chosen.
        if (int32_t(row->BLESS_ID) != _curSelectBless) continue;
        if (type < 0 || size_t(type) >= HeartRed.size()) {
            engine::LogError("Tail_Bless: heart " + std::to_string(id) + " has slot " + std::to_string(row->TYPE) +
                             ", which the page has no dot for");
            continue;
        }
        Show(HeartRed, size_t(type), true);
    }
}

// Redraws just the heart dots after another bless is chosen; the bless dots do not depend on the
// choice.
void Tail_Bless::CheckHertRed() {
    CORV_HOTFIX_HOOK(void, "__Tail_Bless__CheckHertRed_Void__Delegate", this);
    const Pad_TailData* data = Data();
    if (!data) return;
    const auto& rows = Data()->GetTailBlessData(_curSelectBless);
    if (rows.size() != HeartRed.size()) return;
    size_t j = 0;
    for (const T_base_tail_bless* r : rows) {
        // Takes the dot by row order, where CheckRed takes it by TYPE, so the two agree as long as
        // the rows come in TYPE order starting at 1. Each dot is set on or off, so no clearing
        // pass is needed.
        Show(HeartRed, j++, FlagOf(data->BlessRedId, int32_t(r->ID)));
    }
}
