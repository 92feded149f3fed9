#!/usr/bin/env python3
"""Every shipped template takes a finger where its code expects one. A tap is found as the UI
camera finds it: the collider under the point with the highest depth (its widget's, or the
highest below it), the later one on a tie.

  inside  a pop-up under a screen-wide mask that closes it (a collider as large as the screen
          with a button or listener, or one the code gives a tap: a bound field or a child it finds
          by name, then UIEventListener::Get; a mask that starts hidden is shown by its code with
          the pop-up) keeps a tap inside its body: its body is all it shows, now or when its code
          shows it (pictures, labels, grids and their cells), and a tap on each of them and at
          the middle of them all meets something of the pop-up, never the mask
  through a dialog opened over the screen without a mask (a panel of its own that starts hidden,
          its content on one body) takes a tap on its body: a tap on each of its widgets meets a
          collider of its own, never what lies behind it
  shadow  the body's collider lies under the controls of its pop-up: a tap at a control meets
          that control (or what lies inside it), not a collider that only holds the finger
  covered a control of a pop-up under such a mask (a collider and a button or listener), shown
          or shown later by its code, takes a tap at it: the mask (shown with it) lies below it
  follow  a widget the code resizes (SetDimensions, SetWidth, SetHeight) whose object carries a
          collider lets the collider follow it: autoResizeBoxCollider, or the code refits it
          (ResizeCollider) elsewhere than where the object comes alive, or sizes it only to the
          size its collider has
  cell    an item cell (GuiBagItem binds its own tap when it starts) carries a collider, unless its
          template switches its tap off (CanOnClick false) or it lies inside a row that takes the
          tap itself (a collider and a button or listener above it)
  bare    a widget whose collider follows its size (the code refits it: UpdateWidgetCollider,
          ResizeCollider on a bound field or on the component's own object; or its template sets
          autoResizeBoxCollider) carries a collider to follow it, unless the code adds one
          (AddWidgetCollider): without one the refit does nothing and no finger takes it
  offset  a widget drawn from a pivot other than its centre whose collider, on the same object,
          lies off its picture (less than half of the picture under the box): the box is centred on
          the object unless its centre says otherwise, so a finger on the picture meets nothing and
          one beside it takes the tap

The pop-ups whose Part closes them on a tap anywhere, the body too, are answered in
touch_answered.txt beside this script: one "template | mask path | the Part's words" a line.

Usage: check_touch.py SOURCE_DIR        (the project root)
       check_touch.py --self-test
"""
import json
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_driven as cd  # noqa: E402  (the shared readers of code and templates)
from code_functions import functions  # noqa: E402

SCREEN = (1280, 720)
WIDGET_TYPES = {'UISprite', 'UITexture', 'UILabel', 'UIWidget', 'UI2DSprite', 'RichText', 'UIFlyWord'}
BODY_TYPES = {'UISprite', 'UITexture', 'UI2DSprite'}
TAPPABLE = {'UIButton', 'UIToggle', 'UIInput', 'UIEventListener', 'UIEventTrigger', 'UIButtonMessage',
            'UIPopupList', 'UISlider', 'UIScrollBar'}
# A body smaller than this is a mark or an icon, not what a pop-up shows its content on.
BODY_MIN = (160, 120)
# Pivot offsets of a widget's centre from its origin, in widths and heights (UIPivot order).
PIVOT = [(0.5, -0.5), (0, -0.5), (-0.5, -0.5), (0.5, 0), (0, 0), (-0.5, 0), (0.5, 0.5), (0, 0.5), (-0.5, 0.5)]
RESIZES = r'(?:SetDimensions|SetWidth|SetHeight|SetSize)'
RESIZE_CALL = re.compile(r'->\s*' + RESIZES + r'\s*\(')


def comps(n):
    return cd.comps(n)


def types(n):
    return {c.get('type') for c in comps(n)}


def field(n, t, name, default=None):
    for c in comps(n):
        if c.get('type') == t:
            return (c.get('fields') or {}).get(name, default)
    return default


def widget(n):
    return next((c for c in comps(n) if c.get('type') in WIDGET_TYPES), None)


