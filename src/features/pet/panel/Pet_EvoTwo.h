#pragma once
// The evolution page of a pet with two paths to choose from: one preview widget per path, in
// path order. A path without a widget of its own is logged and left out.
#include <string_view>
#include <vector>

#include "features/pet/panel/Pet_EvoBase.h"
#include "hotfix/Hook.h"

class Pet_EvoTwo : public Pet_EvoBase {
public:
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OpenEvoInfo(const FeedOrEvoPetInfo* info) override;
    void RefreshGoldAndItem() override;
    void OnClickClose() override;
    std::vector<engine::Ref<EvoSimple>> Evos;

protected:
    std::vector<engine::Ref<EvoSimple>> Widgets() const override {
        CORV_HOTFIX_HOOK(std::vector<engine::Ref<EvoSimple>>, "__Pet_EvoTwo__Widgets_List__Delegate", this);
        return Evos;
    }
    void ShowPaths(const FeedOrEvoPetInfo* info) override;
    std::string_view TipKey() const override {
        CORV_HOTFIX_HOOK(std::string_view, "__Pet_EvoTwo__TipKey_String__Delegate", this);
        return "CanNotChooseOldRoad";
    }
};
