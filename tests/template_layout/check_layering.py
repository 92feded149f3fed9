#!/usr/bin/env python3
"""What a finger meets lies where it belongs: scroll views clip, a tip lies above what opens it,
a red dot sits on its corner. The code is read for what each game class does with its
serialised fields, the templates for what those fields point at:

  clip    a scroll view the code moves (ResetPosition, SetDragAmount, UpdatePosition,
          MoveRelative, MoveAbsolute, RestrictWithinBounds: on a field, or on the scroll view
          found from a field through GetComponent, GetComponentInParent, GetComponentInChildren,
          directly or through a helper taking the field) or a finger drags (a UIDragScrollView
          of its template, or the rows the code passes their drags on from with PassEntryDrags)
          carries a panel that clips: without a clip region its view is the whole screen and the
          reset moves its content by a screen
  above   a tip or dialog (an object of a template whose mask, a collider widget covering the
          screen, takes every finger while it shows) draws with a panel deeper than every panel
          of its template outside it, and a tip the tip manager opens (UIToolTipManager::Show...
          and the fields it shows) draws deeper than every panel of each class that calls that
          opener: at the same depth or below, what opened it lies over its mask and takes the
          finger
  corner  a red dot (a sprite of the red-dot sprites, or a small sprite named as one) that a
          field binds or the code finds by its name sits on the top-right corner of its parent
          (the parent's widget, or the box of the parent's other children when the parent has
          none)

Usage: check_layering.py SOURCE_DIR        (the project root)
       check_layering.py --self-test
"""
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_driven as cd  # noqa: E402  (the shared readers of code and templates)

MOVES = r'(?:ResetPosition|SetDragAmount|UpdatePosition|MoveRelative|MoveAbsolute|RestrictWithinBounds)'
# x->ResetPosition(  /  x[i]->SetDragAmount(
MOVED = re.compile(r'\b(\w+)\s*(?:\[[^\]]*\])?\s*(?:->|\.)\s*' + MOVES + r'\s*\(')
# what a scroll view is found from: base[->parent()...][->gameObject()]->GetComponent...<UIScrollView>
FOUND = re.compile(r'\b(\w+)\s*(?:\[[^\]]*\])?((?:\s*->\s*(?:parent|transform)\(\))*)\s*(?:->\s*(?:gameObject|owner)\(\)\s*)?'
                   r'->\s*GetComponent(InParent|InChildren)?\s*<\s*UIScrollView\s*>')
OWN = ('owner', 'gameObject', 'this', 'transform')
HELPER = re.compile(r'^[\w:<>&*\s]*?\b(\w+)\s*\(([^()]*)\)\s*\{', re.M)
PASSES = re.compile(r'PassEntryDrags\s*\(\s*\*?\s*(\w+)')
SELF_CLOSE = re.compile(r'(?<![\w>.:])(?:Close\w*|Hide)\s*\(\s*\)\s*;|gameObject\(\)\s*->\s*SetActive\(\s*false\s*\)')
CLIPS = (1, 3)  # the toolkit's clipping kinds that clip (texture mask, soft clip)
# The view a panel without its own clip range keeps (the toolkit's default range).
DEFAULT_RANGE = (0, 0, 300, 200)
SCREEN = (1280, 720)
WIDGET_TYPES = ('UISprite', 'UITexture', 'UILabel', 'UIWidget', 'UI2DSprite')
RED_SPRITES = {'red', 'red_point', 'red_dot', 'redpoint', 'hongdian', '红点', '提示红点'}
RED_NAME = re.compile(r'(?:^red\d*$|red$|redpoint$|reddot$|redobj$)', re.I)
RED_MAX = 40  # a red dot is small; a bigger sprite of that name is a mark of its own
# How far a dot's centre may lie from its parent's corner (a dot overlaps the corner).
CORNER_SLACK = 20


# ---------------------------------------------------------------- the code


def class_tree(src):
    """{class: base} from the type registrations (CORV_TYPE(Name, Base, ...))."""
    bases = {}
    for f in _sources(src):
        for m in re.finditer(r'CORV_TYPE(?:_NAMED)?\(\s*(\w+)\s*,\s*(\w+)', _text(f)):
            bases.setdefault(m.group(1), m.group(2))
    return bases


_TEXTS = {}


