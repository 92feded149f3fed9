#pragma once
// What the instance end pages share: the countdown line, the reward entries sorted equipment
// first and by quality, the reward cells made from the page's template, the row of reward
// cards, the leave request.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "protocol/proto/battle_result.pb.h"

class GS_CopyEnd_Gift;
class UILabel;
struct FlogCardCalls;
struct T_base_instance;
namespace engine {
class Behaviour;
class GameObject;
class Transform;
}  // namespace engine

namespace endpage {

// "[68ff54]" + the whole seconds left + "[-]" + the countdown text.
std::string CountdownText(int32_t seconds);
// The entries of a configured reward list and of the drops, equipment first, each list by
// quality; entries of items the item table lacks are left out.
struct Rewards {
    std::vector<std::string> equips, items;
    void AddConfigured(const std::string& itemRewardInfo);
    void AddDrops(const google::protobuf::RepeatedPtrField<Com::Message::InsDropMsg>& drops);
    std::vector<std::string> Sorted();
};
// Shows one cell per entry under parent (cells made from the template as needed, surplus hidden),
// repositions its grid and resets its scroll view.
void FillCells(std::vector<engine::Ref<GS_CopyEnd_Gift>>& cells, const engine::Ref<GS_CopyEnd_Gift>& tmpl,
               const engine::Ref<engine::Transform>& parent, float scale, const std::vector<std::string>& entries);
void MoveTo(const engine::Ref<engine::GameObject>& go, float x, float y);
// The row of reward cards an end page turns: each card is a behaviour offering FlogCardCalls.
struct CardRow {
    const std::vector<engine::Ref<engine::Behaviour>>& cards;
    FlogCardCalls* At(size_t i) const;
    // Each card learns its place; the costs follow.
    void Deal() const;
    // Free until a card of the row has turned, then the common constant's price.
    void UpdateCosts() const;
    // A turn's answer: the card at pos shows its reward; the costs follow.
    void Reveal(int32_t pos, int32_t itemId, int32_t num) const;
    int Turned() const;
};
// The instance row of the current instance, or null.
const T_base_instance* CurrentInstanceRow();
// The team leader's goal moves on when this instance's entries are used up.
void SwitchTeamGoal();

}  // namespace endpage
