#!/usr/bin/env python3
"""Every confirmation dialog the game raises shows its cancel button, unless its Part gives it one
button. The dialog tip hides its cancel button when the call passes no cancel action ({} or
nullptr), so a question whose cancel does nothing passes a cancel that does nothing.

The calls that rightly pass none are answered in dialogs_answered.txt beside this script: one
"source file | function | the Part's words" a line (every call without a cancel in that function
is answered). The check lists every call without a cancel that is not answered, and every answer
that no longer matches such a call.

Usage: check_dialogs.py SOURCE_DIR        (the project root)
       check_dialogs.py --self-test
"""
import glob
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from code_functions import functions  # noqa: E402
# The dialog forms: (desc, ok caption, cancel caption, sure, cancel, ...) take seven or eight
# arguments; (title, sure, cancel, ...) the others.
CAPTIONED_FORM = (7, 8)
NO_ACTION = re.compile(r'^(?:\{\s*\}|nullptr|NULL|std::function<[^>]*>\s*(?:\(\s*\)|\{\s*\}))$')
CALL = re.compile(r'\bShowDialogTip\s*\(')


def strip_comments(text):
    # Comments become blanks of the same length, so offsets and lines stay.
    def blank(m):
        return re.sub(r'[^\n]', ' ', m.group(0))
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', lambda m: '"' + ' ' * (len(m.group(0)) - 2) + '"', text)
    text = re.sub(r'//[^\n]*', blank, text)
    return re.sub(r'/\*.*?\*/', blank, text, flags=re.S)


def arguments(text, start):
    """The top-level arguments of the call whose '(' is at start, and the offset after ')'."""
    depth, args, cur, i = 0, [], [], start
    while i < len(text):
        ch = text[i]
        if ch in '([{':
            depth += 1
            if depth > 1:
                cur.append(ch)
        elif ch in ')]}':
            depth -= 1
            if depth == 0:
                args.append(''.join(cur).strip())
                return args, i + 1
            cur.append(ch)
        elif ch == ',' and depth == 1:
            args.append(''.join(cur).strip())
            cur = []
        else:
            cur.append(ch)
        i += 1
    return args, i


def enclosing(spans, at):
    """The name of the function whose body holds offset at, or '' at file level."""
    return next((name for name, _, start, end in spans if start < at < end), '')


def calls_without_cancel(root):
    """(source file below root, function, line) of every dialog call that passes no cancel."""
    out = []
    src = os.path.join(root, 'src')
    for f in sorted(glob.glob(os.path.join(src, '**', '*.cpp'), recursive=True) +
                    glob.glob(os.path.join(src, '**', '*.h'), recursive=True)):
        rel = os.path.relpath(f, root)
        raw = open(f, encoding='utf-8', errors='replace').read()
        text = strip_comments(raw)
        spans = None
        for m in CALL.finditer(text):
            # The declarations and the tip manager's own forwarding are no dialog a player meets.
            before = text[max(0, m.start() - 80):m.start()]
            if re.search(r'\bvoid\s+(?:\w+::)?$', before):
                continue
            args, _ = arguments(text, m.end() - 1)
            if len(args) < 3:
                continue
            cancel = args[4] if len(args) in CAPTIONED_FORM else args[2]
            if NO_ACTION.match(cancel):
                spans = spans if spans is not None else functions(text)
                out.append((rel, enclosing(spans, m.start()), text.count('\n', 0, m.start()) + 1))
    return out


def read_answered(path):
    out = {}
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        parts = [p.strip() for p in line.split('|', 2)]
        if len(parts) != 3 or not parts[2]:
            raise SystemExit(f'{os.path.basename(path)}:{n}: not "file | function | the Part\'s words": {line}')
        out[(parts[0], parts[1])] = parts[2]
    return out


def judge(root, answered):
    found = calls_without_cancel(root)
    faults = [f'{f}:{line} {fn or "(file level)"}: a dialog without its cancel' for f, fn, line in found
              if (f, fn) not in answered]
    seen = {(f, fn) for f, fn, _ in found}
    gone = [f'{f} | {fn}: answered, but no dialog there passes no cancel' for f, fn in sorted(answered)
            if (f, fn) not in seen]
    return faults, gone


def check(root):
    faults, gone = judge(root, read_answered(os.path.join(HERE, 'dialogs_answered.txt')))
    for f in faults + gone:
        print('dialog: ' + f)
    print(f'{len(faults)} dialogs without their cancel, {len(gone)} answers left over')
    return not faults and not gone


def self_test():
    code = '''
void Shop::OnClickBuy() {
    // ShowDialogTip(text, [] {}, {}) in a comment is no call
    tips->ShowDialogTip(text, [this] { Buy(); }, {});
}
void Shop::OnClickSell() {
    tips->ShowDialogTip(text, [this] { Sell(); }, [] {});
}
void Shop::OnClickLeave() {
    tips->ShowDialogTip(text, "ok", "no", [this] { Leave(); }, nullptr, 0, 0, false);
}
void Shop::OnClickNotice() {
    tips->ShowDialogTip(Text("a, b"), [] { Close(); }, nullptr);
}
void Shop::OnClickTimed() {
    if (x) { tips->ShowDialogTip(text, "ok", "no", [] {}, [this] { Stay(); }, 5, 1, false); }
}
'''
    with tempfile.TemporaryDirectory() as d:
        os.makedirs(os.path.join(d, 'src', 'game'))
        open(os.path.join(d, 'src', 'game', 'Shop.cpp'), 'w').write(code)
        f = 'src/game/Shop.cpp'
        faults, gone = judge(d, {(f, 'Shop::OnClickNotice'): 'a notice "with only a confirm action"',
                                 (f, 'Shop::OnClickGone'): 'no cancel'})
        assert faults == [f'{f}:4 Shop::OnClickBuy: a dialog without its cancel',
                          f'{f}:10 Shop::OnClickLeave: a dialog without its cancel'], faults
        assert gone == [f'{f} | Shop::OnClickGone: answered, but no dialog there passes no cancel'], gone
        # Mended: both give their cancel, the stale answer dropped.
        open(os.path.join(d, 'src', 'game', 'Shop.cpp'), 'w').write(
            code.replace('Buy(); }, {})', 'Buy(); }, [] {})').replace('Leave(); }, nullptr', 'Leave(); }, [] {}'))
        faults, gone = judge(d, {(f, 'Shop::OnClickNotice'): 'a notice "with only a confirm action"'})
        assert not faults and not gone, (faults, gone)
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
