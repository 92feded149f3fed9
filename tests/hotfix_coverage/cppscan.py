"""A light reader of the program's C++ sources: the member functions each file defines (in its
class or out of it), with their class, name, parameters, result and first statement.

It knows only the shapes the program's own code uses, no K&R forms. The program's own
function-like macros that declare a class or define its members (their replacement holds
`class P`, `struct P` or `P::` for a parameter P) are expanded where they are used, on the line
of the use, so that what they declare is read as if written out. Comments, strings and
preprocessor lines are then blanked (offsets kept), and the braces are walked once: a namespace
or class opens a scope, any other brace pair whose head ends in a parameter list is a function
body, every other pair (initialisers, enums) is skipped.
"""
import re
from dataclasses import dataclass, field

HOOK = re.compile(r'CORV_HOTFIX_HOOK\(')
IDENT = re.compile(r'[A-Za-z_]\w*')
SPECIFIERS = ('static', 'virtual', 'inline', 'constexpr', 'consteval', 'explicit', 'friend', 'extern')


_LEXEMES = re.compile(
    r'//[^\n]*'                                   # line comment
    r'|/\*.*?\*/'                                 # block comment
    r'|\bR"(?P<d>[^(\s]*)\(.*?\)(?P=d)"'          # raw string
    r'|"(?:\\.|[^"\\\n])*"'                        # string
    r"|(?<![0-9A-Fa-f])'(?:\\.|[^'\\\n])+'"          # character (not a digit separator)
    r'|^[ \t]*#(?:[^\n]*\\\n)*[^\n]*',               # preprocessor line with its continuations
    re.M | re.S)


def _spaces(m):
    t = m.group(0)
    if t.startswith(('"', "'")) or t.startswith('R"'):
        q = t[0] if t[0] != 'R' else 'R'
        inner = re.sub(r'[^\n]', ' ', t[1:-1]) if q != 'R' else re.sub(r'[^\n]', ' ', t[2:-1])
        return (t[0] + inner + t[-1]) if q != 'R' else ('R"' + inner + '"')
    return re.sub(r'[^\n]', ' ', t)


def blank(text):
    """Comments, string and character literals and preprocessor lines turned into spaces
    (newlines kept, so offsets and line numbers stay)."""
    return _LEXEMES.sub(_spaces, text)


MACRO_DEF = re.compile(r'^[ \t]*#[ \t]*define[ \t]+(\w+)\(([^)]*)\)((?:[^\n]*\\\n)*[^\n]*)', re.M)


def class_macros(texts):
    """{name: (params, replacement)} of the function-like macros in texts whose replacement
    declares a class named by a parameter or defines members of one."""
    out = {}
    for raw in texts:
        for m in MACRO_DEF.finditer(raw):
            params = [p.strip() for p in m.group(2).split(',') if p.strip()]
            body = re.sub(r'\\\n', ' ', m.group(3)).strip()
            code = re.sub(r'"(?:\\.|[^"\\])*"', '""', body)
            if any(p != '...' and (re.search(r'\b(?:class|struct)\s+%s\b' % p, code) or
                                   re.search(r'(?<!::)\b%s\s*::' % p, code)) for p in params):
                out[m.group(1)] = (params, body)
    return out


_REPLACEMENT = re.compile(r'"(?:\\.|[^"\\])*"|##|#\s*(\w+)|\b(\w+)\b')


def _substitute(body, params, args):
    values = dict(zip(params, args))

    def one(m):
        if m.group(0).startswith('"'):
            return m.group(0)
        if m.group(0) == '##':
            return '\0'
        if m.group(1) is not None:
            return '"%s"' % values[m.group(1)] if m.group(1) in values else m.group(0)
        return values.get(m.group(2), m.group(2))
    return re.sub(r'\s*\0\s*', '', _REPLACEMENT.sub(one, body))


