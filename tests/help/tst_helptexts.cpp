/*
 * Checks the texts that the help module returns: the seventeen per-variable help texts, the line
 * titles, the place-of-life help and the user guide. Each data-driven slot takes its rows from the
 * `_data` slot of the same name, and every check calls the help functions afresh. `shape` pins
 * each text's size, break count, start and end. It subtracts the lines listed as explanatory
 * paragraphs through `linesLength`, so the wording of those lines can change while the rest stays
 * fixed. The other slots check fragile substrings, how often the shared coding sentences occur,
 * four whole texts, overall totals, and that the variables named in the place-of-life wording
 * match `grid::InstitutionLines`.
 */
#include "grid/coding.h"
#include "help/helptexts.h"
#include "testmain.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The four help texts made of fixed pieces only.
const QString kSuiviDuTraitement =
    u"8. Suivi du traitement \n"
    u"C'est respecter l'ordonnance du médecin et gérer soi-même son traitement. \n\n"
    u"LA PERSONNE NE FAIT PAS\n"
    u" - Elle ne le fait jamais seule, même partiellement. Un tiers (professionnel ou entourage) "
    u"gère en totalité les ordonnances et le suivi du traitement.\n\n"
    u"Une réponse positive à « Ne fait pas » correspond au codage C et une réponse négative impose "
    u"de documenter les adverbes ci-dessous. \n\n"
    u"LA PERSONNE FAIT SEULE\n"
    u" - Spontanément sans que quelqu’un prépare les médicaments et sans avoir à lui dire de les "
    u"prendre ou à lui expliquer de façon itérative comment les prendre ?\n"
    u" - Totalement pour l’intégralité des traitements prescrits, y compris les régimes "
    u"diététiques ?\n"
    u" - Correctement en suivant la prescription à la lettre, en respectant les doses et le rythme "
    u"des prises ?  \n"
    u" - Habituellement à chaque prise et aussi et aussi longtemps que l’indique la prescription "
    u"?\n\n"
    u"Une réponse positive à tous les adverbes correspond au code A et une réponse négative à certains adverbes (de un à trois) au code B."_s;

const QString kAlerter =
    u"10. Alerter \n\n"
    u"C'est utiliser un moyen de communication à distance : téléphone, alarme, sonnette, "
    u"télé-alarme… dans le but d'alerter en cas de besoin. \n\n\n"
    u"LA PERSONNE NE FAIT PAS\n"
    u" - Elle ne le fait jamais seule même partiellement et même difficilement si un moyen "
    u"d’alerte fiable existe, ou ce moyen d’alerte fiable est absent. \n\n"
    u"Une réponse positive à « Ne fait pas » correspond au codage C et une réponse négative impose "
    u"de documenter les adverbes ci-dessous. \n\n\n"
    u"LA PERSONNE FAIT SEULE\n"
    u" - Spontanément sans avoir à lui dire, à lui montrer, à lui rappeler comment faire ?  \n"
    u" - Totalement avec un moyen approprié pour avoir une réponse   à son alerte ? \n"
    u" - Correctement à bon escient ?  \n"
    u" - Habituellement à tout moment qui serait opportun ? \n\n"
    u"Une réponse positive à tous les adverbes correspond au code A et une réponse négative à certains adverbes (de un à trois) au code B."_s;

const QString kTransports =
    u"12. Transports \n"
    u"C’est utiliser volontairement un moyen de transport collectif ou individuel. \n\n"
    u"LA PERSONNE NE FAIT PAS\n"
    u" - Elle n’utilise jamais seule un moyen de transport par ses propres moyens  et de sa propre "
    u"volonté, même partiellement et même difficilement.  \n\n"
    u"Une réponse positive à « Ne fait pas » correspond au codage C et une réponse négative impose "
    u"de documenter les adverbes ci-dessous. \n\n\n"
    u"LA PERSONNE FAIT SEULE\n"
    u" - Spontanément sans avoir à lui dire, à lui rappeler, à lui expliquer, à lui montrer ?  \n"
    u" - Totalement sans auto-limitation ou limitation liée à l’environnement (pas de transports, "
    u"limites des horaires…) ? \n"
    u" - Correctement en utilisant le moyen de transport approprié et de façon adéquate en "
    u"fonction de la destination ?  \n"
    u" - Habituellement à chaque fois qu’elle en a le désir ou le besoin ? \n\n"
    u"Une réponse positive à tous les adverbes correspond au code A et une réponse négative à certains adverbes (de un à trois) au code B."_s;

