#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class PrintSurface;

// The text attributes of a print template label, copied to the page (in this
// order: bold, font, colour, size) before its text is drawn.
struct TemplateStyle {
  bool bold = false;
  QString font;
  QColor color = Qt::black;
  int size = 0; // 0: the default size
};

// A print template label: its text is drawn at x = left (+ shift) with its
// baseline at y = top.
struct TemplateLabel {
  int left = 0;
  int top = 0;
  QString text;
  TemplateStyle style;
};

// What the page takes from the print template window: places, sizes and
// styles, in the template's window coordinates.
struct PrintTemplate {
  QSize window;    // content size
  QSize groupBox1; // identity frame
  QSize groupBox2; // grid frame
  std::array<TemplateLabel, 46> stext;
  std::array<QRect, 17> Rectangle1; // code frames, by grid variable
  TemplateLabel DateEditionST;
  TemplateLabel PubHalvetraST;
  int logoLeft = 0;
  std::array<TemplateLabel, 24> nivo1ST; // line codes, by grid line
  std::array<TemplateLabel, 17> nivo2ST; // variable codes, by grid variable
  TemplateLabel GIRST;
};

// One control of the print template as the page reads it: its window
// rectangle, text and style.
struct TemplateControl {
  QRect rect;
  QString text;
  TemplateStyle style;
};
using TemplateLookup = std::function<TemplateControl(const QString &name, int index)>;

// Gathers the page's template from the controls that `control` gives by name
// and index (-1 for a control that is no array element).
PrintTemplate makePrintTemplate(QSize window, const TemplateLookup &control);

// The answer-box columns of a grid line, left to right.
enum AnswerColumn { NeFaitPas, Spontanement, Totalement, Correctement, Habituellement, AucunPb };
constexpr int kAnswerColumns = 6;

// What the page shows of the evaluation and of the application, read at
// print time.
struct PrintValues {
  QDateTime moment; // when the print was asked for
  QString version;  // short version string
  int groupBox1Top = 0;
  int groupBox2Top = 0;
  std::array<QString, 24> nivo1ST;
  std::array<QString, 17> nivo2ST;
  QString GIRST;
  std::array<std::array<bool, kAnswerColumns>, 24> checked{}; // [line][column]
  QString NomEF, PrenomEF, DateNaissanceEF, AgeEF;
  QString AdresseEF, DossierEF, DateEvalEF, EvaluateurEF;
  QImage logo; // null: no logo
};

// True when the printable area (whole points) is narrower, or else lower,
// than the template window.
bool pageSmallerThanTemplate(int pageWidth, int pageHeight, QSize templateWindow);

extern const char *const kPageTooSmallMessage;

// 14 when the identity labels would come too close to the left edge of the
// centred identity frame, else 0.
int horizontalShift(int pageCentre, const PrintTemplate &tpl);

// "Cette grille a été imprimée le ..." with the short French date and time.
QString editionLine(const QDateTime &moment, const QString &version);

// Surname, first name, then the birth date and the age when they are given.
QString nameLine(const PrintValues &values);

// Draws the whole page: frames, template labels, footer, codes, check
// squares, identity values and GIR.
void drawPrintPage(PrintSurface &page, const PrintTemplate &tpl, const PrintValues &values);
