#!/usr/bin/env python3
"""Draws the main window's book pictures and colour-theme backgrounds as SVG files.

Run it from anywhere: it rewrites the .svg files beside it. Every picture of the
book exists twice: in full colour, and with the sixteen VGA colours only (flat
fills, no gradient, no transparency) for screens that show few colours. The
geometry of the pages is that of the main window: left page 75..390, right page
410..725, both from y 30 to 430, on a surface of 793 by 553 pixels.
"""
import math
import os
import random

LARGEUR, HAUTEUR = 793, 553
ICI = os.path.dirname(os.path.abspath(__file__))

SERIF = "Times New Roman"

# The sixteen colours of a VGA screen.
VGA = {
    "noir": "#000000", "bordeaux": "#800000", "vert": "#008000", "olive": "#808000",
    "marine": "#000080", "violet": "#800080", "sarcelle": "#008080", "argent": "#c0c0c0",
    "gris": "#808080", "rouge": "#ff0000", "citron": "#00ff00", "jaune": "#ffff00",
    "bleu": "#0000ff", "fuchsia": "#ff00ff", "cyan": "#00ffff", "blanc": "#ffffff",
}


class Dessin:
    """One SVG document; `seize` draws with the VGA colours only."""

    def __init__(self, seize, largeur=LARGEUR, hauteur=HAUTEUR):
        self.seize = seize
        self.largeur, self.hauteur = largeur, hauteur
        self.defs = []
        self.corps = []

    def couleur(self, pleine, vga):
        return VGA[vga] if self.seize else pleine

    def degrade(self, nom, arrets, x1=0, y1=0, x2=0, y2=1, unites=None):
        attributs = f'id="{nom}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"'
        if unites:
            attributs += f' gradientUnits="{unites}"'
        lignes = [f"<linearGradient {attributs}>"]
        for position, couleur in arrets:
            lignes.append(f'  <stop offset="{position}" stop-color="{couleur}"/>')
        lignes.append("</linearGradient>")
        self.defs.append("\n".join(lignes))
        return f"url(#{nom})"

    def degrade_radial(self, nom, arrets, cx, cy, r):
        lignes = [f'<radialGradient id="{nom}" cx="{cx}" cy="{cy}" r="{r}" '
                  f'gradientUnits="userSpaceOnUse">']
        for position, couleur in arrets:
            lignes.append(f'  <stop offset="{position}" stop-color="{couleur}"/>')
        lignes.append("</radialGradient>")
        self.defs.append("\n".join(lignes))
        return f"url(#{nom})"

    def ajoute(self, element):
        self.corps.append(element)

    def opacite(self, valeur):
        """Transparency attribute, dropped in sixteen colours."""
        return "" if self.seize else f' opacity="{valeur:.2f}"'

    def texte(self, x, y, contenu, taille, couleur, ancre="middle", style="", poids="normal"):
        italique = ' font-style="italic"' if style == "italic" else ""
        self.ajoute(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{SERIF}" font-size="{taille}" '
                    f'font-weight="{poids}"{italique} fill="{couleur}" '
                    f'text-anchor="{ancre}">{contenu}</text>')

    def ecrit(self, nom):
        entete = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                  f'width="{self.largeur}" height="{self.hauteur}" '
                  f'viewBox="0 0 {self.largeur} {self.hauteur}">')
        morceaux = [entete, "<defs>", *self.defs, "</defs>", *self.corps, "</svg>", ""]
        with open(os.path.join(ICI, nom), "w", encoding="utf-8") as fichier:
            fichier.write("\n".join(morceaux))


# ---------------------------------------------------------------- the desk

