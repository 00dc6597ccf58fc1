"""Who is drawn: ids, folder names, face placement (fx, fy, scale) and outlooks."""

import story_characters as sc

CAST = [
    dict(id=3, name='june', st=sc.JUNE_ST, face=(404, 204, 1.08),
         outlooks={'main': (sc.june_head(False), sc.june_body_main),
                   'casual': (sc.june_head(True), sc.june_body_casual)},
         extra=sc.june_extra),
]
CAST.append(dict(id=5, name='ye', st=sc.YE_ST, face=(406, 200, 1.08),
                 outlooks={'main': (sc.ye_head, sc.ye_body('main')), 'casual': (sc.ye_head, sc.ye_body('casual'))},
                 extra=sc.ye_extra))
CAST.append(dict(id=6, name='kit', st=sc.KIT_ST, face=(404, 204, 1.08),
                 outlooks={'main': (sc.kit_head, sc.kit_body)}, extra=sc.kit_extra))
CAST.append(dict(id=7, name='lam', st=sc.LAM_ST, face=(406, 196, 1.06),
                 outlooks={'main': (sc.lam_head, sc.lam_body)}, extra=sc.lam_extra))
CAST.append(dict(id=10, name='white', st=sc.WHITE_ST, face=(406, 198, 1.06),
                 outlooks={'main': (sc.white_head, sc.white_body)}, extra=sc.white_extra))
CAST.append(dict(id=12, name='marge', st=sc.MARGE_ST, face=(404, 232, 1.04),
                 outlooks={'main': (sc.marge_head, sc.marge_body)}, extra=sc.marge_extra))