const QString kAchats =
    u"14. Achats \n"
    u"C'est l'acquisition volontaire de biens, de manière directe ou par correspondance. \n\n"
    u"LA PERSONNE NE FAIT PAS\n"
    u" - Elle n’effectue jamais seule les achats nécessaires pour l’approvisionnement de ses "
    u"besoins, même partiellement et même avec difficultés. \n\n"
    u"Une réponse positive à « Ne fait pas » correspond au codage C et une réponse négative impose "
    u"de documenter les adverbes ci-dessous. \n\n\n"
    u"LA PERSONNE FAIT SEULE SES ACHATS\n"
    u" - Spontanément elle-même ou en faisant exécuter par un tiers à son initiative, sans avoir à "
    u"lui dire, lui rappeler, lui expliquer, lui montrer ? \n"
    u" - Totalement pour l’intégralité de ses achats nécessaires ? \n"
    u" - Correctement en fonction de ses besoins et de ses moyens financiers ?\n"
    u" - Habituellement chaque fois qu’elle en a le désir ou le besoin ? \n\n"
    u"Une réponse positive à tous les adverbes correspond au code A et une réponse négative à certains adverbes (de un à trois) au code B."_s;

// The does-not-do sentence without the blank and breaks that follow it in the texts, so `count`
// finds it whatever whitespace comes after. Entry 0 adds "(case cochée)" and breaks the line
// inside it, so there it is found zero times.
const QString kNeFaitPasCodage =
    u"Une réponse positive à « Ne fait pas » correspond au codage C et "
    u"une réponse négative impose de documenter les adverbes ci-dessous."_s;
// Also used as the tail of the expected endings in `shape_data`, for the texts that end with this
// sentence.
const QString kAdverbesCodage =
    u"Une réponse positive à tous les adverbes correspond au code A et une "
    u"réponse négative à certains adverbes (de un à trois) au code B."_s;

// Sum of the lengths of the given lines of `text`.
qsizetype linesLength(const QString &text, const QList<int> &lines) {
  // After splitting on '\n', index n is the text after the n-th break. `value` gives an empty
  // string for an index out of range, so such an index adds 0 and does not abort.
  const QStringList all = text.split(u'\n');
  qsizetype length = 0;
  for (int line : lines)
    length += all.value(line).size();
  return length;
}

} // namespace

// QtTest runs the private slots in declaration order and feeds each slot the rows of the `_data`
// slot that bears its name followed by `_data`.
class TestHelpTexts : public QObject {
  Q_OBJECT

private slots:
  void shape_data();
  void shape();
  void pieces_data();
  void pieces();
  void sharedPieceCounts();
  void wholeTexts();
  void totals();
  void lineTitles();
  void placeOfLife();
  void placeOfLifeNamesThePresetVariables_data();
  void placeOfLifeNamesThePresetVariables();
  void guide();
};

