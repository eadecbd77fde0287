/*
 * Text rules for the identity fields: case tidying of names done code point by code point, reading
 * of masked date fields, and an age in whole years from a DD/MM/YYYY birth date. dateIsIncomplete
 * and ageText both go through dateFieldText first, so a field that holds only the mask's
 * separators counts as empty.
 */
#include "evaluation/identity.h"

#include <QList>

namespace identity {

QString Uppercase(const QString &text) {
  return text.toUpper();
}

static bool continuesWord(char32_t c) {
  if (QChar::isLetterOrNumber(c) || QChar::isMark(c))
    return true;
  return c == U'\'' || c == U'\u2019';
}

QString Titlecase(const QString &text) {
  QList<uint> codePoints = text.toUcs4();
  bool wordStart = true;
  for (uint &c : codePoints) {
    if (QChar::isLetter(c)) {
      c = wordStart ? QChar::toTitleCase(c) : QChar::toLower(c);
      wordStart = false;
    } else {
      // A digit, mark or apostrophe keeps the word open, so in "o'neil" the n is lowered and the
      // result is "O'neil".
      wordStart = !continuesWord(c);
    }
  }
  return QString::fromUcs4(reinterpret_cast<const char32_t *>(codePoints.constData()),
                           codePoints.size());
}

QString dateFieldText(const QString &fieldText) {
  for (QChar c : fieldText)
    if (c.isDigit())
      return fieldText;
  return QString();
}

bool dateIsIncomplete(const QString &fieldText) {
  const qsizetype n = dateFieldText(fieldText).size();
  return n > 0 && n != 10;
}

QString dayMonthYear(const QDate &date) {
  return date.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<QString> ageText(const QString &birth, const QDate &today, int maxLength) {
  const QString text = dateFieldText(birth);
  if (text.size() != 10)
    return std::nullopt;
  const QDate born = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
  if (!born.isValid())
    return std::nullopt;
  if (born > today)
    return QString();
  int age = today.year() - born.year();
  // For a birth on 15/06/1950 and a today of 14/06/2020, 2020 − 1950 = 70, which is lowered to 69
  // because the birthday has not yet come.
  if (today.month() < born.month() || (today.month() == born.month() && today.day() < born.day()))
    --age;
  const QString years = QString::number(age);
  return years.size() <= maxLength ? years : QString();
}

} // namespace identity
