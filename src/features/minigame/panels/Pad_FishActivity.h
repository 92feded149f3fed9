#pragma once
// The fishing activity's overview: a card per activity row fitting the role's level, a help
// text, the fishing ranking, and the go-fishing button that follows one of the configured links.
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class UILabel;
class template_fish_card;

// The activity panel's message family.
enum class PadFishActivityEvents : uint16_t { Initial = 40203, handleUpdateData = 40204, MaxValue = 40209 };

class Pad_FishActivity : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitGameObject() override;
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;

    // Whether a row of these bounds fits a level (the minimum compared as 64-bit numbers).
    static bool Fits(int64_t level, int32_t levelMin, int32_t levelMax);
    // The index InitPos draws among n entries: the last is never drawn unless it is the only one
    // (the configured list keeps its final link out of the draw).
    static int PickLink(int n);

    void InitCardConfig();
    void UpdateData();
    void InitPos();
    void OnClickHelp();
    void OnClickRank();
    void OnClickGoFish();
    void OnClickClose();

    // Set by the template.
    engine::Ref<UILabel> tips, btn_go_text, btn_rank_text, getTips;
    engine::Ref<engine::GameObject> cardsParent;

    std::vector<engine::Ref<template_fish_card>> cards;
    std::string link;
};
