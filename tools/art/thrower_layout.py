#!/usr/bin/env python3
"""Writes assets/thrower/manifest.txt, the layout of the thrower's part pictures.

The game builds the thrower from part sprites: each shows one frame of a sheet, has a fixed
anchor point and sits at a fixed point of its parent (the thrower node, the torso, the arm). Those
numbers are the game's and are copied into the tables below. This script turns them into
pictures that fit together: the whole figure is drawn once in the thrower node's points, pose by
pose, and every part picture is a window onto it (its view box) placed exactly where the game will
show that part. A part picture's size is chosen so that what it draws fits round its anchor point;
the few pictures whose size something else depends on (the bodies that carry children, the arrows
that carry the fire arrow's flame) get a size of their own choosing.

Run it after changing a table, a picture size or a pose:  python3 tools/art/thrower_layout.py
"""

import math
import os
import re

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "thrower", "manifest.txt")

# --- the game's numbers (rows: looks 1, 2, 3) -----------------------------------------------------

# Boy, bow family.
MB_TORSO = [((0, 54), (0.56, 0.032)), ((-6, 60), (0.5, 0.13)), ((9, 60), (0.58, 0.07))]
MB_RARM = {"plain": [(69, 105), (64, 97), (66, 102)], "cupid": [(67, 101), (63, 95), (63, 100)],
           "xbow": [(60, 86), (59, 87), (61, 92)]}
MB_RARM_ANCHOR = [(0, 0.43), (0, 0.43), (0, 0.45)]
MB_ARROW_ANCHOR = [(0.05, 0.42), (0.05, 0.42), (0.05, 0.46)]
MB_ARROW = {"plain": [[(94, 99), (41, 108), (66, 98)], [(90, 94), (36, 98), (66, 101)],
                      [(94, 102), (42, 106), (66, 109)]],
            "cupid": [[(92, 104), (36, 103), (61, 104)], [(88, 97), (32, 97), (62, 105)],
                      [(89, 105), (33, 105), (61, 111)]],
            "xbow": [[(39, 99), None, (37, 99)], [(37, 99), None, (33, 99)],
                     [(39, 101), None, (42, 101)]]}
MB_LARM = [[(53, 90), (7, 101), (6, 99)], [(49, 86), (2, 96), (5, 98)], [(58, 90), (8, 104), (12, 102)]]
MB_XBOW_LARM = [(7, 101), (2, 96), (8, 104)]
MB_FLAME = [(167, 143), (166, 143)]

# Girl, bow family.
FB_LOWER = [((-8, 65), (0.53, 0.05)), ((-3, 79), (0.5, 0.25)), ((2, 80), (0.6, 0.19))]
FB_UPPER = [((28, 30), (0.67, 0)), ((28, 20), (0.67, 0)), ((25, 30), (0.67, 0))]
FB_ARROW = {"plain": [[(84, 43), (68, 44), (44, 45)], [(78, 66), (58, 67), (40, 69)],
                      [(84, 48), (64, 49), (48, 51)]],
            "cupid": [[(65, 46), (67, 52), (44, 53)], [(71, 70), (54, 69), (34, 70)],
                      [(80, 50), (59, 50), (42, 50)]],
            "xbow": [[(81, 30), (66, 33), (73, 31)], [(76, 52), (67, 57), (71, 52)],
                     [(77, 36), (67, 38), (65, 38)]]}
FB_XBOW = [[(91, 27), (75, 24), (92, 30)], [(85, 44), (70, 46), (83, 50)], [(75, 26), (71, 29), (74, 29)]]
FB_BOW = {"cupid": [(102, 47), (97, 71), (104, 51)], "plain": [(104, 43), (98, 67), (105, 50)]}
FB_FLAME = [(168, 97), (153, 97), (168, 80), (153, 80)]  # entry (look mod 2) * 2 + frame

# Boy, throw family.
MT_TORSO = [((5, 60), (0.44, 0.032)), ((14, 54), (0.43, 0.082)), ((1, 67), (0.35, 0.097))]
MT_ARM = [((3, 105), (0.81, 0.5)), ((5, 105), (0.83, 0.62)), ((9, 109), (0.84, 0.4))]
MT_RELEASE = [(-14, 154), (-23, 161), (-13, 168)]

# Girl, throw family.
FT_LOWER = [((-10, 65), (0.44, 0.03)), ((-3, 81), (0.5, 0.25)), ((2, 80), (0.6, 0.19))]
FT_UPPER = [((28, 30), (0.33, 0.35)), ((26, 27), (0.45, 0.084)), ((21, 30), (0.38, 0.026))]
FT_ARM = [((12, 99), (0.85, 0.45)), ((4, 54), (0.9, 0.22)), ((11, 51), (0.85, 0.6))]
FT_RELEASE = [(-8, 150), (-8, 111), (-14, 109)]

