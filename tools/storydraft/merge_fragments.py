"""Merges fragment files written by storydraft.write_fragment into the story database CSV.
Conversations and entries of a fragment replace those with the same conversation id;
variables are added (or replaced by name) with fresh ids.
usage: merge_fragments.py DATABASE.csv FRAGMENT.csv..."""
import csv, io, sys

def read_rows(path):
    return list(csv.reader(io.open(path, encoding='utf-8', newline='')))

def main():
    db_path, frags = sys.argv[1], sys.argv[2:]
    rows = read_rows(db_path)
    width = max(len(r) for r in rows)
    heads = ['Database', 'Actors', 'Items', 'Locations', 'Variables', 'Conversations', 'DialogueEntries', 'OutgoingLinks']
    sections, cur = {}, None
    order = []
    for r in rows:
        if r and r[0] in heads and (r[0] != cur):
            cur = r[0]; order.append(cur); sections[cur] = {'head': r, 'rows': []}
            continue
        sections[cur]['rows'].append(r)
    new = {'Variables': [], 'Conversations': [], 'DialogueEntries': [], 'OutgoingLinks': []}
    for f in frags:
        part = None
        for r in read_rows(f):
            if r and r[0].startswith('#'):
                part = r[0][1:]; continue
            if r: new[part].append(r)
    convs = {int(r[0]) for r in new['Conversations']}
    # Variables: two header rows, then rows; replace by name
    vs = sections['Variables']['rows']
    hdr, body = vs[:2], [r for r in vs[2:] if any(r)]
    names = {r[1] for r in new['Variables']}
    body = [r for r in body if r[1] not in names]
    for r in new['Variables']:
        body.append(['0'] + r[1:])
    for i, r in enumerate(body):
        r[0] = str(i + 1)
    sections['Variables']['rows'] = hdr + body
    c = sections['Conversations']['rows']
    c = c[:2] + [r for r in c[2:] if any(r) and int(r[0]) not in convs] + new['Conversations']
    c = c[:2] + sorted(c[2:], key=lambda r: int(r[0]))
    sections['Conversations']['rows'] = c
    d = sections['DialogueEntries']['rows']
    keep = [r for r in d[2:] if any(r) and int(r[1]) not in convs]
    allentries = keep + new['DialogueEntries']
    # The order within a conversation is kept: its last row is the entry that ends it.
    sections['DialogueEntries']['rows'] = d[:2] + allentries
    l = sections['OutgoingLinks']['rows']
    keepl = [r for r in l[2:] if any(r) and int(r[0]) not in convs]
    alll = keepl + new['OutgoingLinks']
    sections['OutgoingLinks']['rows'] = l[:2] + alll
    out = io.StringIO()
    w = csv.writer(out, lineterminator='\n')
    for h in order:
        w.writerow(sections[h]['head'])
        for r in sections[h]['rows']:
            w.writerow(r + [''] * (width - len(r)) if len(r) < width else r)
    io.open(db_path, 'w', encoding='utf-8', newline='').write(out.getvalue())

main()
