/*
 * Supplies the French help texts. helpTexts returns one assembled text per variable, and
 * lineTitles one title per grid line. placeOfLifeHelp explains the place-of-life choice, and
 * userGuide reads the guide from the Qt resources. Each help text is built by assemble from
 * pieces, each followed by a chosen number of line breaks. Sentences repeated across variables
 * live in file-scope constants, so every variable that uses one shows the same wording. There are
 * 17 help texts but 24 line titles, because several variables split into sub-variables with a line
 * each.
 */
#include "help/helptexts.h"

#include <QFile>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// Heading of the explanatory paragraphs.
const QString kPrecisions = u"PRÉCISIONS "_s;
// How the does-not-do box is coded.
const QString kNeFaitPasCodage =
    u"Une réponse positive à « Ne fait pas » correspond au codage C et une réponse négative impose de documenter les adverbes ci-dessous."_s;
// How the four adverbs are coded.
const QString kAdverbesCodage =
    u"Une réponse positive à tous les adverbes correspond au code A et une réponse négative à certains adverbes (de un à trois) au code B."_s;
// The usual spontaneity question.
const QString kSpontanement =
    u" - Spontanément sans avoir à lui dire, à lui rappeler, à lui expliquer, à lui montrer ?"_s;
// Generic section headings.
const QString kNeFaitPas = u"LA PERSONNE NE FAIT PAS"_s;
// kNeFaitPas heads the does-not-do block of Élimination, Cuisine, Suivi du traitement, Ménage,
// Alerter, Transports, Activités and Achats. kFaitSeule heads the does-alone block of Cuisine,
// Suivi, Ménage, Alerter, Transports and Activités. Variables whose heading names their activity,
// such as Transferts or Achats, spell the heading out instead.
const QString kFaitSeule = u"LA PERSONNE FAIT SEULE"_s;
// Used only by Toilette and Élimination, which both have two sub-variables. Habillage has three
// and writes its own sentence with "trois".
const QString kQuestionsDeux =
    u"Les questions sont identiques pour chacune des deux sous-variables : "_s;
// Used by Toilette, Élimination, Habillage and Orientation. Alimentation and Cohérence write their
// own heading.
const QString kCodageFinal = u"CODAGE FINAL "_s;
// Lines of the final-coding tables.
const QString kTableAA = u"C'est-à-dire : AA  = A "_s;
// kTableAA and kTableCB are shared by the Élimination and Alimentation tables, and kTableAutres
// also by Habillage. The tables differ around them: Élimination lists CC, CB, BC, CA and AC as C,
// while Alimentation lists only CC, BC and CB. So a pair A then C gives C for Élimination but
// falls under Autres, B, for Alimentation.
const QString kTableCB = u"  CB  = C "_s;
// Closes a table, so its piece is given one break inside Élimination and none where it ends the
// whole text.
const QString kTableAutres = u"  Autres  = B"_s;
// Questions repeated by the sub-variable blocks.
const QString kHabituellementRepas = u" - Habituellement à tous les repas ?"_s;
// Each of these questions is written once and used by both sub-variables of one variable.
// kHabituellementRepas serves both Alimentation blocks, and kSansErreursFlagrantes both
// Orientation blocks.
const QString kSansErreursFlagrantes = u" - Correctement sans erreurs flagrantes ?"_s;
// kTotalementInterlocuteurs serves both Cohérence blocks, Communication and Comportement.
const QString kTotalementInterlocuteurs =
    u" - Totalement dans l’ensemble des activités et avec tous les interlocuteurs ?"_s;
// Also shared by both Cohérence blocks. It keeps its trailing space wherever it is used.
const QString kHabituellementPermanent =
    u" - Habituellement de façon permanente dans le temps ? "_s;
// Final-coding table of Orientation and Cohérence.
const QString kTableAAEgal = u"C'est-à-dire : AA = A   "_s;
// kTableAAEgal, kTableB and kTableC form the whole table of both Orientation and Cohérence.
// Together they sort all nine pairs of A, B and C: one gives A, three give B, and the five pairs
// holding a C give C.
const QString kTableB = u"  AB, BA, BB = B "_s;
// Ends the table, so the last piece of Orientation and of Cohérence has no break after it.
const QString kTableC = u"  CC, BC, CB, AC, CA = C"_s;

// One piece of a help text and the line breaks that follow it.
struct Piece {
  // The piece is copied into the result as is, trailing spaces included.
  QString text;
  // The default of 0 lets a piece be written with its text alone. Each help text's last piece is
  // written that way, so no text ends with a line break.
  int breaks = 0;
};

// Appends each piece followed by breaks newlines, in list order. For example, {"Se servir", 1}
// then {"=========", 1} give "Se servir\n=========\n". A count of 2 leaves one blank line, and 3
// or 4 open a wider gap before a heading.
QString assemble(std::initializer_list<Piece> pieces) {
  QString text;
  // QString(n, u'\n') holds n newlines and is empty for n 0.
  for (const Piece &piece : pieces)
    text += piece.text + QString(piece.breaks, u'\n');
  // Built fresh on every call. Nothing is cached.
  return text;
}

// Appends blanks spaces to a shared sentence, so a block that ends it with trailing spaces needs
// no second copy of the constant. For example, withBlanks(kSpontanement, 2) gives the question
// plus two spaces, and the piece's own breaks then follow.
QString withBlanks(const QString &piece, int blanks) {
  // With blanks 0 the sentence is returned unchanged.
  return piece + QString(blanks, u' ');
}

} // namespace

