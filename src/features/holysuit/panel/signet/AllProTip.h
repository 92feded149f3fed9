#pragma once
// The all-attributes tip of the signet page: what the worn signets give, in five blocks one under
// another (superior base, base, slot strengthen, holy souls, signet suits). Filled anew each time
// it opens; reads the worn signets and the config tables and changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/equip_slot_records.pb.h"

class TempProArr;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AllProTip : public engine::Behaviour {
public:
    using AttMap = common::OrderedMap<int32_t, int32_t>;
    // Sums over several signets: kept wide so that no block cuts a large total.
    using SumMap = common::OrderedMap<int32_t, int64_t>;

    static constexpr int32_t kBlockCount = 5;

    // Set by the template: the table whose children are the blocks, the block template copied
    // when the table holds too few of them, and the background whose click closes the tip.
    engine::Ref<engine::Transform> ProListParent;
    engine::Ref<engine::GameObject> TempProItem;
    engine::Ref<engine::GameObject> CloseAllProBg;

    // The block widgets, taken once from the children of ProListParent.
    std::vector<engine::Ref<TempProArr>> ProList;

    void Awake() override;

    // The signet page's button: click sound, show the tip, fill it, lay the table out again.
    void OnClickOpenAllProTip();
    void OnCloseAllProTip();
    void InitProPanle();

    void SetJpBasePro(TempProArr* block);
    void SetBasePro(TempProArr* block);
    void SetStrengPro(TempProArr* block);
    void SetShengHunPro(TempProArr* block);
    void SetSuitPro(TempProArr* block);
    // Adds one slot's strengthen attributes (rates and values) to the strengthen sums.
    void SaveStrengthenPro(const Com::Message::playerPosInfoMsg& posinfo, int32_t pos);

    // Working storage, cleared by each block before use.
    SumMap ProDic;
    SumMap _tempValueProList;
    SumMap _tempPrecentProList;
    AttMap _curnProList, _curnExternProList, _curnAddProList;
    std::string ProNameBd;
    std::string ProNumBd;

private:
    bool _firstLine = true;

    // Empties both texts for a new block.
    void Begin();
    // Appends one line (name and value) with the line break before it when not the first.
    void AppendLine(const std::string& name, const std::string& value);
    // Shows the block with its title and the two texts, or hides it.
    void Finish(TempProArr* block, bool show, const char* titleKey);
};
