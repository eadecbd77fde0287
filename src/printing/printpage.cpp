#include "printpage.h"

#include "config.h"
#include "printsurface.h"

#include <QLocale>

namespace {

// Left edges of the check-square columns, by answer column.
constexpr std::array<int, kAnswerColumns> kSquareLeft = {198, 244, 266, 289, 312, 361};
constexpr int kSquareTop = 171; // line 0
constexpr int kLinePitch = 20;  // from one grid line to the next
constexpr int kSquareSize = 10;
constexpr int kShift = 14;
constexpr int kFrameArc = 10;
constexpr int kIdentityFrameDrop = 8; // identity frame below the evaluation group box
constexpr int kLogoRise = 35;         // logo top above the page bottom
constexpr int kCodeFrameRise = 15;    // code frame above its template rectangle
constexpr int kIdentityLeft = 70;     // name, address, file number
constexpr int kEvaluationDateLeft = 266;
constexpr int kEvaluatorLeft = 420;
const QColor kFrameGrey(128, 128, 128);

void applyStyle(PrintSurface &page, const TemplateStyle &style) {
  page.setBold(style.bold);
  page.setFont(style.font);
  page.setColor(style.color);
  page.setTextSize(style.size);
}

void drawLabel(PrintSurface &page, const TemplateLabel &label, const QString &text, int shift) {
  applyStyle(page, label.style);
  page.drawText(label.left + shift, label.top, text);
}

} // namespace

const char *const kPageTooSmallMessage =
    "Les dimensions de la zone d'impression sont inféreures à la taille de la fenêtre.\n\n"
    "Veuillez réduire l'échelle dans le menu Fichier / Mise en page.";

PrintTemplate makePrintTemplate(QSize window, const TemplateLookup &control) {
  const auto label = [&control](const char *name, int index = -1) {
    const TemplateControl c = control(QString::fromLatin1(name), index);
    return TemplateLabel{c.rect.left(), c.rect.top(), c.text, c.style};
  };
  PrintTemplate tpl;
  tpl.window = window;
  tpl.groupBox1 = control(QStringLiteral("GroupBox1"), -1).rect.size();
  tpl.groupBox2 = control(QStringLiteral("GroupBox2"), -1).rect.size();
  for (int i = 0; i < static_cast<int>(tpl.stext.size()); ++i)
    tpl.stext[i] = label("stext", i);
  for (int v = 0; v < static_cast<int>(tpl.Rectangle1.size()); ++v)
    tpl.Rectangle1[v] = control(QStringLiteral("Rectangle1"), v).rect;
  tpl.DateEditionST = label("DateEditionST");
  tpl.PubHalvetraST = label("PubHalvetraST");
  tpl.logoLeft = control(QStringLiteral("logo"), -1).rect.left();
  for (int i = 0; i < static_cast<int>(tpl.nivo1ST.size()); ++i)
    tpl.nivo1ST[i] = label("nivo1ST", i);
  for (int v = 0; v < static_cast<int>(tpl.nivo2ST.size()); ++v)
    tpl.nivo2ST[v] = label("nivo2ST", v);
  tpl.GIRST = label("GIRST");
  return tpl;
}

bool pageSmallerThanTemplate(int pageWidth, int pageHeight, QSize templateWindow) {
  return pageWidth < templateWindow.width() || pageHeight < templateWindow.height();
}

int horizontalShift(int pageCentre, const PrintTemplate &tpl) {
  const double d = tpl.stext[2].left - (pageCentre - tpl.groupBox1.width() / 2.0);
  return d < 7.0 ? kShift : 0;
}

QString editionLine(const QDateTime &moment, const QString &version) {
  const QLocale french(QLocale::French, QLocale::France);
  return QStringLiteral("Cette grille a été imprimée le ") +
         french.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral(" à ") +
         french.toString(moment.time(), QLocale::ShortFormat) +
         QStringLiteral(" grâce au logiciel GRATUIT Vordane v ") + version + QStringLiteral(" - ") +
         QStringLiteral(VORDANE_MAKER_SITE "/");
}

QString nameLine(const PrintValues &values) {
  QString line = values.NomEF + QLatin1Char(' ') + values.PrenomEF;
  if (!values.DateNaissanceEF.isEmpty())
    line += QStringLiteral("      né(e) le ") + values.DateNaissanceEF;
  if (!values.AgeEF.isEmpty())
    line += QStringLiteral("    (") + values.AgeEF + QStringLiteral(" ans)");
  return line;
}

void drawPrintPage(PrintSurface &page, const PrintTemplate &tpl, const PrintValues &values) {
  const int centre = toWhole(page.width() / 2.0);

  page.setColor(kFrameGrey);
  page.drawRoundRect(toWhole(centre - tpl.groupBox1.width() / 2.0),
                     values.groupBox1Top + kIdentityFrameDrop, tpl.groupBox1.width(),
                     tpl.groupBox1.height() - kIdentityFrameDrop, kFrameArc, kFrameArc);
  page.drawRoundRect(toWhole(centre - tpl.groupBox2.width() / 2.0), values.groupBox2Top,
                     tpl.groupBox2.width(), tpl.groupBox2.height(), kFrameArc, kFrameArc);

  const int shift = horizontalShift(centre, tpl);

  for (const QRect &frame : tpl.Rectangle1)
    page.drawRect(frame.left() + shift, frame.top() - kCodeFrameRise, frame.width(),
                  frame.height());

  for (const TemplateLabel &label : tpl.stext)
    drawLabel(page, label, label.text, shift);

  applyStyle(page, tpl.DateEditionST.style);
  page.drawText(tpl.DateEditionST.left + shift,
                toWhole(page.height() - 2.0 * page.textSize() - shift),
                editionLine(values.moment, values.version));

  applyStyle(page, tpl.PubHalvetraST.style);
  page.drawText(tpl.PubHalvetraST.left + shift,
                toWhole(page.height() - page.textSize() / 2.0 - shift), tpl.PubHalvetraST.text);

  page.drawPicture(tpl.logoLeft + shift, page.height() - kLogoRise - shift, values.logo);

  for (size_t i = 0; i < tpl.nivo1ST.size(); ++i)
    drawLabel(page, tpl.nivo1ST[i], values.nivo1ST[i], shift);
  for (size_t v = 0; v < tpl.nivo2ST.size(); ++v)
    drawLabel(page, tpl.nivo2ST[v], values.nivo2ST[v], shift);

  page.setColor(Qt::black);
  for (size_t line = 0; line < values.checked.size(); ++line) {
    const int y = kSquareTop + kLinePitch * static_cast<int>(line);
    for (int column = 0; column < kAnswerColumns; ++column) {
      const int x = kSquareLeft[column] + shift;
      if (values.checked[line][column])
        page.fillRect(x, y, kSquareSize, kSquareSize);
      else
        page.drawRect(x, y, kSquareSize, kSquareSize);
    }
  }

  // The identity values keep the style of the last variable code, in black.
  page.drawText(kIdentityLeft + shift, tpl.stext[0].top, nameLine(values));
  page.drawText(kIdentityLeft + shift, tpl.stext[1].top, values.AdresseEF);
  page.drawText(kIdentityLeft + shift, tpl.stext[2].top, values.DossierEF);
  page.drawText(kEvaluationDateLeft + shift, tpl.stext[3].top, values.DateEvalEF);
  page.drawText(kEvaluatorLeft + shift, tpl.stext[39].top, values.EvaluateurEF);

  drawLabel(page, tpl.GIRST, values.GIRST, shift);
}
