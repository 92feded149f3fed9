#!/usr/bin/env python3
"""Every tap target of a shipped template draws a picture: an object a finger taps (a collider with
a UIButton or a UIToggle, or a collider on an object named as a button: Btn, Button) whose own
sprite names no picture (no mSpriteName) shows a player a bare caption or an empty box.

It is fine when the visible thing is beside it: its box lies over a sibling or a parent that draws
a picture (a sprite that names one, or a texture), a child's picture fills at least half of it, or
it is a screen-wide mask that takes a tap
beside a pop-up (as large as the screen, or a UITapLeftOpen). A sprite the code gives its picture
(SetSpriteName, spriteName on the object's name or its bound field) is fine too.

Usage: check_pictured.py SOURCE_DIR        (the project root)
       check_pictured.py --self-test
"""
import json
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_driven as cd  # noqa: E402  (the shared readers of code and templates)
import check_touch as ct  # noqa: E402  (nodes placed in their popup's space)

TARGETS = {'UIButton', 'UIToggle'}
BUTTON_NAME = re.compile(r'Btn|Button')


def draws(n):
    """n's own widget draws a picture: a sprite that names one, or a texture."""
    for c in ct.comps(n.raw):
        f = c.get('fields') or {}
        if c.get('type') in ('UISprite', 'UI2DSprite') and f.get('mSpriteName'):
            return True
        if c.get('type') == 'UITexture':
            return True
    return False


def bare(n):
    """n is a tap target whose own sprite names no picture."""
    ts = ct.types(n.raw)
    if 'BoxCollider' not in ts or 'UISprite' not in ts:
        return False
    if not (ts & TARGETS or BUTTON_NAME.search(n.raw.get('name', ''))):
        return False
    return not ct.field(n.raw, 'UISprite', 'mSpriteName')


def centre(r):
    return (r[0] + r[2]) / 2, (r[1] + r[3]) / 2


def over(box, r):
    x, y = centre(box)
    return r[0] <= x <= r[2] and r[1] <= y <= r[3]


def is_screen_mask(n):
    if 'UITapLeftOpen' in ct.types(n.raw):
        return True
    r = n.collider() or n.widget_rect()
    return r is not None and r[2] - r[0] >= ct.SCREEN[0] and r[3] - r[1] >= ct.SCREEN[1]


def overlay(n, parent):
    """n lies over a sibling or its parent that draws a picture."""
    if is_screen_mask(n):
        return True
    box = n.collider() or n.widget_rect()
    if parent is None or box is None:
        return False
    for other in [parent] + [k for k in parent.kids if k is not n]:
        r = other.widget_rect()
        if r is not None and draws(other) and over(box, r):
            return True
    # A picture of its own child that fills most of it is its face.
    area = (box[2] - box[0]) * (box[3] - box[1])
    for k in n.kids:
        r = k.widget_rect()
        if r is not None and draws(k) and over(box, r) and area > 0:
            w = max(0, min(box[2], r[2]) - max(box[0], r[0]))
            h = max(0, min(box[3], r[3]) - max(box[1], r[1]))
            if w * h >= area / 2:
                return True
    return False


def code_fills(names, bound, n):
    """The code gives n's sprite its picture: found by its name, or through the field of a
    component that names it."""
    return n.raw.get('name', '') in names or n.path in bound


def filled_names(src):
    """Names of objects the code looks up and gives a picture (FindChild("Icon")->SetSpriteName),
    and the json fields whose member the code gives one soon after it names it."""
    got, fields = set(), set()
    for f, t in _code(src):
        for m in re.finditer(r'"(\w+)"[^;\n]{0,120}?' + SETS, t):
            got.add(m.group(1))
    code_fields, code = cd.read_code(src)
    for cls, texts in code.items():
        for member, field in code_fields.get(cls, {}).items():
            near = re.compile(r'\b' + re.escape(member) + r'\b[\s\S]{0,%d}?' % cd.BODY + SETS)
            if any(near.search(t) for t in texts):
                fields.add((cls, field))
    return got, fields


SETS = r'(?:SetSpriteName|spriteName\s*\(|->\s*spriteName\s*=)'


def bound_paths(doc_root_name, by_path, fields):
    """Node paths (from the template's root) a filled field of a component refs."""
    out = set()
    for node in by_path.values():
        for c in ct.comps(node):
            for key, value in (c.get('fields') or {}).items():
                if (c.get('type'), key) in fields:
                    for r in cd.refs(value):
                        out.add(r if r.startswith(doc_root_name + '/') or r == doc_root_name
                                else doc_root_name + '/' + r)
    return out


def _code(src):
    for d, _, fs in os.walk(src):
        if os.path.relpath(d, src).split(os.sep)[0] in ('uikit', 'engine'):
            continue
        for f in fs:
            if f.endswith(('.cpp', '.h')):
                p = os.path.join(d, f)
                yield p, cd.strip_comments(open(p, encoding='utf-8', errors='replace').read())


