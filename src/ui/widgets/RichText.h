#pragma once
// A text label with inline emoticons: "@e" and a four-character sprite name print as blanks
// with a sprite of the emoticon atlas placed over them; tall pictures open room with extra
// line breaks, and the label can size itself to its text up to a maximum width.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "uikit/UILabel.h"

class UIAtlas;
class UISprite;

class RichText : public UILabel {
public:
    struct EmotionData {
        int start_index = 0;
        int end_index = 0;
        int line_index = 0;
        engine::Vector3 pos;
        std::string sprite_name;
        engine::Ref<engine::GameObject> go;
    };

    std::shared_ptr<UIAtlas> mAtlas;
    bool isRight = true;
    int maxWidth = 0;
    bool mAutoWidth = false;
    float OffsetX = 0, OffsetY = 0;
    std::string cacheText;
    int lastScale = 1;
    int lastIndex = 0;
    int _needBlank = 4;

    std::shared_ptr<UIAtlas> atlas() const { return mAtlas; }
    void SetAtlas(std::shared_ptr<UIAtlas> a);

    void Awake() override;
    // Shows str with its emoticons; the same text again does nothing.
    void SetText(const std::string& str);

    const std::vector<EmotionData>& sprites() const { return m_spriteList; }

    // Methods the system keeps without callers.
    engine::Vector3 CalcuEmotionSpritePosition(const std::string& str, int startIndex, float spriteWidth,
                                               float spriteHeight);
    int CaculateBlankNeed(float spriteWidth);
    // Whether the character at index starts a line of the positions (the first two never count).
    static bool CheckIfIsLineFirstCharacter(const std::vector<engine::Vector3>& verts, const std::vector<int>& indices,
                                            int index);

private:
    void ShowEmotionLabel();
    void ReplaceEmoji();
    void CutAndShowEmotionLabel(std::u16string str);
    bool GetEmotionData(const std::u16string& text, EmotionData& out) const;
    void GenEmotionLabel(EmotionData& data, std::u16string head);
    engine::Ref<UISprite> CreateEmotionSprite(const EmotionData& data);
    engine::Vector3 GenBlankString(std::u16string str, int startIndex, float spriteWidth, float spriteHeight);
    int GenCarriageReturn(std::u16string& str, int startIndex, float spriteHeight, bool wrap);
    void PlaceEmotionSprite(const engine::Ref<UISprite>& sprite, engine::Vector3 position);
    void SortAllSprite();
    void UpdateCharacterPosition(const std::u16string& str);
    std::u16string GenBlank(int n) const { return std::u16string(size_t(std::max(n, 0)), u' '); }
    bool NeedWrap(int start, int end) const;
    bool CheckIfSameLine(int a, int b) const;
    int FindLineFirstIndex(int index) const;
    int CalcuLineIndex() const;
    int GetIndexFormIndices(int index) const;
    float YOf(int index) const;
    void SetLabelText(const std::u16string& s);

    std::u16string m_newEmotionText;
    std::vector<EmotionData> m_spriteList;
    std::vector<engine::Vector3> verts_;
    std::vector<int> indices_;
};
