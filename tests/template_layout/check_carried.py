#!/usr/bin/env python3
"""Every shipped template and scene carries what its code plays, sizes, links and reads. The
code is read for what each game class does with its serialised fields, the templates and
scenes for what those fields point at:

  tween   a tween the code plays (PlayForward, PlayReverse, Play, Toggle) has two different
          ends: left at the defaults its from equals its to and playing it moves nothing. A
          tween the code sets going (played once or both ways, restarted, switched on) starts
          disabled in its template, or it plays by itself when its object shows; the ones
          their page plays as it shows are answered in plays_on_show.txt beside this script:
          one "template | tween's object | why" a line
  anchor  a widget whose anchor offset the code moves (x->leftAnchor.absolute += ...) has that
          anchor on a target: without one the offset moves nothing
  fit     a label whose touch area the code fits to its text (ResizeCollider) has a collider
          to fit, and inside a scroll view it passes its drag on (UIDragScrollView)
  sized   a label something is sized by (x->SetWidth(label->width() ...), and the labels
          sized.txt beside this script lists: one "Class.field[/path below it] | why" a line)
          takes the size of its text (ResizeFreely)
  link    a label carrying a text link, in its template or written by its code from the link
          table (T_base_link's LINK), has a collider and a link trigger (UrlTrigger) on it, or
          is the caption of a button above it that takes the tap
  reward  an item cell a reward grid is cloned from (UtilityTools::AddRewardToGrid, every form
          but the icons-only ones) has its quality frame: the reward's quality draws nowhere
          without one
  frame   every item cell of a template (a node carrying GuiBagItem, and what a field of
          item cells points at) binds its quality frame: QualSprite on a sprite at or below the
          cell. Filling a cell (SetValue and its forms) sets the item's quality on it, and
          SetQualSprite returns early without the frame. The cells whose page shows icons alone
          are answered in icons_only.txt beside this script: one "template | cell path | why" a
          line. A field of item cells bound to a node that carries no cell is a fault too, and so
          is a node the code takes for an item cell by its name (ChildOf<GuiBagItem>, or found
          and cloned as a reward cell) below its class's object that carries no cell
  set     a reference field a component reads from where it ships, which its code or another
          class dereferences without testing it first (scene_fields.txt beside this script adds
          the fields read through a null test that still need their object: one
          "Class.field | why" a line), is set in every shipped template and scene that carries
          the component

  tick    a tick box the game reads (a toggle of no group whose value the code of a class
          binding it reads, x->value(), or whose onChange handler reads UIToggle::current's)
          shows its state: it has a sprite that shows when on (activeSprite) and names its
          picture, or objects it switches (UIToggledObjects); without either a finger's tick
          changes nothing on screen

The faults not mended yet are listed in carried_open.txt beside this script, each line
"template | what" with a note above it; the check fails on any other, and on a listed one that
no longer shows.

Usage: check_carried.py SOURCE_DIR        (the project root)
       check_carried.py --self-test
"""
import glob
import json
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_driven as cd  # noqa: E402  (the shared readers of code and templates)

PLAYS = r'(?:PlayForward|PlayReverse|Play|Toggle)'
# The ends a tween leaves at when its template gives none (the toolkit's defaults).
TWEEN_DEFAULTS = {
    'TweenPosition': ([0, 0, 0], [0, 0, 0]), 'TweenScale': ([1, 1, 1], [1, 1, 1]),
    'TweenRotation': ([0, 0, 0], [0, 0, 0]), 'TweenAlpha': (1, 1),
    'TweenColor': ([1, 1, 1, 1], [1, 1, 1, 1]),
}
ANCHORS = ('leftAnchor', 'rightAnchor', 'bottomAnchor', 'topAnchor')
# The item cell forms of AddRewardToGrid that show icons only take a list of cells as their
# fourth and last argument.
ICONS_ONLY_ARGS = 4
REF_DECL = re.compile(r'(?:engine::)?Ref<\s*(?:[\w:]+)\s*>\s+([\w\s,]+?);')
SKIP_DIRS = ('uikit', 'engine')
# Members holding item cells: Ref<GuiBagItem> x; std::vector<Ref<GuiBagItem>> xs;
CELL_DECL = re.compile(r'(?:std::vector<\s*)?(?:engine::)?Ref<\s*GuiBagItem\s*>\s*>?\s+([\w\s,]+?)\s*;')


def read_headers(src, decl=None):
    """{member name} declared as a single object reference (Ref<T>) in the game's headers, or as
    what decl matches."""
    out = set()
    for f in glob.glob(os.path.join(src, '**', '*.h'), recursive=True):
        if os.path.relpath(f, src).split(os.sep)[0] in SKIP_DIRS:
            continue
        t = cd.strip_comments(open(f, encoding='utf-8', errors='replace').read())
        for m in (decl or REF_DECL).finditer(t):
            for name in m.group(1).split(','):
                name = name.strip().split('=')[0].strip()
                if re.fullmatch(r'\w+', name):
                    out.add(name)
    return out


def read_cell_members(src):
    """{class: {member}} of the members a class declares as item cells."""
    out = {}
    for f in glob.glob(os.path.join(src, '**', '*.h'), recursive=True):
        if os.path.relpath(f, src).split(os.sep)[0] in SKIP_DIRS:
            continue
        t = cd.strip_comments(open(f, encoding='utf-8', errors='replace').read())
        # each class (or struct) body up to the next one, roughly
        heads = [(m.start(), m.group(1)) for m in re.finditer(r'\b(?:class|struct)\s+(\w+)[^;{]*\{', t)]
        for (a, cls), (b, _) in zip(heads, heads[1:] + [(len(t), '')]):
            for m in CELL_DECL.finditer(t, a, b):
                for name in m.group(1).split(','):
                    name = name.strip()
                    if re.fullmatch(r'\w+', name):
                        out.setdefault(cls, set()).add(name)
    return out


def read_icons_only(path):
    return cd.read_rows(path, 'template | cell path | why')


def unmet(rows, met, what):
    """The answered rows (template, path, why) of a list beside this script that no template met."""
    return [f'* | {what}: {t} | {w} ({why})' for t, w, why in rows if (t, w) not in met]


def frame_of(by_path, where, cell):
    """True when the cell binds a quality frame: a sprite at or below the cell."""
    for r in cd.refs((cell.get('fields') or {}).get('QualSprite')):
        inside = not where or r == where or r.startswith(where + '/')
        if inside and has(by_path.get(r), 'UISprite'):
            return True
    return False


# x = FindChild(go, "item"), x = ChildOf<GuiBagItem>(go, "item"), t = go->transform()->Find("item")
BY_NAME = re.compile(r'\b(\w+)\s*=\s*[^;=]*?(ChildOf<\s*GuiBagItem\s*>|FindChildOf<\s*GuiBagItem\s*>|FindChild|Find)'
                     r'\s*\(\s*(?:[\w>().-]+\s*,\s*)?"(\w+)"\s*\)')


def cells_by_name(code, bases):
    """{class: {node name}} of the nodes a class's code takes for item cells by their names: found
    as a cell (ChildOf<GuiBagItem>), or found and then cloned as a reward cell (the object found,
    or the object of the transform found). A class takes the names its bases' code takes."""
    own = {}
    for cls, texts in code.items():
        for t in texts:
            rewards = reward_templates(t)
            for m in BY_NAME.finditer(t):
                var, how, name = m.groups()
                after = t[m.end():m.end() + 120]
                got = re.match(r'\s*\)?\s*(\w+)\s*=\s*' + var + r'\s*->\s*gameObject\s*\(', after)
                if 'GuiBagItem' in how or var in rewards or (got and got.group(1) in rewards):
                    own.setdefault(cls, set()).add(name)
    out = {}
    for cls in set(bases) | set(own):
        seen, c = set(), cls
        while c and c not in seen:
            seen.add(c)
            out.setdefault(cls, set()).update(own.get(c, ()))
            c = bases.get(c)
    return {c: n for c, n in out.items() if n}


def read_bases(src):
    """{class: its base class} from the type registrations (CORV_TYPE(Class, Base, ...))."""
    out = {}
    for f in glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True):
        t = open(f, encoding='utf-8', errors='replace').read()
        for m in re.finditer(r'CORV_TYPE(?:_NAMED)?\(\s*(\w+)\s*,\s*(?:\w+::)*(\w+)', t):
            out[m.group(1)] = m.group(2)
    return out


def judge_frames(root, templates, cell_fields, icons_only, by_name=None):
    """Item cells without their quality frame, fields of item cells bound to no cell, and nodes
    the code takes for item cells by name that carry no cell. cell_fields: {class: {json field}}
    of the fields holding item cells; icons_only: the answered (template, cell path, why);
    by_name: {class: {node name}} looked up below the class's object."""
    found, met = [], set()
    by_name = by_name or {}
    answered = {(t, w) for t, w, _ in icons_only}
    for rel, by_path, where, c in cd.components(root, templates):
        t = c.get('type')
        if t == 'GuiBagItem':
            if (rel, where) in answered:
                met.add((rel, where))
            elif not frame_of(by_path, where, c):
                found.append(f'{rel} | an item cell without its quality frame: {where}')
        fs = c.get('fields') or {}
        for name in sorted(by_name.get(t, ())):
            for w, n in by_path.items():
                if (not where or w.startswith(where + '/')) and w.rsplit('/', 1)[-1] == name and cd.cell_of(n) is None:
                    found.append(f'{rel} | a node the code takes for an item cell by its name that is no cell: '
                                 f'{w} ({t} finds "{name}")')
        for field in sorted(cell_fields.get(t, ())):
            for r in cd.refs(fs.get(field)):
                if r in by_path and cd.cell_of(by_path[r]) is None:
                    found.append(f'{rel} | a field of item cells bound to no cell: {where} {t}.{field} -> {r}')
    return found + unmet(icons_only, met, 'an icons-only cell in icons_only.txt that no template gives')