def _text(f):
    if f not in _TEXTS:
        _TEXTS[f] = cd.strip_comments(open(f, encoding='utf-8', errors='replace').read())
    return _TEXTS[f]


def _sources(src):
    import glob
    return sorted(f for f in glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True) +
                  glob.glob(os.path.join(src, '**', '*.h'), recursive=True)
                  if os.path.relpath(f, src).split(os.sep)[0] not in ('uikit', 'engine'))


def helpers(text):
    """{function name: (param index, how)} of the functions that move the scroll view they find
    from one of their parameters: how is '' (on it), 'InParent' or 'InChildren'."""
    out = {}
    for m in HELPER.finditer(text):
        name, params = m.group(1), [p.strip() for p in m.group(2).split(',')]
        if name in ('if', 'for', 'while', 'switch') or not params[0]:
            continue
        body = text[m.end():m.end() + 400]
        end = body.find('\n}')
        body = body[:end if end >= 0 else len(body)]
        if not re.search(MOVES, body):
            continue
        names = [re.findall(r'\w+', p)[-1] if re.findall(r'\w+', p) else '' for p in params]
        for f in FOUND.finditer(body):
            if f.group(1) in names and not f.group(2):
                out[name] = (names.index(f.group(1)), f.group(3) or '')
    return out


def moved_fields(members, texts):
    """{(json field, how, parents up)} of the scroll views a class's code moves: how is 'self'
    (the field is the scroll view or carries it), 'InParent', 'InChildren', 'own' (found from
    the class's own object)."""
    got = set()
    for t in texts:
        local = helpers(t)
        for m in MOVED.finditer(t):
            name = m.group(1)
            if name in members:
                got.add((members[name], 'self', 0))
                continue
            # a local: the nearest assignment before the call
            before = t[max(0, m.start() - 1500):m.start()]
            assigns = list(re.finditer(r'\b' + re.escape(name) + r'\s*=\s*([^;]*?)(?:;|\)\s*(?:\{|\w|$))', before))
            if not assigns:
                continue
            got |= found_in(assigns[-1].group(1), members)
        for name, (index, how) in local.items():
            for c in re.finditer(r'\b' + re.escape(name) + r'\s*\(([^()]*(?:\([^()]*\))?[^()]*)\)', t):
                args = [a.strip() for a in c.group(1).split(',')]
                if index < len(args):
                    base = re.findall(r'\w+', args[index])
                    if base and base[-1] in members:
                        got.add((members[base[-1]], how or 'self', 0))
        for p in PASSES.finditer(t):
            if p.group(1) in members:
                got.add((members[p.group(1)], 'InParent', 0))
    return got


def found_in(expr, members):
    got = set()
    for f in FOUND.finditer(expr):
        base, ups, how = f.group(1), f.group(2), f.group(3) or ''
        n = len(re.findall(r'parent\(\)', ups or ''))
        if base in members:
            got.add((members[base], how or 'self', n))
        elif base in OWN:
            got.add(('', how or 'self', n))
    return got


def openers(src):
    """{opener method of the tip manager: {json field of the tips it shows}}, {class: {opener}}
    of the classes that call one."""
    manager = 'UIToolTipManager'
    fields, code = cd.read_code(src)
    members = fields.get(manager, {})
    shows = {}
    for t in code.get(manager, []):
        for m in re.finditer(r'\b' + manager + r'::(Show\w*)\s*\([^;{]*\)\s*(?:const\s*)?\{', t):
            body = t[m.end():m.end() + 2500]
            end = body.find('\n}')
            body = body[:end if end >= 0 else len(body)]
            tips = {members[w] for w in re.findall(r'\b(\w+)\b', body) if w in members}
            if tips:
                shows.setdefault(m.group(1), set()).update(tips)
    callers = {}
    for cls, texts in code.items():
        if cls == manager:
            continue
        for t in texts:
            for body in bodies(t, cls):
                for m in re.finditer(r'->\s*(Show\w*)\s*\(', body):
                    # a tip that closes itself first (CloseTips(); ... ShowX) is gone when X shows
                    if m.group(1) in shows and not SELF_CLOSE.search(body, 0, m.start()):
                        callers.setdefault(cls, set()).add(m.group(1))
    return shows, callers


