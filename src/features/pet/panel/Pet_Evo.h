#pragma once
// The evolution page of a pet with one path (or a random one): one preview widget.
#include <string_view>
#include <vector>

#include "features/pet/panel/Pet_EvoBase.h"
#include "hotfix/Hook.h"

class Pet_Evo : public Pet_EvoBase {
public:
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OpenEvoInfo(const FeedOrEvoPetInfo* info) override;
    void RefreshGoldAndItem() override;
    void OnClickClose() override;
    engine::Ref<EvoSimple> EvoOne;

protected:
    std::vector<engine::Ref<EvoSimple>> Widgets() const override;
    void ShowPaths(const FeedOrEvoPetInfo* info) override;
    std::string_view TipKey() const override {
        CORV_HOTFIX_HOOK(std::string_view, "__Pet_Evo__TipKey_String__Delegate", this);
        return "RandomEvoTip";
    }
};
