#pragma once
// A category of the be-stronger guide's left column: one page of rows, or (multi-page) a
// foldable list of sub-categories that each show their rows.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/stronger/panel/Pad_Stronger.h"

class Growth_SubItem;
class UILabel;
class UITable;
namespace engine {
class GameObject;
}

class Growth_Categroy : public engine::Behaviour {
public:
    void InitData(int32_t Type, const Pad_Stronger::StrongerInfo* info);
    // Whether the rows hold one open at the role's level.
    static bool CheckCanShow(const Pad_Stronger::StrongerRows* rows);
    void OnClickThis();
    void SetClickColor();

    // Set by the template.
    engine::Ref<Pad_Stronger> Owner;
    engine::Ref<UITable> ChildTable;
    engine::Ref<UILabel> TypeName;
    engine::Ref<engine::GameObject> TypeArrow;
    engine::Ref<Growth_SubItem> tempSubitem;

    Pad_Stronger::CategroyPageType pageType = Pad_Stronger::CategroyPageType::Singlepage;
    int32_t nowType = 0;
    const Pad_Stronger::StrongerInfo* info = nullptr;
    const Pad_Stronger::StrongerRows* SinglePageData = nullptr;
    std::vector<engine::Ref<Growth_SubItem>> AllSubItemList;
};
