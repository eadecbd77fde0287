/*
 * Builds the print template's control table once, in creation order, and hands it out whole or in
 * near-equal slices for the creation steps. The fixed grid records come first. Next comes the
 * generated codes column: 17 frames, 24 line codes and 17 variable codes, whose tops come from
 * kCodeRows (indexed by variable) and kLineCodeTop (indexed by grid line). Then come the GIR
 * labels and the header and footer. The table holds 39 + 58 + 2 + 11 = 110 records. The helper
 * functions fill ControlRecord with designated initializers and leave every unnamed field at its
 * default.
 */
#include "printwindow_layout.h"

#include "config.h"

#include <vector>

namespace {

constexpr QRgb kNomGrey = 0xff808080;
constexpr QRgb kLabelGrey = 0xff7f7f7f;
constexpr QRgb kFrameBorder = 0xffbcbcbc;

// This tooltip is shared by both lines of the "NE FAIT / PAS" column head.
constexpr const char *kNeFaitPasTip =
    "Cochez cette case si la personne ne fait pas du tout cette tâche. Le fait de cocher cette "
    "case va d'office cocher les 4 cases :\n   - Spontanément,\n   - Totalement,\n   - "
    "Correctement,\n   - Habituellement.";
// This tooltip is shared by both lines of the "Aucun adverbe / ne pose pb" column head.
constexpr const char *kAucunPbTip =
    "Cochez cette case si la personne effectue cette tâche sans difficulté. Le fait de cocher "
    "cette case va d'office décocher les 5 cases :\n   - NE FAIT PAS\n   - Spontanément,\n   - "
    "Totalement,\n   - Correctement,\n   - Habituellement.";

// An element of `stext` at size 10, black, not bold.
constexpr ControlRecord stext(int index, int left, int top, int width, int height,
                              const char *parent, const char *text) {
  // Designated initializers have to follow ControlRecord's declaration order. Fields left out,
  // such as bold and textColor, keep their defaults.
  return {.name = "stext",
          .index = index,
          .kind = Kind::Label,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .parent = parent,
          .text = text,
          .textSize = 10};
}

// A label of the grid: inside the grid frame.
constexpr ControlRecord gridLabel(int index, int left, int top, int width, int height,
                                  const char *text, bool bold, Align align = Align::Left,
                                  const char *tooltip = nullptr, bool multiline = false) {
  // The label starts as a plain stext record and is then adjusted field by field. Its parent is
  // always the grid frame GroupBox2.
  ControlRecord r = stext(index, left, top, width, height, "GroupBox2", text);
  r.bold = bold;
  r.align = align;
  r.tooltip = tooltip;
  r.multiline = multiline;
  return r;
}

// Together with kGir and kHeaderFooter, each stext index from 0 to 45 occurs exactly once. The
// indices follow neither the table order nor the screen order: 40 to 43 sit among 4 to 37.
const ControlRecord kGrid[] = {
    {.name = "GroupBox2",
     .index = -1,
     .kind = Kind::GroupBox,
     .left = 3,
     .top = 146,
     .width = 555,
     .height = 524},
    // Column heads.
    gridLabel(4, 183, 151, 42, 14, "NE FAIT", true, Align::Center, kNeFaitPasTip),
    gridLabel(40, 193, 164, 42, 14, "PAS", true, Align::Left, kNeFaitPasTip),
    gridLabel(5, 245, 154, 11, 14, "S", true, Align::Left,
              "Ne fait pas Spontanément : Cochez cette case si la personne NE fait PAS "
              "spontanément la tâche"),
    gridLabel(6, 267, 154, 11, 14, "T", true, Align::Left,
              "Ne fait pas Totalement : Cochez cette case si la personne NE fait PAS totalement "
              "la tâche"),
    gridLabel(7, 290, 154, 11, 14, "C", true, Align::Left,
              "Ne fait pas Correctement : Cochez cette case si la personne NE fait PAS "
              "correctement la tâche"),
    gridLabel(8, 313, 154, 11, 14, "H", true, Align::Left,
              "Ne fait pas Habituellement : Cochez cette case si la personne NE fait PAS "
              "habituellement la tâche"),
    gridLabel(9, 332, 151, 84, 14, "Aucun adverbe", true, Align::Center, kAucunPbTip, true),
    gridLabel(41, 343, 163, 84, 14, "ne pose pb", true, Align::Left, kAucunPbTip, true),
    // Variable names and sub-variables, in grid order.
    gridLabel(10, 17, 180, 75, 20, "1- Transferts", true),
    gridLabel(11, 17, 200, 147, 20, "2- Déplacements intérieurs", true),
    gridLabel(12, 17, 220, 83, 20, "3- Toilette", true),
    gridLabel(13, 105, 219, 31, 20, "haut", true),
    gridLabel(14, 105, 240, 31, 20, "bas", true),
    gridLabel(42, 17, 260, 83, 20, "4- Elimination", true),
    gridLabel(15, 105, 260, 43, 20, "urinaire", true),
    gridLabel(16, 105, 280, 43, 20, "fécale", true),
    gridLabel(43, 17, 300, 83, 20, "5- Habillage", true),
    gridLabel(17, 105, 300, 31, 20, "haut", true),
    gridLabel(18, 105, 320, 43, 20, "moyen", true),
    gridLabel(19, 105, 340, 31, 20, "bas", true),
    gridLabel(20, 15, 360, 60, 20, "6- Cuisine", false),
    gridLabel(21, 15, 380, 83, 20, "7- Alimentation", true),
    gridLabel(22, 103, 380, 45, 20, "se servir", true),
    gridLabel(23, 103, 400, 45, 20, "manger", true),
    gridLabel(24, 15, 420, 114, 20, "8- Suivi du traitement", false),
    gridLabel(25, 15, 440, 60, 20, "9- Ménage", false),
    gridLabel(26, 15, 460, 60, 20, "10- Alerter", false),
    gridLabel(27, 15, 480, 149, 20, "11- Déplacements extérieurs", false),
    gridLabel(28, 15, 500, 83, 20, "12- Transports", false),
    gridLabel(29, 15, 520, 128, 20, "13- Activités temps libre", false),
    gridLabel(30, 15, 540, 60, 20, "14- Achats", false),
    gridLabel(31, 15, 560, 66, 20, "15- Gestion", false),
    gridLabel(32, 15, 580, 83, 20, "16- Orientation", true),
    gridLabel(33, 103, 580, 83, 20, "dans le temps", true),
    gridLabel(34, 103, 600, 83, 20, "dans l'espace", true),
    gridLabel(35, 15, 620, 83, 20, "17- Cohérence", true),
    gridLabel(36, 103, 620, 83, 20, "communication", true),
    gridLabel(37, 103, 640, 83, 20, "comportement", true),
};

// The codes column, by grid variable: code frame, variable code and the
// control that holds the variable code.
struct CodeRow {
  // The frame is 17 high for a one-line variable and grows by 20 for each extra line: 37 for two
  // lines, 57 for three.
  int frameTop;
  int frameHeight;
  // For example, for row 2 ("3- Toilette") the frame spans tops 220 to 257, covering line codes at
  // 219 and 239, and the variable code sits between them at 228.
  int variableCodeTop;
  // Single-line rows use "GroupBox2". In the taller rows the suffix of the name equals the row's
  // own index, for example "Rectangle1_4" at row 4.
  const char *variableCodeParent;
};
// The lines per variable (1,1,2,2,3,1,2, seven 1s, 2,2) add up to the 24 entries of kLineCodeTop.
constexpr CodeRow kCodeRows[17] = {
    {180, 17, 178, "GroupBox2"},     {200, 17, 198, "GroupBox2"},
    {220, 37, 228, "Rectangle1_2"},  {260, 37, 267, "Rectangle1_3"},
    {300, 57, 319, "Rectangle1_4"},  {360, 17, 358, "GroupBox2"},
    {380, 37, 387, "Rectangle1_6"},  {420, 17, 418, "GroupBox2"},
    {440, 17, 438, "GroupBox2"},     {460, 17, 459, "GroupBox2"},
    {480, 17, 479, "GroupBox2"},     {500, 17, 498, "GroupBox2"},
    {521, 17, 519, "GroupBox2"},     {541, 17, 539, "GroupBox2"},
    {561, 17, 559, "GroupBox2"},     {581, 37, 589, "Rectangle1_15"},
    {621, 37, 628, "Rectangle1_16"},
};
// Top of each line code, by grid line.
constexpr int kLineCodeTop[24] = {178, 198, 219, 239, 259, 279, 299, 319, 339, 358, 379, 399,
                                  418, 438, 459, 479, 498, 519, 539, 559, 580, 600, 620, 640};

// Both texts are set at size 32. The "6" of GIRST is only its initial text; PrintWindow replaces
// it when the form opens.
const ControlRecord kGir[] = {
    {.name = "stext",
     .index = 38,
     .kind = Kind::Label,
     .left = 480,
     .top = 324,
     .width = 62,
     .height = 34,
     .parent = "GroupBox2",
     .text = "GIR",
     .textSize = 32,
     .align = Align::Center},
    {.name = "GIRST",
     .index = -1,
     .kind = Kind::Label,
     .left = 490,
     .top = 372,
     .width = 49,
     .height = 34,
     .parent = "GroupBox2",
     .text = "6",
     .textSize = 32,
     .bold = true,
     .textColor = kRed},
};

// An identity label of the header, inside the identity frame.
constexpr ControlRecord identityLabel(int index, int left, int top, int width, const char *text,
                                      QRgb color) {
  // Every identity label is 20 high and sits inside GroupBox1.
  ControlRecord r = stext(index, left, top, width, 20, "GroupBox1", text);
  r.textColor = color;
  return r;
}

// DateEditionST, logo and the three labels after the identity labels name no parent, unlike the
// identity labels.
const ControlRecord kHeaderFooter[] = {
    {.name = "DateEditionST",
     .index = -1,
     .kind = Kind::Label,
     .left = 26,
     .top = 688,
     .width = 453,
     .height = 16,
     .text = "Cette grille a été imprimée le jj/mm/aaaa à HH:MM grâce au logiciel GRATUIT "
             "Vordane v 0.5 - " VORDANE_MAKER_SITE,
     .textSize = 8,
     .align = Align::Center},
    {.name = "logo",
     .index = -1,
     .kind = Kind::Canvas,
     .left = 528,
     .top = 688,
     .width = 26,
     .height = 32,
     .focusable = false},
    {.name = "GroupBox1",
     .index = -1,
     .kind = Kind::GroupBox,
     .left = 3,
     .top = 30,
     .width = 555,
     .height = 93},
    identityLabel(0, 39, 42, 26, "Nom", kNomGrey),
    identityLabel(3, 167, 92, 95, "Date de l'évaluation", kLabelGrey),
    identityLabel(1, 22, 67, 45, "Adresse", kLabelGrey),
    identityLabel(2, 9, 92, 57, "N° Dossier", kLabelGrey),
    identityLabel(39, 359, 92, 57, "Evaluateur", kLabelGrey),
    {.name = "PubHalvetraST",
     .index = -1,
     .kind = Kind::Label,
     .left = 17,
     .top = 702,
     .width = 480,
     .height = 14,
     .text = "Essayez HALVETRA : Logiciel personnalisable de gestion patients pour Réseaux de "
             "soins. " VORDANE_MAKER_SITE "/halvetra/",
     .textSize = 8,
     .bold = true},
    {.name = "stext",
     .index = 45,
     .kind = Kind::Label,
     .left = 9,
     .top = 10,
     .width = 100,
     .height = 20,
     .text = "Patient",
     .bold = true},
    {.name = "stext",
     .index = 44,
     .kind = Kind::Label,
     .left = 9,
     .top = 121,
     .width = 184,
     .height = 20,
     .text = "Grille AGGIR révision 2008",
     .bold = true},
};

// The order is kGrid, then the frames, line codes and variable codes, then kGir and kHeaderFooter.
// step() slices the table by position, so changing the order changes which step creates a control.
std::vector<ControlRecord> buildTable() {
  std::vector<ControlRecord> table(std::begin(kGrid), std::end(kGrid));
  // 17 frames in one column at left 415, each 47 wide, with only the top and height taken from
  // kCodeRows.
  for (int v = 0; v < 17; ++v)
    table.push_back({.name = "Rectangle1",
                     .index = v,
                     .kind = Kind::Rectangle,
                     .left = 415,
                     .top = kCodeRows[v].frameTop,
                     .width = 47,
                     .height = kCodeRows[v].frameHeight,
                     .parent = "GroupBox2",
                     .fill = kWhite,
                     .border = kFrameBorder});
  // 24 line codes, one per grid line, at left 420 inside the frame column.
  for (int i = 0; i < 24; ++i)
    table.push_back({.name = "nivo1ST",
                     .index = i,
                     .kind = Kind::Label,
                     .left = 420,
                     .top = kLineCodeTop[i],
                     .width = 11,
                     .height = 20,
                     .parent = "GroupBox2",
                     .text = "A",
                     .bold = true});
  // 17 variable codes at left 445. The taller rows place them inside a named control rather than
  // in GroupBox2.
  for (int v = 0; v < 17; ++v)
    table.push_back({.name = "nivo2ST",
                     .index = v,
                     .kind = Kind::Label,
                     .left = 445,
                     .top = kCodeRows[v].variableCodeTop,
                     .width = 11,
                     .height = 20,
                     .parent = kCodeRows[v].variableCodeParent,
                     .text = "A",
                     .bold = true,
                     .textColor = kRed});
  // The GIR labels go after the codes column and before the header and footer.
  table.insert(table.end(), std::begin(kGir), std::end(kGir));
  table.insert(table.end(), std::begin(kHeaderFooter), std::end(kHeaderFooter));
  return table;
}

} // namespace

namespace printwindowlayout {

std::span<const ControlRecord> table() {
  // The table is built on the first call only, and C++ guarantees that this initialisation runs
  // once even across threads. The returned span points into this vector for the life of the
  // program.
  static const std::vector<ControlRecord> records = buildTable();
  return records;
}

std::span<const ControlRecord> step(int k) {
  const std::span<const ControlRecord> all = table();
  // This is the rounded-up share: with 110 records and 4 steps, per = 113 / 4 = 28. The slices are
  // 0–27, 28–55 and 56–83, and the last one, 84–109, holds 26.
  const size_t per = (all.size() + kSteps - 1) / kSteps;
  // A k past the last step clamps to the end. For example, k = 4 gives first = min(110, 112) = 110
  // and an empty slice.
  const size_t first = std::min(all.size(), per * static_cast<size_t>(k));
  return all.subspan(first, std::min(per, all.size() - first));
}

} // namespace printwindowlayout
