"""Drafting helper: write a section of the story as Python calls and get the rows of the
story database CSV (Conversations, DialogueEntries, OutgoingLinks, Variables).

    from storydraft import Section, write_fragment
    s = Section('CP01_SE03', 3, 'Chapter 1-3: First Morning')
    s.start('GoToLocation(3); PlayMusic(Story_Daily, 1)')
    s.line(998, 'Morning', 'Morning on Highway 9.', '九號公路的早晨。', '九号公路的早晨。', seq='PerspectiveChange(3)')
    s.line(3, 'Coffee', 'Coffee first.', '先喝咖啡。', '先喝咖啡。', seq='ShowCharacters(3); SetCharacterExpression(Smile_01, 3)')
    m = s.menu()
    with m.choice('"Yes."', '「好。」', '“好。”', script='IncCommonRelationship(7, 1)'):
        s.line(7, 'Good', 'Good.', '很好。', '很好。')
    with m.choice('"Where do I sign?"', '「在哪裡簽？」', '“在哪里签？”'):
        s.line(13, 'Here', 'Right here.', '就在這裡。', '就在这里。')
        s.goto('CP01_SE03_GAMEOVER')          # leads into another conversation (its entry 1)
    s.line(998, 'After', 'Every branch that did not go elsewhere comes back here.', ...)
    with s.when('Variable["CP01_Room7"] == "White"'):
        s.line(10, ...)                       # shown when the condition holds
    with s.otherwise():
        s.line(3, ...)                        # shown otherwise (always listed after a when)
    s.line(998, 'End', 'The last line of a conversation ends it.', ...)
    g = Section('CP01_SE03_GAMEOVER', 101, 'Chapter 1-3: game over')
    g.start('PlayMusic(Story_Sad, 1)')
    g.line(998, ...)
    write_fragment('CP01_SE03.csv', [s, g], variables=[('CP02_MusicNight', 'false', 'Boolean', 'description')])

Actors: 1 player (responses), 3 June, 5 Ye, 6 Kit, 7 Lam, 10 White, 12 Marge, 13 Price, 998
Narrator, 999 System. A line's conversant defaults to 3 (June), or 1 for June's own lines.
A response's menu text may start with [DIAMOND] (it is added to all three languages with
diamond=True). Responses have no dialogue text: the next line says what follows.
"""
import contextlib
import csv
import io


class _Entry:
    def __init__(self, eid, actor, conversant, title, menu='', text='', tw='', cn='', mtw='', mcn='',
                 cond='', script='', seq=''):
        self.id, self.actor, self.conversant, self.title = eid, actor, conversant, title
        self.menu, self.text, self.tw, self.cn, self.mtw, self.mcn = menu, text, tw, cn, mtw, mcn
        self.cond, self.script, self.seq = cond, script, seq
        self.links = []  # (conv, entry, priority)


class _Menu:
    def __init__(self, section, tails):
        self.s, self.tails, self.ends = section, tails, []

    @contextlib.contextmanager
    def choice(self, en, tw, cn, script='', cond='', title=None, diamond=False):
        s = self.s
        s._pending = None
        if diamond:
            en, tw, cn = '[DIAMOND]' + en, '[DIAMOND]' + tw, '[DIAMOND]' + cn
        e = s._add(1, 3, title or 'Response', menu=en, mtw=tw, mcn=cn, script=script, cond=cond)
        for t in self.tails:
            t.links.append((s.conv, e.id, 'Normal'))
        saved = s.tails
        s.tails = [e]
        yield e
        self.ends.extend(s.tails)
        s.tails = saved
        s._pending = self


class Section:
    def __init__(self, title, conv_id, description):
        self.title, self.conv, self.description = title, conv_id, description
        self.entries = []
        self.tails = []
        self._pending = None      # a menu whose branches rejoin at the next line
        self._cond = None         # an open when/otherwise pair
        self.gotos = []

    def _add(self, actor, conversant, title, **kw):
        e = _Entry(len(self.entries), actor, conversant, title, **kw)
        self.entries.append(e)
        return e

    def _join_tails(self):
        if self._pending is not None:
            self.tails = self._pending.ends
            self._pending = None
        if self._cond is not None:
            self.tails = self._cond['ends']
            self._cond = None

    def start(self, seq=''):
        assert not self.entries, 'start() comes first'
        e = self._add(1, 3, 'START', seq=seq)
        self.tails = [e]

    def line(self, actor, title, en, tw, cn, seq='', script='', cond='', conversant=None):
        self._join_tails()
        if conversant is None:
            conversant = 1 if actor == 3 or actor in (998, 999) else 3
        e = self._add(actor, conversant, title, text=en, tw=tw, cn=cn, seq=seq, script=script, cond=cond)
        for t in self.tails:
            t.links.append((self.conv, e.id, 'Normal'))
        self.tails = [e]
        return e

    def menu(self):
        self._join_tails()
        return _Menu(self, self.tails)

    def goto(self, conversation_title):
        """Ends the current branch with a link into another conversation's first line."""
        for t in self.tails:
            self.gotos.append((t, conversation_title))
        self.tails = []

    @contextlib.contextmanager
    def when(self, condition):
        self._join_tails()
        before = self.tails
        marker = len(self.entries)
        self.tails = before
        yield
        first = self.entries[marker]
        first.cond = condition
        for t in before:
            for i, l in enumerate(t.links):
                if l[1] == first.id:
                    t.links[i] = (l[0], l[1], 'AboveNormal')
        # Without an otherwise() the lines before lead straight on when the condition fails.
        self._cond = {'before': before, 'branch': list(self.tails), 'ends': list(self.tails) + list(before)}

    @contextlib.contextmanager
    def otherwise(self):
        c = self._cond
        assert c is not None, 'otherwise() follows a when()'
        self._cond = None
        self.tails = c['before']
        yield
        self._cond = {'before': c['before'], 'branch': c['branch'], 'ends': c['branch'] + list(self.tails)}


def _cell(v):
    return '' if v is None else str(v)


def write_fragment(path, sections, variables=()):
    by_title = {s.title: s for s in sections}
    out = io.StringIO()
    w = csv.writer(out, lineterminator='\n')
    w.writerow(['#Variables'])
    for v in variables:
        w.writerow(['', v[0], v[1], v[2], v[3] if len(v) > 3 else ''])
    w.writerow(['#Conversations'])
    for s in sections:
        w.writerow([s.conv, s.title, 1, 3, s.description])
    w.writerow(['#DialogueEntries'])
    links = []
    for s in sections:
        for t, target in s.gotos:
            if target not in by_title:
                raise SystemExit('%s: goto %s: that conversation is not in this fragment' % (s.title, target))
            g = by_title[target]
            t.links.append((g.conv, 1, 'Normal'))
        for e in s.entries:
            rect = '%d;%d' % (0 if e.actor != 1 else 220, e.id * 60)
            w.writerow(['%s_%d' % (s.title, e.id), s.conv, e.id, e.actor, e.conversant, e.title, e.menu, e.text,
                        'False', 'Block', 'Normal', e.cond, e.script, e.seq, e.tw, e.cn, e.mtw, e.mcn, rect])
            for l in e.links:
                links.append([s.conv, e.id, l[0], l[1], l[2]])
        last = s.entries[-1]
        if last.links:
            raise SystemExit('%s: the last entry must end the conversation (it links on)' % s.title)
    w.writerow(['#OutgoingLinks'])
    for l in links:
        w.writerow(l)
    open(path, 'w', encoding='utf-8').write(out.getvalue())