// Per text: its length, its line breaks, the lines that hold explanatory
// paragraphs and the length of everything else, how it begins and ends.
void TestHelpTexts::shape_data() {
  // Zero-based index into `helpTexts()`, one less than the variable number in the row name.
  QTest::addColumn<int>("v");
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("breaks");
  QTest::addColumn<QList<int>>("paragraphs");
  // Length minus the lengths of the paragraph lines. In row 1 the lines at indices 6, 7 and 8 take
  // 1799 − 1254 = 545 characters.
  QTest::addColumn<int>("fixedLength");
  QTest::addColumn<QString>("begin");
  QTest::addColumn<QString>("end");

  // Rows whose text closes with the shared adverb sentence build their expected ending as a short
  // lead-in plus this sentence.
  const QString adverbes = kAdverbesCodage;
  QTest::newRow("1 Transferts")
      << 0 << 1799 << 27 << QList{6, 7, 8} << 1254 << u"1. Transferts \n\nC'est"_s
      << u"\n\nTransferts est une variable discriminante utilisée pour le "
         u"calcul du GIR, c'est la raison pour laquelle son nom est écrit "
         u"en gras."_s;
  // This ending breaks the adverb sentence after "réponse", which is why `sharedPieceCounts`
  // expects no exact copy of it in entry 1.
  QTest::newRow("2 Déplacements intérieurs")
      << 1 << 1455 << 21 << QList{6, 8} << 966 << u"2. Déplacements à l'intérieur \n\nC'est"_s
      << u"le désir ou le besoin ?\n\nUne réponse positive à tous les adverbes correspond au code "
         u"A et une réponse \nnégative à certains adverbes (de un à trois) au code B. "_s;
  QTest::newRow("3 Toilette") << 2 << 3379 << 44 << QList{6, 7, 8, 12, 15, 18} << 1316
                              << u"3. Toilette \n\nC'est"_s
                              << u"la modalité de Toilette  est B. \n\nC'est-à-dire : AA  = A, CC  "
                                 u"= C, Autres  = B"_s;
  // With 40 breaks, index 40 is the last line, and it is a paragraph. An empty `end` makes
  // `endsWith` pass, so only the paragraph rules apply to the ending.
  QTest::newRow("4 Elimination") << 3 << 2534 << 40 << QList{6, 7, 29, 40} << 1213
                                 << u"4. Élimination urinaire et fécale \n\nC'est"_s
                                 << QString(); // ends with a paragraph, line 40
  QTest::newRow("5 Habillage") << 4 << 2744 << 43 << QList{6, 7, 9, 18, 39} << 1592
                               << u"5. Habillage \n\nCette"_s
                               << u"\n\nC'est-à-dire : AAA  = A\n  CCC  = C\n  Autres  = B"_s;
  QTest::newRow("6 Cuisine") << 5 << 1177 << 20 << QList{6} << 925 << u"6. Cuisine \n\nC'est"_s
                             << u"des repas pris à l’extérieur ? \n\n"_s + adverbes;
  QTest::newRow("7 Alimentation")
      << 6 << 3245 << 60 << QList{6, 8, 13, 54} << 1934 << u"7. Alimentation \n\nCette"_s
      << u"\n\nC'est-à-dire : AA  = A \n  CC = C \n  BC = C \n  CB  = C "
         u"\n  Autres  = B"_s;
  // With no paragraph lines, nothing is subtracted, so `fixedLength` equals `length` (1022). The
  // same holds for the other three texts that `wholeTexts` compares in full.
  QTest::newRow("8 Suivi du traitement")
      << 7 << 1022 << 14 << QList<int>{} << 1022 << u"8. Suivi du traitement \nC'est"_s
      << u"l’indique la prescription ?\n\n"_s + adverbes;
  QTest::newRow("9 Ménage") << 8 << 1451 << 29 << QList{11, 13} << 1088 << u"9. Ménage \nC'est"_s
                            << u"sans variations dans le temps ?\n\n"_s + adverbes;
  QTest::newRow("10 Alerter") << 9 << 874 << 17 << QList<int>{} << 874 << u"10. Alerter \n\nC'est"_s
                              << u"qui serait opportun ? \n\n"_s + adverbes;
  QTest::newRow("11 Déplacements extérieurs")
      << 10 << 1436 << 21 << QList{6, 7} << 1075 << u"11. Déplacements à l'extérieur \n\nOn est"_s
      << u"le désir ou le besoin ?\n\n"_s + adverbes;
  QTest::newRow("12 Transports") << 11 << 951 << 15 << QList<int>{} << 951
                                 << u"12. Transports \nC’est"_s
                                 << u"le désir ou le besoin ? \n\n"_s + adverbes;
  QTest::newRow("13 Activités temps libre")
      << 12 << 1052 << 19 << QList{5} << 960 << u"13. Activités du temps libre \nC'est"_s
      << u"une certaine régularité ?\n\n"_s + adverbes;
  QTest::newRow("14 Achats") << 13 << 916 << 15 << QList<int>{} << 916 << u"14. Achats \nC'est"_s
                             << u"le désir ou le besoin ? \n\n"_s + adverbes;
  // The two blanks after "15." are part of the expected start.
  QTest::newRow("15 Gestion") << 14 << 1083 << 24 << QList{9} << 1026 << u"15.  Gestion \n\nCette"_s
                              << u"chaque fois que nécessaire ? \n\n"_s + adverbes;
  QTest::newRow("16 Orientation")
      << 15 << 2816 << 56 << QList{6, 7, 8, 51} << 1970 << u"16. Orientation \n\nC'est"_s
      << u"\n\n\nC'est-à-dire : AA = A   \n  AB, BA, BB = B \n  CC, BC, CB, AC, CA = C"_s;
  QTest::newRow("17 Cohérence")
      << 16 << 3733 << 61 << QList{6, 8, 9, 11, 39, 57} << 2283 << u"17. Cohérence\n\nC'est"_s
      << u"\n\nC'est-à-dire : AA = A   \n  AB, BA, BB = B \n  CC, BC, CB, AC, CA = C"_s;
}

