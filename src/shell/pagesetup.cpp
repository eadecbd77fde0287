/*
 * Turns a QPageLayout into one line of four fields joined by ';': a version header, the page size,
 * the orientation, and four margins in points. It also reads such a line back. Decoding checks
 * every field before it assigns anything, so a rejected text leaves the caller's layout as it was.
 * The printer helpers only pass a printer's page layout through these two functions.
 */
#include "pagesetup.h"

#include <QPrinter>
#include <QStringList>

namespace {
const QString kHeader = QStringLiteral("pagesetup 1");

QString number(qreal value) {
  return QString::number(value, 'f', 2);
}

bool toNumber(const QString &text, qreal &value) {
  bool ok = false;
  value = text.toDouble(&ok); // QString::toDouble always reads the C locale
  // Negative values are refused; zero is allowed, as a margin may be 0.
  return ok && value >= 0;
}

// A page side is more than 0 as written back: one that `number` rounds to
// 0.00 is no side.
bool toSide(const QString &text, qreal &value) {
  qreal written = 0;
  // Example: "0.004" reads as 0.004, is written back as "0.00", reads as 0 and is refused.
  return toNumber(text, value) && toNumber(number(value), written) && written > 0;
}
} // namespace

QString encodePageLayout(const QPageLayout &layout) {
  const QPageSize size = layout.pageSize();
  // A standard size keeps only its numeric id; a custom one keeps its width and height in points,
  // e.g. "pt:200.00x300.00".
  const QString sizeText = size.id() != QPageSize::Custom
                               ? QStringLiteral("id:%1").arg(int(size.id()))
                               : QStringLiteral("pt:%1x%2")
                                     .arg(number(size.size(QPageSize::Point).width()),
                                          number(size.size(QPageSize::Point).height()));
  const QMarginsF m = layout.margins(QPageLayout::Point);
  return QStringList{
      kHeader, sizeText,
      layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                     : QStringLiteral("portrait"),
      QStringList{number(m.left()), number(m.top()), number(m.right()), number(m.bottom())}.join(
          QLatin1Char(','))}
      .join(QLatin1Char(';'));
}

bool decodePageLayout(const QString &text, QPageLayout &layout) {
  const QStringList parts = text.split(QLatin1Char(';'));
  // An accepted text looks like "pagesetup 1;pt:200.00x300.00;portrait;10.00,10.00,10.00,10.00".
  if (parts.size() != 4 || parts[0] != kHeader)
    return false;

  QPageSize size;
  if (parts[1].startsWith(QLatin1String("id:"))) {
    bool ok = false;
    const int id = parts[1].mid(3).toInt(&ok);
    // Custom is refused here because a custom size is only ever written as "pt:".
    if (!ok || id < 0 || id >= int(QPageSize::LastPageSize) || id == int(QPageSize::Custom))
      return false;
    size = QPageSize(QPageSize::PageSizeId(id));
  } else if (parts[1].startsWith(QLatin1String("pt:"))) {
    const QStringList wh = parts[1].mid(3).split(QLatin1Char('x'));
    qreal w = 0, h = 0;
    if (wh.size() != 2 || !toSide(wh[0], w) || !toSide(wh[1], h))
      return false;
    size = QPageSize(QSizeF(w, h), QPageSize::Point);
  } else {
    return false;
  }

  QPageLayout::Orientation orientation;
  if (parts[2] == QLatin1String("portrait"))
    orientation = QPageLayout::Portrait;
  else if (parts[2] == QLatin1String("landscape"))
    orientation = QPageLayout::Landscape;
  else
    return false;

  const QStringList margins = parts[3].split(QLatin1Char(','));
  qreal m[4];
  if (margins.size() != 4)
    return false;
  for (int i = 0; i < 4; ++i)
    if (!toNumber(margins[i], m[i]))
      return false;

  if (!size.isValid())
    return false;
  // The layout is assigned only here, after every check has passed.
  layout = QPageLayout(size, orientation, QMarginsF(m[0], m[1], m[2], m[3]), QPageLayout::Point);
  return true;
}

QString savePageSetup(const QPrinter &printer) {
  return encodePageLayout(printer.pageLayout());
}

bool restorePageSetup(const QString &text, QPrinter &printer) {
  QPageLayout layout;
  if (!decodePageLayout(text, layout))
    return false;
  printer.setPageLayout(layout);
  return true;
}
