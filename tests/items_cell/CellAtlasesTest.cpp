// The shipped cell draws its own frames, marks and effects from the package's common and
// frame-effect atlases: the template gives both, every template shares one object per atlas,
// and each sprite the cell sets from them is in them.
#include <gtest/gtest.h>

#include "../ui/ShippedTemplateFixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "items/BagConst.h"
#include "items/GuiBagItem.h"
#include "resources/BuiltinAssets.h"
#include "uikit/UIAtlas.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"

namespace {

using engine::Ref;

class CellAtlases : public uitest::ShippedTemplateFixture {
protected:
    void SetUp() override { LoadShipped("src/items/ui/template_bagitem.json"); }
    Ref<GuiBagItem> Cell() { return Make<GuiBagItem>(); }
};

TEST_F(CellAtlases, EveryCellSharesTheOneCommonAndEffectAtlas) {
    Ref<GuiBagItem> a = Cell(), b = Cell();
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->DefaultAtlas);
    ASSERT_TRUE(a->OrderAtlas);
    EXPECT_EQ(a->DefaultAtlas->name(), BagConst::COMMON_ATLAS_NAME);
    EXPECT_EQ(a->OrderAtlas->name(), BagConst::ITEM_EFFECT_ATLAS_NAME);
    EXPECT_TRUE(a->DefaultAtlas->texture) << "the common atlas carries its picture";
    EXPECT_TRUE(a->OrderAtlas->texture) << "the effect atlas carries its picture";
    // Read once: a second cell, and any other name for the same atlas, get the same object.
    EXPECT_EQ(b->DefaultAtlas, a->DefaultAtlas);
    EXPECT_EQ(b->OrderAtlas, a->OrderAtlas);
    EXPECT_EQ(BundleAtlas("common_atlas"), a->DefaultAtlas);
    EXPECT_EQ(BundleAtlas(BagConst::ITEM_EFFECT_ATLAS_NAME), a->OrderAtlas);
    EXPECT_NE(a->DefaultAtlas, a->OrderAtlas);
}

TEST_F(CellAtlases, EachOwnSpriteOfTheCellIsInTheAtlasItIsDrawnFrom) {
    enum class From { Common, Effect };
    struct Case {
        const char* what;
        std::function<void(GuiBagItem&)> act;
        std::function<Ref<UISprite>(GuiBagItem&)> part;
        From from;
        std::string sprite;
    };
    auto bg = [](GuiBagItem& c) { return c.BgSprite; };
    auto qual = [](GuiBagItem& c) { return c.QualSprite; };
    auto mask = [](GuiBagItem& c) { return c.MaskSprite; };
    std::vector<Case> cases = {
        {"plain background", [](GuiBagItem& c) { c.NormalItem(); }, bg, From::Common, BagConst::BAGITEM_BG_NAME},
        {"locked background", [](GuiBagItem& c) { c.SetLock(true); }, bg, From::Common, BagConst::BAGITEM_LOCK_BG_NAME},
        {"bound mark", [](GuiBagItem& c) { c.SetBnd(true, false); }, [](GuiBagItem& c) { return c.BndSprite; },
         From::Common, BagConst::BAGITEM_BND_SPRITE_NAME},
        {"selection", [](GuiBagItem& c) { c.SetSelect(true, ""); }, [](GuiBagItem& c) { return c.SelectedSprite; },
         From::Common, BagConst::BAGITEM_SELECT_BG_NAME},
        {"skill selection", [](GuiBagItem& c) { c.SetSelect(true, BagConst::BAGITEM_SELECT_BG_NAME1); },
         [](GuiBagItem& c) { return c.SelectedSprite; }, From::Common, BagConst::BAGITEM_SELECT_BG_NAME1},
        {"black mask", [](GuiBagItem& c) { c.SetMask(true); }, mask, From::Common, BagConst::BAGITEM_MASK_BG_NAME},
        {"unsuitable mark", [](GuiBagItem& c) { c.SetRedMask(true); }, mask, From::Common,
         BagConst::BAGITEM_RED_MASK_BG_NAME},
        {"red point", [](GuiBagItem& c) { c.ShowRedPoint(true); },
         [](GuiBagItem& c) { return c.Red ? c.Red->GetComponent<UISprite>() : Ref<UISprite>(); }, From::Common,
         "提示红点"},
        {"click effect", [](GuiBagItem& c) { c.SetClickEffect(true); }, [](GuiBagItem& c) { return c.Effect; },
         From::Effect, "1_000"},
    };
    for (int q = 1; q <= 7; ++q)
        cases.push_back({"quality frame", [q](GuiBagItem& c) { c.SetQualSprite(BagConst::QualSpriteName(q), ""); },
                         qual, From::Common, BagConst::QualSpriteName(q)});
    for (const char* s : {BagConst::QUAL_FY_LEVEL_1_SPTIE_NAME, BagConst::QUAL_FY_LEVEL_6_SPTIE_NAME})
        cases.push_back({"signet frame", [s](GuiBagItem& c) { c.SetQualSprite(s, BagConst::COMMON_ATLAS_NAME); }, qual,
                         From::Common, s});
    for (const Case& c : cases) {
        Ref<GuiBagItem> cell = Cell();
        ASSERT_TRUE(cell) << c.what;
        c.act(*cell);
        Ref<UISprite> part = c.part(*cell);
        ASSERT_TRUE(part) << c.what;
        const std::shared_ptr<UIAtlas> want = c.from == From::Common ? cell->DefaultAtlas : cell->OrderAtlas;
        ASSERT_TRUE(want) << c.what;
        EXPECT_EQ(part->atlas(), want) << c.what;
        EXPECT_EQ(part->spriteName(), c.sprite) << c.what;
        EXPECT_TRUE(want->GetSprite(c.sprite)) << c.what << ": " << want->name() << " has no \"" << c.sprite << "\"";
        EXPECT_TRUE(part->gameObject()->activeSelf()) << c.what;
    }
}

