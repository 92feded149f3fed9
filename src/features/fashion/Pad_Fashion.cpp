#include "features/fashion/Pad_Fashion.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"

CORV_TYPE(Pad_Fashion, PadBase, engine::Field("modelParent", &Pad_Fashion::modelParent));

namespace {
// What a fashion type changes on each preview model; a null entry changes nothing.
using PartChange = void (GuiModelBag::*)(int);
struct FashionPartRow {
    int32_t type;
    PartChange major;
    PartChange full;
    bool setsRightWeapon;
};
constexpr FashionPartRow kFashionParts[] = {
    {1, &GuiModelBag::ChangeWeapon, &GuiModelBag::ChangeWeapon, true},
    {2, &GuiModelBag::ChangeCloth, &GuiModelBag::ChangeCloth, false},
    {3, &GuiModelBag::ChangeToufa, &GuiModelBag::ChangeToufa, false},
    {4, &GuiModelBag::ChangeWing, nullptr, false},
    {5, nullptr, nullptr, false},
    {6, nullptr, nullptr, false},
    {7, &GuiModelBag::ChangeShield, &GuiModelBag::ChangeShield, false},
    {8, &GuiModelBag::ChangeGlove, &GuiModelBag::ChangeGlove, false},
    {9, nullptr, nullptr, false},
    {10, nullptr, nullptr, false},
    {11, &GuiModelBag::ChangeWarSoul, &GuiModelBag::LoadRoleEffectNoBc, false},
};
}  // namespace

void Pad_Fashion::ChangeMajorModelPart(int32_t type, int32_t style1) {
    CORV_HOTFIX_HOOK(void, "__Pad_Fashion__ChangeMajorModelPart_Int32_Int32_Void__Delegate", this, type, style1);
    if (!modelParent) return;
    const bool major = curFashionModelType == eFashionModelType::MajorModel;
    for (const FashionPartRow& row : kFashionParts) {
        if (row.type != type) continue;
        if (row.setsRightWeapon) _showRightWeaponStyle = style1;
        if (const PartChange change = major ? row.major : row.full) (modelParent.get()->*change)(style1);
        return;
    }
}
