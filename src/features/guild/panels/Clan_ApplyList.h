#pragma once
// The guild's application list, a child view of the home tab for the chief and the deputy: the
// players who asked to join with accept and refuse per row, accept-all (the chief's) and the
// auto-accept switch, which follows the server's answer.
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class UIButton;
class UIGrid;
class UILabel;
class UIToggle;
class template_clan_apply_line;
namespace engine {
class GameObject;
}

class Clan_ApplyList : public ClanPageBase {
public:
    void Start() override;
    void OnEnable() override;

    void Init();
    void HandleClanApplyList() override;
    void HandleClanAutoAgree() override;
    void UpdateData();
    void OnClickAuto();
    void OnClickOneKey();
    void OnClickClose();

    // The cached rows (none until the first list); never destroyed while the view lives.
    std::optional<std::vector<engine::Ref<template_clan_apply_line>>> list;

    engine::Ref<engine::GameObject> applylist, empty;
    engine::Ref<UILabel> title, btn_onekey_text, toggle_auto_text, empty_text;
    engine::Ref<UIGrid> listParent;
    engine::Ref<UIToggle> auto_agree;
    engine::Ref<UIButton> onekey_btn;
    engine::Ref<engine::GameObject> template_;

private:
    void ShowAutoAgree();
};
