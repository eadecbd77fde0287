#include "printjob.h"

#include "printsurface.h"

#include <QPainter>
#include <QPrinter>

#include <optional>

namespace {

class PrinterPage : public PrintPage {
public:
  bool start(QPrinter &printer) {
    if (!PainterSurface::begin(m_painter, printer))
      return false;
    const QSize size = PainterSurface::pageSize(printer);
    m_surface.emplace(m_painter, size.width(), size.height());
    return true;
  }
  ~PrinterPage() override {
    if (m_painter.isActive())
      m_painter.end();
  }
  PrintSurface &surface() override { return *m_surface; }

private:
  QPainter m_painter;
  std::optional<PainterSurface> m_surface;
};

PageOpener &opener() {
  static PageOpener replacement;
  return replacement;
}

} // namespace

std::unique_ptr<PrintPage> openPrintPage(QPrinter &printer) {
  if (opener())
    return opener()(printer);
  auto page = std::make_unique<PrinterPage>();
  if (!page->start(printer))
    return nullptr;
  return page;
}

void setPageOpener(PageOpener replacement) {
  opener() = std::move(replacement);
}
