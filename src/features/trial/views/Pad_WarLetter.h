#pragma once
// The war-letter panel: the letter that is due written to the player (the NPC's name and
// model, the player's name, the letter's text with the requirements, the rewards) and one
// button that walks to the NPC or claims the finished challenge's reward.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/trial/Pad_WarLetterData.h"
#include "ui/PadBase.h"

class BagItem;
class GuiBagItem;
class GuiModelBag;
class UIButton;
class UIGrid;
class UILabel;
class UITexture;
class WordAppearEffect;

class Pad_WarLetter : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDestroy() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;

    void SetMyName();
    void LoadWords();
    void UnloadWords();
    void SetLetter(const Pad_WarLetterData::WarLetter* letter);
    void SetNpcInfo(int32_t npcId);
    void SetNpcName(const std::string& npcName);
    void SetModel(int32_t modelId);
    void SetContent(const std::string& key);
    void SetBtn(const Pad_WarLetterData::WarLetter& letter);
    void SetItem(const std::vector<std::shared_ptr<BagItem>>* bagitems);
    void OnClickClose();
    void OnClickOk();
    void GoToNpc();
    void SendOpenMsg();
    // The letter's text with its first "%s" (only) replaced by the requirement list; the
    // language text is never used as a format of its own.
    static std::string FillContent(const std::string& text, const std::string& requirements);

    // ---- set by the template ----
    engine::Ref<UITexture> Bg;
    engine::Ref<GuiModelBag> ModelParent;
    engine::Ref<UIButton> CloseButton, ClickBtn;
    engine::Ref<UILabel> NpcName, MyName, Content, AwdLab;
    engine::Ref<UIGrid> Grid;
    engine::Ref<WordAppearEffect> WordEffect;
    std::vector<engine::Ref<UITexture>> Words;

    // ---- state ----
    engine::Ref<UILabel> _okBtnLab;
    std::vector<engine::Ref<GuiBagItem>> _items;
    const Pad_WarLetterData::WarLetter* _letterData = nullptr;
    bool awdIsGet = false, awdCanGet = false;
};