DEREF = re.compile(r'\b(\w+)\s*(?:\[[^\]]*\])?\s*->\s*(\w+)(\s*\.\s*absolute)?(\s*=[^=])?')
ALIAS_OF = re.compile(r'\b(\w+)\s*=\s*(\w+)\s*(?:\[[^\]]*\])?\s*[,;)]')
GUARDS = (re.compile(r'\bif\s*\(\s*!?\s*(\w+)\b'), re.compile(r'!\s*(\w+)\b'),
          re.compile(r'\b(\w+)\s*(?:&&|\|\||\?|==|!=)'), re.compile(r'(?:&&|\|\||\()\s*(\w+)\s*\)'),
          re.compile(r'\bbool\s*\(\s*(\w+)\s*\)'))


def derefs(text):
    """{name: {what follows name->}}: methods and members read through each name; an anchor's
    offset shows as "leftAnchor.absolute", a member assigned as "from=" and "to="."""
    out = {}
    for m in DEREF.finditer(text):
        what = m.group(2) + ('.absolute' if m.group(3) else '') + ('=' if m.group(4) else '')
        out.setdefault(m.group(1), set()).add(what)
    return out


def aliases(text):
    """{member: {names text reads it through}}: a local copied from it (Ref<T> a = member,
    b = other;) and the loop variable of a range-for over it."""
    out = {}
    for m in ALIAS_OF.finditer(text):
        out.setdefault(m.group(2), set()).add(m.group(1))
    for m in cd.RANGE_FOR.finditer(text):
        over = m.group(2)
        ns = re.findall(r'\w+', over) if over.startswith('{') else [re.findall(r'\w+', over)[-1]]
        for n in ns:
            out.setdefault(n, set()).add(m.group(1))
    return out


def guards(text):
    got = set()
    for g in GUARDS:
        got.update(g.findall(text))
    return got


def functions(text):
    """The bodies of the functions a file defines, roughly: from each definition's head to the
    next one."""
    heads = [m.start() for m in re.finditer(r'^[^\n;{}]*?\b\w+::~?\w+\s*\([^;{}]*\)\s*(?:const\s*)?'
                                            r'(?:noexcept\s*)?(?:override\s*)?(?::[^;{}]*)?\{', text, re.M)]
    heads.append(len(text))
    return [text[a:b] for a, b in zip(heads, heads[1:])]


def reward_templates(text):
    """The first arguments of AddRewardToGrid calls that are not of an icons-only form."""
    out = set()
    for m in re.finditer(r'AddRewardToGrid\s*\(', text):
        depth, i, args, cur = 1, m.end(), [], ''
        while i < len(text) and depth:
            ch = text[i]
            if ch in '([{':
                depth += 1
            elif ch in ')]}':
                depth -= 1
            if depth == 1 and ch == ',':
                args.append(cur)
                cur = ''
            elif depth:
                cur += ch
            i += 1
        args.append(cur)
        if len(args) == ICONS_ONLY_ARGS:
            continue
        first = re.match(r'\s*(\w+)', args[0])
        if first:
            out.add(first.group(1))
    return out


def carried(fields, code, ref_members):
    """{class: {kind: {json field}}} of what each class's code does with its fields."""
    out = {}
    for cls, texts in code.items():
        members = fields.get(cls, {})
        kinds = {k: set() for k in ('tween', 'anchor', 'fit', 'link', 'reward', 'set', 'sized')}
        tested = set()
        for t in texts:
            tested |= guards(t)
        for t in texts:
            rewards = reward_templates(t)
            reads, alias = derefs(t), aliases(t)
            # A widget sized by a label's width (bg->SetWidth(label->width() + 65)).
            sizers = set(re.findall(r'SetWidth\s*\(\s*(\w+)\s*->\s*width\s*\(\s*\)', t))
            # A label the code writes the link table's text into (label->SetText(... ->LINK ...),
            # or a helper's SetText(label, ... ->LINK ...)).
            linked = set(re.findall(r'\b(\w+)\s*->\s*SetText\s*\([^;]*->\s*LINK\b', t))
            linked |= set(re.findall(r'\bSetText\s*\(\s*(\w+)\s*,[^;]*->\s*LINK\b', t))
            for member, field in members.items():
                if member not in t:
                    continue
                names = {member} | alias.get(member, set())
                got = set().union(*(reads.get(n, set()) for n in names))
                if got & {'PlayForward', 'PlayReverse', 'Play', 'Toggle'} and \
                        not got & {'from=', 'to=', 'SetStartToCurrentValue', 'SetEndToCurrentValue'}:
                    kinds['tween'].add(field)
                for a in ANCHORS:
                    if a + '.absolute' in got:
                        kinds['anchor'].add((field, a))
                if 'ResizeCollider' in got:
                    kinds['fit'].add(field)
                if member in rewards:
                    kinds['reward'].add(field)
                if names & sizers:
                    kinds['sized'].add(field)
                if member in linked:
                    kinds['link'].add(field)
                # Dereferenced with no test of it anywhere in the class.
                if member in ref_members and reads.get(member) and member not in tested:
                    kinds['set'].add(field)
        if any(kinds.values()):
            out[cls] = kinds
    return out


def cross_reads(all_text, fields):
    """{member} that code outside the declaring class dereferences through another object
    (x->member->...) without testing x->member first."""
    read = set(re.findall(r'->\s*(\w+)\s*->', all_text))
    tested = set(re.findall(r'!\s*\w+\s*->\s*(\w+)\b', all_text))
    tested |= set(re.findall(r'\bif\s*\(\s*\w+\s*->\s*(\w+)\s*\)', all_text))
    tested |= set(re.findall(r'\w+\s*->\s*(\w+)\s*(?:&&|\|\||\?|\))', all_text))
    members = {m for table in fields.values() for m in table}
    return (read - tested) & members


def vec(v, n):
    if isinstance(v, (int, float)):
        return [float(v)]
    if isinstance(v, dict):
        v = [v.get(k, 0) for k in ('x', 'y', 'z', 'w', 'r', 'g', 'b', 'a') if k in v]
    return [float(x) for x in (v or [])][:n] if isinstance(v, list) else None


def tween_ends(c):
    t = c.get('type')
    fs = c.get('fields') or {}
    d_from, d_to = TWEEN_DEFAULTS[t]
    n = 1 if isinstance(d_from, (int, float)) else len(d_from)
    return vec(fs.get('from', d_from), n), vec(fs.get('to', d_to), n)


def under_scroll_view(by_path, path):
    parts = path.split('/')
    for i in range(len(parts) - 1, 0, -1):
        node = by_path.get('/'.join(parts[:i]))
        if node and any(x.get('type') == 'UIScrollView' for x in cd.comps(node)):
            return True
    return False


def has(node, t):
    return node is not None and any(x.get('type') == t for x in cd.comps(node))


def label_text(node):
    for x in cd.comps(node):
        if x.get('type') in ('UILabel', 'RichText'):
            return str((x.get('fields') or {}).get('mText', ''))
    return ''


def link_faults(rel, by_path, where, why):
    """A finger follows a label's link through a link trigger with a collider on the label, or
    through a button the label is the caption of (a collider and a tap on an object above it)."""
    node = by_path.get(where)
    if has(node, 'BoxCollider') and has(node, 'UrlTrigger'):
        return []
    parts = where.split('/')
    for i in range(len(parts) - 1, 0, -1):
        up = by_path.get('/'.join(parts[:i]))
        if has(up, 'BoxCollider') and any(has(up, t) for t in ('UIButton', 'UIEventListener', 'UrlTrigger')):
            return []
    lacking = [t for t in ('BoxCollider', 'UrlTrigger') if not has(node, t)]
    return [f'{rel} | a label carrying a link a finger cannot follow: {where} {why} (no {", ".join(lacking)})']


def sized_faults(rel, by_path, target, why):
    node = by_path.get(target)
    label = next((x for x in cd.comps(node) if x.get('type') == 'UILabel'), None) if node else None
    if label is None:
        return [f'{rel} | a label listed in sized.txt that is no label: {target} ({why})']
    if (label.get('fields') or {}).get('mOverflow') != 2:
        return [f'{rel} | a label something is sized by that does not take its text\'s size: {target} ({why})']
    return []


def ref_kinds(value):
    """(path, component type or None) of each reference a field holds."""
    if isinstance(value, dict) and 'ref' in value:
        yield value['ref'], value.get('component')
    elif isinstance(value, list):
        for v in value:
            yield from ref_kinds(v)


