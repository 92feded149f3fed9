#pragma once
// The worn-piece list of the two strengthen pages, holy-suit pieces and signets: rows taken once
// from the children of EqpList, filled with the worn pieces (those whose slot has reached the
// last level after the others) and one of them selected. Strengthening belongs to the slot, so
// both read the forging data object's slot records. Both pages keep these fields under the
// game's names; each game method keeps its patch slot and hands over here. What each page shows
// of the selected piece, its costs and its requests stay with the page.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "uikit/UIEventListener.h"

class GuiBagItem;
class UILabel;
struct T_base_fighter_property;
struct T_base_item;

class StrengthenListSteps {
public:
    using Rows = std::vector<engine::Ref<SzStrengTempEqpItem>>;

    // Rows once, each selecting itself on a click; then the rows are filled again.
    template <class Page>
    static void InitEqpList(Page& p, const char* who) {
        if (!p._listMade && p.EqpList) {
            p._listMade = true;
            engine::Ref<Page> self(&p);
            for (const engine::Ref<SzStrengTempEqpItem>& row : ListRows(p.EqpList, who)) {
                p._equipBagitems.push_back(row);
                UIEventListener::Get(row->gameObject())->onClick = [self, row](engine::Ref<engine::GameObject>) {
                    if (self && row) self->OnClickBagItem(row.get());
                };
            }
        }
        p.RankItem();
    }

    template <class Page>
    static void SetSelectFirstItem(Page& p) {
        p._currnBagItem = {};
        for (const auto& row : p._equipBagitems) {
            if (row && row->Item()) {
                p.OnClickBagItem(row.get());
                return;
            }
        }
        p.OnClickBagItem(nullptr);
    }

    // 0: the first listed piece; else every row holding the piece of slot pos.
    template <class Page>
    static void SelectEquip(Page& p, int32_t pos) {
        if (pos == 0) return p.SetSelectFirstItem();
        for (const auto& row : p._equipBagitems)
            if (row && row->Item() && row->EqpPos() == pos) p.OnClickBagItem(row.get());
    }

    template <class Page>
    static void OnClickBagItem(Page& p, SzStrengTempEqpItem* row) {
        Unselect(p._equipBagitems);
        p._currnBagItem = row ? engine::Ref<SzStrengTempEqpItem>(row) : engine::Ref<SzStrengTempEqpItem>{};
        if (row) row->SetSelect(true);
        p.SetCurrnItemPosData();
        ClickSound();
    }

    template <class Page>
    static void SetCurrnItemPosData(Page& p) {
        const T_base_item* cfg = Config(p._currnBagItem.get());
        if (!cfg) return;
        p.SetCurrnEqpData(p._currnBagItem->GuiBagItem(), SlotRecord(PieceSlot(cfg)));
        // The list may have been ordered again: the level text is the selected row's own.
        if (p._currnBagItem) p._currnBagItem->UpdataLevel();
    }

    // The help button and the fixed labels desText (texts of group textGroup, keys "destext_"
    // and the index).
    template <class Page>
    static void BindHelpAndTexts(Page& p, const char* textGroup) {
        engine::Ref<Page> self(&p);
        if (p.HelpObj)
            UIEventListener::Get(p.HelpObj)->onClick = [self](engine::Ref<engine::GameObject>) {
                if (self) self->OnClickHelp();
            };
        SetTexts(p.desText, textGroup);
    }
    // helpTip becomes the help text of the key and shows in the help box, with the click sound.
    static void ShowHelp(std::string& helpTip, const char* key);

    // Row k shows the k-th worn piece, in the pack's order but those whose slot is at lastLevel
    // or above after the others; further rows hold none and hide.
    static void RankItem(const Rows& rows, const BagPacks::EquipPack& worn, int64_t lastLevel, const char* who);
    static void Unselect(const Rows& rows);

    // The slot record of a position: an empty one with only the position set when the forging
    // data has none.
    static Com::Message::playerPosInfoMsg SlotRecord(int32_t pos);
    static const T_base_item* Config(const SzStrengTempEqpItem* row);
    // The slot of a piece by its SUB_TYPE; 0 without a record.
    static int32_t PieceSlot(const T_base_item* cfg);
    // The value text of a strengthen attribute: a rate attribute its rate (missingRate when the
    // rate list lacks it), a plain one its rate (when it has one) and "+" its value.
    static std::string AttValueText(const T_base_fighter_property& prop, const int32_t* rate, int32_t value,
                                    int32_t missingRate);
    static void ClickSound();

private:
    static void SetTexts(const std::vector<engine::Ref<UILabel>>& labels, const char* group);
    static Rows ListRows(const engine::Ref<engine::Transform>& list, const char* who);
};