def bureau(d):
    """A wooden desk filling the whole surface."""
    fond = d.couleur(None, "bordeaux") if d.seize else d.degrade(
        "bois", [(0, "#a56d3b"), (0.55, "#8a5529"), (1, "#6a3d1c")])
    d.ajoute(f'<rect x="0" y="0" width="{d.largeur}" height="{d.hauteur}" fill="{fond}"/>')
    hasard = random.Random(7)
    # Long wavy grain lines, a few lighter ones between them.
    y = -6.0
    while y < d.hauteur + 10:
        amplitude = hasard.uniform(1.5, 5)
        phase = hasard.uniform(0, math.tau)
        points = []
        for x in range(-10, d.largeur + 20, 20):
            points.append(f"{x},{y + amplitude * math.sin(x / 90 + phase):.1f}")
        clair = hasard.random() < 0.35
        if d.seize:
            couleur = VGA["olive"] if clair else VGA["noir"]
            if hasard.random() < 0.5:
                y += hasard.uniform(6, 16)
                continue
            largeur = 1
        else:
            couleur = "#c08a55" if clair else "#4e2b12"
            largeur = hasard.uniform(0.6, 2.2)
        d.ajoute(f'<polyline points="{" ".join(points)}" fill="none" stroke="{couleur}" '
                 f'stroke-width="{largeur:.1f}"{d.opacite(hasard.uniform(0.18, 0.4))}/>')
        y += hasard.uniform(6, 16)
    # Two knots in the wood.
    for cx, cy in ((118, 505), (690, 70)):
        for k, rayon in enumerate((22, 15, 9, 4)):
            couleur = d.couleur("#4e2b12", "noir")
            d.ajoute(f'<ellipse cx="{cx}" cy="{cy}" rx="{rayon * 2.2:.1f}" ry="{rayon * 0.7:.1f}" '
                     f'fill="none" stroke="{couleur}" stroke-width="1"'
                     f'{d.opacite(0.25 + 0.1 * k)}/>')


def ombre(d, x, y, largeur, hauteur, rayon, decalage):
    """A soft shadow (several translucent layers; one black layer in sixteen colours)."""
    if d.seize:
        d.ajoute(f'<rect x="{x + decalage}" y="{y + decalage}" width="{largeur}" '
                 f'height="{hauteur}" rx="{rayon}" fill="{VGA["noir"]}"/>')
        return
    for k in range(6, 0, -1):
        d.ajoute(f'<rect x="{x + decalage - k + 2}" y="{y + decalage - k + 3}" '
                 f'width="{largeur + 2 * k}" height="{hauteur + 2 * k}" rx="{rayon + k}" '
                 f'fill="#000000" opacity="0.09"/>')


# ---------------------------------------------------------------- ornaments

def filet_losange(d, cx, y, demi_largeur, couleur):
    """A thin rule with a small diamond in its middle."""
    d.ajoute(f'<line x1="{cx - demi_largeur}" y1="{y}" x2="{cx - 8}" y2="{y}" '
             f'stroke="{couleur}" stroke-width="1"/>')
    d.ajoute(f'<line x1="{cx + 8}" y1="{y}" x2="{cx + demi_largeur}" y2="{y}" '
             f'stroke="{couleur}" stroke-width="1"/>')
    d.ajoute(f'<polygon points="{cx - 5},{y} {cx},{y - 4} {cx + 5},{y} {cx},{y + 4}" '
             f'fill="{couleur}"/>')