# In-hand offsets of the forearm (looks 1, 2, 3), boy then girl.
HELD = {
    "angryCat": ([(-7, 9), (-47, 6), (-46, 8)], [(-43, 1), (-47, 6), (-47, 6)]),
    "bomb": ([(-18, 10), (-16, 5), (-16, 8)], [(-12, 1), (-16, 5), (-13, 10)]),
    "fartBomb": ([(-18, 4), (-15, 8), (-16, 8)], [(-18, 4), (-15, 8), (-14, 9)]),
    "itchyPowderBomb": ([(-4, 10), (-16, 5), (-16, 8)], [(-13, 4), (-16, 5), (-16, 7)]),
    "lightningBolt": ([(-45, 7), (-38, 8), (-33, 8)], [(-40, 2), (-38, 8), (-37, 7)]),
    "mudPie": ([(-16, 10), (-16, 5), (-16, 8)], [(-13, 4), (-16, 5), (-14, 10)]),
    "rottenEgg": ([(-14, 9), (-16, 5), (-16, 8)], [(-13, 4), (-16, 5), (-13, 7)]),
    "tearGas": ([(-18, 9), (-16, 5), (-16, 8)], [(-12, 4), (-16, 5), (-14, 7)]),
    "uglyPotion": ([(-5, 9), (-16, 5), (-17, 8)], [(-13, 5), (-16, 5), (-14, 7)]),
}

# Flamethrower bodies, children of the legs.
MF_BODY = [((69, 178), (0.38, 0.09)), ((83, 174), (0.45, 0.12)), ((74, 177), (0.38, 0.1))]
FF_BODY = [((69, 183), (0.37, 0.25)), ((62, 198), (0.33, 0.3)), ((61, 188), (0.29, 0.24))]
FLAMER_NOZZLE = {"guy": (124, 140), "girl": (132, 135)}  # the launch point at aim 0

# --- our own choices ------------------------------------------------------------------------------

LEGS_SIZE = (100, 170)  # centred on (0, -10): the feet on the ground at y -84, hips up to 75
ARROW_LEN = 150         # the boy's arrow, nock to tip
GIRL_ARROW_LEN = 120
ARROW_W = 200           # width of the boy's arrow pictures; their height puts the shaft on the anchor
FLAME_TO_TIP = (8, -16)  # the flame picture's centre sits 8 behind and 16 above the arrow's tip
BOW_HALF = 108           # the boy's bow, grip to tip (vertical)
GIRL_BOW_HALF = 88
BRACE = 30               # grip to straight string
MB_TORSO_SIZE = [(105, 281), (100, 215), (100, 262)]
# Wide enough behind the hips for the shirt's round back: the throwing shoulder, which the game
# puts a few points from the picture's back edge, then sits at the back of the body.
MT_TORSO_SIZE = [(96, 280), (106, 220), (118, 250)]
FB_LOWER_SIZE = (64, 60)
FB_UPPER_SIZE = [(104, 195), (104, 195), (104, 195)]
FT_LOWER_SIZE = (64, 60)
FT_UPPER_SIZE = [(122, 190), (95, 150), (106, 165)]
FT_SPINE = [22, 36, 30]  # how far the girl's spine is in front of her throwing shoulder
FOREARM_ELBOW = (12, 10)  # the elbow inside the empty-hand forearm picture (its own points)
FOREARM1_SIZE = (44, 74)
FLAMER_SIZE = {"guy": (210, 280), "girl": (220, 260)}
HEAD_R = {"guy": 37, "girl": 34}
BODY_HALF = {"guy": 39, "girl": 34}
SLEEVE = 17             # half the throwing arm's outlined sleeve (throwarm.svg), and a point  # half the body's outlined stroke (torso_*.svg)
OUTLINE = 3             # how far the heads' outlines reach past the points of their drawings
HEAD_SHIFT = 12         # the most a head moves forward or back to fit its picture
HAIR_TURNS = (0, -15, -30, -45)  # a long tail tucked further under the head, tried in order
MARGIN = 6


# --- geometry -------------------------------------------------------------------------------------

def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def rot_cw(v, degrees):
    """Turns v clockwise on screen (the engine's positive rotation) in y-up points."""
    r = math.radians(degrees)
    return (v[0] * math.cos(r) + v[1] * math.sin(r), -v[0] * math.sin(r) + v[1] * math.cos(r))


def elbow(shoulder, hand, upper, lower, bend):
    """The elbow of a two-part limb from shoulder to hand; bend +1 or -1 picks the side."""
    d = sub(hand, shoulder)
    dist = max(1e-6, math.hypot(*d))
    reach = min(dist, upper + lower - 1)
    a = (upper * upper - lower * lower + reach * reach) / (2 * reach)
    h = math.sqrt(max(0.0, upper * upper - a * a))
    ux, uy = d[0] / dist, d[1] / dist
    return (shoulder[0] + ux * a - bend * uy * h, shoulder[1] + uy * a + bend * ux * h)


