/*
 * Data-driven tests of the identity text rules: upper- and title-casing of typed names, whether a
 * day/month/year masked date is complete, reading a mask that holds only separators as blank, date
 * formatting, and the age derived from a birth date and a given day. Each rule is a free function
 * called directly, with no window. Each _data slot fills rows that the slot of the same name
 * fetches and compares.
 */
#include "evaluation/identity.h"
#include "testmain.h"

using namespace identity;

class TstIdentity : public QObject {
  Q_OBJECT

private slots:
  // The rules must not follow the system's date settings: run them on a
  // month-first system.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

  void uppercase_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << "dupont"
                           << "DUPONT";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    // Accented lower-case letters and the cedilla must map to their capitals, so the rule cannot
    // be limited to ASCII.
    QTest::newRow("accents") << "élodie lefèvre-çà"
                             << "ÉLODIE LEFÈVRE-ÇÀ";
    QTest::newRow("already capitals") << "MARTIN"
                                      << "MARTIN";
  }
  void uppercase() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(Uppercase(typed), kept);
  }

  void titlecase_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("one word") << "jean"
                              << "Jean";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("accent first") << "élodie"
                                  << "Élodie";
    // Letters after the first of each word are lowered, accented ones included.
    QTest::newRow("accents inside") << "ÈVE-HÉLÈNE"
                                    << "Ève-Hélène";
    // The double blank between words is kept as typed; only the first letter of each word changes.
    QTest::newRow("several words") << "marie  de la croix"
                                   << "Marie  De La Croix";
    QTest::newRow("hyphen") << "jean-pierre"
                            << "Jean-Pierre";
    // An apostrophe does not start a new word, so the letter after it stays lower case, unlike
    // after a hyphen, a blank or an opening bracket.
    QTest::newRow("apostrophe inside a word") << "d'artagnan"
                                              << "D'artagnan";
    QTest::newRow("brackets") << "(paul) dr. xavier"
                              << "(Paul) Dr. Xavier";
    QTest::newRow("leading blanks") << "  anne"
                                    << "  Anne";
  }
  void titlecase() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(Titlecase(typed), kept);
  }

  void completeness_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("incomplete");
    QTest::newRow("nothing") << "" << false;
    // A mask showing only its two separators counts as empty, not incomplete; a date is incomplete
    // when some, but not all, of its ten characters are typed.
    QTest::newRow("mask separators only") << "//" << false;
    QTest::newRow("one digit") << "1//" << true;
    QTest::newRow("eight characters") << "12/03/19" << true;
    QTest::newRow("nine characters") << "12/03/195" << true;
    QTest::newRow("gap in the middle") << "12//1950" << true;
    QTest::newRow("complete") << "12/03/1950" << false;
    // Completeness depends on length only: ten characters count as complete even when they form no
    // calendar date.
    QTest::newRow("ten characters, no real date") << "99/99/9999" << false;
  }
  void completeness() {
    QFETCH(QString, text);
    QFETCH(bool, incomplete);
    QCOMPARE(dateIsIncomplete(text), incomplete);
  }

  // dateFieldText reads a field holding only the mask separators as empty, but keeps partly typed
  // text as it stands.
  void emptyDateField() {
    QCOMPARE(dateFieldText("//"), QString());
    QCOMPARE(dateFieldText(""), QString());
    QCOMPARE(dateFieldText("1//"), QString("1//"));
  }

  // Day and month are padded to two digits, so the text always has the dd/MM/yyyy layout of ten
  // characters.
  void dayMonthYearPadsDayAndMonth() {
    QCOMPARE(dayMonthYear(QDate(2026, 2, 1)), QString("01/02/2026"));
    QCOMPARE(dayMonthYear(QDate(2026, 12, 31)), QString("31/12/2026"));
  }

  void age_data() {
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("age"); // kKeep: the age field keeps its text
    // The age field holds three characters.
    const QDate today(2026, 12, 13);
    // Age is counted in whole years completed: on 12/12/2026 someone born 13/12/1950 has not yet
    // reached the birthday, so 2026 - 1950 - 1 = 75.
    QTest::newRow("day before the birthday") << "13/12/1950" << QDate(2026, 12, 12) << "75";
    QTest::newRow("on the birthday") << "13/12/1950" << today << "76";
    QTest::newRow("month before the birthday") << "14/01/1950" << QDate(2026, 1, 13) << "75";
    // The month decides before the day: 1 March comes after 28 February even though day 1 is less
    // than day 28, so the result is 76.
    QTest::newRow("later month, earlier day") << "28/02/1950" << QDate(2026, 3, 1) << "76";
    // Read day first, 01/02/2000 is 1 February, which is still ahead on 15 January 2026, giving
    // 25; read month first, it would be 2 January and give 26.
    QTest::newRow("day first, not month first") << "01/02/2000" << QDate(2026, 1, 15) << "25";
    QTest::newRow("born today") << "13/12/2026" << today << "0";
    // A birth date after today yields an empty text that clears the age, which is not the same as
    // kKeep, where the field is left untouched.
    QTest::newRow("tomorrow: no age") << "14/12/2026" << today << "";
    QTest::newRow("later year: no age") << "01/01/2030" << today << "";
    // The row expects the birthday of a person born on 29 February not to be reached on 28
    // February of a non-leap year, so the age is 25.
    QTest::newRow("leap day, day before") << "29/02/2000" << QDate(2026, 2, 28) << "25";
    // With the width of 3 passed by age(), 999 is the largest age that fits; 1000 needs four
    // digits and gives no age.
    QTest::newRow("999 years fill the field") << "13/12/1027" << today << "999";
    QTest::newRow("1000 years do not fit: no age") << "13/12/1026" << today << "";
    // Year 0938 parses, but the resulting age, 1088, is wider than three digits, so no age is
    // given; the same holds for year 1.
    QTest::newRow("year 0938 for 1938: no age") << "15/03/0938" << today << "";
    QTest::newRow("first day of year 1: no age") << "01/01/0001" << today << "";
    // Empty, incomplete or unparsable birth texts return no value, so value_or substitutes kKeep.
    QTest::newRow("empty") << "" << today << kKeep;
    QTest::newRow("mask separators only") << "//" << today << kKeep;
    QTest::newRow("incomplete") << "12/03/19" << today << kKeep;
    QTest::newRow("impossible day and month") << "99/99/9999" << today << kKeep;
    // 31 February and the month-first 12/31 are ten characters long but are not valid
    // day/month/year dates, so the age is kept.
    QTest::newRow("31 February") << "31/02/1950" << today << kKeep;
    QTest::newRow("month first") << "12/31/1950" << today << kKeep;
  }
  void age() {
    QFETCH(QString, birth);
    QFETCH(QDate, today);
    QFETCH(QString, age);
    // ageText returns an optional: no value means the age field is kept, while a value, even an
    // empty one, replaces its text.
    QCOMPARE(ageText(birth, today, 3).value_or(kKeep), age);
  }

private:
  // A marker that no age text can equal; it stands for the keep outcome in the data rows.
  static inline const QString kKeep = QStringLiteral("<keep>");
};

VORDANE_TEST_MAIN(TstIdentity)
#include "tst_identity.moc"