def expand_macros(raw, macros, depth=3):
    """raw with each use of the given macros replaced by its expansion, on the line of the use
    (the lines a use spans are kept as empty lines after it, so line numbers stay)."""
    if not macros:
        return raw
    for _ in range(depth):
        text = blank(raw)
        use = re.compile(r'\b(%s)\s*\(' % '|'.join(map(re.escape, sorted(macros))))
        out, last = [], 0
        for m in use.finditer(text):
            if m.start() < last:
                continue
            close = match_close(text, m.end() - 1, '(', ')')
            params, body = macros[m.group(1)]
            args = split_top(raw[m.end():close])
            if len(args) != len(params):
                continue
            out.append(raw[last:m.start()])
            out.append(_substitute(body, params, args) + '\n' * raw.count('\n', m.start(), close))
            last = close + 1
        if not out:
            return raw
        out.append(raw[last:])
        raw = ''.join(out)
    return raw


def split_top(s, sep=','):
    """s split at sep outside (), <>, [] and {}."""
    out, depth, cur = [], 0, ''
    for ch in s:
        if ch in '<([{':
            depth += 1
        elif ch in '>)]}':
            depth -= 1
        if ch == sep and depth == 0:
            out.append(cur)
            cur = ''
        else:
            cur += ch
    if cur.strip():
        out.append(cur)
    return [p.strip() for p in out]


@dataclass
class Param:
    type: str
    name: str  # '' when the definition leaves it unnamed


@dataclass
class Function:
    file: str
    line: int            # line of the function's name
    cls: str             # the class whose member it is
    outer: list          # enclosing classes (outermost first) of cls, for nested classes
    namespace: str       # the namespace it sits in, '::'-joined
    name: str
    params: list
    result: str          # as written ('' for constructors)
    static: bool         # declared static (in class); out-of-class ones are settled by declarations
    inline: bool         # defined inside its class
    template: bool
    head: str            # the blanked text before the body
    body_open: int       # offset of '{'
    body_close: int      # offset of the matching '}'
    first: str = ''      # the body's first statement (blanked text), '' for an empty body
    hook: str = ''       # the hook's slot name when the body starts with one
    hook_instance: str = ''
    hook_args: list = field(default_factory=list)
    hook_result: str = ''
    hook_line: int = 0
    hooks_inside: int = 0  # hooks anywhere in the body (closures, later statements)
    coroutine: bool = False
    qualifiers: str = ''
    lambdas: list = field(default_factory=list)  # (name, line, slot name or '') of named lambdas


@dataclass
class Declaration:
    cls: str
    name: str
    nparams: int
    static: bool
    ptypes: tuple = ()


def type_key(t):
    """A parameter type spelled for comparison: no spaces, no namespace qualifiers."""
    t = re.sub(r'\s+', '', t)
    return re.sub(r'\b\w+::', '', t)


def declared(declarations, fn):
    """The declarations of fn's class that fn defines: same types, else same count."""
    ds = declarations.get((fn.cls, fn.name), [])
    key = tuple(type_key(p.type) for p in fn.params)
    same = [d for d in ds if d.ptypes == key]
    return same or [d for d in ds if d.nparams == len(fn.params)]


def match_close(text, i, open_ch='{', close_ch='}'):
    depth = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == open_ch:
            depth += 1
        elif c == close_ch:
            depth -= 1
            if depth == 0:
                return i
        i += 1
    return n - 1


ACCESS = re.compile(r'\b(public|private|protected)\s*:(?!:)')


def head_of(text, start, limit):
    """The statement head that ends at limit (exclusive): after the last ';', '{' or '}' before it."""
    i = limit - 1
    while i >= start and text[i] not in ';{}':
        i -= 1
    return i + 1