class Box:
    """A part picture's rectangle in the figure's points (y up)."""

    def __init__(self, left, bottom, w, h):
        self.left, self.bottom, self.w, self.h = left, bottom, w, h

    def local(self, p):
        return (self.left + p[0], self.bottom + p[1])

    @staticmethod
    def anchored(at, anchor, size):
        return Box(at[0] - anchor[0] * size[0], at[1] - anchor[1] * size[1], size[0], size[1])

    @staticmethod
    def around(at, anchor, content):
        """The smallest box with `anchor` at `at` that holds every (point, radius) of content."""
        x0 = min(p[0] - r for p, r in content) - MARGIN
        x1 = max(p[0] + r for p, r in content) + MARGIN
        y0 = min(p[1] - r for p, r in content) - MARGIN
        y1 = max(p[1] + r for p, r in content) + MARGIN
        w = max(need(at[0] - x0, anchor[0]), need(x1 - at[0], 1 - anchor[0]), 8)
        h = max(need(at[1] - y0, anchor[1]), need(y1 - at[1], 1 - anchor[1]), 8)
        return Box.anchored(at, anchor, (math.ceil(w), math.ceil(h)))

    def viewbox(self):
        return "%s %s %s %s" % (num(self.left), num(-(self.bottom + self.h)), self.w, self.h)


def need(extent, fraction):
    """Size for which `fraction` of it covers `extent` (what lies beyond a zero fraction is left
    out: only the parts behind the torso reach past their own anchor's edge)."""
    if extent <= 0:
        return 0
    return extent / fraction if fraction > 0 else 0


def num(v):
    text = "%.1f" % v
    return "0" if text in ("0.0", "-0.0") else text.rstrip("0").rstrip(".")


def svg(p):
    """A figure point (y up) in the drawings' coordinates (y down)."""
    return "%s %s" % (num(p[0]), num(-p[1]))


def path(*points):
    return "M" + " L".join(svg(p) for p in points)


# --- the head's reach ----------------------------------------------------------------------------

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "thrower")


def drawing_points(name):
    """The corner points of a head drawing (its own points, y down): the path points and the
    boxes of its circles, ellipses and rectangles. The head drawings use absolute commands."""
    text = open(os.path.join(ASSETS, name + ".svg")).read()
    points = []
    for d in re.findall(r'\bd="([^"]+)"', text):
        numbers = [float(n) for n in re.findall(r"-?\d+(?:\.\d+)?", d)]
        points += list(zip(numbers[0::2], numbers[1::2]))
    for shape in re.findall(r"<(?:circle|ellipse|rect)\b[^>]*>", text):
        a = {k: float(v) for k, v in re.findall(r'\s(cx|cy|rx|ry|r|x|y|width|height)="(-?[\d.]+)"', shape)}
        if "width" in a:
            points += [(a.get("x", 0), a.get("y", 0)),
                       (a.get("x", 0) + a["width"], a.get("y", 0) + a["height"])]
        else:
            rx, ry = a.get("rx", a.get("r", 0)), a.get("ry", a.get("r", 0))
            points += [(a.get("cx", 0) - rx, a.get("cy", 0) - ry), (a.get("cx", 0) + rx, a.get("cy", 0) + ry)]
    return points


def head_reach(who, turn):
    """How far the head reaches back, forward and up from its centre, with the hair behind it
    turned by `turn` degrees (anticlockwise when negative) round that centre."""
    gender = "guy" if who.startswith("guy") else "girl"
    r = math.radians(turn)
    back = [(x * math.cos(r) - y * math.sin(r), x * math.sin(r) + y * math.cos(r))
            for x, y in drawing_points("hair_%s_back" % who)]
    points = drawing_points("face_" + gender) + drawing_points("hair_" + who) + back
    return (OUTLINE - min(x for x, _ in points), max(x for x, _ in points) + OUTLINE,
            OUTLINE - min(y for _, y in points))


def fit_head(what, box, head, who):
    """The head moved (a little) into its picture, and the turn of the hair behind it: the
    picture's edges are the game's, and a head cut by one looks flattened."""
    for turn in HAIR_TURNS:
        back, front, top = head_reach(who, turn)
        lo, hi = box.left + back, box.left + box.w - front
        x = min(max(head[0], lo), hi)
        if lo <= hi and abs(x - head[0]) <= HEAD_SHIFT:
            if head[1] + top > box.bottom + box.h:
                print("warning: %s: the head reaches above its picture %s" % (what, box.viewbox()))
            return (x, head[1]), turn
    print("warning: %s: the head does not fit its picture %s" % (what, box.viewbox()))
    return head, 0


# --- manifest lines -------------------------------------------------------------------------------

