// The first three creation steps of the evaluation window: the identity
// block, the grid frame with its column heads, and grid lines 0 to 10.
//
// One record per control, in creation order (which is also stacking order).
// The boxes of a line are not always created left to right, and line 4 sits
// one pixel lower than the others: keep the rows exactly as they are.

#include "evaluation/window1_layout.h"

namespace window1layout {

namespace {

// Kept one record to a few lines so the tables read like tables.
// clang-format off

// Controls 1 to 30: identity block, grid frame, column heads, start of line 0.
const ControlRecord kStep0[] = {
    {.name = "GroupBox1", .index = -1, .kind = Kind::GroupBox, .left = 20, .top = 5, .width = 632,
     .height = 99, .text = "Patient", .tabIndex = 0},
    {.name = "NomEF", .index = -1, .kind = Kind::TextField, .left = 90, .top = 28, .width = 144,
     .height = 22, .parent = "GroupBox1", .textSize = 10, .tabIndex = 0},
    {.name = "PrenomEF", .index = -1, .kind = Kind::TextField, .left = 283, .top = 28, .width = 136,
     .height = 22, .parent = "GroupBox1", .textSize = 10, .tabIndex = 1},
    {.name = "StaticText1", .index = -1, .kind = Kind::Label, .left = 243, .top = 29, .width = 37,
     .height = 20, .parent = "GroupBox1", .text = "Prénom", .textSize = 10, .tabIndex = 2,
     .focusable = false},
    {.name = "DateEvalEF", .index = -1, .kind = Kind::TextField, .left = 560, .top = 78,
     .width = 81, .height = 22, .parent = "GroupBox1", .textSize = 10, .tabIndex = 8,
     .mask = "##/##/####", .limit = 10},
    {.name = "AdresseEF", .index = -1, .kind = Kind::TextField, .left = 90, .top = 53, .width = 551,
     .height = 22, .parent = "GroupBox1", .textSize = 10, .tabIndex = 4},
    {.name = "StaticText2", .index = -1, .kind = Kind::Label, .left = 64, .top = 30, .width = 26,
     .height = 20, .parent = "GroupBox1", .text = "Nom", .textSize = 10, .focusable = false},
    {.name = "StaticText3", .index = -1, .kind = Kind::Label, .left = 461, .top = 80, .width = 99,
     .height = 20, .parent = "GroupBox1", .text = "Date de l'évaluation", .textSize = 10,
     .focusable = false},
    {.name = "StaticText4", .index = -1, .kind = Kind::Label, .left = 45, .top = 55, .width = 45,
     .height = 20, .parent = "GroupBox1", .text = "Adresse", .textSize = 10, .focusable = false},
    {.name = "StaticText45", .index = -1, .kind = Kind::Label, .left = 33, .top = 80, .width = 57,
     .height = 20, .parent = "GroupBox1", .text = "N° Dossier", .textSize = 10, .focusable = false},
    {.name = "StaticText46", .index = -1, .kind = Kind::Label, .left = 194, .top = 80, .width = 99,
     .height = 20, .parent = "GroupBox1", .text = "Date de naissance", .textSize = 10,
     .focusable = false},
    {.name = "DossierEF", .index = -1, .kind = Kind::TextField, .left = 90, .top = 78, .width = 96,
     .height = 22, .parent = "GroupBox1", .textSize = 10, .tabIndex = 5, .limit = 10},
    {.name = "StaticText47", .index = -1, .kind = Kind::Label, .left = 370, .top = 80, .width = 40,
     .height = 20, .parent = "GroupBox1", .text = "ou âge", .textSize = 10, .focusable = false},
    {.name = "AgeEF", .index = -1, .kind = Kind::TextField, .left = 407, .top = 78, .width = 50,
     .height = 22, .parent = "GroupBox1", .textSize = 10, .tabIndex = 7, .limit = 3},
    {.name = "StaticText70", .index = -1, .kind = Kind::Label, .left = 423, .top = 29, .width = 57,
     .height = 20, .parent = "GroupBox1", .text = "Evaluateur", .textSize = 10,
     .align = Align::Right, .focusable = false},
    {.name = "EvaluateurEF", .index = -1, .kind = Kind::TextField, .left = 483, .top = 28,
     .width = 158, .height = 22, .parent = "GroupBox1", .textSize = 10, .tabIndex = 3},
    {.name = "DateNaissanceEF", .index = -1, .kind = Kind::TextField, .left = 285, .top = 78,
     .width = 81, .height = 22, .parent = "GroupBox1", .textSize = 10, .tabIndex = 6,
     .mask = "##/##/####", .limit = 10},
    {.name = "GroupBox2", .index = -1, .kind = Kind::GroupBox, .left = 20, .top = 124, .width = 632,
     .height = 537, .text = "Grille AGGIR 2008", .tabIndex = 5},
    {.name = "VariableST", .index = 0, .kind = Kind::Label, .left = 34, .top = 173, .width = 75,
     .height = 20, .parent = "GroupBox2", .text = "1- Transferts", .textSize = 10, .bold = true,
     .tabIndex = 0, .focusable = false},
    {.name = "nefaitpascb", .index = 0, .kind = Kind::CheckBox, .left = 212, .top = 172,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 0},
    {.name = "StaticText6", .index = -1, .kind = Kind::Label, .left = 200, .top = 144, .width = 42,
     .height = 24, .parent = "GroupBox2", .text = "NE FAIT PAS", .textSize = 10, .bold = true,
     .align = Align::Center, .multiline = true,
     .tooltip = "Cochez cette case si la personne ne fait pas du tout cette tâche. Le fait de "
                "cocher cette case va d'office cocher les 4 cases :\n"
                "   - Spontanément,\n"
                "   - Totalement,\n"
                "   - Correctement,\n"
                "   - Habituellement.",
     .focusable = false},
    {.name = "StaticText7", .index = -1, .kind = Kind::Label, .left = 254, .top = 144, .width = 11,
     .height = 20, .parent = "GroupBox2", .text = "S", .textSize = 10, .bold = true,
     .tooltip = "Ne fait pas Spontanément : Cochez cette case si la personne NE fait PAS "
                "spontanément la tâche",
     .focusable = false},
    {.name = "StaticText8", .index = -1, .kind = Kind::Label, .left = 277, .top = 144, .width = 11,
     .height = 20, .parent = "GroupBox2", .text = "T", .textSize = 10, .bold = true,
     .tooltip = "Ne fait pas Totalement : Cochez cette case si la personne NE fait PAS "
                "totalement la tâche",
     .focusable = false},
    {.name = "StaticText9", .index = -1, .kind = Kind::Label, .left = 299, .top = 144, .width = 11,
     .height = 20, .parent = "GroupBox2", .text = "C", .textSize = 10, .bold = true,
     .tooltip = "Ne fait pas Correctement : Cochez cette case si la personne NE fait PAS "
                "correctement la tâche",
     .focusable = false},
    {.name = "StaticText10", .index = -1, .kind = Kind::Label, .left = 322, .top = 144, .width = 11,
     .height = 20, .parent = "GroupBox2", .text = "H", .textSize = 10, .bold = true,
     .tooltip = "Ne fait pas Habituellement : Cochez cette case si la personne NE fait PAS "
                "habituellement la tâche",
     .focusable = false},
    {.name = "spontanementcb", .index = 0, .kind = Kind::CheckBox, .left = 248, .top = 172,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 1},
    {.name = "totalementcb", .index = 0, .kind = Kind::CheckBox, .left = 271, .top = 172,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 2},
    {.name = "correctementcb", .index = 0, .kind = Kind::CheckBox, .left = 295, .top = 172,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 3},
    {.name = "habituellementcb", .index = 0, .kind = Kind::CheckBox, .left = 317, .top = 172,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 4},
    {.name = "habituellementcb", .index = 1, .kind = Kind::CheckBox, .left = 317, .top = 192,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 10},
};

// Controls 31 to 60: grid lines 1 to 5.
const ControlRecord kStep1[] = {
    {.name = "correctementcb", .index = 1, .kind = Kind::CheckBox, .left = 295, .top = 192,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 9},
    {.name = "totalementcb", .index = 1, .kind = Kind::CheckBox, .left = 271, .top = 192,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 8},
    {.name = "spontanementcb", .index = 1, .kind = Kind::CheckBox, .left = 248, .top = 192,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 7},
    {.name = "nefaitpascb", .index = 1, .kind = Kind::CheckBox, .left = 212, .top = 192,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 6},
    {.name = "VariableST", .index = 1, .kind = Kind::Label, .left = 34, .top = 193, .width = 159,
     .height = 20, .parent = "GroupBox2", .text = "2- Déplacements intérieurs", .textSize = 10,
     .bold = true, .tabIndex = 21, .focusable = false},
    {.name = "habituellementcb", .index = 2, .kind = Kind::CheckBox, .left = 317, .top = 212,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 16},
    {.name = "correctementcb", .index = 2, .kind = Kind::CheckBox, .left = 295, .top = 212,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 15},
    {.name = "totalementcb", .index = 2, .kind = Kind::CheckBox, .left = 271, .top = 212,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 14},
    {.name = "spontanementcb", .index = 2, .kind = Kind::CheckBox, .left = 248, .top = 212,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 13},
    {.name = "nefaitpascb", .index = 2, .kind = Kind::CheckBox, .left = 212, .top = 212,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 12},
    {.name = "VariableST", .index = 2, .kind = Kind::Label, .left = 34, .top = 213, .width = 83,
     .height = 20, .parent = "GroupBox2", .text = "3- Toilette", .textSize = 10, .bold = true,
     .tabIndex = 22, .focusable = false},
    {.name = "StaticText13", .index = -1, .kind = Kind::Label, .left = 122, .top = 233, .width = 31,
     .height = 20, .parent = "GroupBox2", .text = "bas", .textSize = 10, .bold = true,
     .tabIndex = 23, .focusable = false},
    {.name = "nefaitpascb", .index = 3, .kind = Kind::CheckBox, .left = 212, .top = 232,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 18},
    {.name = "spontanementcb", .index = 3, .kind = Kind::CheckBox, .left = 248, .top = 232,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 19},
    {.name = "totalementcb", .index = 3, .kind = Kind::CheckBox, .left = 271, .top = 232,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 20},
    {.name = "correctementcb", .index = 3, .kind = Kind::CheckBox, .left = 295, .top = 232,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 21},
    {.name = "habituellementcb", .index = 3, .kind = Kind::CheckBox, .left = 317, .top = 232,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 22},
    {.name = "habituellementcb", .index = 4, .kind = Kind::CheckBox, .left = 317, .top = 253,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 28},
    {.name = "correctementcb", .index = 4, .kind = Kind::CheckBox, .left = 295, .top = 253,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 27},
    {.name = "totalementcb", .index = 4, .kind = Kind::CheckBox, .left = 271, .top = 253,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 26},
    {.name = "spontanementcb", .index = 4, .kind = Kind::CheckBox, .left = 248, .top = 253,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 25},
    {.name = "nefaitpascb", .index = 4, .kind = Kind::CheckBox, .left = 212, .top = 253,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 24},
    {.name = "VariableST", .index = 3, .kind = Kind::Label, .left = 34, .top = 253, .width = 83,
     .height = 20, .parent = "GroupBox2", .text = "4- Elimination", .textSize = 10, .bold = true,
     .tabIndex = 35, .focusable = false},
    {.name = "StaticText15", .index = -1, .kind = Kind::Label, .left = 122, .top = 273, .width = 43,
     .height = 20, .parent = "GroupBox2", .text = "fécale", .textSize = 10, .bold = true,
     .tabIndex = 36, .focusable = false},
    {.name = "nefaitpascb", .index = 5, .kind = Kind::CheckBox, .left = 212, .top = 272,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 30},
    {.name = "spontanementcb", .index = 5, .kind = Kind::CheckBox, .left = 248, .top = 272,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 31},
    {.name = "totalementcb", .index = 5, .kind = Kind::CheckBox, .left = 271, .top = 272,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 32},
    {.name = "correctementcb", .index = 5, .kind = Kind::CheckBox, .left = 295, .top = 272,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 33},
    {.name = "habituellementcb", .index = 5, .kind = Kind::CheckBox, .left = 317, .top = 272,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 34},
    {.name = "habituellementcb", .index = 6, .kind = Kind::CheckBox, .left = 317, .top = 292,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 40},
};

// Controls 61 to 90: grid lines 6 to 10, plus two labels of lines 11 and 12.
const ControlRecord kStep2[] = {
    {.name = "correctementcb", .index = 6, .kind = Kind::CheckBox, .left = 295, .top = 292,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 39},
    {.name = "totalementcb", .index = 6, .kind = Kind::CheckBox, .left = 271, .top = 292,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 38},
    {.name = "spontanementcb", .index = 6, .kind = Kind::CheckBox, .left = 248, .top = 292,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 37},
    {.name = "nefaitpascb", .index = 6, .kind = Kind::CheckBox, .left = 212, .top = 292,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 36},
    {.name = "VariableST", .index = 4, .kind = Kind::Label, .left = 34, .top = 293, .width = 83,
     .height = 20, .parent = "GroupBox2", .text = "5- Habillage", .textSize = 10, .bold = true,
     .tabIndex = 46, .focusable = false},
    {.name = "StaticText17", .index = -1, .kind = Kind::Label, .left = 122, .top = 313, .width = 53,
     .height = 20, .parent = "GroupBox2", .text = "moyen", .textSize = 10, .bold = true,
     .tabIndex = 47, .focusable = false},
    {.name = "nefaitpascb", .index = 7, .kind = Kind::CheckBox, .left = 212, .top = 312,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 42},
    {.name = "spontanementcb", .index = 7, .kind = Kind::CheckBox, .left = 248, .top = 312,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 43},
    {.name = "totalementcb", .index = 7, .kind = Kind::CheckBox, .left = 271, .top = 312,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 44},
    {.name = "correctementcb", .index = 7, .kind = Kind::CheckBox, .left = 295, .top = 312,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 45},
    {.name = "habituellementcb", .index = 7, .kind = Kind::CheckBox, .left = 317, .top = 312,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 46},
    {.name = "habituellementcb", .index = 8, .kind = Kind::CheckBox, .left = 317, .top = 332,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 52},
    {.name = "correctementcb", .index = 8, .kind = Kind::CheckBox, .left = 295, .top = 332,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 51},
    {.name = "totalementcb", .index = 8, .kind = Kind::CheckBox, .left = 271, .top = 332,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 50},
    {.name = "spontanementcb", .index = 8, .kind = Kind::CheckBox, .left = 248, .top = 332,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 49},
    {.name = "nefaitpascb", .index = 8, .kind = Kind::CheckBox, .left = 212, .top = 332,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 48},
    {.name = "VariableST", .index = 5, .kind = Kind::Label, .left = 32, .top = 353, .width = 60,
     .height = 20, .parent = "GroupBox2", .text = "6- Cuisine", .textSize = 10, .tabIndex = 58,
     .focusable = false},
    {.name = "VariableST", .index = 6, .kind = Kind::Label, .left = 32, .top = 373, .width = 83,
     .height = 20, .parent = "GroupBox2", .text = "7- Alimentation", .textSize = 10, .bold = true,
     .tabIndex = 59, .focusable = false},
    {.name = "nefaitpascb", .index = 9, .kind = Kind::CheckBox, .left = 212, .top = 352,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 54},
    {.name = "spontanementcb", .index = 9, .kind = Kind::CheckBox, .left = 248, .top = 352,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 55},
    {.name = "totalementcb", .index = 9, .kind = Kind::CheckBox, .left = 271, .top = 352,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 56},
    {.name = "correctementcb", .index = 9, .kind = Kind::CheckBox, .left = 295, .top = 352,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 57},
    {.name = "habituellementcb", .index = 9, .kind = Kind::CheckBox, .left = 317, .top = 352,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 58},
    {.name = "habituellementcb", .index = 10, .kind = Kind::CheckBox, .left = 317, .top = 372,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 64},
    {.name = "correctementcb", .index = 10, .kind = Kind::CheckBox, .left = 295, .top = 372,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 63},
    {.name = "totalementcb", .index = 10, .kind = Kind::CheckBox, .left = 271, .top = 372,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 62},
    {.name = "spontanementcb", .index = 10, .kind = Kind::CheckBox, .left = 248, .top = 372,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 61},
    {.name = "nefaitpascb", .index = 10, .kind = Kind::CheckBox, .left = 212, .top = 372,
     .width = 19, .height = 20, .parent = "GroupBox2", .textSize = 10, .tabIndex = 60},
    {.name = "StaticText20", .index = -1, .kind = Kind::Label, .left = 120, .top = 393, .width = 55,
     .height = 20, .parent = "GroupBox2", .text = "manger", .textSize = 10, .bold = true,
     .tabIndex = 70, .focusable = false},
    {.name = "VariableST", .index = 7, .kind = Kind::Label, .left = 32, .top = 413, .width = 149,
     .height = 20, .parent = "GroupBox2", .text = "8- Suivi du traitement", .textSize = 10,
     .tabIndex = 71, .focusable = false},
};

// clang-format on

} // namespace

std::span<const ControlRecord> step0() {
  // The two date fields carry the mask "##/##/####" and a limit of 10, the length that
  // dateIsIncomplete and ageText take for a complete date. AgeEF has a limit of 3. The identity
  // fields have tabIndex NomEF 0, PrenomEF 1, EvaluateurEF 3, AdresseEF 4, DossierEF 5,
  // DateNaissanceEF 6, AgeEF 7 and DateEvalEF 8. These names must match those in kFieldNames and
  // kBindings.
  return kStep0;
}
std::span<const ControlRecord> step1() {
  return kStep1;
}
std::span<const ControlRecord> step2() {
  return kStep2;
}

} // namespace window1layout