void TestHelpTexts::shape() {
  QFETCH(int, v);
  QFETCH(int, length);
  QFETCH(int, breaks);
  QFETCH(QList<int>, paragraphs);
  QFETCH(int, fixedLength);
  QFETCH(QString, begin);
  QFETCH(QString, end);

  const QStringList texts = helpTexts();
  // Checked before `at(v)` so that a short list fails here with a size mismatch rather than as an
  // out-of-range access.
  QCOMPARE(texts.size(), 17);
  const QString text = texts.at(v);
  QCOMPARE(text.size(), length);
  QCOMPARE(text.count(u'\n'), breaks);
  QVERIFY(!text.contains(u'\r'));
  QVERIFY(!text.startsWith(u'\n'));
  QVERIFY(!text.endsWith(u'\n'));
  // On failure the message shows the first 60 characters, and the next check shows the last 60, so
  // the mismatch can be seen.
  QVERIFY2(text.startsWith(begin), qPrintable(text.left(60)));
  QVERIFY2(text.endsWith(end), qPrintable(text.right(60)));
  // The explanatory paragraphs stand each on one line of its own; all the
  // rest is fixed text, whose length does not depend on their wording.
  QCOMPARE(text.size() - linesLength(text, paragraphs), fixedLength);
  const QStringList lines = text.split(u'\n');
  // Each listed index must hold a line longer than 40 characters. An index that lands on a heading
  // or a blank line would subtract almost nothing and make `fixedLength` meaningless.
  for (int line : paragraphs)
    QVERIFY2(lines.at(line).size() > 40, qPrintable(lines.at(line)));
}

