#pragma once
// The bubble picker page of the chat panel: one row per chat bubble style the table lists.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_chatbubble;
class Pad_Chat;
class UIGrid;
class UILabel;
class template_bubble;

class ChatBubble : public engine::Behaviour {
public:
    engine::Ref<Pad_Chat> Parent;
    engine::Ref<UILabel> Tips, Title;
    engine::Ref<template_bubble> tempbubble;
    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> CloseBtn;
    std::vector<engine::Ref<template_bubble>> BubbleList;
    std::vector<const T_base_chatbubble*> _tmplist;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBubble();
    void Close();
};
