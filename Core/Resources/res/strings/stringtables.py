#!/usr/bin/env python3
"""The module's translated string tables: gettext PO sources in, table files out.

The English table 170_English.txt is the reference: its ids, texts, sections
and order. Each translated table has one PO file po/<id>_<Name>.po whose
entries carry the string id as msgctxt ("2800", and "2800 legacy" for the
entry of a doubled id that stands in the legacy block), the English text as
msgid and the translation as msgstr. inventory.ini says per table what it
holds and how its file is written.

Commands:
  template [--check]      write po/strings.pot from the English table
  init ID                 start po/<ID>_<Name>.po from the template
  update ID...            merge a changed template into PO files (msgmerge)
  check [ID...]           check PO files against the inventory and the rules
  build --out DIR         write every table whose PO file exists, the resource
                          script strings.gen.rc and the test header
"""

import argparse
import configparser
import datetime
import os
import re
import subprocess
import sys
import tempfile

import polib

HERE = os.path.dirname(os.path.abspath(__file__))
ENGLISH_ID = 170
LEGACY_MARK = " legacy"
LEGACY_SECTION = "Legacy block"
FEATURE_SECTION = "Feature blocks"

SECTION_RE = re.compile(r"^// ==== (.*?)(?: \(\d+ entries\))? ====$")
FEATURE_RE = re.compile(r"^// Feature: (.*?)(?: \([0-9, -]+\))?$")
ENTRY_RE = re.compile(r'^(\d{1,5})[ \t\xa0]+"')


class Failure(Exception):
    pass


# ---- the English reference table -------------------------------------------------

class Entry:
    def __init__(self, sid, text, section, feature, legacy):
        self.doubled = False      # the id stands in a current section too
        self.id = sid
        self.text = text          # line breaks inside a text as "\n"
        self.section = section    # index into Reference.sections
        self.feature = feature    # feature name inside the feature blocks, else None
        self.legacy = legacy      # the entry stands in the legacy block

    @property
    def context(self):
        return str(self.id) + (LEGACY_MARK if self.legacy and self.doubled else "")


