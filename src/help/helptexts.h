#pragma once

#include <QString>
#include <QStringList>

// The help text of each grid variable, by grid variable (17 entries). Lines
// are separated by '\n'.
QStringList helpTexts();

// The title of each grid line, by grid line (24 entries): the variable's name,
// followed by the sub-variable's for a variable of several lines.
QStringList lineTitles();

// What the floating help says about the place-of-life popup.
QString placeOfLifeHelp();

// The user guide shown by the help window, from the application's resources.
QString userGuide();
