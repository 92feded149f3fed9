"""The members each class of the sources has: its functions (declared or defined in its body, or
defined out of it as Class::name), its fields and properties, its bases, and the comments its body
holds next to a field. Read from C++ (.h, .cpp, .inc) and from the C# of the script bindings (.cs)
with one brace walk over the text with comments and strings blanked (cppscan.blank).
"""
import glob
import os
import re
from dataclasses import dataclass, field

import cppscan

CODE = ('.h', '.cpp', '.inc', '.cs')
CLASS_HEAD = re.compile(
    r'(?<![\w:])(?<!enum )(?<!enum\s)(class|struct|union|interface)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\([^)]*\)\s*)?'
    r'((?:[A-Za-z_]\w*\s*::\s*)*)([A-Za-z_]\w*)\s*(?:final\s*|sealed\s*)?(:(?!:)[^{;()]*(?:\([^)]*\)[^{;()]*)*)?\{')
ACCESS = re.compile(r'\b(public|private|protected|internal)\s*:(?!:)')
PROPERTY_HOOK = re.compile(r'\s*CORV_HOTFIX_HOOK\([^"]*"__\w+?__(?:get|set)_\w+')
# Every type the sources declare (classes, enums, aliases): {name: {(file, kind)}}, filled by index().
TYPES = {}
NAMESPACES = set()
TYPE_NAME = re.compile(r'\b(?:class|struct|union|interface|enum(?:\s+class|\s+struct)?|using|delegate\s+\w+)\s+'
                       r'(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)\s*(?=[:{=;(])')
KEYWORDS = {'if', 'for', 'while', 'switch', 'return', 'sizeof', 'decltype', 'alignas', 'catch', 'new', 'delete',
            'static_assert', 'noexcept', 'throw', 'typeof', 'nameof', 'default', 'operator', 'CORV_TYPE'}


@dataclass
class ClassInfo:
    name: str
    files: list = field(default_factory=list)      # (file, line) of each body
    bases: set = field(default_factory=set)
    functions: set = field(default_factory=set)
    fields: set = field(default_factory=set)
    field_comments: set = field(default_factory=set)  # words of comments on a field's line


def _strip_templates(s):
    prev = None
    while prev != s:
        prev = s
        s = re.sub(r'<[^<>]*>', '', s)
    return s


def _bases(head):
    if not head:
        return set()
    out = set()
    for b in cppscan.split_top(head.lstrip(':')):
        b = _strip_templates(b)
        b = re.sub(r'\b(public|private|protected|virtual|internal)\b', ' ', b).strip()
        m = re.search(r'([A-Za-z_]\w*)\s*$', b)
        if m:
            out.add(m.group(1))
    return out


def _statements(body):
    """(head, kind) of the statements at depth 0 of a class body: kind ';' for a declaration,
    '{' for one followed by a braced block (a definition, a property, an initialiser)."""
    out, seg, depth, i = [], 0, 0, 0
    n = len(body)
    while i < n:
        c = body[i]
        if c == '{':
            head = body[seg:i]
            close = cppscan.match_close(body, i)
            out.append((head, '{', seg))
            i = close + 1
            # a brace initialiser of a field ends with ';'
            j = i
            while j < n and body[j] in ' \t\n':
                j += 1
            if j < n and body[j] == ';':
                i = j + 1
            seg = i
            continue
        if c == ';':
            out.append((body[seg:i], ';', seg))
            seg = i + 1
        i += 1
    return out


def _member(head, kind):
    """('function', name) or ('field', names) of a statement head of a class body, or None."""
    h = ACCESS.sub(' ', head)
    h = re.sub(r'\[\[[^\]]*\]\]|\[[A-Za-z_][^\]]*\]\s*(?=\w)', ' ', h)   # attributes (C++ and C#)
    h = h.strip()
    if not h:
        return None
    while h.startswith('template'):
        m = re.match(r'template\s*<', h)
        if not m:
            break
        close = cppscan.match_close(h, m.end() - 1, '<', '>')
        h = h[close + 1:].strip()
    if re.match(r'(friend|using|typedef|enum|namespace|static_assert|class|struct|union|interface)\b', h):
        return None
    # the first '(' outside angle brackets that follows a name: a function unless an '=' comes first
    depth = 0
    for k, ch in enumerate(h):
        if ch == '<':
            if re.search(r'operator\s*<*$', h[:k + 1]):
                continue
            depth += 1
        elif ch == '>' and depth:
            depth -= 1
        elif depth == 0 and ch == '=' and h[k + 1:k + 2] != '=' and h[k - 1:k] not in '=!<>':
            break
        elif depth == 0 and ch == '(':
            m = re.search(r'(~?[A-Za-z_]\w*)\s*$', h[:k])
            if m and m.group(1) not in KEYWORDS and not re.search(r'operator\s*$', h[:m.start()]):
                return ('function', m.group(1).lstrip('~'))
            if re.search(r'operator\s*(\(\)|\S+)?\s*$', h[:k]):
                return None
            return None  # a macro use or an expression
    # a field (or several) or a C# property: the names before '=', ':' (a bit field), '[' or the end
    names = []
    for piece in cppscan.split_top(h):
        piece = re.split(r'(?<![=!<>])=(?!=)', piece, 1)[0]
        piece = re.split(r'\[|(?<!:):(?!:)', piece)[0]
        m = re.search(r'([A-Za-z_]\w*)\s*$', piece.strip())
        if m and m.group(1) not in ('const', 'override', 'final'):
            names.append(m.group(1))
    return ('field', names) if names else None


