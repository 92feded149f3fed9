#!/usr/bin/env python3
"""Every label the code gives an effect colour (SetEffectColor) draws an effect in that colour: its
template label carries an effect style (mEffectStyle: shadow or outline), or the code sets one on it
(SetEffectStyle). Without a style the colour is kept and nothing shows it.

A receiver is traced to its template label as the code names it: a field of the class (x->Name,
Names[3]), another class's field reached through a pointer (card->misName), or a helper's parameter,
traced to the arguments its callers in the same file pass. A label the code finds by name (a part
of a row) is traced through effect_labels.txt beside this script: one
"source file | receiver | template | node path[, node path...]" a line.

Usage: check_effects.py SOURCE_DIR        (the project root)
       check_effects.py --self-test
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
from code_functions import functions  # noqa: E402

# x->SetEffectColor(, x.SetEffectColor(, xs[3]->SetEffectColor(, a->b->SetEffectColor(
RECEIVER = re.compile(r'((?:[\w]+\s*(?:->|\.)\s*)*)(\w+)\s*(?:\[\s*(\d+)\s*\])?\s*(?:->|\.)\s*SetEffectColor\s*\(')
STYLED = r'\b{}\s*(?:\[[^\]]*\])?\s*(?:->|\.)\s*SetEffectStyle\s*\('
SKIP_DIRS = ('uikit', 'engine')


def call_args(text, name):
    """The argument lists of every call of name in text."""
    out = []
    for m in re.finditer(r'(?<![\w:>.])' + re.escape(name) + r'\s*\(', text):
        depth, cur, args, i = 1, [], [], m.end()
        while i < len(text) and depth:
            ch = text[i]
            if ch in '([{':
                depth += 1
            elif ch in ')]}':
                depth -= 1
            if depth == 1 and ch == ',':
                args.append(''.join(cur).strip())
                cur = []
            elif depth:
                cur.append(ch)
            i += 1
        args.append(''.join(cur).strip())
        out.append(args)
    return out


def var_type(text, var):
    """The class a local or parameter named var points at (Ref<T> var, T* var, T& var)."""
    m = re.search(r'(?:Ref<\s*(\w+)\s*>|(\w+)\s*[*&])\s*' + re.escape(var) + r'\b', text)
    return (m.group(1) or m.group(2)) if m else None


def resolve(text, spans, name, index, prefix, at, depth=0):
    """(name, index, owner class or None, styled) of the labels a receiver stands for: a helper's
    parameter is followed to what its callers in the file pass, up to three calls deep."""
    fn = next(((n.split('::')[-1], ps) for n, ps, s, e in spans if s < at < e), None)
    styled = re.search(STYLED.format(re.escape(name)), text) is not None
    if styled or not fn or name not in fn[1] or depth >= 3:
        owner = var_type(text, prefix) if prefix else None
        return [(name, index, owner, styled)]
    pos = fn[1].index(name)
    out = []
    for m in re.finditer(r'(?<![\w:>.])' + re.escape(fn[0]) + r'\s*\(', text):
        args = call_args(text[m.start():], fn[0])[0]
        if pos >= len(args):
            continue
        a = re.fullmatch(r'(?:(\w+)\s*(?:->|\.)\s*)?(\w+)\s*(?:\[\s*(\d+)\s*\])?', args[pos].strip())
        if a:
            out += resolve(text, spans, a.group(2), a.group(3), a.group(1), m.start(), depth + 1)
    return out


def receivers(src):
    """(source file, member, index, owner class or None, styled in code, classes the file defines)
    of every effect colour the game's code sets."""
    out = []
    for f in sorted(glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True)):
        rel = os.path.relpath(f, os.path.dirname(src))
        if os.path.relpath(f, src).split(os.sep)[0] in SKIP_DIRS:
            continue
        text = cd.strip_comments(open(f, encoding='utf-8', errors='replace').read())
        if 'SetEffectColor' not in text:
            continue
        spans = functions(text)
        defined = set(re.findall(r'\b(\w+)::~?\w+\s*\(', text)) | set(re.findall(r'CORV_TYPE(?:_NAMED)?\(\s*(\w+)', text))
        for m in RECEIVER.finditer(text):
            chain = re.findall(r'\w+', m.group(1))
            for n, idx, owner, styled in resolve(text, spans, m.group(2), m.group(3), chain[-1] if chain else None,
                                                 m.start()):
                out.append((rel, n, idx, owner, styled, defined))
    return out


def read_mapping(path):
    out = {}
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            line = line.strip()
            if line and not line.startswith('#'):
                parts = [p.strip() for p in line.split('|')]
                if len(parts) == 4:
                    out[(parts[0], parts[1])] = (parts[2], [p.strip() for p in parts[3].split(',')])
    return out