class Node:
    """A template node placed in its parent's space: world position and scale from the popup down."""
    def __init__(self, raw, path, pos, scale, panel_depth, order):
        self.raw, self.path, self.pos, self.scale = raw, path, pos, scale
        self.panel_depth, self.order, self.kids = panel_depth, order, []

    def collider(self):
        c = next((c for c in comps(self.raw) if c.get('type') == 'BoxCollider'), None)
        if c is None:
            return None
        f = c.get('fields') or {}
        size, centre = f.get('size') or [0, 0, 0], f.get('center') or [0, 0, 0]
        cx, cy = self.pos[0] + centre[0] * self.scale[0], self.pos[1] + centre[1] * self.scale[1]
        w, h = abs(size[0] * self.scale[0]), abs(size[1] * self.scale[1])
        return cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2

    def widget_rect(self):
        w = widget(self.raw)
        if w is None:
            return None
        f = w.get('fields') or {}
        ww, hh = f.get('mWidth', 100) * abs(self.scale[0]), f.get('mHeight', 100) * abs(self.scale[1])
        px, py = PIVOT[f.get('mPivot', 4)] if 0 <= f.get('mPivot', 4) < 9 else (0, 0)
        cx, cy = self.pos[0] + px * ww, self.pos[1] + py * hh
        return cx - ww / 2, cy - hh / 2, cx + ww / 2, cy + hh / 2

    def depth(self):
        if not hasattr(self, '_depth'):
            self._depth = self.raw_depth()
        return self._depth

    def raw_depth(self):
        w = widget(self.raw)
        if w is not None:
            return self.panel_depth * 1000 + (w.get('fields') or {}).get('mDepth', 0)
        below = [n.depth() for n in shown(self) if n is not self and widget(n.raw) is not None]
        return max(below) if below else self.panel_depth * 1000

    def walk(self):
        yield self
        for k in self.kids:
            yield from k.walk()


def place(raw, path, pos=(0, 0), scale=(1, 1), panel_depth=0, counter=None):
    """The node tree below raw placed in raw's space, hidden nodes kept and marked."""
    counter = counter if counter is not None else [0]
    counter[0] += 1
    if 'UIPanel' in types(raw):
        panel_depth = field(raw, 'UIPanel', 'mDepth', 0) or 0
    node = Node(raw, path, pos, scale, panel_depth, counter[0])
    node.off = raw.get('active', True) is False
    for ch in raw.get('children', []) or []:
        p = ch.get('position') or [0, 0, 0]
        s = ch.get('scale') or [1, 1, 1]
        node.kids.append(place(ch, f'{path}/{ch.get("name", "")}' if path else ch.get('name', ''),
                               (pos[0] + p[0] * scale[0], pos[1] + p[1] * scale[1]),
                               (scale[0] * s[0], scale[1] * s[1]), panel_depth, counter))
    return node


def shown(popup):
    """popup and what of it shows with it (what starts hidden below it stays hidden)."""
    yield popup
    for k in popup.kids:
        if not k.off:
            yield from shown(k)


def hit(popup, x, y, nodes=None):
    """The node of popup's tree a finger at (x, y) meets, as the UI camera picks it; among nodes
    when given, else among what shows."""
    best = None
    for n in (nodes if nodes is not None else shown(popup)):
        r = n.collider()
        if r is None or not (r[0] <= x <= r[2] and r[1] <= y <= r[3]):
            continue
        key = (n.depth(), n.order)
        if best is None or key >= best[0]:
            best = (key, n)
    return best[1] if best else None


def hit_with(popup, control, x, y, masks=()):
    """What a finger at (x, y) meets once control and the objects above it show (and the masks
    the code shows with the pop-up)."""
    lineage = {control.path} | {m.path for m in masks}
    cur = control.path
    while '/' in cur:
        cur = cur.rsplit('/', 1)[0]
        lineage.add(cur)
    showing = [n for n in popup.walk()
               if not (n.off and n.path not in lineage)
               and not any(a.off and a.path not in lineage for a in ancestors(popup, n))]
    return hit(popup, x, y, showing)


def ancestors(popup, n):
    """The nodes of popup's tree from popup down to n's parent."""
    chain, cur = [], popup
    while cur is not n:
        nxt = next((k for k in cur.kids if n.path == k.path or n.path.startswith(k.path + '/')), None)
        if nxt is None:
            break
        if nxt is not n:
            chain.append(nxt)
        cur = nxt
    return chain


def is_mask(n, tapped=frozenset()):
    """A collider as large as the screen that takes a tap: its template's button or listener, or
    one the code gives it (a bound field or a child it finds by name, then UIEventListener::Get).
    A tip drawn on such a collider itself (its content below it) closes on a tap anywhere: it
    masks nothing of its parent."""
    r = n.collider()
    if r is None or n.kids or r[2] - r[0] < SCREEN[0] or r[3] - r[1] < SCREEN[1]:
        return False
    return bool(types(n.raw) & TAPPABLE) or n.path in tapped or n.raw.get('name') in tapped


def is_body(n):
    """What a pop-up shows its content on and may hold a finger with: a picture, or an invisible
    widget sized like one."""
    if not types(n.raw) & (BODY_TYPES | {'UIWidget'}) or types(n.raw) & TAPPABLE or is_mask(n):
        return False
    r = n.widget_rect()
    w, h = r[2] - r[0], r[3] - r[1]
    return w >= BODY_MIN[0] and h >= BODY_MIN[1] and (w < SCREEN[0] or h < SCREEN[1])