def judge(root, templates, drive, sized_rules, scene_rules, cross):
    found = []
    met = set()
    for rel, by_path, where, c in cd.components(root, templates):
        t = c.get('type')
        fs = c.get('fields') or {}
        if t in ('UILabel', 'RichText') and '[url=' in str(fs.get('mText', '')):
            found += link_faults(rel, by_path, where, 'in its template')
        for what, why in sized_rules:
            cls, _, rest = what.partition('.')
            field, _, below = rest.partition('/')
            if cls != t:
                continue
            for r in cd.refs(fs.get(field)):
                met.add(what)
                found += sized_faults(rel, by_path, r + '/' + below if below else r, why)
        for what, why in scene_rules:
            cls, _, field = what.partition('.')
            if cls == t:
                met.add(what)
                if not list(cd.refs(fs.get(field))):
                    found.append(f'{rel} | a reference its code reads left empty: {where} {t}.{field} ({why})')
        kinds = drive.get(t) or {}
        for field, anchor in sorted(kinds.get('anchor', ())):
            for r in cd.refs(fs.get(field)):
                target = by_path.get(r)
                w = next((x for x in cd.comps(target) if x.get('type') in ('UIWidget', 'UISprite', 'UILabel',
                                                                                 'UITexture', 'UIPanel')), None) if target else None
                a = ((w.get('fields') or {}).get(anchor) or {}) if w else {}
                if not (isinstance(a, dict) and list(cd.refs(a.get('target')))):
                    found.append(f'{rel} | an anchor the code moves that has no target: {where} {t}.{field} -> {r} '
                                 f'{anchor}')
        for field in sorted(kinds.get('fit', ())):
            for r in cd.refs(fs.get(field)):
                target = by_path.get(r)
                if target is None:
                    continue
                if not has(target, 'BoxCollider'):
                    found.append(f'{rel} | a label whose touch area the code fits without a collider: '
                                 f'{where} {t}.{field} -> {r}')
                elif under_scroll_view(by_path, r) and not has(target, 'UIDragScrollView'):
                    found.append(f'{rel} | a label in a scroll view whose touch area does not drag it: '
                                 f'{where} {t}.{field} -> {r}')
        for field in sorted(kinds.get('sized', ())):
            for r in cd.refs(fs.get(field)):
                if has(by_path.get(r), 'UILabel'):  # a picture sized by keeps its own size
                    found += sized_faults(rel, by_path, r, f'{t} sizes a widget by {t}.{field}')
        for field in sorted(kinds.get('link', ())):
            for r in cd.refs(fs.get(field)):
                found += link_faults(rel, by_path, r, f'({t}.{field} writes links)')
        for field in sorted(kinds.get('reward', ())):
            for r in cd.refs(fs.get(field)):
                cell = cd.cell_of(by_path.get(r))
                if cell is not None and not any(x in by_path for x in cd.refs((cell.get('fields') or {}).get('QualSprite'))):
                    found.append(f'{rel} | a reward cell without its quality frame: {where} {t}.{field} -> {r}')
        for field in sorted(set(kinds.get('set', ())) | (_ALL_FIELDS.get(t, set()) & cross)):
            if field in fs and fs.get(field) is not None:
                continue
            found.append(f'{rel} | a reference its code reads left empty: {where} {t}.{field}')
    for what, why in sized_rules + scene_rules:
        if what not in met:
            found.append(f'* | a rule of the template check that no template gives: {what} ({why})')
    return sorted(set(found))


# What the code shows, plays, lays out and leaves unset (the objects, tweens, lists and fields below).

TWEEN_TYPES = tuple(TWEEN_DEFAULTS)
# A tween of a widget's colour or alpha changes the widget (or panel) on its own object.
TWEEN_WIDGETS = {'TweenAlpha': ('UIWidget', 'UISprite', 'UILabel', 'UITexture', 'UIPanel', 'RichText', 'UI2DSprite'),
                 'TweenColor': ('UIWidget', 'UISprite', 'UILabel', 'UITexture', 'RichText', 'UI2DSprite')}
# Every way the code sets a tween going: each play form, a reset that starts it over, switching it on.
PLAY_WAYS = re.compile(r'->\s*(?:PlayForward|PlayReverse|Play|Toggle|ResetToBeginning|SetEnabled\s*\(\s*true|'
                       r'enabled\s*=\s*true)\b')
BOTH_WAYS = re.compile(r'->\s*(?:Toggle\s*\(|Play\s*\(\s*(?!true\s*\)|\))[^)]+\))')
# What turns an object on the screen (a spinner, a fold arrow): what it points at must draw.
TURNS = re.compile(r'\s*->\s*transform\(\)\s*->\s*(?:SetLocalEulerAngles|SetEulerAngles|SetLocalRotation|SetRotation|Rotate'
                   r'|localEulerAngles|eulerAngles|localRotation|rotation)\b')
# The calls that show or hide what they are given first.
SHOWERS = r'(?:\bShow\w*|\bSetActive\w*|\bSetVisible|\bShown|\bSetShown|\bHide\w*)'
# The calls that make rows from a template object.
CLONERS = r'(?:Instantiate|AddChild|Clone\w*|Generate\w*|CreateRow\w*|SpawnRow\w*|MakeRow\w*|GrowRow\w*)'
# Calls that fill a member handed to them (Find(*this, page), Bind(x, "name")).
FILLERS = r'(?:Find\w*|Bind\w*|Collect\w*|Fill\w*|Gather\w*|Load\w*|Make\w*|Build\w*|Init\w*|Get\w*|Resolve\w*)'
REF_ANY = re.compile(r'(?:std::vector<\s*)?(?:std::array<\s*)?(?:engine::)?Ref<\s*[\w:]+\s*>\s*(?:,\s*\w+\s*)?>?\s+'
                     r'([\w\s,]+?)\s*(?:=[^;]*|\{[^;]*\})?;')


def read_ref_members(src):
    """{member} declared in the game's headers as an object reference or a list of them."""
    return read_headers(src, REF_ANY)


def only_shown(texts, member):
    """True when the code does nothing with a member but show, hide or turn it (and test whether
    it is there or shown): then what it points at must show something of its own."""
    shown = False
    e = re.escape(member)
    for t in texts:
        for m in re.finditer(r'\b' + e + r'\b(?:\s*\[[^\]]*\])?', t):
            before, after = t[max(0, m.start() - 80):m.start()], t[m.end():m.end() + 80]
            if before.endswith('"') or before.endswith('.') or re.search(r'(?:->|::)\s*$', before):
                continue  # a text, another object's member, or the registration
            if re.match(r'\s*->\s*(?:gameObject\(\)\s*->\s*)?(?:SetActive|activeSelf|activeInHierarchy)\b', after):
                shown = True
                continue
            if TURNS.match(after):
                shown = True
                continue
            # Taken out into a local (GameObject* r = Runner.get()): what the code does with the
            # local in the lines that follow.
            local = re.search(r'\b(\w+)\s*=\s*$', before)
            if local and re.match(r'\s*\.\s*get\s*\(\s*\)', after):
                uses = re.findall(r'\b' + re.escape(local.group(1)) + r'\b\s*(->\s*\w+|[^\w\s])',
                                  t[m.end():m.end() + 400])
                derefs = [u for u in uses if u.startswith('->')]
                if derefs and all(re.match(r'->\s*(?:SetActive|activeSelf|activeInHierarchy)$', u) for u in derefs):
                    shown = True
                    continue
            if re.search(SHOWERS + r'\s*\(\s*\*?$', before) and re.match(r'\s*(?:->\s*gameObject\(\)\s*)?[,)]', after):
                shown = True
                continue
            if re.search(r'\bif\s*\(\s*!?\s*$', before) and re.match(r'\s*\)', after) or \
                    re.match(r'\s*(?:&&|\|\|)', after) or re.search(r'(?:&&|\|\|)\s*!?$', before):
                continue
            return False
    return shown


def faced(texts, member):
    """True when the code tints, sizes or turns a member (an arrow turned and coloured by the
    sign of a change): a sprite it does that to must name a picture."""
    e = re.escape(member)
    handled = False
    for t in texts:
        for m in re.finditer(r'\b' + e + r'\b', t):
            before, after = t[max(0, m.start() - 80):m.start()], t[m.end():m.end() + 80]
            if before.endswith('"') or before.endswith('.') or re.search(r'(?:->|::)\s*$', before):
                continue
            if re.match(r'\s*->\s*(?:SetColor|SetWidth|SetHeight|SetDimensions)\s*\(', after) or TURNS.match(after):
                handled = True
                continue
            if re.search(r'\bif\s*\(\s*!?\s*$', before) and re.match(r'\s*\)', after):
                continue  # a test whether it is there
            # The code gives it its picture, or hands it on to what may.
            if re.match(r'\s*->\s*(?:SetSpriteName|SetAtlas|spriteName|MakePixelPerfect)\b', after) or \
                    re.search(r'[(,]\s*$', before) or re.match(r'\s*(?:=[^=]|\.\s*get\b)', after):
                return False
    return handled


def played(texts, member):
    """'once' when the code sets a tween member going in one direction, 'both' when it plays it
    both ways (forward and back, a toggle, or a play whose direction is a value), or None."""
    ways = set()
    for t in texts:
        # the member itself, or a local copied from it or looping over it
        e = '(?:' + '|'.join(re.escape(n) for n in sorted({member} | _aliases_of(t).get(member, set()))) + ')'
        for m in re.finditer(r'\b' + e + r'\b\s*(?:\[[^\]]*\]\s*)?(->[^;]*)', t):
            tail = m.group(1)[:80]
            if PLAY_WAYS.match(tail):
                ways.add('play')
            if re.match(r'->\s*PlayForward', tail):
                ways.add('fwd')
            if re.match(r'->\s*PlayReverse', tail):
                ways.add('rev')
            if BOTH_WAYS.match(tail):
                ways.add('both')
        for helper in _BOTH_WAY_HELPERS:
            if re.search(r'\b' + helper + r'\s*\([^;]*\b' + e + r'\b', t):
                ways.update(('play', 'both'))
        for helper in _ONCE_HELPERS:
            if re.search(r'\b' + helper + r'\s*\(\s*' + e + r'\b\s*(?:\[[^\]]*\]\s*)?[,)]', t):
                ways.add('play')
    if 'both' in ways or {'fwd', 'rev'} <= ways:
        return 'both'
    return 'once' if ways else None


_BOTH_WAY_HELPERS = set()
_ONCE_HELPERS = set()
_ALIASES = {}


def _aliases_of(text):
    if text not in _ALIASES:
        _ALIASES[text] = aliases(text)
    return _ALIASES[text]