def judge(root):
    out = []
    names, fields = filled_names(os.path.join(root, 'src'))
    for path in cd.templates_of(root):
        doc = cd.load_json(path)
        if not isinstance(doc, dict):
            continue
        rel = os.path.relpath(path, root)
        roots = [doc['root']] if isinstance(doc.get('root'), dict) else list(doc.get('roots', []) or [])
        for raw in roots:
            top = ct.place(raw, raw.get('name', ''))
            bound = bound_paths(raw.get('name', ''), dict(cd.nodes({'root': raw})), fields)

            def walk(n, parent):
                if bare(n) and not overlay(n, parent) and not code_fills(names, bound, n):
                    out.append(f'{rel} | a tap target that draws no picture: {n.path}')
                for k in n.kids:
                    walk(k, n)
            walk(top, None)
    return out


def check(root):
    found = judge(root)
    for line in found:
        print(line)
    print(f'{len(found)} tap targets draw no picture')
    return not found


def self_test():
    def sprite(name, w, h, picture=None, pos=None, button=False, toggle=False, extra=()):
        fields = {'mWidth': w, 'mHeight': h}
        if picture:
            fields.update({'mAtlas': {'asset': 'atlas', 'path': 'Test_Atlas'}, 'mSpriteName': picture})
        cs = [{'type': 'UISprite', 'fields': fields}]
        if button or toggle:
            cs.append({'type': 'BoxCollider', 'fields': {'size': [w, h, 0]}})
        if button:
            cs.append({'type': 'UIButton', 'fields': {}})
        if toggle:
            cs.append({'type': 'UIToggle', 'fields': {}})
        cs += list(extra)
        n = {'name': name, 'components': cs}
        if pos:
            n['position'] = pos
        return n

    def tree(mended):
        face = 'btn' if mended else None
        return {'root': {'name': 'Pad_Test', 'components': [], 'children': [
            # A button with a caption and no picture: the player sees the bare caption.
            sprite('Sure', 160, 60, face, pos=[0, -200, 0], button=True),
            # A tab toggle without its tab.
            sprite('Tab0', 120, 48, 'tab_bg' if mended else None, pos=[400, 0, 0], toggle=True),
            # A box named as a button, without a UIButton of its own.
            sprite('CloseBtn', 50, 50, 'btn_close' if mended else None, pos=[-500, 300, 0], button=False,
                   extra=[{'type': 'BoxCollider', 'fields': {'size': [50, 50, 0]}}]),
            # Overlays: a box over its sibling's picture, one inside its parent's picture, a
            # screen-wide mask, a mask that says why it takes a tap beside a pop-up.
            sprite('Frame', 200, 200, 'kuang', pos=[-300, 0, 0]),
            sprite('FrameBtn', 180, 180, None, pos=[-300, 0, 0], button=True),
            {**sprite('Card', 300, 100, 'di', pos=[0, 200, 0]), 'children': [
                sprite('CardButton', 300, 100, None, button=True)]},
            sprite('Mask', 1280, 720, None, button=True),
            sprite('Dim', 600, 300, None, pos=[0, -300, 0], button=True,
                   extra=[{'type': 'UITapLeftOpen', 'fields': {}}]),
            # A tab whose own child draws its face.
            {**sprite('Tab1', 120, 48, None, pos=[400, 100, 0], toggle=True), 'children': [
                sprite('Background', 120, 48, 'tab_bg')]},
            # A button whose small child mark is no face of it.
            {**sprite('MarkBtn', 160, 60, 'btn' if mended else None, pos=[0, -100, 0], button=True),
             'children': [sprite('Dot', 20, 20, 'red', pos=[70, 20, 0])]},
            # An icon the code fills.
            sprite('IconBtn', 80, 80, None, pos=[500, -300, 0], button=True),
            # A sprite without a collider takes no finger.
            sprite('Deco', 80, 80, None, pos=[500, 300, 0])]}}

    t = 'src/game/ui/Pad_Test.json'
    want = [f'{t} | a tap target that draws no picture: Pad_Test/Sure',
            f'{t} | a tap target that draws no picture: Pad_Test/Tab0',
            f'{t} | a tap target that draws no picture: Pad_Test/CloseBtn',
            f'{t} | a tap target that draws no picture: Pad_Test/MarkBtn']
    code = 'void Test::Show() { root->FindChild("IconBtn")->GetComponent<UISprite>()->SetSpriteName(icon); }\n'
    for mended, expect in ((False, want), (True, [])):
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, 'src/game/ui'))
            open(os.path.join(d, 'src/game/Test.cpp'), 'w').write(code)
            open(os.path.join(d, t), 'w').write(json.dumps(tree(mended)))
            got = judge(d)
            assert sorted(got) == sorted(expect), '\n'.join(sorted(got))
            if not mended:
                # Without the code that fills it, the icon button is bare too.
                open(os.path.join(d, 'src/game/Test.cpp'), 'w').write('void Test::Show() {}\n')
                assert f'{t} | a tap target that draws no picture: Pad_Test/IconBtn' in judge(d)
    print('self-test passed')
    return True


def main(argv):
    if argv[1:] == ['--self-test']:
        return 0 if self_test() else 1
    if len(argv) != 2:
        sys.exit(__doc__)
    return 0 if check(argv[1]) else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