def is_over(n):
    """A dialog the code opens over the screen without a mask: a panel of its own (not a scroll
    view's clip, not the page itself) that starts hidden and shows its content on one body."""
    t = types(n.raw)
    if 'UIPanel' not in t or 'UIScrollView' in t or not n.off or not n.path:
        return False
    nodes = [k for k in shown(n) if widget(k.raw) is not None]
    for b in nodes:
        if not is_body(b):
            continue
        r = b.widget_rect()
        if all(r[0] - 40 <= x <= r[2] + 40 and r[1] - 40 <= y <= r[3] + 40
               for x, y in ((lambda q: ((q[0] + q[2]) / 2, (q[1] + q[3]) / 2))(k.widget_rect()) for k in nodes)):
            return True
    return False


def content(popup, masks, inner):
    """The widgets a pop-up shows its content with, shown now or later by its code: every
    picture, label and grid cell below it, not its masks nor what a pop-up inside it holds."""
    out = [popup]

    def walk(n):
        for k in n.kids:
            if k in masks or k in inner:
                continue
            out.append(k)
            walk(k)
    walk(popup)
    return out


def spots(popup, nodes):
    """(node, x, y) a finger may put on each widget that is not a control, and the middle of all
    of them: the extent of what the pop-up shows."""
    got, box = [], None
    for n in nodes:
        if widget(n.raw) is None or types(n.raw) & TAPPABLE:
            continue
        r = n.widget_rect()
        if r[2] - r[0] <= 0 or r[3] - r[1] <= 0 or (r[2] - r[0] >= SCREEN[0] and r[3] - r[1] >= SCREEN[1]):
            continue
        got.append((n, (r[0] + r[2]) / 2, (r[1] + r[3]) / 2))
        if n is popup or not any(a.off for a in (n,) + n.chain if a is not popup and a not in popup.chain):
            box = r if box is None else (min(box[0], r[0]), min(box[1], r[1]), max(box[2], r[2]), max(box[3], r[3]))
    return got, box


def within(inner, outer):
    cur = inner
    while cur:
        if cur == outer:
            return True
        cur = cur.rsplit('/', 1)[0] if '/' in cur else ''
    return outer == ''


def tapped_nodes(doc, drive, names):
    """Paths of the nodes the code gives a tap (its bound fields), and the names it finds to."""
    got = set(names)
    for path, raw in cd.nodes(doc):
        for c in comps(raw):
            for jf in (drive.get(c.get('type')) or {}).get('tap', ()):
                got.update(cd.refs((c.get('fields') or {}).get(jf)))
    return got


def chain_up(node, up=()):
    node.chain = up
    for k in node.kids:
        chain_up(k, up + (node,))


def report_spots(rel, popup, masks, body, kind, bad):
    """One line a pop-up and mask: the first widget a finger meets the wrong thing on."""
    found = []
    for mask in dict.fromkeys(m for _, m in bad):
        where = [n for n, m in bad if m is mask]
        more = f' (and {len(where) - 1} more)' if len(where) > 1 else ''
        name = where[0].path if where[0] is not popup or widget(popup.raw) else (popup.path or popup.raw.get('name', '')) + ' (its middle)'
        found.append(f'{rel} | {kind}: {name}{more}' + (f' under {mask.path}' if mask is not None else ''))
    return found