def tween_helpers(all_text):
    """(both, once): functions that take a tween and play it both ways (a fold helper given the
    state), and those that only set it going (a restart helper)."""
    both, once = set(), set()
    for m in re.finditer(r'\b(\w+)\s*\(([^;{})]*(?:Tween\w*|UITweener|\bTw)\s*(?:>\s*&?|\*|&)\s*(\w+)[^;{})]*)\)\s*'
                         r'(?:const\s*)?\{', all_text):
        if m.group(1) in ('if', 'for', 'while', 'switch'):
            continue
        body = all_text[m.end():m.end() + 600]
        p = re.escape(m.group(3))
        if re.search(r'\b' + p + r'\s*' + BOTH_WAYS.pattern, body) or (
                re.search(r'\b' + p + r'\s*->\s*PlayForward', body) and re.search(r'\b' + p + r'\s*->\s*PlayReverse', body)):
            both.add(m.group(1))
        elif re.search(r'\b' + p + r'\s*' + PLAY_WAYS.pattern, body):
            once.add(m.group(1))
    return both, once - both


def enabled(c):
    return c.get('enabled', True) is not False


def judge_tweens(root, templates, plays, on_show=()):
    """Every template tween carries two different ends and lies where it changes something; a
    tween the code sets going on an event (played once, or both ways as a fold) starts still,
    unless its page plays it as the page shows (on_show: (template, path, why) of those).
    plays: {class: {json field: 'once' or 'both'}}."""
    found, met = [], set()
    opens = {(t, w) for t, w, _ in on_show}
    how = {'both': 'a tween the code plays both ways that plays by itself on show',
           'once': 'a tween the code plays on an event that plays by itself on show'}
    for rel, by_path, where, c in cd.components(root, templates):
        t = c.get('type')
        if t in TWEEN_TYPES:
            fs = c.get('fields') or {}
            if 'from' not in fs or 'to' not in fs:
                found.append(f'{rel} | a tween without both its ends: {where} {t}')
            else:
                a, b = tween_ends(c)
                if a == b:
                    found.append(f'{rel} | a tween whose ends are one: {where} {t}')
            need = TWEEN_WIDGETS.get(t)
            if need and not any(x.get('type') in need for x in cd.comps(by_path[where])):
                found.append(f'{rel} | a tween on an object without the widget it changes: {where} {t}')
        fs = c.get('fields') or {}
        for field, way in sorted(plays.get(t, {}).items()):
            for r, kind in ref_kinds(fs.get(field)):
                target = by_path.get(r)
                for tw in (x for x in cd.comps(target) if x.get('type') in TWEEN_TYPES and kind in (None, x.get('type'))) \
                        if target else ():
                    if (rel, r) in opens:
                        met.add((rel, r))
                    elif enabled(tw):
                        found.append(f'{rel} | {how[way]}: {where} {t}.{field} -> {r} {tw.get("type")}')
    return found + unmet(on_show, met, 'a tween in plays_on_show.txt that the code does not play')


def judge_shown(root, templates, shown, answered):
    """Objects the code only shows and hides that show nothing (no widget, nothing below), and
    sprites it only shows that name no picture. answered: (template, path, why) of the objects
    meant empty (a holder the code fills, an anchor)."""
    found, met = [], set()
    keys = {(t, w) for t, w, _ in answered}
    for rel, by_path, where, c in cd.components(root, templates):
        t = c.get('type')
        fs = c.get('fields') or {}
        for field in sorted(shown.get(t, ())):
            for r in cd.refs(fs.get(field)):
                node = by_path.get(r)
                if node is None:
                    continue
                if (rel, r) in keys:
                    met.add((rel, r))
                    continue
                if not cd.comps(node) and not node.get('children'):
                    found.append(f'{rel} | an object the code shows that shows nothing: {where} {t}.{field} -> {r}')
                sprite = next((x for x in cd.comps(node) if x.get('type') == 'UISprite'), None)
                if sprite is not None and not (sprite.get('fields') or {}).get('mSpriteName'):
                    found.append(f'{rel} | a sprite the code shows that names no picture: {where} {t}.{field} -> {r}')
    return found + unmet(answered, met, 'an object in shown_empty.txt that no template gives')


CAPTION_ROW = re.compile(r'\{\s*"([\w/]+)"\s*,\s*"\w+"\s*,\s*"\w+"\s*\}')


def caption_rows(code):
    """{class: {name}} of the captions a class writes from a table of (object name, group, key)
    rows, each object found by its name below the class's object."""
    out = {}
    for cls, texts in code.items():
        for t in texts:
            if not re.search(r'FindDeep\s*\(\s*\w+\.\w+', t) or not re.search(r'Language\s*\(\s*\w+\.\w+\s*,\s*\w+\.\w+', t):
                continue
            for m in CAPTION_ROW.finditer(t):
                out.setdefault(cls, set()).add(m.group(1))
    return out


def judge_captions(root, templates, rows):
    found = []
    for rel, by_path, where, c in cd.components(root, templates):
        for name in sorted(rows.get(c.get('type'), ())):
            first, _, below = name.partition('/')
            hits = [w for w in by_path if (not where or w.startswith(where + '/')) and w.rsplit('/', 1)[-1] == first]
            ok = False
            for w in hits:
                base = w + '/' + below if below else w
                if any((p == base or p.startswith(base + '/')) and any(x.get('type') == 'UILabel' for x in cd.comps(n))
                       for p, n in by_path.items()):
                    ok = True
            if not ok:
                found.append(f'{rel} | a caption the code writes by name that the template does not carry: '
                             f'{where} {c.get("type")} "{name}"')
    return found


def row_templates(code, fields, bases=None):
    """{class: {json field}} of the fields whose object the code makes rows from; a class derived
    from one (bases: {class: base}) makes them too, its templates carrying the base's fields."""
    out = {}
    for cls, texts in code.items():
        for member, field in fields.get(cls, {}).items():
            e = re.escape(member)
            if any(re.search(r'\b' + CLONERS + r'\s*(?:<[^>]*>)?\s*\([^;]*?\b' + e + r'\b', t) for t in texts):
                out.setdefault(cls, set()).add(field)
    for cls in list(bases or {}):
        for base in list(out):
            if cls != base and _derives(cls, base, bases):
                out.setdefault(cls, set()).update(out[base])
    return out


def judge_grids(root, templates, rows):
    """A grid or table that lays out the hidden row template its code makes rows from takes a slot
    for it: the rows start one slot in."""
    found = []
    for rel, by_path, where, c in cd.components(root, templates):
        fs = c.get('fields') or {}
        for field in sorted(rows.get(c.get('type'), ())):
            for r in cd.refs(fs.get(field)):
                node, parent = by_path.get(r), r.rpartition('/')[0] if '/' in r else ''
                if node is None or node.get('active', True) or parent not in by_path:
                    continue
                for lay in cd.comps(by_path[parent]):
                    if lay.get('type') in ('UIGrid', 'UITable') and not (lay.get('fields') or {}).get('hideInactive'):
                        found.append(f'{rel} | a list that lays out its hidden row template: {parent} {lay.get("type")} '
                                     f'({c.get("type")}.{field} -> {r})')
    return found


def param_names(head):
    return [re.findall(r'(\w+)\s*(?:=[^,]*)?$', p.strip())[0] if re.findall(r'(\w+)\s*(?:=[^,]*)?$', p.strip()) else ''
            for p in split_args(head)]


def split_args(text):
    out, depth, cur = [], 0, ''
    for ch in text:
        if ch in '(<[{':
            depth += 1
        elif ch in ')>]}':
            depth -= 1
        if ch == ',' and depth == 0:
            out.append(cur)
            cur = ''
        else:
            cur += ch
    if cur.strip():
        out.append(cur)
    return out


def slot_labels(code, fields):
    """{class: {(slots field, labels field)}}: lists whose i-th slot the code hides while it writes
    the i-th label of the other, without hiding that label: the label must lie in its slot. Read
    in a function of the class's members, or of its parameters and then at its calls."""
    def pairs_in(body):
        hidden = set(re.findall(r'\b(\w+)\s*\[\s*\w+\s*\]\s*->\s*(?:gameObject\(\)\s*->\s*)?SetActive\s*\(', body))
        hidden |= set(re.findall(r'At\(\s*(\w+)\s*,\s*\w+\s*\)\s*->\s*(?:gameObject\(\)\s*->\s*)?SetActive\s*\(', body))
        for m in re.finditer(SHOWERS + r'\s*\(\s*(?:At\(\s*(\w+)\s*,\s*\w+\s*\)|(\w+)\s*\[\s*\w+\s*\])', body):
            hidden.add(m.group(1) or m.group(2))
        written = set(re.findall(r'\b(\w+)\s*\[\s*\w+\s*\]\s*->\s*SetText\s*\(', body))
        written |= set(re.findall(r'\bSet\w*\s*\(\s*At\(\s*(\w+)\s*,\s*\w+\s*\)', body))
        return {(a, b) for a in hidden for b in written - hidden if a != b}
    out = {}
    for cls, texts in code.items():
        members = fields.get(cls, {})
        got = set()
        for t in texts:
            for body in functions(t):
                head = re.match(r'[^\n;{}]*?\b\w+::(\w+)\s*\(([^;{}]*)\)', body)
                ps = param_names(head.group(2)) if head else []
                for a, b in set().union(*(pairs_in(loop) for loop in loops(body))):
                    if a in members and b in members:
                        got.add((members[a], members[b]))
                    elif a in ps and b in ps and head:
                        ia, ib = ps.index(a), ps.index(b)
                        for call in re.finditer(r'\b' + head.group(1) + r'\s*\(', '\n'.join(texts)):
                            args = split_args(call_args('\n'.join(texts), call.end()))
                            if len(args) > max(ia, ib):
                                x, y = args[ia].strip(), args[ib].strip()
                                if x in members and y in members:
                                    got.add((members[x], members[y]))
        if got:
            out[cls] = got
    return out


