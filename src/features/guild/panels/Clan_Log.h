#pragma once
// The guild log, a child view of the home tab: the guild's events grouped by day, one row a day.
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class UILabel;
class UITable;
class template_log_line;
namespace engine {
class GameObject;
}

class Clan_Log : public ClanPageBase {
public:
    void Start() override;
    void OnEnable() override;

    void Init();
    void HandleClanLogList() override;
    void UpdateData();
    void OnClickClose();

    // The cached day rows (none until the first days); hidden, never destroyed, while the view lives.
    std::optional<std::vector<engine::Ref<template_log_line>>> listLogs;

    engine::Ref<engine::GameObject> empty;
    engine::Ref<UILabel> empty_text, title;
    engine::Ref<engine::GameObject> log;
    engine::Ref<UITable> listParent;
};