class Sheet:
    def __init__(self, texture, comment):
        self.texture, self.comment, self.lines = texture, comment, []

    def frame(self, name, box, who, layers, values=None, head=None):
        words = ["frame", name, "%dx%d" % (box.w, box.h),
                 "thrower/part_head.svg" if head else "thrower/part.svg",
                 "style=@thrower/look_%s.css" % who, q("viewbox=" + box.viewbox())]
        slots = ["l1", "l2", "l3", "l4"]
        for slot, layer in zip(slots, layers + [None] * (4 - len(layers))):
            words.append("%s=@thrower/%s" % (slot, (layer or "none") + ".svg"))
        values = dict(values or {})
        if not head:
            values.setdefault("obj", "@thrower/none.svg")
            values.setdefault("obj_at", "0 0")
            values.setdefault("obj_scale", "1")
        else:
            gender = "guy" if who.startswith("guy") else "girl"
            head, turn = fit_head("%s %s" % (who, name), box, head, who)
            values["head"] = svg(head)
            values["hairturn"] = num(turn)
            values["face"] = "@thrower/face_%s.svg" % gender
            values["hair"] = "@thrower/hair_%s.svg" % who
            values["hairback"] = "@thrower/hair_%s_back.svg" % who
        for key in sorted(values):
            words.append(q("%s=%s" % (key, values[key])))
        self.lines.append("    " + " ".join(words))

    def text(self):
        return "\n".join(["# " + self.comment, "sheet %s trim=no" % self.texture] + self.lines +
                         ["end", ""])


def q(word):
    return '"%s"' % word if " " in word else word


def legs_frame(sheet, who):
    box = Box.anchored((0, -10), (0.5, 0.5), LEGS_SIZE)
    sheet.frame("legs", box, who, ["legs_guy" if who.startswith("guy") else "legs_girl"])
    return box


def torso_values(hip, chest, neck, pocket):
    back = (-14, 0)
    return {"t_body": path(hip, chest), "t_back": path(add(hip, back), add(chest, back)),
            "t_neck": svg(neck), "t_pocket": svg(pocket)}


def torso_content(hip, chest, who):
    """The body's ends, outline included (the head is fitted on its own)."""
    r = BODY_HALF["guy" if who.startswith("guy") else "girl"] + 1
    return [(hip, r), (chest, r)]


def bow_values(grip, half, prefix="b"):
    top, bottom = add(grip, (-BRACE, half)), add(grip, (-BRACE, -half))
    bow = "M%s Q%s %s Q%s %s" % (svg(top), svg(add(grip, (14, half * 0.62))), svg(grip),
                                  svg(add(grip, (14, -half * 0.62))), svg(bottom))
    return {prefix + "_bow": bow}, top, bottom


# --- the boy with a bow ---------------------------------------------------------------------------