def loops(body):
    """The bodies of the for loops in a function: a slot and its label go together where one loop
    hides the one and writes the other."""
    out = []
    for m in re.finditer(r'\bfor\s*\(', body):
        head = call_args(body, m.end())
        i = m.end() + len(head) + 1
        rest = body[i:].lstrip()
        if rest.startswith('{'):
            depth, j = 0, 0
            for j, ch in enumerate(rest):
                depth += {'{': 1, '}': -1}.get(ch, 0)
                if depth == 0:
                    break
            out.append(rest[:j + 1])
        else:
            out.append(rest.split(';', 1)[0])
    return out


def call_args(text, i):
    depth, j = 1, i
    while j < len(text) and depth:
        depth += {'(': 1, ')': -1}.get(text[j], 0)
        j += 1
    return text[i:j - 1]


def judge_slot_labels(root, templates, pairs):
    found = []
    for rel, by_path, where, c in cd.components(root, templates):
        fs = c.get('fields') or {}
        for slots, labels in sorted(pairs.get(c.get('type'), ())):
            a, b = list(cd.refs(fs.get(slots))), list(cd.refs(fs.get(labels)))
            for i, (s, l) in enumerate(zip(a, b)):
                if not (l == s or l.startswith(s + '/')):
                    found.append(f'{rel} | a label outside the slot the code hides: {where} {c.get("type")}.{labels}[{i}] '
                                 f'-> {l} is not in {c.get("type")}.{slots}[{i}] -> {s}')
    return found


def unset_fields(src, fields, code, ref_members, templates, root):
    """(class, json field) of the reference fields of the classes that ship in a template or scene
    that no template or scene carrying the class sets and no code assigns."""
    bases = read_bases_cached(src)
    carried_types, set_fields = set(), {}
    for rel, by_path, where, c in cd.components(root, templates):
        carried_types.add(c.get('type'))
        for k, v in (c.get('fields') or {}).items():
            if list(cd.refs(v)):
                set_fields.setdefault(c.get('type'), set()).add(k)
    files = [f for f in glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True) +
             glob.glob(os.path.join(src, '**', '*.h'), recursive=True)
             if os.path.relpath(f, src).split(os.sep)[0] not in SKIP_DIRS]
    all_text = '\n'.join(cd.strip_comments(open(f, encoding='utf-8', errors='replace').read()) for f in files)
    # The names the code assigns, fills through a list's members, or hands to a call that fills it.
    given = set(re.findall(r'(?<![\w"])(\w+)\s*(?:\[[^\]]*\]\s*)?=(?!=)', all_text))
    given |= set(re.findall(r'\b(\w+)\s*(?:\.|->)\s*(?:push_back|emplace_back|assign|insert|resize|reset)\s*\(', all_text))
    for m in re.finditer(r'\b' + FILLERS + r'\s*\(([^;]*?)\)\s*;', all_text):
        given |= set(re.findall(r'(?:^|,)\s*\*?\s*(\w+)\s*(?=,|$)', m.group(1)))
    given |= set(re.findall(r'&\s*(\w+)\b(?!\s*\))', re.sub(r'&\s*\w+::\w+', '', all_text)))
    out = []
    for cls, table in sorted(fields.items()):
        kin = {cls} | {c for c in bases if _derives(c, cls, bases)}
        if not kin & carried_types:
            continue
        for member, field in sorted(table.items()):
            if member not in ref_members or any(field in set_fields.get(k, ()) for k in kin):
                continue
            if member in given:
                continue
            out.append((cls, field))
    return out


_BASES = {}


def read_bases_cached(src):
    if src not in _BASES:
        _BASES[src] = read_bases(src)
    return _BASES[src]


def _derives(c, base, bases):
    seen = set()
    while c and c not in seen:
        seen.add(c)
        if c == base:
            return True
        c = bases.get(c)
    return False


def judge_unset(unset, answered):
    found = []
    keys = {w: why for w, why in answered}
    for cls, field in unset:
        if f'{cls}.{field}' not in keys:
            found.append(f'* | a reference no template and no code sets: {cls}.{field}')
    for w, why in answered:
        if tuple(w.split('.', 1)) not in set(unset):
            found.append(f'* | a field in unset.txt that is set or gone: {w} ({why})')
    return found


# {class: {json field}} of the classes read, for the fields other classes dereference.
_ALL_FIELDS = {}


def reads_value(texts, member):
    pat = re.compile(r'\b' + re.escape(member) + r'\s*->\s*value\s*\(\s*\)')
    return any(pat.search(t) for t in texts)


def handler_reads_current(texts, cls, method):
    head = re.compile(r'\b' + re.escape(cls) + '::' + re.escape(method) + r'\s*\([^)]*\)\s*(?:const\s*)?\{')
    for t in texts:
        for m in head.finditer(t):
            end = t.find('\n}', m.end())
            if re.search(r'UIToggle::current\s*->\s*value\s*\(', t[m.end():end if end >= 0 else None]):
                return True
    return False


def draws(node):
    """A widget that shows something: a sprite that names its picture, or any other widget."""
    for c in cd.comps(node or {}):
        t = c.get('type')
        if t == 'UISprite' and (c.get('fields') or {}).get('mSpriteName'):
            return True
        if t in cd.WIDGETS and t not in ('UISprite', 'UIWidget'):
            return True
    return False


def tickless(node, by_path):
    """A toggle of no group that shows nothing of its state: no tick (activeSprite) that draws a
    picture, and no objects it switches."""
    by_type = {c.get('type'): c for c in cd.comps(node)}
    toggle = by_type.get('UIToggle')
    if toggle is None:
        return False
    fs = toggle.get('fields') or {}
    ticked = any(draws(by_path.get(r)) for r in cd.refs(fs.get('activeSprite')))
    return not fs.get('group') and not ticked and 'UIToggledObjects' not in by_type


def judge_ticks(root, templates, fields, code):
    found = set()
    for rel, by_path, where, c in cd.components(root, templates):
        cls, fs = c.get('type'), c.get('fields') or {}
        if cls == 'UIToggle' and tickless(by_path[where], by_path):
            for e in fs.get('onChange') or []:
                target, method = (e.get('target') or {}).get('component'), e.get('method')
                if target and method and handler_reads_current(code.get(target, []), target, method):
                    found.add(f'{rel} | a tick box whose tick never shows: {where} ({target}.{method} reads it)')
        members = {f: m for m, f in fields.get(cls, {}).items()}
        for f, v in fs.items():
            if f in members and reads_value(code.get(cls, []), members[f]):
                for r in cd.refs(v):
                    if r in by_path and tickless(by_path[r], by_path):
                        found.add(f'{rel} | a tick box whose tick never shows: {r} ({cls}.{f} reads it)')
    return sorted(found)


def run(root, here):
    src = os.path.join(root, 'src')
    fields, code = cd.read_code(src)
    _ALL_FIELDS.clear()
    for cls, table in fields.items():
        _ALL_FIELDS[cls] = set(table.values())
    files = [f for f in glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True)
             if os.path.relpath(f, src).split(os.sep)[0] not in SKIP_DIRS]
    all_text = '\n'.join(cd.strip_comments(open(f, encoding='utf-8', errors='replace').read()) for f in files)
    refs = read_headers(src)
    drive = carried(fields, code, refs)
    read = cross_reads(all_text, fields)
    cross = {fields[c][m] for c in fields for m in fields[c] if m in read and m in refs}
    cell_members = read_cell_members(src)
    cell_fields = {cls: {fields[cls][m] for m in ms if m in fields.get(cls, {})} for cls, ms in cell_members.items()}
    templates = cd.templates_of(root)
    found = judge(root, templates, drive, cd.read_bound(os.path.join(here, 'sized.txt')),
                  cd.read_bound(os.path.join(here, 'scene_fields.txt')), cross)
    found += judge_frames(root, templates, cell_fields, read_icons_only(os.path.join(here, 'icons_only.txt')),
                          cells_by_name(code, read_bases(src)))
    both_helpers, once_helpers = tween_helpers(all_text)
    _BOTH_WAY_HELPERS.clear()
    _BOTH_WAY_HELPERS.update(both_helpers)
    _ONCE_HELPERS.clear()
    _ONCE_HELPERS.update(once_helpers)
    # Only the fields a template binds matter; reading the code for those alone keeps the check quick.
    bound = {}
    for _, _, _, c in cd.components(root, templates):
        for k, v in (c.get('fields') or {}).items():
            if isinstance(v, (dict, list)) and list(cd.refs(v)):
                bound.setdefault(c.get('type'), set()).add(k)
    plays, shown = {}, {}
    for cls, table in fields.items():
        kin = {c for c in bound if c == cls or _derives(c, cls, read_bases_cached(src))}
        want = set().union(*(bound[c] for c in kin)) if kin else set()
        for m, f in table.items():
            if f not in want:
                continue
            way = played(code.get(cls, []), m)
            if way:
                plays.setdefault(cls, {})[f] = way
            if only_shown(code.get(cls, []), m) or faced(code.get(cls, []), m):
                shown.setdefault(cls, set()).add(f)
    for cls in list(plays) + list(shown):
        for c in read_bases_cached(src):
            if c != cls and _derives(c, cls, read_bases_cached(src)):
                for f, way in plays.get(cls, {}).items():
                    mine = plays.setdefault(c, {})
                    mine[f] = 'both' if 'both' in (way, mine.get(f)) else way
                shown.setdefault(c, set()).update(shown.get(cls, ()))
    found += judge_tweens(root, templates, plays, cd.read_rows(os.path.join(here, 'plays_on_show.txt'),
                                                              'template | path | why'))
    found += judge_shown(root, templates, shown, cd.read_rows(os.path.join(here, 'shown_empty.txt'), 'template | path | why'))
    found += judge_captions(root, templates, caption_rows(code))
    found += judge_grids(root, templates, row_templates(code, fields, read_bases_cached(src)))
    found += judge_slot_labels(root, templates, slot_labels(code, fields))
    found += judge_unset(unset_fields(src, fields, code, read_ref_members(src), templates, root),
                         cd.read_bound(os.path.join(here, 'unset.txt')))
    found += judge_ticks(root, templates, fields, code)
    return sorted(set(found))


