// The shipped slot box draws its frames, selection looks, round mask, red dot and the plus and
// lock icons its pages give it from the package's common atlas, the one object the item cells
// draw from too, and every sprite it sets from there is in it.
#include <gtest/gtest.h>

#include "../ui/ShippedTemplateFixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/pet/BoxItem.h"
#include "resources/BuiltinAssets.h"
#include "uikit/UIAtlas.h"
#include "uikit/UISprite.h"

namespace {

using engine::Ref;

// Loads the box template before each test, so Box() can build as many separate boxes from it as a
// test asks for.
class BoxAtlas : public uitest::ShippedTemplateFixture {
protected:
    void SetUp() override { LoadShipped("src/features/pet/ui/BoxItem.json"); }
    Ref<BoxItem> Box() { return Make<BoxItem>(); }
};

// Compares the atlas objects themselves, not their names: two boxes and a lookup by name must all
// give one object. A copy of the atlas per box would carry the right name and still fail.
TEST_F(BoxAtlas, TheBoxsOwnAtlasIsTheSharedCommonAtlas) {
    Ref<BoxItem> a = Box(), b = Box();
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->DefaultAtlas);
    EXPECT_EQ(a->DefaultAtlas->name(), "Common_Atlas");
    EXPECT_TRUE(a->DefaultAtlas->texture);
    EXPECT_EQ(b->DefaultAtlas, a->DefaultAtlas);
    EXPECT_EQ(BundleAtlas("Common_Atlas"), a->DefaultAtlas);
}

TEST_F(BoxAtlas, EachLookOfTheBoxIsInItsAtlas) {
    using Shape = BoxItem::ShapeEnum;
    // One look of the box: act brings the box into the state, part picks the sprite to inspect,
    // and sprite is the name it must then show.
    struct Case {
        const char* what;
        std::function<void(BoxItem&)> act;
        std::function<Ref<UISprite>(BoxItem&)> part;
        const char* sprite;
    };
    // The pickers run after act and read the member at that moment, so they also see a sprite that
    // act has put in place.
    auto bg = [](BoxItem& b) { return b.Bg; };
    auto sel = [](BoxItem& b) { return b.SelectSp; };
    auto mask = [](BoxItem& b) { return b.CirBg; };
    auto icon = [](BoxItem& b) { return b.Icon; };
    const Case cases[] = {
        {"circle frame", [](BoxItem& b) { b.Init(Shape::CIRCLE); }, bg, "技能框（未开启）"},
        {"circle selection", [](BoxItem& b) { b.Init(Shape::CIRCLE); }, sel, "技能选中"},
        {"circle mask", [](BoxItem& b) { b.Init(Shape::CIRCLE); }, mask, "蒙版"},
        {"square frame", [](BoxItem& b) { b.Init(Shape::SQUARE); }, bg, "特殊物品框"},
        {"square selection", [](BoxItem& b) { b.Init(Shape::SQUARE); }, sel, "选中"},
        {"head frame", [](BoxItem& b) { b.Init(Shape::OTHER); }, bg, "头像框"},
        {"head mask", [](BoxItem& b) { b.Init(Shape::OTHER); }, mask, "蒙版"},
        {"red dot", [](BoxItem& b) { b.SetRed(true); }, [](BoxItem& b) { return b.Red; }, "提示红点"},
        {"plus icon", [](BoxItem& b) { b.SetIcon("加号按钮", "Common_Atlas", false, 68); }, icon, "加号按钮"},
        {"lock icon", [](BoxItem& b) { b.SetIcon("技能锁", "Common_Atlas", true, 0); }, icon, "技能锁"},
    };
    for (const Case& c : cases) {
        // A new box for each case keeps the frame or icon set by one case from passing for the
        // result of the next.
        Ref<BoxItem> box = Box();
        ASSERT_TRUE(box && box->DefaultAtlas) << c.what;
        c.act(*box);
        Ref<UISprite> part = c.part(*box);
        ASSERT_TRUE(part) << c.what;
        EXPECT_EQ(part->atlas(), box->DefaultAtlas) << c.what;
        EXPECT_EQ(part->spriteName(), c.sprite) << c.what;
        // A sprite can hold a name that its atlas lacks, so the name check above is not enough.
        // For "circle frame", Init(CIRCLE) must name the frame on Bg, and the atlas must also
        // return a sprite for that name.
        EXPECT_TRUE(box->DefaultAtlas->GetSprite(c.sprite)) << c.what << ": the atlas has no \"" << c.sprite << "\"";
    }
}

}  // namespace