def cadran(d, cx, cy, rayon, prefixe, trait, fond, chiffres=True):
    """A clock face: the emblem of a program about tenses."""
    if fond is not None:
        d.ajoute(f'<circle cx="{cx}" cy="{cy}" r="{rayon}" fill="{fond}" stroke="{trait}" '
                 f'stroke-width="3"/>')
    else:
        d.ajoute(f'<circle cx="{cx}" cy="{cy}" r="{rayon}" fill="none" stroke="{trait}" '
                 f'stroke-width="3"/>')
    d.ajoute(f'<circle cx="{cx}" cy="{cy}" r="{rayon - 7}" fill="none" stroke="{trait}" '
             f'stroke-width="1"/>')
    for minute in range(60):
        angle = math.radians(minute * 6)
        long = 9 if minute % 5 == 0 else 4
        r1, r2 = rayon - 7, rayon - 7 - long
        d.ajoute(f'<line x1="{cx + r1 * math.sin(angle):.1f}" y1="{cy - r1 * math.cos(angle):.1f}" '
                 f'x2="{cx + r2 * math.sin(angle):.1f}" y2="{cy - r2 * math.cos(angle):.1f}" '
                 f'stroke="{trait}" stroke-width="{2 if minute % 5 == 0 else 1}"/>')
    if chiffres:
        romains = ["XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"]
        taille = max(9, int(rayon / 7))
        for heure, chiffre in enumerate(romains):
            angle = math.radians(heure * 30)
            r = rayon - 30
            d.texte(cx + r * math.sin(angle), cy - r * math.cos(angle) + taille * 0.36, chiffre,
                    taille, trait)
    # Hands at ten past ten, the clockmakers' smile.
    for angle_deg, longueur, epaisseur in ((305, 0.5, 4), (60, 0.72, 2.5)):
        angle = math.radians(angle_deg)
        x = cx + rayon * longueur * math.sin(angle)
        y = cy - rayon * longueur * math.cos(angle)
        d.ajoute(f'<line x1="{cx}" y1="{cy}" x2="{x:.1f}" y2="{y:.1f}" stroke="{trait}" '
                 f'stroke-width="{epaisseur}" stroke-linecap="round"/>')
    d.ajoute(f'<circle cx="{cx}" cy="{cy}" r="4" fill="{trait}"/>')


def laurier(d, cx, cy, rayon, debut, fin, feuille, nervure):
    """A laurel branch along an arc around (cx, cy), from angle `debut` to `fin` (degrees)."""
    sens_arc = 1 if fin > debut else -1
    a0, a1 = math.radians(debut), math.radians(fin)
    balayage = 1 if fin > debut else 0
    d.ajoute(f'<path d="M {cx + rayon * math.cos(a0):.1f} {cy + rayon * math.sin(a0):.1f} '
             f'A {rayon} {rayon} 0 0 {balayage} {cx + rayon * math.cos(a1):.1f} '
             f'{cy + rayon * math.sin(a1):.1f}" fill="none" stroke="{nervure}" '
             f'stroke-width="1.5"/>')
    pas = 15
    nombre = int(abs(fin - debut) / pas)
    for n in range(nombre + 1):
        angle = math.radians(debut + sens_arc * n * pas)
        x, y = cx + rayon * math.cos(angle), cy + rayon * math.sin(angle)
        # Direction of growth along the branch, leaves tilted out and in.
        tx, ty = -math.sin(angle) * sens_arc, math.cos(angle) * sens_arc
        for inclinaison in (-38, 38):
            i = math.radians(inclinaison)
            dx = tx * math.cos(i) - ty * math.sin(i)
            dy = tx * math.sin(i) + ty * math.cos(i)
            rotation = math.degrees(math.atan2(dx, -dy))
            taille = 1.0 - 0.35 * n / max(1, nombre)
            d.ajoute(f'<ellipse cx="0" cy="{-8 * taille:.1f}" rx="{3.2 * taille:.1f}" '
                     f'ry="{8.5 * taille:.1f}" fill="{feuille}" '
                     f'transform="translate({x:.1f},{y:.1f}) rotate({rotation:.1f})"/>')


# ---------------------------------------------------------------- the open book

