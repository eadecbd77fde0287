/*
 * Prints the evaluation shown in Window1. PrintPB_Action takes the moment from the app clock,
 * restores any saved page setup on the app's printer and asks the print dialog before it opens a
 * page. It then checks the page against the template, gathers the window's values through
 * printValues and draws them. A missing label, field or box reads as empty text or unchecked.
 */
#include "window1.h"

#include "evaluation/identity.h"
#include "printing/printjob.h"
#include "printing/printpage.h"
#include "printing/printsurface.h"
#include "printing/printwindow.h"
#include "shell/app.h"
#include "shell/logos.h"
#include "shell/pagesetup.h"
#include "toolkit/seams.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>

namespace {

// Shown when openPrintPage gives no page.
const char *const kCannotPrintMessage =
    "L'impression n'a pas pu commencer : l'imprimante ou le fichier choisi n'est pas accessible.";

// A null widget prints as blank text rather than failing.
QString textOf(const QLabel *label) {
  return label ? label->text() : QString();
}
QString textOf(const QLineEdit *field) {
  return field ? field->text() : QString();
}
// A null box counts as unchecked.
bool isChecked(const QCheckBox *box) {
  return box && box->isChecked();
}

// What the page shows of this evaluation, as it stands now.
PrintValues printValues(const Window1 &w, const QDateTime &moment) {
  PrintValues v;
  v.moment = moment;
  v.version = App::ShortVersion();
  // Tops come from the form's window geometry of each group box.
  v.groupBox1Top = w.form.windowGeometry(w.GroupBox1()).top();
  v.groupBox2Top = w.form.windowGeometry(w.GroupBox2()).top();
  // Both loops run to the sizes of PrintValues' arrays, not to a count taken from the window.
  for (int i = 0; i < static_cast<int>(v.nivo1ST.size()); ++i)
    v.nivo1ST[i] = textOf(w.nivo1ST(i));
  for (int k = 0; k < static_cast<int>(v.nivo2ST.size()); ++k)
    v.nivo2ST[k] = textOf(w.nivo2ST(k));
  v.GIRST = textOf(w.GIRST());
  v.logo = yuvologo25();
  for (int line = 0; line < static_cast<int>(v.checked.size()); ++line) {
    // The column index follows this order of the six answer boxes.
    const QCheckBox *boxes[kAnswerColumns] = {w.nefaitpascb(line),      w.spontanementcb(line),
                                              w.totalementcb(line),     w.correctementcb(line),
                                              w.habituellementcb(line), w.aucunpbcb(line)};
    for (int column = 0; column < kAnswerColumns; ++column)
      v.checked[line][column] = isChecked(boxes[column]);
  }
  v.NomEF = textOf(w.field("NomEF"));
  v.PrenomEF = textOf(w.field("PrenomEF"));
  // An untouched date field gives back only its mask's separators.
  v.DateNaissanceEF = identity::dateFieldText(textOf(w.field("DateNaissanceEF")));
  v.AgeEF = textOf(w.field("AgeEF"));
  v.AdresseEF = textOf(w.field("AdresseEF"));
  v.DossierEF = textOf(w.field("DossierEF"));
  v.DateEvalEF = identity::dateFieldText(textOf(w.field("DateEvalEF")));
  v.EvaluateurEF = textOf(w.field("EvaluateurEF"));
  return v;
}

} // namespace

void Window1::PrintPB_Action(QWidget *) {
  // Taken before the dialog, so the printed moment is the click, not the end of the dialog.
  const QDateTime moment = appClock().now();

  App *app = App::instance();
  QPrinter &printer = app->printer();
  // An empty saved setup leaves the printer as it is.
  if (!app->gardermiseenpage.isEmpty())
    restorePageSetup(app->gardermiseenpage, printer);

  // A cancelled dialog prints nothing.
  if (!dialogs().printDialog(printer))
    return;
  const std::unique_ptr<PrintPage> page = openPrintPage(printer);
  if (!page) {
    dialogs().messageBox(QString::fromUtf8(kCannotPrintMessage));
    return;
  }
  PrintSurface &surface = page->surface();

  // The template comes up on the screen at its creation and stays there
  // while the page is drawn.
  const QPointer<PrintWindow> tpl = PrintWindow::instance();
  const PrintTemplate places = tpl->pageTemplate();
  // A too small page only warns; drawing still goes on.
  if (pageSmallerThanTemplate(surface.width(), surface.height(), places.window))
    dialogs().messageBox(QString::fromUtf8(kPageTooSmallMessage));

  drawPrintPage(surface, places, printValues(*this, moment));
  // The QPointer turns null if the template was destroyed meanwhile.
  if (tpl)
    tpl->hide();
}