// Pieces that are easy to get wrong: blanks at either end or in runs,
// typographic apostrophes, guillemets, ellipses, and the breaks around them.
void TestHelpTexts::pieces_data() {
  QTest::addColumn<int>("v");
  QTest::addColumn<QString>("piece");

  // The rows keep trailing blanks and runs of blanks exactly as they stand, so trimming or
  // collapsing whitespace in a text breaks the matching row.
  QTest::newRow("1 does-not-do sentence")
      << 0
      << u"pour tous les transferts.                      \n\nUne réponse positive à « Ne fait pas "
         u"» (case cochée) correspond au codage C et une réponse \nnégative (case non cochée) "
         u"impose de documenter les adverbes ci-dessous. \n\n\nLA PERSONNE FAIT SEULE SES "
         u"TRANSFERTS\n - Spontanément sans avoir à lui dire, à lui rappeler, à lui expliquer, à "
         u"lui montrer ?\n"_s;
  QTest::newRow("1 adverb sentence")
      << 0
      << u"\n\nUne réponse positive (case non cochée) à tous les adverbes correspond au code A et "
         u"une réponse négative (case cochée) à certains adverbes (de un à trois) au code B.\n\n"_s;
  QTest::newRow("2 questions")
      << 1
      << u"\n - Spontanément sans avoir à lui dire, à lui rappeler, à lui expliquer, à lui "
         u"montrer, "
         u"à l’orienter ?   \n - Totalement dans tous les lieux de vie, jusqu’à la porte sur la "
         u"rue ?   \n - Correctement à bon escient et de façon adaptée aux possibilités, sans se "
         u"mettre en danger ?  \n"_s;
  QTest::newRow("3 sub-variables") << 2 << u"\n\n+ Toilette du haut  \n"_s;
  QTest::newRow("3 same questions")
      << 2
      << u"\n\n\nLes questions sont identiques pour chacune des deux sous-variables : \n\n\nLA "
         u"PERSONNE NE FAIT PAS SA TOILETTE \n"_s;
  QTest::newRow("3 final coding")
      << 2
      << u"\n\n\nCODAGE FINAL \nSi les modalités des deux sous-variables Toilette du haut et "
         u"Toilette du bas sont A, la \nmodalité de Toilette est A, si elles sont C, la modalité "
         u"de Toilette  est C, dans tous les autres \n"_s;
  QTest::newRow("4 table")
      << 3
      << u"\nC'est-à-dire : AA  = A \n  CC  = C \n  CB  = C \n  BC  = C \n  CA  = C \n  AC = C \n"
         u"  Autres  = B\n\nAttention ! Situation particulière : \n"_s;
  QTest::newRow("4 précisions")
      << 3
      << u"\n\nElle se décompose en deux parties : l’élimination urinaire et l’élimination fécale. "
         u"\n\n"_s;
  QTest::newRow("5 sub-variables")
      << 4
      << u"\n\nHabillage moyen\n - C’est le fait de fermer un vêtement (boutons, fermeture éclair, "
         u"pressions, velcro) et de mettre une ceinture, des bretelles, un soutien gorge… \n\n"
         u"Habillage du bas  \n - "_s;
  QTest::newRow("5 runs of blanks")
      << 4 << u"choisir et préparer les vêtements,  les mettre  et les enlever"_s;
  QTest::newRow("7 Se servir") << 6 << u"\n\n\nSe servir\n=========\n"_s;
  QTest::newRow("7 Manger")
      << 6
      << u"\n\n\nManger\n======\nC'est porter les aliments et les boissons à sa bouche et avaler. "
         u"\n"_s;
  QTest::newRow("7 quotes")
      << 6 << u" - Correctement dans l’ordre, selon les usages et sans en 'mettre partout' ?\n"_s;
  QTest::newRow("7 final coding") << 6 << u"au code B. \n\n\n\nCODAGE FINAL\n"_s;
  QTest::newRow("9 list")
      << 8
      << u"\n\nPar ensemble des travaux ménagers, on entend : \n- le nettoyage des locaux \n- le "
         u"rangement \n- l'entretien du linge \n- dresser la table, faire la vaisselle \n\n"_s;
  QTest::newRow("11 run of blanks") << 10 << u"par ses propres moyens  et de sa propre volonté"_s;
  QTest::newRow("15 lead-in")
      << 14
      << u"\n\nCette variable regroupe trois types d'activités : \n - gérer ses affaires, son "
         u"budget et ses biens, \n"_s;
  QTest::newRow("16 between the blocks")
      << 15
      << u"au code B. \n   Guide d’utilisation \n\nOrientation dans l'espace \n"
         u"======================== \n\n"_s;
  QTest::newRow("16 first block")
      << 15
      << u"\n\n\nOrientation dans le temps \n========================= \n\nLA PERSONNE NE "
         u"S’ORIENTE PAS DANS LE TEMPS\n"_s;
  QTest::newRow("17 sub-variable") << 16 << u"\n\n\nCommunication\n==========\n\n"_s;
  QTest::newRow("17 quotes") << 16 << u"\n\nLA PERSONNE NE SE COMPORTE PAS 'NORMALEMENT'\n"_s;
  QTest::newRow("17 final coding") << 16 << u"au code B. \n\n\nCODAGE FINAL : \n"_s;
}

void TestHelpTexts::pieces() {
  QFETCH(int, v);
  QFETCH(QString, piece);
  // `contains` is exact and case-sensitive, so each row pins one substring of one entry.
  QVERIFY(helpTexts().at(v).contains(piece));
}