class Reference:
    """Ids, texts and sections of the English table, in file order."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        text = data.decode("cp1252")
        lines = text.split("\r\n")
        self.sections = []
        self.entries = []
        feature = None
        i = 0
        while i < len(lines):
            line = lines[i]
            m = SECTION_RE.match(line)
            if m:
                self.sections.append(m.group(1))
                feature = None
                i += 1
                continue
            m = FEATURE_RE.match(line)
            if m and self.sections:
                feature = m.group(1)
                i += 1
                continue
            m = ENTRY_RE.match(line)
            if m and self.sections:
                start = m.end()
                parts = []
                while True:
                    close = lines[i].find('"', start)
                    if close >= 0:
                        parts.append(lines[i][start:close])
                        break
                    parts.append(lines[i][start:])
                    i += 1
                    start = 0
                    if i == len(lines):
                        raise Failure(f"{path}: text of id {m.group(1)} not closed")
                section = len(self.sections) - 1
                legacy = self.sections[section] == LEGACY_SECTION
                self.entries.append(Entry(int(m.group(1)), "\n".join(parts), section,
                                          feature if self.sections[section] == FEATURE_SECTION else None,
                                          legacy))
            i += 1
        current = {e.id for e in self.entries if not e.legacy}
        for e in self.entries:
            e.doubled = e.legacy and e.id in current
        self.by_context = {}
        for e in self.entries:
            if e.context in self.by_context:
                raise Failure(f"{path}: id {e.id} stands twice in the same kind of section")
            self.by_context[e.context] = e
        self.ids = sorted({e.id for e in self.entries})
        self.legacy_section = self.sections.index(LEGACY_SECTION) if LEGACY_SECTION in self.sections else None


# ---- the inventory ------------------------------------------------------------

def parse_ranges(text):
    ids = set()
    for part in re.split(r"[\s,]+", text.strip()):
        if not part:
            continue
        if "-" in part:
            a, b = part.split("-")
            ids.update(range(int(a), int(b) + 1))
        else:
            ids.add(int(part))
    return ids


def format_ranges(ids):
    ids = sorted(ids)
    out = []
    i = 0
    while i < len(ids):
        j = i
        while j + 1 < len(ids) and ids[j + 1] == ids[j] + 1:
            j += 1
        out.append(str(ids[i]) if i == j else f"{ids[i]}-{ids[j]}")
        i = j + 1
    return out


class Table:
    def __init__(self, rid, sec, ref):
        self.id = rid
        self.language = sec["language"]
        self.file = sec["file"]
        self.po_language = sec.get("po-language", "")
        self.code = sec["code"]
        self.encoding = sec["encoding"]
        if self.encoding not in ("UTF-16LE", "Windows-1252"):
            raise Failure(f"inventory: table {rid}: encoding {self.encoding}")
        self.entries = int(sec["entries"])
        self.id_count = int(sec["ids"])
        self.final_line_break = sec.getboolean("final-line-break")
        self.language_line = int(sec["language-line"])
        self.header_lines = int(sec.get("header-lines", "6"))
        self.date = sec.get("date", "")
        self.translator = sec.get("translator", "")
        self.script = sec.get("script", "Latin")
        self.access_keys = sec.get("access-keys", "inline")
        self.doubled = sorted(parse_ranges(sec.get("doubled", "")))
        self.multi_line = sorted(parse_ranges(sec.get("multi-line", "")))
        if ref is None:
            self.ids = set()
            return
        all_ids = set(ref.ids)
        if "keeps" in sec:
            self.ids = parse_ranges(sec["keeps"])
        else:
            self.ids = all_ids - parse_ranges(sec.get("leaves-out", ""))
        foreign = self.ids - all_ids
        if foreign:
            raise Failure(f"inventory: table {rid} keeps ids the English table has not: {format_ranges(foreign)[:10]}")
        if len(self.ids) != self.id_count:
            raise Failure(f"inventory: table {rid}: {len(self.ids)} ids kept, ids = {self.id_count}")
        if len(self.ids) + len(self.doubled) != self.entries:
            raise Failure(f"inventory: table {rid}: {len(self.ids)} ids and {len(self.doubled)} doubled "
                          f"make no {self.entries} entries")
        if not set(self.doubled) <= self.ids or not set(self.multi_line) <= self.ids:
            raise Failure(f"inventory: table {rid}: a doubled or multi-line id is not kept")
        if self.language_line - self.header_lines not in (1, 2):
            raise Failure(f"inventory: table {rid}: language line {self.language_line} after "
                          f"{self.header_lines} header lines")

    @property
    def po_name(self):
        return f"{self.id}_{self.file}.po"

    @property
    def table_name(self):
        return f"{self.id}_{self.file}.txt"


class Inventory:
    def __init__(self, path, ref):
        cp = configparser.ConfigParser(interpolation=None, comment_prefixes=("#",), inline_comment_prefixes=None)
        cp.optionxform = str
        with open(path, encoding="utf-8") as f:
            cp.read_file(f)
        self.tables = {}
        for name in cp.sections():
            rid = int(name)
            self.tables[rid] = Table(rid, cp[name], ref if rid != ENGLISH_ID else None)

    def translated(self):
        return [t for rid, t in sorted(self.tables.items()) if rid != ENGLISH_ID]


# ---- the template and the PO files ----------------------------------------------

def template_entries(ref, inventory):
    """The English entries, plus a legacy-block entry for every current id that
    some table keeps twice although the English table does not."""
    entries = []
    for e in ref.entries:
        entries.append((e.context, e.text, ref.sections[e.section], e.feature))
    extra = set()
    for t in inventory.translated():
        for sid in t.doubled:
            if (str(sid) + LEGACY_MARK) not in ref.by_context:
                extra.add(sid)
    for sid in sorted(extra):
        e = ref.by_context[str(sid)]
        entries.append((str(sid) + LEGACY_MARK, e.text, LEGACY_SECTION + " (older text of a current id)", None))
    return entries


def make_template(ref, inventory):
    pot = polib.POFile(wrapwidth=0)
    pot.metadata = {
        "Project-Id-Version": "QZRC6399 string tables",
        "Report-Msgid-Bugs-To": "",
        "POT-Creation-Date": "2026-01-12 00:00+0000",
        "PO-Revision-Date": "YEAR-MO-DA HO:MI+ZONE",
        "Last-Translator": "",
        "Language-Team": "",
        "Language": "",
        "MIME-Version": "1.0",
        "Content-Type": "text/plain; charset=UTF-8",
        "Content-Transfer-Encoding": "8bit",
    }
    for ctx, text, section, feature in template_entries(ref, inventory):
        comment = "section: " + section
        if feature:
            comment += "\nfeature: " + feature
        if "\n" in text:
            comment += "\nmulti-line text"
        pot.append(polib.POEntry(msgctxt=ctx, msgid=text, msgstr="", comment=comment))
    return pot


def po_path(table, po_dir):
    return os.path.join(po_dir, table.po_name)


PLURAL_FORMS = {
    "ja": "nplurals=1; plural=0;", "ko": "nplurals=1; plural=0;", "zh_CN": "nplurals=1; plural=0;",
    "zh_TW": "nplurals=1; plural=0;", "th": "nplurals=1; plural=0;", "vi": "nplurals=1; plural=0;",
    "tr": "nplurals=2; plural=(n != 1);", "fr": "nplurals=2; plural=(n > 1);", "fr_CA": "nplurals=2; plural=(n > 1);",
    "pt_BR": "nplurals=2; plural=(n > 1);", "fa": "nplurals=2; plural=(n > 1);",
    "ru": "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
    "pl": "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
    "cs": "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;",
    "sk": "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;",
    "lt": "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2);",
    "ro": "nplurals=3; plural=(n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2);",
    "ar": "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5);",
}


def cmd_template(args, ref, inventory):
    pot = make_template(ref, inventory)
    path = os.path.join(args.po_dir, "strings.pot")
    text = pot.__unicode__() + "\n"
    if args.check:
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                raise Failure(f"{path} is out of date: run stringtables.py template")
        print(f"{path} is up to date ({len(pot)} entries)")
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"wrote {path} ({len(pot)} entries)")


def wanted_contexts(table, ref):
    """msgctxt of every entry the table holds (its ids, plus the legacy entry
    of each doubled id)."""
    want = set()
    for sid in table.ids:
        want.add(str(sid))
    for sid in table.doubled:
        want.add(str(sid) + LEGACY_MARK)
    return want


def trim_to_table(po, table, ref):
    """Drop the entries of ids the table leaves out."""
    want = wanted_contexts(table, ref)
    for entry in list(po):
        if entry.msgctxt not in want and not entry.obsolete:
            po.remove(entry)


def cmd_init(args, ref, inventory):
    table = inventory.tables.get(args.id)
    if table is None or table.id == ENGLISH_ID:
        raise Failure(f"no translated table {args.id} in the inventory")
    path = po_path(table, args.po_dir)
    if os.path.exists(path):
        raise Failure(f"{path} exists already")
    po = make_template(ref, inventory)
    po.metadata.update({
        "Project-Id-Version": f"QZRC6399 string table {table.id}",
        "PO-Revision-Date": datetime.date.today().isoformat() + " 00:00+0000",
        "Language-Team": table.translator,
        "Language": table.po_language,
        "Plural-Forms": PLURAL_FORMS.get(table.po_language, "nplurals=2; plural=(n != 1);"),
    })
    trim_to_table(po, table, ref)
    for e in po:
        if e.msgid == "":
            e.msgstr = ""
    po.save(path)
    print(f"wrote {path} ({len(po)} entries to translate)")


def cmd_update(args, ref, inventory):
    pot = os.path.join(args.po_dir, "strings.pot")
    for rid in args.ids:
        table = inventory.tables[rid]
        path = po_path(table, args.po_dir)
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--previous", path, pot], check=True)
        po = polib.pofile(path, wrapwidth=0)
        trim_to_table(po, table, ref)
        po.save(path)
        print(f"updated {path}: {len(po.untranslated_entries())} untranslated, {len(po.fuzzy_entries())} fuzzy")


# ---- rules of the texts ----------------------------------------------------------

PLACEHOLDER_RE = re.compile(r"%[sd]")
BRACKET_KEY_RE = re.compile(r"\(&[0-9A-Za-z]\)")
# What may follow a bracketed key at the end of a text.
BRACKET_TAILS = ("", "...", ":", "\uff1a", " >>")
KEPT_NAMES = ["PCL XL", "PCL 5c", "PCL 5e", "PDF", "TIFF", "XPS", "SNMP", "ICM", "HTTP", "TCP/IP", "IPP", "LPR",
              "LDAP", "USB"]


def access_keys(text):
    """Positions of the single "&" marks ("&&" is a literal ampersand)."""
    keys = []
    i = 0
    while i < len(text):
        if text[i] == "&":
            if text[i + 1:i + 2] == "&":
                i += 2
                continue
            keys.append(i)
        i += 1
    return keys


def text_problems(table, sid, english, text):
    """What is wrong with one translated text, as a list of messages."""
    out = []
    if '"' in text:
        out.append("holds an ASCII double quote (use the language's own quotation marks)")
    if "\r" in text or "\t" in text:
        out.append("holds a CR or a tab")
    if PLACEHOLDER_RE.findall(text) != PLACEHOLDER_RE.findall(english):
        out.append(f"placeholders {PLACEHOLDER_RE.findall(text)} instead of {PLACEHOLDER_RE.findall(english)}")
    en_keys, keys = access_keys(english), access_keys(text)
    if len(keys) != len(en_keys):
        out.append(f"{len(keys)} access keys instead of {len(en_keys)}")
    elif keys:
        k = keys[0]
        if k + 1 >= len(text) or text[k + 1] in " ()":
            out.append("access key on nothing")
        if table.access_keys in ("bracket", "bracket-rtl"):
            m = BRACKET_KEY_RE.search(text)
            if m is None:
                out.append("access key not in the form (&X)")
            elif table.access_keys == "bracket":
                tail = text[m.end():]
                if tail not in BRACKET_TAILS:
                    out.append("bracketed access key not at the end")
            else:
                tail = text[m.end():]
                if m.start() != 0 and tail not in BRACKET_TAILS:
                    out.append("bracketed access key neither at the start nor at the end")
    if english.endswith("...") and not text.endswith("..."):
        out.append('does not end with "..." like the English text')
    if 1210 <= sid <= 1224 and text != english:
        out.append("a page-description-language name is kept as it is")
    for name in KEPT_NAMES:
        if re.search(r"(?<![A-Za-z])" + re.escape(name) + r"(?![A-Za-z])", english) and name not in text:
            out.append(f"the name {name} is not kept")
    return out


def load_po(table, po_dir):
    path = po_path(table, po_dir)
    if not os.path.exists(path):
        return None
    return polib.pofile(path, wrapwidth=0)


def table_texts(table, ref, po, strict=True):
    """Texts by msgctxt for one table; raises Failure listing what is missing."""
    want = wanted_contexts(table, ref)
    by_ctx = {}
    for e in po:
        if e.obsolete or e.msgctxt is None:
            continue
        by_ctx[e.msgctxt] = e
    problems = []
    texts = {}
    for ctx in sorted(want, key=lambda c: (int(c.split()[0]), c)):
        e = by_ctx.get(ctx)
        sid = int(ctx.split()[0])
        english = ref.by_context[ctx].text if ctx in ref.by_context else ref.by_context[str(sid)].text
        if e is None:
            problems.append(f"table {table.id} ({table.language}), id {ctx}: no entry in {table.po_name}")
            continue
        if e.msgid != english:
            problems.append(f"table {table.id} ({table.language}), id {ctx}: English text differs from the "
                            f"template (run stringtables.py update {table.id})")
            continue
        if english == "":
            texts[ctx] = ""
            continue
        if "fuzzy" in e.flags:
            problems.append(f"table {table.id} ({table.language}), id {ctx}: fuzzy")
            continue
        if e.msgstr == "":
            problems.append(f"table {table.id} ({table.language}), id {ctx}: not translated")
            continue
        texts[ctx] = e.msgstr
    if problems and strict:
        more = f"\n... and {len(problems) - 20} more" if len(problems) > 20 else ""
        raise Failure("\n".join(problems[:20]) + more)
    return texts, problems


def cmd_check(args, ref, inventory):
    ids = args.ids or [t.id for t in inventory.translated()]
    bad = 0
    for rid in ids:
        table = inventory.tables[rid]
        po = load_po(table, args.po_dir)
        if po is None:
            print(f"table {rid} ({table.language}): no {table.po_name} yet")
            continue
        texts, problems = table_texts(table, ref, po, strict=False)
        multi = 0
        for ctx, text in texts.items():
            sid = int(ctx.split()[0])
            english = ref.by_context.get(ctx, ref.by_context[str(sid)]).text
            for p in text_problems(table, sid, english, text):
                problems.append(f"table {rid} ({table.language}), id {ctx}: {p}")
            if "\n" in text:
                multi += 1
                if sid not in table.multi_line:
                    problems.append(f"table {rid} ({table.language}), id {ctx}: multi-line, but the inventory "
                                    "writes it on one line")
            if table.encoding == "Windows-1252":
                for ch in text:
                    if not encodable_1252(ch):
                        problems.append(f"table {rid} ({table.language}), id {ctx}: character U+{ord(ch):04X} "
                                        f"{ch!r} is not in Windows-1252")
        if multi != len(table.multi_line):
            problems.append(f"table {rid} ({table.language}): {multi} multi-line texts, the inventory says "
                            f"{len(table.multi_line)}")
        for p in problems:
            print(p)
        bad += len(problems)
        print(f"table {rid} ({table.language}): {len(texts)} texts, {len(problems)} problems")
    if bad:
        raise Failure(f"{bad} problems")


# ---- writing the tables --------------------------------------------------------

def encodable_1252(ch):
    try:
        ch.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def wrap_ids(ids, width=100):
    lines, line = [], "// ids"
    parts = format_ranges(ids)
    for k, p in enumerate(parts):
        piece = " " + p + ("," if k + 1 < len(parts) else "")
        if len(line) + len(piece) > width:
            lines.append(line.rstrip())
            line = "//"
        line += piece
    lines.append(line)
    return lines


def render(table, ref, texts):
    """The table's text, lines joined by CR LF."""
    frame = "/" * 64
    header = [
        frame,
        f"//  Language code: {table.code}",
        f"//  Language:      {table.language}",
        f"//  Date:          {table.date}",
        f"//  Translator:    {table.translator}",
    ]
    if table.header_lines == 7:
        header.append(f"//  Encoding:      {table.encoding}" + (" with byte-order mark" if table.encoding == "UTF-16LE" else ""))
    header.append(frame)
    lines = list(header)
    if table.language_line - table.header_lines == 2:
        lines.append("")
    lines.append(f"[{table.code}]\t// {table.language}")

    # Entries per section, in the English order; a doubled id the English table
    # does not double goes into the legacy block at its place by id.
    sections = [[] for _ in ref.sections]
    for e in ref.entries:
        if e.context in texts:
            sections[e.section].append((e.id, e.context, e.feature))
    for sid in table.doubled:
        ctx = str(sid) + LEGACY_MARK
        if ctx not in ref.by_context and ref.legacy_section is not None:
            block = sections[ref.legacy_section]
            # The legacy block is sorted by id apart from its two later additions.
            sorted_part = len(block) - 2
            at = 0
            while at < sorted_part and block[at][0] < sid:
                at += 1
            block.insert(at, (sid, ctx, None))
    for k, entries in enumerate(sections):
        if not entries:
            continue
        lines.append("")
        lines.append(f"// ==== {ref.sections[k]} ({len(entries)} entries) ====")
        lines.extend(wrap_ids(sorted({sid for sid, _, _ in entries})))
        feature = None
        for sid, ctx, feat in entries:
            if feat != feature and feat is not None:
                feature = feat
                block_ids = sorted({s for s, _, f in entries if f == feat})
                lines.append("")
                lines.append(f"// Feature: {feat} ({', '.join(format_ranges(block_ids))})")
            lines.append(f'{sid}\t"{texts[ctx]}"'.replace("\n", "\r\n"))
    text = "\r\n".join(lines)
    if table.final_line_break:
        text += "\r\n"
    return text