KINDS = ('a tween the code plays', 'an anchor the code moves', 'a label whose touch area', 'a label in a scroll view',
         'a label something is sized', 'a label listed in sized', 'a label carrying a link', 'a reward cell',
         'a reference its code reads', 'a rule of the template check', 'an item cell without its quality',
         'a field of item cells', 'an icons-only cell', 'a node the code takes for an item cell',
         'a tween without both', 'a tween whose ends', 'a tween on an object', 'a tween the code plays both',
         'a tween the code plays on an event', 'a tween in plays_on_show',
         'an object the code shows', 'a sprite the code shows', 'an object in shown_empty', 'a caption the code writes',
         'a list that lays out', 'a label outside the slot', 'a reference no template', 'a field in unset.txt',
         'a tick box whose tick')


def check(root, open_list, out=print):
    return cd.report(run(root, HERE), open_list, KINDS, out)


# A small tree with one instance of each kind, then the same tree mended.
SELF_CODE = {
    'src/game/Tip.h': '''
class Tip : public engine::Behaviour {
public:
    engine::Ref<TweenScale> Open;
    engine::Ref<TweenPosition> Fold, Made;
    engine::Ref<TweenScale> Grow;
    engine::Ref<UIWidget> Block;
    engine::Ref<UILabel> Rule, Chapter, Caption;
    engine::Ref<GuiBagItem> Cell;
    std::vector<engine::Ref<GuiBagItem>> Costs;
    engine::Ref<engine::Transform> holder;
};''',
    'src/game/Tip.cpp': '''
CORV_TYPE(Tip, engine::Behaviour, Field("Open", &Tip::Open), Field("Fold", &Tip::Fold), Field("Made", &Tip::Made),
          Field("Block", &Tip::Block), Field("Rule", &Tip::Rule), Field("Chapter", &Tip::Chapter),
          Field("Cell", &Tip::Cell), Field("holder", &Tip::holder), Field("Bubble", &Tip::Bubble),
          Field("Caption", &Tip::Caption), Field("Grow", &Tip::Grow), Field("Costs", &Tip::Costs));
void Tip::Show(bool on) {
    if (Open) Open->PlayForward();
    Ref<TweenPosition> f = Fold;
    if (f) f->PlayReverse();
    Made->from = engine::Vector3(); Made->PlayForward();
    if (Grow) Grow->PlayForward();
    if (Block) Block->leftAnchor.absolute += 100;
    if (Rule) Rule->ResizeCollider();
    if (Block) Block->SetWidth(Caption->width() + 65);
    UtilityTools::AddRewardToGrid(Cell, "1,1001,1", Grid, true, false, "", false);
    UtilityTools::AddRewardToGrid(Cell, "1,1001,1", Grid, list);
}
void Tip::SetMiss(const T_base_link* row) {
    Chapter->SetText(row->LINK);
}
void Tip::Spawn() {
    auto go = engine::GameObject::Create("x", holder->transform());
}
void Tip::Rows(Ref<engine::GameObject> go) {
    if (Ref<engine::Transform> t = go->transform()->Find("item")) temp = t->gameObject();
    UtilityTools::AddRewardToGrid(temp, "1,1001,1", Grid, true, false, "", false);
}
''',
}


def self_tree(mended):
    def node(name, comps, kids=(), pos=None):
        n = {'name': name, 'components': comps, 'children': list(kids)}
        if pos:
            n['position'] = pos
        return n
    tween_fields = {'from': [0, 0, 0], 'to': [1, 1, 1]} if mended else {}
    fold_fields = {'from': [0, 0, 0], 'to': [-400, 0, 0]} if mended else {'from': [5, 0, 0], 'to': [5, 0, 0]}
    block = {'leftAnchor': {'target': {'ref': ''}, 'relative': 0, 'absolute': -600}} if mended else {}
    rule = [{'type': 'UILabel', 'fields': {'mText': 'rules'}}] + (
        [{'type': 'BoxCollider'}, {'type': 'UIDragScrollView'}] if mended else [{'type': 'BoxCollider'}])
    chapter = [{'type': 'UILabel', 'fields': {'mText': ''}}] + (
        [{'type': 'BoxCollider'}, {'type': 'UrlTrigger'}] if mended else [])
    linked = [{'type': 'UILabel', 'fields': {'mText': '[url=openui_bag]bag[/url]'}}] + (
        [{'type': 'BoxCollider'}, {'type': 'UrlTrigger'}] if mended else [{'type': 'BoxCollider'}])
    cell = {'IconSprite': {'ref': 'Cell/Icon'}}
    if mended:
        cell['QualSprite'] = {'ref': 'Cell/Qual'}
    fields = {'Open': {'ref': 'Tips', 'component': 'TweenScale'}, 'Fold': {'ref': 'Block', 'component': 'TweenPosition'},
              'Made': {'ref': 'Made', 'component': 'TweenPosition'}, 'Block': {'ref': 'Block', 'component': 'UIWidget'},
              'Rule': {'ref': 'Sv/Rule', 'component': 'UILabel'}, 'Chapter': {'ref': 'Chapter', 'component': 'UILabel'},
              'Cell': {'ref': 'Cell'}, 'Bubble': {'ref': 'Bubble'}, 'Caption': {'ref': 'Caption', 'component': 'UILabel'},
              'Grow': {'ref': 'Made', 'component': 'TweenScale'},
              # a list of cost cells whose second entry is a picture, not a cell, until mended
              'Costs': [{'ref': 'Costs/0'}, {'ref': 'Costs/1'}]}
    if mended:
        fields['holder'] = {'ref': 'Holder'}
    bubble = {'mText': 'text'}
    if mended:
        bubble['mOverflow'] = 2
    root = node('Pad_Tip', [{'type': 'Tip', 'fields': fields}], [
        node('Tips', [{'type': 'UIWidget'}, {'type': 'TweenScale', 'fields': tween_fields, 'enabled': False}]),
        # played through a local copy of its field: still until mended
        node('Block', [{'type': 'UIWidget', 'fields': block},
                       {'type': 'TweenPosition', 'fields': fold_fields, **({'enabled': False} if mended else {})}]),
        # The code sets this position tween's ends, and the template carries those it starts from.
        node('Made', [{'type': 'TweenPosition', 'fields': dict(fold_fields) if mended else {}, 'enabled': False},
                      {'type': 'TweenScale', 'fields': {'from': [0, 0, 0], 'to': [1, 1, 1]}, 'enabled': False}]),
        node('Sv', [{'type': 'UIPanel'}, {'type': 'UIScrollView'}], [node('Rule', rule)]),
        node('Chapter', chapter), node('Linked', linked),
        node('Cell', [{'type': 'GuiBagItem', 'fields': cell}], [node('Icon', []), node('Qual', [{'type': 'UISprite'}])]),
        # cost cells: one binds a frame that is no sprite, the next one is no cell (both until mended);
        # the icons-only drop cell is answered and needs none
        node('Costs', [], [cost_cell('0', mended), node('1', [{'type': 'UISprite'}] + (
            [{'type': 'GuiBagItem', 'fields': {'QualSprite': {'ref': 'Costs/1/Qual'}}}] if mended else []),
            [node('Qual', [{'type': 'UISprite'}])])]),
        node('Drop', [{'type': 'GuiBagItem', 'fields': {'IconSprite': {'ref': 'Drop/Icon'}}}], [node('Icon', [])]),
        # a frame bound outside its cell draws over something else
        node('Far', [{'type': 'GuiBagItem', 'fields': {'QualSprite': {'ref': 'Cell/Qual'}}}] if not mended else
             [{'type': 'GuiBagItem', 'fields': {'QualSprite': {'ref': 'Far/Qual'}}}], [node('Qual', [{'type': 'UISprite'}])]),
        node('Bubble', [], [node('Label1', [{'type': 'UILabel', 'fields': bubble}])]),
        node('Holder', []), node('Caption', [{'type': 'UILabel', 'fields': dict(bubble)}]),
        # found by name below the page's object (Tip) and below the row's (Row); a "mark" elsewhere
        # is no one's cell
        node('Rows', [], [named_cell('item', 'Rows/item', mended)]),
        node('Row', [{'type': 'Row'}], [named_cell('mark', 'Row/mark', mended)]),
        node('Other', [], [node('mark', [])])])
    return {'src/game/ui/Pad_Tip.json': json.dumps({'root': root}), **SELF_CODE, **SELF_ROW}


# A row whose base finds its cell by name: the row takes the name from its base.
SELF_ROW = {'src/game/Row.cpp': '''
CORV_TYPE(RowBase, engine::Behaviour);
void RowBase::Bind(Ref<engine::GameObject> go) { mark = ChildOf<GuiBagItem>(go, "mark"); }
CORV_TYPE(Row, RowBase);
'''}


