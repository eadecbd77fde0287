#pragma once

#include "config.h"

#include <QString>

// Web pages of the maker, built from the maker site setting.
inline QString makerSite() {
  return QStringLiteral(VORDANE_MAKER_SITE);
}
inline QString proPage() {
  return makerSite() + QStringLiteral("/aggir/index.html#vordanepro");
}
inline QString halvetraPage() {
  return makerSite() + QStringLiteral("/halvetra/");
}
