#pragma once

#include <functional>
#include <memory>

class PrintSurface;
class QPrinter;

// The one page that a confirmed print dialog yields. It is printed when it is
// released.
class PrintPage {
public:
  virtual ~PrintPage() = default;
  virtual PrintSurface &surface() = 0;
};

// Opens the printer's page for drawing; nullptr when the printer cannot be
// drawn on.
std::unique_ptr<PrintPage> openPrintPage(QPrinter &printer);

// Replaces the printer's page, for tests; an empty opener restores it.
using PageOpener = std::function<std::unique_ptr<PrintPage>(QPrinter &)>;
void setPageOpener(PageOpener opener);