def livre_ouvert(d):
    """Desk, boards, page block and two blank pages."""
    bureau(d)
    ombre(d, 50, 14, 700, 446, 10, 7)
    cuir = d.couleur(None, "marine") if d.seize else d.degrade(
        "cuir", [(0, "#2c4f8f"), (0.5, "#1d3768"), (1, "#142749")])
    d.ajoute(f'<rect x="50" y="12" width="700" height="448" rx="10" fill="{cuir}"/>')
    dore = d.couleur("#d9b451", "jaune")
    d.ajoute(f'<rect x="56" y="18" width="688" height="436" rx="7" fill="none" stroke="{dore}" '
             f'stroke-width="1"{d.opacite(0.6)}/>')
    # The page block: its edges show below and beside the pages.
    tranche = d.couleur("#efe5c8", "blanc")
    ligne = d.couleur("#b9a87f", "argent")
    d.ajoute(f'<path d="M 62 24 L 398 30 L 398 448 L 62 444 Z" fill="{tranche}"/>')
    d.ajoute(f'<path d="M 738 24 L 402 30 L 402 448 L 738 444 Z" fill="{tranche}"/>')
    for k in range(1, 6):
        decalage = k * 2.4
        d.ajoute(f'<path d="M {70 - decalage:.1f} 30 L {70 - decalage:.1f} {432 + decalage:.1f} '
                 f'Q 230 {428 + decalage:.1f} 398 {436 + decalage:.1f}" fill="none" '
                 f'stroke="{ligne}" stroke-width="0.8"/>')
        d.ajoute(f'<path d="M {730 + decalage:.1f} 30 L {730 + decalage:.1f} {432 + decalage:.1f} '
                 f'Q 570 {428 + decalage:.1f} 402 {436 + decalage:.1f}" fill="none" '
                 f'stroke="{ligne}" stroke-width="0.8"/>')
    # The two pages, a little hollow towards the gutter.
    if d.seize:
        gauche = droite = VGA["blanc"]
    else:
        gauche = d.degrade("pageG", [(0, "#efe4c6"), (0.06, "#fbf5e4"), (0.7, "#fdf9ef"),
                                    (0.93, "#efe5cb"), (1, "#cfc09a")], 70, 0, 400, 0,
                          "userSpaceOnUse")
        droite = d.degrade("pageD", [(0, "#cfc09a"), (0.07, "#efe5cb"), (0.3, "#fdf9ef"),
                                    (0.94, "#fbf5e4"), (1, "#efe4c6")], 400, 0, 730, 0,
                          "userSpaceOnUse")
    d.ajoute(f'<path d="M 70 26 Q 240 20 400 34 L 400 436 Q 240 426 70 432 Z" fill="{gauche}"/>')
    d.ajoute(f'<path d="M 730 26 Q 560 20 400 34 L 400 436 Q 560 426 730 432 Z" '
             f'fill="{droite}"/>')
    if d.seize:
        # Flat shading of the gutter.
        d.ajoute(f'<rect x="394" y="33" width="12" height="402" fill="{VGA["argent"]}"/>')
    d.ajoute(f'<line x1="400" y1="34" x2="400" y2="436" stroke="{d.couleur("#8e7d58", "gris")}" '
             f'stroke-width="1.2"/>')
    bord = d.couleur("#c8b88f", "gris")
    d.ajoute(f'<path d="M 70 26 Q 240 20 400 34 Q 560 20 730 26" fill="none" stroke="{bord}" '
             f'stroke-width="0.8"/>')
    # A small ornament at the foot of each page.
    orne = d.couleur("#b3a27a", "gris")
    filet_losange(d, 232, 416, 34, orne)
    filet_losange(d, 568, 416, 34, orne)
    # The ribbon marker, hanging out of the book.
    ruban = d.couleur("#b0242c", "rouge")
    ruban_ombre = d.couleur("#7c141a", "bordeaux")
    d.ajoute(f'<path d="M 397 372 L 409 372 L 411 482 L 405 474 L 399 484 Z" fill="{ruban}"/>')
    d.ajoute(f'<path d="M 405 372 L 409 372 L 411 482 L 405 474 Z" fill="{ruban_ombre}"/>')