// The shared sentences appear once per pair of sections: twice in the texts
// whose sub-variables have sections of their own, once elsewhere.
void TestHelpTexts::sharedPieceCounts() {
  const QStringList texts = helpTexts();
  // Zero-based entries without a "PRÉCISIONS" heading. They are the four whole texts, and every
  // other entry must have exactly one.
  const QList<int> noPrecisions{7, 9, 11, 13};
  // Entries 6, 15 and 16 each hold two sub-variable blocks, so each shared sentence occurs twice
  // in them.
  const QList<int> twice{6, 15, 16};
  for (int v = 0; v < 17; ++v) {
    const QString &text = texts.at(v);
    QCOMPARE(text.count(u"PRÉCISIONS \n\n"_s), noPrecisions.contains(v) ? 0 : 1);
    const int expected = twice.contains(v) ? 2 : 1;
    // Entry 0 words both sentences its own way, entry 1 the adverb one.
    QCOMPARE(text.count(kNeFaitPasCodage), v == 0 ? 0 : expected);
    // `v <= 1` covers entries 0 and 1, which both word the adverb sentence differently from the
    // shared constant.
    QCOMPARE(text.count(kAdverbesCodage), v <= 1 ? 0 : expected);
  }
}

void TestHelpTexts::wholeTexts() {
  const QStringList texts = helpTexts();
  QCOMPARE(texts.at(7), kSuiviDuTraitement);
  QCOMPARE(texts.at(9), kAlerter);
  QCOMPARE(texts.at(11), kTransports);
  QCOMPARE(texts.at(13), kAchats);
}

void TestHelpTexts::totals() {
  qsizetype length = 0;
  qsizetype breaks = 0;
  for (const QString &text : helpTexts()) {
    length += text.size();
    breaks += text.count(u'\n');
  }
  // Summed over all seventeen texts, so a change to any entry, even one with no `pieces` row,
  // moves these totals.
  QCOMPARE(length, 31667);
  QCOMPARE(breaks, 526);
}

void TestHelpTexts::lineTitles() {
  // The leading `::` calls the free function, which the slot of the same name would otherwise
  // hide.
  const QStringList titles = ::lineTitles();
  // There are 24 lines for 17 variables because some variables take several lines. For example,
  // indices 2 and 3 are the two Toilette lines.
  QCOMPARE(titles.size(), 24);
  QCOMPARE(titles.at(0), u"Transferts"_s);
  QCOMPARE(titles.at(3), u"Toilette bas"_s);
  QCOMPARE(titles.at(10), u"Alimentation se servir"_s);
  QCOMPARE(titles.at(19), u"Gestion"_s);
  QCOMPARE(titles.at(21), u"Orientation dans l'espace"_s);
  QCOMPARE(titles.at(23), u"Cohérence comportement"_s);
}

void TestHelpTexts::placeOfLife() {
  // Paragraphs are split on one blank line. The final check rules out "\n\n\n", which would leave
  // a stray '\n' at the head of a paragraph.
  const QStringList sentences = placeOfLifeHelp().split(u"\n\n"_s);
  QCOMPARE(sentences.size(), 3);
  QCOMPARE(sentences.at(0), u"Si le patient est à domicile (option par défaut), vous devez cocher "
                            u"l'ensemble des 17 variables (soit 24 lignes) pour obtenir le GIR du "
                            u"patient."_s);
  QCOMPARE(sentences.at(1), u"Si vous choisissez 'Patient en institution' alors les variables 6 "
                            u"(Cuisine), 8 (Suivi du traitement), 9 (Ménage) et de 12 (Transports) "
                            u"à 15 (Gestion) se cochent automatiquement sur 'Aucun adverbe ne pose "
                            u"problème'."_s);
  QCOMPARE(sentences.at(2), u"Si vous choisissez à nouveau 'Patient à domicile' les variables 6, "
                            u"8, 9 et 12 à 15 se décochent automatiquement."_s);
  QVERIFY(!placeOfLifeHelp().contains(u"\n\n\n"_s));
}

// What the texts say about the place of life matches the preset itself: the
// variables they list are those of the lines the institution preset answers.
void TestHelpTexts::placeOfLifeNamesThePresetVariables_data() {
  QTest::addColumn<QString>("text");
  // `value` gives an empty string when there are fewer than three paragraphs. The row then fails
  // on `hasMatch` instead of crashing.
  const QStringList help = placeOfLifeHelp().split(u"\n\n"_s);
  QTest::newRow("aide, institution") << help.value(1);
  QTest::newRow("aide, domicile") << help.value(2);
  // Joins every guide line that names the institution option. If no line names it, the row is
  // empty and fails on `hasMatch`.
  QString guide;
  for (const QString &paragraph : userGuide().split(u'\n'))
    if (paragraph.contains(u"'Patient en institution'"_s))
      guide += paragraph;
  QTest::newRow("mode d'emploi") << guide;
}

