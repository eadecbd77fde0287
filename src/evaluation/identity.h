#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Rules that tidy the identity block of the evaluation window. They work on
// texts only, so that they can be used and tested without a window.
namespace identity {

// The surname as it is kept: every letter in capitals ("élodie" gives "ÉLODIE").
QString Uppercase(const QString &text);

// Each word begins with a capital and its other letters are lowered
// ("jean-PIERRE de la fontaine" gives "Jean-Pierre De La Fontaine"). A word is
// a run of letters, digits and apostrophes; anything else separates words.
QString Titlecase(const QString &text);

// The text of a date field as the rest of the program reads it. A field with
// the mask "##/##/####" gives back the mask's separators ("//") while no digit
// has been typed: such a field is empty.
QString dateFieldText(const QString &fieldText);

// Whether a date field must keep the focus: it holds something, but not a
// complete date of ten characters. Whether the ten characters form a real
// date is not checked.
bool dateIsIncomplete(const QString &fieldText);

// A date in the form DD/MM/YYYY, whatever the system's date settings.
QString dayMonthYear(const QDate &date);

// What the age field holds on `today` for the birth date `birth`, typed as
// DD/MM/YYYY whatever the system's date settings: the age in whole years, the
// new year counting on the birthday itself, or an empty text for a birth date
// after today, which is no age, and for an age longer than `maxLength`
// characters, which the field could show only cut to a false age. Nothing,
// so that the age field keeps its text, when the birth date is empty or is
// no real date.
std::optional<QString> ageText(const QString &birth, const QDate &today, int maxLength);

} // namespace identity
