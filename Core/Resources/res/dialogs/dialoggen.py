#!/usr/bin/env python3
"""Writes the module's dialog templates as resource-compiler input.

The templates are described by family in the *.txt files beside this script.
A family lists its controls once; its forms (the English font generations and
the Japanese, Korean and Chinese layouts) are derived from it here: each form
has its font, point size and character set, a default language tag, and the
size of the family or the size given for that form.  A narrower Korean form
keeps the family's controls and scales their horizontal positions and widths
to its width; a taller form keeps the controls where they are.

Description format (one statement a line; a line starting with '#' is a comment):

    family NAME                   starts a family, ended by 'end'
    kind page|popup               a child page or panel / a pop-up dialog
    size WxH                      size in dialog units of the family's forms
    size FORM WxH                 size of every form FORM (E1 ... T)
    caption "TEXT"                a pop-up's caption (may be empty)
    style WORD...                 nohelp (no context-help button),
                                  nocontrolparent, plain (a DIALOG, not DIALOGEX)
    forms ID FORM[@TAG] [WxH], ...  the templates: id, form, language tag when
                                  not the form's own, size when not the family's
    ID CLASS STYLE[+MODIFIER...] X Y W H "TEXT" [only ID...]
                                  a control; 'only' limits it to some templates.
                                  Modifiers: hidden (created invisible: an
                                  alternate that the host shows in place of
                                  another), group (starts a group of radio
                                  buttons or a tab stop group), multiline (a
                                  button's text wraps), disabled
    at FORM|ID[,FORM|ID...] ID X Y W H
                                  the control ID (given above) has this
                                  rectangle in the forms or templates named, in
                                  their own dialog units (a narrower form's
                                  scaling does not apply to it)

Usage: dialoggen.py --out DIR
       dialoggen.py --census [FILE...]   controls, classes and texts ending in
                                         an asterisk, per description file
"""
import argparse
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# form -> (font, points, character set, default language tag)
FORMS = {
    'E1': ('MS Sans Serif', 8, 0x01, 1033),
    'E2': ('Microsoft Sans Serif', 8, 0x01, 1033),
    'E3': ('Segoe UI', 8, 0x01, 1033),
    'E0': ('MS Shell Dlg', 8, 0x01, 1033),
    'J': ('\uff2d\uff33 \u30b4\u30b7\u30c3\u30af', 9, 0x80, 1041),   # MS Gothic, full-width letters
    'K': ('\uad74\ub9bc', 9, 0x81, 1042),                             # Gulim
    'S': ('\u5b8b\u4f53', 9, 0x86, 2052),                             # SimSun
    'T': ('\u65b0\u7d30\u660e\u9ad4', 9, 0x88, 1028),                 # PMingLiU
}

LANGUAGES = {
    1033: 'LANG_ENGLISH, SUBLANG_ENGLISH_US',
    3081: 'LANG_ENGLISH, SUBLANG_ENGLISH_AUS',
    2048: 'LANG_NEUTRAL, SUBLANG_SYS_DEFAULT',
    1041: 'LANG_JAPANESE, SUBLANG_DEFAULT',
    1042: 'LANG_KOREAN, SUBLANG_KOREAN',
    2052: 'LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED',
    1028: 'LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL',
    4: 'LANG_CHINESE, SUBLANG_NEUTRAL',
}

CLASSES = {'Static', 'Button', 'ComboBox', 'Edit', 'msctls_updown32', 'SysListView32', 'ListBox',
           'msctls_trackbar32', 'ComboBoxEx32', 'SysTreeView32', 'ToolbarWindow32',
           'SysTabControl32', 'ScrollBar'}