def guy_arrow(look):
    who = "guy%d" % look
    i = look - 1
    sheet = Sheet(who + "_arrow.png", "%s with the bow family: bow, cupid's bow, crossbow" % who)
    legs_frame(sheet, who)

    (tpos, tanchor), tsize = MB_TORSO[i], MB_TORSO_SIZE[i]
    torso = Box.anchored(tpos, tanchor, tsize)
    shoulder = torso.local(MB_RARM["plain"][i])
    near = add(shoulder, (-20, -4))                        # the near (drawing) shoulder
    arrow_anchor = MB_ARROW_ANCHOR[i]
    arrow_h = round((FLAME_TO_TIP[1] + MB_FLAME[0][1]) / arrow_anchor[1])
    tip_local = add(MB_FLAME[0], (FLAME_TO_TIP[0], FLAME_TO_TIP[1]))

    # The plain bow's poses fix the figure: where the tip is at rest and drawn follows from the
    # fire arrow's flame, the grip from the drawn tip, the string from the grip.
    arrow_boxes = [Box.anchored(torso.local(MB_ARROW["plain"][i][f]), arrow_anchor, (ARROW_W, arrow_h))
                   for f in (0, 1)]
    tips = [b.local(tip_local) for b in arrow_boxes]
    nocks = [sub(t, (ARROW_LEN, 0)) for t in tips]
    grip = add(tips[1], (-32, -3))
    _, bow_top, bow_bottom = bow_values(grip, BOW_HALF)
    hands = [add(nocks[0], (-6, -3)), add(nocks[1], (-6, -3)), add(nocks[1], (-22, 8))]

    head = add(shoulder, (-6, 52))
    hip = (tpos[0], max(tpos[1] + 18, torso.bottom + 41))
    chest = (shoulder[0] - 10, shoulder[1] - 8)
    neck = (shoulder[0] - 8, shoulder[1] + 12)
    sheet.frame("torso", torso, who, ["torso_guy"], torso_values(hip, chest, neck, add(chest, (14, -10))),
                head=head)
    check(who + " torso", torso, torso_content(hip, chest, who))

    # The bow arms, plain and cupid's: from each one's shoulder to the same grip.
    arm_boxes = {}
    for kind, name in (("plain", "armRight"), ("cupid", "armRight_cupid")):
        s = torso.local(MB_RARM[kind][i])
        e = add(((s[0] + grip[0]) / 2, (s[1] + grip[1]) / 2), (0, -5))
        values, _, _ = bow_values(grip, BOW_HALF)
        if kind == "cupid":
            values["b_bow"] = values["b_bow"]
        values.update({"b_upper": path(s, e), "b_fore": path(e, grip), "b_fist": svg(grip)})
        content = [(s, 0), (e, 16), (grip, 24), (bow_top, 10), (bow_bottom, 10)]
        box = Box.around(s, MB_RARM_ANCHOR[i], content)
        arm_boxes[kind] = box
        sheet.frame(name, box, who, ["bowarm_cupid" if kind == "cupid" else "bowarm"], values)

    # The arrows: rest and drawn on the torso, the string alone after the shot on the bow arm.
    for kind, suffix, layer in (("plain", "", "arrow_plain"), ("cupid", "_cupid", "arrow_cupid")):
        for f, letter in ((0, "A"), (1, "B")):
            at = torso.local(MB_ARROW[kind][i][f])
            values = {"s_string": path(bow_top, nocks[f], bow_bottom), "a_nock": svg(nocks[f]),
                      "a_len": str(ARROW_LEN)}
            content = [(bow_top, 4), (bow_bottom, 4), (nocks[f], 10), (tips[f], 12)]
            if kind == "plain":
                box = arrow_boxes[f]
                check("%s arrow%s" % (who, letter), box, content)
            else:
                box = Box.around(at, arrow_anchor, content)
            sheet.frame("arrow%s%s" % (letter, suffix), box, who, ["bowstring", layer], values)
        at = arm_boxes[kind].local(MB_ARROW[kind][i][2])
        box = Box.around(at, arrow_anchor, [(bow_top, 4), (bow_bottom, 4), (add(grip, (-BRACE, 0)), 14)])
        sheet.frame("arrowC" + suffix, box, who, ["bowstring_twang"], twang(bow_top, bow_bottom))

    # The near arm: pinching the nock at rest and drawn, open after the shot.
    for f, letter in ((0, "A"), (1, "B"), (2, "C")):
        e = elbow(near, hands[f], 50, 50, -1 if f == 0 else 1)
        values = {"d_upper": path(near, e), "d_fore": path(e, hands[f]), "d_hand": svg(hands[f])}
        box = Box.around(torso.local(MB_LARM[i][f]), (0.5, 0.5), [(near, 16), (e, 16), (hands[f], 20)])
        sheet.frame("armLeft" + letter, box, who, ["drawarm_open" if f == 2 else "drawarm"], values)

    # The crossbow, held like a rifle: the far arm under its fore-end, the near hand on its grip.
    xs = torso.local(MB_RARM["xbow"][i])
    butts = [add(torso.local(MB_ARROW["xbow"][i][f]), (-4, 2)) for f in (0, 2)]
    fore_hand = add(butts[0], (110, -8))
    wrist = add(fore_hand, (-8, -6))
    xe = elbow(xs, wrist, 50, 52, -1)
    box = Box.around(xs, MB_RARM_ANCHOR[i], [(xs, 0), (xe, 16), (wrist, 14)])
    sheet.frame("armRight_xbow", box, who, ["farm"], {"p_upper": path(xs, xe), "p_fore": path(xe, wrist)})
    for f, name, layer in ((0, "armRightA_xbow", "crossbow_loaded"), (2, "armRightB_xbow", "crossbow_fired")):
        b = butts[0 if f == 0 else 1]
        at = torso.local(MB_ARROW["xbow"][i][f])
        box = Box.around(at, arrow_anchor, crossbow_content(b))
        sheet.frame(name, box, who, [layer], {"c_butt": svg(b)})
    grip_hand = add(butts[0], (26, -14))
    e = elbow(near, grip_hand, 48, 48, -1)
    box = Box.around(torso.local(MB_XBOW_LARM[i]), (0.5, 0.5), [(near, 16), (e, 16), (grip_hand, 16)])
    sheet.frame("armLeft_xbow", box, who, ["drawarm"],
                {"d_upper": path(near, e), "d_fore": path(e, grip_hand), "d_hand": svg(grip_hand)})
    return sheet


def crossbow_content(butt):
    return [(add(butt, (-2, 0)), 10), (add(butt, (160, 0)), 10), (add(butt, (140, 46)), 8),
            (add(butt, (140, -46)), 8), (add(butt, (24, -24)), 6), (add(butt, (110, -8)), 14)]


def twang(top, bottom):
    string = add(top, (0, 0)), add(bottom, (0, 0))
    x = top[0]
    marks = "M%s Q%s %s M%s Q%s %s" % (
        svg((x + 8, top[1] - 30)), svg((x + 14, (top[1] + bottom[1]) / 2)), svg((x + 8, bottom[1] + 30)),
        svg((x - 8, top[1] - 30)), svg((x - 14, (top[1] + bottom[1]) / 2)), svg((x - 8, bottom[1] + 30)))
    return {"s_string": path(*string), "s_twang": marks}


def check(what, box, content):
    for p, r in content:
        if (p[0] - r < box.left - 0.5 or p[0] + r > box.left + box.w + 0.5 or
                p[1] - r < box.bottom - 0.5 or p[1] + r > box.bottom + box.h + 0.5):
            print("warning: %s: %s (r %s) reaches outside its picture %s" % (what, p, r, box.viewbox()))


# --- the girl with a bow --------------------------------------------------------------------------