def parse_function_head(head):
    """(qualified name, params text, result, qualifiers, template) of a function definition head,
    or None when the head is something else."""
    h = head.strip()
    h = ACCESS.sub(' ', h).strip()
    template = False
    while True:
        m = re.match(r'template\s*<', h)
        if not m:
            break
        template = True
        end = m.end() - 1
        depth = 0
        for k in range(end, len(h)):
            if h[k] == '<':
                depth += 1
            elif h[k] == '>':
                depth -= 1
                if depth == 0:
                    h = h[k + 1:].strip()
                    break
        else:
            return None
    h = re.sub(r'\[\[[^\]]*\]\]', ' ', h).strip()
    if not h or '=' in h.split('(')[0] or h.startswith(('namespace', 'enum', 'class ', 'struct ', 'union ', 'using ', 'typedef')):
        return None
    # the parameter list: the first top-level '(' preceded by a name and followed only by
    # qualifiers (a macro call before the function is passed over)
    k = 0
    while k < len(h):
        c = h[k]
        if c == '(':
            close = match_close(h, k, '(', ')')
            got = _try_params(h, k, close)
            if got is not None:
                qual, params, result, quals = got
                return qual, params, result, quals, template
            k = close
        k += 1
    return None


def _try_params(h, k, close):
    before = h[:k].rstrip()
    m = re.search(r'((?:[A-Za-z_]\w*\s*(?:<[^()]*>)?\s*::\s*)*~?(?:operator\s*(?:\(\)|[^\w\s(]+|\w+)|[A-Za-z_]\w*))$', before)
    if not m:
        return None
    params = h[k + 1:close]
    rest = h[close + 1:].strip()
    qual = re.sub(r'\s+', '', m.group(1))
    result = before[:m.start(1)].strip()
    if qual.split('::')[-1] in ('if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'alignas'):
        return None
    # after the parameters: qualifiers, a trailing result, an initialiser list
    init = re.search(r'(?<!:):(?!:)', rest)
    quals = rest[:init.start()] if init else rest
    if re.search(r'[^\w\s&>:<*,]', re.sub(r'->.*', '', quals)) and 'noexcept(' not in quals.replace(' ', ''):
        return None
    if re.search(r'\b(?!const\b|noexcept\b|override\b|final\b|volatile\b|mutable\b)[A-Za-z_]\w*', re.sub(r'->.*', '', quals)):
        return None
    trailing = re.search(r'->\s*(.*)$', quals)
    if trailing:
        result = trailing.group(1).strip()
        quals = quals[:trailing.start()]
    return qual, params, result, quals.strip()


def parse_params(text):
    out = []
    text = text.strip()
    if text in ('', 'void'):
        return out
    for p in split_top(text):
        p = ' '.join(p.split('=')[0].split()) if '=' in p and '==' not in p else ' '.join(p.split())
        p = p.strip()
        if p == '...':
            out.append(Param('...', ''))
            continue
        arr = ''
        m = re.match(r'^(.*?)(\s*\[\s*\w*\s*\])$', p)
        if m:
            p, arr = m.group(1), '[]'
        m = re.match(r'^(.*?[\s*&>])([A-Za-z_]\w*)$', p)
        if m and m.group(2) not in ('const', 'int', 'bool', 'float', 'double', 'char', 'long', 'short', 'unsigned',
                                     'signed', 'void') and m.group(1).strip() not in ('', 'const', 'unsigned', 'signed', 'long', 'struct', 'enum', 'class'):
            out.append(Param(m.group(1).strip() + arr, m.group(2)))
        else:
            out.append(Param(p + arr, ''))
    return out


def first_statement(text, open_pos, close_pos):
    i = open_pos + 1
    body = text[i:min(close_pos, i + 2000)]
    s = body.lstrip()
    # a result alias may come before the hook (the macro splits its first argument at commas)
    while True:
        m = re.match(r'using\s+\w+\s*=[^;]*;\s*', s)
        if not m or not HOOK.search(s[m.end():m.end() + 20]):
            break
        s = s[m.end():]
    return s, i + len(body) - len(s)


# A lambda bound to a name: 'auto Name = [captures](params) ... {'.
LAMBDA = re.compile(r'\bauto\s+([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*(?:\([^)]*\))?[^;{}=]*\{')

HOOK_CALL = re.compile(r'^CORV_HOTFIX_HOOK\(\s*')


def read_hook(raw, pos, text=None):
    """(result, name, instance, args) of the hook whose text starts at pos in the raw file
    (text: the file blanked, for the brackets)."""
    m = HOOK_CALL.match(raw[pos:])
    if not m:
        return None
    close = match_close(text if text is not None else raw, pos + len('CORV_HOTFIX_HOOK'), '(', ')')
    inner = raw[pos + m.end():close]
    if text is not None:  # split where the blanked text has its commas (a name may hold brackets)
        blank_inner = text[pos + m.end():close]
        parts, depth, start = [], 0, 0
        for k, ch in enumerate(blank_inner):
            if ch in '<([{':
                depth += 1
            elif ch in '>)]}':
                depth -= 1
            elif ch == ',' and depth == 0:
                parts.append(inner[start:k].strip())
                start = k + 1
        parts.append(inner[start:].strip())
    else:
        parts = split_top(inner)
    if len(parts) < 3:
        return None
    name = parts[1].strip()
    pieces = re.findall(r'"([^"]*)"', name)  # adjacent literals are one name
    if not pieces or re.sub(r'"[^"]*"|\s', '', name):
        return None
    return parts[0], ''.join(pieces), parts[2], parts[3:]


def scan(path, raw=None, macros=None):
    """(functions, declarations, class names) of one source file; macros: the class macros
    (class_macros) of all the sources, else those the file defines itself."""
    if raw is None:
        raw = open(path, encoding='utf-8', errors='replace').read()
    raw = expand_macros(raw, class_macros([raw]) if macros is None else macros)
    text = blank(raw)
    functions, declarations, classes = [], [], []
    line_at = _line_index(raw)

    marks = [(m.start(), m.group(0)) for m in re.finditer(r'[;{}]', text)]
    close_of = {}
    stack = []
    for pos, ch in marks:
        if ch == '{':
            stack.append(pos)
        elif ch == '}' and stack:
            close_of[stack.pop()] = pos
    import bisect
    mark_pos = [p for p, _ in marks]

    def walk(start, end, ns, cls_stack):
        k = bisect.bisect_left(mark_pos, start)
        seg = start
        while k < len(marks) and marks[k][0] < end:
            i, c = marks[k]
            if c == ';':
                if cls_stack:
                    _declaration(text[seg:i], cls_stack[-1], declarations)
                seg = i + 1
            elif c == '}':
                seg = i + 1
            else:
                head = text[seg:i]
                close = close_of.get(i, len(text) - 1)
                if head.count('(') > head.count(')') or head.rstrip().endswith(('=', ',', '(', 'return')):
                    # a brace inside an expression: a default argument, an initialiser
                    k = bisect.bisect_right(mark_pos, close)
                    continue
                hs = ACCESS.sub(' ', head).strip()
                mns = re.match(r'^(?:inline\s+)?namespace\b\s*([\w:]*)\s*$', hs)
                mcls = None if mns else re.match(r'^(?:template\s*<.*>\s*)?(class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\([^)]*\)\s*)?((?:[A-Za-z_]\w*\s*::\s*)*)([A-Za-z_]\w*)\b(?:\s+final)?\s*(?::(?!:)[^{]*)?$', hs, re.S)
                if mns:
                    walk(i + 1, close, ns + ([mns.group(1)] if mns.group(1) else []), cls_stack)
                elif re.match(r'^extern\s*"', hs) or hs == 'extern':
                    walk(i + 1, close, ns, cls_stack)
                elif mcls:
                    name = mcls.group(3)
                    tmpl = hs.startswith('template')
                    # 'struct Outer::Inner {' defines a nested type out of its class
                    outer = [(q, False) for q in re.findall(r'\w+', mcls.group(2))]
                    classes.append((name, list(cls_stack) + outer, '::'.join(ns), tmpl))
                    walk(i + 1, close, ns, cls_stack + outer + [(name, tmpl or any(t for _, t in cls_stack))])
                elif '(' in head:
                    f = parse_function_head(head)
                    if f:
                        _function(path, raw, text, line_at, f, head, seg, i, close, ns, cls_stack, functions)
                seg = close + 1
                k = bisect.bisect_right(mark_pos, close)
                continue
            k += 1

    walk(0, len(text), [], [])
    return functions, declarations, classes


def _line_index(raw):
    starts = [0]
    for k, ch in enumerate(raw):
        if ch == '\n':
            starts.append(k + 1)
    import bisect

    def line_at(pos):
        return bisect.bisect_right(starts, pos)
    return line_at


def _declaration(stmt, cls, declarations):
    s = ACCESS.sub(' ', stmt).strip()
    if '(' not in s or s.startswith(('using', 'typedef', 'friend', 'return')):
        return
    f = parse_function_head(re.sub(r'=\s*(0|default|delete)\s*$', '', s))
    if not f:
        return
    qual, params, result, quals, template = f
    words = result.split()
    ps = parse_params(params)
    declarations.append(Declaration(cls[0], qual.split('::')[-1], len(ps), 'static' in words,
                                    tuple(type_key(p.type) for p in ps)))


def _function(path, raw, text, line_at, f, head, seg, open_pos, close, ns, cls_stack, functions):
    qual, params, result, quals, template = f
    parts = qual.split('::')
    name = parts[-1]
    name = re.sub(r'<.*', '', name)
    if cls_stack:
        cls = cls_stack[-1][0]
        outer = [c for c, _ in cls_stack[:-1]]
        inline = True
        template = template or cls_stack[-1][1]
        if len(parts) > 1:  # a qualified name inside a class: not ours
            return
    else:
        if len(parts) < 2:
            cls = ''  # a free function (its namespace is ns)
        else:
            cls = re.sub(r'<.*', '', parts[-2])
        template = template or (len(parts) > 1 and '<' in parts[-2])
        outer = [re.sub(r'<.*', '', p) for p in parts[:-2]]
        inline = False
    words = result.split()
    static = 'static' in words
    result_clean = ' '.join(w for w in words if w not in SPECIFIERS)
    fn = Function(file=path, line=line_at(open_pos),
                  cls=cls, outer=outer, namespace='::'.join(ns), name=name, params=parse_params(params),
                  result=result_clean, static=static, inline=inline, template=template, head=head,
                  body_open=open_pos, body_close=close, qualifiers=quals)
    # the line of the name, not of the brace
    npos = head.rfind(name + '(') if (name + '(') in head else head.rfind(name)
    if npos >= 0:
        fn.line = line_at(seg + npos)
    body = text[open_pos + 1:close]
    fn.coroutine = bool(re.search(r'\bco_(yield|await|return)\b', body))
    fn.hooks_inside = len(HOOK.findall(body))
    s, spos = first_statement(text, open_pos, close)
    fn.first = s[:200]
    if s.startswith('CORV_HOTFIX_HOOK('):
        h = read_hook(raw, spos, text)
        if h:
            fn.hook_result, fn.hook, fn.hook_instance, fn.hook_args = h
            fn.hook_line = line_at(spos)
    fn.lambdas = []
    for m in LAMBDA.finditer(text, open_pos + 1, close):
        lopen = text.find('{', m.end() - 1)
        lclose = match_close(text, lopen)
        ls, lpos = first_statement(text, lopen, lclose)
        hook = read_hook(raw, lpos, text) if ls.startswith('CORV_HOTFIX_HOOK(') else None
        fn.lambdas.append((m.group(1), line_at(m.start(1)), hook[1] if hook else ''))
    functions.append(fn)