def _comment_words(raw, start, end):
    """Words of the comments in raw[start:end]."""
    words = set()
    for m in re.finditer(r'//[^\n]*|/\*.*?\*/', raw[start:end], re.S):
        words.update(re.findall(r'[A-Za-z_]\w*', m.group(0)))
    return words


def index(roots, extensions=CODE):
    """{class name: ClassInfo} of every file under the roots with one of the extensions. A part
    file (.inc) named after a class is read as a piece of that class's body (the class includes it)."""
    classes = {}
    files = []
    for root in ([roots] if isinstance(roots, str) else roots):
        for path in sorted(glob.glob(os.path.join(root, '**', '*'), recursive=True)):
            if os.path.isfile(path) and path.endswith(extensions):
                files.append((os.path.relpath(path, root), open(path, encoding='utf-8', errors='replace').read()))
    macros = cppscan.class_macros(raw for rel, raw in files if not rel.endswith('.cs'))
    outside = re.compile(r'(?<![\w.>:])([A-Za-z_]\w*)\s*::\s*(~?[A-Za-z_]\w*)\s*\(')
    for rel, raw in files:
        if not rel.endswith('.cs'):
            raw = cppscan.expand_macros(raw, macros)
        text = cppscan.blank(raw)
        if rel.endswith('.inc'):
            stem = os.path.basename(rel)[:-4]
            info = classes.setdefault(stem, ClassInfo(stem))
            for head, kind, off in _statements(text):
                got = _member(head, kind)
                if got and got[0] == 'function':
                    info.functions.add(got[1])
                elif got:
                    info.fields.update(got[1])
        for m in CLASS_HEAD.finditer(text):
            name = m.group(3)
            close = cppscan.match_close(text, m.end() - 1)
            info = classes.setdefault(name, ClassInfo(name))
            info.files.append((rel, text.count('\n', 0, m.start()) + 1))
            info.bases |= _bases(m.group(4))
            body_start = m.end()
            body = text[body_start:close]
            for head, kind, off in _statements(body):
                enum = re.match(r'\s*(?:(?:public|private|protected|internal)\s*:?\s*)*enum\b', head)
                if enum and kind == '{':
                    close_e = cppscan.match_close(body, off + len(head))
                    for e in cppscan.split_top(body[off + len(head) + 1:close_e]):
                        m2 = re.match(r'([A-Za-z_]\w*)', e.strip())
                        if m2:
                            info.fields.add(m2.group(1))
                    continue
                got = _member(head, kind)
                if not got:
                    continue
                # A property's accessor (its slot is the property's get_ or set_) is the property.
                prop = got[0] == 'function' and kind == '{' and PROPERTY_HOOK.match(
                    raw, body_start + off + len(head) + 1, body_start + off + len(head) + 400)
                if got[0] == 'function':
                    info.functions.add(got[1])
                if got[0] == 'field' or prop:
                    if got[0] == 'field':
                        info.fields.update(got[1])
                    # a comment on the field's line (or the comment lines just above it) names it
                    s = body_start + off
                    line_start = raw.rfind('\n', 0, s + len(head) - len(head.lstrip())) + 1
                    line_end = raw.find('\n', s + len(head))
                    above = line_start
                    while True:
                        prev = raw.rfind('\n', 0, above - 1) + 1
                        if above <= 0 or not raw[prev:above].strip().startswith('//'):
                            break
                        above = prev
                    info.field_comments |= _comment_words(raw, above, line_end if line_end >= 0 else len(raw))
        NAMESPACES.update(re.findall(r'\bnamespace\s+([A-Za-z_][\w:]*)', text))
        for m in TYPE_NAME.finditer(text):
            TYPES.setdefault(m.group(1), set()).add((rel, m.group(0).split()[0]))
        for m in outside.finditer(text):
            cls, op = m.group(1), m.group(2).lstrip('~')
            if cls in classes or cls[0].isupper():
                classes.setdefault(cls, ClassInfo(cls)).functions.add(op)
    return classes


def lineage(classes, name, seen=None):
    """name and every base of it the sources define, nearest first."""
    seen = seen if seen is not None else []
    if name in seen:
        return seen
    seen.append(name)
    info = classes.get(name)
    if info:
        for b in sorted(info.bases):
            lineage(classes, b, seen)
    return seen