def girl_upper_body(sheet, who, upper, waist, shoulder_y, spine, head_up=48, head_ahead=6):
    """The girl's upper torso: body and head (arms belong to the pictures they hold)."""
    hip = (waist[0] - 4, max(waist[1] + 6, upper.bottom + 36))
    chest = (spine, shoulder_y - 10)
    neck = (spine + 2, shoulder_y + 8 + (head_up - 48))
    head = (spine + head_ahead, shoulder_y + head_up)
    sheet.frame("upperTorso", upper, who, ["torso_girl"],
                torso_values(hip, chest, neck, add(chest, (16, -4))), head=head)
    check(who + " upperTorso", upper, torso_content(hip, chest, who))


def girl_arrow(look):
    who = "girl%d" % look
    i = look - 1
    sheet = Sheet(who + "_arrow.png", "%s with the bow family: bow, cupid's bow, crossbow" % who)
    legs_frame(sheet, who)
    lower = Box.anchored(FB_LOWER[i][0], FB_LOWER[i][1], FB_LOWER_SIZE)
    sheet.frame("lowerTorso", lower, who, ["lowertorso_girl"], {"l_waist": svg((FB_LOWER[i][0][0], max(72, lower.bottom + 11)))})
    u_at = lower.local(FB_UPPER[i][0])
    upper = Box.anchored(u_at, FB_UPPER[i][1], FB_UPPER_SIZE[i])
    flame = [FB_FLAME[(look % 2) * 2 + f] for f in (0, 1)]
    tips = [upper.local(add(fl, FLAME_TO_TIP)) for fl in flame]
    nocks = [sub(t, (GIRL_ARROW_LEN, 0)) for t in tips]
    spine = u_at[0] - 10
    shoulder_y = tips[0][1] - 14
    # The head sits high enough for the drawing hand to rest under the chin, not over the mouth.
    girl_upper_body(sheet, who, upper, u_at, shoulder_y, spine, head_up=60, head_ahead=2)

    far = (spine + 8, shoulder_y)
    near = (spine - 4, shoulder_y - 4)
    grip = add(tips[1], (-30, -3))
    values, bow_top, bow_bottom = bow_values(grip, GIRL_BOW_HALF)
    e = add(((far[0] + grip[0]) / 2, (far[1] + grip[1]) / 2), (0, -5))
    values.update({"b_upper": path(far, e), "b_fore": path(e, grip), "b_fist": svg(grip)})
    for kind, name in (("plain", "bow"), ("cupid", "bow_cupid")):
        box = Box.around(upper.local(FB_BOW[kind][i]), (0.5, 0.5),
                         [(far, 16), (e, 16), (grip, 24), (bow_top, 10), (bow_bottom, 10)])
        sheet.frame(name, box, who, ["bowarm_cupid" if kind == "cupid" else "bowarm"], values)

    hands = [add(nocks[0], (-6, -3)), add(nocks[1], (-6, -3)), (spine - 40, shoulder_y + 6)]
    for kind, suffix, layer in (("plain", "", "arrow_plain"), ("cupid", "_cupid", "arrow_cupid")):
        for f, letter in ((0, "A"), (1, "B"), (2, "C")):
            hand = hands[f]
            e2 = elbow(near, hand, 44, 44, -1)
            values = {"d_upper": path(near, e2), "d_fore": path(e2, hand), "d_hand": svg(hand)}
            content = [(bow_top, 4), (bow_bottom, 4), (near, 16), (e2, 16), (hand, 20)]
            if f < 2:
                values.update({"s_string": path(bow_top, nocks[f], bow_bottom), "a_nock": svg(nocks[f]),
                               "a_len": str(GIRL_ARROW_LEN)})
                layers = ["bowstring", layer, "drawarm"]
                content += [(nocks[f], 10), (tips[f], 12)]
            else:
                values.update(twang(bow_top, bow_bottom))
                layers = ["bowstring_twang", "drawarm_open"]
            box = Box.around(upper.local(FB_ARROW[kind][i][f]), (0.5, 0.5), content)
            sheet.frame("arrow%s%s" % (letter, suffix), box, who, layers, values)

    # The crossbow: butt tucked at the shoulder, held by the far arm (behind her) under the
    # fore-end and by the near hand on the grip (in front).
    butt = (spine + 6, tips[0][1] - 6)
    for f, letter in ((0, "A"), (1, "B"), (2, "C")):
        fore_hand = add(butt, (110, -8))
        wrist = add(fore_hand, (-8, -6))
        fe = elbow(far, wrist, 46, 50, -1)
        box = Box.around(upper.local(FB_XBOW[i][f]), (0.5, 0.5),
                         [(far, 16), (fe, 16)] + crossbow_content(butt))
        sheet.frame("xbow_arm" + letter, box, who, ["farm", "crossbow_fired" if f == 2 else "crossbow_loaded"],
                    {"p_upper": path(far, fe), "p_fore": path(fe, wrist), "c_butt": svg(butt)})
        grip_hand = add(butt, (26, -14))
        ne = elbow(near, grip_hand, 40, 40, -1)
        box = Box.around(upper.local(FB_ARROW["xbow"][i][f]), (0.5, 0.5),
                         [(near, 16), (ne, 16), (grip_hand, 16)])
        sheet.frame("xbow" + letter, box, who, ["drawarm"],
                    {"d_upper": path(near, ne), "d_fore": path(ne, grip_hand), "d_hand": svg(grip_hand)})
    return sheet


