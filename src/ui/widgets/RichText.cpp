/*
 * Turns text with emoticon codes into a label text with blanks and a child sprite for each code.
 * SetText drops the old sprites, sets the raw text and calls ShowEmotionLabel, which first settles
 * the label's size on a text with the codes blanked, then goes through the raw text and replaces
 * one code at a time. Each replacement lays out the text up to its code and reads the sprite's
 * place from verts_ and indices_, which describe only the last string laid out. lastScale and
 * lastIndex carry the line breaks already added from one emoticon to the next.
 */
#include "ui/widgets/RichText.h"

#include <cmath>

#include "common/Utf16.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIAtlasField.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"

namespace {
constexpr const char* kSpriteName = "(clone)emotion_sprite";
constexpr int kUiContentLayer = 23;
}  // namespace

// mAtlas: the emoticon atlas, as an asset reference or by the atlas's name.
CORV_TYPE(RichText, UILabel, AtlasNameField("mAtlas", &RichText::mAtlas), engine::Field("isRight", &RichText::isRight),
          engine::Field("maxWidth", &RichText::maxWidth), engine::Field("mAutoWidth", &RichText::mAutoWidth),
          engine::Field("_needBlank", &RichText::_needBlank));

void RichText::SetAtlas(std::shared_ptr<UIAtlas> a) {
    if (a == mAtlas) return;
    // Off its panel and back on, so the label is drawn again with the new atlas.
    UIPanel::RemoveWidget(*this);
    mAtlas = std::move(a);
    if (isActiveAndEnabled()) UIPanel::AddWidget(*this);
}

// Keeps the position the label starts at. SetText works out its shift from this and not from the
// current position, so repeated texts do not push the label further left.
void RichText::Awake() {
    UILabel::Awake();
    engine::Vector3 p = transform()->localPosition();
    OffsetX = p.x;
    OffsetY = p.y;
}

// Goes straight to the base class: RichText::SetText would compare with cacheText, destroy the
// sprites and start the layout again.
void RichText::SetLabelText(const std::u16string& s) { UILabel::SetText(common::Utf16::FromUtf16(s)); }

void RichText::SetText(const std::string& str) {
    if (str == cacheText) return;
    if (mAutoWidth) SetOverflowMethod(Overflow::ResizeFreely);
    // Runs from the last child to the first, because DestroyImmediate takes a child out at once
    // and those after it move down an index.
    for (int i = transform()->childCount() - 1; i >= 0; --i) {
        engine::Ref<engine::GameObject> child = transform()->GetChild(i)->gameObject();
        if (child->GetComponent<UISprite>()) engine::DestroyImmediate(engine::Ref<engine::Object>(child));
    }
    m_spriteList.clear();
    UILabel::SetText(str);
    cacheText = str;
    // Without an atlas the codes stay in the text as they were passed in.
    if (mAtlas) ShowEmotionLabel();
    // With OffsetX 300 and maxWidth 200, a label that has reached its full width moves to x 100.
    if (mAutoWidth && maxWidth > 0 && width() >= maxWidth && isRight)
        transform()->SetLocalPosition(engine::Vector3(OffsetX - float(maxWidth), OffsetY, 0));
}

void RichText::ReplaceEmoji() {
    std::u16string text = common::Utf16::ToUtf16(this->text());
    const std::u16string blanks = GenBlank(_needBlank);
    for (size_t at = text.find(u"@ef"); at != std::u16string::npos; at = text.find(u"@ef", at)) {
        // "@ef" with fewer than three characters after it is no code: it stays as text.
        if (at + 6 > text.size()) break;
        const std::u16string code = text.substr(at, 6);
        for (size_t p = text.find(code); p != std::u16string::npos; p = text.find(code, p)) {
            text.replace(p, code.size(), blanks);
            p += blanks.size();
        }
    }
    SetLabelText(text);
}

void RichText::ShowEmotionLabel() {
    // Taken before ReplaceEmoji, which overwrites the label's text and with it the codes the
    // sprites are made from.
    std::u16string source = common::Utf16::ToUtf16(text());
    ReplaceEmoji();
    if (mAutoWidth) {
        // Wrapping begins 30 units before the limit: with maxWidth 200, a text 171 wide already
        // gets the fixed width of 200 and grows in height instead.
        if (maxWidth > 0 && float(width()) > float(maxWidth) - 30) {
            SetOverflowMethod(Overflow::ResizeHeight);
            SetWidth(maxWidth);
            SetPivot(UIPivot::TopLeft);
        } else {
            SetOverflowMethod(Overflow::ResizeFreely);
            SetPivot(isRight ? UIPivot::TopRight : UIPivot::TopLeft);
        }
        ProcessText();
    }
    m_newEmotionText.clear();
    CutAndShowEmotionLabel(std::move(source));
    SetLabelText(m_newEmotionText);
    ProcessText();
    SortAllSprite();
}

