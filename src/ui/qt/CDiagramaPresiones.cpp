// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/CDiagramaPresiones.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/qt/CCajaImagen.h"

namespace talvero {

namespace {

QString Cifra(double v) { return QString::number(v, 'f', 2); }

}  // namespace

CDiagramaPresiones::CDiagramaPresiones(const CCajaImagen& alzado, QWidget* padre)
    : QWidget(padre), alzado_(alzado) {
  setObjectName(QStringLiteral("diagramaPresiones"));
  setAutoFillBackground(true);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Qt::white);
  setPalette(paleta);
}

void CDiagramaPresiones::LetPresiones(std::optional<CPresiones> presiones, const QString& porque) {
  presiones_ = presiones;
  porque_ = porque;
  update();
}

QString CDiagramaPresiones::Titulo() const {
  if (!presiones_) return porque_;
  return QStringLiteral("Presión del terreno a lo largo de x, hipótesis %1 (kN/m2)")
      .arg(presiones_->hipotesis);
}

double CDiagramaPresiones::Columna(double x) const {
  const QRect interior = alzado_.contentsRect();
  const double ancho = alzado_.EscalaAncho();
  if (ancho == 0.0) return 0.0;
  return alzado_.x() - this->x() + interior.x() +
         (x - alzado_.EscalaIzq()) / ancho * interior.width();
}

void CDiagramaPresiones::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics medida(font());
  const int linea = medida.height();
  p.setPen(Qt::black);
  p.drawText(QRect(2, 0, width() - 4, linea), Qt::AlignHCenter | Qt::AlignTop,
             medida.elidedText(Titulo(), Qt::ElideRight, width() - 4));
  if (!presiones_) return;
  const CPresiones& d = *presiones_;
  // Pressures hang below the underside of the base, the larger one a fixed depth.
  const double base = linea + 2;
  const double fondo = height() - linea - 2;
  const double mayor = std::max({std::abs(d.s1), std::abs(d.s2), 1e-9});
  const double k = std::max(0.0, fondo - base) / mayor;
  const double c1 = Columna(d.x1), c2 = Columna(d.x2);
  QPainterPath area;
  area.moveTo(c1, base);
  area.lineTo(c1, base + d.s1 * k);
  area.lineTo(c2, base + d.s2 * k);
  area.lineTo(c2, base);
  area.closeSubpath();
  p.fillPath(area, QColor(196, 160, 110));
  p.setPen(QPen(QColor(110, 70, 20), 1));
  p.drawPath(area);
  p.setPen(Qt::black);
  p.drawLine(QPointF(c1, base), QPointF(c2, base));
  const QString t1 = Cifra(d.s1), t2 = Cifra(d.s2);
  const auto altura = [&](double s) {
    return std::min(fondo + 1, base + std::max(0.0, s) * k + 1);
  };
  const auto [r1, r2] = Cifras(c1, altura(d.s1), medida.horizontalAdvance(t1) + 4, c2, altura(d.s2),
                               medida.horizontalAdvance(t2) + 4, linea, width());
  p.drawText(r1, c1 <= c2 ? Qt::AlignLeft : Qt::AlignRight, t1);
  p.drawText(r2, c2 < c1 ? Qt::AlignLeft : Qt::AlignRight, t2);
}

std::pair<QRectF, QRectF> CDiagramaPresiones::Cifras(double c1, double y1, double ancho1, double c2,
                                                     double y2, double ancho2, double alto,
                                                     double anchoWidget) {
  const bool primeraIzquierda = c1 <= c2;
  QRectF r1(primeraIzquierda ? c1 : c1 - ancho1, y1, ancho1, alto);
  QRectF r2(primeraIzquierda ? c2 - ancho2 : c2, y2, ancho2, alto);
  if (!r1.intersects(r2)) return {r1, r2};
  QRectF& izquierda = primeraIzquierda ? r1 : r2;
  QRectF& derecha = primeraIzquierda ? r2 : r1;
  const double juntas = izquierda.width() + derecha.width();
  double desde = (c1 + c2) / 2 - juntas / 2;
  desde = std::max(0.0, std::min(desde, anchoWidget - juntas));
  const double y = std::max(y1, y2);
  izquierda.moveTo(desde, y);
  derecha.moveTo(desde + izquierda.width(), y);
  return {r1, r2};
}

}  // namespace talvero
