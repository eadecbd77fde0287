/*
 * Builds a PrintTemplate straight from the layout's control table, as the reference that tests
 * compare drawn pages and the template window against. makePrintTemplate asks for each control by
 * name and index; the lambda looks it up in printwindowlayout::table() and turns its rectangle,
 * text and style fields into a TemplateControl, giving every control the same font `family`.
 */
#pragma once

#include "printing/printpage.h"
#include "printing/printwindow_layout.h"

#include <QtGlobal>

// The print template as its control table designs it, the font named
// `family`.
inline PrintTemplate designedTemplate(const QString &family = QStringLiteral("System")) {
  return makePrintTemplate(
      QSize(printwindowlayout::kWidth, printwindowlayout::kHeight),
      [&family](const QString &name, int index) {
        // A linear scan per lookup; the first record matching both name and index wins.
        for (const ControlRecord &r : printwindowlayout::table())
          if (QString::fromUtf8(r.name) == name && r.index == index)
            return TemplateControl{
                QRect(r.left, r.top, r.width, r.height), QString::fromUtf8(r.text),
                TemplateStyle{r.bold, family, QColor::fromRgba(r.textColor), r.textSize}};
        // A name and index with no record ends the whole test run rather than returning an empty
        // control.
        qFatal("no control %s %d", qPrintable(name), index);
      });
}
