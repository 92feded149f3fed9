#pragma once
// The holy-soul page inside the signet page: hands each TempItemShengHun row its entry of the
// holy-soul list (extended constant 94, "itemId,limit;...") and refreshes the rows when the
// used counts or the bag change. It creates no rows; the template holds them.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class TempItemShengHun;
class UILabel;

class ShengHunPanle : public engine::Behaviour {
public:
    // Set by the template.
    std::vector<engine::Ref<UILabel>> TextDes;
    std::vector<engine::Ref<TempItemShengHun>> ShengHunItems;

    // The entries of constant 94, split once and kept; none until the constant was read.
    std::optional<std::vector<std::string>> shItemId;

    void Start() override;
    void ShowPad(bool isShow);
    void InitData();
    void UpdateShengHunData();
    void UpdateItemNum();
    void OnClickClose();
};
