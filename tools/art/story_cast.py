"""Who is drawn: ids, folder names, face placement (fx, fy, scale) and outlooks."""

import story_characters as sc
import story_outlooks as so
import story_price as sp

CAST = [
    dict(id=3, who='June, the protagonist: a young woman who inherits the roadside motel. "casual" is her motel work outfit (polo, apron, ponytail).', extra_note='star hair clip', name='june', st=sc.JUNE_ST, face=(404, 204, 1.08),
         outlooks={'main': (sc.june_head(False), sc.june_body_main),
                   'casual': (sc.june_head(True), sc.june_body_casual),
                   'jacket': (sc.june_head(True), so.june_body_jacket),
                   'dress': (sc.june_head(False), so.june_body_dress),
                   'casual_wave': (sc.june_head(True), so.june_body_wave)},
         extra=sc.june_extra),
]
CAST.append(dict(id=5, who='Ye, route character: broad-shouldered mechanic. "casual" swaps the field jacket for a red flannel shirt.', extra_note='plaster on the cheek', name='ye', st=sc.YE_ST, face=(406, 200, 1.08),
                 outlooks={'main': (sc.ye_head, sc.ye_body('main')), 'casual': (sc.ye_head, sc.ye_body('casual')),
                           'work': (sc.ye_head, so.ye_body_work), 'casual_crossed': (sc.ye_head, so.ye_body_crossed)},
                 extra=sc.ye_extra))
CAST.append(dict(id=6, who='Kit, route character: travelling musician, curly red hair, freckles, denim jacket and guitar strap. "casual" is the red hoodie alone.', extra_note='guitar-pick earring', name='kit', st=sc.KIT_ST, face=(404, 204, 1.08),
                 outlooks={'main': (sc.kit_head, sc.kit_body), 'casual': (sc.kit_head, sc.kit_body_casual),
                           'stage': (sc.kit_head, so.kit_body_stage), 'main_guitar': (sc.kit_head, so.kit_body_guitar)},
                 extra=sc.kit_extra))
CAST.append(dict(id=7, who='Lam, route character: composed lawyer, navy suit, sharp eyes. "casual" is jacket off: waistcoat, loosened tie, rolled sleeves.', extra_note='glasses', name='lam', st=sc.LAM_ST, face=(406, 196, 1.06),
                 outlooks={'main': (sc.lam_head, sc.lam_body), 'casual': (sc.lam_head, sc.lam_body_casual),
                           'weekend': (sc.lam_head, so.lam_body_weekend), 'main_papers': (sc.lam_head, so.lam_body_papers)},
                 extra=sc.lam_extra))
CAST.append(dict(id=10, who='White, route character: quiet drifter with long silver hair, pale coat and plum scarf. "casual" is coat off: a ribbed jumper.', extra_note='feather earring', name='white', st=sc.WHITE_ST, face=(406, 198, 1.06),
                 outlooks={'main': (sc.white_head, sc.white_body), 'casual': (sc.white_head, sc.white_body_casual),
                           'work': (sc.white_head, so.white_body_work), 'main_away': (sc.white_head, so.white_body_away)},
                 extra=sc.white_extra))
CAST.append(dict(id=12, who="Marge, supporting: the motel's oldest regular, silver curls and a bun, maroon cardigan.", extra_note='cat-eye glasses on a chain', name='marge', st=sc.MARGE_ST, face=(404, 232, 1.04),
                 outlooks={'main': (sc.marge_head, sc.marge_body), 'sunday': (so.marge_head_sunday, so.marge_body_sunday)},
                 extra=sc.marge_extra))
CAST.append(dict(id=13, who='Price, supporting: Dalton Price of the resort developers, fifties, tanned, silver crew cut, white linen suit, a bolo tie with a turquoise stone.',
                 extra_note='the bolo tie\'s turquoise slide', name='price', st=sp.PRICE_ST, face=(406, 198, 1.06),
                 outlooks={'main': (sp.price_head, sp.price_body)}, extra=sp.price_extra))