def page_titre(d):
    """The open book on its title page."""
    livre_ouvert(d)
    encre = d.couleur("#8a1616", "bordeaux")
    gris = d.couleur("#9a8e74", "gris")
    # Left page: the clock among laurels.
    if d.seize:
        fond, trait, feuille = VGA["blanc"], VGA["marine"], VGA["vert"]
    else:
        fond = d.degrade_radial("cadran", [(0, "#fffdf6"), (0.85, "#f4ead0"), (1, "#e0cfa2")],
                                232, 190, 92)
        trait, feuille = "#2a3d66", "#4f7a3a"
    laurier(d, 232, 190, 112, 100, 218, feuille, feuille)
    laurier(d, 232, 190, 112, 80, -38, feuille, feuille)
    cadran(d, 232, 190, 92, "titre", trait, fond)
    d.texte(232, 352, "Le temps des verbes", 22, encre, style="italic")
    filet_losange(d, 232, 372, 70, gris)
    # Right page: the title.
    d.texte(569, 114, "Tempora", 54, d.couleur("#d8cba8", "argent"), poids="bold")
    d.texte(567, 112, "Tempora", 54, encre, poids="bold")
    d.texte(567, 146, "(Version 2.1)", 17, encre)
    filet_losange(d, 567, 170, 90, gris)
    bleu = d.couleur("#23406e", "marine")
    d.texte(567, 214, "La conjugaison", 24, bleu, style="italic")
    d.texte(567, 243, "des verbes français", 24, bleu, style="italic")
    d.texte(567, 296, "6836 verbes", 17, encre)
    d.texte(567, 320, "dix-sept temps", 17, encre)
    d.texte(567, 344, "des exercices", 17, encre)


# ---------------------------------------------------------------- the closed book

def couverture(d):
    """The closed book lying on the desk."""
    bureau(d)
    gauche, haut, largeur, hauteur = 226, 34, 340, 462
    ombre(d, gauche, haut, largeur + 10, hauteur + 10, 8, 8)
    # The page block shows its thickness on the right and at the bottom.
    tranche = d.couleur("#efe5c8", "blanc")
    ligne = d.couleur("#b9a87f", "argent")
    d.ajoute(f'<rect x="{gauche + 6}" y="{haut + 6}" width="{largeur + 4}" height="{hauteur + 4}" '
             f'rx="4" fill="{tranche}"/>')
    for k in range(1, 5):
        d.ajoute(f'<path d="M {gauche + largeur + k * 1.8:.1f} {haut + 14} L {gauche + largeur + k * 1.8:.1f} '
                 f'{haut + hauteur + k * 1.8:.1f} L {gauche + 14} {haut + hauteur + k * 1.8:.1f}" '
                 f'fill="none" stroke="{ligne}" stroke-width="0.8"/>')
    cuir = d.couleur(None, "marine") if d.seize else d.degrade(
        "cuirC", [(0, "#33599c"), (0.45, "#21407a"), (1, "#132648")], 0, 0, 1, 1)
    d.ajoute(f'<rect x="{gauche}" y="{haut}" width="{largeur}" height="{hauteur}" rx="7" '
             f'fill="{cuir}"/>')
    # The spine with its raised bands.
    dos = d.couleur(None, "noir") if d.seize else d.degrade(
        "dos", [(0, "#0d1a33"), (0.5, "#1c355f"), (1, "#0f1e3a")], 0, 0, 1, 0)
    d.ajoute(f'<rect x="{gauche}" y="{haut}" width="36" height="{hauteur}" rx="7" fill="{dos}"/>')
    or_clair = d.couleur("#f2d57e", "jaune")
    or_fonce = d.couleur("#a8801f", "olive")
    for y in (haut + 60, haut + 150, haut + 300, haut + 390):
        d.ajoute(f'<rect x="{gauche + 2}" y="{y}" width="32" height="6" fill="{or_fonce}"/>')
        d.ajoute(f'<rect x="{gauche + 2}" y="{y}" width="32" height="2" fill="{or_clair}"/>')
    # Gilt frames with corner diamonds.
    x0, x1 = gauche + 54, gauche + largeur - 18
    y0, y1 = haut + 18, haut + hauteur - 18
    d.ajoute(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="none" '
             f'stroke="{or_clair}" stroke-width="2.5"/>')
    d.ajoute(f'<rect x="{x0 + 7}" y="{y0 + 7}" width="{x1 - x0 - 14}" height="{y1 - y0 - 14}" '
             f'fill="none" stroke="{or_clair}" stroke-width="1"/>')
    for cx, cy in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        d.ajoute(f'<polygon points="{cx - 9},{cy} {cx},{cy - 9} {cx + 9},{cy} {cx},{cy + 9}" '
                 f'fill="{or_clair}"/>')
    centre = (x0 + x1) / 2
    ombre_titre = d.couleur("#0b1630", "noir")
    d.texte(centre + 2, 152, "Tempora", 56, ombre_titre, poids="bold")
    d.texte(centre, 150, "Tempora", 56, or_clair, poids="bold")
    filet_losange(d, centre, 178, 80, or_clair)
    laurier(d, centre, 290, 74, 100, 215, or_fonce, or_fonce)
    laurier(d, centre, 290, 74, 80, -35, or_fonce, or_fonce)
    cadran(d, centre, 290, 58, "couverture", or_clair, None, chiffres=False)
    d.texte(centre, 410, "Conjugaison", 28, or_clair)
    d.texte(centre, 440, "des verbes français", 21, or_clair, style="italic")