def label_style(node):
    lab = next((c for c in cd.comps(node) if c.get('type') in ('UILabel', 'RichText')), None)
    if lab is None:
        return None
    return (lab.get('fields') or {}).get('mEffectStyle', 0)


def judge(root, mapping):
    src = os.path.join(root, 'src')
    fields, _ = cd.read_code(src)
    by_member = {}
    for cls, members in fields.items():
        for member, jf in members.items():
            by_member.setdefault(member, []).append((cls, jf))
    templates = {}
    for path in cd.templates_of(root):
        doc = cd.load_json(path)
        if doc is not None:
            templates[os.path.relpath(path, root)] = dict(cd.nodes(doc))
    found = []
    for rel, name, index, owner, styled, defined in receivers(src):
        if styled:
            continue
        if (rel, name) in mapping:
            t, paths = mapping[(rel, name)]
            for p in paths:
                node = templates.get(t, {}).get(p)
                if node is None or label_style(node) is None:
                    found.append(f'{rel} | {name}: {t} has no label at {p}')
                elif not label_style(node):
                    found.append(f'{rel} | an effect colour on a label without an effect: {name} -> {t} {p}')
            continue
        owners = by_member.get(name) or []
        # The class a pointer names, else the classes the file defines, hold the field.
        owners = [o for o in owners if o[0] == owner] if owner else [o for o in owners if o[0] in defined]
        if not owners:
            found.append(f'{rel} | an effect colour on a label the check cannot trace: {name} '
                         f'(list it in effect_labels.txt)')
            continue
        for t, by_path in sorted(templates.items()):
            for where, node in by_path.items():
                for c in cd.comps(node):
                    jf = next((j for cls, j in owners if cls == c.get('type')), None)
                    if jf is None:
                        continue
                    targets = list(cd.refs((c.get('fields') or {}).get(jf)))
                    if index is not None:
                        targets = targets[int(index):int(index) + 1]
                    for r in targets:
                        target = by_path.get(r)
                        if target is not None and label_style(target) == 0:
                            found.append(f'{rel} | an effect colour on a label without an effect: '
                                         f'{c.get("type")}.{jf}{"[" + index + "]" if index else ""} -> {t} {r}')
    return sorted(set(found))


def check(root):
    found = judge(root, read_mapping(os.path.join(HERE, 'effect_labels.txt')))
    for f in found:
        print('no effect: ' + f)
    print(f'{len(found)} found')
    return not found


def self_test():
    code = '''
CORV_TYPE(Card, engine::Behaviour, Field("Name", &Card::Name), Field("Texts", &Card::Texts),
          Field("Lit", &Card::Lit));
void Caption(const engine::Ref<UILabel>& lab, bool on) {
    lab->SetEffectColor(on ? a : b);
}
void Card::Show(bool on) {
    Name->SetEffectColor(c);
    Caption(Texts[1], on);
    Lit->SetEffectStyle(UILabel::Effect::Outline);
    Lit->SetEffectColor(c);
    for (auto& row : rows) row.Part->SetEffectColor(c);
}
'''

    def label(name, style):
        return {'name': name, 'components': [{'type': 'UILabel', 'fields': {'mEffectStyle': style} if style else {}}]}

    def tree(mended):
        s = 2 if mended else 0
        return {'root': {'name': 'Pad_Card', 'components': [{'type': 'Card', 'fields': {
            'Name': {'ref': 'Name', 'component': 'UILabel'}, 'Lit': {'ref': 'Lit', 'component': 'UILabel'},
            'Texts': [{'ref': 'T0', 'component': 'UILabel'}, {'ref': 'T1', 'component': 'UILabel'}]}}],
            'children': [label('Name', s), label('Lit', 0), label('T0', 0), label('T1', s),
                         {'name': 'Row', 'children': [label('Part', s)]}]}}

    t = 'src/game/ui/Pad_Card.json'
    want = [f'src/game/Card.cpp | an effect colour on a label without an effect: Card.Name -> {t} Name',
            f'src/game/Card.cpp | an effect colour on a label without an effect: Card.Texts[1] -> {t} T1',
            f'src/game/Card.cpp | an effect colour on a label without an effect: Part -> {t} Row/Part']
    mapping = {('src/game/Card.cpp', 'Part'): (t, ['Row/Part'])}
    for mended, expect in ((False, want), (True, [])):
        with tempfile.TemporaryDirectory() as d:
            os.makedirs(os.path.join(d, 'src/game/ui'))
            open(os.path.join(d, 'src/game/Card.cpp'), 'w').write(code)
            open(os.path.join(d, t), 'w').write(json.dumps(tree(mended)))
            got = judge(d, mapping)
            assert got == sorted(expect), '\n'.join(got)
            if not mended:
                untraced = judge(d, {})
                assert 'src/game/Card.cpp | an effect colour on a label the check cannot trace: Part ' \
                       '(list it in effect_labels.txt)' in untraced, untraced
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
