#!/usr/bin/env python3
"""Writes the skill pad's node tree (the "SkillArea" child of the main screen template).

Usage: make_pad_nodes.py OUT.json [--root]   (--root wraps it as a template of its own, for tests)
"""
import json
import sys

L = 5


def node(name, comps=(), children=(), pos=None, active=True):
    n = {"name": name, "layer": L, "components": list(comps)}
    if not active:
        n["active"] = False
    if pos:
        n["position"] = list(pos)
    if children:
        n["children"] = list(children)
    return n


def widget(w=10, h=10, depth=1):
    return {"type": "UIWidget", "fields": {"mWidth": w, "mHeight": h, "mDepth": depth}}


def sprite(name, w, h, depth, fill=None, filled=False):
    f = {"mSpriteName": name, "mWidth": w, "mHeight": h, "mDepth": depth}
    if filled:
        f["mType"] = 3
        f["mFillAmount"] = 1 if fill is None else fill
    return {"type": "UISprite", "fields": f}


def label(text, w, h, depth):
    return {"type": "UILabel", "fields": {"mText": text, "mWidth": w, "mHeight": h, "mDepth": depth}}


def collider(w, h):
    return {"type": "BoxCollider", "fields": {"size": [w, h, 1]}}


# Button places: the normal attack in the corner, skills on an arc around it, the combo keys
# and the crit box above, the disguise skills on the same arc as 1-3.
PLACES = {
    0: (0, 0), 1: (-150, -20), 2: (-130, 80), 3: (-60, 150), 4: (40, 160), 5: (-210, 100),
    6: (-150, -20), 7: (-130, 80), 8: (-60, 150), 9: (-150, -20), 10: (-130, 80), 11: (-60, 150),
    12: (-220, -20),
}


def pad_button(i):
    size = 120 if i == 0 else 80
    kids = [
        node("item_icon", [sprite("", size, size, 3)]),
        node("item_lock", [sprite("skill_lock", size, size, 4)],
             [node("locklable", [label("", 80, 24, 5)])]),
    ]
    btn = node("btn_skill", [sprite("skill_bg", size, size, 2),
                             {"type": "SkillUIButton", "fields": {"SkillButtonID": i, "radius": 100}},
                             collider(size, size)], kids)
    children = [btn]
    if 1 <= i <= 4:
        children.append(node("UnLockEffect", [widget(80, 80, 6), collider(80, 80)],
                             [node("Label", [label("", 80, 24, 7)])], active=False))
    return node("skill%d" % i, [widget(size, size, 1)], children, pos=PLACES[i] + (0,))


def cooldown_nodes():
    mask, eff = [], []
    for i in range(1, 12):
        x, y = PLACES[i]
        mask.append(node("skill%d_CoolDown" % i, [widget(80, 80, 8)], [
            node("CoolDownSprite", [sprite("skill_cd", 80, 80, 9, fill=0, filled=True)]),
            node("DelaySprite", [sprite("skill_delay", 80, 80, 9, fill=0, filled=True)]),
            node("SkilltoBlack", [sprite("skill_black", 80, 80, 10)]),
            node("Lable_CoolDowTime", [label("", 60, 30, 11)]),
        ], pos=(x, y, 0)))
        eff.append(node("skill%d_parent" % i, [widget(80, 80, 12)], [
            node("uieffect", [sprite("", 100, 100, 13),
                              {"type": "UISpriteAnimation", "fields": {"mFPS": 30, "mLoop": False}}]),
        ], pos=(x, y, 0)))
    return node("CoolDown", [widget()], [node("CoolDownMaskPanel", [widget()], mask),
                                         node("CoolDownEffPanel", [widget()], eff)])


def refs(prefix):
    def r(path, comp=None):
        d = {"ref": prefix + path}
        if comp:
            d["component"] = comp
        return d
    return {
        "switchTargetBtn": r("btn_switchTarget"),
        "switchSkillPad": r("btn_switchPad"),
        "ShapeChangeBtn": r("ShapeChangeBtn"),
        "CoolDownMaskPanelParent": r("CoolDown"),
        "angrySlider": r("ShapeChangeBtn/AngrySlider", "UISprite"),
        "angryBg1": r("ShapeChangeBtn/angryBg1", "UISprite"),
        "angryBg2Face": r("ShapeChangeBtn/angryBg2Face", "UISprite"),
        "angryDes": r("ShapeChangeBtn/angryDes", "UILabel"),
        "AngerCD": r("ShapeChangeBtn/AngerCD", "UISprite"),
        "transformEffect": r("ShapeChangeBtn/transformEffect"),
        "shapeSelectSprite": r("ShapeChangeBtn/shapeSelectSprite"),
    }


def skill_area(prefix):
    pad = node("SkillPad", [widget(), {"type": "PlayerSkillUseController", "fields": refs(prefix)}],
               [pad_button(i) for i in range(13)])
    partner = node("partnerSkill", [widget()], [
        node("partnerSkill0", [widget(70, 70, 1)], [
            node("btn_skill", [sprite("skill_bg", 70, 70, 2),
                               {"type": "SkillUIButton", "fields": {"SkillButtonID": 0}}, collider(70, 70)],
                 [node("item_icon", [sprite("", 70, 70, 3)])]),
        ], pos=(-260, 180, 0)),
    ])
    shape = node("ShapeChangeBtn", [sprite("angrybtn", 90, 90, 2), collider(90, 90)], [
        node("AngrySlider", [sprite("blueangryslider", 90, 90, 3, fill=0, filled=True)]),
        node("angryBg1", [sprite("blueangrybg1", 90, 90, 2)]),
        node("angryBg2Face", [sprite("锁", 60, 60, 4)]),
        node("angryDes", [label("", 120, 24, 5)]),
        node("AngerCD", [sprite("anger_cd", 90, 90, 6, fill=0, filled=True)], active=False),
        node("transformEffect", [widget()], active=False),
        node("shapeSelectSprite", [sprite("select", 100, 100, 7)], active=False),
    ], pos=(-330, -20, 0))
    return node("SkillArea", [widget()], [
        pad, partner, cooldown_nodes(),
        node("btn_switchTarget", [sprite("switch_target", 70, 70, 2), {"type": "UIButton"}, collider(70, 70)],
             pos=(0, 150, 0)),
        node("btn_switchPad", [sprite("switch_pad", 60, 60, 2), {"type": "UIButton"}, collider(60, 60)],
             pos=(-280, 60, 0)),
        shape,
    ], pos=(540, -250, 0))


def main():
    out = sys.argv[1]
    if "--root" in sys.argv:
        doc = {"root": node("PadTest", [{"type": "UIPanel", "fields": {"mDepth": 10}}], [skill_area("SkillArea/")])}
    else:
        doc = skill_area("SkillArea/")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