bool RichText::GetEmotionData(const std::u16string& text, EmotionData& out) const {
    size_t at = text.find(u"@e");
    // An "@e" with fewer than four characters after it is no code.
    if (at == std::u16string::npos || at + 6 > text.size()) return false;
    // In "ab@ef01c" the code is found at 2, so start_index is 2, end_index is 8 and sprite_name is
    // "ef01": the "@e" takes two characters and the name begins with its own "ef".
    out = EmotionData{};
    out.start_index = int(at);
    out.end_index = int(at) + 6;
    out.sprite_name = common::Utf16::FromUtf16(text.substr(at + 2, 4));
    return true;
}

void RichText::CutAndShowEmotionLabel(std::u16string str) {
    EmotionData data;
    // Each pass turns the first code left into blanks, so the loop ends when none remains.
    // GenEmotionLabel leaves the new head in m_newEmotionText, and the tail is joined on only
    // afterwards, so text behind a code has no part in placing its sprite.
    while (GetEmotionData(str, data)) {
        m_spriteList.push_back(data);
        std::u16string head = str.substr(0, size_t(data.end_index));
        std::u16string tail = str.substr(size_t(data.end_index));
        GenEmotionLabel(m_spriteList.back(), std::move(head));
        str = m_newEmotionText + tail;
        m_newEmotionText = str;
    }
    m_newEmotionText = str;
}

void RichText::GenEmotionLabel(EmotionData& data, std::u16string head) {
    engine::Ref<UISprite> sprite = CreateEmotionSprite(data);
    float spriteHeight = float(sprite->height()) * sprite->transform()->localScale().y;
    engine::Vector3 position = GenBlankString(std::move(head), data.start_index, 0, spriteHeight);
    position.y -= 10;
    PlaceEmotionSprite(sprite, position);
    m_spriteList.back().go = sprite->gameObject();
}

engine::Ref<UISprite> RichText::CreateEmotionSprite(const EmotionData& data) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(kSpriteName, transform());
    go->SetLayer(kUiContentLayer);
    engine::Ref<UISprite> sprite = go->AddComponent<UISprite>();
    sprite->SetAtlas(mAtlas);
    sprite->SetDepth(depth() + 1);
    sprite->SetSpriteName(data.sprite_name);
    sprite->MakePixelPerfect();
    // Comes after MakePixelPerfect, which sets the size from the picture and would undo the 30 by
    // 30.
    sprite->SetDimensions(30, 30);
    sprite->SetPivot(UIPivot::BottomLeft);
    // Cancels the label's own scale: a label at 0.5 gives the sprite 1.8, and 1.8 * 0.5 is 0.9
    // again.
    float s = 0.9f / transform()->localScale().x;
    go->transform()->SetLocalScale(engine::Vector3(s, s, s));
    go->transform()->SetLocalPosition(engine::Vector3(1000, 1000, 0));
    return sprite;
}

void RichText::PlaceEmotionSprite(const engine::Ref<UISprite>& sprite, engine::Vector3 position) {
    engine::Vector3 p(position.x, position.y - 0.5f * float(sprite->height()) * sprite->transform()->localScale().y,
                      position.z);
    sprite->transform()->SetLocalPosition(p);
    m_spriteList.back().pos = p;
}

// Lays out the head with blanks in place of the code and returns where the sprite goes. If the
// blanks would be split over two lines, a break goes in before them and startIndex moves on by
// one. Every change to str is followed by a new layout, since the lookups read the last one.
// m_spriteList must not be empty, as its last entry takes line_index.
engine::Vector3 RichText::GenBlankString(std::u16string str, int startIndex, float, float spriteHeight) {
    str = str.substr(0, size_t(startIndex)) + GenBlank(_needBlank);
    UpdateCharacterPosition(str);
    const bool wrap = NeedWrap(startIndex, startIndex + _needBlank);
    if (wrap) {
        str.insert(size_t(startIndex), u"\n");
        UpdateCharacterPosition(str);
        ++startIndex;
    }
    int added = GenCarriageReturn(str, startIndex, spriteHeight, wrap);
    m_newEmotionText = str;
    UpdateCharacterPosition(str);
    m_spriteList.back().line_index = CalcuLineIndex() - lastScale;
    if (verts_.empty()) return engine::Vector3(0, 0, 0);
    const engine::Vector3 at = verts_[size_t(GetIndexFormIndices(startIndex + added))];
    if (wrap) return engine::Vector3(verts_[0].x, at.y, verts_[0].z);
    return at;
}