// Returns the 17 variable texts in heading order: index 0 is "1. Transferts" and index 16 is "17.
// Cohérence". Position is the only link between a text and its variable, so inserting or
// reordering an entry shifts every later one. Sub-variables have no entry of their own: both
// Toilette lines, for instance, share index 2. All strings are rebuilt on each call.
QStringList helpTexts() {
  // clang-format off
  return {
      // 1. Transferts
      assemble({
          {u"1. Transferts "_s, 2},
          {u"C'est assurer ses transferts : se lever, se coucher, s'asseoir. Passer de l'une de ces trois positions à une autre, dans les deux sens. "_s, 2},
          {kPrecisions, 2},
          {u"Cette variable ne concerne que les changements de position et n'inclut pas les déplacements, qui sont évalués par les variables Déplacements à l'intérieur et Déplacements à l'extérieur."_s, 1},
          {u"Cette distinction évidente et essentielle fait défaut dans de nombreux modèles d'évaluation, alors que bien des personnes qui ne peuvent pas assurer leurs transferts se déplacent sans aucun problème une fois levées."_s, 1},
          {u"Des équipements adaptés (lits à hauteur variable, potences, sièges adaptés …) peuvent rendre la personne totalement autonome pour ses transferts."_s, 4},
          {u"LA PERSONNE NE FAIT PAS SES TRANSFERTS"_s, 1},
          {u"Elle ne les effectue jamais seule et en fonction de ses propres volontés, même partiellement et même difficilement. Un tiers doit intervenir ou être présent pour tous les transferts.                      "_s, 2},
          {u"Une réponse positive à « Ne fait pas » (case cochée) correspond au codage C et une réponse "_s, 1},
          {u"négative (case non cochée) impose de documenter les adverbes ci-dessous. "_s, 3},
          {u"LA PERSONNE FAIT SEULE SES TRANSFERTS"_s, 1},
          {kSpontanement, 1},
          {u" - Totalement en assurant l'ensemble des transferts dans les deux sens ?"_s, 1},
          {u" - Correctement sans se mettre en danger et en utilisant éventuellement les aides techniques adaptées ?"_s, 1},
          {u" - Habituellement chaque fois que cela est nécessaire et souhaité ?"_s, 2},
          {u"Une réponse positive (case non cochée) à tous les adverbes correspond au code A et une réponse négative (case cochée) à certains adverbes (de un à trois) au code B."_s, 2},
          {u"Transferts est une variable discriminante utilisée pour le calcul du GIR, c'est la raison pour laquelle son nom est écrit en gras."_s},
      }),
      // 2. Déplacements intérieurs
      assemble({
          {u"2. Déplacements à l'intérieur "_s, 2},
          {u"C'est se déplacer à l'intérieur du lieu de vie. "_s, 2},
          {kPrecisions, 2},
          {u"À domicile, le lieu de vie comprend les pièces habituellement utilisées ainsi que l'emplacement des boîtes aux lettres et du local des poubelles ; en institution, il comprend aussi les locaux collectifs de l'établissement (restaurant, salles d'activités et espaces communs), jusqu'à la porte d'entrée qui donne sur la rue."_s, 2},
          {u"Une personne qui utilise seule des cannes, un déambulateur ou un fauteuil roulant peut tout à fait être totalement autonome pour ses déplacements dans son lieu de vie."_s, 2},
          {u"LA PERSONNE NE SE DÉPLACE PAS DANS SON LIEU DE VIE"_s, 1},
          {u"Elle ne le fait jamais seule, même partiellement et même difficilement. Un tiers intervient en totalité à chaque fois qu’elle doit ou désire se déplacer."_s, 1},
          {kNeFaitPasCodage, 2},
          {u"LA PERSONNE SE DÉPLACE SEULE DANS SON LIEU DE VIE"_s, 1},
          {u" - Spontanément sans avoir à lui dire, à lui rappeler, à lui expliquer, à lui montrer, à l’orienter ?   "_s, 1},
          {u" - Totalement dans tous les lieux de vie, jusqu’à la porte sur la rue ?   "_s, 1},
          {u" - Correctement à bon escient et de façon adaptée aux possibilités, sans se mettre en danger ?  "_s, 1},
          {u" - Habituellement chaque fois qu’elle en a le désir ou le besoin ?"_s, 2},
          {u"Une réponse positive à tous les adverbes correspond au code A et une réponse "_s, 1},
          {u"négative à certains adverbes (de un à trois) au code B. "_s},
      }),
      // 3. Toilette
      assemble({
          {u"3. Toilette "_s, 2},
          {u"C'est assurer son hygiène corporelle.  "_s, 2},
          {kPrecisions, 2},
          {u"La toilette concerne l'hygiène, c'est-à-dire une propreté corporelle qui permet de répondre, sans excès, aux contraintes normales de la vie en collectivité ; elle comprend également la préparation de tout ce qui lui est nécessaire pour la faire (eau, savon, serviettes …)."_s, 1},
          {u"Les installations sanitaires dont dispose la personne ne doivent pas influencer l'évaluation, car on peut parfaitement être propre sans salle de bains ni douche ; de même, l'évaluateur ne doit en aucun cas imposer ses propres règles d'hygiène à une personne qui est propre selon d'autres règles culturelles que les siennes."_s, 1},
          {u"Le fait de se rendre dans la salle de bains relève de la variable Déplacement intérieur, le fait de se déshabiller pour se laver de la variable Habillage, la propreté de la salle de bains, du lavabo et des serviettes de la variable Ménage, et enfin l'achat des produits de toilette (savon, shampoing, dentifrice …) de la variable Achats."_s, 2},
          {u"La variable toilette se décompose en deux parties : "_s, 2},
          {u"Dans la grille on code d'abord la toilette des parties hautes du corps, puis celle des parties basses du corps, car ces deux activités font appel à des capacités motrices et fonctionnelles nettement différentes et doivent donc être évaluées séparément."_s, 2},
          {u"+ Toilette du haut  "_s, 1},
          {u"La toilette du haut concerne le visage (y compris le rasage et le coiffage), le tronc, les bras et les mains. Le dos en est volontairement exclu, car il est difficile à laver pour la plupart des personnes de plus de 80 ans, même en bonne santé. Par coiffage, on entend simplement un coup de peigne ou de brosse, et non le travail d'un coiffeur. Le lavage des dents est également exclu de cette sous-variable, car la plupart des personnes de 80 ans ne se lavent ni les dents ni leur prothèse dentaire ; les problèmes dentaires relèvent d'un autre outil d'évaluation que la grille AGGIR."_s, 2},
          {u"+ Toilette du bas  "_s, 1},
          {u"La toilette du bas concerne les parties intimes, les jambes et les pieds. Les ongles des pieds ne sont pas pris en compte, car la plupart des personnes de plus de 80 ans, même autonomes, ont de réelles difficultés à s'en occuper elles-mêmes (le travail d'un pédicure n'est donc pas évalué ici)."_s, 3},
          {kQuestionsDeux, 3},
          {u"LA PERSONNE NE FAIT PAS SA TOILETTE "_s, 1},
          {u" - Elle ne la fait jamais seule, même partiellement et même difficilement. Il faut faire à la place, ou faire faire, ou refaire, en totalité et à chaque fois."_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE FAIT SEULE SA TOILETTE"_s, 1},
          {kSpontanement, 1},
          {u" - Totalement pour l’ensemble des activités entrant dans ce champ ?"_s, 1},
          {u" - Correctement aboutissant à une propreté corporelle satisfaisante et suffisante ?"_s, 1},
          {u" - Habituellement autant que de besoins ?"_s, 2},
          {kAdverbesCodage, 3},
          {kCodageFinal, 1},
          {u"Si les modalités des deux sous-variables Toilette du haut et Toilette du bas sont A, la "_s, 1},
          {u"modalité de Toilette est A, si elles sont C, la modalité de Toilette  est C, dans tous les autres "_s, 1},
          {u"cas, la modalité de Toilette  est B. "_s, 2},
          {u"C'est-à-dire : AA  = A, CC  = C, Autres  = B"_s},
      }),
      // 4. Elimination
      assemble({
          {u"4. Élimination urinaire et fécale "_s, 2},
          {u"C'est assurer l'hygiène de l'élimination urinaire et fécale "_s, 2},
          {kPrecisions, 2},
          {u"Cette variable ne mesure pas la maîtrise de l'élimination par la personne (l'incontinence est un diagnostic médical qui ne relève pas de cette grille), mais la façon dont la personne assure l'hygiène de ses éliminations, c'est-à-dire le fait d'éliminer dans un lieu ou dans un ustensile approprié et de rester propre ; ainsi, toute personne incontinente peut parfaitement gérer ses fuites (grâce à des protections absorbantes à usage unique) et rester propre."_s, 1},
          {u"Le fait de se rendre aux toilettes relève de la variable Déplacement intérieur, baisser son pantalon de la variable Habillage, s'asseoir sur la cuvette des toilettes de la variable Transfert, et la propreté des sanitaires ainsi que la vidange de l'urinal ou de la chaise percée relèvent de la variable Ménage."_s, 2},
          {u"Elle se décompose en deux parties : l’élimination urinaire et l’élimination fécale. "_s, 2},
          {kQuestionsDeux, 3},
          {kNeFaitPas, 1},
          {u" - Elle n’assure jamais seule l’hygiène de l’élimination, même partiellement et même difficilement. Un tiers intervient en totalité et à chaque fois."_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE ASSURE SEULE"_s, 1},
          {kSpontanement, 1},
          {u" - Totalement en effectuant la totalité des actes nécessaires ?"_s, 1},
          {u" - Correctement où il faut et comme il faut, dans un lieu ou un ustensile adéquat, sans se salir ?"_s, 1},
          {u" - Habituellement aussi souvent que de besoins, de jour comme de nuit ?"_s, 2},
          {withBlanks(kAdverbesCodage, 1), 2},
          {kCodageFinal, 1},
          {u"Si les deux sous-variables sont A, la modalité d'Élimination est A ; si l'élimination urinaire ou bien l'élimination fécale est C, la modalité d'Élimination est C ; enfin, dans tous les autres cas, la modalité d'Élimination est B."_s, 2},
          {kTableAA, 1},
          {u"  CC  = C "_s, 1},
          {kTableCB, 1},
          {u"  BC  = C "_s, 1},
          {u"  CA  = C "_s, 1},
          {u"  AC = C "_s, 1},
          {kTableAutres, 2},
          {u"Attention ! Situation particulière : "_s, 1},
          {u"Une personne alitée qui élimine dans un urinal ou dans un bassin et qui le renverse toujours dans son lit se trouve dans une situation où il faut tout refaire à chaque fois : la sous-variable concernée est alors codée C par convention. Toutes les autres situations sont évaluées selon les critères habituels de la variable."_s},
      }),
      // 5. Habillage
      assemble({
          {u"5. Habillage "_s, 2},
          {u"Cette variable porte sur l'habillage, le déshabillage et la présentation.  "_s, 2},
          {kPrecisions, 2},
          {u"Le choix des vêtements, leur préparation (aller les chercher là où ils sont rangés), leur mise à disposition et la décision de se changer font partie de l'habillage ; en revanche, la mise en place de bas de contention prescrits par un médecin est exclue de l'évaluation de la présente variable."_s, 1},
          {u"L'entretien des vêtements (lavage, séchage, repassage, couture) ne fait pas partie de cette activité, mais il est évalué par la variable Ménage ; de même, le coiffage relève de la variable Toilette (toilette du haut) et non de l'habillage."_s, 2},
          {u"L'habillage se décompose en trois sous-variables qui sollicitent la motricité de façons différentes et qui nécessitent des capacités motrices et fonctionnelles très nettement différentes les unes des autres :"_s, 2},
          {u"Habillage du haut  "_s, 1},
          {u" - C’est le fait de passer, d'enfiler, les vêtements par la tête et/ou les bras (en excluant les chapeaux éventuels non indispensables sous nos climats). "_s, 2},
          {u"Habillage moyen"_s, 1},
          {u" - C’est le fait de fermer un vêtement (boutons, fermeture éclair, pressions, velcro) et de mettre une ceinture, des bretelles, un soutien gorge… "_s, 2},
          {u"Habillage du bas  "_s, 1},
          {u" - C'est le fait de passer et d'enfiler les vêtements sur la partie basse du corps, y compris les chaussettes et les chaussures (à l'exclusion des bas de contention prescrits par un médecin, qui ne sont jamais évalués)."_s, 2},
          {u"Les questions sont identiques pour chacune des trois sous-variables : "_s, 3},
          {u"LA PERSONNE NE S’HABILLE PAS"_s, 1},
          {u" - Elle ne le fait jamais seule, même partiellement et même difficilement. Il faut faire à la place, ou faire faire, ou refaire, en totalité et à chaque fois.  "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE S’HABILLE SEULE"_s, 1},
          {kSpontanement, 1},
          {u" - Totalement en effectuant la totalité des actes nécessaires : choisir et préparer les vêtements,  les mettre  et les enlever (habillage et déshabillage) ?"_s, 1},
          {u" - Correctement conformément aux usages, dans le bon sens et dans le bon ordre, adapté aux conditions météorologiques, au moment de la journée, aux activités à réaliser ?"_s, 1},
          {u" - Habituellement régulièrement dans le temps, chaque fois que nécessaire ? "_s, 2},
          {withBlanks(kAdverbesCodage, 1), 3},
          {kCodageFinal, 1},
          {u"Si les trois sous-variables sont A, la modalité d'Habillage est A ; si les trois sous-variables sont C, la modalité d'Habillage est C ; dans tous les autres cas, la modalité d'Habillage est B."_s, 2},
          {u"C'est-à-dire : AAA  = A"_s, 1},
          {u"  CCC  = C"_s, 1},
          {kTableAutres},
      }),
      // 6. Cuisine
      assemble({
          {u"6. Cuisine "_s, 2},
          {u"C'est préparer les repas et les conditionner pour qu'ils puissent être servis. "_s, 2},
          {kPrecisions, 2},
          {u"Cette activité ne comprend ni la vaisselle, qui relève de la variable Ménage, ni l'achat de ses provisions, qui relève de la variable Achats, ni le suivi des régimes alimentaires prescrits par son médecin, qui relève de la variable Suivi du traitement."_s, 2},
          {kNeFaitPas, 1},
          {u" - Elle ne le fait jamais seule, même partiellement et même difficilement. Les repas sont préparés et conditionnés par un tiers en totalité et à chaque fois."_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {kFaitSeule, 1},
          {kSpontanement, 1},
          {u" - Totalement pour l’ensemble de la préparation de chacun des différents repas de la journée ?"_s, 1},
          {u" - Correctement selon les usages culinaires, ses compétences et ses goûts ?"_s, 1},
          {u" - Habituellement tous les jours sans tenir compte des repas pris à l’extérieur ? "_s, 2},
          {kAdverbesCodage},
      }),
      // 7. Alimentation
      assemble({
          {u"7. Alimentation "_s, 2},
          {u"Cette variable concerne deux activités : se servir et manger "_s, 2},
          {kPrecisions, 2},
          {u"Ces deux activités concernent des aliments déjà préparés et apportés à table ; elles sont évaluées à partir du moment où la personne doit se débrouiller seule devant son repas. La préparation et le conditionnement des aliments relèvent de la variable Cuisine, tandis que le fait de dresser la table et de faire la vaisselle relève quant à lui de la variable Ménage."_s, 2},
          {u"Le conditionnement des aliments (aliments hachés ou mixés sur décision médicale, salade de fruits servie au lieu d'un fruit à éplucher) peut fortement influencer la réalisation de ces deux activités, mais il relève bien de la variable Cuisine et non de la variable Alimentation."_s, 3},
          {u"Se servir"_s, 1},
          {u"========="_s, 1},
          {u"Se servir, c'est découper la viande, ouvrir un pot de yaourt, éplucher un fruit, remplir son verre, couper son pain … ; pour une personne qui est servie en salle à manger, dans sa chambre ou au lit sur un plateau-repas, l'activité commence au moment où la personne prépare les aliments, tels qu'ils lui ont été présentés après leur conditionnement, avant de les porter à la bouche et de les avaler."_s, 3},
          {u"LA PERSONNE NE SE SERT PAS"_s, 1},
          {u" - Elle ne le fait jamais seule, même partiellement et même difficilement. Un tiers assume cette activité en totalité et à chaque repas. "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE SE SERT SEULE"_s, 1},
          {withBlanks(kSpontanement, 2), 1},
          {u" - Totalement pour l’ensemble des divers actes requis ? "_s, 1},
          {u" - Correctement dans l’ordre, selon les usages et sans en 'mettre partout' ?"_s, 1},
          {kHabituellementRepas, 2},
          {withBlanks(kAdverbesCodage, 1), 3},
          {u"Manger"_s, 1},
          {u"======"_s, 1},
          {u"C'est porter les aliments et les boissons à sa bouche et avaler. "_s, 1},
          {u"Exceptionnellement, une personne âgée peut être porteuse d'une sonde gastrique et le fait d’en assumer ou non la gestion est évalué dans cette variable. "_s, 3},
          {u"LA PERSONNE NE MANGE PAS SEULE"_s, 1},
          {u" - Elle ne le fait jamais seule, même partiellement et même difficilement. Un tiers 'donne à manger' à chaque repas l’ensemble du repas y compris les boissons."_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE MANGE SEULE"_s, 1},
          {withBlanks(kSpontanement, 2), 1},
          {u" - Totalement pour tous les éléments du repas, y compris les boissons ? "_s, 1},
          {u" - Correctement proprement dans le respect des autres, sans fausses routes ?  "_s, 1},
          {kHabituellementRepas, 2},
          {withBlanks(kAdverbesCodage, 1), 4},
          {u"CODAGE FINAL"_s, 1},
          {u"Si les deux sous-variables Se servir et Manger sont A, la modalité d'Alimentation est A ; si elles sont toutes deux C, la modalité est C ; elle est également C lorsque l'une des deux est B et l'autre C ; enfin, dans tous les autres cas, la modalité d'Alimentation est B."_s, 2},
          {kTableAA, 1},
          {u"  CC = C "_s, 1},
          {u"  BC = C "_s, 1},
          {kTableCB, 1},
          {kTableAutres},
      }),
      // 8. Suivi du traitement
      assemble({
          {u"8. Suivi du traitement "_s, 1},
          {u"C'est respecter l'ordonnance du médecin et gérer soi-même son traitement. "_s, 2},
          {kNeFaitPas, 1},
          {u" - Elle ne le fait jamais seule, même partiellement. Un tiers (professionnel ou entourage) gère en totalité les ordonnances et le suivi du traitement."_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 2},
          {kFaitSeule, 1},
          {u" - Spontanément sans que quelqu’un prépare les médicaments et sans avoir à lui dire de les prendre ou à lui expliquer de façon itérative comment les prendre ?"_s, 1},
          {u" - Totalement pour l’intégralité des traitements prescrits, y compris les régimes diététiques ?"_s, 1},
          {u" - Correctement en suivant la prescription à la lettre, en respectant les doses et le rythme des prises ?  "_s, 1},
          {u" - Habituellement à chaque prise et aussi et aussi longtemps que l’indique la prescription ?"_s, 2},
          {kAdverbesCodage},
      }),
      // 9. Ménage
      assemble({
          {u"9. Ménage "_s, 1},
          {u"C'est effectuer l'ensemble des travaux ménagers courants. "_s, 2},
          {kPrecisions, 2},
          {u"Par ensemble des travaux ménagers, on entend : "_s, 1},
          {u"- le nettoyage des locaux "_s, 1},
          {u"- le rangement "_s, 1},
          {u"- l'entretien du linge "_s, 1},
          {u"- dresser la table, faire la vaisselle "_s, 2},
          {u"Comme pour la toilette, l'évaluateur ne doit pas imposer ses propres règles de propreté et de rangement à une personne qui est propre et ordonnée selon d'autres règles culturelles que les siennes."_s, 2},
          {u"Compte tenu de la complexité, du volume et de l'importance de ces activités, il n'est donc pas surprenant qu'elles ne soient pas toutes réalisées à un âge très avancé."_s, 4},
          {kNeFaitPas, 1},
          {u" - Elle ne le fait jamais seule, même partiellement et même difficilement. Cette activité est toujours et totalement assurée par l’entourage ou des professionnels.   "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {kFaitSeule, 1},
          {withBlanks(kSpontanement, 2), 1},
          {u" - Totalement pour l’ensemble des tâches constituant cette activité ? "_s, 1},
          {u" - Correctement de façon à maintenir dans une propreté normale l’intérieur de la maison, ses habits et la vaisselle ?  "_s, 1},
          {u" - Habituellement chaque fois que nécessaire, sans variations dans le temps ?"_s, 2},
          {kAdverbesCodage},
      }),
      // 10. Alerter
      assemble({
          {u"10. Alerter "_s, 2},
          {u"C'est utiliser un moyen de communication à distance : téléphone, alarme, sonnette, télé-alarme… dans le but d'alerter en cas de besoin. "_s, 3},
          {kNeFaitPas, 1},
          {u" - Elle ne le fait jamais seule même partiellement et même difficilement si un moyen d’alerte fiable existe, ou ce moyen d’alerte fiable est absent. "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {kFaitSeule, 1},
          {u" - Spontanément sans avoir à lui dire, à lui montrer, à lui rappeler comment faire ?  "_s, 1},
          {u" - Totalement avec un moyen approprié pour avoir une réponse   à son alerte ? "_s, 1},
          {u" - Correctement à bon escient ?  "_s, 1},
          {u" - Habituellement à tout moment qui serait opportun ? "_s, 2},
          {kAdverbesCodage},
      }),
      // 11. Déplacements extérieurs
      assemble({
          {u"11. Déplacements à l'extérieur "_s, 2},
          {u"On est à l'extérieur quand on est en dehors du lieu de vie tel qu'il a été défini pour la variable Déplacements à l'intérieur. "_s, 2},
          {kPrecisions, 2},
          {u"Cette variable permet de savoir si la personne reste confinée chez elle, c'est-à-dire si elle ne franchit jamais la porte sur la rue de son domicile ou de l'institution ; prendre l'air dans un jardin privatif ou dans le parc de l'institution ne constitue pas une sortie."_s, 1},
          {u"L'utilisation des moyens de transport, elle, est évaluée à part par la variable Transports."_s, 2},
          {u"LA PERSONNE NE SE DÉPLACE PAS HORS DU LIEU DE VIE"_s, 1},
          {u" - Elle ne sort jamais seule à l’extérieur de son domicile par ses propres moyens  et de sa propre volonté, même partiellement et même difficilement. "_s, 2},
          {kNeFaitPasCodage, 3},
          {u"LA PERSONNE SE DÉPLACE SEULE HORS DU LIEU DE VIE"_s, 1},
          {u" - Spontanément sans avoir à lui dire, à lui montrer, à lui rappeler de le faire, à lui expliquer pourquoi et comment faire ? "_s, 1},
          {u" - Totalement pour l’ensemble du déplacement, jusqu’au retour au domicile ? "_s, 1},
          {u" - Correctement à bon escient, en gérant le parcours, avec un but et de façon adapté à ses possibilités ?"_s, 1},
          {u" - Habituellement à chaque fois qu’elle en a le désir ou le besoin ?"_s, 2},
          {kAdverbesCodage},
      }),
      // 12. Transports
      assemble({
          {u"12. Transports "_s, 1},
          {u"C’est utiliser volontairement un moyen de transport collectif ou individuel. "_s, 2},
          {kNeFaitPas, 1},
          {u" - Elle n’utilise jamais seule un moyen de transport par ses propres moyens  et de sa propre volonté, même partiellement et même difficilement.  "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {kFaitSeule, 1},
          {withBlanks(kSpontanement, 2), 1},
          {u" - Totalement sans auto-limitation ou limitation liée à l’environnement (pas de transports, limites des horaires…) ? "_s, 1},
          {u" - Correctement en utilisant le moyen de transport approprié et de façon adéquate en fonction de la destination ?  "_s, 1},
          {u" - Habituellement à chaque fois qu’elle en a le désir ou le besoin ? "_s, 2},
          {kAdverbesCodage},
      }),
      // 13. Activités temps libre
      assemble({
          {u"13. Activités du temps libre "_s, 1},
          {u"C'est pratiquer volontairement, seul ou en groupe, diverses activités qui créent des événements rompant la monotonie de la vie du quotidien."_s, 2},
          {kPrecisions, 2},
          {u"Ce qui est évalué n'est pas la qualité culturelle, intellectuelle ou physique des activités."_s, 2},
          {kNeFaitPas, 1},
          {u" - Elle n’occupe jamais son temps seule, même partiellement, sans sollicitation et accompagnement permanent d’un tiers.  "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {kFaitSeule, 1},
          {u" - Spontanément en choisissant les activités et en décidant elle-même de les réaliser, sans avoir à lui dire, à lui rappeler, à lui montrer ? "_s, 1},
          {u" - Totalement sans limitation dans ses choix ? "_s, 1},
          {u" - Correctement de manière adaptée à ses désirs et à son état ? "_s, 1},
          {u" - Habituellement de façon non occasionnelle et avec une certaine régularité ?"_s, 2},
          {kAdverbesCodage},
      }),
      // 14. Achats
      assemble({
          {u"14. Achats "_s, 1},
          {u"C'est l'acquisition volontaire de biens, de manière directe ou par correspondance. "_s, 2},
          {kNeFaitPas, 1},
          {u" - Elle n’effectue jamais seule les achats nécessaires pour l’approvisionnement de ses besoins, même partiellement et même avec difficultés. "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE FAIT SEULE SES ACHATS"_s, 1},
          {u" - Spontanément elle-même ou en faisant exécuter par un tiers à son initiative, sans avoir à lui dire, lui rappeler, lui expliquer, lui montrer ? "_s, 1},
          {u" - Totalement pour l’intégralité de ses achats nécessaires ? "_s, 1},
          {u" - Correctement en fonction de ses besoins et de ses moyens financiers ?"_s, 1},
          {u" - Habituellement chaque fois qu’elle en a le désir ou le besoin ? "_s, 2},
          {kAdverbesCodage},
      }),
      // 15. Gestion
      assemble({
          {u"15.  Gestion "_s, 2},
          {u"Cette variable regroupe trois types d'activités : "_s, 1},
          {u" - gérer ses affaires, son budget et ses biens, "_s, 1},
          {u" - reconnaître la valeur monétaire des pièces et des billets, se servir de l'argent et connaître la valeur des choses, "_s, 1},
          {u" - effectuer les démarches administratives, remplir les formulaires. "_s, 2},
          {kPrecisions, 2},
          {u"Les achats sont évalués dans une autre rubrique : Achats."_s, 2},
          {u"LA PERSONNE NE GÈRE PAS"_s, 1},
          {u"Elle ne fait jamais seule la gestion, même partiellement et même difficilement. "_s, 1},
          {u"Cette activité est toujours réalisée en totalité par des tiers. "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE GÈRE SEULE"_s, 1},
          {withBlanks(kSpontanement, 2), 1},
          {u" - Totalement pour l’ensemble des trois types d’activités de gestion ? "_s, 1},
          {u" - Correctement sans erreurs ?  "_s, 1},
          {u" - Habituellement chaque fois que nécessaire ? "_s, 2},
          {kAdverbesCodage},
      }),
      // 16. Orientation
      assemble({
          {u"16. Orientation "_s, 2},
          {u"C'est se repérer dans l'espace et dans le temps  "_s, 2},
          {kPrecisions, 2},
          {u"L'orientation est une fonction cognitive qui concerne le temps et l'espace."_s, 1},
          {u"Il convient d'observer avec soin les limites de l'orientation : la personne sait-elle se situer par rapport aux saisons, au moment de la journée (matin, soir) et dans ses lieux de vie habituels (maison ou appartement, quartier, unité de vie), connaît-elle l'année et le mois en cours ? Ne pas connaître la date exacte du jour est tout à fait normal."_s, 1},
          {u"De même, pour les lieux, l'évaluateur observe si la personne sait se situer précisément dans ses lieux de vie habituels et, plus largement, dans des lieux qui lui sont nouveaux ou qu'elle ne connaît pas encore."_s, 3},
          {u"L'orientation se décompose donc en deux sous-variables : "_s, 3},
          {u"Orientation dans le temps "_s, 1},
          {u"========================= "_s, 2},
          {u"LA PERSONNE NE S’ORIENTE PAS DANS LE TEMPS"_s, 1},
          {u" - Elle n’a aucun repères, même partielles, par rapport aux saisons, au moment de la journée… et ne se situe jamais sans aide dans le temps. "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE S’ORIENTE SEULE DANS LE TEMPS"_s, 1},
          {u" - Spontanément sans stimulation, sans médiation et sans indications ? "_s, 1},
          {u" - Totalement pour tous les repères temporels (saisons, journées…) ? "_s, 1},
          {kSansErreursFlagrantes, 1},
          {u" - Habituellement sans variations significatives d’un moment à l’autre de la journée, sans fluctuations d’un jour sur l’autre ? "_s, 2},
          {withBlanks(kAdverbesCodage, 1), 1},
          {u"   Guide d’utilisation "_s, 2},
          {u"Orientation dans l'espace "_s, 1},
          {u"======================== "_s, 2},
          {u"LA PERSONNE NE S’ORIENTE PAS DANS L’ESPACE"_s, 1},
          {u" - Elle ne le fait jamais seule, même partiellement et même difficilement. Elle ne sait jamais où elle se trouve quel qu’en soit le lieu. "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE S’ORIENTE SEULE DANS L’ESPACE"_s, 1},
          {u" - Spontanément sans stimulation, sans médiation et sans indications ?"_s, 1},
          {u" - Totalement pour tous les lieux de la vie habituelle et les lieux nouveaux ?"_s, 1},
          {kSansErreursFlagrantes, 1},
          {u" - Habituellement sans variation significative dans le temps, sans fluctuations d’un jour sur l’autre ? "_s, 2},
          {withBlanks(kAdverbesCodage, 1), 3},
          {kCodageFinal, 1},
          {u"Si les deux sous-variables sont A, la modalité d'Orientation est A ; si l'une ou l'autre des deux sous-variables est C, la modalité d'Orientation est C ; dans tous les autres cas, la modalité d'Orientation est B."_s, 3},
          {kTableAAEgal, 1},
          {kTableB, 1},
          {kTableC},
      }),
      // 17. Cohérence
      assemble({
          {u"17. Cohérence"_s, 2},
          {u"C'est communiquer (communication verbale et/ou non verbale), agir et se comporter de façon logique et sensée par rapport aux normes admises par la société dans laquelle on vit.  "_s, 2},
          {kPrecisions, 2},
          {u"Dans cette définition, logique et sensé signifie : raisonnable, sage, judicieux, rationnel, conforme au bon sens, avec des moyens adaptés au but recherché par celle-ci."_s, 2},
          {u"Cette variable complexe analyse les relations et les comportements de la personne et évalue tout un ensemble de fonctions supérieures. L'incohérence n'est ni un diagnostic psychiatrique ni un trouble"_s, 1},
          {u"du caractère, mais un constat tiré d'une observation pluridisciplinaire menée dans la durée, sur une période suffisante et sous la responsabilité d'un médecin."_s, 2},
          {u"Lorsqu'une personne est cohérente et logique, mais dans son propre système de pensée, l'évaluateur doit prendre en compte l'écart entre son comportement et ce que la société considère comme logique et correct, pour autant qu'elle ne se mette pas en danger et ne mette pas en danger autrui."_s, 3},
          {u"La cohérence se décompose en deux sous-variables analysant différentes fonctions :"_s, 3},
          {u"Communication"_s, 1},
          {u"=========="_s, 2},
          {u"Cette sous-variable évalue si la personne a un système de communication fiable et suffisamment complexe pour communiquer dans la vie quotidienne avec autrui. "_s, 2},
          {u"LA PERSONNE NE COMMUNIQUE PAS"_s, 1},
          {u" - Elle ne le fait jamais seule, même partiellement. Sa communication avec autrui est très altérée en permanence.  "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE COMMUNIQUE"_s, 1},
          {u" - Spontanément sans stimulation, sans médiation et sans rappel à l’ordre ?"_s, 1},
          {kTotalementInterlocuteurs, 1},
          {u" - Correctement de façon compréhensible, logique et sensée, conformément aux convenances et usages admis et acceptés en référence aux normes sociales, sans exigences outre mesure ?"_s, 1},
          {kHabituellementPermanent, 2},
          {withBlanks(kAdverbesCodage, 1), 3},
          {u"Comportement "_s, 1},
          {u"==========="_s, 1},
          {u"Cette sous-variable évalue si la personne peut vivre avec les autres et/ou faire face à la solitude : elle ne manifeste aucune tendance à nuire, à humilier ou à détruire autrui, ni à retourner l'agressivité contre elle-même ; elle réagit de façon adaptée à une situation dangereuse pour elle-même ou pour autrui ; elle conforme ses réactions aux lois ainsi qu'aux règles habituelles de politesse et de savoir-vivre en société."_s, 2},
          {u"LA PERSONNE NE SE COMPORTE PAS 'NORMALEMENT'"_s, 1},
          {u"Le comportement de la personne n’est jamais auto-régulé, il est toujours et totalement non conforme aux normes habituelles dans notre société. "_s, 2},
          {withBlanks(kNeFaitPasCodage, 1), 3},
          {u"LA PERSONNE SE COMPORTE 'NORMALEMENT'"_s, 1},
          {u" - Spontanément sans stimulation, sans médiation, sans intervention de tiers ?"_s, 1},
          {kTotalementInterlocuteurs, 1},
          {u" - Correctement conformément aux convenances et usages admis et acceptés en référence aux normes sociales et sans exigences outre mesure ?"_s, 1},
          {kHabituellementPermanent, 2},
          {withBlanks(kAdverbesCodage, 1), 3},
          {u"CODAGE FINAL : "_s, 1},
          {u"Si les deux sous-variables sont A, la modalité de Cohérence est A ; si l'une ou l'autre des deux sous-variables est C, la modalité de Cohérence est C ; dans tous les autres cas, la modalité de Cohérence est B."_s, 2},
          {kTableAAEgal, 1},
          {kTableB, 1},
          {kTableC},
      }),
  };
  // clang-format on
}

// Returns one title per grid line, 24 in all, in grid order. These indices are not those of
// helpTexts: index 4 here is Elimination urinaire, while helpTexts[4] is Habillage. A line index
// must therefore be mapped to its variable before its help text is looked up.
QStringList lineTitles() {
  // The 17 variables give 24 lines because six split. Toilette, Élimination, Alimentation,
  // Orientation and Cohérence add one line each, and Habillage adds two: 17 plus 7 makes 24.
  return {
      u"Transferts"_s,
      u"Déplacements intérieurs"_s,
      u"Toilette haut"_s,
      u"Toilette bas"_s,
      u"Elimination urinaire"_s,
      u"Elimination fécale"_s,
      u"Habillage haut"_s,
      u"Habillage moyen"_s,
      u"Habillage bas"_s,
      u"Cuisine"_s,
      u"Alimentation se servir"_s,
      u"Alimentation manger"_s,
      u"Suivi du traitement"_s,
      u"Ménage"_s,
      u"Alerter"_s,
      u"Déplacements extérieurs"_s,
      u"Transports"_s,
      u"Activités temps libre"_s,
      u"Achats"_s,
      u"Gestion"_s,
      u"Orientation dans le temps"_s,
      u"Orientation dans l'espace"_s,
      u"Cohérence communication"_s,
      u"Cohérence comportement"_s,
  };
}

// Refers to variables by the numbers in the helpTexts headings. The seven it names are 6 Cuisine,
// 8 Suivi du traitement, 9 Ménage and 12 to 15 (Transports, Activités du temps libre, Achats,
// Gestion). In lineTitles these sit at indices 9, 12, 13, 16, 17, 18 and 19.
QString placeOfLifeHelp() {
  // The adjacent u"" literals are joined into one literal before the _s suffix applies, so the
  // whole message becomes one QString with its blank lines kept.
  return u"Si le patient est à domicile (option par défaut), vous devez cocher l'ensemble des 17 "
         u"variables (soit 24 lignes) pour obtenir le GIR du patient."
         u"\n\n"
         u"Si vous choisissez 'Patient en institution' alors les variables 6 (Cuisine), 8 (Suivi "
         u"du traitement), 9 (Ménage) et de 12 (Transports) à 15 (Gestion) se cochent "
         u"automatiquement sur 'Aucun adverbe ne pose problème'."
         u"\n\n"
         u"Si vous choisissez à nouveau 'Patient à domicile' les variables 6, 8, 9 et 12 à 15 se "
         u"décochent automatiquement."_s;
}

// The resources of a static library are registered only when asked for.
static void registerGuide() {
  // The argument is the base name of the .qrc file. Qt requires the macro outside any namespace,
  // which is why this helper is a file-scope static function and not in the anonymous namespace.
  Q_INIT_RESOURCE(help);
}

// Registers the resources at most once, then reads the guide again on every call.
QString userGuide() {
  // The comma expression calls registerGuide and yields true. A function-local static is
  // initialised only on the first call, and concurrent first calls wait for it, so the
  // registration runs once.
  static const bool registered = (registerGuide(), true);
  // The flag exists only to trigger the call, and Q_UNUSED keeps the compiler from warning about
  // it.
  Q_UNUSED(registered);
  // The ":/" prefix makes QFile look in the Qt resource system, not on disk.
  QFile file(u":/help/guide.txt"_s);
  // If the resource cannot be opened, an empty string is returned, and Help_W then shows an empty
  // text area.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  // The bytes are decoded as UTF-8, and invalid sequences become replacement characters.
  return QString::fromUtf8(file.readAll());
}