def encode(table, text, texts):
    if table.encoding == "UTF-16LE":
        return b"\xff\xfe" + text.encode("utf-16-le")
    for ctx, t in sorted(texts.items(), key=lambda kv: (int(kv[0].split()[0]), kv[0])):
        for ch in t:
            if not encodable_1252(ch):
                raise Failure(f"table {table.id} ({table.language}), id {ctx}: character U+{ord(ch):04X} {ch!r} "
                              "cannot be encoded in Windows-1252")
    return text.encode("cp1252")


def build_table(table, ref, po):
    texts, _ = table_texts(table, ref, po)
    for ctx, t in texts.items():
        if '"' in t:
            raise Failure(f"table {table.id} ({table.language}), id {ctx}: the text holds an ASCII double quote")
        if "\r" in t:
            raise Failure(f"table {table.id} ({table.language}), id {ctx}: the text holds a CR")
    return encode(table, render(table, ref, texts), texts)


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def test_header(inventory, built):
    out = ["// Written by stringtables.py from inventory.ini: what each language table",
           "// holds. Tables whose PO file is not there yet are listed with built = false.",
           "#pragma once", "", "namespace strings_inventory {", "",
           "struct TableInfo {",
           "    int id;", "    const char* language;", "    const char* code;  // the language line's digits",
           "    bool utf16;", "    int entries;", "    int ids;", "    bool finalLineBreak;", "    int languageLine;",
           "    int headerLines;", "    const char* script;", "    const char* accessKeys;",
           "    const char* doubled;  // ids, blank-separated", "    const char* multiLine;",
           "    bool built;", "};", "", "const TableInfo kTables[] = {"]
    for rid, t in sorted(inventory.tables.items()):
        fields = [str(rid), c_string(t.language), c_string(t.code), "true" if t.encoding == "UTF-16LE" else "false",
                  str(t.entries), str(t.id_count), "true" if t.final_line_break else "false",
                  str(t.language_line), str(t.header_lines), c_string(t.script), c_string(t.access_keys),
                  c_string(" ".join(map(str, t.doubled))), c_string(" ".join(map(str, t.multi_line))),
                  "true" if (rid == ENGLISH_ID or rid in built) else "false"]
        out.append("    {" + ", ".join(fields) + "},")
    out += ["};", "", "}  // namespace strings_inventory", ""]
    return "\n".join(out)


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def cmd_build(args, ref, inventory):
    os.makedirs(args.out, exist_ok=True)
    built = []
    rc = ["// Written by stringtables.py: the translated string tables built from",
          "// their PO files (included from strings.rc).", ""]
    for table in inventory.translated():
        po = load_po(table, args.po_dir)
        if po is None:
            continue
        data = build_table(table, ref, po)
        write_if_changed(os.path.join(args.out, table.table_name), data)
        rc.append(f'{table.id} STRINGS "{args.rc_prefix}/{table.table_name}"')
        built.append(table.id)
    # Both are outputs of the build step: written on every run.
    with open(os.path.join(args.out, "strings.gen.rc"), "wb") as f:
        f.write(("\n".join(rc) + "\n").encode())
    with open(os.path.join(args.out, "strings_inventory.gen.h"), "wb") as f:
        f.write(test_header(inventory, built).encode())
    missing = [t.id for t in inventory.translated() if t.id not in built]
    print(f"string tables: built {len(built)}, not yet translated {len(missing)}"
          + (f" ({' '.join(map(str, missing))})" if missing else ""))


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--english", default=os.path.join(HERE, "170_English.txt"))
    p.add_argument("--inventory", default=os.path.join(HERE, "inventory.ini"))
    p.add_argument("--po-dir", default=os.path.join(HERE, "po"))
    sub = p.add_subparsers(dest="command", required=True)
    s = sub.add_parser("template")
    s.add_argument("--check", action="store_true")
    s = sub.add_parser("init")
    s.add_argument("id", type=int)
    s = sub.add_parser("update")
    s.add_argument("ids", type=int, nargs="+")
    s = sub.add_parser("check")
    s.add_argument("ids", type=int, nargs="*")
    s = sub.add_parser("build")
    s.add_argument("--out", required=True)
    s.add_argument("--rc-prefix", default="strings")
    args = p.parse_args(argv)
    try:
        ref = Reference(args.english)
        inventory = Inventory(args.inventory, ref)
        {"template": cmd_template, "init": cmd_init, "update": cmd_update, "check": cmd_check,
         "build": cmd_build}[args.command](args, ref, inventory)
    except Failure as e:
        print(f"stringtables.py: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