def judge_popups(rel, doc, tapped=frozenset()):
    """Faults of kinds inside, shadow, covered and through in one template."""
    found = []
    root = doc.get('root') if isinstance(doc, dict) else None
    if not isinstance(root, dict):
        return found
    top = place(root, '')
    chain_up(top)
    every = list(top.walk())
    # A mask that starts hidden in a pop-up that starts hidden is shown by the code with it; one
    # hidden under what shows already is the code's to show later, with whatever it covers then.
    masks_of = {id(p): [k for k in p.kids if is_mask(k, tapped) and (not k.off or p.off)] for p in every}
    popups = [p for p in every if masks_of[id(p)] or is_over(p)]
    for popup in popups:
        masks = masks_of[id(popup)]
        inner = {p for p in popups if p is not popup and p.path.startswith(popup.path + '/' if popup.path else '')}
        nodes = content(popup, set(masks), inner)
        points, box = spots(popup, nodes)
        # The middle of what it shows, when no widget of it tells already.
        middle = [(popup, (box[0] + box[2]) / 2, (box[1] + box[3]) / 2)] if box else []
        bad = []
        for n, x, y in points + middle:
            if n is popup and bad and (x, y) == middle[0][1:]:
                break
            got = hit_with(popup, n, x, y, masks)
            if masks and got in masks:
                bad.append((n, got))
            elif not masks and got is None:
                bad.append((n, None))
        if masks:
            found += report_spots(rel, popup, masks, box, 'a tap inside a pop-up meets its mask', bad)
        else:
            found += report_spots(rel, popup, masks, box, 'a tap on a pop-up goes through to what lies behind', bad)
        # A control of the pop-up (shown, or shown later by its code) takes the finger on it, not the mask.
        for n in popup.walk():
            if n is popup or n in masks or n.collider() is None or not types(n.raw) & TAPPABLE:
                continue
            c = n.collider()
            got = hit_with(popup, n, (c[0] + c[2]) / 2, (c[1] + c[3]) / 2, masks)
            if got in masks:
                found.append(f'{rel} | a control of a pop-up under its mask: {n.path} under {got.path}')
        # What holds a finger without taking it (a body's collider) must not lie over a control.
        holders = [b for b in nodes if is_body(b) and b.collider() and b.path not in tapped]
        if not holders:
            continue
        for n in shown(popup):
            if n.collider() is None or n in holders or n in masks or n is popup:
                continue
            c = n.collider()
            got = hit(popup, (c[0] + c[2]) / 2, (c[1] + c[3]) / 2)
            if got in holders and not within(got.path, n.path):
                found.append(f'{rel} | a control under a collider that only holds the finger: {n.path} under {got.path}')
    return found


def judge_cells(rel, doc):
    found = []
    by_path = dict(cd.nodes(doc))
    for path, raw in by_path.items():
        t = types(raw)
        if 'GuiBagItem' not in t or 'BoxCollider' in t or field(raw, 'GuiBagItem', 'CanOnClick', True) is False:
            continue
        # A row around the cell that takes the tap itself leaves the cell none to take.
        up, row = path, False
        while '/' in up and not row:
            up = up.rsplit('/', 1)[0]
            a = by_path.get(up)
            row = a is not None and 'BoxCollider' in types(a) and bool(types(a) & TAPPABLE)
        if not row:
            found.append(f'{rel} | an item cell without a collider: {path}')
    return found


def resized_fields(fields, code):
    """{class: {json field: [literal sizes or None]}} of widgets the code resizes and never refits
    the collider of, other than when the object comes alive (a row resized again while shown keeps
    its old box)."""
    out = {}
    for cls, texts in code.items():
        members = fields.get(cls, {})
        bodies = [(n.split('::')[-1], t[s + 1:e]) for t in texts if RESIZE_CALL.search(t) for n, _, s, e in functions(t)]
        for member, jf in members.items():
            e = re.escape(member)
            sizes, refit = [], False
            if not any(re.search(r'\b' + e + r'\b', body) for _, body in bodies):
                continue
            for name, body in bodies:
                for m in re.finditer(r'\b' + e + r'\s*->\s*' + RESIZES + r'\s*\(([^;]*)\)\s*;', body):
                    lit = re.fullmatch(r'\s*(\d+)\s*,\s*(\d+)\s*', m.group(1))
                    sizes.append((int(lit.group(1)), int(lit.group(2))) if lit else None)
                if name not in ('OnEnable', 'Awake', 'Start') and re.search(
                        r'\b' + e + r'\s*->\s*ResizeCollider\s*\(|UpdateWidgetCollider\s*\(\s*' + e + r'\b', body):
                    refit = True
            if sizes and not refit:
                out.setdefault(cls, {})[jf] = sizes
    return out


def judge_follow(rel, doc, resized):
    found = []
    by_path = dict(cd.nodes(doc))
    for path, raw in by_path.items():
        for c in comps(raw):
            for jf in sorted(resized.get(c.get('type'), ())):
                for r in cd.refs((c.get('fields') or {}).get(jf)):
                    target = by_path.get(r)
                    if target is None or 'BoxCollider' not in types(target):
                        continue
                    w = widget(target)
                    if w is not None and (w.get('fields') or {}).get('autoResizeBoxCollider'):
                        continue
                    # Sized once to the size its collider already has.
                    box = (field(target, 'BoxCollider', 'size') or [0, 0])[:2]
                    if all(s is not None and list(s) == box for s in resized[c.get('type')][jf]):
                        continue
                    found.append(f'{rel} | a collider that keeps its size while the code resizes its widget: '
                                 f'{path} {c.get("type")}.{jf} -> {r}')
    return found


REFIT = r'(?:\s*\[[^\]]*\])?\s*(?:->|\.)\s*(?:ResizeCollider\s*\(|gameObject\s*\(\s*\)\s*\))'


