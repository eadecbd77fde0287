/*
 * Checks verification::checkCoherence, which takes one code letter for each of the 17 grid
 * variables and returns four results, one per check. Each data row gives the letters and the four
 * expected results, built with designated initializers. checks() turns each actual and expected
 * result into one text line and compares the lines, so a failure shows every field at once and
 * list order counts.
 */
#include "testmain.h"

#include "verification/coherence.h"

using verification::CheckResult;
using verification::CheckResults;

// Lets CheckResult be a column type for QTest::addColumn and for the qMetaTypeId lookup in
// checks().
Q_DECLARE_METATYPE(CheckResult)

namespace {

// 17 letters, one per grid variable, from variable 0 to 16.
verification::Codes codes(const char *letters) {
  // Maps position v of the string to variable v, so "CAAAAAAAAAAAAAAAA" sets only variable 0
  // (Transferts) to C.
  verification::Codes c;
  const QString s = QString::fromLatin1(letters);
  Q_ASSERT(s.size() == 17);
  for (int v = 0; v < 17; ++v)
    c[v] = s.mid(v, 1);
  return c;
}

// A result that neither fires, nor marks any variable, nor shows any line.
const CheckResult quiet;

// Keeps the given order, so {16, 15, 0, 1} reads "16,15,0,1", and the same variables in another
// order do not match.
QString list(const QList<int> &variables) {
  QStringList parts;
  for (int v : variables)
    parts << QString::number(v);
  return parts.join(u',');
}

// One line per check, so that a failure shows every difference at once.
QString describe(int n, const CheckResult &r) {
  // Checks are numbered from 1 in the text, though they are held from index 0.
  return QStringLiteral("check %1: %2 flagged [%3] bold [%4] white [%5] lines [%6]")
      .arg(n + 1)
      .arg(r.fires ? QStringLiteral("fires") : QStringLiteral("quiet"))
      .arg(list(r.flagged), list(r.boldOnly), list(r.whiteFilled), r.lines.join(u" | "));
}

} // namespace

class TestCoherence : public QObject {
  Q_OBJECT

private slots:
  void checks_data();
  void checks();
};