// Opens room for a sprite taller than its text line and returns the number of breaks put in, by
// which the caller moves its index. At font size 20 and scale 1, a sprite 27 high gives ceil(1.35)
// - 1 = 1.
int RichText::GenCarriageReturn(std::u16string& str, int startIndex, float spriteHeight, bool wrap) {
    const float line = float(fontSize()) * transform()->localScale().x;
    int n = (line > 0 ? int(std::ceil(spriteHeight / line)) : 0) - 1;
    // A further emoticon on the same line adds just what the line still lacks: with lastScale 1
    // and n 3, two breaks; with lastScale 2 and n 1, none.
    if (CheckIfSameLine(startIndex, lastIndex)) {
        if (lastScale < n) {
            int old = lastScale;
            lastScale = n;
            n -= old;
        } else {
            n = 0;
        }
    } else {
        lastScale = n;
    }
    lastIndex = startIndex;
    int result = n;
    if (n >= 1) {
        std::u16string breaks;
        for (int i = 0; i < n; ++i) {
            breaks += u'\n';
            ++lastIndex;
        }
        // The additional break is counted in lastIndex and result too, so both still lead to the
        // first blank after the insertion.
        if (!wrap) {
            breaks += u'\n';
            ++lastIndex;
            ++lastScale;
            ++result;
        }
        int at = std::clamp(FindLineFirstIndex(startIndex) - 1, 0, int(str.size()));
        str.insert(size_t(at), breaks);
    }
    return result;
}

void RichText::SortAllSprite() {
    // A top right pivot puts the label's origin at its right edge, so a sprite at x 40 in a label
    // 200 wide belongs at -160. This needs the width of the finished text, hence its place after
    // the last ProcessText.
    if (!mAutoWidth || pivot() != UIPivot::TopRight) return;
    for (EmotionData& d : m_spriteList)
        if (d.go) d.go->transform()->SetLocalPosition(engine::Vector3(d.pos.x - float(width()), d.pos.y, d.pos.z));
}

void RichText::UpdateCharacterPosition(const std::u16string& str) {
    SetLabelText(str);
    ProcessText();
    verts_.clear();
    indices_.clear();
    for (const UIGlyph& g : glyphs()) {
        verts_.emplace_back(g.x, g.y, 0);
        indices_.push_back(g.index);
    }
}

namespace {
// An index without a glyph gives entry 0, the first glyph, so callers must rule out an empty
// layout before they use the result.
int EntryOf(const std::vector<int>& indices, int index) {
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] == index) return int(i);
    return 0;
}
}  // namespace

int RichText::GetIndexFormIndices(int index) const { return EntryOf(indices_, index); }

bool RichText::CheckIfIsLineFirstCharacter(const std::vector<engine::Vector3>& verts, const std::vector<int>& indices,
                                           int index) {
    const int p = EntryOf(indices, index);
    if (p < 2 || size_t(p) >= verts.size()) return false;
    return verts[size_t(p)].y != verts[size_t(p - 1)].y;
}

float RichText::YOf(int index) const {
    if (verts_.empty()) return 0;
    return verts_[size_t(GetIndexFormIndices(index))].y;
}

bool RichText::NeedWrap(int start, int end) const { return YOf(start) != YOf(end); }
bool RichText::CheckIfSameLine(int a, int b) const { return YOf(a) == YOf(b); }

// Walks back until y changes. If a second line starts at index 3, index 5 gives 3; on the first
// line the walk ends at 1. An index without a glyph maps to entry 0 and also gives 1, so the loop
// ends.
int RichText::FindLineFirstIndex(int index) const {
    for (;;) {
        int p = GetIndexFormIndices(index);
        if (p < 2) return 1;
        if (verts_[size_t(p)].y != verts_[size_t(p - 1)].y) return index;
        --index;
    }
}

// Counts changes of y, beginning from 0: the heights -10, -10, -30 give 2, while 0, 0, -20 give 1.
int RichText::CalcuLineIndex() const {
    float y = 0;
    int lines = 0;
    for (const engine::Vector3& v : verts_)
        if (v.y != y) {
            ++lines;
            y = v.y;
        }
    return lines;
}

engine::Vector3 RichText::CalcuEmotionSpritePosition(const std::string& str, int startIndex, float, float spriteHeight) {
    // GenBlankString writes to the last entry, so there has to be one.
    if (m_spriteList.empty()) m_spriteList.emplace_back();
    return GenBlankString(common::Utf16::ToUtf16(str), startIndex, 0, spriteHeight);
}

// Takes a blank as a fifth of the font size: at size 20 and scale 1 that is 4 units, and a sprite
// 27 wide needs 7 blanks.
int RichText::CaculateBlankNeed(float spriteWidth) {
    float unit = float(fontSize()) * transform()->localScale().x / 5;
    return unit > 0 ? int(std::ceil(spriteWidth / unit)) : 0;
}