def named_cell(name, where, mended):
    """A node the code finds by its name: an item cell with its frame only once mended."""
    if not mended:
        return {'name': name, 'components': []}
    return {'name': name, 'components': [{'type': 'GuiBagItem', 'fields': {'QualSprite': {'ref': where + '/Qual'}}}],
            'children': [{'name': 'Qual', 'components': [{'type': 'UISprite'}]}]}


def cost_cell(name, mended):
    """An item cell whose frame is a sprite only once mended."""
    where = 'Costs/' + name
    return {'name': name, 'components': [{'type': 'GuiBagItem', 'fields': {
        'IconSprite': {'ref': where + '/Icon'}, 'QualSprite': {'ref': where + '/Qual'}}}],
        'children': [{'name': 'Icon', 'components': []},
                     {'name': 'Qual', 'components': [{'type': 'UISprite'}] if mended else [{'type': 'UIWidget'}]}]}


def self_test():
    t = 'src/game/ui/Pad_Tip.json'
    rules = {'sized.txt': 'Tip.Bubble/Label1 | a bubble is as wide as its text\nTip.Lost | gone\n',
             'scene_fields.txt': '',
             'icons_only.txt': f'{t} | Drop | the drop list shows icons alone\n{t} | Gone | a cell no more\n'}
    want = [
        f'{t} | a tween without both its ends: Tips TweenScale',
        f'{t} | a tween the code plays on an event that plays by itself on show:  Tip.Fold -> Block TweenPosition',
        f'{t} | a tween whose ends are one: Block TweenPosition',
        f'{t} | a tween without both its ends: Made TweenPosition',
        '* | a reference no template and no code sets: Tip.holder',
        f'{t} | an anchor the code moves that has no target:  Tip.Block -> Block leftAnchor',
        f'{t} | a label in a scroll view whose touch area does not drag it:  Tip.Rule -> Sv/Rule',
        f'{t} | a label carrying a link a finger cannot follow: Chapter (Tip.Chapter writes links) '
        '(no BoxCollider, UrlTrigger)',
        f'{t} | a label carrying a link a finger cannot follow: Linked in its template (no UrlTrigger)',
        f'{t} | a reward cell without its quality frame:  Tip.Cell -> Cell',
        f'{t} | an item cell without its quality frame: Cell',
        f'{t} | an item cell without its quality frame: Costs/0',
        f'{t} | an item cell without its quality frame: Far',
        f'{t} | a field of item cells bound to no cell:  Tip.Costs -> Costs/1',
        f'{t} | a node the code takes for an item cell by its name that is no cell: Rows/item (Tip finds "item")',
        f'{t} | a node the code takes for an item cell by its name that is no cell: Row/mark (Row finds "mark")',
        f'{t} | a label something is sized by that does not take its text\'s size: Bubble/Label1 '
        '(a bubble is as wide as its text)',
        f'{t} | a reference its code reads left empty:  Tip.holder',
        f'{t} | a label something is sized by that does not take its text\'s size: Caption '
        '(Tip sizes a widget by Tip.Caption)',
        '* | an icons-only cell in icons_only.txt that no template gives: '
        f'{t} | Gone (a cell no more)',
        '* | a rule of the template check that no template gives: Tip.Lost (gone)',
    ]
    for mended, expect in ((False, want), (True, want[-2:])):
        with tempfile.TemporaryDirectory() as d:
            for rel, text in self_tree(mended).items():
                os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
                open(os.path.join(d, rel), 'w').write(text)
            for name, text in rules.items():
                open(os.path.join(d, name), 'w').write(text)
            got = run(d, d)
            assert sorted(got) == sorted(expect), ('mended' if mended else 'planted') + ':\n' + '\n'.join(got)
    # A field the scene rules name, left empty in a scene.
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, 'assets', 'scenes'))
        os.makedirs(os.path.join(d, 'src', 'game'))
        open(os.path.join(d, 'src/game/Keeper.cpp'), 'w').write(
            'CORV_TYPE(Keeper, engine::Behaviour, Field("mountParent", &Keeper::mountParent));\n'
            'void Keeper::Awake() {}\n')
        scene = {'roots': [{'name': 'Keeper', 'components': [{'type': 'Keeper'}]}, {'name': 'Mounts'}]}
        open(os.path.join(d, 'assets/scenes/Map.json'), 'w').write(json.dumps(scene))
        open(os.path.join(d, 'scene_fields.txt'), 'w').write('Keeper.mountParent | mounts live under it\n')
        got = run(d, d)
        assert got == ['assets/scenes/Map.json | a reference its code reads left empty: Keeper '
                       'Keeper.mountParent (mounts live under it)'], got
        scene['roots'][0]['components'][0]['fields'] = {'mountParent': {'ref': 'Mounts', 'component': 'Transform'}}
        open(os.path.join(d, 'assets/scenes/Map.json'), 'w').write(json.dumps(scene))
        got = run(d, d)
        assert got == [], got
    kinds_self_test()
    ticks_self_test()
    print('self-test passed')
    return True


KINDS_CODE = {
    'src/game/Page.h': '''
class Page : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Red, Anchor, Temp, Holder, Spare;
    engine::Ref<UISprite> Hole, Wheel, Arrow;
    engine::Ref<engine::GameObject> Runner;
    engine::Ref<TweenPosition> Fold, Open;
    engine::Ref<UITweener> Slide;
    engine::Ref<TweenAlpha> Intro;
    engine::Ref<TweenScale> Banner;
    std::vector<engine::Ref<TweenScale>> Stars;
    std::vector<engine::Ref<BoxItem>> Slots;
    std::vector<engine::Ref<UILabel>> Levels;
};''',
    'src/game/Page.cpp': '''
CORV_TYPE(Page, engine::Behaviour, Field("Red", &Page::Red), Field("Anchor", &Page::Anchor), Field("Temp", &Page::Temp),
          Field("Holder", &Page::Holder), Field("Spare", &Page::Spare), Field("Hole", &Page::Hole),
          Field("Fold", &Page::Fold), Field("Open", &Page::Open), Field("Slots", &Page::Slots),
          Field("Levels", &Page::Levels), Field("Slide", &Page::Slide), Field("Wheel", &Page::Wheel),
          Field("Intro", &Page::Intro), Field("Stars", &Page::Stars), Field("Banner", &Page::Banner),
          Field("Arrow", &Page::Arrow), Field("Runner", &Page::Runner));
template <class Tw>
void Restart(const engine::Ref<Tw>& tw) {
    tw->ResetToBeginning();
    tw->PlayForward();
}
void Page::OnWin() { Restart(Banner); }
void Page::Change(int n) {
    if (Arrow) {
        Arrow->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, n < 0 ? 180 : 0));
        Arrow->SetColor(n < 0 ? engine::Color(1, 0, 1, 1) : engine::Color::white());
    }
    engine::GameObject* runner = Runner.get();
    if (runner) runner->SetActive(n == 0);
}
inline bool Flip(const engine::Ref<UITweener>& tween, bool flipped) {
    if (flipped) tween->PlayReverse();
    else tween->PlayForward();
    return !flipped;
}
void Page::OnClickArrow() { _flip = Flip(Slide, _flip); }
void Page::OnResult(int n) {
    for (int i = 0; i < n; ++i) {
        Stars[i]->ResetToBeginning();
        Stars[i]->PlayForward();
    }
}
void Page::OnEnable() { if (Intro) Intro->PlayForward(); }
void Page::Show(bool on) {
    if (Red) Red->SetActive(on);
    if (Anchor) Anchor->SetActive(on);
    Shown(Hole, on);
    if (Wheel) Wheel->transform()->SetLocalEulerAngles({0, 0, Wheel->transform()->localEulerAngles().z + 2});
    if (Fold) Fold->Play(on);
    if (Open) Open->Play(on);
    static constexpr Row kRows[] = {{"TabLab", "page", "tab"}};
    for (const Row& r : kRows)
        if (auto t = gameObject()->transform()->FindDeep(r.label)) Caption(t, GameTexts::Language(r.group, r.key));
}
void Page::Fill(int n) {
    for (size_t i = 0; i < Slots.size(); ++i) {
        Slots[i]->gameObject()->SetActive(int(i) < n);
        Levels[i]->SetText("1");
    }
    auto row = engine::Object::Instantiate(Temp, transform());
}
''',
    'src/game/Rows.cpp': '''
CORV_TYPE(RowsBase, engine::Behaviour, Field("Item", &RowsBase::Item));
void RowsBase::Fill(size_t n) { GrowRows(rows, n, Item, gameObject()); }
CORV_TYPE(ShopRows, RowsBase);
''',
}