# control style word -> (window class it belongs to, style flags)
STYLES = {
    'label': ('Static', 'SS_LEFT'),
    'right': ('Static', 'SS_RIGHT'),
    'center': ('Static', 'SS_CENTER'),
    'icon': ('Static', 'SS_ICON | SS_CENTERIMAGE | SS_REALSIZEIMAGE'),
    'blackframe': ('Static', 'SS_BLACKFRAME'),
    'rule': ('Static', 'SS_ETCHEDHORZ'),
    'vrule': ('Static', 'SS_ETCHEDVERT'),
    'frame': ('Static', 'SS_ETCHEDFRAME'),
    'picture': ('Static', 'SS_BITMAP | SS_CENTERIMAGE | SS_REALSIZECONTROL'),
    'push': ('Button', 'BS_PUSHBUTTON | WS_TABSTOP'),
    'bitmappush': ('Button', 'BS_PUSHBUTTON | BS_BITMAP | WS_TABSTOP'),
    'check3': ('Button', 'BS_AUTO3STATE | WS_TABSTOP'),
    'check': ('Button', 'BS_AUTOCHECKBOX | WS_TABSTOP'),
    'radio': ('Button', 'BS_AUTORADIOBUTTON'),
    'groupbox': ('Button', 'BS_GROUPBOX'),
    'droplist': (None, 'CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP'),
    'dropdown': (None, 'CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP'),
    'edit': ('Edit', 'ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP'),
    'number': ('Edit', 'ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP'),
    'password': ('Edit', 'ES_AUTOHSCROLL | ES_PASSWORD | WS_BORDER | WS_TABSTOP'),
    'multiline': ('Edit', 'ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP'),
    'note': ('Edit', 'ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP'),
    'spin': ('msctls_updown32', 'UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS'),
    'report': ('SysListView32', 'LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP'),
    'icons': ('SysListView32', 'LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE | WS_BORDER | WS_TABSTOP'),
    'list': ('ListBox', 'LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP'),
    'slider': ('msctls_trackbar32', 'TBS_AUTOTICKS | TBS_HORZ | WS_TABSTOP'),
    'vslider': ('msctls_trackbar32', 'TBS_AUTOTICKS | TBS_VERT | WS_TABSTOP'),
    'tree': ('SysTreeView32', 'TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP'),
    'toolbar': ('ToolbarWindow32', 'TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER'),
    'tabs': ('SysTabControl32', 'WS_TABSTOP'),
    'horz': ('ScrollBar', 'SBS_HORZ'),
}

MODIFIERS = {
    'hidden': ' | NOT WS_VISIBLE',
    'group': ' | WS_GROUP',
    'multiline': ' | BS_MULTILINE',
    'disabled': ' | WS_DISABLED',
}

AT = re.compile(r'^at\s+([\w,]+)\s+(-?\d+)\s+(-?\d+)\s+(-?\d+)\s+(\d+)\s+(\d+)$')
CONTROL = re.compile(r'^(-?\d+)\s+(\S+)\s+(\S+)\s+(-?\d+)\s+(-?\d+)\s+(\d+)\s+(\d+)\s+"([^"]*)"(?:\s+only\s+([\d ]+))?$')
FORM = re.compile(r'^(\d+) (E[0-3]|J|K|S|T)(?:@(\d+))?(?: (\d+)x(\d+))?$')


class Fault(Exception):
    pass


