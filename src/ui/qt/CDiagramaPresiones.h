// SPDX-License-Identifier: GPL-3.0-or-later
// The soil pressure under the base along x for one hypothesis, drawn under the front elevation.
#pragma once

#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

namespace talvero {

class CCajaImagen;

// Pressures in kN/m2 at the two ends of the compressed zone (x in m, the base centred on 0), on
// the abscissa scale of the elevation it lies under.
class CDiagramaPresiones : public QWidget {
  Q_OBJECT

 public:
  struct CPresiones {
    int hipotesis = 0;  // 1..3
    double s1 = 0, s2 = 0, x1 = 0, x2 = 0;
  };
  CDiagramaPresiones(const CCajaImagen& alzado, QWidget* padre = nullptr);

  // The hypothesis shown, or none (no footing, or its hypothesis has no equilibrium: `porque`).
  void LetPresiones(std::optional<CPresiones> presiones, const QString& porque = QString());
  const std::optional<CPresiones>& GetPresiones() const { return presiones_; }
  // The title drawn above the diagram.
  QString Titulo() const;
  // The abscissa in the widget of x (m) as the elevation draws it.
  double Columna(double x) const;
  // Where the figures of the ends at columns c1 and c2 go, `ancho1` and `ancho2` wide, one line
  // `alto` tall, at heights y1 and y2: each under its own end, inside the diagram; side by side
  // about its middle, at the lower height, when those would overlap (a narrow base); never out of
  // a widget `anchoWidget` wide where they fit.
  static std::pair<QRectF, QRectF> Cifras(double c1, double y1, double ancho1, double c2, double y2,
                                          double ancho2, double alto, double anchoWidget);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  const CCajaImagen& alzado_;
  std::optional<CPresiones> presiones_;
  QString porque_;
};

}  // namespace talvero