# ---------------------------------------------------------------- theme backgrounds

def fond_theme(nom, base, taches, fibres, graine):
    """A light, mottled texture for buttons, strips and dialogs (never stretched)."""
    d = Dessin(False, 800, 600)
    d.ajoute(f'<rect x="0" y="0" width="800" height="600" fill="{base}"/>')
    hasard = random.Random(graine)
    for _ in range(170):
        couleur = hasard.choice(taches)
        d.ajoute(f'<ellipse cx="{hasard.uniform(-40, 840):.0f}" cy="{hasard.uniform(-40, 640):.0f}" '
                 f'rx="{hasard.uniform(12, 90):.0f}" ry="{hasard.uniform(8, 50):.0f}" '
                 f'fill="{couleur}" opacity="{hasard.uniform(0.10, 0.28):.2f}" '
                 f'transform="rotate({hasard.uniform(-30, 30):.0f} 400 300)"/>')
    for _ in range(90):
        x, y = hasard.uniform(0, 800), hasard.uniform(0, 600)
        dx, dy = hasard.uniform(-60, 60), hasard.uniform(-14, 14)
        d.ajoute(f'<path d="M {x:.0f} {y:.0f} q {dx / 2:.0f} {dy * 2:.0f} {dx:.0f} {dy:.0f}" '
                 f'fill="none" stroke="{fibres}" stroke-width="{hasard.uniform(0.4, 1.1):.1f}" '
                 f'opacity="{hasard.uniform(0.2, 0.45):.2f}"/>')
    d.ecrit(nom)


def main():
    for seize, suffixe in ((False, ""), (True, "16")):
        for fonction, nom in ((couverture, "couverture"), (page_titre, "page1"),
                              (livre_ouvert, "livre_ouvert")):
            d = Dessin(seize)
            fonction(d)
            d.ecrit(f"{nom}{suffixe}.svg")
    fond_theme("fond1.svg", "#f1e5c6", ["#e0c994", "#fbf3dc", "#d9bf86", "#f6ead0"],
               "#b99a5e", 11)
    fond_theme("fond2.svg", "#dcecf3", ["#b8d6e8", "#f1f8fb", "#c6e2d9", "#a9cbe0"],
               "#7fa9c4", 23)


if __name__ == "__main__":
    main()
