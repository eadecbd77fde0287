/*
 * Builds the third alert window from two record sets, each passed to its own form.create() call.
 * The first holds the shared columns and a fixed message. The second holds a lower block of
 * outdoor activity cells, each row 28 pixels below the last, and an arrow drawn from under the
 * left column.
 */
#include "verification/alertwindows.h"

using namespace alertcells;

Alerte3_W::Alerte3_W() : SingleAlert(529) {
  CreateControls();
  bindAndOpen(this);
}

void Alerte3_W::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

// The frame, the two columns and the first names of the lower block.
void Alerte3_W::_CreateControls0() {
  static const Records records = [] {
    Records r = {
        explanation(135, kExplanationTwoParagraphs),
        messageLine("Alerte_ST", 0, 414, 53,
                    "Par ailleurs, le codage C de cohérence ou d'orientation est peu compatible "
                    "des déplacements extérieurs, gestion, achats ou suivi du traitement codés A."),
        closeButton(111, 489, 180, kContinue),
    };
    appendColumns(r);
    r.push_back(nameLabel(7, 207, 370));
    r.push_back(nameLabel(13, 207, 341));
    r.push_back(nameLabel(14, 207, 313));
    return r;
  }();
  form.create(this, records);
}

// The rest of the lower block (outdoor mobility, management, shopping,
// treatment) and the arrow that leads to it from under the left column.
void Alerte3_W::_CreateControls1() {
  static const Records records = [] {
    Records r = {nameLabel(10, 207, 285)};
    appendCell(r, 10, 314, 286);
    appendCell(r, 14, 314, 314);
    appendCell(r, 13, 314, 342);
    appendCell(r, 7, 314, 370);
    // A line's start gives its left and top; width and height are the signed run to its end, so
    // Line4, from (169, 320) to (180, 308), gets 11 and -12.
    const auto line = [](const char *name, int x1, int y1, int x2, int y2) {
      return ControlRecord{.name = name,
                           .index = -1,
                           .kind = Kind::Line,
                           .left = x1,
                           .top = y1,
                           .width = x2 - x1,
                           .height = y2 - y1,
                           .border = kBlack,
                           .borderWidth = 3};
    };
    // A vertical stem down from the left column, a horizontal bar out to x 180, and two short
    // strokes meeting near (180, 306) that form the arrow's head.
    r.push_back(line("Line1", 106, 274, 106, 303));
    r.push_back(line("Line2", 106, 306, 180, 306));
    r.push_back(line("Line3", 169, 293, 180, 305));
    r.push_back(line("Line4", 169, 320, 180, 308));
    return r;
  }();
  form.create(this, records);
}
