"""Who is drawn: ids, folder names, face placement (fx, fy, scale) and outlooks."""

import story_characters as sc

CAST = [
    dict(id=3, name='june', st=sc.JUNE_ST, face=(404, 204, 1.08),
         outlooks={'main': (sc.june_head(False), sc.june_body_main),
                   'casual': (sc.june_head(True), sc.june_body_casual)},
         extra=sc.june_extra),
]