void TestCoherence::checks_data() {
  QTest::addColumn<QString>("letters");
  QTest::addColumn<CheckResult>("c1");
  QTest::addColumn<CheckResult>("c2");
  QTest::addColumn<CheckResult>("c3");
  QTest::addColumn<CheckResult>("c4");

  const QString U = verification::underEstimationMessage();
  const QString Q = verification::indoorMobilityQuestion();
  // Fires with no marks and no lines, as check 1 does whenever it fires in these rows.
  const CheckResult fired{.fires = true};

  // Variables: 0 Transferts, 1 Dépl. int., 2 Toilette, 3 Elimination, 4 Habillage,
  // 6 Alimentation, 7 Suivi, 10 Dépl. ext., 13 Achats, 14 Gestion, 15 Orientation,
  // 16 Cohérence.
  //                                  01234567890123456
  QTest::newRow("all A") << "AAAAAAAAAAAAAAAAA" << quiet << quiet << quiet << quiet;
  // A check can mark cells without firing: here check 2 flags four cells and check 4 bolds four,
  // yet every check stays quiet.
  QTest::newRow("all C: part a marks, nothing shown")
      << "CCCCCCCCCCCCCCCCC" << quiet << CheckResult{.flagged = {16, 15, 0, 1}} << quiet
      << CheckResult{.boldOnly = {2, 4, 3, 6}};
  QTest::newRow("Cohérence C: checks 1, 2 (b and c), 3")
      << "AAAAAAAAAAAAAAAAC" << fired
      << CheckResult{.fires = true, .flagged = {16, 2, 3, 4, 6, 1}, .lines = {U, Q}}
      << CheckResult{.fires = true, .flagged = {10, 14, 13, 7}, .boldOnly = {16}} << quiet;
  QTest::newRow("Orientation and Cohérence C")
      << "AAAAAAAAAAAAAAACC" << fired
      << CheckResult{.fires = true, .flagged = {16, 15, 2, 3, 4, 6, 1}, .lines = {U, Q}}
      << CheckResult{.fires = true, .flagged = {10, 14, 13, 7}, .boldOnly = {15, 16}} << quiet;
  QTest::newRow("Cohérence C, one A on the right: part c alone, in line 0")
      << "AABBBAAAAAAAAAAAC" << fired
      << CheckResult{.fires = true, .flagged = {16, 1}, .lines = {Q}}
      << CheckResult{.fires = true, .flagged = {10, 14, 13, 7}, .boldOnly = {16}}
      << CheckResult{.boldOnly = {2, 4, 3}};
  QTest::newRow("Transferts C: check 2 part b alone")
      << "CAAAAAAAAAAAAAAAA" << quiet
      << CheckResult{.fires = true, .flagged = {0, 2, 3, 4, 6}, .lines = {U}} << quiet << quiet;
  // With B at 3 and 4, check 2 still fires but leaves those two cells white rather than flagging
  // them.
  QTest::newRow("part b boundary: two A on the right")
      << "CAABBAAAAAAAAAAAA" << quiet
      << CheckResult{.fires = true, .flagged = {0, 2, 6}, .whiteFilled = {3, 4}, .lines = {U}}
      << quiet << CheckResult{.boldOnly = {4, 3}};
  QTest::newRow("part b off: one A on the right, part a marks unshown")
      << "CABBBAAAAAAAAAAAA" << quiet << CheckResult{.flagged = {0}} << quiet
      << CheckResult{.boldOnly = {2, 4, 3}};
  // One A among 10, 14, 13 and 7 is enough for check 3 to fire; the next row, with none, keeps it
  // quiet.
  QTest::newRow("check 3 boundary: Orientation C, only Suivi A")
      << "ABBBBABAAABAABBCA" << quiet << CheckResult{.flagged = {15}}
      << CheckResult{.fires = true, .flagged = {7}, .boldOnly = {15}}
      << CheckResult{.boldOnly = {2, 4, 3, 6}};
  QTest::newRow("check 3 off: none of 10, 14, 13, 7 A")
      << "ABBBBABBAABAABBCA" << quiet << CheckResult{.flagged = {15}} << quiet
      << CheckResult{.boldOnly = {2, 4, 3, 6}};
  QTest::newRow("check 1 boundary: Dépl. int. A, with checks 2 (c) but not 3")
      << "AABBBABBAABAABBCA" << fired
      << CheckResult{.fires = true, .flagged = {15, 1}, .lines = {Q}} << quiet
      << CheckResult{.boldOnly = {2, 4, 3, 6}};
  QTest::newRow("checks 2 and 3 without 1")
      << "ABAABABAAAAAAAAAC" << quiet
      << CheckResult{.fires = true, .flagged = {16, 2, 3}, .whiteFilled = {4, 6}, .lines = {U}}
      << CheckResult{.fires = true, .flagged = {10, 14, 13, 7}, .boldOnly = {16}}
      << CheckResult{.boldOnly = {4, 6}};
  QTest::newRow("check 4: two C on the right")
      << "AACACAAAAAAAAAAAA" << quiet << quiet << quiet
      << CheckResult{.fires = true, .flagged = {0, 1, 15, 16}, .boldOnly = {2, 4}};
  QTest::newRow("check 4: one C and three B")
      << "AACBBABAAAAAAAAAA" << quiet << quiet << quiet
      << CheckResult{.fires = true, .flagged = {0, 1, 15, 16}, .boldOnly = {2, 4, 3, 6}};
  QTest::newRow("check 4 off: one C, two B, one A")
      << "AACBBAAAAAAAAAAAA" << quiet << quiet << quiet << CheckResult{.boldOnly = {2, 4, 3}};
  QTest::newRow("check 4 off: one C alone")
      << "AACAAAAAAAAAAAAAA" << quiet << quiet << quiet << CheckResult{.boldOnly = {2}};
  QTest::newRow("check 4 off: Orientation B, three left cells flagged unshown")
      << "AACACAAAAAAAAAABA" << quiet << quiet << quiet
      << CheckResult{.flagged = {0, 1, 16}, .boldOnly = {2, 4}};
  QTest::newRow("check 4 off: Transferts C, with check 2")
      << "CACACAAAAAAAAAAAA" << quiet
      << CheckResult{.fires = true, .flagged = {0, 3, 6}, .whiteFilled = {2, 4}, .lines = {U}}
      << quiet << CheckResult{.flagged = {1, 15, 16}, .boldOnly = {2, 4}};
}

void TestCoherence::checks() {
  QFETCH(QString, letters);
  // The letters are plain A, B or C, so the Latin-1 conversion keeps them whole.
  const CheckResults results = verification::checkCoherence(codes(letters.toLatin1().constData()));
  const char *columns[] = {"c1", "c2", "c3", "c4"};
  for (int n = 0; n < 4; ++n) {
    // qData gives the current row's value for the named column as an untyped pointer; the type id
    // must match the type given to addColumn, so the cast back to CheckResult is valid.
    const auto &expected =
        *static_cast<const CheckResult *>(QTest::qData(columns[n], qMetaTypeId<CheckResult>()));
    // Comparing texts needs no equality operator on CheckResult.
    QCOMPARE(describe(n, results[n]), describe(n, expected));
  }
}

VORDANE_TEST_MAIN(TestCoherence)
#include "tst_coherence.moc"