def refitted_fields(fields, code):
    """{class: {json field}} of the bound widgets the code refits the collider of, '' for the
    component's own object; a member the code gives a collider of its own (AddWidgetCollider) is
    left out."""
    out = {}
    for cls, texts in code.items():
        # Only the class's own functions: a file defines several classes.
        text = '\n'.join(t[s + 1:e] for t in texts for n, _, s, e in functions(t)
                          if n.split('::')[-2:-1] == [cls])
        got = set()
        if re.search(r'UpdateWidgetCollider\s*\(\s*gameObject\s*\(\s*\)\s*\)', text):
            got.add('')
        for member, jf in fields.get(cls, {}).items():
            e = re.escape(member)
            if re.search(r'AddWidgetCollider\s*\(\s*' + e + r'\b', text):
                continue
            if re.search(r'\b' + e + r'(?:\s*\[[^\]]*\])?\s*->\s*ResizeCollider\s*\(', text) or \
                    re.search(r'UpdateWidgetCollider\s*\(\s*' + e + r'(?:\s*\)|' + REFIT + r')', text):
                got.add(jf)
        if got:
            out[cls] = got
    return out


def judge_bare(rel, doc, refitted):
    found = []
    by_path = dict(cd.nodes(doc))
    for path, raw in by_path.items():
        w = widget(raw)
        if w is not None and (w.get('fields') or {}).get('autoResizeBoxCollider') and 'BoxCollider' not in types(raw):
            found.append(f'{rel} | a collider that follows its widget and is not there: {path} autoResizeBoxCollider')
        for c in comps(raw):
            for jf in sorted(refitted.get(c.get('type'), ())):
                targets = [path] if jf == '' else list(cd.refs((c.get('fields') or {}).get(jf)))
                for r in targets:
                    target = by_path.get(r)
                    if target is None or 'BoxCollider' in types(target):
                        continue
                    found.append(f'{rel} | a collider the code refits and is not there: '
                                 f'{path} {c.get("type")}.{jf or "gameObject"} -> {r}')
    return found


def judge_offset(rel, doc):
    found = []
    root = doc.get('root') if isinstance(doc, dict) else None
    if not isinstance(root, dict):
        return found
    for n in place(root, '').walk():
        w = widget(n.raw)
        if w is None or (w.get('fields') or {}).get('mPivot', 4) == 4:
            continue
        c, r = n.collider(), n.widget_rect()
        if c is None or c[2] - c[0] <= 0 or c[3] - c[1] <= 0 or r[2] - r[0] <= 0 or r[3] - r[1] <= 0:
            continue
        ox = max(0.0, min(c[2], r[2]) - max(c[0], r[0]))
        oy = max(0.0, min(c[3], r[3]) - max(c[1], r[1]))
        if ox * oy * 2 < (r[2] - r[0]) * (r[3] - r[1]):
            found.append(f'{rel} | a collider that lies off its widget: {n.path} pivot {w["fields"]["mPivot"]}')
    return found


def read_answered(path):
    out = set()
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            line = line.strip()
            if line and not line.startswith('#'):
                parts = [p.strip() for p in line.split('|')]
                if len(parts) >= 3 and parts[2]:
                    out.add((parts[0], parts[1]))
    return out


# A child the code looks up by name and then gives a tap: UIEventListener::Get on what it found.
FOUND_TAPPED = re.compile(r'Find\w*\s*\((?:[^;()]|\([^;()]*\))*?"([\w/]+)"\s*\)(?:(?!;\s*\}\s*\n\s*\n)[^"]){0,300}?'
                          r'UIEventListener::Get\s*\(')


def found_tapped(code):
    return {m.group(1).rsplit('/', 1)[-1] for texts in code.values() for t in set(texts)
            for m in FOUND_TAPPED.finditer(t)}


def judge(root, answered):
    fields, code = cd.read_code(os.path.join(root, 'src'))
    resized = resized_fields(fields, code)
    refitted = refitted_fields(fields, code)
    drive, names = cd.driven(fields, code), found_tapped(code)
    found = []
    for path in cd.templates_of(root):
        doc = cd.load_json(path)
        if doc is None:
            continue
        rel = os.path.relpath(path, root)
        for f in judge_popups(rel, doc, tapped_nodes(doc, drive, names)):
            mask = f.rsplit(' under ', 1)[-1]
            if 'meets its mask' in f and (rel, mask) in answered:
                continue
            found.append(f)
        found += judge_cells(rel, doc)
        found += judge_follow(rel, doc, resized)
        found += judge_bare(rel, doc, refitted)
        found += judge_offset(rel, doc)
    return found


def check(root):
    found = judge(root, read_answered(os.path.join(HERE, 'touch_answered.txt')))
    for f in found:
        print('no finger: ' + f)
    print(f'{len(found)} found')
    return not found


