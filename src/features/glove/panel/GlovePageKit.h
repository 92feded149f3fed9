#pragma once
// What the gauntlet pages share: the gauntlet data, texts, the click sound, the short-item tip,
// the gauntlet's name with its level, the cost pairs as items, and the model of the character
// wearing a gauntlet at a forge level with its drag rotation.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

class BagItem;
class GuiModelBag;
class Pad_GloveData;
class UIDragRotation;
class UILabel;
struct T_base_quantao_forge;

class GlovePageKit {
public:
    using Items = std::vector<std::shared_ptr<BagItem>>;

    static Pad_GloveData* Data();
    static std::string Text(std::string_view group, std::string_view key);
    static void SetText(const engine::Ref<UILabel>& label, std::string text);
    static void PlayClick();
    // The floating "ItemNotEnough" message naming the item.
    static void TipShort(const std::string& itemName);
    // "name_<forge>_<id>" of group "glove", ".", the level and the common "level" text.
    static std::string NameWithLevel(int32_t id);
    // "id,count;id,count" as items (Num the count); parts of another shape are passed over.
    static void FillCost(Items& out, std::string_view pairs);
    // The character wearing the forge row's two gauntlet models; only when both are shown
    // models. The other gauntlet models are taken out of equip first; drag is forgotten.
    static void RebuildModel(const T_base_quantao_forge& row, common::OrderedMap<int32_t, int32_t>& equip,
                             std::vector<int32_t>& removeTemp, engine::Ref<UIDragRotation>& drag,
                             const engine::Ref<GuiModelBag>& model, float scale);
    // Turns the shown model by a third of the drag, adding the rotation to it when missing.
    static void DragModel(engine::Ref<UIDragRotation>& drag, const engine::Ref<GuiModelBag>& model,
                          engine::Vector2 delta);
};
