#pragma once
// What the team list tips share: label and sprite texts, the click sound, and the list pattern
// of their rows (rows are made from a template as needed, never destroyed, only hidden).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class UILabel;
class UISprite;
class UIGrid;

namespace teamtips {

void SetText(const engine::Ref<UILabel>& label, const std::string& text);
void SetSprite(const engine::Ref<UISprite>& sprite, const std::string& name);
std::string TeamText(std::string_view key);
void ClickSound();
void SetShown(const engine::Ref<engine::GameObject>& go, bool on);
// The grid under a row parent lays its rows out again.
void Reposition(const engine::Ref<engine::Transform>& parent);

// One row from a template under parent, at zero position and unit scale; none without both.
template <class Row>
engine::Ref<Row> MakeRow(const engine::Ref<engine::GameObject>& templ, const engine::Ref<engine::Transform>& parent) {
    if (!templ || !parent) return {};
    engine::Ref<engine::GameObject> go = engine::Instantiate(templ, parent);
    go->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    return go->GetComponent<Row>();
}

// Shows entries in rows: rows beyond the entries are hidden, missing rows are made by make()
// (which appends to rows; a missing template makes none), row i is filled from entry i by
// fill(row, entry, i) and shown, and the grid under parent lays them out. Returns whether any
// entry is shown.
template <class Row, class Entry, class Make, class Fill>
bool ShowRows(std::vector<engine::Ref<Row>>& rows, const std::vector<Entry>& entries,
              const engine::Ref<engine::Transform>& parent, Make make, Fill fill) {
    for (size_t i = entries.size(); i < rows.size(); ++i)
        if (rows[i]) rows[i]->gameObject()->SetActive(false);
    while (rows.size() < entries.size())
        if (!make()) break;
    for (size_t i = 0; i < entries.size() && i < rows.size(); ++i) {
        if (!rows[i]) continue;
        fill(*rows[i], entries[i], i);
        rows[i]->gameObject()->SetActive(true);
    }
    Reposition(parent);
    return !entries.empty();
}

template <class Row>
void HideRows(std::vector<engine::Ref<Row>>& rows) {
    for (engine::Ref<Row>& row : rows)
        if (row) row->gameObject()->SetActive(false);
}

}  // namespace teamtips
