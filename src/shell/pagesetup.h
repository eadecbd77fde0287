#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;

// The page setup as a short versioned text, so that it can be kept as a
// string: page size (standard id or size in points), orientation and margins
// in points, written in the C locale.
QString encodePageLayout(const QPageLayout &layout);
// Reads a text of encodePageLayout; false, and `layout` untouched, when the
// text cannot be read.
bool decodePageLayout(const QString &text, QPageLayout &layout);

QString savePageSetup(const QPrinter &printer);
// Applies a saved page setup to the printer; false when it cannot be read.
bool restorePageSetup(const QString &text, QPrinter &printer);