def bodies(text, cls):
    """The bodies of the functions of cls a source defines (Cls::Name(...) { ... })."""
    out = []
    for m in re.finditer(r'\b' + re.escape(cls) + r'::~?\w+\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?::[^;{}]*)?\{',
                         text):
        level, i = 1, m.end()
        while i < len(text) and level:
            level += {'{': 1, '}': -1}.get(text[i], 0)
            i += 1
        out.append(text[m.end():i])
    return out


def named_in_code(src):
    """Every text literal of the game's code (the names it finds children by)."""
    out = set()
    for f in _sources(src):
        out.update(re.findall(r'"([^"\\\n]{1,40})"', _text(f)))
    return out


# ---------------------------------------------------------------- the templates


def comp(node, *types):
    return next((c for c in cd.comps(node) if c.get('type') in types), None) if node else None


def fields_of(c):
    return (c or {}).get('fields') or {}


def parent_of(path):
    return path.rsplit('/', 1)[0] if '/' in path else ('' if path else None)


def panel_of(by_path, path):
    """(path, UIPanel) of the panel that draws path: the nearest at or above it."""
    p = path
    while p is not None:
        c = comp(by_path.get(p), 'UIPanel')
        if c:
            return p, c
        p = parent_of(p)
    return None, None


def depth(c):
    v = fields_of(c).get('mDepth', 0)
    return v if isinstance(v, (int, float)) else 0


def is_of(cls, wanted, bases):
    while cls:
        if cls == wanted:
            return True
        cls = bases.get(cls)
    return False