# --- throwing -------------------------------------------------------------------------------------

def throw_arm(sheet, who, parent, arm_pos, arm_anchor, release_pos):
    """The throwing arm and its forearms. Returns nothing; writes "arm", "forearm1" and one
    forearm per held weapon. The upper arm is drawn so that, turned a quarter clockwise for the
    release, its elbow lands on the empty-hand forearm's elbow."""
    pivot = parent.local(arm_pos)
    f1 = Box(parent.local(release_pos)[0], parent.local(release_pos)[1], *FOREARM1_SIZE)
    elbow_release = add(f1.local((0, 0)), rot_cw(FOREARM_ELBOW, 30))
    d = sub(elbow_release, pivot)
    v = (-d[1], d[0])  # d turned back a quarter anticlockwise: the elbow at rest
    elbow_rest = add(pivot, v)
    ax, ay = arm_anchor
    # The sleeve's outline is 32 wide with round ends: 17 round its line holds it whole.
    w = math.ceil(max((abs(v[0]) + SLEEVE) / ax, SLEEVE / (1 - ax)))
    h = math.ceil(max((SLEEVE - min(0, v[1])) / ay, (SLEEVE + max(0, v[1])) / (1 - ay)))
    arm = Box.anchored(pivot, arm_anchor, (w, h))
    sheet.frame("arm", arm, who, ["throwarm"], {"u_upper": path(pivot, elbow_rest), "u_elbow": svg(elbow_rest)})

    # After the throw: the empty hand, drawn pointing up (the game turns it 30 degrees forward).
    e1 = f1.local(FOREARM_ELBOW)
    hand1 = f1.local((FOREARM_ELBOW[0] + 4, FOREARM_ELBOW[1] + 44))
    sheet.frame("forearm1", f1, who, ["forearm_open"], {"f_fore": path(e1, hand1), "f_hand": svg(hand1)})

    # Winding up: the forearm upright from the elbow, the weapon in the hand above it.
    gender = 0 if who.startswith("guy") else 1
    look = int(who[-1]) - 1
    for word, offsets in HELD.items():
        origin = arm.local(offsets[gender][look])
        hand = add(elbow_rest, (4, 42))
        obj_at = add(hand, HELD_AT.get(word, (4, 14)))
        scale = HELD_SCALE.get(word, 1.1)
        r = HELD_R[word] * scale
        # The picture's corner is the game's, and nothing left of or below it shows: a weapon
        # that would reach past that corner is held further over the hand instead.
        obj_at = (max(obj_at[0], origin[0] + MARGIN + r), max(obj_at[1], origin[1] + MARGIN + r))
        content = [(elbow_rest, 12), (hand, 14), (obj_at, r)]
        box = Box.around(origin, (0, 0), content)
        sheet.frame(word, box, who, ["forearm", None, "fingers"],
                    {"f_fore": path(elbow_rest, hand), "f_hand": svg(hand), "obj": "@weapons/art_%s.svg" % word,
                     "obj_at": svg(obj_at), "obj_scale": num(scale)})


HELD_R = {"angryCat": 44, "bomb": 30, "fartBomb": 30, "itchyPowderBomb": 30, "lightningBolt": 28,
          "mudPie": 24, "rottenEgg": 26, "tearGas": 20, "uglyPotion": 28}
HELD_AT = {"angryCat": (-24, 30), "lightningBolt": (-6, 28), "mudPie": (2, 14)}
HELD_SCALE = {"angryCat": 1.0, "tearGas": 1.3, "lightningBolt": 1.2, "mudPie": 1.15}


def flamethrower(sheet, who, legs, body_pos, body_anchor, shoulder_y, spine):
    gender = "guy" if who.startswith("guy") else "girl"
    at = legs.local(body_pos)
    nozzle = FLAMER_NOZZLE[gender]
    gun = sub(nozzle, (96, 0))
    box = Box.anchored(at, body_anchor, FLAMER_SIZE[gender])
    hip = (0, max(70, box.bottom + 40))
    chest = (spine, shoulder_y - 10)
    neck = (spine + 2, shoulder_y + 10)
    head = (spine + 6, shoulder_y + (52 if gender == "guy" else 48))
    near = (spine - 6, shoulder_y - 4)
    grip = add(gun, (14, -16))
    e = elbow(near, grip, 48, 46, -1)
    tank = (spine - 30, shoulder_y - 20)
    hose = "M%s C%s %s %s" % (svg(add(tank, (0, -44))), svg(add(tank, (10, -80))), svg(add(gun, (-30, -30))),
                              svg(add(gun, (-2, -2))))
    values = torso_values(hip, chest, neck, add(chest, (14, -10)))
    values.update({"k_tank": svg(tank), "k_gun": svg(gun), "k_hose": hose,
                   "d_upper": path(near, e), "d_fore": path(e, grip), "d_hand": svg(grip)})
    check(who + " flamethrower", box, [(hip, 38), (chest, 38), (head, 46), (add(nozzle, (10, 0)), 10),
                                       (add(tank, (0, -50)), 22), (add(tank, (0, 60)), 20)])
    sheet.frame("flamethrower", box, who,
                ["flamer_tank", "torso_%s" % gender, "flamer_gun", "drawarm"], values, head=head)