def parse(path):
    families = []
    fam = None
    for number, raw in enumerate(open(path, encoding='ascii'), 1):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        where = '%s:%d' % (os.path.basename(path), number)
        word, _, rest = line.partition(' ')
        if word == 'family':
            if fam:
                raise Fault(where + ': family inside a family')
            fam = dict(name=rest, kind=None, size=None, sizes={}, caption=None, style=set(),
                       forms=[], controls=[], where=where)
        elif fam is None:
            raise Fault(where + ': statement outside a family')
        elif word == 'end':
            families.append(fam)
            fam = None
        elif word == 'kind':
            fam['kind'] = rest
        elif word == 'size':
            parts = rest.split()
            w, h = (int(v) for v in parts[-1].split('x'))
            if len(parts) == 1:
                fam['size'] = (w, h)
            else:
                fam['sizes'][parts[0]] = (w, h)
        elif word == 'caption':
            fam['caption'] = rest.strip('"')
        elif word == 'style':
            fam['style'] |= set(rest.split())
        elif word == 'at':
            m = AT.match(line)
            if not m:
                raise Fault('%s: cannot read %r' % (where, line))
            cid = int(m.group(2))
            owners = [c for c in fam['controls'] if c['id'] == cid]
            if not owners:
                raise Fault('%s: at names control %d before it is given' % (where, cid))
            rect = tuple(int(m.group(i)) for i in range(3, 7))
            for key in m.group(1).split(','):
                if not (key in FORMS or key.isdigit()):
                    raise Fault('%s: at names %r, neither a form nor a template' % (where, key))
                for c in owners:
                    c['at'][key] = rect
        elif word == 'forms':
            for item in rest.split(','):
                m = FORM.match(item.strip())
                if not m:
                    raise Fault('%s: bad form %r' % (where, item))
                fam['forms'].append(dict(
                    id=int(m.group(1)), form=m.group(2),
                    tag=int(m.group(3)) if m.group(3) else FORMS[m.group(2)][3],
                    size=(int(m.group(4)), int(m.group(5))) if m.group(4) else None))
        else:
            m = CONTROL.match(line)
            if not m:
                raise Fault('%s: cannot read %r' % (where, line))
            cls, style = m.group(2), m.group(3)
            style, *modifiers = style.split('+')
            if any(mod not in MODIFIERS for mod in modifiers):
                raise Fault('%s: unknown style modifier in %r' % (where, line))
            if 'multiline' in modifiers and cls != 'Button':
                raise Fault('%s: only a button takes +multiline (a label wraps by itself) in %r' % (where, line))
            if cls not in CLASSES or style not in STYLES:
                raise Fault('%s: unknown class or style in %r' % (where, line))
            owner = STYLES[style][0]
            if owner and owner != cls and not (style == 'droplist' and cls in ('ComboBox', 'ComboBoxEx32')):
                raise Fault('%s: style %s does not fit class %s' % (where, style, cls))
            text = m.group(8)
            if any(not (32 <= ord(ch) < 127) for ch in text):
                raise Fault(where + ': control texts are ASCII')
            fam['controls'].append(dict(
                id=int(m.group(1)), cls=cls, style=style, hidden='hidden' in modifiers, modifiers=modifiers, at={},
                rect=tuple(int(m.group(i)) for i in range(4, 8)), text=text,
                only=set(int(v) for v in m.group(9).split()) if m.group(9) else None))
    if fam:
        raise Fault('%s: family %s has no end' % (path, fam['name']))
    return families


def form_size(fam, form):
    return form['size'] or fam['sizes'].get(form['form']) or fam['size']


def placed(fam, form, c):
    """A control's rectangle in a form: its own for the form or template, else
    the family's, scaled horizontally on a narrower form."""
    for key in (str(form['id']), form['form']):
        if key in c['at']:
            return c['at'][key]
    w = form_size(fam, form)[0]
    fw = fam['size'][0]
    x, y, cw, ch = c['rect']
    if w < fw:  # a narrower form: horizontal positions and widths scale
        left = x * w // fw
        right = (x + cw) * w // fw
        x, cw = left, right - left
    return x, y, cw, ch


def rc_text(s):
    return s.replace('"', '""')


def template(fam, form):
    w, h = form_size(fam, form)
    fw = fam['size'][0]
    font, points, charset, _ = FORMS[form['form']]
    popup = fam['kind'] == 'popup'
    plain = 'plain' in fam['style']
    help_ = 'nohelp' not in fam['style']
    style = ['DS_SETFONT', 'DS_3DLOOK']
    if popup:
        style += ['DS_MODALFRAME', 'WS_POPUP', 'WS_CAPTION', 'WS_SYSMENU']
    else:
        if 'nocontrolparent' not in fam['style']:
            style.append('DS_CONTROL')
        style.append('WS_CHILD')
    if help_:
        style.append('DS_CONTEXTHELP')
    out = ['LANGUAGE ' + LANGUAGES[form['tag']]]
    out.append('%d %s 0, 0, %d, %d' % (form['id'], 'DIALOG' if plain else 'DIALOGEX', w, h))
    out.append('STYLE ' + ' | '.join(style))
    if popup:
        out.append('CAPTION "%s"' % rc_text(fam['caption'] or ''))
    if plain:
        out.append('FONT %d, "%s"' % (points, font))
    else:
        out.append('FONT %d, "%s", 0, 0, 0x%X' % (points, font, charset))
    out.append('BEGIN')
    for c in fam['controls']:
        if c['only'] is not None and form['id'] not in c['only']:
            continue
        x, y, cw, ch = placed(fam, form, c)
        flags = STYLES[c['style']][1] + ''.join(MODIFIERS[m] for m in c['modifiers'])
        out.append('    CONTROL "%s", %d, "%s", %s, %d, %d, %d, %d' % (
            rc_text(c['text']), c['id'], c['cls'], flags, x, y, cw, ch))
    out.append('END')
    return '\n'.join(out)


