#pragma once
// The suit list view that the holy-suit page and the signet suit list both show: one
// collapsible SzToggleContainer group per listed suit type at the left, the chosen suit's
// pieces and its piece-count bonuses at the right. Both keep the view's fields and steps under
// the same names, so one set of steps serves either; each game method keeps its patch slot and
// hands over here. A SuitListKind holds what differs between the two; the preview of a piece
// (what a cell shows and how an empty one looks) stays with each view.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/OrderedMap.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "features/holysuit/panel/SzToggleContainer.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIToggle.h"
#include "uikit/UITweener.h"

class GuiBagItem;
class UILabel;
class UITable;
struct T_base_item;
struct T_base_suit;

// One bonus row: the piece-count title and the bonus text.
struct SuitProData {
    engine::Ref<engine::GameObject> gameObj;
    engine::Ref<UILabel> ProTitleName;
    engine::Ref<UILabel> ProLab;
};

struct SuitListKind {
    const char* who;                     // names the view in the log
    std::span<const int32_t> suitTypes;  // the suit types that get a group, in table order
    bool changeSounds;                   // a header or suit entry change plays the click sound
};

class SuitListSteps {
public:
    using Cells = common::OrderedMap<int32_t, engine::Ref<GuiBagItem>>;
    // Toggle group of the suit entries.
    static constexpr int32_t kSuitToggleGroup = 103;

    template <class List>
    static void InitSuitData(List& l, const SuitListKind& kind) {
        if (l._containersMade) return;
        l._containersMade = true;
        ForEachListedType(kind, [&l](int32_t type, const std::vector<const T_base_suit*>& rows) {
            l.crateContainer(type, rows);
        });
        l.InitShowEquipItem();
        if (l.SuitProDatas.empty()) l.SuitProDatas = BonusRows(l.SuitProRows);
    }

    template <class List>
    static void crateContainer(List& l, const SuitListKind& kind, int32_t type,
                               const std::vector<const T_base_suit*>& rows) {
        engine::Ref<SzToggleContainer> group = NewGroup(l.Container, l.LeftToggleFather, type, rows, kind.who);
        if (!group) return;
        l._ContainerToggles.push_back(group);
        // The header's change and click carry the group and its tween, which a template binding
        // cannot: bound here. The entries report to this view.
        engine::Ref<List> self(&l);
        engine::Ref<UITweener> tween = GroupTween(*group);
        engine::Ref<engine::GameObject> go = group->gameObject();
        if (engine::Ref<UIToggle> header = go->GetComponent<UIToggle>())
            EventDelegate::Set(header->onChange, EventDelegate([self, group, tween] {
                                   if (self) self->LeftOptionValueChanged(group, tween);
                               }));
        UIEventListener::Get(go)->onClick = [self, group, tween](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickLeft(group, tween);
        };
        for (const auto& entry : group->ItemToggles())
            if (entry)
                EventDelegate::Set(entry->onChange, EventDelegate([self] {
                                       if (self) self->LeftItemToggleChanged();
                                   }));
    }

    template <class List>
    static void OnOpenSuitList(List& l) {
        SetActive(l.MainEquip, false);
        SetActive(l.EquipShow, true);
        l.SetSelectFirstSuit();
        ClickSound();
    }

    template <class List>
    static void OnCloseSuitList(List& l) {
        SetActive(l.EquipShow, false);
        SetActive(l.MainEquip, true);
        ClickSound();
    }

    // The first group's header goes on with notification, so that a header of its toggle group
    // that was on closes with its own change. A header already on raises no change, nor does one
    // before its first frame (it only records its start state): then its handler runs here.
    template <class List>
    static void SetSelectFirstSuit(List& l, const SuitListKind& kind) {
        if (l._ContainerToggles.empty()) l.InitSuitData();
        if (l._ContainerToggles.empty() || !l._ContainerToggles.front()) return;
        const engine::Ref<SzToggleContainer> first = l._ContainerToggles.front();
        engine::Ref<UIToggle> header = first->gameObject()->GetComponent<UIToggle>();
        if (!header) {
            NoHeader(kind);
            return;
        }
        const bool raisesChange = header->startCalled() && !header->value();
        header->Set(true, true);
        if (raisesChange) return;
        UIToggle* prev = UIToggle::current;
        UIToggle::current = header.get();
        l.LeftOptionValueChanged(first, GroupTween(*first));
        UIToggle::current = prev;
    }

