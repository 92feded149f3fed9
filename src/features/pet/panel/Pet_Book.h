#pragma once
// The pet book: for one pet type the evolution tree that leads to its grade-4 kinds (one grade-1
// kind, one grade-2 kind, the grade-3 and grade-4 kinds), owned kinds lit, others dark; a
// drop-down list switches the type.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

namespace engine {
class GameObject;
}
class Pet_Book_Control;
class PopupListControl;
class UIButton;
struct T_base_pet_order;

class Pet_Book : public PageBase {
public:
    using OrderRows = std::vector<const T_base_pet_order*>;

    // PageBase.
    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;

    void Init();
    void InitSelectBook();
    void SetPetBook(const OrderRows& list);
    void SortData(const OrderRows& list);
    void ResetPetByType(int32_t type);
    void SetBookSate(engine::Ref<engine::GameObject> entry, bool state);
    void SetBookSelectAct(engine::Ref<engine::GameObject> entry);
    void OnClickClose();

    // Set by the template.
    engine::Ref<engine::GameObject> Father;
    engine::Ref<PopupListControl> TypePopControl;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<Pet_Book_Control> GradeLevelBox1;
    engine::Ref<Pet_Book_Control> GradeLevelBox2;
    std::vector<engine::Ref<Pet_Book_Control>> GradeLevelBox3;
    std::vector<engine::Ref<Pet_Book_Control>> GradeLevelBox4;

    int32_t _grade_1_ids = 0;
    int32_t _grade_2_ids = 0;
    std::vector<int32_t> _grade_3_ids;
    std::vector<int32_t> _grade_4_ids;
    const common::OrderedMap<int32_t, OrderRows>* _config = nullptr;
    int32_t _petType = 0;
    bool _first = true;
};