void TestHelpTexts::placeOfLifeNamesThePresetVariables() {
  QFETCH(QString, text);
  QList<int> expected; // 1-based, as the variables are named
  // Maps each preset line to its 1-based variable and keeps each variable once, so two lines of
  // the same variable add a single number.
  for (int line : grid::InstitutionLines)
    if (!expected.contains(grid::variableOfLine(line) + 1))
      expected << grid::variableOfLine(line) + 1;

  // The list after "les variables": single numbers and "X à Y" ranges, each
  // number possibly followed by the variable's name in brackets.
  const QRegularExpressionMatch list =
      QRegularExpression(u"les variables (.+?)(?: se (?:dé)?cochent|\\.$)"_s).match(text);
  QVERIFY2(list.hasMatch(), qPrintable(text));
  // Group 1 is the first number and group 2 its optional bracketed name. Group 3 is an optional
  // range end and group 4 its name. For "12 (Transports) à 15 (Gestion)" the loop lists 12 to 15
  // and checks both names.
  const QRegularExpression item(u"(\\d+)(?: \\(([^)]+)\\))?(?: à (\\d+)(?: \\(([^)]+)\\))?)?"_s);
  QList<int> listed;
  for (const QRegularExpressionMatch &m : item.globalMatch(list.captured(1))) {
    const int first = m.captured(1).toInt();
    // A single number with no "à" is a range of one.
    const int last = m.captured(3).isEmpty() ? first : m.captured(3).toInt();
    QVERIFY2(first <= last, qPrintable(m.captured(0)));
    for (int v = first; v <= last; ++v)
      listed << v;
    // A name in brackets is the name of the variable it follows.
    for (int c : {1, 3})
      if (!m.captured(c + 1).isEmpty())
        QCOMPARE(::lineTitles().at(grid::variable(m.captured(c).toInt() - 1).firstLine),
                 m.captured(c + 1));
  }
  // Both lists are sorted so the order in the wording does not matter. `expected` has no
  // duplicates, so a number listed twice makes the comparison fail.
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  QCOMPARE(listed, expected);
}

void TestHelpTexts::guide() {
  const QString guide = userGuide();
  const QStringList lines = guide.split(u'\n');
  QVERIFY(lines.size() > 90);
  // The guide's first line is the title, indented by 17 blanks.
  QVERIFY(lines.first().startsWith(QString(17, u' ') + u"Vordane"_s));
  QVERIFY(guide.contains(u"=============\nMODE D'EMPLOI\n=============\n"_s));
  QVERIFY(guide.contains(u"=============\nVERIFICATION DU CODAGE\n=============\n"_s));
  QVERIFY(guide.contains(u"=============\nRAPPEL\n=============\n"_s));
  QVERIFY(guide.contains(u"\n\t- DEPLACEMENTS EXTERIEURS (noté DE ci-dessous)\n\t- ALERTER (noté "
                         u"AL ci-dessous)\n\t\n"_s));
  // Part of the guide's table that combines DE and AL into one code.
  QVERIFY(guide.contains(u"Si DE=A et AL=A  alors A\nSi DE=A et AL=B  alors B\nSi DE=A et AL=C  "
                         u"alors C\n\nSi DE=B et AL=A  alors B\n"_s));
  QVERIFY(guide.contains(u"\nSi DE=C et AL=C  alors C\n"_s));
  QVERIFY(guide.contains(u"\nLes groupes iso-ressources : \n"_s));
  QVERIFY(guide.contains(u"\nLes groupes 5 et 6 :  \n"_s));
  // Each numbered item must start a line with one blank before its number and one after the dash.
  for (const QString &n : {u"1-"_s, u"2-"_s, u"3-"_s, u"4-"_s, u"5-"_s})
    QVERIFY(guide.contains(u"\n "_s + n + u' '));
  // The 2008 decree replaced the rules of 2004; nothing says it was repealed.
  QVERIFY(guide.contains(u"décret n° 2008-821, qui a remplacé les règles antérieures de 2004"_s));
  // The stem catches every form of the word.
  QVERIFY(!guide.contains(u"abrog"_s));
  QVERIFY(!guide.contains(u'\r'));
}

VORDANE_TEST_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