    template <class List>
    static void LeftOptionValueChanged(List& l, const SuitListKind& kind, engine::Ref<SzToggleContainer> group,
                                       engine::Ref<UITweener> tween) {
        if (!group) return;
        const UIToggle* toggle = UIToggle::current;
        const bool on = toggle && toggle->value();
        if (on) l.CurrnSelectContainer = group;
        if (tween) {
            if (on)
                tween->PlayForward();
            else
                tween->PlayReverse();
        }
        group->SetArrow(on);
        group->SetSelectState(on);
        if (on && !group->ItemToggles().empty()) l.SetCurnSelectToggle(group->ItemToggles().front());
        if (kind.changeSounds) ClickSound();
    }

    static void OnClickLeft(const engine::Ref<SzToggleContainer>& group, const engine::Ref<UITweener>& tween);

    template <class List>
    static void LeftItemToggleChanged(List& l, const SuitListKind& kind) {
        UIToggle* toggle = UIToggle::current;
        if (!toggle || !toggle->value() || toggle->group != kSuitToggleGroup) return;
        l.SetFirstSuit(engine::Ref<UIToggle>(toggle));
        if (kind.changeSounds) ClickSound();
    }

    template <class List>
    static void SetCurnSelectToggle(List& l, const engine::Ref<UIToggle>& toggle) {
        if (!toggle) return;
        toggle->Set(true, true);
        l.SetFirstSuit(toggle);
        if (l.CurrnSelectContainer) l.CurrnSelectContainer->SetItemTextColor();
    }

    template <class List>
    static void SetFirstSuit(List& l, const engine::Ref<UIToggle>& toggle) {
        if (!toggle) return;
        const int32_t suitId = ExtensionMethods::ToInt(toggle->gameObject()->name());
        l._curnSuitId = suitId;
        l.SetCurnShowEquipData(suitId);
        l.SetCurnShowEquipPro(suitId);
        if (l.CurrnSelectContainer) l.CurrnSelectContainer->SetItemTextColor();
    }

    template <class List>
    static void UpdateCurnSuitData(List& l) {
        l.SetCurnShowEquipData(l._curnSuitId);
        l.SetCurnShowEquipPro(l._curnSuitId);
    }

    // The bonus rows of a suit for `worn` pieces, then the table laid out again. A suit without
    // bonuses leaves the rows as they are.
    template <class List>
    static void SetCurnShowEquipPro(List& l, const SuitListKind& kind, int32_t suitId, int32_t worn) {
        FillBonusRows(l.SuitProDatas, l.proStrBud, suitId, worn, kind.who);
        Reposition(l.ShowSuitProTab);
    }

    static void UpdateRed(const std::vector<engine::Ref<SzToggleContainer>>& groups);

    // Cell i of a group is the slot layout[i]; a slot already mapped keeps its first cell.
    static void MapCells(Cells& map, const std::vector<engine::Ref<GuiBagItem>>& cells,
                         std::span<const int32_t> layout);
    // Every preview cell with the first piece of the suit (in the suit's list order) that has an
    // item record and goes into the cell's slot, or none; nothing when the suit lists no piece.
    static void ShowPieces(const Cells& cells, int32_t suitId,
                           const std::function<void(GuiBagItem& cell, int32_t pos, const T_base_item* piece)>& show);

    static void ClickSound();
    static engine::Ref<UITweener> GroupTween(const SzToggleContainer& group);

private:
    static void ForEachListedType(const SuitListKind& kind,
                                  const std::function<void(int32_t, const std::vector<const T_base_suit*>&)>& make);
    static engine::Ref<SzToggleContainer> NewGroup(const engine::Ref<SzToggleContainer>& templ,
                                                   const engine::Ref<engine::GameObject>& parent, int32_t type,
                                                   const std::vector<const T_base_suit*>& rows, const char* who);
    static std::vector<SuitProData> BonusRows(const std::vector<engine::Ref<engine::GameObject>>& rows);
    static void FillBonusRows(const std::vector<SuitProData>& rows, std::string& text, int32_t suitId, int32_t worn,
                              const char* who);
    static void NoHeader(const SuitListKind& kind);
    static void Reposition(const engine::Ref<UITable>& table);
    static void SetActive(const engine::Ref<engine::GameObject>& go, bool on);
};