def guy_throw(look):
    who = "guy%d" % look
    i = look - 1
    sheet = Sheet(who + "_throw.png", "%s throwing, and with the flamethrower" % who)
    legs = legs_frame(sheet, who)
    (tpos, tanchor) = MT_TORSO[i]
    torso = Box.anchored(tpos, tanchor, MT_TORSO_SIZE[i])
    pivot = torso.local(MT_ARM[i][0])
    spine = max(pivot[0] + 28, torso.left + BODY_HALF["guy"] + 2)
    shoulder_y = pivot[1] - 4
    hip = (tpos[0], max(tpos[1] + 18, torso.bottom + 41))
    chest = (spine, shoulder_y - 10)
    neck = (spine + 2, shoulder_y + 12)
    head = (spine + 6, shoulder_y + 52)
    sheet.frame("torso", torso, who, ["torso_guy"], torso_values(hip, chest, neck, add(chest, (14, -10))),
                head=head)
    check(who + " throw torso", torso, torso_content(hip, chest, who))
    throw_arm(sheet, who, torso, MT_ARM[i][0], MT_ARM[i][1], MT_RELEASE[i])
    bow_torso = Box.anchored(MB_TORSO[i][0], MB_TORSO[i][1], MB_TORSO_SIZE[i])
    bow_shoulder = bow_torso.local(MB_RARM["plain"][i])
    flamethrower(sheet, who, legs, MF_BODY[i][0], MF_BODY[i][1], bow_shoulder[1], bow_shoulder[0] - 8)
    return sheet


def girl_throw(look):
    who = "girl%d" % look
    i = look - 1
    sheet = Sheet(who + "_throw.png", "%s throwing, and with the flamethrower" % who)
    legs = legs_frame(sheet, who)
    lower = Box.anchored(FT_LOWER[i][0], FT_LOWER[i][1], FT_LOWER_SIZE)
    sheet.frame("lowerTorso", lower, who, ["lowertorso_girl"], {"l_waist": svg((FT_LOWER[i][0][0], max(72, lower.bottom + 11)))})
    u_at = lower.local(FT_UPPER[i][0])
    upper = Box.anchored(u_at, FT_UPPER[i][1], FT_UPPER_SIZE[i])
    pivot = upper.local(FT_ARM[i][0])
    spine = max(pivot[0] + FT_SPINE[i], upper.left + BODY_HALF["girl"] + 2)
    girl_upper_body(sheet, who, upper, u_at, pivot[1] - 4, spine)
    throw_arm(sheet, who, upper, FT_ARM[i][0], FT_ARM[i][1], FT_RELEASE[i])
    flamethrower(sheet, who, legs, FF_BODY[i][0], FF_BODY[i][1], pivot[1] - 4, 0)
    return sheet


def main():
    head = ["# The thrower's sheets, written by tools/art/thrower_layout.py from the game's part",
            "# positions and anchor points: edit the script and run it again rather than these lines.",
            "# Every frame is a window (viewbox) onto the whole figure drawn in the thrower node's",
            "# points, so the parts meet wherever the game puts them. The game reads these frames'",
            "# x, y, width and height from SpriteSheets.xml, so they keep their whole size (trim=no).",
            ""]
    sheets = []
    for look in (1, 2, 3):
        sheets += [guy_arrow(look), guy_throw(look)]
    for look in (1, 2, 3):
        sheets += [girl_arrow(look), girl_throw(look)]
    with open(OUT, "w") as out:
        out.write("\n".join(head) + "\n".join(s.text() for s in sheets) + EXTRAS)


# The thrower's two loose pictures: the aim mark and the fire arrow's flame (a looping sheet the
# game reads frame by frame from SpriteSheets.xml, in name order).
EXTRAS = """
# The aim mark, shown in front of the throwing thrower when the ex stands near.
picture icon_aim.png 64x64 thrower/icon_aim.svg

# The fire arrow's flame, four frames looped; the arrow's tip is 8 right of and 16 below each
# frame's centre.
sheet effect_arrowflame.png trim=no
    frame arrowflame0001.png 56x56 thrower/arrowflame.svg "lean=12 22" tall=12
    frame arrowflame0002.png 56x56 thrower/arrowflame.svg "lean=10 20" tall=8
    frame arrowflame0003.png 56x56 thrower/arrowflame.svg "lean=14 22" tall=10
    frame arrowflame0004.png 56x56 thrower/arrowflame.svg "lean=12 24" tall=14
end
"""


if __name__ == "__main__":
    main()