def check(families):
    seen = {}
    for fam in families:
        for key in ('kind', 'size'):
            if not fam[key]:
                raise Fault('%s: family %s has no %s' % (fam['where'], fam['name'], key))
        if fam['kind'] == 'popup' and fam['caption'] is None:
            raise Fault('%s: pop-up %s has no caption' % (fam['where'], fam['name']))
        ids = {f['id'] for f in fam['forms']}
        for form in fam['forms']:
            key = (form['id'], form['tag'])
            if key in seen:
                raise Fault('%s: template %d under tag %d twice' % (fam['where'], *key))
            seen[key] = fam['name']
        for c in fam['controls']:
            if c['only'] is not None and not c['only'] <= ids:
                raise Fault('%s: control %d names templates outside its family' % (fam['where'], c['id']))
        for form in fam['forms']:
            w, h = form_size(fam, form)
            taken = {}
            for c in fam['controls']:
                if c['only'] is not None and form['id'] not in c['only']:
                    continue
                if c['id'] != -1 and c['id'] in taken:
                    raise Fault('%s: control %d twice in template %d' % (fam['where'], c['id'], form['id']))
                taken[c['id']] = c
                x, y, cw, ch = placed(fam, form, c)
                if x < 0 or y < 0 or x + cw > w or (y + ch > h and c['cls'] not in ('ComboBox', 'ComboBoxEx32')):
                    raise Fault('%s: control %d lies outside template %d' % (fam['where'], c['id'], form['id']))
    return seen


def census(paths):
    """Per description file: controls, their classes and the texts that end in
    an asterisk, counted over every template the file's families make."""
    total = {}
    for path in paths:
        counts = {}
        for fam in parse(path):
            for form in fam['forms']:
                for c in fam['controls']:
                    if c['only'] is not None and form['id'] not in c['only']:
                        continue
                    counts[c['cls']] = counts.get(c['cls'], 0) + 1
                    counts['controls'] = counts.get('controls', 0) + 1
                    if c['text'].endswith('*'):
                        counts['asterisks'] = counts.get('asterisks', 0) + 1
        for k, v in counts.items():
            total[k] = total.get(k, 0) + v
        print('%-28s %s' % (os.path.basename(path), ' '.join('%s=%d' % kv for kv in sorted(counts.items()))))
    print('%-28s %s' % ('all', ' '.join('%s=%d' % kv for kv in sorted(total.items()))))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--out', help='directory for dialogs.gen.rc')
    ap.add_argument('--census', nargs='*', metavar='FILE', help='count the controls of these description files')
    args = ap.parse_args()
    paths = sorted(glob.glob(os.path.join(HERE, '*.txt')))
    if args.census is not None:
        census(args.census or paths)
        return 0
    if not args.out:
        ap.error('--out is required')
    families = []
    for path in paths:
        families += parse(path)
    check(families)
    blocks = []
    for fam in families:
        blocks.append('// %s' % fam['name'])
        for form in sorted(fam['forms'], key=lambda f: (f['id'], f['tag'])):
            blocks.append(template(fam, form))
    text = ('// Dialog templates of the driver user interface, written by dialoggen.py from\n'
            '// the family descriptions in res/dialogs/*.txt. Do not edit: edit the descriptions.\n'
            '#pragma code_page(65001)\n'
            '#include <commctrl.h>\n\n' + '\n\n'.join(blocks) + '\n\n'
            '// Back to the language of the parts that follow.\n'
            'LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n')
    os.makedirs(args.out, exist_ok=True)
    target = os.path.join(args.out, 'dialogs.gen.rc')
    data = text.encode('utf-8')
    old = open(target, 'rb').read() if os.path.exists(target) else None
    if old != data:
        with open(target, 'wb') as f:
            f.write(data)
    return 0


if __name__ == '__main__':
    try:
        sys.exit(main())
    except Fault as e:
        sys.exit('dialoggen: ' + str(e))