// The arrows and the set star are drawn only for items with scores and sets; their sprites are
// in the common atlas all the same.
TEST_F(CellAtlases, TheCommonAtlasHoldsTheArrowsAndTheStar) {
    Ref<GuiBagItem> cell = Cell();
    ASSERT_TRUE(cell && cell->DefaultAtlas);
    for (const char* s : {"提升箭头", "下箭头", "圣装星星-小"})
        EXPECT_TRUE(cell->DefaultAtlas->GetSprite(s)) << s;
}

// A corner label shows its text on the background of its type (experience, must-do, recommended,
// festival; any other type the plain one), each drawn from the atlas the template gives the label.
TEST_F(CellAtlases, EachCornerLabelTypeDrawsItsBackground) {
    const std::pair<int32_t, const char*> types[] = {
        {0, "标签底 经验"}, {1, "标签底 必做"}, {2, "标签底 推荐"}, {3, "标签底 节日"}, {4, "当前"}, {-1, "当前"}};
    for (const auto& [type, sprite] : types) {
        Ref<GuiBagItem> cell = Cell();
        ASSERT_TRUE(cell && cell->LableObj) << type;
        cell->SetLable(true, "tag", type);
        Ref<UISprite> bg = cell->LableObj->GetComponent<UISprite>();
        ASSERT_TRUE(bg) << type;
        EXPECT_TRUE(cell->LableObj->activeSelf()) << type;
        EXPECT_EQ(bg->spriteName(), sprite) << type;
        ASSERT_TRUE(bg->atlas()) << type;
        EXPECT_TRUE(bg->isValid()) << type << ": " << bg->atlas()->name() << " has no \"" << sprite << "\"";
    }
}

// A frame effect plays the frames of its prefix from the effect atlas; each prefix the panels
// pass has frames there.
TEST_F(CellAtlases, EveryFrameEffectHasItsFramesInTheEffectAtlas) {
    const char* prefixes[] = {"1_0",
                              BagConst::ITEM_EFF_REGISTER,
                              BagConst::ITEM_EFF_ORANGE,
                              BagConst::ITEM_EFF_PURPRE,
                              BagConst::ITEM_EFF_GREEN,
                              BagConst::ITEM_EFF_BLUE,
                              BagConst::ITEM_EFF_YELLOW,
                              "02_00"};
    Ref<GuiBagItem> cell = Cell();
    ASSERT_TRUE(cell && cell->OrderAtlas && cell->Eff);
    for (const char* p : prefixes) {
        int frames = 0;
        for (const std::string& s : cell->OrderAtlas->GetListOfSprites()) frames += s.rfind(p, 0) == 0;
        EXPECT_GE(frames, 2) << p << ": an effect of one frame or none does not play";
        cell->SetEffect(p, "", 0);
        Ref<UISprite> sprite = cell->Eff->gameObject()->GetComponent<UISprite>();
        ASSERT_TRUE(sprite) << p;
        EXPECT_EQ(sprite->atlas(), cell->OrderAtlas) << p;
    }
}

}  // namespace