def rect(node):
    """(x0, y0, x1, y1) of a node's widget in its own space, or None."""
    w = comp(node, *WIDGET_TYPES)
    if not w:
        box = comp(node, 'BoxCollider')
        size = fields_of(box).get('size')
        if not (isinstance(size, list) and len(size) >= 2 and size[0] and size[1]):
            return None
        c = fields_of(box).get('center') or [0, 0]
        return (c[0] - size[0] / 2, c[1] - size[1] / 2, c[0] + size[0] / 2, c[1] + size[1] / 2)
    fs = fields_of(w)
    width, height = fs.get('mWidth', 100), fs.get('mHeight', 100)
    pivot = fs.get('mPivot', 4)
    px = (0, 0.5, 1)[pivot % 3] if isinstance(pivot, int) and 0 <= pivot <= 8 else 0.5
    py = (1, 0.5, 0)[pivot // 3] if isinstance(pivot, int) and 0 <= pivot <= 8 else 0.5
    return (-px * width, -py * height, (1 - px) * width, (1 - py) * height)


def pos(node):
    p = (node or {}).get('position') or [0, 0, 0]
    return (p[0], p[1]) if len(p) >= 2 else (0, 0)


def box_below(node, skip=None):
    """Bounds of the widgets at and below node (in node's space, scale ignored), or None."""
    boxes = []
    r = rect(node)
    if r:
        boxes.append(r)
    for ch in node.get('children', []) or []:
        if ch is skip or ch.get('active', True) is False:
            continue
        b = box_below(ch)
        if b:
            x, y = pos(ch)
            boxes.append((b[0] + x, b[1] + y, b[2] + x, b[3] + y))
    if not boxes:
        return None
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def covers_screen(node):
    r = rect(node)
    return bool(r and comp(node, 'BoxCollider') and r[2] - r[0] >= SCREEN[0] and r[3] - r[1] >= SCREEN[1])


# ---------------------------------------------------------------- the rules


def judge_clip(root, templates, fields, code, bases):
    found = []
    moved = {cls: moved_fields(fields.get(cls, {}), texts) for cls, texts in code.items()}
    for rel, by_path in templates:
        views = {p for p, n in by_path.items() if comp(n, 'UIScrollView')}
        if not views:
            continue
        why = {}

        def up_to_view(p, reason):
            while p is not None:
                if p in views:
                    why.setdefault(p, reason)
                    return
                p = parent_of(p)

        for where, node in by_path.items():
            for c in cd.comps(node):
                t = c.get('type')
                if t == 'UIDragScrollView':
                    target = list(cd.refs(fields_of(c).get('scrollView')))
                    if target:
                        if target[0] in views:
                            why.setdefault(target[0], f'dragged from {where}')
                    else:
                        up_to_view(where, f'dragged from {where}')
                    continue
                for cls in code:
                    if not moved.get(cls) or not is_of(t, cls, bases):
                        continue
                    for field, how, ups in sorted(moved[cls]):
                        starts = [where] if not field else list(cd.refs(fields_of(c).get(field)))
                        for start in starts:
                            for _ in range(ups):
                                start = parent_of(start) if start else None
                            if start is None or start not in by_path:
                                continue
                            reason = f'moved by {cls}' + (f'.{field}' if field else '')
                            if how == 'InChildren':
                                below = [p for p in by_path if p in views and (p == start or p.startswith(start + '/')
                                                                               or start == '')]
                                if below:
                                    why.setdefault(sorted(below)[0], reason)
                            elif how == 'InParent':
                                up_to_view(start, reason)
                            elif start in views:
                                why.setdefault(start, reason)
        for view in sorted(why):
            panel = comp(by_path[view], 'UIPanel')
            clip = fields_of(panel).get('mClipping', 0)
            rng = fields_of(panel).get('mClipRange', DEFAULT_RANGE)
            if panel is None:
                found.append(f'{rel} | a scroll view without a panel: {view} ({why[view]})')
            elif clip not in CLIPS or not (isinstance(rng, list) and len(rng) == 4 and rng[2] > 0 and rng[3] > 0):
                found.append(f'{rel} | a scroll view whose panel does not clip: {view} ({why[view]})')
    return found


def overlays_of(by_path):
    """The masked overlays of a template: the object a screen-wide mask belongs to (the mask
    itself when it holds the overlay's parts, else its parent), outermost only."""
    tops = set()
    for m, n in by_path.items():
        if not m or not covers_screen(n):
            continue
        holder = by_path.get(parent_of(m)) or {}
        if not n.get('children') and (holder.get('children') or [{}])[0] is not n:
            continue  # a backdrop is drawn first, under what it holds back; this one is no tip's
        top = m if n.get('children') else parent_of(m)
        # a holder of the mask alone is the backdrop of what its parent holds (a menu beside it)
        while top and len(by_path[top].get('children') or []) == 1 and parent_of(top):
            top = parent_of(top)
        if top:
            tops.add(top)
    return {t for t in tops if not any(o != t and t.startswith(o + '/') for o in tops)}


def inside(p, top):
    return p == top or p.startswith(top + '/') or top == ''


def shown_with(by_path, p, top):
    """Whether p shows whenever top does, as the template ships: every object from p up to what
    the two share is active (a page or tab shown later by the code is not met with the tip)."""
    while p is not None and not inside(top, p):
        if by_path.get(p, {}).get('active', True) is False:
            return False
        p = parent_of(p)
    return True


def judge_above(root, templates, fields, code, bases, src, floating=()):
    found = []
    overlays = {}
    floats = {(rel, path) for rel, path, _why in floating}
    met = set()
    for rel, by_path in templates:
        tops = overlays[rel] = overlays_of(by_path)
        for top in sorted(tops):
            ppath, panel = panel_of(by_path, top)
            if panel is None:
                continue
            d = depth(panel)
            for p, n in by_path.items():
                c = comp(n, 'UIPanel')
                if not c or p == ppath or any(inside(p, o) for o in tops) or not shown_with(by_path, p, top):
                    continue
                if (rel, p) in floats:
                    met.add((rel, p))
                    continue
                if depth(c) >= d:
                    found.append(f'{rel} | a tip under a panel of its page: {top} (depth {d}) under '
                                 f'{p or "<root>"} (depth {depth(c)})')
            # and its own parts over its backdrop
            for p, n in by_path.items():
                c = comp(n, 'UIPanel')
                if c and p != ppath and inside(p, top) and depth(c) <= d:
                    found.append(f'{rel} | a part of a tip under its backdrop: {p} (depth {depth(c)}) in {top} '
                                 f'(depth {d})')
    # a tip the manager opens lies above every panel of the class that opens it
    shows, callers = openers(src)
    tips_of = {}
    opened_from = {}
    for rel, by_path in templates:
        for where, node in by_path.items():
            for c in cd.comps(node):
                t = c.get('type')
                if is_of(t, 'UIToolTipManager', bases):
                    for opener, tips in shows.items():
                        for field in sorted(tips):
                            for r in cd.refs(fields_of(c).get(field)):
                                # a tip that holds the finger (its mask); a passing message does not
                                if r in by_path and r in overlays[rel]:
                                    tips_of.setdefault(opener, []).append((rel, r, depth(panel_of(by_path, r)[1])))
                for cls in callers:
                    if t is None or not is_of(t, cls, bases):
                        continue
                    # the class's own panel and the panels below it, but not those of overlays
                    # of its template it is no part of
                    others = [o for o in overlays[rel] if not inside(where, o)]
                    ds = [depth(panel_of(by_path, where)[1])]
                    ds += [depth(comp(n, 'UIPanel')) for p, n in by_path.items()
                           if p != where and inside(p, where) and comp(n, 'UIPanel')
                           and not any(inside(p, o) for o in others)]
                    opened_from.setdefault(cls, []).append((rel, where, max(ds)))
    for cls in sorted(callers):
        for opener in sorted(callers[cls]):
            for rel, tip, d in tips_of.get(opener, []):
                for orel, where, od in opened_from.get(cls, []):
                    if (orel, where) != (rel, tip) and d <= od:
                        found.append(f'{rel} | a tip under what opens it: {tip} (depth {d}, {opener}) under '
                                     f'{orel} {where or "<root>"} (depth {od}, {cls})')
    for rel, path, why in floating:
        if (rel, path) not in met:
            found.append(f'{rel} | a floating panel listed in floating.txt that floats over no tip: {path} ({why})')
    return sorted(set(found))


def corners_for(parent, dot):
    """The boxes (in the parent's space) whose top-right corner a dot below parent may mark: the
    parent's own (its widget or collider, or the box of what it holds), or a control inside it
    the dot stands on (a dot placed beside the button it marks)."""
    out = []
    own = rect(parent) or box_below(parent, skip=dot)
    if own:
        out.append(own)

    def walk(n, ox, oy):
        for ch in n.get('children', []) or []:
            if ch is dot or ch.get('active', True) is False:
                continue
            x, y = pos(ch)
            r = rect(ch)
            if r:
                out.append((r[0] + ox + x, r[1] + oy + y, r[2] + ox + x, r[3] + oy + y))
            walk(ch, ox + x, oy + y)
    walk(parent, 0, 0)
    return out


def judge_corner(root, templates, named):
    found = []
    for rel, by_path in templates:
        bound = set()
        for n in by_path.values():
            for c in cd.comps(n):
                for v in fields_of(c).values():
                    bound.update(cd.refs(v))
        for where, node in by_path.items():
            if not where:
                continue
            s = comp(node, 'UISprite')
            if not s:
                continue
            fs = fields_of(s)
            name = where.rsplit('/', 1)[-1]
            sprite = str(fs.get('mSpriteName', '')).lower()
            small = fs.get('mWidth', 100) <= RED_MAX and fs.get('mHeight', 100) <= RED_MAX
            if not small or not (sprite in RED_SPRITES or RED_NAME.search(name)):
                continue
            if where not in bound and name not in named:
                continue
            parent = by_path.get(parent_of(where))
            if parent is None:
                continue
            boxes = corners_for(parent, node)
            # or a control beside the dot's group (a tab the dot of its page marks)
            grand = by_path.get(parent_of(parent_of(where)))
            if grand is not None and parent_of(where):
                px, py = pos(parent)
                boxes += [(b[0] - px, b[1] - py, b[2] - px, b[3] - py) for b in corners_for(grand, node)[1:]]
            if not boxes:
                continue
            x, y = pos(node)
            if not any(abs(x - b[2]) <= CORNER_SLACK and abs(y - b[3]) <= CORNER_SLACK for b in boxes):
                found.append(f'{rel} | a red dot off its corner: {where} at ({x:g}, {y:g}), the corner at '
                             f'({boxes[0][2]:g}, {boxes[0][3]:g})')
    return found


def templates_of(root):
    out = []
    for path in cd.templates_of(root):
        doc = cd.load_json(path)
        if isinstance(doc, dict):
            out.append((os.path.relpath(path, root), dict(cd.nodes(doc))))
    return out


def judge(root, floating=None):
    src = os.path.join(root, 'src')
    fields, code = cd.read_code(src)
    bases = class_tree(src)
    templates = templates_of(root)
    if floating is None:
        floating = cd.read_rows(os.path.join(HERE, 'floating.txt'), 'template | panel path | why')
    return (judge_clip(root, templates, fields, code, bases) +
            judge_above(root, templates, fields, code, bases, src, floating) +
            judge_corner(root, templates, named_in_code(src)))


def read_open(path):
    """The faults not mended yet, each a line as the check prints it ('#' starts a comment)."""
    if not os.path.exists(path):
        return set()
    with open(path, encoding='utf-8') as f:
        return {l.rstrip('\n') for l in f if l.strip() and not l.startswith('#')}


def check(root, open_path=None):
    found = judge(root)
    listed = read_open(open_path or os.path.join(HERE, 'layering_open.txt'))
    new = [line for line in found if line not in listed]
    stale = sorted(listed - set(found))
    for line in new:
        print(line)
    for line in stale:
        print(f'listed as open but mended (drop its line from layering_open.txt): {line}')
    if new or stale:
        print(f'{len(new)} fault(s), {len(stale)} stale open line(s), {len(found) - len(new)} open')
        return False
    if found:
        print(f'{len(found)} open fault(s) listed in layering_open.txt')
    print('every moved scroll view clips, every tip lies above its opener, every red dot on its corner')
    return True


# ---------------------------------------------------------------- self-test

SELF_CODE = r'''
#include "uikit/UIScrollView.h"
CORV_TYPE(Pad_List, Behaviour, Field("View", &Pad_List::View), Field("Rows", &Pad_List::Rows),
          Field("Cells", &Pad_List::Cells), Field("Dot", &Pad_List::Dot));
namespace {
void ResetOf(const engine::Ref<UIGrid>& grid) {
    if (auto view = grid->gameObject()->GetComponentInParent<UIScrollView>()) view->ResetPosition();
}
}  // namespace
void Pad_List::Show() {
    if (View) View->SetDragAmount(0, 0, false);
    ResetOf(Rows);
    if (auto sv = Cells->gameObject()->GetComponentInChildren<UIScrollView>()) sv->ResetPosition();
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyTipPad(true, 1, true);
}
CORV_TYPE(UIToolTipManager, Behaviour, Field("ToolBuyTip", &UIToolTipManager::ToolBuyTip));
void UIToolTipManager::ShowBuyTipPad(bool isShow, int ItemId, bool isShop) {
    if (auto* t = Tip<BuyTipCalls>(ToolBuyTip)) t->Show(true, ItemId, isShop);
}
'''


def self_doc(view_clip, rows_clip, cells_clip, drag_clip, tip_depth, page_depth, dot_at, list_depth, box_depth=None):
    def panel(clip, d=12):
        f = {'mDepth': d}
        if clip:
            f.update({'mClipping': 3, 'mClipRange': [0, 0, 400, 300]})
        return {'type': 'UIPanel', 'fields': f}
    sv = {'type': 'UIScrollView', 'fields': {'movement': 1}}
    mask = {'name': 'Mask', 'components': [{'type': 'UIWidget', 'fields': {'mWidth': 2000, 'mHeight': 2000}},
                                           {'type': 'BoxCollider'}]}
    page = {'root': {'name': 'Pad_List', 'components': [
        {'type': 'UIPanel', 'fields': {'mDepth': page_depth}},
        {'type': 'Pad_List', 'fields': {'View': {'ref': 'View', 'component': 'UIScrollView'},
                                        'Rows': {'ref': 'RowView/Rows', 'component': 'UIGrid'},
                                        'Cells': {'ref': 'Cells'}, 'Dot': {'ref': 'Btn/Red'}}}],
        'children': [
            {'name': 'View', 'components': [panel(view_clip), sv]},
            {'name': 'RowView', 'components': [panel(rows_clip), sv], 'children': [{'name': 'Rows'}]},
            {'name': 'Cells', 'children': [{'name': 'CellView', 'components': [panel(cells_clip), sv]}]},
            {'name': 'DragView', 'components': [panel(drag_clip), sv], 'children': [
                {'name': 'Row', 'components': [{'type': 'BoxCollider'}, {'type': 'UIDragScrollView'}]}]},
            {'name': 'Quiet', 'components': [panel(False), sv]},
            {'name': 'List', 'components': [{'type': 'UIPanel', 'fields': {'mDepth': list_depth}}]},
            {'name': 'BoxTip', 'active': False, 'components': [{'type': 'UISprite', 'fields': {
                'mWidth': 300, 'mHeight': 200}}] + ([{'type': 'UIPanel', 'fields': {'mDepth': box_depth}}]
                                                   if box_depth is not None else []), 'children': [mask]},
            {'name': 'Btn', 'position': [0, 100, 0], 'components': [
                {'type': 'UISprite', 'fields': {'mWidth': 140, 'mHeight': 50}}], 'children': [
                {'name': 'Red', 'position': dot_at, 'components': [
                    {'type': 'UISprite', 'fields': {'mWidth': 20, 'mHeight': 20, 'mSpriteName': 'red'}}]}]},
        ]}}
    tips = {'root': {'name': 'ToolTipsManager', 'components': [
        {'type': 'UIToolTipManager', 'fields': {'ToolBuyTip': {'ref': 'ToolBuyTip', 'component': 'ToolBuyTip'}}}],
        'children': [{'name': 'ToolBuyTip', 'active': False, 'components': [
            {'type': 'UIPanel', 'fields': {'mDepth': tip_depth}}, {'type': 'ToolBuyTip'}], 'children': [mask]}]}}
    return page, tips


def self_test():
    import json

    def run(docs, want, floating=()):
        with tempfile.TemporaryDirectory() as d:
            files = {'src/game/Pad_List.cpp': SELF_CODE, 'src/game/ui/Pad_List.json': json.dumps(docs[0]),
                     'src/ui/tips/ui/ToolTipsManager.json': json.dumps(docs[1])}
            for rel, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
                open(os.path.join(d, rel), 'w', encoding='utf-8').write(text)
            _TEXTS.clear()
            got = judge(d, floating)
            assert sorted(got) == sorted(want), 'got:\n' + '\n'.join(sorted(got)) + '\nwanted:\n' + '\n'.join(sorted(want))

    page, tips = 'src/game/ui/Pad_List.json', 'src/ui/tips/ui/ToolTipsManager.json'
    # everything in its place: nothing found (the quiet view nothing moves may stay unclipped)
    run(self_doc(True, True, True, True, 160, 10, [70, 25, 0], 9, 50), [])
    run(self_doc(False, False, False, False, 10, 10, [0, 0, 0], 11), [
        f'{page} | a scroll view whose panel does not clip: View (moved by Pad_List.View)',
        f'{page} | a scroll view whose panel does not clip: RowView (moved by Pad_List.Rows)',
        f'{page} | a scroll view whose panel does not clip: Cells/CellView (moved by Pad_List.Cells)',
        f'{page} | a scroll view whose panel does not clip: DragView (dragged from DragView/Row)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 10) under List (depth 11)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 10) under View (depth 12)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 10) under RowView (depth 12)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 10) under Cells/CellView (depth 12)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 10) under DragView (depth 12)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 10) under Quiet (depth 12)',
        f'{tips} | a tip under what opens it: ToolBuyTip (depth 10, ShowBuyTipPad) under {page} <root> '
        f'(depth 12, Pad_List)',
        f'{page} | a red dot off its corner: Btn/Red at (0, 0), the corner at (70, 25)',
    ])
    # a panel listed as floating over the tips on purpose takes no tip under it; a listed one that
    # floats over nothing is a fault of the list
    run(self_doc(True, True, True, True, 160, 10, [70, 25, 0], 11, 11), [
        f'{page} | a tip under a panel of its page: BoxTip (depth 11) under View (depth 12)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 11) under RowView (depth 12)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 11) under Cells/CellView (depth 12)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 11) under DragView (depth 12)',
        f'{page} | a tip under a panel of its page: BoxTip (depth 11) under Quiet (depth 12)',
    ], [(page, 'List', 'the notice floats')])
    run(self_doc(True, True, True, True, 160, 10, [70, 25, 0], 9, 50), [
        f'{page} | a floating panel listed in floating.txt that floats over no tip: Gone (why)'], [(page, 'Gone', 'why')])
    # the same depth is under too: the later panel draws over the tip's mask
    run(self_doc(True, True, True, True, 12, 10, [70, 25, 0], 9, 50), [
        f'{tips} | a tip under what opens it: ToolBuyTip (depth 12, ShowBuyTipPad) under {page} <root> '
        f'(depth 12, Pad_List)'])
    print('self-test passed')
    return True


if __name__ == '__main__':
    if len(sys.argv) == 2 and sys.argv[1] == '--self-test':
        sys.exit(0 if self_test() else 1)
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(0 if check(os.path.abspath(sys.argv[1])) else 1)