def kinds_tree(mended):
    def node(name, comps=(), kids=(), **more):
        return {'name': name, 'components': list(comps), 'children': list(kids), **more}
    sprite = {'type': 'UISprite', 'fields': {'mSpriteName': '提示红点'}}
    tween = {'type': 'TweenPosition', 'fields': {'from': [0, 0, 0], 'to': [0, 200, 0]}}
    fields = {'Red': {'ref': 'Red'}, 'Anchor': {'ref': 'Anchor'}, 'Temp': {'ref': 'Grid/Temp'},
              'Spare': None, 'Hole': {'ref': 'Hole', 'component': 'UISprite'},
              'Wheel': {'ref': 'Wheel', 'component': 'UISprite'},
              'Arrow': {'ref': 'Arrow', 'component': 'UISprite'}, 'Runner': {'ref': 'Runner'},
              'Fold': {'ref': 'Fold', 'component': 'TweenPosition'}, 'Open': {'ref': 'Open', 'component': 'TweenPosition'},
              'Slide': {'ref': 'Slide', 'component': 'TweenPosition'},
              'Intro': {'ref': 'Intro', 'component': 'TweenAlpha'},
              'Banner': {'ref': 'Banner', 'component': 'TweenScale'},
              'Stars': [{'ref': 'Stars/0', 'component': 'TweenScale'}, {'ref': 'Stars/1', 'component': 'TweenScale'}],
              'Slots': [{'ref': 'Slots/0'}, {'ref': 'Slots/1'}],
              'Levels': [{'ref': 'Slots/0/Level' if mended else 'Levels/0'}, {'ref': 'Slots/1/Level'}]}
    if mended:
        fields['Holder'] = {'ref': 'Grid'}
    label = {'type': 'UILabel', 'fields': {'mText': '1'}}
    # A page whose base class grows its rows from the template through a helper.
    shop = {'type': 'ShopRows', 'fields': {'Item': {'ref': 'List/Item'}}}
    root = node('Pad_Page', [{'type': 'Page', 'fields': fields}, shop], [
        node('List', [{'type': 'UIGrid', 'fields': {'hideInactive': True} if mended else {}}],
             [node('Item', [sprite], active=False)]),
        node('Red', [sprite] if mended else []),
        node('Anchor'),
        node('Hole', [{'type': 'UISprite', 'fields': {'mSpriteName': '宝石槽'} if mended else {}}]),
        node('Wheel', [{'type': 'UISprite', 'fields': {'mSpriteName': 'wheel'} if mended else {'mWidth': 64}}]),
        node('Arrow', [{'type': 'UISprite', 'fields': {'mSpriteName': 'arrow_up'} if mended else {'mWidth': 24}}]),
        node('Runner', [{'type': 'UISprite', 'fields': {'mSpriteName': 'runner'} if mended else {'mWidth': 48}}]),
        node('Fold', [{**tween, **({'enabled': False} if mended else {})}]),
        node('Open', [tween]),
        # played both ways through a helper the arrow calls
        node('Slide', [{**tween, **({'enabled': False} if mended else {})}]),
        # a fade the page plays as it shows, and stars the code plays once on an event
        node('Intro', [{'type': 'UIWidget'}, {'type': 'TweenAlpha', 'fields': {'from': 0, 'to': 1}}]),
        # played through a restart helper
        node('Banner', [{'type': 'TweenScale', 'fields': {'from': [0, 0, 1], 'to': [1, 1, 1]},
                         **({'enabled': False} if mended else {})}]),
        node('Stars', [], [node(str(i), [{'type': 'UISprite', 'fields': {'mSpriteName': '星星'}},
                                         {'type': 'TweenScale', 'fields': {'from': [0, 0, 1], 'to': [1, 1, 1]},
                                          **({'enabled': False} if mended or i else {})}])
                           for i in range(2)]),
        # a tween with one end given, and a fade on an object with no widget
        node('Pop', [{'type': 'TweenScale', 'fields': {'from': [0, 0, 1], 'to': [1, 1, 1]} if mended else {'to': [1, 1, 1]}},
                     {'type': 'TweenAlpha', 'fields': {'from': 0, 'to': 1}}] + ([{'type': 'UIWidget'}] if mended else [])),
        node('Tabs', [], [node('TabLab' if mended else 'Label', [label])]),
        node('Grid', [{'type': 'UIGrid', 'fields': {'hideInactive': True} if mended else {}}],
             [node('Temp', [sprite], active=False)]),
        node('Slots', [], [node('0', [{'type': 'BoxItem'}], [node('Level', [label])] if mended else []),
                           node('1', [{'type': 'BoxItem'}], [node('Level', [label])])]),
        node('Levels', [], [] if mended else [node('0', [label])])])
    return {'src/game/ui/Pad_Page.json': json.dumps({'root': root}), **KINDS_CODE}


def kinds_self_test():
    """One instance of each kind of what the code shows, plays, lists and leaves unset, then the
    same tree mended; the answered lines hold in both, the stale ones fail in both."""
    t = 'src/game/ui/Pad_Page.json'
    rules = {'shown_empty.txt': f'{t} | Anchor | an effect is hung under it\n{t} | Lost | no more\n',
             'plays_on_show.txt': f'{t} | Open | it opens the page as it shows\n{t} | Intro | it fades the page in as it shows\n',
             'unset.txt': 'Page.Spare | the page makes it when first asked\nPage.Gone | no more\n'}
    stale = [f'* | an object in shown_empty.txt that no template gives: {t} | Lost (no more)',
             '* | a field in unset.txt that is set or gone: Page.Gone (no more)']
    want = stale + [
        f'{t} | an object the code shows that shows nothing:  Page.Red -> Red',
        f'{t} | a sprite the code shows that names no picture:  Page.Hole -> Hole',
        f'{t} | a sprite the code shows that names no picture:  Page.Wheel -> Wheel',
        f'{t} | a sprite the code shows that names no picture:  Page.Arrow -> Arrow',
        f'{t} | a sprite the code shows that names no picture:  Page.Runner -> Runner',
        f'{t} | a tween the code plays both ways that plays by itself on show:  Page.Fold -> Fold TweenPosition',
        f'{t} | a tween the code plays both ways that plays by itself on show:  Page.Slide -> Slide TweenPosition',
        f'{t} | a tween the code plays on an event that plays by itself on show:  Page.Stars -> Stars/0 TweenScale',
        f'{t} | a tween the code plays on an event that plays by itself on show:  Page.Banner -> Banner TweenScale',
        f'{t} | a tween without both its ends: Pop TweenScale',
        f'{t} | a tween on an object without the widget it changes: Pop TweenAlpha',
        f'{t} | a caption the code writes by name that the template does not carry:  Page "TabLab"',
        f'{t} | a list that lays out its hidden row template: Grid UIGrid (Page.Temp -> Grid/Temp)',
        f'{t} | a list that lays out its hidden row template: List UIGrid (ShopRows.Item -> List/Item)',
        f'{t} | a label outside the slot the code hides:  Page.Levels[0] -> Levels/0 is not in Page.Slots[0] -> Slots/0',
        '* | a reference no template and no code sets: Page.Holder',
    ]
    for mended, expect in ((False, want), (True, stale)):
        with tempfile.TemporaryDirectory() as d:
            for rel, text in kinds_tree(mended).items():
                os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
                open(os.path.join(d, rel), 'w').write(text)
            for name, text in rules.items():
                open(os.path.join(d, name), 'w').write(text)
            got = run(d, d)
            assert sorted(got) == sorted(expect), ('mended' if mended else 'planted') + ':\n' + '\n'.join(sorted(got))


TICKS_CODE = {
    'src/game/Ask.cpp': '''
CORV_TYPE(Ask, engine::Behaviour, Field("Again", &Ask::Again), Field("Sound", &Ask::Sound));
bool Ask::Quiet() { return Again && Again->value(); }
void Ask::OnTick() {
    bool on = UIToggle::current ? UIToggle::current->value() : false;
    Keep(on);
}
void Ask::OnTab() { Refresh(); }
''',
}


def ticks_self_test():
    """A box the code reads, a box whose handler reads the changed toggle, each without its tick;
    a tick sprite that names no picture is no tick; then the same boxes with a tick sprite that
    names one and with switched objects. A box nothing reads and a tab of a group need none."""
    def node(name, comps=(), kids=()):
        return {'name': name, 'components': list(comps), 'children': list(kids)}

    def tree(stage):
        # stage 0: no tick; 1: a tick sprite without its picture; 2: mended
        tick = {'activeSprite': {'ref': 'Again/Check', 'component': 'UISprite'}} if stage else {}
        picture = {'fields': {'mSpriteName': 'gou'}} if stage == 2 else {}
        on_tick = {'onChange': [{'target': {'ref': '', 'component': 'Ask'}, 'method': 'OnTick'}]}
        on_tab = {'onChange': [{'target': {'ref': '', 'component': 'Ask'}, 'method': 'OnTab'}]}
        switched = [{'type': 'UIToggledObjects', 'fields': {'activate': [{'ref': 'Keep/On'}]}}] if stage == 2 else []
        root = node('Pad_Ask', [{'type': 'Ask', 'fields': {'Again': {'ref': 'Again', 'component': 'UIToggle'},
                                                            'Sound': {'ref': 'Sound', 'component': 'UIToggle'}}}], [
            node('Again', [{'type': 'UIToggle', 'fields': tick}], [node('Check', [{'type': 'UISprite', **picture}])]),
            node('Keep', [{'type': 'UIToggle', 'fields': on_tick}] + switched, [node('On')]),
            node('Sound', [{'type': 'UIToggle'}]),
            node('Tab', [{'type': 'UIToggle', 'fields': {'group': 3, **on_tick}}]),
            node('Other', [{'type': 'UIToggle', 'fields': on_tab}])])
        return {'src/game/ui/Pad_Ask.json': json.dumps({'root': root}), **TICKS_CODE}
    t = 'src/game/ui/Pad_Ask.json'
    want = [f'{t} | a tick box whose tick never shows: Again (Ask.Again reads it)',
            f'{t} | a tick box whose tick never shows: Keep (Ask.OnTick reads it)']
    for stage, expect in ((0, want), (1, want), (2, [])):
        with tempfile.TemporaryDirectory() as d:
            for rel, text in tree(stage).items():
                os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
                open(os.path.join(d, rel), 'w').write(text)
            got = [g for g in run(d, d) if 'tick box' in g]
            assert sorted(got) == sorted(expect), ('planted', 'blank tick', 'mended')[stage] + ':\n' + '\n'.join(sorted(got))


def main(argv):
    if argv[1:] == ['--self-test']:
        return 0 if self_test() else 1
    if len(argv) != 2:
        sys.exit(__doc__)
    return 0 if check(argv[1], os.path.join(HERE, 'carried_open.txt')) else 1


if __name__ == '__main__':
    sys.exit(main(sys.argv))