def sprite(name, w, h, depth, pos=None, collider=False, button=False, **extra):
    n = {'name': name, 'components': [{'type': 'UISprite', 'fields': {'mWidth': w, 'mHeight': h, 'mDepth': depth, **extra}}]}
    if collider:
        n['components'].append({'type': 'BoxCollider', 'fields': {'size': [w, h, 1]}})
    if button:
        n['components'].append({'type': 'UIButton', 'fields': {}})
    if pos:
        n['position'] = pos
    return n


def self_test():
    code = '''
CORV_TYPE(Guide, engine::Behaviour, Field("Hole", &Guide::Hole), Field("Fitted", &Guide::Fitted),
          Field("Row", &Guide::Row), Field("Fixed", &Guide::Fixed), Field("Text", &Guide::Text),
          Field("Lines", &Guide::Lines), Field("Tip", &Guide::Tip), Field("Added", &Guide::Added),
          Field("Shade", &Guide::Shade));
void Guide::Show(int w, int h) {
    Hole->SetDimensions(w, h);
    Fixed->SetDimensions(40, 30);
}
void Guide::Fit(int w) {
    Fitted->SetWidth(w);
    Fitted->ResizeCollider();
}
void Guide::OnEnable() {
    if (Row) Row->ResizeCollider();
}
void Guide::SetInfo(const Msg& m) {
    Row->SetWidth(410);
}
void Guide::SetText(const std::string& t) {
    Text->SetText(t);
    UITools::UpdateWidgetCollider(Text->gameObject());
    Lines[0]->ResizeCollider();
    UITools::UpdateWidgetCollider(Tip);
    UITools::AddWidgetCollider(Added);
    UITools::UpdateWidgetCollider(Added);
}
void Guide::Open() {
    if (Ref<engine::GameObject> mask = Extensions::FindChildByName(gameObject(), "CodeMask"))
        UIEventListener::Get(mask)->onClick = [this](Ref<engine::GameObject>) { Close(); };
    UIEventListener::Get(Shade)->onClick = [this](Ref<engine::GameObject>) { Close(); };
}
CORV_TYPE(GuideRow, engine::Behaviour, Field("Label", &GuideRow::Label));
void GuideRow::SetData(int h) {
    UITools::UpdateWidgetCollider(gameObject());
}
'''

    def tree(mended):
        popup = {'name': 'Popup', 'components': [], 'children': [
            sprite('Bg', 600, 400, 10, collider=mended),
            sprite('Mask', 1280, 720, 16 if not mended else 5, collider=True, button=True),
            sprite('Ok', 100, 50, 20, pos=[0, -100, 0], collider=True, button=True)]}
        # A second pop-up whose body holds the finger over its own button.
        other = {'name': 'Other', 'components': [], 'children': [
            sprite('Mask', 1280, 720, 1, collider=True, button=True),
            sprite('Bg', 500, 300, 30 if not mended else 2, collider=True),
            sprite('Close', 50, 50, 20, pos=[200, 100, 0], collider=True, button=True)]}
        # A pop-up whose mask lies over its own controls, one of them shown only later by its code.
        covered = {'name': 'Covered', 'components': [], 'children': [
            sprite('Mask', 1280, 720, 30 if not mended else 5, collider=True, button=True),
            sprite('Bg', 600, 400, 10, collider=True),
            sprite('Close', 50, 50, 15, pos=[250, 150, 0], collider=True, button=True),
            {'name': 'Full', 'active': False, 'components': [], 'children': [
                sprite('Take', 160, 60, 15, pos=[0, -120, 0], collider=True, button=True)]}]}
        # Answered: its Part closes it on any tap.
        anywhere = {'name': 'Anywhere', 'components': [], 'children': [
            sprite('Bg', 600, 400, 10), sprite('Mask', 1280, 720, 16, collider=True, button=True)]}
        label = lambda name, w, h, depth, pos: {'name': name, 'position': pos, 'components': [
            {'type': 'UILabel', 'fields': {'mWidth': w, 'mHeight': h, 'mDepth': depth}}]}
        # A pop-up with no picture under its content: its labels and grid are its body.
        labels = {'name': 'Labels', 'components': [], 'children': [
            sprite('Mask', 1280, 720, 5, collider=True, button=True),
            label('Title', 300, 30, 12, [0, 150, 0]), label('Cost', 300, 30, 12, [0, 60, 0]),
            {'name': 'Grid', 'components': [{'type': 'UIGrid', 'fields': {}}], 'children': [
                sprite('Cell', 80, 80, 12, pos=[-40, 0, 0])]},
            sprite('Go', 160, 56, 8, pos=[0, -150, 0], collider=True, button=True)] +
            ([{'name': 'Block', 'components': [{'type': 'UIWidget', 'fields': {'mWidth': 500, 'mHeight': 360, 'mDepth': 6}},
                                               {'type': 'BoxCollider', 'fields': {'size': [500, 360, 0]}}]}]
             if mended else [])}
        # Masks that take their tap from the code: a child found by name, a bound field.
        coded = {'name': 'Coded', 'components': [], 'children': [
            sprite('CodeMask', 1280, 720, 5, collider=True), sprite('Bg', 600, 400, 10, collider=mended)]}
        bound = {'name': 'Bound', 'components': [], 'children': [
            {'name': 'Shade', 'components': [{'type': 'UIWidget', 'fields': {'mWidth': 1280, 'mHeight': 720}},
                                             {'type': 'BoxCollider', 'fields': {'size': [1280, 720, 1]}}]},
            sprite('Bg', 600, 400, 1, collider=mended)]}
        # A dialog over the screen with no mask: a tap on its body must not reach the page behind.
        dialog = {'name': 'Dialog', 'active': False, 'components': [{'type': 'UIPanel', 'fields': {'mDepth': 170}}],
                  'children': [sprite('Bg', 560, 280, 1, collider=mended),
                               label('Text', 500, 100, 3, [0, 30, 0]),
                               sprite('Agree', 160, 48, 4, pos=[100, -100, 0], collider=True, button=True)]}
        # A window its code shows later over the picker's screen-wide close area.
        later = {'name': 'Later', 'components': [], 'children': [
            sprite('Close', 1280, 720, 1, collider=True, button=True),
            dict(sprite('Window', 260, 150, 3, collider=mended), active=False,
                 children=[label('Name', 220, 30, 4, [0, 45, 0])])]}
        # A mask the code shows with its pop-up, over the pop-up's own close button.
        shown_later = {'name': 'Att', 'active': False, 'components': [], 'children': [
            dict(sprite('BgObj', 1280, 720, 30 if not mended else 5, collider=True, button=True), active=False),
            sprite('Frame', 600, 400, 10, collider=True),
            sprite('Close', 50, 50, 15, pos=[260, 180, 0], collider=True, button=True)]}
        cells = [{'name': 'Cell0', 'components': [{'type': 'GuiBagItem', 'fields': {}}, {'type': 'BoxCollider'}]},
                 {'name': 'Cell1', 'components': [{'type': 'GuiBagItem', 'fields': {}}] +
                  ([{'type': 'BoxCollider'}] if mended else [])},
                 {'name': 'Icons', 'components': [{'type': 'GuiBagItem', 'fields': {'CanOnClick': False}}]},
                 {'name': 'Line', 'components': [{'type': 'BoxCollider'}, {'type': 'UIButton'}], 'children': [
                     {'name': 'Cell', 'components': [{'type': 'GuiBagItem', 'fields': {}}]}]}]
        guide = [{'name': 'Hole', 'components': [{'type': 'UIWidget', 'fields': {
                     'mWidth': 100, 'mHeight': 100, **({'autoResizeBoxCollider': True} if mended else {})}},
                     {'type': 'BoxCollider', 'fields': {'size': [100, 100, 0]}}]},
                 {'name': 'Fitted', 'components': [{'type': 'UIWidget', 'fields': {}}, {'type': 'BoxCollider'}]},
                 {'name': 'Row', 'components': [{'type': 'UILabel', 'fields': {
                     'mWidth': 200, 'mHeight': 30, **({'autoResizeBoxCollider': True} if mended else {})}},
                     {'type': 'BoxCollider', 'fields': {'size': [200, 30, 0]}}]},
                 {'name': 'Fixed', 'components': [{'type': 'UIWidget', 'fields': {'mWidth': 40, 'mHeight': 30}},
                                                  {'type': 'BoxCollider', 'fields': {'size': [40, 30, 0]}}]}]
        # Widgets whose collider the code refits (or their template lets follow): each needs one.
        box = [{'type': 'BoxCollider', 'fields': {'size': [300, 200, 0]}}] if mended else []
        label = lambda name, **f: {'name': name, 'components': [
            {'type': 'UILabel', 'fields': {'mWidth': 300, 'mHeight': 200, **f}}] + box}
        refit = [label('Text'), label('Line0'), label('Tip'), label('Follows', autoResizeBoxCollider=True),
                 {'name': 'Added', 'components': [{'type': 'UILabel', 'fields': {}}]},
                 {'name': 'Plain', 'components': [{'type': 'UILabel', 'fields': {}}]},
                 {'name': 'GuideRow', 'components': [{'type': 'UIWidget', 'fields': {'mWidth': 300, 'mHeight': 200}},
                                                     {'type': 'GuideRow', 'fields': {}}] + box}]
        # A picture drawn from its lower left corner: its box must be moved onto it.
        offset = [{'name': 'Map', 'components': [
                      {'type': 'UITexture', 'fields': {'mWidth': 400, 'mHeight': 430, 'mPivot': 6}},
                      {'type': 'BoxCollider', 'fields': {'size': [400, 430, 0],
                                                         **({'center': [200, 215, 0]} if mended else {})}}]},
                  # Centred pictures and a box that covers the picture from its own side are fine.
                  {'name': 'Centred', 'components': [
                      {'type': 'UISprite', 'fields': {'mWidth': 100, 'mHeight': 40}},
                      {'type': 'BoxCollider', 'fields': {'size': [100, 40, 0]}}]},
                  {'name': 'Left', 'components': [
                      {'type': 'UILabel', 'fields': {'mWidth': 100, 'mHeight': 40, 'mPivot': 3}},
                      {'type': 'BoxCollider', 'fields': {'size': [100, 40, 0], 'center': [50, 0, 0]}}]}]
        return {'root': {'name': 'Pad_Test', 'components': [{'type': 'Guide', 'fields': {
            'Hole': {'ref': 'Hole', 'component': 'UIWidget'}, 'Fitted': {'ref': 'Fitted', 'component': 'UIWidget'},
            'Row': {'ref': 'Row', 'component': 'UILabel'}, 'Fixed': {'ref': 'Fixed', 'component': 'UIWidget'},
            'Text': {'ref': 'Text', 'component': 'UILabel'}, 'Lines': [{'ref': 'Line0', 'component': 'UILabel'}],
            'Tip': {'ref': 'Tip'}, 'Added': {'ref': 'Added', 'component': 'UILabel'},
            'Shade': {'ref': 'Bound/Shade'}}}],
            'children': [popup, other, covered, anywhere, labels, coded, bound, dialog, later, shown_later] +
            cells + guide + refit + offset}}

    t = 'src/game/ui/Pad_Test.json'
    answered = {(t, 'Anywhere/Mask')}
    want = [
        f'{t} | a tap inside a pop-up meets its mask: Popup/Bg under Popup/Mask',
        f'{t} | a control under a collider that only holds the finger: Other/Close under Other/Bg',
        f'{t} | a tap inside a pop-up meets its mask: Covered/Bg under Covered/Mask',
        f'{t} | a control of a pop-up under its mask: Covered/Close under Covered/Mask',
        f'{t} | a control of a pop-up under its mask: Covered/Full/Take under Covered/Mask',
        f'{t} | a tap inside a pop-up meets its mask: Labels/Title (and 2 more) under Labels/Mask',
        f'{t} | a tap inside a pop-up meets its mask: Coded/Bg under Coded/CodeMask',
        f'{t} | a tap inside a pop-up meets its mask: Bound/Bg under Bound/Shade',
        f'{t} | a tap on a pop-up goes through to what lies behind: Dialog/Bg (and 1 more)',
        f'{t} | a tap inside a pop-up meets its mask: Later/Window (and 1 more) under Later/Close',
        f'{t} | a tap inside a pop-up meets its mask: Att/Frame under Att/BgObj',
        f'{t} | a control of a pop-up under its mask: Att/Close under Att/BgObj',
        f'{t} | an item cell without a collider: Cell1',
        f'{t} | a collider that keeps its size while the code resizes its widget:  Guide.Hole -> Hole',
        f'{t} | a collider that keeps its size while the code resizes its widget:  Guide.Row -> Row',
        f'{t} | a collider the code refits and is not there:  Guide.Text -> Text',
        f'{t} | a collider the code refits and is not there:  Guide.Lines -> Line0',
        f'{t} | a collider the code refits and is not there:  Guide.Tip -> Tip',
        f'{t} | a collider the code refits and is not there: GuideRow GuideRow.gameObject -> GuideRow',
        f'{t} | a collider that follows its widget and is not there: Follows autoResizeBoxCollider',
        f'{t} | a collider that lies off its widget: Map pivot 6',
    ]
    for mended, expect in ((False, want), (True, [])):
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, 'src/game/ui'))
            open(os.path.join(d, 'src/game/Guide.cpp'), 'w').write(code)
            open(os.path.join(d, t), 'w').write(json.dumps(tree(mended)))
            got = judge(d, answered)
            assert sorted(got) == sorted(expect), '\n'.join(sorted(got))
            # Without its answer the any-tap pop-up is a fault too.
            unanswered = judge(d, set())
            assert f'{t} | a tap inside a pop-up meets its mask: Anywhere/Bg under Anywhere/Mask' in unanswered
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
